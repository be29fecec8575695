// The print system on the CUPS spooler, through libcups.
//
// The default printer and the printer list come from one answer of the
// spooler (cupsGetDests2, which also follows LPDEST, PRINTER and the
// lpoptions files, as every CUPS client does). A printer's settings are its
// queue's defaults. The page is the printable area of the queue's default
// media at its default resolution; a job's page is a one-page PDF of the
// media's size with every picture stored losslessly, uploaded with the job's
// name, copy count and orientation. A page of pictures copied one to one (a
// printed target) is written by the program itself while it is uploaded;
// any other is written by Qt in memory first. The spooler's
// refusal of a job is reported with its own message.
//
// Each call opens its own connection, so a print system can be shared and a
// connection that the spooler closed while idle never stands in the way.
//
// The parts have files of their own: the connection (connection.h), a
// queue's defaults (destination.h), the page as PDF (pdf_page.h, with the
// page arithmetic in platform/printing/page_geometry.h) and the upload
// (job.h).
#include "platform/printing/cups/connection.h"
#include "platform/printing/cups/destination.h"
#include "platform/printing/cups/job.h"
#include "platform/printing/cups/pdf_page.h"
#include "platform/printing/page_geometry.h"
#include "platform/printing/printers.h"

#include <cups/cups.h>

#include <QByteArray>

#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace cups {
namespace {

// A context for one queue with the settings it was made with: the page, and
// for a job its PDF page, uploaded at EndDoc.
class CupsContext final : public PrintContext {
public:
    CupsContext(QByteArray server, QString printer, DeviceSettings settings, PageGeometry page)
        : server_(std::move(server)), printer_(std::move(printer)), settings_(settings), page_(page)
    {}

    QSize PageSize() override { return page_.printable; }

    std::optional<PageGeometry> Geometry() override { return page_; }

    QSize StartDoc(const QString& title) override
    {
        document_.reset();
        placed_.clear();
        painted_ = false;
        title_ = title;
        document_ = std::make_unique<PdfPage>(page_, title);
        return page_.printable;
    }

    // Pictures copied one to one are kept as they are until the page is
    // written; the first painting of anything else puts them on the Qt page
    // first, and that page takes all that follows.
    bool PlaceImage(const QPoint& at, const QImage& image, const QRect& source) override
    {
        if (!document_ || painted_)
            return false;
        placed_.push_back({at, image, source});
        return true;
    }

    QPainter& Painter() override
    {
        if (!painted_) {
            painted_ = true;
            for (const PlacedImage& image : std::exchange(placed_, {}))
                document_->Paint(image);
        }
        return document_->Painter();
    }

    QPaintDevice* MetricsDevice() override { return document_ ? document_->Device() : nullptr; }

    void EndDoc() override
    {
        const std::unique_ptr<PdfPage> document = std::move(document_);
        const std::vector<PlacedImage> placed = std::exchange(placed_, {});
        if (!document)
            return;
        if (painted_) {
            SubmitJob(server_, printer_, settings_, title_, document->Finish());
            return;
        }
        // A page of pictures only: written while it is uploaded.
        const RasterPdfPage page = ImagesPage(page_, title_, placed);
        SubmitJob(server_, printer_, settings_, title_, [&](const ByteSink& write) { WriteRasterPdf(page, write); });
    }

    void AbortDoc() override
    {
        document_.reset();
        placed_.clear();
    }

private:
    QByteArray server_;
    QString printer_;
    DeviceSettings settings_;
    PageGeometry page_;
    QString title_;
    std::unique_ptr<PdfPage> document_;
    std::vector<PlacedImage> placed_;
    bool painted_ = false;
};

// The print system of the spooler at `server` (the environment's when empty).
class CupsSystem final : public PrintSystem {
public:
    explicit CupsSystem(QByteArray server) : server_(std::move(server)) {}

    QString DefaultPrinter() override
    {
        int error = 0;
        Connection http = Connection::Open(server_, &error);
        if (!http)
            throw EOSError(error);
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(http.get(), &dests);
        QString defaultName;
        names_.clear();
        for (int i = 0; i < count; ++i) {
            const QString name = QString::fromUtf8(dests[i].name);
            if (dests[i].is_default)
                defaultName = name;
            if (dests[i].instance == nullptr)
                names_.append(name);
        }
        cupsFreeDests(count, dests);
        answered_ = true;
        return defaultName;
    }

    QStringList Printers() override
    {
        if (!answered_)
            DefaultPrinter();
        answered_ = false;
        return names_;
    }

    std::optional<DeviceSettings> OpenPrinter(const QString& name) override
    {
        Connection http = Connection::Open(server_);
        if (!http)
            return std::nullopt;
        Destination destination(http.get(), name);
        if (!destination)
            return std::nullopt;
        return destination.Settings(http.get());
    }

    std::unique_ptr<PrintContext> CreateContext(const QString& name, const DeviceSettings* settings,
                                                bool /*forJob*/) override
    {
        Connection http = Connection::Open(server_);
        if (!http)
            return nullptr;
        Destination destination(http.get(), name);
        if (!destination)
            return nullptr;
        const std::optional<Media> media = destination.DefaultMedia(http.get());
        if (!media)
            return nullptr;
        const Resolution dpi = destination.DefaultResolution(http.get());
        const DeviceSettings used = settings != nullptr ? *settings : destination.Settings(http.get());
        return std::make_unique<CupsContext>(server_, name, used, PageFor(*media, dpi, used.orientation));
    }

private:
    QByteArray server_;
    QStringList names_;
    bool answered_ = false;
};

} // namespace
} // namespace cups

std::shared_ptr<PrintSystem> CupsPrintSystem() { return std::make_shared<cups::CupsSystem>(QByteArray()); }

std::shared_ptr<PrintSystem> CupsPrintSystem(const QString& server)
{
    return std::make_shared<cups::CupsSystem>(server.toUtf8());
}

} // namespace platform
