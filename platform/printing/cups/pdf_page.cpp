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
    writer_->setCreator(QStringLiteral("Brovik - rysownik tarcz"));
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

PdfPage::~PdfPage() { close(); }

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
