#include "cli/sheet_output.h"

#include "platform/base/apptitle.h"
#include "platform/files/output_file.h"
#include "platform/files/png.h"
#include "platform/printing/page_geometry.h"
#include "platform/raster/picture_memory.h"
#include "renderer/sheet_canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace cli {
namespace {

// The PDF's own units per inch. Qt writes coordinates in points scaled from
// these, so the resolution sets only how finely they are written.
constexpr int pdfResolution = 7200;
// The largest picture a sheet is drawn into, in pixels.
constexpr double largestPicture = 1u << 30;

bool writeBytes(const QByteArray& bytes, QIODevice& out, QString& error)
{
    if (out.write(bytes) != bytes.size()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

QByteArray SheetPdf(const renderer::SheetLayout& layout)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfResolution);
        writer.setTitle(layout.marginText);
        writer.setCreator(platform::ApplicationTitle());
        const QPageSize paper(QSizeF(layout.paper.widthMm, layout.paper.heightMm), QPageSize::Millimeter, QString(),
                              QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter(&writer);
        renderer::PainterSheetCanvas canvas(painter, pdfResolution / 25.4);
        renderer::DrawSheet(layout, canvas);
    }
    // Qt rounds the page to whole points; the page is the paper exactly.
    platform::SetExactMediaBox(pdf, layout.paper.widthMm, layout.paper.heightMm);
    return pdf;
}

QByteArray SheetSvg(const renderer::SheetLayout& layout)
{
    QString error;
    const renderer::TrueTypeFont* font = renderer::SheetTypefaceFile(error);
    if (!font)
        return {};
    renderer::SvgSheetCanvas canvas(layout.paper.widthMm, layout.paper.heightMm, *font);
    renderer::DrawSheet(layout, canvas);
    return canvas.Document();
}

QImage SheetPicture(const renderer::SheetLayout& layout, int dotsPerInch)
{
    const double perMm = dotsPerInch / 25.4;
    const double width = std::round(layout.paper.widthMm * perMm);
    const double height = std::round(layout.paper.heightMm * perMm);
    if (width * height > largestPicture)
        return {};
    QImage picture;
    try {
        // Memory that is cheap to touch first; the sheet paints all of it.
        picture = platform::AllocatePicture(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    } catch (const platform::Exception&) {
        return {};
    }
    const int perMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
    QPainter painter(&picture);
    renderer::PainterSheetCanvas canvas(painter, perMm);
    renderer::DrawSheet(layout, canvas);
    return picture;
}

bool WriteSheet(const renderer::SheetLayout& layout, OutputFormat format, int dotsPerInch, const QString& fileName,
                QString& error)
{
    if (format == OutputFormat::Png) {
        const QImage picture = SheetPicture(layout, dotsPerInch);
        if (picture.isNull()) {
            error = QStringLiteral("arkusz %1 przy %2 dpi to za duży obraz; wybierz mniejsze --dpi albo PDF")
                        .arg(layout.paper.name)
                        .arg(dotsPerInch);
            return false;
        }
        return platform::WriteWholeFile(
            fileName, [&](QIODevice& out, QString& why) { return platform::EncodePng(picture, dotsPerInch, out, why); },
            error);
    }
    // The SVG measures its texts with the typeface's own file.
    if (format == OutputFormat::Svg && !renderer::SheetTypefaceFile(error))
        return false;
    const QByteArray document = format == OutputFormat::Pdf ? SheetPdf(layout) : SheetSvg(layout);
    return platform::WriteWholeFile(
        fileName, [&](QIODevice& out, QString& why) { return writeBytes(document, out, why); }, error);
}

} // namespace cli
