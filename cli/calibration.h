// Printer calibrations: what the user measured of the two bars of the
// calibration sheet on each queue, as on bars of 100 mm (a 270 mm bar
// measured 270.9 mm is kept as 100.333...), kept in the user's configuration
// folder ($XDG_CONFIG_HOME/rysownik-tarcz/calibration.ini, ~/.config by
// default):
//
//   [tarcza]
//   measured=99.6x100.3
//
// A section a queue; the queue names are matched as CUPS matches them,
// ignoring letter case.
#pragma once

#include "platform/base/result.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace cli {

// What was measured, in mm of a 100 mm bar: the bar across the sheet and
// the one down it.
struct Calibration {
    double measuredXmm = 100, measuredYmm = 100;
    // The factors a page is stretched by so that it prints true.
    double ScaleX() const { return 100.0 / measuredXmm; }
    double ScaleY() const { return 100.0 / measuredYmm; }
};

// The range a measurement may take: a printer further off than that is
// measured wrongly or broken.
constexpr double shortestMeasuredMm = 90, longestMeasuredMm = 110;

// "WxH" in mm, a point or a comma for the decimals, each in the range;
// nothing otherwise.
std::optional<Calibration> ParseMeasured(const QString& text);

// The longest a bar of a calibration sheet is measured: a metre's bar, 10 %
// long.
constexpr double longestBarMeasuredMm = 1100;

// "WxH" in mm as ParseMeasured reads it, the lengths measured of bars of
// any length: each from shortestMeasuredMm to longestBarMeasuredMm.
std::optional<QSizeF> ParseMeasuredLengths(const QString& text);

// The file the calibrations are kept in.
QString CalibrationFile();

// The calibration stored for `queue`; nothing when there is none. Fails
// when the file is there but cannot be read or is not one of ours (the
// message names it and the line at fault).
platform::Result<std::optional<Calibration>> StoredCalibration(const QString& queue);

// Stores `calibration` for `queue` (nothing: removes the queue's), the other
// queues' kept as they are; the file is written whole or not at all, and
// its folder made when missing.
platform::Result<void> StoreCalibration(const QString& queue, const std::optional<Calibration>& calibration);

// The correction, as the sheets' margin line states it: "X ×1,0040, Y ×0,9970".
QString CorrectionText(const Calibration& calibration);

} // namespace cli
