#include "platform/printing/cups/job.h"

#include "platform/base/events.h"
#include "platform/printing/cups/connection.h"
#include "platform/printing/cups/destination.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::cups {

namespace {

// The document on its way to the spooler, in parts of 1 MiB; the window's
// pending messages run after each part.
class Upload {
public:
    explicit Upload(http_t* http) : http_(http) {}

    bool Write(const char* data, std::size_t size)
    {
        while (ok_ && size != 0) {
            if (buffer_.empty() && size >= part) {
                send(data, part);
                data += part;
                size -= part;
                continue;
            }
            const std::size_t taken = std::min(part - buffer_.size(), size);
            buffer_.insert(buffer_.end(), data, data + taken);
            data += taken;
            size -= taken;
            if (buffer_.size() == part)
                sendBuffer();
        }
        return ok_;
    }

    // Sends what is left; false when any part failed.
    bool Finish()
    {
        if (ok_ && !buffer_.empty())
            sendBuffer();
        return ok_;
    }

private:
    static constexpr std::size_t part = std::size_t{1} << 20;

    void sendBuffer()
    {
        send(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    void send(const char* data, std::size_t size)
    {
        ok_ = cupsWriteRequestData(http_, data, size) == HTTP_STATUS_CONTINUE;
        // The window goes on repainting while the page is uploaded.
        ProcessMessages();
    }

    http_t* http_;
    bool ok_ = true;
    std::vector<char> buffer_;
};

} // namespace

void SubmitJob(const QByteArray& server, const QString& printer, const DeviceSettings& settings, const QString& title,
               const QByteArray& pdf)
{
    SubmitJob(server, printer, settings, title,
              [&](const ByteSink& write) { write(pdf.constData(), std::size_t(pdf.size())); });
}

void SubmitJob(const QByteArray& server, const QString& printer, const DeviceSettings& settings, const QString& title,
               const DocumentWriter& document)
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
    if (settings.unscaled) {
        // Neither the spooler's own scaling nor its fit-to-page option may
        // change the size of what was drawn.
        count = cupsAddOption("print-scaling", "none", count, &options);
        count = cupsAddOption("fit-to-page", "false", count, &options);
    }
    const QByteArray name = title.toUtf8();
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(http.get(), destination.dest(), destination.info(), &job, name.constData(), count, options);
    cupsFreeOptions(count, options);
    if (Failed(created) || job <= 0)
        throw EPrinter(SpoolerMessage());

    // The job that was opened must not wait for a document that will never
    // come; a connection broken or in the middle of the upload is of no use
    // for that.
    auto cancelAfresh = [&] {
        Connection fresh = Connection::Open(server);
        if (fresh)
            cupsCancelDestJob(fresh.get(), destination.dest(), job);
    };

    bool sent = cupsStartDestDocument(http.get(), destination.dest(), destination.info(), job, name.constData(),
                                      CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    if (sent) {
        Upload upload(http.get());
        try {
            document([&](const char* data, std::size_t size) { return upload.Write(data, size); });
        } catch (...) {
            cancelAfresh();
            throw;
        }
        sent = upload.Finish();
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
        if (broken == 0)
            cupsCancelDestJob(http.get(), destination.dest(), job);
        else
            cancelAfresh();
        if (!spoolerSaidNo)
            throw EOSError(broken);
        throw EPrinter(message);
    }
}

} // namespace platform::cups
