#include "cli/sheet_picture.h"

#include "cli/sheets.h"

#include "platform/base/sysutils.h"
#include "platform/files/output_file.h"
#include "platform/files/png.h"
#include "platform/raster/picture_memory.h"
#include "renderer/painter_sheet_canvas.h"

#include <QPainter>

#include <cmath>

namespace cli {
namespace {

// The largest picture a sheet is drawn into, in pixels.
constexpr double largestPicture = 1u << 30;

} // namespace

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
    return WriteVectorSheet(layout, format, fileName, error);
}

} // namespace cli
