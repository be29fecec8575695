// tarcza --print and --calibrate: the sheets, the pixel target and the
// calibration sheet on a CUPS queue through the window's printer object, and
// the calibrations stored for the queues.
#pragma once

#include "cli/calibration.h"
#include "cli/request.h"
#include "cli/sheets.h"
#include "platform/printing/printers.h"
#include "renderer/calibration_sheet.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace cli {

// What a print on a queue is laid out in: the queue's page (portrait), its
// media, its stored calibration and the sheet's place, the printable area
// in the sheet's millimetres with the calibration applied.
struct QueueSheet {
    QString queue; // as the spooler names it
    platform::PageGeometry page;
    QString mediaName; // a named paper ("A4") or the media's size
    std::optional<Calibration> calibration;
    // The sheet of faces' place: the media named with the queue, the
    // printable area corrected by the calibration, the margin line's note
    // of the correction (empty without one).
    SheetPlace place;
    // The printable area uncorrected, in which the calibration sheet is
    // laid out: it is printed as the printer prints, to be measured.
    QRectF uncorrectedUsableMm;
};

// Chooses the queue on `printer` by name (CUPS names ignore letter case);
// an empty name leaves the default queue. Fails when it is not there.
Outcome<void> ChooseQueue(platform::TPrinter& printer, const QString& queue);

// The sheet of the queue chosen on `printer`, as PrintToQueue lays it out.
// Fails with exit code 1 when the queue does not give its sheet's size or
// its calibration cannot be read; the spooler's refusal raises EPrinter.
Outcome<QueueSheet> QueueSheetOf(platform::TPrinter& printer);

// The calibration sheet as it is printed on the queue: on its media, in its
// uncorrected printable area, its note naming the queue, resolution and
// media. Fails when the bars do not fit there.
Outcome<renderer::CalibrationSheet> QueueCalibrationSheet(const QueueSheet& sheet);

// The check print of the queue's calibration: the calibration sheet laid
// out in the corrected printable area, saying the correction; printed with
// the correction applied, its bars measure the lengths they are labelled.
Outcome<renderer::CalibrationSheet> QueueCheckSheet(const QueueSheet& sheet);

// Prints QueueCheckSheet on the queue as PrintToQueue prints a calibration
// sheet, but corrected by the queue's calibration (none stored: as it
// prints); fails as PrintToQueue fails.
Outcome<void> PrintCheckSheet(const QueueDestination& queue);

// What was measured of a calibration sheet's bars (`measuredMm`, across and
// down) as the calibration it gives: the lengths measured on the bars of
// `barsMm`, or, on sheets printed with 100 mm bars, on those. Nothing when
// they fit neither, each within 90 % to 110 % of its bar's length. Where
// both fit, the bars of `barsMm` are taken: they are what is printed now.
std::optional<Calibration> MeasuredOnBars(const QSizeF& measuredMm, const QSizeF& barsMm);

// Prints the work (a sheet of faces, the calibration sheet or the pixel
// target) on the queue. Fails with exit code 1 when the queue is not there,
// the spooler cannot be reached or refuses the job, or the sheet does not
// fit the printable area; 2 for a built-in face that is not there or a
// length that is out of range at the printer's resolution.
Outcome<void> PrintToQueue(const Work& work, const QueueDestination& queue);

// Stores what was measured for the queue (it must be one the spooler has):
// the bars of the calibration sheet the queue prints, or 100 mm bars
// (MeasuredOnBars); refused with exit code 2 when the lengths fit neither.
// What was done, to be told.
Outcome<QString> Calibrate(const CalibrationToStore& request);

// Removes the queue's calibration; what was done, to be told.
Outcome<QString> Calibrate(const CalibrationReset& request);

} // namespace cli
