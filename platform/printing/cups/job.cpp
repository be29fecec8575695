#include "platform/printing/cups/job.h"

#include "platform/base/events.h"
#include "platform/printing/cups/connection.h"
#include "platform/printing/cups/destination.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstddef>

namespace platform::cups {

void SubmitJob(const QByteArray& server, const QString& printer, const DeviceSettings& settings, const QString& title,
               const QByteArray& pdf)
{
    int error = 0;
    Connection http = Connection::Open(server, &error);
    if (!http)
        throw EOSError(error);
    Destination destination(http.get(), printer);
    if (!destination)
        throw EPrinter(SpoolerMessage());

    // CUPS refuses copy counts below 1; such a count prints one copy.
    const int copies = std::max<int>(1, settings.copies);
    cups_option_t* options = nullptr;
    int count = cupsAddIntegerOption("copies", copies, 0, &options);
    count = cupsAddIntegerOption("orientation-requested",
                                 settings.orientation == TPrinterOrientation::poLandscape ? IPP_ORIENT_LANDSCAPE
                                                                                          : IPP_ORIENT_PORTRAIT,
                                 count, &options);
    const QByteArray name = title.toUtf8();
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(http.get(), destination.dest(), destination.info(), &job, name.constData(), count, options);
    cupsFreeOptions(count, options);
    if (Failed(created) || job <= 0)
        throw EPrinter(SpoolerMessage());

    bool sent = cupsStartDestDocument(http.get(), destination.dest(), destination.info(), job, name.constData(),
                                      CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    // The window goes on repainting while the page is uploaded.
    constexpr qsizetype chunk = qsizetype{1} << 20;
    for (qsizetype at = 0; sent && at < pdf.size(); at += chunk) {
        const auto length = static_cast<std::size_t>(std::min(chunk, pdf.size() - at));
        sent = cupsWriteRequestData(http.get(), pdf.constData() + at, length) == HTTP_STATUS_CONTINUE;
        ProcessMessages();
    }
    const ipp_status_t finished = cupsFinishDestDocument(http.get(), destination.dest(), destination.info());
    // The job is only taken when the spooler has answered so. A
    // connection that breaks before the answer (the spooler stopped
    // during the upload) leaves libcups's last error at "successful-ok",
    // so the answer itself is looked at.
    const bool answered = httpGetStatus(http.get()) == HTTP_STATUS_OK;
    if (!sent || Failed(finished) || !answered) {
        const int broken = httpError(http.get());
        const bool spoolerSaidNo = Failed(cupsLastError());
        const QString message = SpoolerMessage();
        if (broken == 0) {
            cupsCancelDestJob(http.get(), destination.dest(), job);
        } else {
            // The job that was opened must not wait for a document that
            // will never come; the old connection is of no use for that.
            Connection fresh = Connection::Open(server);
            if (fresh)
                cupsCancelDestJob(fresh.get(), destination.dest(), job);
        }
        if (!spoolerSaidNo)
            throw EOSError(broken);
        throw EPrinter(message);
    }
}

} // namespace platform::cups
