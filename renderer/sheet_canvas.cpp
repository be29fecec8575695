#include "renderer/sheet_canvas.h"

#include "renderer/calibration_sheet.h"
#include "renderer/truetype.h"

#include <algorithm>
#include <cmath>

namespace renderer {
namespace {

constexpr QRgb dark = 0xFF000000;
constexpr QRgb light = 0xFFFFFFFF;

// Lengths this close count as equal: a ring line on the black area's edge is
// the edge itself, not a line inside it.
constexpr double slackMm = 1e-6;

// The marks' places in their strip, from its top.
constexpr double barTopMm = 4.0;
constexpr double barThicknessMm = 1.0;
constexpr double tickTopMm = 3.0;
constexpr double tickHeightMm = 3.0;
constexpr double tickWidthMm = 0.3;
constexpr double barLabelEmMm = 3.5;
constexpr double barLabelBaselineMm = 6.2;
constexpr double marginBaselineFromFootMm = 1.0;

// The innermost zone of some faces is a dot, not a ring.
bool isDot(const Face& face, std::size_t zone) { return zone == 0 && face.centreDot; }

void drawFace(const Face& face, QPointF centre, SheetCanvas& canvas)
{
    const double black = face.blackDiameterMm / 2;
    // A line inside the black area is drawn light; on its edge or outside it, dark.
    const auto lineColour = [&](double radius) { return radius < black - slackMm ? light : dark; };
    if (black > 0)
        canvas.Disc(centre, black, dark);
    for (std::size_t i = 0; i < face.zones.size(); ++i) {
        const double radius = face.zones[i].diameterMm / 2;
        if (isDot(face, i))
            canvas.Disc(centre, radius, lineColour(radius));
        else
            canvas.Circle(centre, radius, std::min(face.lineWidthMm, radius), lineColour(radius));
    }
    if (face.innerTenMm) {
        const double radius = *face.innerTenMm / 2;
        canvas.Circle(centre, radius, std::min(face.lineWidthMm, radius), lineColour(radius));
    }
    // Zones too small to draw: a cross at the centre, light on the black.
    if (!face.centreMarks.empty()) {
        const double reach = centreMarkReachMm, arm = centreMarkArmMm;
        const QRgb colour = black >= std::hypot(reach, arm / 2) ? light : dark;
        canvas.Rectangle(QRectF(centre.x() - reach, centre.y() - arm / 2, 2 * reach, arm), colour);
        canvas.Rectangle(QRectF(centre.x() - arm / 2, centre.y() - reach, arm, 2 * reach), colour);
    }

    const double em = face.labelSizeMm / canvas.CapHeight();
    for (std::size_t i = 0; i < face.zones.size(); ++i) {
        const int points = face.zones[i].points;
        if (std::find(face.numberedRings.begin(), face.numberedRings.end(), points) == face.numberedRings.end())
            continue;
        // The middle of the zone's band, between the next zone in and the
        // inside of the zone's own line.
        const LabelBand band = LabelBandOf(face, i);
        const double middle = (band.outer + band.inner) / 2;
        const QRgb colour = middle < black ? light : dark;
        const QString text = QString::number(points);
        const double drop = face.labelSizeMm / 2;
        const QPointF places[] = {{centre.x() - middle, centre.y() + drop},
                                  {centre.x() + middle, centre.y() + drop},
                                  {centre.x(), centre.y() - middle + drop},
                                  {centre.x(), centre.y() + middle + drop}};
        for (const QPointF& place : places)
            canvas.Text(place, em, true, text, colour);
    }
}

// `em`, or less where this surface sets `text` wider than `width` at it.
double fittingEm(const SheetCanvas& canvas, const QString& text, double em, double width)
{
    for (int i = 0; i < 8; ++i) {
        const double set = canvas.TextWidth(text, em);
        if (set <= width)
            break;
        em *= width / set * 0.995;
    }
    return em;
}

void drawMarks(const SheetLayout& layout, SheetCanvas& canvas)
{
    const QRectF strip = layout.marksArea;
    const double x = strip.left(), y = strip.top();
    // The bar's length is from the outer edge of one end tick to the other's.
    canvas.Rectangle(QRectF(x, y + barTopMm, checkBarMm, barThicknessMm), dark);
    canvas.Rectangle(QRectF(x, y + tickTopMm, tickWidthMm, tickHeightMm), dark);
    canvas.Rectangle(QRectF(x + checkBarMm - tickWidthMm, y + tickTopMm, tickWidthMm, tickHeightMm), dark);
    canvas.Text(QPointF(x + checkBarMm + 3, y + barLabelBaselineMm), barLabelEmMm, false, MillimetreText(checkBarMm),
                dark);

    // The lines as laid out; set a shade narrower where this surface's
    // typeface runs wider than the layout measured.
    QStringList lines = layout.marginLines;
    double em = layout.marginEmMm;
    if (lines.isEmpty()) {
        lines = QStringList{layout.marginText};
        em = marginEmMm;
    }
    const double pitch = marginLinePitch * em;
    double baseline = strip.bottom() - marginBaselineFromFootMm - double(lines.size() - 1) * pitch;
    for (const QString& line : lines) {
        canvas.Text(QPointF(x, baseline), fittingEm(canvas, line, em, strip.width()), false, line, dark);
        baseline += pitch;
    }
}

QByteArray number(double value) { return QByteArray::number(value, 'f', 4); }

// "#rrggbb", as SVG writes a colour.
QByteArray colourText(QRgb colour) { return '#' + QByteArray::number(colour & 0xFFFFFFu, 16).rightJustified(6, '0'); }

} // namespace

QString SheetTypeface() { return QStringLiteral("DejaVu Sans"); }

const TrueTypeFont* SheetTypefaceFile(QString& error)
{
    static const std::unique_ptr<TrueTypeFont> font =
        TrueTypeFont::Load(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!font)
        error = QStringLiteral("nie ma czcionki DejaVu Sans (pakiet fonts-dejavu-core)");
    return font.get();
}

void DrawSheet(const SheetLayout& layout, SheetCanvas& canvas)
{
    canvas.Rectangle(QRectF(0, 0, layout.paper.widthMm, layout.paper.heightMm), light);
    for (const QPointF& centre : layout.centres)
        drawFace(layout.face, centre, canvas);
    if (layout.marks)
        drawMarks(layout, canvas);
}

void DrawCalibrationSheet(const CalibrationSheet& sheet, SheetCanvas& canvas)
{
    // The bars start 10 mm from the corner, so that their ends stand
    // clear of each other; each is measured from the outer edge of one end
    // tick to the other's, as the sheets' check bar is.
    constexpr double clear = 10.0, thickness = 1.0, tickLength = 3.0;
    const QPointF c = sheet.corner;
    canvas.Rectangle(QRectF(0, 0, sheet.paper.widthMm, sheet.paper.heightMm), light);
    canvas.Rectangle(QRectF(c.x() + clear, c.y() + thickness, checkBarMm, thickness), dark);
    canvas.Rectangle(QRectF(c.x() + clear, c.y(), tickWidthMm, tickLength), dark);
    canvas.Rectangle(QRectF(c.x() + clear + checkBarMm - tickWidthMm, c.y(), tickWidthMm, tickLength), dark);
    canvas.Text(QPointF(c.x() + clear + checkBarMm / 2, c.y() + 8), barLabelEmMm, true,
                MillimetreText(checkBarMm) + QStringLiteral(" (X)"), dark);
    canvas.Rectangle(QRectF(c.x() + thickness, c.y() + clear, thickness, checkBarMm), dark);
    canvas.Rectangle(QRectF(c.x(), c.y() + clear, tickLength, tickWidthMm), dark);
    canvas.Rectangle(QRectF(c.x(), c.y() + clear + checkBarMm - tickWidthMm, tickLength, tickWidthMm), dark);
    canvas.Text(QPointF(c.x() + 5, c.y() + clear + checkBarMm), barLabelEmMm, false,
                MillimetreText(checkBarMm) + QStringLiteral(" (Y)"), dark);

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
        canvas.Text(QPointF(left, c.y() + 22 + double(i) * 2 * em), fittingEm(canvas, lines[i], em, room), false,
                    lines[i], dark);
}

SvgSheetCanvas::SvgSheetCanvas(double widthMm, double heightMm, const TrueTypeFont& font)
    : font_(font), width_(widthMm), height_(heightMm)
{}

double SvgSheetCanvas::CapHeight() const { return double(font_.CapHeight()) / font_.UnitsPerEm(); }

double SvgSheetCanvas::Advance(const QString& text) const { return font_.TextAdvance(text); }

void SvgSheetCanvas::Disc(QPointF centre, double radius, QRgb colour)
{
    body_ += "<circle cx=\"" + number(centre.x()) + "\" cy=\"" + number(centre.y()) + "\" r=\"" + number(radius) +
             "\" fill=\"" + colourText(colour) + "\"/>\n";
}

void SvgSheetCanvas::Circle(QPointF centre, double radius, double width, QRgb colour)
{
    if (width >= radius) {
        Disc(centre, radius, colour);
        return;
    }
    body_ += "<circle cx=\"" + number(centre.x()) + "\" cy=\"" + number(centre.y()) + "\" r=\"" +
             number(radius - width / 2) + "\" fill=\"none\" stroke=\"" + colourText(colour) + "\" stroke-width=\"" +
             number(width) + "\"/>\n";
}

void SvgSheetCanvas::Rectangle(const QRectF& rectangle, QRgb colour)
{
    body_ += "<rect x=\"" + number(rectangle.x()) + "\" y=\"" + number(rectangle.y()) + "\" width=\"" +
             number(rectangle.width()) + "\" height=\"" + number(rectangle.height()) + "\" fill=\"" +
             colourText(colour) + "\"/>\n";
}

void SvgSheetCanvas::Text(QPointF baseline, double emMm, bool centred, const QString& text, QRgb colour)
{
    body_ += "<text x=\"" + number(baseline.x()) + "\" y=\"" + number(baseline.y()) + "\" font-size=\"" + number(emMm) +
             "\"" + (centred ? " text-anchor=\"middle\"" : "") + " fill=\"" + colourText(colour) + "\">" +
             text.toHtmlEscaped().toUtf8() + "</text>\n";
}

QByteArray SvgSheetCanvas::Document() const
{
    const QByteArray w = number(width_), h = number(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"'" +
           SheetTypeface().toUtf8() + "', Verdana, sans-serif\">\n" + body_ + "</svg>\n";
}

} // namespace renderer
