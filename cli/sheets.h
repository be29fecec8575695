// Sheets of faces without Qt Gui: laying one out from the options, the
// vector files (PDF, SVG) and the list of faces. The pictures of sheets are
// painted elsewhere (sheet_picture.h).
#pragma once

#include "cli/request.h"
#include "renderer/calibration_sheet.h"
#include "renderer/sheet.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace cli {

// Where a sheet goes when it is not the options' paper: a printer's sheet
// and the part of it that can be printed.
struct SheetPlace {
    renderer::Paper paper;
    QRectF usableMm;
    QString marginNote; // what the printer adds to the margin line
};

// Reads the face the options name and lays out their sheet, on the options'
// paper or in `place`. Fails with exit code 1 for a faulty face file or a
// sheet that does not fit, 2 for a built-in face that is not there.
Outcome<renderer::SheetLayout> LaySheet(const SheetOptions& options, const SheetPlace* place = nullptr);

// The same for a batch: as many sheets as its faces need
// (renderer::LayOutSheets), one when they fit on one.
Outcome<std::vector<renderer::SheetLayout>> LaySheets(const SheetOptions& options, const SheetPlace* place = nullptr);
// The same for `face`, read already: the options' face is not looked up.
Outcome<std::vector<renderer::SheetLayout>> LaySheets(const renderer::Face& face, const SheetOptions& options,
                                                      const SheetPlace* place = nullptr);

// The file that holds page `page` (from 1) of a document written to
// `fileName` a page a file: the number before the extension ("t.svg":
// "t-2.svg"), or at the end of a name without one.
QString PageFileName(const QString& fileName, int page);

// The sheet as a PDF document: rings and marks as paths, numbers as text in
// the embedded typeface. Empty when the typeface's file is not there
// (renderer::SheetTypefaceFile).
QByteArray SheetPdf(const renderer::SheetLayout& layout);
// The sheets as one PDF document, a page each, in order.
QByteArray SheetPdf(const std::vector<renderer::SheetLayout>& pages);

// The sheet as an SVG document, width and height in mm, its viewBox in mm.
// Empty when the typeface's file is not there.
QByteArray SheetSvg(const renderer::SheetLayout& layout);

// Writes the sheet as PDF or SVG to `fileName` ("-": standard output),
// whole or not at all; on failure, why.
platform::Result<void> WriteVectorSheet(const renderer::SheetLayout& layout, OutputFormat format,
                                        const QString& fileName);

// Writes the sheets: as one PDF of their pages; as SVG one sheet alone to
// `fileName`, several each to its PageFileName, each file whole or not at
// all. Several pages for standard output are refused unless in a PDF.
platform::Result<void> WriteVectorSheets(const std::vector<renderer::SheetLayout>& pages, OutputFormat format,
                                         const QString& fileName);

// Refuses several pages of a format that holds one for standard output.
platform::Result<void> CheckPagesFit(std::size_t pages, OutputFormat format, const QString& fileName);

// Sets the application title (the PDF names its creator), lays out the
// sheet and writes it as PDF or SVG.
Outcome<void> RenderVectorSheet(const SheetOptions& sheet, const FileDestination& file);

// The calibration sheet on its paper as PDF or SVG, written as
// WriteVectorSheet writes.
Outcome<void> RenderVectorCalibrationSheet(const CalibrationSheet& sheet, const FileDestination& file);

// The text of --list-faces: the faces of the catalogue that every word
// matches (a part of the name, an alias, the title or the federation), by
// federation: for each its name, aliases, outer diameter, black, 10 and
// title, then its source and, for a face of the system or the user, its
// file. The faulty files come last with their faults. Fails when no face
// matches, or when the built-in faces cannot be read.
platform::Result<QString> FaceList(const QStringList& words = {});

} // namespace cli
