#include "cli/sheet_picture.h"

#include "cli/output.h"
#include "cli/sheets.h"
#include "cli/texts.h"

#include "platform/base/sysutils.h"
#include "platform/files/png.h"
#include "platform/raster/picture_memory.h"
#include "renderer/painter_sheet_canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace cli {
namespace {

// The largest picture a sheet is drawn into, in pixels.
constexpr double largestPicture = 1u << 30;

} // namespace

void PaintPaperPicture(QImage& picture, const renderer::Paper& paper, double pixelsPerMm,
                       const std::function<void(renderer::SheetCanvas&)>& draw)
{
    // The paper rounded up to whole pixels covers its last column or row
    // in part. What shows through there is black, as in fresh memory, also
    // in memory that a picture before left its pixels in.
    const int coveredWidth = static_cast<int>(std::floor(paper.widthMm * pixelsPerMm));
    const int coveredHeight = static_cast<int>(std::floor(paper.heightMm * pixelsPerMm));
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row + (y < coveredHeight ? std::min(coveredWidth, picture.width()) : 0), row + picture.width(),
                  QRgb(0));
    }
    QPainter painter(&picture);
    renderer::PainterSheetCanvas canvas(painter, pixelsPerMm);
    draw(canvas);
}

QImage PaperPictureAtScale(const renderer::Paper& paper, double pixelsPerMm,
                           const std::function<void(renderer::SheetCanvas&)>& draw)
{
    const double width = std::round(paper.widthMm * pixelsPerMm);
    const double height = std::round(paper.heightMm * pixelsPerMm);
    if (!(width >= 1 && height >= 1) || width * height > largestPicture)
        return {};
    QImage picture;
    try {
        // Memory that is cheap to touch first; the sheet paints all of it.
        picture = platform::AllocatePicture(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    } catch (const platform::Exception&) {
        return {};
    }
    PaintPaperPicture(picture, paper, pixelsPerMm, draw);
    return picture;
}

QImage PaperPicture(const renderer::Paper& paper, int dotsPerInch,
                    const std::function<void(renderer::SheetCanvas&)>& draw)
{
    QImage picture = PaperPictureAtScale(paper, dotsPerInch / 25.4, draw);
    if (picture.isNull())
        return picture;
    const int perMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
    return picture;
}

QImage SheetPictureAtScale(const renderer::SheetLayout& layout, double pixelsPerMm)
{
    return PaperPictureAtScale(layout.paper, pixelsPerMm,
                               [&](renderer::SheetCanvas& canvas) { renderer::DrawSheet(layout, canvas); });
}

void PaintSheetPicture(QImage& picture, const renderer::SheetLayout& layout, double pixelsPerMm)
{
    PaintPaperPicture(picture, layout.paper, pixelsPerMm,
                      [&](renderer::SheetCanvas& canvas) { renderer::DrawSheet(layout, canvas); });
}

QImage SheetPicture(const renderer::SheetLayout& layout, int dotsPerInch)
{
    return PaperPicture(layout.paper, dotsPerInch,
                        [&](renderer::SheetCanvas& canvas) { renderer::DrawSheet(layout, canvas); });
}

platform::Result<void> WritePicture(const QImage& picture, const renderer::Paper& paper, int dotsPerInch,
                                    const QString& fileName)
{
    if (picture.isNull())
        return platform::Fail(texts::SheetPictureTooLarge(paper.name, dotsPerInch));
    return WriteOutput(fileName, [&](QIODevice& out) { return platform::EncodePng(picture, dotsPerInch, out); });
}

platform::Result<void> WriteSheet(const renderer::SheetLayout& layout, OutputFormat format, int dotsPerInch,
                                  const QString& fileName)
{
    if (format == OutputFormat::Png)
        return WritePicture(SheetPicture(layout, dotsPerInch), layout.paper, dotsPerInch, fileName);
    return WriteVectorSheet(layout, format, fileName);
}

platform::Result<void> WriteSheets(const std::vector<renderer::SheetLayout>& pages, OutputFormat format,
                                   int dotsPerInch, const QString& fileName)
{
    if (pages.size() == 1)
        return WriteSheet(pages.front(), format, dotsPerInch, fileName);
    if (format != OutputFormat::Png)
        return WriteVectorSheets(pages, format, fileName);
    if (auto fits = CheckPagesFit(pages.size(), format, fileName); !fits)
        return fits;
    // A picture at a time: a page's memory is given back before the next.
    for (std::size_t page = 0; page < pages.size(); ++page)
        if (auto written = WriteSheet(pages[page], format, dotsPerInch, PageFileName(fileName, int(page) + 1));
            !written)
            return written;
    return platform::Ok();
}

} // namespace cli
