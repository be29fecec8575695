#include "platform/printing/cups/pdf_page.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <utility>

namespace platform::cups {
namespace {

const QString creator = QStringLiteral("Brovik - rysownik tarcz");

QtMessageHandler previousHandler = nullptr;
int openPages = 0;

void filterPdfWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QPainter::setCompositionMode: PorterDuff")))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// Drops the composition-mode warning while at least one page is open.
class PageWarningFilter {
public:
    PageWarningFilter()
    {
        if (openPages++ == 0)
            previousHandler = qInstallMessageHandler(filterPdfWarnings);
    }
    PageWarningFilter(const PageWarningFilter&) = delete;
    PageWarningFilter& operator=(const PageWarningFilter&) = delete;
    ~PageWarningFilter()
    {
        if (--openPages == 0)
            qInstallMessageHandler(previousHandler);
    }
};

PdfPage::PdfPage(const PageGeometry& page, const QString& title) : page_(page)
{
    buffer_ = std::make_unique<QBuffer>(&pdf_);
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setTitle(title);
    writer_->setCreator(creator);
    writer_->setResolution(page_.xResolution);
    const QPageSize sheet(QSizeF(page_.sheetWidthMm, page_.sheetHeightMm), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    writer_->setPageLayout(QPageLayout(sheet, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    filter_ = std::make_unique<PageWarningFilter>();
    painter_ = std::make_unique<QPainter>(writer_.get());
    // Device pixels are 1/x-resolution inch both ways; printer pixels may
    // be taller or shorter.
    if (page_.yResolution != page_.xResolution)
        painter_->scale(1.0, double(page_.xResolution) / double(page_.yResolution));
    painter_->translate(page_.left, page_.top);
}

RasterPdfPage ImagesPage(const PageGeometry& page, const QString& title, const std::vector<PlacedImage>& images)
{
    RasterPdfPage document;
    document.width = page.sheetWidthMm * 72.0 / 25.4;
    document.height = page.sheetHeightMm * 72.0 / 25.4;
    document.title = title;
    document.creator = creator;
    // A printer pixel is 1/x-resolution inch across and 1/y-resolution down.
    const double across = 72.0 / page.xResolution, down = 72.0 / page.yResolution;
    for (const PlacedImage& placed : images) {
        const double x = (double(page.left) + placed.at.x()) * across;
        const double y = (double(page.top) + placed.at.y()) * down;
        document.images.push_back(
            {placed.image, placed.source, QRectF(x, y, placed.source.width() * across, placed.source.height() * down)});
    }
    return document;
}

PdfPage::~PdfPage() { close(); }

void PdfPage::Paint(const PlacedImage& image)
{
    const QRect area(image.at, image.source.size());
    painter_->save();
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->setClipRect(area);
    painter_->drawImage(area.topLeft(), image.image, image.source);
    painter_->restore();
}

QPaintDevice* PdfPage::Device() const { return writer_.get(); }

QByteArray PdfPage::Finish()
{
    close();
    QByteArray pdf = std::exchange(pdf_, QByteArray());
    SetExactMediaBox(pdf, page_.sheetWidthMm, page_.sheetHeightMm);
    return pdf;
}

void PdfPage::close()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    writer_.reset();
    filter_.reset();
    buffer_.reset();
}

} // namespace platform::cups
