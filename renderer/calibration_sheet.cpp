#include "renderer/calibration_sheet.h"

namespace renderer {

std::variant<CalibrationSheet, QString> LayOutCalibrationSheet(const Paper& paper, const QRectF& usableMm,
                                                               const QString& printer)
{
    const QRectF usable = usableMm.isEmpty() ? QRectF(fileMarginMm, fileMarginMm, paper.widthMm - 2 * fileMarginMm,
                                                      paper.heightMm - 2 * fileMarginMm)
                                             : usableMm;
    if (usable.width() < calibrationWidthMm || usable.height() < calibrationHeightMm)
        return QStringLiteral("arkusz kalibracji nie mieści się na arkuszu %1: paski potrzebują %2 na %3")
            .arg(paper.name, MillimetreText(calibrationWidthMm), MillimetreText(calibrationHeightMm));
    CalibrationSheet sheet;
    sheet.paper = paper;
    sheet.usableMm = usable;
    sheet.corner = usable.topLeft() + QPointF(calibrationInsetMm, calibrationInsetMm);
    sheet.lines << QStringLiteral("Arkusz kalibracji drukarki");
    if (!printer.isEmpty())
        sheet.lines << printer << QStringLiteral("Wydrukowany bez korekty, bez skalowania.");
    sheet.lines << QStringLiteral("Każdy pasek ma 100 mm od zewnętrznej krawędzi jednej kreski")
                << QStringLiteral("końcowej do zewnętrznej krawędzi drugiej. Zmierz poziomy (X)")
                << QStringLiteral("i pionowy (Y), a wynik zapisz dla tej drukarki, np.:")
                << QStringLiteral("tarcza --calibrate KOLEJKA --measured 99.6x100.3")
                << QStringLiteral("Każdy następny wydruk na tej kolejce (tarcza --print)")
                << QStringLiteral("jest wtedy poprawiany w obu kierunkach.");
    return sheet;
}

} // namespace renderer
