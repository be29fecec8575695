/*
 * Turns the window's settings into the command line's sheet request and lays out its pages.
 * PaperOf picks the paper, OptionsOf fills a cli::SheetOptions from the settings with a given face
 * count, and LayPages calls cli::LaySheets with both. With fillPage, LayPages searches for the
 * largest count that still lays out as a single untiled page, laying the sheet once per count
 * tried.
 */
#include "sheetwindow/sheet_settings.h"

#include <algorithm>

namespace sheetwindow {

renderer::Paper PaperOf(const SheetSettings& settings, const std::optional<renderer::Paper>& printerMedia)
{
    if (settings.paper == printerPaper && printerMedia)
        return *printerMedia;
    // The custom paper is named by its size, each side to six significant digits: 210.5 by 297
    // gives "210.5x297mm".
    if (settings.paper == customPaper) {
        const QString size =
            QStringLiteral("%1x%2mm").arg(settings.customWidthMm, 0, 'g', 6).arg(settings.customHeightMm, 0, 'g', 6);
        return renderer::Paper{size, settings.customWidthMm, settings.customHeightMm};
    }
    for (const renderer::Paper& paper : renderer::NamedPapers())
        if (paper.name == settings.paper)
            return paper;
    // Reached for an unknown name, and for printerPaper when no printer media is given.
    return renderer::NamedPapers()[1]; // A4
}

cli::SheetOptions OptionsOf(const SheetSettings& settings, const renderer::Paper& paper, int count)
{
    cli::SheetOptions options;
    // A face file, when set, takes the place of the catalogue name; only one of the two is passed
    // on.
    if (settings.faceFile.isEmpty())
        options.faceName = settings.face;
    else
        options.faceFile = settings.faceFile;
    options.paper = paper;
    options.count = count;
    options.marks = settings.marks;
    // Without `reduce` the request keeps its own default reduction, whatever the settings hold.
    if (settings.reduce)
        options.reduction = settings.reduction;
    options.tile = settings.part == FacePart::Tile;
    // A centre radius of none is passed on as it is, to be chosen by the command line.
    if (settings.part == FacePart::Centre)
        options.centre = cli::SheetOptions::Centre{settings.centreRadiusMm};
    options.match = settings.match;
    options.ink = settings.ink;
    return options;
}

cli::Outcome<std::vector<renderer::SheetLayout>> LayPages(const renderer::Face& face, const SheetSettings& settings,
                                                          const std::optional<renderer::Paper>& printerMedia,
                                                          const cli::SheetPlace* place)
{
    const renderer::Paper paper = PaperOf(settings, printerMedia);
    if (!settings.fillPage)
        return cli::LaySheets(face, OptionsOf(settings, paper, std::max(settings.count, 1)), place);
    // The most that fit on one page: one sheet holds them all. One that
    // does not fit is refused as a count of one is (or tiled).
    const auto onePage = [&](int count) {
        auto pages = cli::LaySheets(face, OptionsOf(settings, paper, count), place);
        // A layout tiled across pages counts as not fitting, even when it has only one page.
        return pages && pages->size() == 1 && !pages->front().tile ? std::optional(std::move(*pages)) : std::nullopt;
    };
    std::optional<std::vector<renderer::SheetLayout>> best = onePage(1);
    // Not even one face fits on a page: the plain count of one gives the command line's own
    // refusal or its tiled pages.
    if (!best)
        return cli::LaySheets(face, OptionsOf(settings, paper, 1), place);
    int fits = 1, fails = 2;
    // Doubling to a count that does not fit, then halving the gap.
    while (auto more = onePage(fails)) {
        best = std::move(more);
        fits = fails;
        // Stops the doubling at a bound, so the count never grows without end, keeping the last
        // count that fit.
        if (fails > renderer::mostPages * 100)
            return std::move(*best);
        fails *= 2;
    }
    while (fails - fits > 1) {
        const int middle = fits + (fails - fits) / 2;
        if (auto more = onePage(middle)) {
            best = std::move(more);
            fits = middle;
        } else {
            fails = middle;
        }
    }
    return std::move(*best);
}

} // namespace sheetwindow
