// What the sheet window's sheet is made from, as the user set it, and the
// sheet it makes: the same request the command line's --face makes, so that
// the window's sheet is the command line's to the pixel.
#pragma once

#include "cli/request.h"
#include "cli/sheets.h"
#include "renderer/sheet.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sheetwindow {

// What becomes of a face: whole (refused when it is larger than the paper),
// across pages where it is larger (--tile), or its centre only (--centre).
enum class FacePart { Whole, Tile, Centre };

struct SheetSettings {
    // The face: a name of the catalogue, or, when faceFile is set, that file.
    QString face = QStringLiteral("issf-10m-air-rifle");
    QString faceFile;
    // The user's face files added to the list, kept across runs.
    QStringList addedFaceFiles;

    // The paper: a named one ("A4"), printerPaper for the chosen printer's
    // media, or customPaper for customWidthMm x customHeightMm.
    QString paper = QStringLiteral("A4");
    double customWidthMm = 210, customHeightMm = 297;

    // How many faces: `count`, or as many as fit on one page.
    bool fillPage = false;
    int count = 1;

    FacePart part = FacePart::Tile;
    // FacePart::Centre: the radius kept; none, the largest that fits.
    std::optional<double> centreRadiusMm;

    // The reduction, when `reduce`.
    bool reduce = false;
    renderer::Reduction reduction{50, 25, 5.6};

    renderer::MatchMarks match;
    renderer::Ink ink = renderer::Ink::Full;
    bool marks = true;

    // Printing: the queue (empty: the default one) and the copies.
    QString printer;
    int copies = 1;
    // Saving a picture: its resolution.
    int pictureDpi = 300;

    bool operator==(const SheetSettings&) const = default;
};

// The names SheetSettings::paper takes besides the named papers'.
inline const QString printerPaper = QStringLiteral("printer");
inline const QString customPaper = QStringLiteral("custom");

// The sheet's paper from the settings: a named paper, the custom size, or
// `printerMedia` for printerPaper (A4 when there is none).
renderer::Paper PaperOf(const SheetSettings& settings, const std::optional<renderer::Paper>& printerMedia);

// The command line's request for the settings' sheet on `paper`, with
// `count` faces (the settings' own, or what fills the page).
cli::SheetOptions OptionsOf(const SheetSettings& settings, const renderer::Paper& paper, int count);

// The sheet's pages of `face` (the settings' face, read already): laid out
// as the command line lays them out, on the settings' paper or, when `place`
// is given, on a printer's sheet. With fillPage, as many faces as fit on one
// page; refused as the command line refuses when not even one does.
cli::Outcome<std::vector<renderer::SheetLayout>> LayPages(const renderer::Face& face, const SheetSettings& settings,
                                                          const std::optional<renderer::Paper>& printerMedia,
                                                          const cli::SheetPlace* place = nullptr);

} // namespace sheetwindow
