#include "renderer/calibration_sheet.h"

#include "renderer/texts.h"

#include <algorithm>
#include <cmath>

namespace renderer {

QSizeF CalibrationBars(const QSizeF& usable)
{
    const auto longest = [](double room) {
        const double fits = room - calibrationInsetMm - calibrationClearMm - calibrationEndMm;
        // A hair's allowance, so that a room of exactly whole centimetres
        // is not lost to rounding.
        return std::max(checkBarMm, std::floor(fits / calibrationStepMm + 1e-9) * calibrationStepMm);
    };
    return {longest(usable.width()), longest(usable.height())};
}

platform::Result<CalibrationSheet> LayOutCalibrationSheet(const Paper& paper, const QRectF& usableMm,
                                                          const QString& printer, const QString& correction)
{
    const QRectF usable = usableMm.isEmpty() ? QRectF(fileMarginMm, fileMarginMm, paper.widthMm - 2 * fileMarginMm,
                                                      paper.heightMm - 2 * fileMarginMm)
                                             : usableMm;
    if (usable.width() < calibrationWidthMm || usable.height() < calibrationHeightMm)
        return platform::Fail(CalibrationDoesNotFitText(paper.name, MillimetreText(calibrationWidthMm),
                                                        MillimetreText(calibrationHeightMm)));
    CalibrationSheet sheet;
    sheet.paper = paper;
    sheet.usableMm = usable;
    sheet.corner = usable.topLeft() + QPointF(calibrationInsetMm, calibrationInsetMm);
    const QSizeF bars = CalibrationBars(usable.size());
    sheet.barXmm = bars.width();
    sheet.barYmm = bars.height();
    sheet.lines << CalibrationHeading();
    if (!correction.isEmpty()) {
        sheet.lines << printer << CalibrationCheckText(correction);
        return sheet;
    }
    if (!printer.isEmpty())
        sheet.lines << printer << CalibrationUncorrectedText();
    // The example is what a printer 0,4 % short across and 0,3 % long down
    // gives, written as the command line takes it.
    const QString example = QString::number(sheet.barXmm * 0.996, 'f', 1) + QLatin1Char('x') +
                            QString::number(sheet.barYmm * 1.003, 'f', 1);
    sheet.lines << CalibrationInstructions(MillimetreText(sheet.barXmm), MillimetreText(sheet.barYmm), example);
    return sheet;
}

} // namespace renderer
