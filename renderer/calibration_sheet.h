// The calibration sheet: a bar across the sheet and one down it, each the
// longest the usable area allows in whole centimetres, for the user to
// measure how a printer prints lengths in each direction. A ruler reads to
// a quarter of a millimetre: the longer the bar, the smaller that is beside
// the error being measured.
#pragma once

#include "platform/base/result.h"
#include "renderer/sheet.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace renderer {

struct CalibrationSheet {
    Paper paper;
    QRectF usableMm; // the part of the sheet it takes
    QPointF corner; // where the two bars would meet, at their outer edges
    double barXmm = checkBarMm, barYmm = checkBarMm; // the bars' lengths, across and down
    QStringList lines; // the texts beside the bars, top to bottom
};

// The corner's place from the usable area's top-left corner, and the room
// the bars (100 mm at least) and their texts need from there.
constexpr double calibrationInsetMm = 5.0;
constexpr double calibrationWidthMm = 2 * calibrationInsetMm + checkBarMm + 10.0;
constexpr double calibrationHeightMm = 2 * calibrationInsetMm + checkBarMm + 20.0;
// Each bar starts this far from the corner, clear of the other, and ends at
// least calibrationEndMm inside the usable area; its length is rounded down
// to whole centimetres.
constexpr double calibrationClearMm = 10.0;
constexpr double calibrationEndMm = 1.0;
constexpr double calibrationStepMm = 10.0;

// The bars' lengths (across, down) on a sheet whose usable area is
// `usable`: the longest whole centimetres that fit, at least 100 mm.
QSizeF CalibrationBars(const QSizeF& usable);
// The texts beside the bars shrink to fit the room down to this em, and
// wrap there.
constexpr double smallestCalibrationEmMm = 1.2;

// The sheet on `paper`, its bars from the corner of `usableMm` (the paper
// less fileMarginMm on every edge when empty) as long as it allows. `printer` names the printer
// and its resolution when the sheet is printed (empty for a file). With
// `correction` (the printer's, as CorrectionText writes it) the sheet is the
// check print of a calibrated printer: it says so in place of what to
// measure. Refused, with a message in Polish, when the bars do not fit.
platform::Result<CalibrationSheet> LayOutCalibrationSheet(const Paper& paper, const QRectF& usableMm,
                                                          const QString& printer,
                                                          const QString& correction = QString());

} // namespace renderer
