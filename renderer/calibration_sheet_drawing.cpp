// The calibration sheet drawn on a sheet surface, as its layout
// (calibration_sheet.h) places it.
#include "renderer/calibration_sheet.h"
#include "renderer/sheet_canvas.h"

#include <algorithm>

namespace renderer {
namespace {

// Black on the white paper, as the sheets are drawn.
constexpr QRgb dark = 0xFF000000;
constexpr QRgb light = 0xFFFFFFFF;

} // namespace

void DrawCalibrationSheet(const CalibrationSheet& sheet, SheetCanvas& canvas)
{
    // The bars start clear of the corner, so that their ends stand clear
    // of each other; each is measured from the outer edge of one end tick
    // to the other's, as the sheets' check bar is. The Y bar's label stands
    // beside its far end, above the tick.
    constexpr double clear = calibrationClearMm, thickness = 1.0, tickLength = 3.0;
    const QPointF c = sheet.corner;
    const double across = sheet.barXmm, down = sheet.barYmm;
    canvas.Rectangle(QRectF(0, 0, sheet.paper.widthMm, sheet.paper.heightMm), light);
    canvas.Rectangle(QRectF(c.x() + clear, c.y() + thickness, across, thickness), dark);
    canvas.Rectangle(QRectF(c.x() + clear, c.y(), tickWidthMm, tickLength), dark);
    canvas.Rectangle(QRectF(c.x() + clear + across - tickWidthMm, c.y(), tickWidthMm, tickLength), dark);
    canvas.Text(QPointF(c.x() + clear + across / 2, c.y() + 8), barLabelEmMm, true,
                MillimetreText(across) + QStringLiteral(" (X)"), dark);
    canvas.Rectangle(QRectF(c.x() + thickness, c.y() + clear, thickness, down), dark);
    canvas.Rectangle(QRectF(c.x(), c.y() + clear, tickLength, tickWidthMm), dark);
    canvas.Rectangle(QRectF(c.x(), c.y() + clear + down - tickWidthMm, tickLength, tickWidthMm), dark);
    canvas.Text(QPointF(c.x() + 5, c.y() + clear + down - 1), barLabelEmMm, false,
                MillimetreText(down) + QStringLiteral(" (Y)"), dark);

    // The texts shrink to the room beside the Y bar, down to a legible
    // size, and wrap there when that is not enough.
    const double left = c.x() + 15, room = sheet.usableMm.right() - left;
    double em = barLabelEmMm, widest = 0;
    for (const QString& line : sheet.lines)
        widest = std::max(widest, canvas.Advance(line) * em);
    if (widest > room)
        em = std::max(smallestCalibrationEmMm, em * room / widest);
    QStringList lines;
    for (const QString& line : sheet.lines)
        lines << (canvas.Advance(line) * em <= room
                      ? QStringList{line}
                      : WrapText(line, room / em, [&](const QString& text) { return canvas.Advance(text); }));
    for (qsizetype i = 0; i < lines.size(); ++i)
        canvas.Text(QPointF(left, c.y() + 22 + double(i) * 2 * em), FittingEm(canvas, lines[i], em, room), false,
                    lines[i], dark);
}

} // namespace renderer
