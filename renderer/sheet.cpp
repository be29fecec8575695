#include "renderer/sheet.h"

#include "platform/base/messagetext.h"
#include "platform/base/translation.h"
#include "renderer/sheet_canvas.h"
#include "renderer/texts.h"
#include "renderer/truetype.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace renderer {
namespace {

// The strip at the foot of the usable area that the marks take, the gap to
// the faces above it included, and the width the check bar and its length
// need.
constexpr double marksStripMm = 12.0;
constexpr double marksWidthMm = checkBarMm + 20.0;
// Lengths this close count as equal, so that a face that fits exactly is
// not refused for a rounding error.
constexpr double slackMm = 1e-6;

int fitting(double length, double diameter)
{
    if (!(diameter > 0) || length + slackMm < diameter)
        return 0;
    const double n = std::floor((length + faceGapMm + slackMm) / (diameter + faceGapMm));
    return n > 1e6 ? 1000000 : static_cast<int>(n);
}

QRectF usableArea(const SheetRequest& request)
{
    if (!request.usableMm.isEmpty())
        return request.usableMm;
    return QRectF(fileMarginMm, fileMarginMm, request.paper.widthMm - 2 * fileMarginMm,
                  request.paper.heightMm - 2 * fileMarginMm);
}

// The part of the usable area that faces may take, above a strip of marks
// `strip` high.
QRectF facesArea(const QRectF& usable, bool marks, double strip = marksStripMm)
{
    QRectF area = usable;
    if (marks)
        area.setBottom(area.bottom() - strip);
    return area;
}

QString sizeText(double widthMm, double heightMm)
{
    const auto whole = [](double mm) { return QString::number(std::ceil(mm - slackMm), 'f', 0); };
    return whole(widthMm) + QLatin1Char('x') + whole(heightMm);
}

QString metreText(double m) { return platform::TextLocale().toString(m, 'g', 6) + QStringLiteral(" m"); }

QString metreOption(double m) { return QString::number(m, 'g', 6); }

// How a centre mark scores, in the margin line.
QString centreMarkText(const CentreMark& mark)
{
    const QString ring = mark.xRing ? XRingName() : mark.innerTen ? InnerTenName() : QString::number(mark.points);
    return MarkScoresText(ring, MillimetreText(mark.withinMm));
}

// The facts a shooter needs first (the face, its size, the distance, how
// the centre mark scores), then what it is and where it comes from, and
// what the printer adds.
QString marginTextFor(const Face& drawn, const Face& original, const SheetRequest& request)
{
    QStringList parts{drawn.name};
    if (const auto& cut = drawn.cut) {
        const QString ring = cut->wholeRing ? QString::number(*cut->wholeRing) : QString();
        parts << CentreCutText(ring, MillimetreText(2 * cut->radiusMm), MillimetreText(cut->fullDiameterMm));
    } else {
        parts << OuterDiameterText(MillimetreText(drawn.OuterDiameterMm()));
    }
    if (const auto& r = request.reduction) {
        parts << ReducedFromText(metreText(r->fromM), metreText(r->toM), MillimetreText(r->calibreMm),
                                 MillimetreText(original.OuterDiameterMm()));
    }
    for (const CentreMark& mark : drawn.centreMarks)
        parts << centreMarkText(mark);
    if (!drawn.title.isEmpty())
        parts << FaceTitleText(drawn.title);
    if (!drawn.source.isEmpty())
        parts << drawn.source;
    if (!request.marginNote.isEmpty())
        parts << request.marginNote;
    return parts.join(QStringLiteral(" · "));
}

// The advance of a line of the sheets' typeface in ems, from its file; as
// an em a character (wider than any of its letters) when it is not there.
double marginAdvance(const QString& text)
{
    if (const platform::Result<const TrueTypeFont*> font = SheetTypefaceFile())
        return (*font)->TextAdvance(text);
    return double(text.size());
}

// The margin text set in `width` mm: its em and its lines. A surface whose
// font system sets a line wider draws that line a shade smaller.
void setMargin(SheetLayout& layout, double width)
{
    const double advance = marginAdvance(layout.marginText);
    const double fitting = advance > 0 ? width / advance : marginEmMm;
    if (fitting >= smallestMarginEmMm) {
        layout.marginEmMm = std::min(marginEmMm, fitting);
        layout.marginLines = QStringList{layout.marginText};
    } else {
        layout.marginEmMm = smallestMarginEmMm;
        layout.marginLines = WrapText(layout.marginText, width / smallestMarginEmMm, marginAdvance);
    }
}

// One ring of a reduced face, or its centre dot or inner ten (or X ring,
// which reduces as the inner ten does), innermost first.
struct Ring {
    double diameterMm = 0; // unreduced
    int points = 0;
    bool innerTen = false, dot = false;
    std::size_t zone = 0; // its zone in the face
    bool xRing = false;
};

std::vector<Ring> ringsOf(const Face& face)
{
    std::vector<Ring> rings;
    if (face.innerTenMm)
        rings.push_back({*face.innerTenMm, face.zones.front().points, true, false, 0});
    else if (face.xRingMm)
        rings.push_back({*face.xRingMm, face.zones.front().points, true, false, 0, true});
    for (std::size_t i = 0; i < face.zones.size(); ++i)
        rings.push_back({face.zones[i].diameterMm, face.zones[i].points, false, i == 0 && face.centreDot, i});
    return rings;
}

QString ringName(const Ring& ring)
{
    return ring.xRing ? XRingName() : ring.innerTen ? InnerTenGenitive() : QString::number(ring.points);
}

// A face reduced by `factor`: which rings are drawn and which become the
// centre mark, and the innermost two drawn ring lines that come too close.
struct Plan {
    std::vector<double> diameters; // reduced, of ringsOf(face)
    std::size_t firstDrawn = 0; // rings before it are the centre mark
    std::optional<std::size_t> tooClose; // this ring and the one inside it
    double gapMm = 0; // between those two
    bool Drawable() const { return !tooClose && firstDrawn < diameters.size(); }
};

Plan planFor(const Face& face, const std::vector<Ring>& rings, double factor, double calibre)
{
    constexpr double slack = 1e-9;
    const double w = face.lineWidthMm;
    Plan plan;
    for (const Ring& ring : rings)
        plan.diameters.push_back((ring.diameterMm + calibre) * factor - calibre);
    // Inside out, each ring that cannot be drawn joins the centre mark,
    // until the first that can; those outside it are all drawn.
    while (plan.firstDrawn < rings.size()) {
        const double d = plan.diameters[plan.firstDrawn];
        const bool drawable = rings[plan.firstDrawn].dot
                                  ? plan.firstDrawn == 0 && d + slack >= smallestDotMm
                                  : d / 2 - w + slack >= (plan.firstDrawn > 0 ? centreMarkReachMm : 0.0) + ringGapMm;
        if (drawable)
            break;
        ++plan.firstDrawn;
    }
    for (std::size_t i = plan.firstDrawn + 1; i < rings.size(); ++i) {
        const double gap = plan.diameters[i] / 2 - w - plan.diameters[i - 1] / 2;
        if (gap + slack < ringGapMm) {
            plan.tooClose = i;
            plan.gapMm = gap;
            break;
        }
    }
    return plan;
}

// The nearest distance beyond `reduction.toM` (to a centimetre, at most
// 10000 m) at which the face reduced from `reduction.fromM` can be drawn.
// A plan changes only where a ring starts to be drawn or two lines come
// ringGapMm apart: those are the distances tried.
std::optional<double> nearestDrawable(const Face& face, const std::vector<Ring>& rings, const Reduction& reduction)
{
    const double c = reduction.calibreMm, w = face.lineWidthMm;
    std::vector<double> factors;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const double d = rings[i].diameterMm + c;
        factors.push_back((smallestDotMm + c) / d);
        factors.push_back((2 * (w + ringGapMm) + c) / d);
        factors.push_back((2 * (w + centreMarkReachMm + ringGapMm) + c) / d);
        if (i > 0)
            factors.push_back(2 * (w + ringGapMm) / (rings[i].diameterMm - rings[i - 1].diameterMm));
    }
    std::vector<double> distances;
    for (const double f : factors) {
        const double to = std::ceil(f * reduction.fromM * 100 - 1e-6) / 100;
        if (to > reduction.toM && to <= 10000)
            distances.push_back(to);
    }
    std::sort(distances.begin(), distances.end());
    for (const double to : distances)
        if (planFor(face, rings, to / reduction.fromM, c).Drawable())
            return to;
    return std::nullopt;
}

} // namespace

const std::vector<Paper>& NamedPapers()
{
    // ISO 216 and the North American sizes, in millimetres.
    static const std::vector<Paper> papers = {
        {QStringLiteral("A5"), 148, 210},         {QStringLiteral("A4"), 210, 297},
        {QStringLiteral("Letter"), 215.9, 279.4}, {QStringLiteral("Legal"), 215.9, 355.6},
        {QStringLiteral("A3"), 297, 420},
    };
    return papers;
}

QString MillimetreText(double mm)
{
    // At most two decimals, the language's decimal point (a comma in
    // Polish), no trailing zeros.
    const QLocale locale = platform::TextLocale();
    QString text = locale.toString(std::round(mm * 100) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(locale.decimalPoint()))
        text.chop(locale.decimalPoint().size());
    return text + QStringLiteral(" mm");
}

QStringList WrapText(const QString& text, double width, const std::function<double(const QString&)>& advance)
{
    QStringList words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QStringLiteral("·") && !words.isEmpty())
            words.back() += QStringLiteral(" ·");
        else
            words << word;
    }
    QStringList lines;
    QString line;
    for (QString word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (advance(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word wider than a line is cut where it must be, at least a
        // character (a surrogate pair whole) to a line.
        while (word.size() > 1 && advance(word) > width) {
            qsizetype cut = 0;
            while (cut < word.size()) {
                const qsizetype next = cut + (word[cut].isHighSurrogate() && cut + 1 < word.size() ? 2 : 1);
                if (cut > 0 && advance(word.left(next)) > width)
                    break;
                cut = next;
            }
            if (cut >= word.size())
                break;
            lines << word.left(cut);
            word = word.mid(cut);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

platform::Result<Face> Reduced(const Face& face, const Reduction& reduction)
{
    const double factor = reduction.toM / reduction.fromM;
    const double c = reduction.calibreMm;
    const auto reduce = [&](double d) { return (d + c) * factor - c; };
    const std::vector<Ring> rings = ringsOf(face);
    const Plan plan = planFor(face, rings, factor, c);
    if (!plan.Drawable()) {
        const QString reduced =
            ReducedFaceText(face.name, metreText(reduction.fromM), metreText(reduction.toM), MillimetreText(c));
        QString refusal;
        if (plan.tooClose) {
            const std::size_t i = *plan.tooClose;
            refusal = RingLinesMergeText(reduced, ringName(rings[i - 1]), ringName(rings[i]),
                                         MillimetreText(std::max(0.0, plan.gapMm)), MillimetreText(ringGapMm));
        } else {
            refusal = NoRingLeftText(reduced);
        }
        if (const std::optional<double> to = nearestDrawable(face, rings, reduction))
            refusal += NearestDistanceText(metreText(*to), metreOption(reduction.fromM), metreOption(*to));
        return platform::Fail(refusal);
    }
    Face reduced = face;
    reduced.zones.clear();
    reduced.innerTenMm.reset();
    reduced.xRingMm.reset();
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const double d = plan.diameters[i];
        if (i < plan.firstDrawn)
            reduced.centreMarks.push_back({rings[i].points, rings[i].innerTen, (d + c) / 2, rings[i].xRing});
        else if (rings[i].xRing)
            reduced.xRingMm = d;
        else if (rings[i].innerTen)
            reduced.innerTenMm = d;
        else {
            Zone zone = face.zones[rings[i].zone];
            zone.diameterMm = d;
            reduced.zones.push_back(zone);
        }
    }
    // A dot that is gone leaves a ring at the centre, not another dot.
    if (reduced.zones.front().points != face.zones.front().points)
        reduced.centreDot = false;
    reduced.blackDiameterMm = std::max(0.0, reduce(face.blackDiameterMm));
    // What stands on the paper beside the scoring rings (the spots' places,
    // the card, the decorations) scales as a picture does.
    for (QPointF& spot : reduced.spotsMm)
        spot *= factor;
    if (reduced.cardMm)
        *reduced.cardMm *= factor;
    for (Decoration& d : reduced.decorations) {
        d.xMm *= factor;
        d.yMm *= factor;
        d.widthMm *= factor;
        d.heightMm *= factor;
    }
    std::erase_if(reduced.numberedRings, [&](int points) {
        return std::none_of(reduced.zones.begin(), reduced.zones.end(),
                            [&](const Zone& zone) { return zone.points == points; });
    });

    // The numbers scale with the face, and shrink to the narrowest band that
    // takes them legibly; a band too narrow for that goes without.
    double labelSize = face.labelSizeMm * factor;
    std::vector<int> numbered;
    for (std::size_t i = 0; i < reduced.zones.size(); ++i) {
        const int points = reduced.zones[i].points;
        if (std::find(reduced.numberedRings.begin(), reduced.numberedRings.end(), points) ==
            reduced.numberedRings.end())
            continue;
        const double largest = LargestLabelSizeMm(reduced, i);
        if (largest < smallestLabelMm)
            continue;
        labelSize = std::min(labelSize, largest);
        numbered.push_back(points);
    }
    if (labelSize < smallestLabelMm)
        numbered.clear();
    // In the face's own order.
    std::erase_if(reduced.numberedRings,
                  [&](int points) { return std::find(numbered.begin(), numbered.end(), points) == numbered.end(); });
    reduced.labelSizeMm = labelSize;
    return reduced;
}

Face CentreOf(const Face& face, double radiusMm)
{
    Face centre = face;
    if (!(radiusMm > 0) || face.zones.empty() || radiusMm >= face.OuterDiameterMm() / 2)
        return centre;
    const double d = 2 * radiusMm;
    Face::Cut cut{radiusMm, face.OuterDiameterMm(), std::nullopt};
    // The zones within the cut whole; the one it crosses up to it.
    const auto crossed = std::find_if(face.zones.begin(), face.zones.end(),
                                      [&](const Zone& zone) { return zone.diameterMm > d + slackMm; });
    centre.zones.assign(face.zones.begin(), crossed);
    if (!centre.zones.empty())
        cut.wholeRing = centre.zones.back().points;
    // A cut along a ring's line ends the face there; one across a zone
    // leaves what is inside it of that zone, without its number.
    cut.onRing = !centre.zones.empty() && centre.zones.back().diameterMm >= d - slackMm;
    const std::size_t whole = centre.zones.size();
    if (!cut.onRing) {
        Zone edge = *crossed;
        edge.diameterMm = d;
        centre.zones.push_back(edge);
    }
    std::erase_if(centre.numberedRings, [&](int points) {
        return std::none_of(centre.zones.begin(), centre.zones.begin() + std::ptrdiff_t(whole),
                            [&](const Zone& zone) { return zone.points == points; });
    });
    centre.blackDiameterMm = std::min(face.blackDiameterMm, d);
    if (centre.innerTenMm && *centre.innerTenMm > d + slackMm)
        centre.innerTenMm.reset();
    if (centre.xRingMm && *centre.xRingMm > d + slackMm)
        centre.xRingMm.reset();
    // A decoration stays only when all of it lies within the cut.
    std::erase_if(centre.decorations, [&](const Decoration& shape) {
        const double half = std::max(shape.widthMm, shape.heightMm) / 2;
        return std::hypot(std::abs(shape.xMm) + half, std::abs(shape.yMm) + half) > radiusMm + slackMm;
    });
    centre.cut = cut;
    return centre;
}

int MostFaces(QSizeF cell, QSizeF area)
{
    const long long across = fitting(area.width(), cell.width());
    const long long down = fitting(area.height(), cell.height());
    return static_cast<int>(std::min<long long>(across * down, 1000000));
}

int MostFaces(double diameterMm, QSizeF area) { return MostFaces(QSizeF(diameterMm, diameterMm), area); }

QSizeF CellOf(const Face& face, bool scoreBoxes, ScoreBoxPlace place)
{
    const QSizeF extent = face.ExtentMm();
    if (!scoreBoxes)
        return extent;
    if (place == ScoreBoxPlace::Right)
        return QSizeF(extent.width() + faceGapMm + scoreBoxWidthMm, std::max(extent.height(), scoreBoxHeightMm));
    return QSizeF(std::max(extent.width(), scoreBoxWidthMm), extent.height() + faceGapMm + scoreBoxHeightMm);
}

namespace {

// The margin line's strip for `face` on `request`'s sheet: the marks' strip
// and the lines beyond the first the margin text takes.
double marksStripFor(const Face& face, const Face& original, const SheetRequest& request)
{
    if (!request.marks)
        return marksStripMm;
    SheetLayout probe;
    probe.marginText = marginTextFor(face, original, request);
    setMargin(probe, usableArea(request).width());
    return marksStripMm + double(probe.marginLines.size() - 1) * marginLinePitch * probe.marginEmMm;
}

// The largest centre of `face` (reduced when asked for) whose cell fits
// `area`: the face alone, or beside or above its score box.
double largestCentreIn(QSizeF area, bool scoreBoxes)
{
    double side = std::min(area.width(), area.height());
    if (scoreBoxes) {
        const double right = std::min(area.width() - faceGapMm - scoreBoxWidthMm,
                                      area.height() >= scoreBoxHeightMm - slackMm ? area.height() : 0.0);
        const double below = std::min(area.width() >= scoreBoxWidthMm - slackMm ? area.width() : 0.0,
                                      area.height() - faceGapMm - scoreBoxHeightMm);
        side = std::max(right, below);
    }
    // To a tenth of a millimetre, below the room there is.
    return std::max(0.0, std::floor((side / 2 + slackMm) * 10) / 10);
}

double largestCentre(const Face& face, const Face& original, const SheetRequest& request)
{
    const QRectF usable = usableArea(request);
    if (face.zones.empty() || (request.marks && usable.width() + slackMm < marksWidthMm))
        return 0;
    // The margin line says the cut, which may take a line more or less:
    // from the most without it, down until it settles.
    double radius = largestCentreIn(facesArea(usable, request.marks).size(), request.match.scoreBoxes);
    for (int round = 0; round < 8 && radius > 0; ++round) {
        const Face cut = CentreOf(face, radius);
        const double strip = marksStripFor(cut, original, request);
        const double fits = largestCentreIn(facesArea(usable, request.marks, strip).size(), request.match.scoreBoxes);
        if (fits >= radius)
            break;
        radius = fits;
    }
    return radius;
}

} // namespace

double LargestCentreMm(const Face& original, const SheetRequest& request)
{
    Face face = original;
    if (request.reduction) {
        platform::Result<Face> reduced = Reduced(original, *request.reduction);
        if (!reduced)
            return 0;
        face = std::move(*reduced);
    }
    return largestCentre(face, original, request);
}

platform::Result<SheetLayout> LayOutSheet(const Face& original, const SheetRequest& request)
{
    Face face = original;
    if (request.reduction) {
        platform::Result<Face> reduced = Reduced(original, *request.reduction);
        if (!reduced)
            return std::move(reduced).Failed();
        face = std::move(*reduced);
    }
    if (request.centre) {
        if (face.cardMm || !face.spotsMm.empty())
            return platform::Fail(CentreOfCardText(face.name));
        const double outer = face.OuterDiameterMm() / 2;
        const std::optional<double> asked = request.centre->radiusMm;
        if (asked && !(*asked > 0 && *asked < outer))
            return platform::Fail(CentreRadiusRangeText(MillimetreText(*asked), face.name, MillimetreText(outer)));
        const double largest = largestCentre(face, original, request);
        const double radius = asked.value_or(largest);
        if (!(radius > 0))
            return platform::Fail(CentreDoesNotFitText(face.name, request.paper.name));
        if (radius > largest + slackMm && !(largest >= outer))
            return platform::Fail(CentreTooLargeText(MillimetreText(radius), face.name, request.paper.name,
                                                     MillimetreText(largest), QString::number(largest)));
        // With no radius, a face that fits whole is drawn whole.
        if (radius < outer)
            face = CentreOf(face, radius);
    }
    const QRectF usable = usableArea(request);
    if (request.marks && usable.width() + slackMm < marksWidthMm)
        return platform::Fail(MarksDoNotFitText(MillimetreText(checkBarMm), request.paper.name));
    // The margin line takes the lines it needs; the faces what is left.
    SheetLayout layout;
    layout.marginText = marginTextFor(face, original, request);
    double strip = marksStripMm;
    if (request.marks) {
        setMargin(layout, usable.width());
        strip += double(layout.marginLines.size() - 1) * marginLinePitch * layout.marginEmMm;
    }
    const QRectF area = facesArea(usable, request.marks, strip);
    // A score box goes to the right of its face, unless below it more
    // faces fit.
    const bool boxes = request.match.scoreBoxes;
    const auto bestCell = [&](QSizeF room) {
        struct Best {
            ScoreBoxPlace place;
            QSizeF cell;
            int most;
        };
        Best best{ScoreBoxPlace::Right, CellOf(face, boxes), MostFaces(CellOf(face, boxes), room)};
        if (boxes) {
            const QSizeF below = CellOf(face, true, ScoreBoxPlace::Below);
            if (const int most = MostFaces(below, room); most > best.most)
                best = {ScoreBoxPlace::Below, below, most};
        }
        return best;
    };
    const auto best = bestCell(area.isValid() ? area.size() : QSizeF());
    const QSizeF cell = best.cell;
    const int most = area.isValid() ? best.most : 0;
    const QSizeF extent = face.ExtentMm();
    const bool card = face.cardMm || !face.spotsMm.empty();
    const auto number = [](double mm) { return MillimetreText(mm).chopped(3); }; // less " mm"
    QString faceText = FaceOnPaperText(face.name, card ? CardSizeText(number(extent.width()), number(extent.height()))
                                                       : MillimetreText(face.OuterDiameterMm()));
    if (boxes)
        faceText = WithScoreBoxText(faceText);
    if (most == 0) {
        const QString message = FaceDoesNotFitText(faceText, request.paper.name);
        if (!request.suggestPaper)
            return platform::Fail(message);
        for (const Paper& paper : NamedPapers()) {
            SheetRequest other = request;
            other.paper = paper;
            other.usableMm = QRectF();
            if (bestCell(facesArea(usableArea(other), request.marks).size()).most >= 1)
                return platform::Fail(message + FitsOnPaperText(paper.name));
        }
        // The paper the smaller of the two cells needs.
        QSizeF needed = CellOf(face, boxes);
        if (boxes) {
            const QSizeF below = CellOf(face, true, ScoreBoxPlace::Below);
            if (below.width() * below.height() < needed.width() * needed.height())
                needed = below;
        }
        const QString size = sizeText(needed.width() + 2 * fileMarginMm,
                                      needed.height() + 2 * fileMarginMm + (request.marks ? marksStripMm : 0.0));
        return platform::Fail(message + PaperNeededText(size));
    }
    if (request.count > most)
        return platform::Fail(TooManyFacesText(request.paper.name, most, faceText, request.count));

    layout.paper = request.paper;
    layout.face = face;
    layout.marks = request.marks;
    layout.match = request.match;
    layout.firstFace = request.firstFace;
    layout.ink = request.ink;
    const int across = std::min(request.count, fitting(area.width(), cell.width()));
    const int rows = (request.count + across - 1) / across;
    const double pitchX = cell.width() + faceGapMm, pitchY = cell.height() + faceGapMm;
    const double blockHeight = rows * cell.height() + (rows - 1) * faceGapMm;
    // Centred on the sheet, then kept inside the area the faces may take.
    const double top = std::clamp((request.paper.heightMm - blockHeight) / 2, area.top(), area.bottom() - blockHeight);
    // Each row's cells from its left edge; cut lines midway in the gaps.
    const auto rowLeft = [&](int row) {
        const int inRow = std::min(across, request.count - row * across);
        const double rowWidth = inRow * cell.width() + (inRow - 1) * faceGapMm;
        return std::clamp((request.paper.widthMm - rowWidth) / 2, area.left(), area.right() - rowWidth);
    };
    const double half = faceGapMm / 2;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(across, request.count - row * across);
        const double left = rowLeft(row), cellTop = top + row * pitchY;
        for (int i = 0; i < inRow; ++i) {
            const QPointF corner(left + i * pitchX, cellTop);
            if (!boxes) {
                layout.centres.push_back(corner + QPointF(cell.width() / 2, cell.height() / 2));
            } else if (best.place == ScoreBoxPlace::Right) {
                layout.centres.push_back(corner + QPointF(extent.width() / 2, cell.height() / 2));
                layout.scoreBoxes.emplace_back(corner.x() + extent.width() + faceGapMm,
                                               cellTop + (cell.height() - scoreBoxHeightMm) / 2, scoreBoxWidthMm,
                                               scoreBoxHeightMm);
            } else {
                layout.centres.push_back(corner + QPointF(cell.width() / 2, extent.height() / 2));
                layout.scoreBoxes.emplace_back(corner.x() + (cell.width() - scoreBoxWidthMm) / 2,
                                               cellTop + extent.height() + faceGapMm, scoreBoxWidthMm,
                                               scoreBoxHeightMm);
            }
        }
        if (!request.match.cutLines)
            continue;
        // Between this row's cells, from the gap above to the gap below.
        const double lineTop = std::max(area.top(), cellTop - half);
        const double lineBottom = std::min(area.bottom(), cellTop + cell.height() + half);
        for (int i = 1; i < inRow; ++i) {
            const double x = left + i * pitchX - half;
            layout.cutLines.emplace_back(x, lineTop, x, lineBottom);
        }
        // Between this row and the one above, as wide as the wider of them.
        if (row > 0) {
            const int above = across;
            const double aboveLeft = rowLeft(row - 1);
            const double from = std::max(area.left(), std::min(aboveLeft, left) - half);
            const double to =
                std::min(area.right(), std::max(aboveLeft + above * pitchX, left + inRow * pitchX) - half);
            layout.cutLines.emplace_back(from, cellTop - half, to, cellTop - half);
        }
    }
    if (request.marks)
        layout.marksArea = QRectF(usable.left(), usable.bottom() - strip, usable.width(), strip);
    return layout;
}

namespace {

// The crop marks' length and the map's largest side.
constexpr double cropMarkMm = 6.0;
constexpr double mapSideMm = 40.0;
constexpr double mapClearMm = 2.0;

// Whether `rectangle` keeps clear of the face drawn at `centre`: of its
// outer circle, or of its extent when it is a card.
bool clearOfFace(const Face& face, QPointF centre, const QRectF& rectangle)
{
    if (face.cardMm || !face.spotsMm.empty()) {
        const QSizeF e = face.ExtentMm();
        const QRectF extent(centre.x() - e.width() / 2, centre.y() - e.height() / 2, e.width(), e.height());
        return !extent.adjusted(-mapClearMm, -mapClearMm, mapClearMm, mapClearMm).intersects(rectangle);
    }
    const double dx = std::max({rectangle.left() - centre.x(), 0.0, centre.x() - rectangle.right()});
    const double dy = std::max({rectangle.top() - centre.y(), 0.0, centre.y() - rectangle.bottom()});
    return std::hypot(dx, dy) >= face.ExtentMm().width() / 2 + mapClearMm;
}

// `face` (as drawn; `original` as asked for) across a grid of pages.
platform::Result<std::vector<SheetLayout>> layOutTiles(const Face& face, const Face& original,
                                                       const SheetRequest& request)
{
    const QRectF usable = usableArea(request);
    if (request.marks && usable.width() + slackMm < marksWidthMm)
        return platform::Fail(MarksDoNotFitText(MillimetreText(checkBarMm), request.paper.name));
    const QString faceText = FaceOnPaperText(face.name, MillimetreText(face.OuterDiameterMm()));
    const double o = tileOverlapMm;
    const QSizeF extent = face.ExtentMm();
    const auto countOf = [&](double length, double view) {
        if (length <= view + slackMm)
            return 1.0;
        return std::ceil((length - o) / (view - o) - slackMm);
    };
    // The margin lines may take more room on some pages than on others: the
    // grid is laid out for the most any page takes, until that settles.
    double strip = marksStripMm;
    std::vector<SheetLayout> pages;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QRectF area = facesArea(usable, request.marks, strip);
        if (!(area.width() > 2 * o && area.height() > 2 * o))
            return platform::Fail(TilesTooSmallText(faceText, request.paper.name, MillimetreText(o)));
        const double across = countOf(extent.width(), area.width());
        const double down = countOf(extent.height(), area.height());
        if (across * down > mostPages)
            return platform::Fail(
                TooManyTilesText(faceText, request.paper.name, std::int64_t(across * down), mostPages));
        const int columns = int(across), rows = int(down);
        const int total = columns * rows;
        const double stepX = area.width() - o, stepY = area.height() - o;
        const double coveredW = columns * area.width() - (columns - 1) * o;
        const double coveredH = rows * area.height() - (rows - 1) * o;
        const QString tiling = TilingText(columns, rows, MillimetreText(o));
        pages.clear();
        double widest = marksStripMm;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int number = row * columns + column + 1;
                std::vector<int> joins;
                if (row > 0)
                    joins.push_back(number - columns);
                if (column > 0)
                    joins.push_back(number - 1);
                if (column + 1 < columns)
                    joins.push_back(number + 1);
                if (row + 1 < rows)
                    joins.push_back(number + columns);
                SheetRequest paged = request;
                paged.marginNote = TilePageText(number, total, joins) + QStringLiteral(" · ") + tiling;
                if (!request.marginNote.isEmpty())
                    paged.marginNote += QStringLiteral(" · ") + request.marginNote;
                SheetLayout layout;
                layout.paper = request.paper;
                layout.face = face;
                layout.marks = request.marks;
                layout.ink = request.ink;
                layout.marginText = marginTextFor(face, original, paged);
                if (request.marks) {
                    setMargin(layout, usable.width());
                    widest = std::max(widest, marksStripMm + double(layout.marginLines.size() - 1) * marginLinePitch *
                                                                 layout.marginEmMm);
                    layout.marksArea = QRectF(usable.left(), usable.bottom() - strip, usable.width(), strip);
                }
                layout.centres.push_back(
                    QPointF(area.left() + coveredW / 2 - column * stepX, area.top() + coveredH / 2 - row * stepY));
                TilePage tile;
                tile.row = row;
                tile.column = column;
                tile.rows = rows;
                tile.columns = columns;
                tile.area = area;
                tile.trimLeft = column > 0 ? area.left() + o / 2 : area.left();
                tile.trimRight = column + 1 < columns ? area.right() - o / 2 : area.right();
                tile.trimTop = row > 0 ? area.top() + o / 2 : area.top();
                tile.trimBottom = row + 1 < rows ? area.bottom() - o / 2 : area.bottom();
                const double mark = std::min(cropMarkMm, std::min(area.width(), area.height()) / 4);
                for (const double x : {tile.trimLeft, tile.trimRight}) {
                    if (x == area.left() || x == area.right())
                        continue;
                    tile.cropMarks.emplace_back(x, area.top(), x, area.top() + mark);
                    tile.cropMarks.emplace_back(x, area.bottom() - mark, x, area.bottom());
                    for (const double at : {0.25, 0.75})
                        tile.crosses.emplace_back(x, area.top() + at * area.height());
                }
                for (const double y : {tile.trimTop, tile.trimBottom}) {
                    if (y == area.top() || y == area.bottom())
                        continue;
                    tile.cropMarks.emplace_back(area.left(), y, area.left() + mark, y);
                    tile.cropMarks.emplace_back(area.right() - mark, y, area.right(), y);
                    for (const double at : {0.25, 0.75})
                        tile.crosses.emplace_back(area.left() + at * area.width(), y);
                }
                if (number == 1) {
                    // In the first corner of the area the face leaves clear.
                    const double scale = mapSideMm / std::max(coveredW, coveredH);
                    const QSizeF size(coveredW * scale, coveredH * scale);
                    const QRectF inner = area.adjusted(mapClearMm, mapClearMm, -mapClearMm, -mapClearMm);
                    for (const QPointF corner : {inner.topLeft(), inner.topRight() - QPointF(size.width(), 0),
                                                 inner.bottomLeft() - QPointF(0, size.height()),
                                                 inner.bottomRight() - QPointF(size.width(), size.height())}) {
                        const QRectF map(corner, size);
                        if (clearOfFace(face, layout.centres.front(), map)) {
                            tile.map = map;
                            break;
                        }
                    }
                }
                layout.tile = tile;
                pages.push_back(std::move(layout));
            }
        }
        if (widest <= strip + slackMm)
            break;
        strip = widest;
    }
    SheetRequest whole = request;
    const QString title = marginTextFor(face, original, whole);
    for (SheetLayout& page : pages)
        page.title = title;
    return pages;
}

} // namespace

platform::Result<std::vector<SheetLayout>> LayOutSheets(const Face& face, const SheetRequest& request)
{
    if (request.tile && request.count == 1) {
        if (platform::Result<SheetLayout> one = LayOutSheet(face, request))
            return std::vector<SheetLayout>{std::move(*one)};
        Face drawn = face;
        if (request.reduction) {
            platform::Result<Face> reduced = Reduced(face, *request.reduction);
            if (!reduced)
                return std::move(reduced).Failed();
            drawn = std::move(*reduced);
        }
        return layOutTiles(drawn, face, request);
    }
    const auto withPage = [&](const QString& page) {
        SheetRequest paged = request;
        paged.marginNote = request.marginNote.isEmpty() ? page : page + QStringLiteral(" · ") + request.marginNote;
        return paged;
    };
    // The most faces a sheet whose margin line says `page` takes: at least
    // one, or the refusal of a sheet where none fits.
    const auto mostWith = [&](const QString& page) -> platform::Result<int> {
        SheetRequest probe = page.isEmpty() ? request : withPage(page);
        probe.count = 1;
        platform::Result<SheetLayout> one = LayOutSheet(face, probe);
        if (!one)
            return std::move(one).Failed();
        // No more than fit on the whole paper, or the area given.
        const QRectF bounds = QRectF(0, 0, request.paper.widthMm, request.paper.heightMm).united(usableArea(request));
        int low = 1, high = std::clamp(MostFaces(one->face.OuterDiameterMm(), bounds.size()), 1, request.count);
        while (low < high) {
            probe.count = low + (high - low + 1) / 2;
            if (LayOutSheet(face, probe))
                low = probe.count;
            else
                high = probe.count - 1;
        }
        return low;
    };
    std::vector<SheetLayout> sheets;
    const platform::Result<int> fitting = request.count > 1 ? mostWith(QString()) : platform::Result<int>(1);
    if (!fitting)
        return fitting.Failed();
    int most = *fitting; // faces a page
    if (request.count <= most) {
        platform::Result<SheetLayout> sheet = LayOutSheet(face, request);
        if (!sheet)
            return std::move(sheet).Failed();
        sheets.push_back(std::move(*sheet));
        return sheets;
    }
    // The page's number takes room on the margin line, which may leave room
    // for fewer faces, which may take more pages: until that settles.
    std::int64_t pages = 0;
    for (;;) {
        pages = (std::int64_t(request.count) + most - 1) / most;
        if (pages > mostPages) {
            SheetRequest one = request;
            one.count = 1;
            const platform::Result<SheetLayout> sheet = LayOutSheet(face, one);
            const QString faceText =
                sheet ? FaceOnPaperText(sheet->face.name, MillimetreText(sheet->face.OuterDiameterMm())) : face.name;
            return platform::Fail(TooManyPagesText(request.count, faceText, pages, request.paper.name, mostPages));
        }
        const platform::Result<int> paged = mostWith(PageOfText(int(pages), int(pages)));
        if (!paged)
            return paged.Failed();
        if (*paged == most)
            break;
        most = *paged;
    }
    SheetRequest whole = request;
    whole.count = 1;
    const platform::Result<SheetLayout> unpaged = LayOutSheet(face, whole);
    if (!unpaged)
        return unpaged.Failed();
    sheets.reserve(std::size_t(pages));
    for (int page = 0; page < pages; ++page) {
        SheetRequest part = withPage(PageOfText(page + 1, int(pages)));
        part.firstFace = request.firstFace + page * most;
        part.count = std::min(most, request.count - page * most);
        platform::Result<SheetLayout> sheet = LayOutSheet(face, part);
        if (!sheet)
            return std::move(sheet).Failed();
        sheet->title = unpaged->marginText;
        sheets.push_back(std::move(*sheet));
    }
    return sheets;
}

} // namespace renderer
