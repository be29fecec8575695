// Writes a sheet of faces at true size: a vector PDF whose page is the
// paper exactly, an SVG in millimetres, or a PNG at a resolution that the
// file records.
#pragma once

#include "cli/options.h"
#include "renderer/sheet.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace cli {

// The sheet as a PDF document: rings and marks as paths, numbers as text in
// the embedded typeface. Empty when the typeface's file is not there
// (renderer::SheetTypefaceFile); no Qt Gui application is needed.
QByteArray SheetPdf(const renderer::SheetLayout& layout);

// The sheet as an SVG document, width and height in mm, its viewBox in mm.
// Empty when the typeface's file is not there.
QByteArray SheetSvg(const renderer::SheetLayout& layout);

// The sheet as a picture at `dotsPerInch`, the paper rounded to whole
// pixels; a null image when there is not memory enough for it.
QImage SheetPicture(const renderer::SheetLayout& layout, int dotsPerInch);

// Writes the sheet to `fileName` ("-": standard output) in `format`, whole
// or not at all. On failure returns false with the reason in `error`.
bool WriteSheet(const renderer::SheetLayout& layout, OutputFormat format, int dotsPerInch, const QString& fileName,
                QString& error);

} // namespace cli
