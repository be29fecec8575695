#include "renderer/sheet.h"

#include "platform/base/messagetext.h"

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

// The part of the usable area that faces may take.
QRectF facesArea(const QRectF& usable, bool marks)
{
    QRectF area = usable;
    if (marks)
        area.setBottom(area.bottom() - marksStripMm);
    return area;
}

QString sizeText(double widthMm, double heightMm)
{
    const auto whole = [](double mm) { return QString::number(std::ceil(mm - slackMm), 'f', 0); };
    return whole(widthMm) + QLatin1Char('x') + whole(heightMm);
}

QString metreText(double m) { return QLocale(QLocale::Polish).toString(m, 'g', 6) + QStringLiteral(" m"); }

QString marginTextFor(const Face& drawn, const Face& original, const SheetRequest& request)
{
    QString text = drawn.name;
    if (!drawn.title.isEmpty())
        text += QStringLiteral(" (") + drawn.title + QLatin1Char(')');
    if (!drawn.source.isEmpty())
        text += QStringLiteral(" · ") + drawn.source;
    text += QStringLiteral(" · średnica zewnętrzna ") + MillimetreText(drawn.OuterDiameterMm());
    if (const auto& r = request.reduction) {
        text += QStringLiteral(" · zredukowana z %1 na %2, kaliber %3 (oryginał %4)")
                    .arg(metreText(r->fromM), metreText(r->toM), MillimetreText(r->calibreMm),
                         MillimetreText(original.OuterDiameterMm()));
    }
    return text;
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
    // At most two decimals, a decimal comma, no trailing zeros.
    QString text = QLocale(QLocale::Polish).toString(std::round(mm * 100) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text + QStringLiteral(" mm");
}

std::optional<Face> Reduced(const Face& face, const Reduction& reduction)
{
    const double factor = reduction.toM / reduction.fromM;
    const double c = reduction.calibreMm;
    const auto reduce = [&](double d) { return (d + c) * factor - c; };
    Face reduced = face;
    reduced.zones.clear();
    for (const Zone& zone : face.zones) {
        const double d = reduce(zone.diameterMm);
        if (d > 0)
            reduced.zones.push_back({zone.points, d});
    }
    if (reduced.zones.empty())
        return std::nullopt;
    // A dot that is gone leaves a ring at the centre, not another dot.
    if (reduced.zones.front().points != face.zones.front().points)
        reduced.centreDot = false;
    reduced.blackDiameterMm = std::max(0.0, reduce(face.blackDiameterMm));
    if (face.innerTenMm) {
        const double d = reduce(*face.innerTenMm);
        reduced.innerTenMm = d > 0 ? std::optional<double>(d) : std::nullopt;
    }
    std::erase_if(reduced.numberedRings, [&](int points) {
        return std::none_of(reduced.zones.begin(), reduced.zones.end(),
                            [&](const Zone& zone) { return zone.points == points; });
    });
    reduced.labelSizeMm = face.labelSizeMm * factor;
    return reduced;
}

int MostFaces(double diameterMm, QSizeF area)
{
    const long long across = fitting(area.width(), diameterMm);
    const long long down = fitting(area.height(), diameterMm);
    return static_cast<int>(std::min<long long>(across * down, 1000000));
}

std::variant<SheetLayout, QString> LayOutSheet(const Face& original, const SheetRequest& request)
{
    Face face = original;
    if (request.reduction) {
        const auto reduced = Reduced(original, *request.reduction);
        if (!reduced)
            return QStringLiteral("tarcza %1 zredukowana z %2 na %3 przy kalibrze %4 nie ma ani jednego pierścienia")
                .arg(original.name, metreText(request.reduction->fromM), metreText(request.reduction->toM),
                     MillimetreText(request.reduction->calibreMm));
        face = *reduced;
    }
    const QRectF usable = usableArea(request);
    if (request.marks && usable.width() + slackMm < marksWidthMm)
        return QStringLiteral("pasek kontrolny %1 nie mieści się na arkuszu %2; bez znaczników: --no-marks")
            .arg(MillimetreText(checkBarMm), request.paper.name);
    const QRectF area = facesArea(usable, request.marks);
    const double diameter = face.OuterDiameterMm();
    const int most = area.isValid() ? MostFaces(diameter, area.size()) : 0;
    const QString faceText = QStringLiteral("%1 (%2)").arg(face.name, MillimetreText(diameter));
    if (most == 0) {
        QString message = QStringLiteral("tarcza %1 nie mieści się na arkuszu %2").arg(faceText, request.paper.name);
        if (!request.suggestPaper)
            return message;
        for (const Paper& paper : NamedPapers()) {
            SheetRequest other = request;
            other.paper = paper;
            other.usableMm = QRectF();
            if (MostFaces(diameter, facesArea(usableArea(other), request.marks).size()) >= 1)
                return message + QStringLiteral("; zmieści się na arkuszu %1 (--paper %1)").arg(paper.name);
        }
        const QString size =
            sizeText(diameter + 2 * fileMarginMm, diameter + 2 * fileMarginMm + (request.marks ? marksStripMm : 0.0));
        return message + QStringLiteral("; potrzebny arkusz co najmniej %1 mm (--paper %1mm)").arg(size);
    }
    if (request.count > most)
        return QStringLiteral("na arkuszu %1 %2 najwyżej %3 %4, a zamówiono %5")
            .arg(request.paper.name,
                 platform::PluralForm(most, QStringLiteral("mieści się"), QStringLiteral("mieszczą się"),
                                      QStringLiteral("mieści się")),
                 platform::CountText(most, QStringLiteral("tarcza"), QStringLiteral("tarcze"), QStringLiteral("tarcz")),
                 faceText)
            .arg(request.count);

    SheetLayout layout;
    layout.paper = request.paper;
    layout.face = face;
    layout.marks = request.marks;
    const int across = std::min(request.count, fitting(area.width(), diameter));
    const int rows = (request.count + across - 1) / across;
    const double pitch = diameter + faceGapMm;
    const double blockHeight = rows * diameter + (rows - 1) * faceGapMm;
    // Centred on the sheet, then kept inside the area the faces may take.
    const double top = std::clamp((request.paper.heightMm - blockHeight) / 2, area.top(), area.bottom() - blockHeight);
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(across, request.count - row * across);
        const double rowWidth = inRow * diameter + (inRow - 1) * faceGapMm;
        const double left = std::clamp((request.paper.widthMm - rowWidth) / 2, area.left(), area.right() - rowWidth);
        for (int i = 0; i < inRow; ++i)
            layout.centres.emplace_back(left + i * pitch + diameter / 2, top + row * pitch + diameter / 2);
    }
    if (request.marks)
        layout.marksArea = QRectF(usable.left(), usable.bottom() - marksStripMm, usable.width(), marksStripMm);
    layout.marginText = marginTextFor(face, original, request);
    return layout;
}

} // namespace renderer
