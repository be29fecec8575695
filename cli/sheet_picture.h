// Sheets of faces as pictures: painted at a resolution that the PNG file
// records.
#pragma once

#include "cli/request.h"
#include "platform/base/result.h"
#include "renderer/sheet.h"
#include "renderer/sheet_canvas.h"

#include <functional>
#include <vector>

#include <QImage>
#include <QString>

namespace cli {

// `paper` as a picture at `dotsPerInch`, the paper rounded to whole pixels,
// with `draw` on it; a null image when there is not memory enough for it.
QImage PaperPicture(const renderer::Paper& paper, int dotsPerInch,
                    const std::function<void(renderer::SheetCanvas&)>& draw);

// The same at `pixelsPerMm`, any scale (a preview's), with no resolution
// recorded: PaperPicture at d dpi is this at d / 25.4, pixel for pixel.
QImage PaperPictureAtScale(const renderer::Paper& paper, double pixelsPerMm,
                           const std::function<void(renderer::SheetCanvas&)>& draw);

// Paints `draw` on `picture` as PaperPictureAtScale does on the picture it
// makes: `picture` is a 32-bit RGB image of that size, whose pixels before
// do not show.
void PaintPaperPicture(QImage& picture, const renderer::Paper& paper, double pixelsPerMm,
                       const std::function<void(renderer::SheetCanvas&)>& draw);

// Writes a picture of `paper` as PNG, whole or not at all; a null picture is
// refused as too large.
platform::Result<void> WritePicture(const QImage& picture, const renderer::Paper& paper, int dotsPerInch,
                                    const QString& fileName);

// The sheet as a picture at `dotsPerInch`, the paper rounded to whole
// pixels; a null image when there is not memory enough for it.
QImage SheetPicture(const renderer::SheetLayout& layout, int dotsPerInch);
// The same at `pixelsPerMm` (PaperPictureAtScale).
QImage SheetPictureAtScale(const renderer::SheetLayout& layout, double pixelsPerMm);
// The same painted on `picture` (PaintPaperPicture): a picture kept to be
// painted again.
void PaintSheetPicture(QImage& picture, const renderer::SheetLayout& layout, double pixelsPerMm);

// Writes the sheet to `fileName` ("-": standard output) in `format`: a
// picture for PNG, else as WriteVectorSheet does; whole or not at all. On
// failure, why.
platform::Result<void> WriteSheet(const renderer::SheetLayout& layout, OutputFormat format, int dotsPerInch,
                                  const QString& fileName);

// Writes the sheets of a batch: one as WriteSheet does; several as a PDF of
// their pages, or a picture or SVG file each (PageFileName), each whole or
// not at all. Several pages for standard output only in a PDF.
platform::Result<void> WriteSheets(const std::vector<renderer::SheetLayout>& pages, OutputFormat format,
                                   int dotsPerInch, const QString& fileName);

} // namespace cli
