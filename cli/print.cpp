// A sheet is printed as the vector PDF that the file output makes, on a page
// of the queue's media: the sheet is laid out on the printable area and its
// millimetres are placed on the page stretched by the queue's calibration
// about the sheet's centre, all in the page's one transform. The spooler is
// asked not to scale the page (print-scaling=none, fit-to-page=false) and
// renders it at the printer's own resolution. The pixel target is printed as
// the window prints it, a picture of printer pixels.
#include "cli/print.h"

#include "cli/calibration.h"
#include "cli/sheets.h"
#include "cli/texts.h"

#include "platform/base/apptitle.h"
#include "platform/base/messagetext.h"
#include "platform/base/result.h"
#include "platform/printing/printers.h"
#include "printouts/printout.h"
#include "renderer/calibration_sheet.h"
#include "renderer/drawtarget.h"
#include "renderer/pdf_sheet_canvas.h"
#include "renderer/sheet_canvas.h"
#include "renderer/texts.h"

#include <QLocale>

#include <cmath>
#include <functional>
#include <optional>

namespace cli {
namespace {

using platform::Fail;
using platform::TPrinter;

Failure printError(const platform::Exception& e)
{
    return Failure{1, texts::PrintFailure(renderer::PrintErrorCaption(), e.Message())};
}

QString queueName(TPrinter& printer) { return printer.Printers().value(printer.PrinterIndex()); }

// The queue's name as the messages and the margin line show it.
QString shownQueue(TPrinter& printer) { return platform::Shown(queueName(printer)); }

// The queue's media: a named paper when it is one (to a millimetre), else
// its size.
QString mediaName(const platform::PageGeometry& page)
{
    for (const renderer::Paper& paper : renderer::NamedPapers())
        if (std::abs(paper.widthMm - page.sheetWidthMm) < 1 && std::abs(paper.heightMm - page.sheetHeightMm) < 1)
            return paper.name;
    const QLocale polish(QLocale::Polish);
    return texts::MillimetreSize(polish.toString(page.sheetWidthMm, 'f', 1),
                                 polish.toString(page.sheetHeightMm, 'f', 1));
}

// The queue's sheet, named for the messages of a sheet that does not fit.
renderer::Paper queuePaper(const platform::PageGeometry& page, const QString& queue)
{
    return {texts::QueuePaper(mediaName(page), platform::Shown(queue)), page.sheetWidthMm, page.sheetHeightMm};
}

// How the sheet's millimetres land on the queue's page: the sheet is
// stretched by the calibration about its centre; the page is the sheet.
struct PagePlacement {
    renderer::PdfPlacement onPage; // from the sheet's millimetres to the page's points
    QRectF usableMm; // the printable area, in the sheet's millimetres

    PagePlacement(const platform::PageGeometry& page, const Calibration& calibration)
    {
        constexpr double pointsPerMm = 72.0 / 25.4;
        const double xPerMm = page.xResolution / 25.4, yPerMm = page.yResolution / 25.4;
        const double sx = calibration.ScaleX(), sy = calibration.ScaleY();
        const QPointF centre(page.sheetWidthMm / 2, page.sheetHeightMm / 2);
        onPage.pageWidthPt = page.sheetWidthMm * pointsPerMm;
        onPage.pageHeightPt = page.sheetHeightMm * pointsPerMm;
        onPage.across = pointsPerMm * sx;
        onPage.down = pointsPerMm * sy;
        onPage.left = centre.x() * (1 - sx) * pointsPerMm;
        onPage.top = centre.y() * (1 - sy) * pointsPerMm;
        // The printable area on paper, back on the sheet before stretching.
        const auto sheetX = [&](double pixels) { return centre.x() + (pixels / xPerMm - centre.x()) / sx; };
        const auto sheetY = [&](double pixels) { return centre.y() + (pixels / yPerMm - centre.y()) / sy; };
        usableMm =
            QRectF(QPointF(sheetX(page.left), sheetY(page.top)),
                   QPointF(sheetX(page.left + page.printable.width()), sheetY(page.top + page.printable.height())));
    }
};

// The queue's sheet from its page and its calibration.
QueueSheet sheetOf(const platform::PageGeometry& page, const QString& queue,
                   const std::optional<Calibration>& calibration)
{
    QueueSheet sheet;
    sheet.queue = queue;
    sheet.page = page;
    sheet.mediaName = mediaName(page);
    sheet.calibration = calibration;
    const PagePlacement placement(page, calibration.value_or(Calibration{}));
    // The correction is said on the margin line, which is laid out with it.
    sheet.place = SheetPlace{queuePaper(page, queue), placement.usableMm,
                             calibration ? texts::PrinterCorrection(queue, CorrectionText(*calibration)) : QString()};
    sheet.uncorrectedUsableMm = PagePlacement(page, Calibration{}).usableMm;
    return sheet;
}

// Settles the job's settings and the page: portrait, unscaled, the copies.
Outcome<platform::PageGeometry> preparePage(TPrinter& printer, const QueueDestination& queue)
{
    printer.SetCopies(queue.copies);
    printer.SetOrientation(platform::TPrinterOrientation::poPortrait);
    printer.SetUnscaled(true);
    std::optional<platform::PageGeometry> page = printer.Geometry();
    if (!page)
        return Fail(Failure{1, texts::NoSheetSize(shownQueue(printer))});
    return *page;
}

QString resolutionText(const platform::PageGeometry& page)
{
    return texts::Resolution(page.xResolution, page.yResolution);
}

// Prints what `draw` draws on the sheet as its vector PDF, `pages` pages
// (`draw` told which) placed on the queue's page, as one job under the
// printer's title. Fails when the sheets' typeface is not there; the
// spooler's refusal raises EPrinter.
Outcome<void> printSheetDocument(TPrinter& printer, const platform::PageGeometry& page, const PagePlacement& placement,
                                 std::size_t pages,
                                 const std::function<void(renderer::SheetCanvas&, std::size_t)>& draw)
{
    const platform::Result<const renderer::TrueTypeFont*> font = renderer::SheetTypefaceFile();
    if (!font)
        return Fail(Failure{1, font.Error()});
    renderer::PdfSheetCanvas canvas(page.sheetWidthMm, page.sheetHeightMm, **font);
    for (std::size_t i = 0; i < pages; ++i) {
        if (i > 0)
            canvas.NewPage();
        draw(canvas, i);
    }
    const platform::Result<QByteArray> document =
        canvas.Document(printer.Title, platform::ApplicationTitle(), placement.onPage);
    if (!document)
        return Fail(Failure{1, texts::PrintFailure(renderer::PrintErrorCaption(), document.Error())});
    printer.PrintDocument(*document);
    return platform::Ok();
}

Outcome<void> printSheet(TPrinter& printer, const SheetOptions& sheet, const QueueDestination& destination)
{
    const Outcome<platform::PageGeometry> page = preparePage(printer, destination);
    if (!page)
        return page.Failed();
    const QString queue = queueName(printer);
    const platform::Result<std::optional<Calibration>> calibration = StoredCalibration(queue);
    if (!calibration)
        return Fail(Failure{1, calibration.Error()});
    const QueueSheet queueSheet = sheetOf(*page, queue, *calibration);
    const PagePlacement placement(*page, calibration->value_or(Calibration{}));
    const SheetPlace& place = queueSheet.place;
    const Outcome<std::vector<renderer::SheetLayout>> layouts = LaySheets(sheet, &place);
    if (!layouts)
        return layouts.Failed();
    printer.Title = renderer::FaceJobTitle(layouts->front().face.name, printer.Copies());
    return printSheetDocument(
        printer, *page, placement, layouts->size(),
        [&](renderer::SheetCanvas& canvas, std::size_t i) { renderer::DrawSheet((*layouts)[i], canvas); });
}

// The calibration sheet; `checked`: the check print of the queue's stored
// calibration, the sheet laid out and placed as the sheets of faces are.
Outcome<void> printCalibrationSheet(TPrinter& printer, const QueueDestination& destination, bool checked = false)
{
    const Outcome<platform::PageGeometry> page = preparePage(printer, destination);
    if (!page)
        return page.Failed();
    std::optional<Calibration> calibration;
    if (checked) {
        const platform::Result<std::optional<Calibration>> stored = StoredCalibration(queueName(printer));
        if (!stored)
            return Fail(Failure{1, stored.Error()});
        calibration = stored->value_or(Calibration{});
    }
    // Printed as the printer prints, uncorrected, to be measured; the check
    // print corrected, as the sheets of faces are.
    const QueueSheet queueSheet = sheetOf(*page, queueName(printer), calibration);
    const PagePlacement placement(*page, calibration.value_or(Calibration{}));
    const Outcome<renderer::CalibrationSheet> laidOut =
        checked ? QueueCheckSheet(queueSheet) : QueueCalibrationSheet(queueSheet);
    if (!laidOut)
        return laidOut.Failed();
    const renderer::CalibrationSheet& sheet = *laidOut;
    printer.Title = renderer::CalibrationJobTitle(printer.Copies());
    return printSheetDocument(printer, *page, placement, 1, [&](renderer::SheetCanvas& canvas, std::size_t) {
        renderer::DrawCalibrationSheet(sheet, canvas);
    });
}

// The pixel target, as the window's "Drukuj" prints it (and unscaled). Its
// side and spacing given in mm or in are whole pixels of the printer's
// resolution across, unless --dpi said otherwise. A target larger than the
// printable area is refused before it is drawn: the page would carry only
// its middle, and drawing it could take more memory than there is.
Outcome<void> printTarget(TPrinter& printer, const PixelTarget& work, const QueueDestination& destination)
{
    printer.SetOrientation(platform::TPrinterOrientation::poPortrait);
    const std::optional<platform::PageGeometry> page = printer.Geometry();
    const int fallbackDpi = destination.dpi.value_or(defaultDpi);
    const Outcome<renderer::Target> resolved =
        ResolveTarget(work, destination.dpi.value_or(page ? page->xResolution : defaultDpi));
    if (!resolved)
        return resolved.Failed();
    const renderer::Target& target = *resolved;
    const QSize area = page ? page->printable : QSize(printer.PageWidth(), printer.PageHeight());
    const int largest = std::min(area.width(), area.height());
    if (target.side > largest) {
        const int xDpi = page ? page->xResolution : fallbackDpi, yDpi = page ? page->yResolution : fallbackDpi;
        const QLocale polish(QLocale::Polish);
        const auto mm = [&](int pixels, int dpi) { return polish.toString(pixels * 25.4 / dpi, 'f', 1); };
        const bool across = area.width() <= area.height();
        return Fail(Failure{1, texts::TargetDoesNotFit(target.side, shownQueue(printer), area.width(), area.height(),
                                                       mm(area.width(), xDpi), mm(area.height(), yDpi),
                                                       page ? resolutionText(*page) : texts::Dpi(fallbackDpi), largest,
                                                       mm(largest, across ? xDpi : yDpi))});
    }
    const std::unique_ptr<platform::TBitmap> picture = renderer::DrawTarget(target);
    printer.SetCopies(destination.copies);
    printer.Title = renderer::JobTitle(printer.Copies());
    printer.SetOrientation(platform::TPrinterOrientation::poPortrait);
    printer.SetUnscaled(true);
    printouts::PrintCentred(printer, *picture);
    return platform::Ok();
}

} // namespace

Outcome<void> ChooseQueue(TPrinter& printer, const QString& queue)
{
    if (queue.isEmpty())
        return platform::Ok();
    const QStringList queues = printer.Printers();
    for (qsizetype i = 0; i < queues.size(); ++i) {
        if (queues[i].compare(queue, Qt::CaseInsensitive) == 0) {
            printer.SetPrinterIndex(static_cast<std::int32_t>(i));
            return platform::Ok();
        }
    }
    return Fail(Failure{1, queues.isEmpty() ? texts::NoQueueNoneAtAll(platform::Shown(queue))
                                            : texts::NoQueue(platform::Shown(queue),
                                                             platform::Shown(queues.join(QStringLiteral(", "))))});
}

Outcome<QueueSheet> QueueSheetOf(TPrinter& printer)
{
    printer.SetOrientation(platform::TPrinterOrientation::poPortrait);
    printer.SetUnscaled(true);
    const std::optional<platform::PageGeometry> page = printer.Geometry();
    if (!page)
        return Fail(Failure{1, texts::NoSheetSize(shownQueue(printer))});
    const QString queue = queueName(printer);
    const platform::Result<std::optional<Calibration>> calibration = StoredCalibration(queue);
    if (!calibration)
        return Fail(Failure{1, calibration.Error()});
    return sheetOf(*page, queue, *calibration);
}

Outcome<renderer::CalibrationSheet> QueueCalibrationSheet(const QueueSheet& sheet)
{
    auto laidOut = renderer::LayOutCalibrationSheet(
        queuePaper(sheet.page, sheet.queue), sheet.uncorrectedUsableMm,
        texts::CalibrationSheetNote(platform::Shown(sheet.queue), resolutionText(sheet.page), sheet.mediaName));
    if (!laidOut)
        return Fail(Failure{1, laidOut.Error()});
    return *laidOut;
}

Outcome<renderer::CalibrationSheet> QueueCheckSheet(const QueueSheet& sheet)
{
    auto laidOut = renderer::LayOutCalibrationSheet(
        sheet.place.paper, sheet.place.usableMm,
        texts::CalibrationSheetNote(platform::Shown(sheet.queue), resolutionText(sheet.page), sheet.mediaName),
        CorrectionText(sheet.calibration.value_or(Calibration{})));
    if (!laidOut)
        return Fail(Failure{1, laidOut.Error()});
    return *laidOut;
}

Outcome<void> PrintCheckSheet(const QueueDestination& destination)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    try {
        TPrinter printer;
        if (auto chosen = ChooseQueue(printer, destination.queue); !chosen)
            return chosen;
        return printCalibrationSheet(printer, destination, true);
    } catch (const platform::Exception& e) {
        return Fail(printError(e));
    }
}

std::optional<Calibration> MeasuredOnBars(const QSizeF& measuredMm, const QSizeF& barsMm)
{
    // Each length as on a 100 mm bar, which is what calibration.ini keeps.
    const auto onBars = [&](const QSizeF& bars) -> std::optional<Calibration> {
        const Calibration c{measuredMm.width() * renderer::checkBarMm / bars.width(),
                            measuredMm.height() * renderer::checkBarMm / bars.height()};
        const auto inRange = [](double mm) { return mm >= shortestMeasuredMm && mm <= longestMeasuredMm; };
        if (!inRange(c.measuredXmm) || !inRange(c.measuredYmm))
            return std::nullopt;
        return c;
    };
    if (barsMm.width() > 0 && barsMm.height() > 0)
        if (std::optional<Calibration> c = onBars(barsMm))
            return c;
    return onBars(QSizeF(renderer::checkBarMm, renderer::checkBarMm));
}

Outcome<void> PrintToQueue(const Work& work, const QueueDestination& destination)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    try {
        TPrinter printer;
        if (auto chosen = ChooseQueue(printer, destination.queue); !chosen)
            return chosen;
        if (std::holds_alternative<CalibrationSheet>(work))
            return printCalibrationSheet(printer, destination);
        if (const auto* sheet = std::get_if<SheetOptions>(&work))
            return printSheet(printer, *sheet, destination);
        if (const auto* target = std::get_if<PixelTarget>(&work))
            return printTarget(printer, *target, destination);
        return platform::Ok(); // nothing else is printed
    } catch (const platform::Exception& e) {
        return Fail(printError(e));
    }
}

Outcome<QString> Calibrate(const CalibrationReset& request)
{
    const platform::Result<std::optional<Calibration>> stored = StoredCalibration(request.queue);
    if (!stored)
        return Fail(Failure{1, stored.Error()});
    if (!*stored)
        return texts::NoStoredCalibration(request.queue);
    if (auto removed = StoreCalibration(request.queue, std::nullopt); !removed)
        return Fail(Failure{1, removed.Error()});
    return texts::CalibrationRemoved(request.queue, CalibrationFile());
}

Outcome<QString> Calibrate(const CalibrationToStore& request)
{
    // Only a queue the spooler has is calibrated, under the name it gives;
    // the lengths are those of the bars its calibration sheet has.
    QString queue;
    QSizeF bars;
    try {
        TPrinter printer;
        if (auto chosen = ChooseQueue(printer, request.queue); !chosen)
            return chosen.Failed();
        queue = queueName(printer);
        printer.SetOrientation(platform::TPrinterOrientation::poPortrait);
        printer.SetUnscaled(true);
        if (const std::optional<platform::PageGeometry> page = printer.Geometry()) {
            const Outcome<renderer::CalibrationSheet> sheet =
                QueueCalibrationSheet(sheetOf(*page, queue, std::nullopt));
            if (sheet)
                bars = QSizeF(sheet->barXmm, sheet->barYmm);
        }
    } catch (const platform::Exception& e) {
        return Fail(printError(e));
    }
    const std::optional<Calibration> calibration = MeasuredOnBars(request.measuredMm, bars);
    if (!calibration) {
        const QLocale polish(QLocale::Polish);
        const auto mm = [&](double length) { return polish.toString(length, 'g', 10); };
        return Fail(Failure{
            2, bars.isEmpty() ? texts::MeasurementFitsNoBars(platform::Shown(queue), mm(request.measuredMm.width()),
                                                             mm(request.measuredMm.height()))
                              : texts::MeasurementFitsNeitherBars(
                                    platform::Shown(queue), mm(request.measuredMm.width()),
                                    mm(request.measuredMm.height()), renderer::MillimetreText(bars.width()),
                                    renderer::MillimetreText(bars.height()), mm(bars.width() * 0.9),
                                    mm(bars.width() * 1.1), mm(bars.height() * 0.9), mm(bars.height() * 1.1))});
    }
    if (auto stored = StoreCalibration(queue, *calibration); !stored)
        return Fail(Failure{1, stored.Error()});
    return texts::CalibrationStored(queue, CorrectionText(*calibration), CalibrationFile());
}

} // namespace cli
