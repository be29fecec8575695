// Faces at true size: the built-in faces drawn at their published diameters,
// sheets that fit or are refused, and faces reduced for a shorter distance.
#include "renderer/calibration_sheet.h"
#include "renderer/face.h"
#include "renderer/face_library.h"
#include "renderer/painter_sheet_canvas.h"
#include "renderer/pdf_sheet_canvas.h"
#include "renderer/sheet.h"
#include "renderer/svg_sheet_canvas.h"
#include "renderer/texts.h"
#include "renderer/truetype.h"
#include "tests/support/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>

using renderer::Face;
using renderer::SheetLayout;

Q_DECLARE_METATYPE(renderer::Reduction)
Q_DECLARE_METATYPE(renderer::Paper)
Q_DECLARE_METATYPE(renderer::Ink)

namespace {

Face builtIn(const QString& name)
{
    const auto face = renderer::BuiltInFace(name);
    if (!face)
        qFatal("%s", qPrintable(face.Error()));
    return *face;
}

// A face alone on a sheet just big enough, its centre at (d, d).
SheetLayout alone(const Face& face)
{
    SheetLayout layout;
    layout.face = face;
    layout.paper = {QStringLiteral("test"), 2 * face.OuterDiameterMm(), 2 * face.OuterDiameterMm()};
    layout.centres = {QPointF(face.OuterDiameterMm(), face.OuterDiameterMm())};
    layout.marks = false;
    return layout;
}

// The places along a ray where the drawing turns from dark to light or
// back, in mm from the face's centre, between `from` and `to`. Only a small
// window around the ray is drawn, at `perMm` pixels to the millimetre.
QList<double> edgesAlong(const SheetLayout& layout, double angle, double from, double to, double perMm = 100)
{
    const QPointF centre = layout.centres.front();
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF a = centre + from * along, b = centre + to * along;
    const QRectF window = QRectF(a, b).normalized().adjusted(-0.2, -0.2, 0.2, 0.2);
    QImage picture(int(std::ceil(window.width() * perMm)), int(std::ceil(window.height() * perMm)),
                   QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        QPainter painter(&picture);
        painter.translate(-window.left() * perMm, -window.top() * perMm);
        renderer::PainterSheetCanvas canvas(painter, perMm);
        renderer::DrawSheet(layout, canvas);
    }
    QList<double> edges = testsupport::EdgesAlong(picture, perMm, a - window.topLeft(), b - window.topLeft());
    for (double& edge : edges)
        edge += from;
    return edges;
}

// The typeface's own file, that the vector sheets measure their texts with.
const renderer::TrueTypeFont& typeface()
{
    const platform::Result<const renderer::TrueTypeFont*> font = renderer::SheetTypefaceFile();
    if (!font)
        qFatal("%s", qPrintable(font.Error()));
    return **font;
}

// Records what a sheet is drawn with: the rings, the rectangles, and each
// text with the box it takes, measured with the typeface's file (its
// advance across, its ascender and descender down).
class RecordingCanvas : public renderer::SheetCanvas {
public:
    struct Ring {
        QPointF centre;
        double radius, width;
    };
    struct Box {
        QString text;
        QRectF box;
        double em;
    };
    void Disc(QPointF centre, double radius, QRgb) override { discs.push_back({centre, radius, radius}); }
    void Circle(QPointF centre, double radius, double width, QRgb) override
    {
        rings.push_back({centre, radius, width});
    }
    void Rectangle(const QRectF& rectangle, QRgb colour) override { rectangles.push_back({rectangle, colour}); }
    void Polygon(const std::vector<QPointF>& corners, QRgb colour) override { polygons.push_back({corners, colour}); }
    void Text(QPointF baseline, double em, bool centred, const QString& text, QRgb) override
    {
        const renderer::TrueTypeFont& font = typeface();
        const double width = font.TextAdvance(text) * em;
        const double up = double(font.Ascender()) / font.UnitsPerEm() * em;
        const double down = -double(font.Descender()) / font.UnitsPerEm() * em;
        const double left = centred ? baseline.x() - width / 2 : baseline.x();
        texts.push_back({text, QRectF(left, baseline.y() - up, width, up + down), em});
    }
    double CapHeight() const override { return double(typeface().CapHeight()) / typeface().UnitsPerEm(); }
    double Advance(const QString& text) const override { return typeface().TextAdvance(text); }
    void BeginClip(const QRectF& rectangle) override { clips.push_back(rectangle); }
    void EndClip() override {}

    std::vector<QRectF> clips;
    std::vector<Ring> rings, discs;
    std::vector<std::pair<QRectF, QRgb>> rectangles;
    std::vector<std::pair<std::vector<QPointF>, QRgb>> polygons;
    std::vector<Box> texts;
};

// The nearest and the farthest a rectangle comes to `centre`.
std::pair<double, double> reachOf(const QRectF& box, QPointF centre)
{
    const double dx = std::max({box.left() - centre.x(), 0.0, centre.x() - box.right()});
    const double dy = std::max({box.top() - centre.y(), 0.0, centre.y() - box.bottom()});
    const double fx = std::max(std::abs(box.left() - centre.x()), std::abs(box.right() - centre.x()));
    const double fy = std::max(std::abs(box.top() - centre.y()), std::abs(box.bottom() - centre.y()));
    return {std::hypot(dx, dy), std::hypot(fx, fy)};
}

// What a layout or a reduction was refused with; empty when it has its value.
template <typename T>
QString refusalOf(const platform::Result<T>& result)
{
    return result ? QString() : result.Error();
}

// A face of one's own, from its JSON.
Face faceFrom(const QByteArray& json)
{
    const auto face = renderer::ParseFace(json, QStringLiteral("test.json"));
    if (!face)
        qFatal("%s", qPrintable(face.Error()));
    return *face;
}

// Records every shape a sheet is drawn with, in order, as text: the kind,
// the place and size to the ten-thousandth of a millimetre, the colour.
class ShapesCanvas : public renderer::SheetCanvas {
public:
    void Disc(QPointF centre, double radius, QRgb colour) override
    {
        shapes << QStringLiteral("disc %1 %2 %3").arg(point(centre), number(radius), colourText(colour));
    }
    void Circle(QPointF centre, double radius, double width, QRgb colour) override
    {
        shapes << QStringLiteral("circle %1 %2 %3 %4")
                      .arg(point(centre), number(radius), number(width), colourText(colour));
    }
    void Rectangle(const QRectF& r, QRgb colour) override
    {
        shapes << QStringLiteral("rectangle %1 %2x%3 %4")
                      .arg(point(r.topLeft()), number(r.width()), number(r.height()), colourText(colour));
    }
    void Text(QPointF baseline, double, bool, const QString& text, QRgb colour) override
    {
        shapes << QStringLiteral("text %1 %2 %3").arg(point(baseline), text, colourText(colour));
    }
    void Polygon(const std::vector<QPointF>& corners, QRgb colour) override
    {
        QStringList points;
        for (const QPointF& corner : corners)
            points << point(corner);
        shapes << QStringLiteral("polygon %1 %2").arg(points.join(u' '), colourText(colour));
    }
    void BeginClip(const QRectF& r) override
    {
        shapes << QStringLiteral("clip %1 %2x%3").arg(point(r.topLeft()), number(r.width()), number(r.height()));
    }
    void EndClip() override { shapes << QStringLiteral("end clip"); }
    double CapHeight() const override { return double(typeface().CapHeight()) / typeface().UnitsPerEm(); }
    double Advance(const QString& text) const override { return typeface().TextAdvance(text); }

    static QString number(double mm) { return QString::number(std::round(mm * 1e4) / 1e4, 'f', 4); }
    static QString point(QPointF p) { return QStringLiteral("(%1,%2)").arg(number(p.x()), number(p.y())); }
    static QString colourText(QRgb colour)
    {
        return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }

    QStringList shapes;
};

// A card of two spots, some of their bands coloured, with an X ring, numbers on
// the diagonals and two decorations: its 8's band (7.5 to 15 mm) green,
// crossing the black's edge at 10 mm.
const QByteArray cardFace = R"({"name": "karta", "title": "t", "source": "s", "lineWidth": 0.2,
    "labelSize": 2, "black": 20, "xRing": 2, "numbered": [8], "numberPlaces": "diagonals",
    "zones": [{"points": 10, "diameter": 5, "line": "#ff0000"}, {"points": 9, "diameter": 15},
              {"points": 8, "diameter": 30, "fill": "#00ff00", "number": "#0000ff"}],
    "decorations": [{"kind": "bar", "x": 10, "y": 0, "width": 4, "height": 1, "colour": "#ffffff"},
                    {"kind": "cross", "x": 0, "y": -1, "width": 3, "height": 0.4}],
    "spots": [{"x": -20, "y": 0}, {"x": 20, "y": 5}], "card": {"width": 80, "height": 50}})";

// Thick lines on narrow rings: at half the distance the 10's and the 9's
// lines meet.
const QByteArray thickLines = R"({"name": "grube-linie", "title": "t", "source": "s", "lineWidth": 0.5,
    "labelSize": 2, "black": 0, "numbered": [],
    "zones": [{"points": 10, "diameter": 10}, {"points": 9, "diameter": 12}, {"points": 8, "diameter": 30}]})";

// The air rifle's face, its source as long as the format allows a source
// to be, near enough.
Face longSourceRifle()
{
    Face face = builtIn(QStringLiteral("issf-10m-air-rifle"));
    face.source = QStringLiteral("Przepisy strzeleckie, wydanie próbne, ");
    while (face.source.size() < 480)
        face.source += QStringLiteral("przepis %1, ").arg(face.source.size());
    face.source += QStringLiteral("koniec.");
    return face;
}

// A4 as the test queue prints it (tarcza-pdf.ppd: the imageable area
// 12 18 577.28 829.89 pt of 595.28 x 841.89), in mm from the top-left.
QRectF testQueueA4()
{
    const double mm = 25.4 / 72;
    return QRectF(QPointF(12 * mm, (841.89 - 829.89) * mm), QPointF(577.28 * mm, (841.89 - 18) * mm));
}

// That area as the sheet sees it when the queue is corrected by `scale`
// about the sheet's centre.
QRectF corrected(const QRectF& area, double scale)
{
    const QPointF centre(105, 148.5);
    return QRectF(centre + (area.topLeft() - centre) / scale, centre + (area.bottomRight() - centre) / scale);
}

// The paper drawn by `draw` on a painter at `perMm` pixels to the
// millimetre, as the printed page is drawn, and the columns of it that have
// ink within the rows from `top` to `bottom` mm: their leftmost and
// rightmost, in mm.
std::pair<double, double> inkAcross(double widthMm, double top, double bottom, double perMm,
                                    const std::function<void(renderer::SheetCanvas&)>& draw)
{
    QImage picture(int(std::ceil(widthMm * perMm)), int(std::ceil((bottom - top) * perMm)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        renderer::PainterSheetCanvas canvas(painter, perMm, perMm, QPointF(0, -top * perMm));
        draw(canvas);
    }
    int left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left / perMm, (right + 1) / perMm};
}

// The air rifle's face as a match sheet may take it: "round" as it is, on
// a card of 80 x 100 mm, as two bulls 60 mm apart (without a card), or the
// built-in face of that name.
Face matchFace(const QString& shape)
{
    Face face = builtIn(QStringLiteral("issf-10m-air-rifle"));
    if (shape == QLatin1String("card"))
        face.cardMm = QSizeF(80, 100);
    else if (shape == QLatin1String("big card"))
        face.cardMm = QSizeF(250, 420);
    else if (shape == QLatin1String("two bulls"))
        face.spotsMm = {QPointF(0, -30), QPointF(0, 30)};
    else if (shape != QLatin1String("round"))
        face = builtIn(shape);
    return face;
}

renderer::Paper paperNamed(const QString& name)
{
    for (const renderer::Paper& named : renderer::NamedPapers())
        if (named.name == name)
            return named;
    const QStringList sides = QString(name).remove(QStringLiteral("mm")).split(QLatin1Char('x'));
    return {name, sides.value(0).toDouble(), sides.value(1).toDouble()};
}

// The extent of face `i` of a layout, and its cell: the extent with its
// score box.
QRectF extentOf(const SheetLayout& layout, std::size_t i)
{
    const QSizeF e = layout.face.ExtentMm();
    const QPointF c = layout.centres[i];
    return QRectF(c.x() - e.width() / 2, c.y() - e.height() / 2, e.width(), e.height());
}

QRectF cellOf(const SheetLayout& layout, std::size_t i)
{
    const QRectF extent = extentOf(layout, i);
    return i < layout.scoreBoxes.size() ? extent.united(layout.scoreBoxes[i]) : extent;
}

// How far a segment comes to `point`.
double distanceTo(QPointF point, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length, 0.0, 1.0) : 0.0;
    return QLineF(point, a + t * ab).length();
}

} // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    // Every line's outer edge, the black area's edge and the inner ten at
    // their published diameters, along the diagonal and along a ray at
    // 22.5 degrees (where four-arc circles stray the most), away from the
    // numbers on the axes.
    void facesAtTheirPublishedDiameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("diameter");
        struct Published {
            const char* name;
            double ten, width;
            int outerRing;
            double innerTen, black;
        };
        // ISSF General Technical Rules, target dimensions: the 10 ring, the
        // ring width, the outermost ring, the inner ten and the black.
        // clang-format off
        const Published faces[] = {
            {"issf-10m-air-rifle",  0.5,  2.5, 1, 0,    30.5},
            {"issf-10m-air-pistol", 11.5, 8,   1, 5.0,  59.5},
            {"issf-50m-rifle",      10.4, 8,   1, 5.0,  112.4},
            {"issf-25m-precision",  50,   25,  1, 25,   200},
            {"issf-25m-rapid",      100,  40,  5, 50,   500},
            {"issf-300m-rifle",     100,  50,  1, 50,   600},
        };
        // clang-format on
        for (const Published& f : faces) {
            for (int ring = 10; ring >= f.outerRing; --ring) {
                const double d = f.ten + 2 * f.width * (10 - ring);
                QTest::addRow("%s ring %d (%.1f mm)", f.name, ring, d) << QString::fromLatin1(f.name) << d;
            }
            if (f.innerTen > 0)
                QTest::addRow("%s inner ten", f.name) << QString::fromLatin1(f.name) << f.innerTen;
            if (f.black > 0)
                QTest::addRow("%s black", f.name) << QString::fromLatin1(f.name) << f.black;
        }
    }
    void facesAtTheirPublishedDiameters()
    {
        QFETCH(QString, name);
        QFETCH(double, diameter);
        const SheetLayout layout = alone(builtIn(name));
        const double r = diameter / 2;
        for (double angle : {std::numbers::pi / 4, std::numbers::pi / 8}) {
            const QList<double> edges = edgesAlong(layout, angle, std::max(0.0, r - 0.6), r + 0.6);
            const double found = testsupport::Nearest(edges, r);
            QVERIFY2(std::abs(found - r) <= 0.02,
                     qPrintable(QStringLiteral("edge at radius %1 mm, not %2 mm (%3 degrees)")
                                    .arg(found)
                                    .arg(r)
                                    .arg(angle * 180 / std::numbers::pi)));
        }
    }

    // The grid that fits the most on the usable area above the marks; a
    // count beyond it is refused with the most that fits, a face that fits
    // nowhere with the paper it would fit.
    void sheetsFitOrAreRefused_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<QString>("refusal"); // empty: it fits
        QTest::newRow("air rifle 12 on A4") << "issf-10m-air-rifle"
                                            << "A4" << 12 << true << "";
        QTest::newRow("air rifle 20 on A4: 4 x 5") << "issf-10m-air-rifle"
                                                   << "A4" << 20 << true << "";
        QTest::newRow("air rifle 21 on A4")
            << "issf-10m-air-rifle"
            << "A4" << 21 << true
            << "na arkuszu A4 mieści się najwyżej 20 tarcz issf-10m-air-rifle (45,5 mm), a zamówiono 21";
        // The count's noun and verb in their Polish forms: 2 x 11 and 2 x 6
        // on a narrow paper.
        QTest::newRow("air rifle 23 on 150x600mm")
            << "issf-10m-air-rifle"
            << "150x600mm" << 23 << true << "mieszczą się najwyżej 22 tarcze issf-10m-air-rifle";
        QTest::newRow("air rifle 13 on 150x340mm")
            << "issf-10m-air-rifle"
            << "150x340mm" << 13 << true << "mieści się najwyżej 12 tarcz issf-10m-air-rifle";
        QTest::newRow("air pistol 3 on A3")
            << "issf-10m-air-pistol"
            << "A3" << 3 << true << "mieszczą się najwyżej 2 tarcze issf-10m-air-pistol";
        QTest::newRow("air pistol 1 on A4") << "issf-10m-air-pistol"
                                            << "A4" << 1 << true << "";
        QTest::newRow("air pistol 2 on A4") << "issf-10m-air-pistol"
                                            << "A4" << 2 << true << "mieści się najwyżej 1 tarcza issf-10m-air-pistol";
        QTest::newRow("air pistol 2 on A3") << "issf-10m-air-pistol"
                                            << "A3" << 2 << true << "";
        QTest::newRow("air pistol on A5: A4 would do") << "issf-10m-air-pistol"
                                                       << "A5" << 1 << false << "zmieści się na arkuszu A4";
        QTest::newRow("precision on A3: no named paper") << "issf-25m-precision"
                                                         << "A3" << 1 << true << "co najmniej 510x522 mm";
        QTest::newRow("precision on 510x522mm") << "issf-25m-precision"
                                                << "510x522mm" << 1 << true << "";
        QTest::newRow("300 m rifle on A4") << "issf-300m-rifle"
                                           << "A4" << 1 << false << "co najmniej 1010x1010 mm";
    }
    void sheetsFitOrAreRefused()
    {
        QFETCH(QString, face);
        QFETCH(QString, paper);
        QFETCH(int, count);
        QFETCH(bool, marks);
        QFETCH(QString, refusal);
        renderer::SheetRequest request;
        for (const renderer::Paper& named : renderer::NamedPapers())
            if (named.name == paper)
                request.paper = named;
        if (request.paper.name.isEmpty()) {
            const QStringList sides = QString(paper).remove(QStringLiteral("mm")).split(QLatin1Char('x'));
            QCOMPARE(sides.size(), 2);
            request.paper = {paper, sides[0].toDouble(), sides[1].toDouble()};
        }
        request.count = count;
        request.marks = marks;
        const auto result = renderer::LayOutSheet(builtIn(face), request);
        if (!refusal.isEmpty()) {
            QVERIFY2(!result, "the sheet was laid out");
            QVERIFY2(result.Error().contains(refusal), qPrintable(result.Error()));
            return;
        }
        QVERIFY2(result, qPrintable(refusalOf(result)));
        const SheetLayout* layout = &*result;
        QCOMPARE(int(layout->centres.size()), count);
        // Every face inside the margins, clear of the marks and of the others.
        const double r = layout->face.OuterDiameterMm() / 2;
        const QRectF usable(5, 5, request.paper.widthMm - 10, request.paper.heightMm - 10);
        for (std::size_t i = 0; i < layout->centres.size(); ++i) {
            const QPointF c = layout->centres[i];
            const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
            QVERIFY(usable.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(box));
            QVERIFY(!box.intersects(layout->marksArea));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(QLineF(c, layout->centres[j]).length() >= 2 * r);
        }
        // A single face is centred on the sheet where that keeps it clear of the marks.
        if (count == 1 && (!marks || request.paper.heightMm / 2 + r <= layout->marksArea.top()))
            QCOMPARE(layout->centres.front(), QPointF(request.paper.widthMm / 2, request.paper.heightMm / 2));
    }

    // A batch beyond one sheet fills as many pages as it needs, each but the
    // last the most that fits, every face on one page, each margin line
    // saying its page; a batch that fits is the one sheet
    // LayOutSheet makes. Only a face that fits nowhere, or a batch beyond
    // the most pages, is refused.
    void batchesTakeThePagesTheyNeed_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QRectF>("usable"); // empty: a file's
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstFace");
        QTest::addColumn<QList<int>>("pages"); // the faces on each
        QTest::addColumn<QString>("refusal");
        const QString correction = QStringLiteral("korekta drukarki tarcza: X ×1,1111, Y ×1,1111");
        QTest::newRow("air rifle 20 on A4: one sheet")
            << "issf-10m-air-rifle" << QRectF() << "" << 20 << 0 << QList<int>{20} << "";
        QTest::newRow("air rifle 21 on A4: 20 and 1")
            << "issf-10m-air-rifle" << QRectF() << "" << 21 << 0 << QList<int>{20, 1} << "";
        QTest::newRow("air rifle 60 on A4 from face 7")
            << "issf-10m-air-rifle" << QRectF() << "" << 60 << 7 << QList<int>{20, 20, 20} << "";
        QTest::newRow("air pistol 4 on A4: a page each")
            << "issf-10m-air-pistol" << QRectF() << "" << 4 << 0 << QList<int>{1, 1, 1, 1} << "";
        QTest::newRow("air rifle 25 on the test queue's A4, corrected")
            << "issf-10m-air-rifle" << corrected(testQueueA4(), 100.0 / 90) << correction << 25 << 0
            << QList<int>{12, 12, 1} << "";
        QTest::newRow("air pistol 1001 on A4: beyond the most pages")
            << "issf-10m-air-pistol" << QRectF() << "" << 1001 << 0 << QList<int>{}
            << "1001 tarcz issf-10m-air-pistol (155,5 mm) to 1001 stron arkusza A4, a dokument ma najwyżej 1000 stron";
        QTest::newRow("air rifle, the most a count can be")
            << "issf-10m-air-rifle" << QRectF() << "" << std::numeric_limits<std::int32_t>::max() << 0 << QList<int>{}
            << "to 107374183 strony arkusza A4";
        QTest::newRow("300 m rifle 3 on A4: fits nowhere")
            << "issf-300m-rifle" << QRectF() << "" << 3 << 0 << QList<int>{}
            << "tarcza issf-300m-rifle (1000 mm) nie mieści się na arkuszu A4; potrzebny arkusz co najmniej 1010x1022";
    }
    void batchesTakeThePagesTheyNeed()
    {
        QFETCH(QString, face);
        QFETCH(QRectF, usable);
        QFETCH(QString, note);
        QFETCH(int, count);
        QFETCH(int, firstFace);
        QFETCH(QList<int>, pages);
        QFETCH(QString, refusal);
        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.usableMm = usable;
        request.marginNote = note;
        request.count = count;
        request.firstFace = firstFace;
        const Face original = builtIn(face);
        const auto laidOut = renderer::LayOutSheets(original, request);
        if (!refusal.isEmpty()) {
            QVERIFY2(!laidOut, "the batch was laid out");
            QVERIFY2(laidOut.Error().contains(refusal), qPrintable(laidOut.Error()));
            return;
        }
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        QCOMPARE(int(laidOut->size()), int(pages.size()));
        if (pages.size() == 1) {
            // The sheet as it always was.
            const auto alone = renderer::LayOutSheet(original, request);
            QVERIFY(alone);
            QCOMPARE(laidOut->front().centres, alone->centres);
            QCOMPARE(laidOut->front().marginText, alone->marginText);
            QCOMPARE(laidOut->front().title, QString());
            return;
        }
        request.count = 1;
        const QString unpaged = renderer::LayOutSheet(original, request)->marginText;
        int next = firstFace;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const SheetLayout& page = (*laidOut)[std::size_t(i)];
            QCOMPARE(int(page.centres.size()), pages[i]);
            QCOMPARE(page.paper, request.paper);
            QCOMPARE(page.title, unpaged);
            const QString says = QStringLiteral(" · strona %1/%2").arg(i + 1).arg(pages.size());
            QVERIFY2(page.marginText.contains(says), qPrintable(page.marginText));
            if (!note.isEmpty())
                QVERIFY2(page.marginText.endsWith(says + QStringLiteral(" · ") + note), qPrintable(page.marginText));
            QVERIFY(page.marginText.startsWith(unpaged.left(unpaged.size() - note.size())));
            // Each page as LayOutSheet lays it out on its own, from the face
            // it starts with.
            renderer::SheetRequest alone = request;
            alone.count = pages[i];
            alone.firstFace = next;
            alone.marginNote = QStringLiteral("strona %1/%2").arg(i + 1).arg(pages.size()) +
                               (note.isEmpty() ? QString() : QStringLiteral(" · ") + note);
            const auto own = renderer::LayOutSheet(original, alone);
            QVERIFY2(own, qPrintable(refusalOf(own)));
            QCOMPARE(page.centres, own->centres);
            QCOMPARE(page.marginLines, own->marginLines);
            // Every page but the last is full: one more face does not fit.
            if (i + 1 < pages.size()) {
                ++alone.count;
                QVERIFY(!renderer::LayOutSheet(original, alone));
            }
            next += pages[i];
        }
        QCOMPARE(next, firstFace + count);
    }

    // A clip shows exactly its part of what is drawn inside it, on every
    // surface, and nothing of it beyond; what comes after its end is drawn
    // whole, in its own colour. The PDF and the SVG are drawn by other
    // programs (poppler, librsvg).
    void clipShowsOnlyItsPart_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::newRow("painter") << "painter";
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("SVG") << "svg";
    }
    void clipShowsOnlyItsPart()
    {
        QFETCH(QString, surface);
        constexpr double perMm = 10; // 254 dpi
        const QSizeF paper(60, 40);
        const QRectF clip(10, 10, 20, 15), after(40, 25, 10, 10);
        const auto draw = [&](renderer::SheetCanvas& canvas) {
            canvas.Rectangle(QRectF(QPointF(), paper), 0xFFFFFFFF);
            canvas.BeginClip(clip);
            canvas.Disc(QPointF(20, 20), 30, 0xFF000000); // far beyond the clip
            canvas.Text(QPointF(0, 20), 8, false, QStringLiteral("WWWWWWWW"), 0xFFFFFFFF);
            canvas.Text(QPointF(0, 35), 8, false, QStringLiteral("WWWWWWWW"), 0xFF000000); // all beyond it
            canvas.EndClip();
            canvas.Rectangle(after, 0xFF000000);
        };
        QImage picture;
        QTemporaryDir dir;
        if (surface == QLatin1String("painter")) {
            picture = QImage(int(paper.width() * perMm), int(paper.height() * perMm), QImage::Format_RGB32);
            picture.fill(Qt::red);
            QPainter painter(&picture);
            renderer::PainterSheetCanvas canvas(painter, perMm);
            draw(canvas);
        } else {
            const bool pdf = surface == QLatin1String("pdf");
            const QString file = dir.filePath(pdf ? QStringLiteral("t.pdf") : QStringLiteral("t.svg"));
            QByteArray document;
            if (pdf) {
                renderer::PdfSheetCanvas canvas(paper.width(), paper.height(), typeface());
                draw(canvas);
                document = *canvas.Document(QStringLiteral("clip"), QStringLiteral("test"));
            } else {
                renderer::SvgSheetCanvas canvas(paper.width(), paper.height(), typeface());
                draw(canvas);
                document = canvas.Document();
            }
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(document) == document.size());
            out.close();
            const QString png = dir.filePath(QStringLiteral("t.png"));
            QProcess process;
            if (pdf)
                process.start(QStringLiteral("pdftocairo"),
                              {"-png", "-singlefile", "-r", "254", "-x", "0", "-y", "0", "-W", "600", "-H", "400", file,
                               dir.filePath(QStringLiteral("t"))});
            else
                process.start(QStringLiteral("rsvg-convert"), {"--dpi-x", "254", "--dpi-y", "254", "-o", png, file});
            QVERIFY(process.waitForFinished(60000));
            QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
            picture = QImage(png);
        }
        QCOMPARE(picture.size(), QSize(600, 400));
        // Each pixel dark inside the clip, but for the white letters, and
        // inside the rectangle drawn after it; light everywhere else. The
        // pixels an edge runs through may be either.
        const auto near = [&](const QRectF& r, QPointF p) {
            return r.adjusted(-0.15, -0.15, 0.15, 0.15).contains(p) &&
                   !r.adjusted(0.15, 0.15, -0.15, -0.15).contains(p);
        };
        int darkInClip = 0, lightInClip = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QPointF p((x + 0.5) / perMm, (y + 0.5) / perMm);
                if (near(clip, p) || near(after, p))
                    continue;
                const bool dark = qGray(picture.pixel(x, y)) < 128;
                if (clip.contains(p)) {
                    (dark ? darkInClip : lightInClip) += 1;
                    continue;
                }
                if (dark != after.contains(p))
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2) mm is %3").arg(p.x()).arg(p.y()).arg(dark ? "dark" : "light")));
            }
        }
        // The disc fills the clip but where the letters are.
        QVERIFY2(darkInClip > 15000 && lightInClip > 1000,
                 qPrintable(QStringLiteral("%1 dark, %2 light").arg(darkInClip).arg(lightInClip)));
    }

    void reducedFaces()
    {
        const Face rifle = builtIn(QStringLiteral("issf-10m-air-rifle"));
        const auto reduced = renderer::Reduced(rifle, {10, 5, 4.5});
        QVERIFY2(reduced, qPrintable(refusalOf(reduced)));
        // (45.5 + 4.5) x 5 / 10 - 4.5
        QCOMPARE(reduced->OuterDiameterMm(), 20.5);
        QCOMPARE(reduced->blackDiameterMm, (30.5 + 4.5) / 2 - 4.5);
        // The 10, a 0.5 mm dot, is smaller than the hole at 5 m, and the 9
        // is a 0.5 mm ring: both are the centre mark.
        QCOMPARE(reduced->zones.front().points, 8);
        QCOMPARE(reduced->zones.front().diameterMm, 3.0);
        QCOMPARE(reduced->lineWidthMm, rifle.lineWidthMm);

        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.reduction = renderer::Reduction{10, 5, 4.5};
        const auto laidOut = renderer::LayOutSheet(rifle, request);
        const SheetLayout& layout = *laidOut;
        QVERIFY2(layout.marginText.contains(QStringLiteral("zredukowana z 10 m na 5 m, kaliber 4,5 mm")),
                 qPrintable(layout.marginText));
        QVERIFY(layout.marginText.contains(QStringLiteral("20,5 mm")));
        // Drawn at the reduced size.
        const double r = 20.5 / 2;
        QVERIFY(
            std::abs(testsupport::Nearest(edgesAlong(alone(layout.face), std::numbers::pi / 4, r - 0.6, r + 0.6), r) -
                     r) <= 0.02);
    }

    // The check bar is 100 mm from the outer edge of one end to the other's.
    void checkBarIsAHundredMillimetres()
    {
        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        const auto laidOut = renderer::LayOutSheet(builtIn(QStringLiteral("issf-10m-air-rifle")), request);
        const SheetLayout& layout = *laidOut;
        const double perMm = 10;
        QImage picture(int(210 * perMm), int(297 * perMm), QImage::Format_RGB32);
        {
            QPainter painter(&picture);
            renderer::PainterSheetCanvas canvas(painter, perMm);
            renderer::DrawSheet(layout, canvas);
        }
        const int y = int((layout.marksArea.top() + 4.5) * perMm);
        // The bar is the first dark run on the row; its label follows it.
        int first = 0;
        while (first < picture.width() && qGray(picture.pixel(first, y)) >= 128)
            ++first;
        int last = first;
        while (last + 1 < picture.width() && qGray(picture.pixel(last + 1, y)) < 128)
            ++last;
        QCOMPARE(first, int(layout.marksArea.left() * perMm));
        QCOMPARE((last + 1 - first) / perMm, 100.0);
        QVERIFY(layout.marginText.startsWith(QStringLiteral("issf-10m-air-rifle")));
        QVERIFY(layout.marginText.contains(QStringLiteral("45,5 mm")));
    }

    // A zone too small to draw at the shorter distance is not lost: it is
    // the centre mark, and the margin line says how far from the centre the
    // hole's centre scores it, (d' + c) / 2. The rings that can be drawn
    // are where the formula puts them.
    void reducedFacesKeepEveryZone_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<renderer::Reduction>("reduction");
        QTest::addColumn<QStringList>("marks"); // points: within, innermost first
        QTest::addColumn<int>("innermostRing");
        // The 10 dot: (0.5 + 4.5) x 5/10 - 4.5 = -2 mm, so (-2 + 4.5)/2; the 9 ring 0.5 mm across.
        QTest::newRow("air rifle 10:5") << "issf-10m-air-rifle" << renderer::Reduction{10, 5, 4.5}
                                        << QStringList{"10: 1,25 mm", "9: 2,5 mm"} << 8;
        // The inner ten (5 + 5.6)/5/2, the 10 (10.4 + 5.6)/5/2, the 9 0.8 mm across.
        QTest::newRow("50 m rifle 50:10")
            << "issf-50m-rifle" << renderer::Reduction{50, 10, 5.6}
            << QStringList{"wewnętrzna dziesiątka: 1,06 mm", "10: 1,6 mm", "9: 3,2 mm"} << 8;
        QTest::newRow("air rifle at its own distance")
            << "issf-10m-air-rifle" << renderer::Reduction{10, 10, 4.5} << QStringList{} << 10;
        // The inner ten (5 + 5.6) x 25/50 - 5.6 = -0.3 mm; the 10 4.9 mm across.
        QTest::newRow("50 m rifle 50:25") << "issf-50m-rifle" << renderer::Reduction{50, 25, 5.6}
                                          << QStringList{"wewnętrzna dziesiątka: 2,65 mm"} << 10;
    }
    void reducedFacesKeepEveryZone()
    {
        QFETCH(QString, face);
        QFETCH(renderer::Reduction, reduction);
        QFETCH(QStringList, marks);
        QFETCH(int, innermostRing);
        const Face original = builtIn(face);
        const auto reduced = renderer::Reduced(original, reduction);
        QVERIFY2(reduced, qPrintable(refusalOf(reduced)));
        QCOMPARE(reduced->zones.front().points, innermostRing);
        // Every zone is a ring or a mark; the rings at (d + c) x to/from - c.
        QCOMPARE(reduced->zones.size() + reduced->centreMarks.size() - (original.innerTenMm && !reduced->innerTenMm),
                 original.zones.size());
        const double factor = reduction.toM / reduction.fromM, c = reduction.calibreMm;
        for (const renderer::Zone& zone : reduced->zones) {
            const auto same = std::find_if(original.zones.begin(), original.zones.end(),
                                           [&](const renderer::Zone& z) { return z.points == zone.points; });
            QVERIFY(same != original.zones.end());
            QVERIFY(std::abs(zone.diameterMm - ((same->diameterMm + c) * factor - c)) < 1e-9);
        }
        QStringList found;
        for (const renderer::CentreMark& mark : reduced->centreMarks)
            found << (mark.innerTen ? QStringLiteral("wewnętrzna dziesiątka") : QString::number(mark.points)) +
                         QStringLiteral(": ") + renderer::MillimetreText(mark.withinMm);
        QCOMPARE(found, marks);

        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.reduction = reduction;
        const auto laidOut = renderer::LayOutSheet(original, request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        const SheetLayout& layout = *laidOut;
        for (const QString& mark : marks) {
            const QStringList parts = mark.split(QStringLiteral(": "));
            const QString rule =
                QStringLiteral("%1: środek przestrzeliny najwyżej %2 od środka tarczy").arg(parts[0], parts[1]);
            QVERIFY2(layout.marginText.contains(rule), qPrintable(layout.marginText));
        }
        QCOMPARE(layout.marginText.contains(QStringLiteral("środek przestrzeliny")), !marks.isEmpty());

        // The mark is light on the black at the centre, a cross: along the
        // axes it is light 0.4 mm out, between them the black shows.
        const SheetLayout one = alone(layout.face);
        const double perMm = 100;
        const QPointF centre = one.centres.front();
        QImage picture(int(2 * perMm), int(2 * perMm), QImage::Format_RGB32);
        picture.fill(Qt::red);
        {
            QPainter painter(&picture);
            painter.translate((1 - centre.x()) * perMm, (1 - centre.y()) * perMm);
            renderer::PainterSheetCanvas canvas(painter, perMm);
            renderer::DrawSheet(one, canvas);
        }
        const auto grey = [&](double x, double y) {
            return qGray(picture.pixel(int((1 + x) * perMm), int((1 + y) * perMm)));
        };
        if (marks.isEmpty())
            return;
        for (const QPointF along :
             {QPointF(0, 0), QPointF(0.4, 0), QPointF(-0.4, 0), QPointF(0, 0.4), QPointF(0, -0.4)})
            QVERIFY2(grey(along.x(), along.y()) > 200,
                     qPrintable(QStringLiteral("%1, %2").arg(along.x()).arg(along.y())));
        QVERIFY(grey(0.4, 0.4) < 50);
    }

    // Ring lines that would touch or merge are refused, naming the two
    // rings and the nearest distance at which the face can be drawn: there
    // it is laid out, a centimetre nearer it is still refused.
    void mergingRingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json"); // empty: the built-in face
        QTest::addColumn<QString>("face");
        QTest::addColumn<renderer::Reduction>("reduction");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<double>("nearest");
        // The 10 4.5 mm, the 9 5.5 mm: 0 mm between the 10's outer edge and
        // the 9's line; at 7 m, 0.2 mm.
        QTest::newRow("thick lines 10:5") << thickLines << "grube-linie" << renderer::Reduction{10, 5, 1}
                                          << "linie pierścieni 10 i 9 zlewają się (odstęp 0 mm" << 7.0;
        // The 2 ring 1.755 mm across, the 1 2.455 mm: 0.1975 mm apart; 1.4 m gives 0.2 mm.
        QTest::newRow("air rifle 10:1.39") << QByteArray() << "issf-10m-air-rifle" << renderer::Reduction{10, 1.39, 4.5}
                                           << "linie pierścieni 2 i 1 zlewają się" << 1.4;
        // Everything within 0.5 mm of the centre.
        QTest::newRow("air rifle 10:1") << QByteArray() << "issf-10m-air-rifle" << renderer::Reduction{10, 1, 4.5}
                                        << "nie ma ani jednego pierścienia" << 0.0;
        QTest::newRow("50 m rifle 50:1") << QByteArray() << "issf-50m-rifle" << renderer::Reduction{50, 1, 5.6}
                                         << "nie ma ani jednego pierścienia" << 0.0;
    }
    void mergingRingsAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, face);
        QFETCH(renderer::Reduction, reduction);
        QFETCH(QString, fault);
        QFETCH(double, nearest); // 0: found by the message, checked below
        const Face original = json.isEmpty() ? builtIn(face) : faceFrom(json);
        renderer::SheetRequest request;
        request.paper = {QStringLiteral("A3"), 297, 420};
        request.reduction = reduction;
        const auto laidOut = renderer::LayOutSheet(original, request);
        QVERIFY2(!laidOut, "the face was laid out");
        const QString* refusal = &laidOut.Error();
        QVERIFY2(refusal->contains(fault), qPrintable(*refusal));
        static const QRegularExpression suggestion(QStringLiteral("--distance ([0-9.]+):([0-9.]+)\\)$"));
        const QRegularExpressionMatch m = suggestion.match(*refusal);
        QVERIFY2(m.hasMatch(), qPrintable(*refusal));
        QCOMPARE(m.captured(1).toDouble(), reduction.fromM);
        const double to = m.captured(2).toDouble();
        if (nearest > 0)
            QCOMPARE(to, nearest);
        QVERIFY(to > reduction.toM);
        request.reduction->toM = to;
        QCOMPARE(refusalOf(renderer::LayOutSheet(original, request)), QString());
        if (to - 0.01 > reduction.toM) {
            request.reduction->toM = to - 0.01;
            QVERIFY(!renderer::LayOutSheet(original, request));
        }
    }

    // The numbers of a reduced face stand clear of every line: each
    // number's box (its advance across, its cap height and the round
    // digits' overshoot down) keeps away from each ring line drawn, and
    // none is smaller than is legible. The numbers that fit are kept.
    void reducedNumbersFitTheirBands_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<renderer::Reduction>("reduction");
        QTest::addColumn<int>("numbered"); // at least this many rings keep their numbers
        // The 3 stands in a band of 1.35 mm that the black's edge cuts into
        // 0.6 and 0.75 mm; its numbers at 4/5 mm scaled would touch.
        QTest::newRow("50 m rifle 50:10") << "issf-50m-rifle" << renderer::Reduction{50, 10, 5.6} << 7;
        QTest::newRow("air rifle 10:5") << "issf-10m-air-rifle" << renderer::Reduction{10, 5, 4.5} << 7;
        // The 3's outer part is 1.75 mm: numbers 1.6 mm high scaled would
        // touch, so all of them shrink.
        QTest::newRow("50 m rifle 50:20") << "issf-50m-rifle" << renderer::Reduction{50, 20, 5.6} << 8;
        QTest::newRow("air pistol 10:5") << "issf-10m-air-pistol" << renderer::Reduction{10, 5, 4.5} << 8;
        QTest::newRow("300 m rifle 300:50") << "issf-300m-rifle" << renderer::Reduction{300, 50, 7.62} << 8;
        QTest::newRow("25 m precision 25:10") << "issf-25m-precision" << renderer::Reduction{25, 10, 5.6} << 8;
    }
    void reducedNumbersFitTheirBands()
    {
        QFETCH(QString, face);
        QFETCH(renderer::Reduction, reduction);
        QFETCH(int, numbered);
        const auto reduced = renderer::Reduced(builtIn(face), reduction);
        QVERIFY2(reduced, qPrintable(refusalOf(reduced)));
        QVERIFY(int(reduced->numberedRings.size()) >= numbered);
        RecordingCanvas canvas;
        renderer::DrawSheet(alone(*reduced), canvas);
        const QPointF centre = alone(*reduced).centres.front();
        const renderer::TrueTypeFont& font = typeface();
        const double cap = double(font.CapHeight()) / font.UnitsPerEm();
        // What the centre mark takes, as a ring from the centre.
        std::vector<RecordingCanvas::Ring> lines = canvas.rings;
        if (!reduced->centreMarks.empty())
            lines.push_back({centre, std::hypot(renderer::centreMarkReachMm, renderer::centreMarkArmMm / 2), 1});
        for (const RecordingCanvas::Ring& disc : canvas.discs)
            if (disc.radius < reduced->blackDiameterMm / 2 - 1e-6)
                lines.push_back(disc); // the centre dot; the black area is no line
        QCOMPARE(int(canvas.texts.size()), 4 * int(reduced->numberedRings.size()));
        for (const RecordingCanvas::Box& text : canvas.texts) {
            const double height = cap * text.em;
            QVERIFY2(height >= renderer::smallestLabelMm - 1e-9, qPrintable(QString::number(height)));
            // From the cap height with the overshoot of round digits (1.5 %
            // of the em) to just below the baseline.
            const double baseline = text.box.top() + double(font.Ascender()) / font.UnitsPerEm() * text.em;
            const QRectF ink(text.box.left(), baseline - height - 0.015 * text.em, text.box.width(),
                             height + 0.03 * text.em);
            const auto [nearest, farthest] = reachOf(ink, centre);
            for (const RecordingCanvas::Ring& line : lines) {
                const bool inside = farthest < line.radius - line.width - 0.05;
                const bool outside = nearest > line.radius + 0.05;
                QVERIFY2(inside || outside,
                         qPrintable(QStringLiteral("%1 at %2 to %3 mm touches the line at %4 to %5 mm")
                                        .arg(text.text)
                                        .arg(nearest)
                                        .arg(farthest)
                                        .arg(line.radius - line.width)
                                        .arg(line.radius)));
            }
        }
    }

    // A face with the keys that colour, decorate and lay it out as a card is
    // drawn, on each spot: the black, the bands outermost first (a band
    // without a fill inside a coloured one as the black scheme has it), the
    // ring lines, the X ring's, the numbers on the diagonals, the
    // decorations; then the card's outline, a dark line 0.2 mm inside its
    // edge. Saving ink, the black is #999999 with dark lines and numbers in
    // it, a fill halfway to white, the colours given kept.
    void extendedFaceDraws_data()
    {
        QTest::addColumn<renderer::Ink>("ink");
        QTest::addColumn<QString>("black");
        QTest::addColumn<QString>("onBlack");
        QTest::addColumn<QString>("green");
        QTest::newRow("full") << renderer::Ink::Full << "#000000"
                              << "#ffffff"
                              << "#00ff00";
        QTest::newRow("light") << renderer::Ink::Light << "#999999"
                               << "#000000"
                               << "#7fff7f";
    }
    void extendedFaceDraws()
    {
        QFETCH(renderer::Ink, ink);
        QFETCH(QString, black);
        QFETCH(QString, onBlack);
        QFETCH(QString, green);
        renderer::SheetRequest request;
        request.paper = {QStringLiteral("200x200mm"), 200, 200};
        request.marks = false;
        request.ink = ink;
        const auto laidOut = renderer::LayOutSheet(faceFrom(cardFace), request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        QCOMPARE(laidOut->ink, ink);
        ShapesCanvas canvas;
        renderer::DrawSheet(*laidOut, canvas);

        using S = ShapesCanvas;
        const QPointF card = laidOut->centres.front();
        QStringList expected{QStringLiteral("rectangle (0.0000,0.0000) 200.0000x200.0000 #ffffff")};
        const auto disc = [](QPointF c, double r, const QString& colour) {
            return QStringLiteral("disc %1 %2 %3").arg(S::point(c), S::number(r), colour);
        };
        const auto circle = [](QPointF c, double r, const QString& colour) {
            return QStringLiteral("circle %1 %2 0.2000 %3").arg(S::point(c), S::number(r), colour);
        };
        const auto rectangle = [](double x, double y, double w, double h, const QString& colour) {
            return QStringLiteral("rectangle %1 %2x%3 %4")
                .arg(S::point(QPointF(x, y)), S::number(w), S::number(h), colour);
        };
        for (const QPointF spot : {QPointF(-20, 0), QPointF(20, 5)}) {
            const QPointF c = card + spot;
            expected << disc(c, 10, black) << disc(c, 15, green) << disc(c, 7.5, "#ffffff") << disc(c, 7.5, black)
                     << disc(c, 2.5, "#ffffff") << disc(c, 2.5, black);
            expected << circle(c, 2.5, "#ff0000") << circle(c, 7.5, onBlack) << circle(c, 15, "#000000")
                     << circle(c, 1, "#ff0000");
            // The 8 in the outer side of its band, from the black's edge to its
            // line: centred at 12.4 mm from the centre on each diagonal.
            const double at = (10 + 14.8) / 2 / std::numbers::sqrt2;
            for (const QPointF place : {QPointF(-at, -at), QPointF(at, -at), QPointF(-at, at), QPointF(at, at)})
                expected << QStringLiteral("text %1 8 #0000ff").arg(S::point(c + place + QPointF(0, 1)));
            expected << rectangle(c.x() + 8, c.y() - 0.5, 4, 1, "#ffffff")
                     << rectangle(c.x() - 1.5, c.y() - 1.2, 3, 0.4, "#000000")
                     << rectangle(c.x() - 0.2, c.y() - 2.5, 0.4, 3, "#000000");
        }
        const double left = card.x() - 40, top = card.y() - 25;
        expected << rectangle(left, top, 80, 0.2, "#000000") << rectangle(left, top + 49.8, 80, 0.2, "#000000")
                 << rectangle(left, top + 0.2, 0.2, 49.6, "#000000")
                 << rectangle(left + 79.8, top + 0.2, 0.2, 49.6, "#000000");
        QCOMPARE(canvas.shapes, expected);
    }

    // Saving ink, a face of the black scheme keeps its shapes: only the
    // black and what is drawn in it change colour.
    void lightInkKeepsTheShapes()
    {
        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        ShapesCanvas full, light;
        const Face pistol = builtIn(QStringLiteral("issf-10m-air-pistol"));
        renderer::DrawSheet(*renderer::LayOutSheet(pistol, request), full);
        request.ink = renderer::Ink::Light;
        renderer::DrawSheet(*renderer::LayOutSheet(pistol, request), light);
        QCOMPARE(light.shapes.size(), full.shapes.size());
        int changed = 0;
        for (qsizetype i = 0; i < full.shapes.size(); ++i) {
            QString shape = full.shapes[i];
            if (shape.startsWith(QStringLiteral("disc")) && shape.endsWith(QStringLiteral("#000000")))
                shape.replace(QStringLiteral("#000000"), QStringLiteral("#999999")); // the black
            else if (!shape.startsWith(QStringLiteral("rectangle")) && shape.endsWith(QStringLiteral("#ffffff")))
                shape.replace(QStringLiteral("#ffffff"), QStringLiteral("#000000")); // in the black
            changed += shape != full.shapes[i];
            QCOMPARE(light.shapes[i], shape);
        }
        // The black, the three lines inside it (the 10's, 9's and 8's; the
        // 7's is its edge) and the inner ten's, the numbers of its 8 and 7.
        QCOMPARE(changed, 1 + 3 + 1 + 2 * 4);
    }

    // A reduced card: the X ring reduces as the inner ten does (and becomes
    // the centre mark as it would, named X), while the spots' places, the
    // card and the decorations scale as a picture does.
    void reducedCardScalesAsAPicture()
    {
        const Face face = faceFrom(cardFace);
        const renderer::Reduction half{50, 25, 5.6};
        const auto reduced = renderer::Reduced(face, half);
        QVERIFY2(reduced, qPrintable(refusalOf(reduced)));
        QCOMPARE(reduced->spotsMm, (std::vector<QPointF>{{-10, 0}, {10, 2.5}}));
        QCOMPARE(*reduced->cardMm, QSizeF(40, 25));
        QCOMPARE(reduced->decorations.size(), std::size_t(2));
        QCOMPARE(reduced->decorations[0].xMm, 5.0);
        QCOMPARE(reduced->decorations[0].widthMm, 2.0);
        QCOMPARE(reduced->decorations[1].yMm, -0.5);
        QCOMPARE(reduced->decorations[1].heightMm, 0.2);
        // (30 + 5.6) / 2 - 5.6; the X ring (2 + 5.6) / 2 - 5.6 < 0 is a mark.
        QVERIFY(std::abs(reduced->OuterDiameterMm() - 12.2) < 1e-9);
        QVERIFY(!reduced->xRingMm);
        QVERIFY(!reduced->centreMarks.empty());
        QVERIFY(reduced->centreMarks.front().xRing);
        QCOMPARE(reduced->centreMarks.front().withinMm, (2 + 5.6) / 2 / 2);

        // Nearer, it is a ring still, where the formula puts it.
        const auto nearer = renderer::Reduced(face, {50, 45, 0.5});
        QVERIFY2(nearer, qPrintable(refusalOf(nearer)));
        QVERIFY(nearer->xRingMm);
        QVERIFY(std::abs(*nearer->xRingMm - ((2 + 0.5) * 0.9 - 0.5)) < 1e-9);
        QVERIFY(nearer->centreMarks.empty());

        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.reduction = half;
        const auto laidOut = renderer::LayOutSheet(face, request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        QVERIFY2(
            laidOut->marginText.contains(QStringLiteral("X: środek przestrzeliny najwyżej 1,9 mm od środka tarczy")),
            qPrintable(laidOut->marginText));
    }

    // The band and the fit the numbers are laid out by: DejaVu Sans's
    // digits as wide as digitWidth of their height, and a height that
    // fits exactly at the largest, not a hair above.
    void labelFitsItsBand()
    {
        const renderer::TrueTypeFont& font = typeface();
        for (char32_t digit = U'0'; digit <= U'9'; ++digit)
            QCOMPARE(double(font.Advance(font.GlyphOf(digit))) / font.CapHeight(), renderer::digitWidth);
        const Face pistol = builtIn(QStringLiteral("issf-10m-air-pistol"));
        for (std::size_t zone = 1; zone < pistol.zones.size(); ++zone) {
            const double largest = renderer::LargestLabelSizeMm(pistol, zone);
            // The band is 8 mm less the line; a two-digit 10 would need more room than a 9.
            QVERIFY(largest > 4 && largest < 8 - pistol.lineWidthMm);
            QVERIFY(renderer::LabelFitsBand(pistol, zone, largest));
            QVERIFY(!renderer::LabelFitsBand(pistol, zone, largest * 1.001));
        }
        const renderer::LabelBand band = renderer::LabelBandOf(builtIn(QStringLiteral("issf-50m-rifle")), 7);
        // The 3: from the 4's outer edge, 53.2 mm, to its own line, 60.95 mm;
        // the black's edge at 56.2 mm leaves the wider part outside it.
        QCOMPARE(band.inner, 56.2);
        QCOMPARE(band.outer, 60.95);
    }

    // The margin line stays inside the usable area, on the printed page as
    // in the files: it shrinks to a legible size and then wraps, the strip
    // grows by the lines it takes, and no face reaches into it. Nothing of
    // it is lost, and the facts a shooter needs come first.
    void marginLineStaysOnTheSheet_data()
    {
        QTest::addColumn<QString>("face"); // "long source": the air rifle with a source of 490 characters
        QTest::addColumn<QRectF>("usable"); // empty: a file's, the paper less 5 mm
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("reduced"); // 10:5, calibre 4.5
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("lines"); // 0: more than one
        const QString correction = QStringLiteral("korekta drukarki tarcza: X ×1,1111, Y ×1,1111");
        QTest::newRow("12 air rifle on A4") << "issf-10m-air-rifle" << QRectF() << 12 << false << "" << 1;
        QTest::newRow("20 air rifle on the test queue's A4")
            << "issf-10m-air-rifle" << testQueueA4() << 20 << false << "" << 1;
        QTest::newRow("12 air rifle on A4, corrected for 90 x 90")
            << "issf-10m-air-rifle" << corrected(testQueueA4(), 100.0 / 90) << 12 << false << correction << 0;
        QTest::newRow("20 reduced air rifle, corrected for 90 x 90")
            << "issf-10m-air-rifle" << corrected(testQueueA4(), 100.0 / 90) << 20 << true << correction << 0;
        QTest::newRow("source of 490 characters") << "long source" << QRectF() << 1 << true << "" << 0;
        QTest::newRow("source of 490 characters, printed")
            << "long source" << corrected(testQueueA4(), 100.0 / 90) << 12 << false << correction << 0;
    }
    void marginLineStaysOnTheSheet()
    {
        QFETCH(QString, face);
        QFETCH(QRectF, usable);
        QFETCH(int, count);
        QFETCH(bool, reduced);
        QFETCH(QString, note);
        QFETCH(int, lines);
        const Face original = face == QLatin1String("long source") ? longSourceRifle() : builtIn(face);
        QCOMPARE(original.source.size() >= 480, face == QLatin1String("long source"));
        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.usableMm = usable;
        request.count = count;
        request.marginNote = note;
        if (reduced)
            request.reduction = renderer::Reduction{10, 5, 4.5};
        const auto laidOut = renderer::LayOutSheet(original, request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        const SheetLayout& layout = *laidOut;
        const QRectF area = usable.isEmpty() ? QRectF(5, 5, 200, 287) : usable;
        if (lines > 0) {
            QCOMPARE(int(layout.marginLines.size()), lines);
            QCOMPARE(layout.marksArea.height(), 12.0); // as the strip always was
        } else {
            QVERIFY(layout.marginLines.size() > 1);
        }

        RecordingCanvas canvas;
        renderer::DrawSheet(layout, canvas);
        QString drawn;
        for (const RecordingCanvas::Box& text : canvas.texts) {
            QVERIFY2(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(text.box),
                     qPrintable(QStringLiteral("'%1' at %2..%3 x %4..%5 mm")
                                    .arg(text.text)
                                    .arg(text.box.left())
                                    .arg(text.box.right())
                                    .arg(text.box.top())
                                    .arg(text.box.bottom())));
            if (text.text == QLatin1String("100 mm") || text.text.size() <= 2)
                continue; // the bar's label and the faces' numbers
            QVERIFY(layout.marksArea.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(text.box));
            QVERIFY(text.em >= renderer::smallestMarginEmMm - 1e-9);
            drawn += text.text;
        }
        // No face reaches into the marks.
        const double r = layout.face.OuterDiameterMm() / 2;
        for (const QPointF& c : layout.centres)
            QVERIFY(!QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).intersects(layout.marksArea));
        // All of it is there, in its order: the face, its size, the
        // reduction, then the title and the source, then the printer.
        QString whole = layout.marginText;
        QCOMPARE(drawn.remove(QLatin1Char(' ')), whole.remove(QLatin1Char(' ')));
        const QString& text = layout.marginText;
        QVERIFY(text.startsWith(original.name + QStringLiteral(" · średnica zewnętrzna ")));
        const qsizetype source = text.indexOf(original.source);
        QVERIFY(source > text.indexOf(original.title));
        if (reduced)
            QVERIFY(text.indexOf(QStringLiteral("10: środek przestrzeliny")) < text.indexOf(original.title));
        if (!note.isEmpty())
            QVERIFY(text.endsWith(QStringLiteral(" · ") + note));

        // Painted as the test queue prints it, at 600 dpi, no ink beyond
        // the area's edges across the marks' rows.
        const auto [left, right] =
            inkAcross(210, layout.marksArea.top(), layout.marksArea.bottom(), 600 / 25.4,
                      [&](renderer::SheetCanvas& painter) { renderer::DrawSheet(layout, painter); });
        QVERIFY2(left >= area.left() - 0.05 && right <= area.right() + 0.05,
                 qPrintable(QStringLiteral("ink from %1 to %2 mm").arg(left).arg(right)));
    }

    // A sheet lays out cells: the face's extent (a card's size, the box of
    // its bulls, or the outer ring's square) and, when asked, its score box
    // to its right or, where more fit so, below it. The cells stay on the
    // usable area, clear of the marks and faceGapMm apart; what does not fit
    // is refused, a card named by its size, a face with its box said so.
    void cellsOfFacesAndBoxes_data()
    {
        using renderer::faceGapMm, renderer::scoreBoxWidthMm, renderer::scoreBoxHeightMm;
        QTest::addColumn<QString>("shape"); // matchFace
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<QSizeF>("cell");
        QTest::addColumn<bool>("below"); // the score box below its face
        QTest::addColumn<QString>("refusal"); // empty: it fits
        const QSizeF rifleBelow(45.5, 45.5 + faceGapMm + scoreBoxHeightMm);
        const QSizeF rifleRight(45.5 + faceGapMm + scoreBoxWidthMm, 45.5);
        QTest::newRow("cards, 2 x 2 on A4") << "card"
                                            << "A4" << 4 << false << QSizeF(80, 100) << false << "";
        QTest::newRow("cards, 5 on A4")
            << "card"
            << "A4" << 5 << false << QSizeF(80, 100) << false
            << "na arkuszu A4 mieszczą się najwyżej 4 tarcze issf-10m-air-rifle (80x100 mm), a zamówiono 5";
        QTest::newRow("two bulls, 4 x 2 on A4") << "two bulls"
                                                << "A4" << 8 << false << QSizeF(45.5, 105.5) << false << "";
        QTest::newRow("two bulls, 9 on A4") << "two bulls"
                                            << "A4" << 9 << false << QSizeF(45.5, 105.5) << false
                                            << "najwyżej 8 tarcz issf-10m-air-rifle (45,5x105,5 mm)";
        QTest::newRow("a card larger than A3")
            << "big card"
            << "A4" << 1 << false << QSizeF(250, 420) << false
            << "tarcza issf-10m-air-rifle (250x420 mm) nie mieści się na arkuszu A4; potrzebny arkusz co "
               "najmniej 260x442 mm";
        QTest::newRow("air rifle, 12 with boxes below on A4") << "round"
                                                              << "A4" << 12 << true << rifleBelow << true << "";
        QTest::newRow("air rifle, 13 with boxes on A4")
            << "round"
            << "A4" << 13 << true << rifleBelow << true
            << "na arkuszu A4 mieści się najwyżej 12 tarcz issf-10m-air-rifle (45,5 mm) z polem na wynik, a "
               "zamówiono 13";
        // Too low for a box below: the boxes go to the right.
        QTest::newRow("air rifle, 2 with boxes on 300x70mm") << "round"
                                                             << "300x70mm" << 2 << true << rifleRight << false << "";
        QTest::newRow("air rifle, 3 with boxes on 300x70mm")
            << "round"
            << "300x70mm" << 3 << true << rifleRight << false
            << "najwyżej 2 tarcze issf-10m-air-rifle (45,5 mm) z polem";
        QTest::newRow("air pistol with a box on A4")
            << "issf-10m-air-pistol"
            << "A4" << 1 << true << QSizeF(155.5, 155.5 + faceGapMm + scoreBoxHeightMm) << true << "";
        QTest::newRow("air pistol with a box on A5")
            << "issf-10m-air-pistol"
            << "A5" << 1 << true << QSizeF() << true
            << "tarcza issf-10m-air-pistol (155,5 mm) z polem na wynik nie mieści się na arkuszu A5; zmieści "
               "się na arkuszu A4 (--paper A4)";
        // The smaller of the two cells: 500 x 529 below, not 550 x 500.
        QTest::newRow("precision with a box on A3")
            << "issf-25m-precision"
            << "A3" << 1 << true << QSizeF() << true << "potrzebny arkusz co najmniej 510x551 mm (--paper 510x551mm)";
    }
    void cellsOfFacesAndBoxes()
    {
        QFETCH(QString, shape);
        QFETCH(QString, paper);
        QFETCH(int, count);
        QFETCH(bool, boxes);
        QFETCH(QSizeF, cell);
        QFETCH(bool, below);
        QFETCH(QString, refusal);
        const Face face = matchFace(shape);
        renderer::SheetRequest request;
        request.paper = paperNamed(paper);
        request.count = count;
        request.match.scoreBoxes = boxes;
        const auto result = renderer::LayOutSheet(face, request);
        if (!refusal.isEmpty()) {
            QVERIFY2(!result, "the sheet was laid out");
            QVERIFY2(result.Error().contains(refusal), qPrintable(result.Error()));
            return;
        }
        QVERIFY2(result, qPrintable(refusalOf(result)));
        const SheetLayout& layout = *result;
        QCOMPARE(renderer::CellOf(face, boxes, below ? renderer::ScoreBoxPlace::Below : renderer::ScoreBoxPlace::Right),
                 cell);
        QCOMPARE(int(layout.centres.size()), count);
        QCOMPARE(int(layout.scoreBoxes.size()), boxes ? count : 0);
        const QRectF usable(5, 5, request.paper.widthMm - 10, request.paper.heightMm - 10);
        const double eps = 1e-9;
        for (std::size_t i = 0; i < layout.centres.size(); ++i) {
            const QRectF c = cellOf(layout, i);
            QVERIFY(std::abs(c.width() - cell.width()) < eps && std::abs(c.height() - cell.height()) < eps);
            QVERIFY(usable.adjusted(-eps, -eps, eps, eps).contains(c));
            QVERIFY(!c.intersects(layout.marksArea));
            if (boxes) {
                const QRectF extent = extentOf(layout, i), box = layout.scoreBoxes[i];
                QCOMPARE(box.size(), QSizeF(renderer::scoreBoxWidthMm, renderer::scoreBoxHeightMm));
                if (below) {
                    QVERIFY(std::abs(box.top() - extent.bottom() - renderer::faceGapMm) < eps);
                    QVERIFY(std::abs(box.center().x() - extent.center().x()) < eps);
                } else {
                    QVERIFY(std::abs(box.left() - extent.right() - renderer::faceGapMm) < eps);
                    QVERIFY(std::abs(box.center().y() - extent.center().y()) < eps);
                }
            }
            // Apart from every other cell by the gap at least, across or down.
            for (std::size_t j = 0; j < i; ++j) {
                const QRectF other = cellOf(layout, j);
                const double apartAcross = std::max(other.left() - c.right(), c.left() - other.right());
                const double apartDown = std::max(other.top() - c.bottom(), c.top() - other.bottom());
                QVERIFY2(std::max(apartAcross, apartDown) >= renderer::faceGapMm - eps,
                         qPrintable(QStringLiteral("cells %1 and %2").arg(i).arg(j)));
            }
        }
    }

    // Cut lines run midway in the gaps between neighbouring cells: down
    // between the cells of a row, across between rows as wide as the wider
    // row; none touches a cell or reaches the marks, and there are none
    // unless asked.
    void cutLinesRunMidwayInTheGaps_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<int>("lines");
        QTest::newRow("air rifle, 4 x 3") << "round"
                                          << "A4" << 12 << false << 3 * 3 + 2;
        QTest::newRow("air rifle, 4 and 1") << "round"
                                            << "A4" << 5 << false << 3 + 1;
        QTest::newRow("one face") << "round"
                                  << "A4" << 1 << false << 0;
        QTest::newRow("air rifle with boxes below, 4 x 3") << "round"
                                                           << "A4" << 12 << true << 3 * 3 + 2;
        QTest::newRow("air rifle with boxes to the right") << "round"
                                                           << "300x70mm" << 2 << true << 1;
        QTest::newRow("cards, 2 x 2") << "card"
                                      << "A4" << 4 << false << 1 + 1 + 1;
        QTest::newRow("two bulls, 4 and 3") << "two bulls"
                                            << "A4" << 7 << false << 3 + 2 + 1;
    }
    void cutLinesRunMidwayInTheGaps()
    {
        QFETCH(QString, shape);
        QFETCH(QString, paper);
        QFETCH(int, count);
        QFETCH(bool, boxes);
        QFETCH(int, lines);
        const Face face = matchFace(shape);
        renderer::SheetRequest request;
        request.paper = paperNamed(paper);
        request.count = count;
        request.match.scoreBoxes = boxes;
        const auto without = renderer::LayOutSheet(face, request);
        QVERIFY2(without, qPrintable(refusalOf(without)));
        QVERIFY(without->cutLines.empty());
        request.match.cutLines = true;
        const auto laidOut = renderer::LayOutSheet(face, request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        const SheetLayout& layout = *laidOut;
        QCOMPARE(int(layout.cutLines.size()), lines);
        QCOMPARE(layout.centres, without->centres);
        const double half = renderer::faceGapMm / 2, eps = 1e-9;
        for (const QLineF& line : layout.cutLines) {
            const bool across = line.dy() == 0;
            QVERIFY2(across || line.dx() == 0, "a slanting cut line");
            QVERIFY(line.length() > 0);
            QVERIFY(std::max(line.y1(), line.y2()) <= layout.marksArea.top() + eps);
            const QRectF usable =
                QRectF(5, 5, request.paper.widthMm - 10, request.paper.heightMm - 10).adjusted(-eps, -eps, eps, eps);
            QVERIFY(usable.contains(line.p1()) && usable.contains(line.p2()));
            // Each cell beside the line keeps half the gap from it; the
            // nearest on either side exactly that.
            const QRectF span = QRectF(line.p1(), line.p2()).normalized();
            double before = 1e9, after = 1e9;
            for (std::size_t i = 0; i < layout.centres.size(); ++i) {
                const QRectF c = cellOf(layout, i);
                const bool beside = across ? c.right() > span.left() && c.left() < span.right()
                                           : c.bottom() > span.top() && c.top() < span.bottom();
                if (!beside)
                    continue;
                const double at = across ? line.y1() : line.x1();
                const double low = across ? c.top() : c.left(), high = across ? c.bottom() : c.right();
                QVERIFY2(high <= at - half + eps || low >= at + half - eps,
                         qPrintable(QStringLiteral("cell %1 crosses the line at %2").arg(i).arg(at)));
                if (high <= at)
                    before = std::min(before, at - high);
                else
                    after = std::min(after, low - at);
            }
            QVERIFY2(std::abs(before - half) < eps && std::abs(after - half) < eps,
                     qPrintable(QStringLiteral("%1 mm and %2 mm from the cells").arg(before).arg(after)));
        }
    }

    // The marks of a match sheet as drawn: a sighter (by its number in the
    // batch) has a bar across its top-right corner and the word beyond it,
    // both clear of the outer ring; a numbered face its number at its
    // top-left corner; a score box its three fields, labelled in order.
    void matchMarksAreDrawn_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sighters");
        QTest::addColumn<int>("firstFace");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("boxes");
        QTest::newRow("3 sighters of 12") << "round" << 12 << 3 << 0 << true << true;
        QTest::newRow("a later sheet of the batch") << "round" << 12 << 14 << 10 << true << false;
        QTest::newRow("no sighter on a later sheet") << "round" << 4 << 2 << 4 << true << false;
        QTest::newRow("nothing asked") << "round" << 12 << 0 << 0 << false << false;
        QTest::newRow("cards") << "card" << 4 << 4 << 0 << true << true;
        QTest::newRow("air pistol") << "issf-10m-air-pistol" << 1 << 1 << 0 << true << true;
    }
    void matchMarksAreDrawn()
    {
        QFETCH(QString, shape);
        QFETCH(int, count);
        QFETCH(int, sighters);
        QFETCH(int, firstFace);
        QFETCH(bool, numbers);
        QFETCH(bool, boxes);
        const Face face = matchFace(shape);
        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.count = count;
        request.firstFace = firstFace;
        request.match = {sighters, boxes, numbers, false};
        const auto laidOut = renderer::LayOutSheet(face, request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        const SheetLayout& layout = *laidOut;
        RecordingCanvas canvas;
        renderer::DrawSheet(layout, canvas);
        const renderer::TrueTypeFont& font = typeface();
        const double ascent = double(font.Ascender()) / font.UnitsPerEm();
        const double r = face.OuterDiameterMm() / 2, eps = 1e-6;
        const bool round = !face.cardMm;
        int bars = 0, words = 0, numbered = 0;
        for (std::size_t i = 0; i < layout.centres.size(); ++i) {
            const QPointF centre = layout.centres[i];
            const QRectF extent = extentOf(layout, i);
            const bool sighter = firstFace + int(i) < sighters;
            const auto inside = [&](const std::vector<QPointF>& corners) {
                return std::all_of(corners.begin(), corners.end(),
                                   [&](QPointF p) { return extent.adjusted(-eps, -eps, eps, eps).contains(p); });
            };
            // The bar: its corners on the top and right sides, its edges
            // clear of the ring.
            double outerLeg = -1;
            for (const auto& [corners, colour] : canvas.polygons) {
                if (!inside(corners))
                    continue;
                ++bars;
                QVERIFY2(sighter, qPrintable(QStringLiteral("a bar on face %1").arg(i)));
                QCOMPARE(qGray(colour), 0);
                QCOMPARE(int(corners.size()), 4);
                for (std::size_t k = 0; k < corners.size(); ++k) {
                    const QPointF p = corners[k];
                    QVERIFY(std::abs(p.y() - extent.top()) < eps || std::abs(p.x() - extent.right()) < eps);
                    if (round)
                        QVERIFY(distanceTo(centre, p, corners[(k + 1) % corners.size()]) > r);
                    const double leg = (extent.right() - p.x()) + (p.y() - extent.top());
                    outerLeg = outerLeg < 0 ? leg : std::min(outerLeg, leg);
                }
                QVERIFY(outerLeg > 0);
            }
            for (const RecordingCanvas::Box& text : canvas.texts) {
                if (!extent.adjusted(-eps, -eps, eps, eps).contains(text.box.center()))
                    continue;
                if (text.text == renderer::SighterText()) {
                    ++words;
                    QVERIFY(sighter);
                    QVERIFY(extent.adjusted(-eps, -eps, eps, eps).contains(text.box));
                    // From its top to its baseline, beyond the bar.
                    const double baseline = text.box.top() + ascent * text.em;
                    QVERIFY2((extent.right() - text.box.left()) + (baseline - extent.top()) <= outerLeg + eps,
                             qPrintable(QStringLiteral("face %1").arg(i)));
                    if (round)
                        QVERIFY(reachOf(text.box, centre).first > r);
                } else if (text.text == QString::number(firstFace + int(i) + 1) && text.box.right() < centre.x() &&
                           text.box.bottom() < centre.y()) {
                    // Not a ring's number: those stand on the axes. Its
                    // digits' ink: the cap height, round digits 1.5 % of
                    // the em beyond it.
                    ++numbered;
                    QVERIFY(numbers);
                    const double baseline = text.box.top() + ascent * text.em;
                    const double height = double(font.CapHeight()) / font.UnitsPerEm() * text.em;
                    const QRectF ink(text.box.left(), baseline - height - 0.015 * text.em, text.box.width(),
                                     height + 0.03 * text.em);
                    QVERIFY2(extent.adjusted(-eps, -eps, eps, eps).contains(ink), qPrintable(text.text));
                    if (round)
                        QVERIFY(reachOf(ink, centre).first > r);
                }
            }
        }
        const int expected = std::clamp(sighters - firstFace, 0, count);
        QCOMPARE(bars, expected);
        QCOMPARE(words, expected);
        QCOMPARE(numbered, numbers ? count : 0);
        // Each box: its outline, and its labels inside it, top to bottom.
        QCOMPARE(int(layout.scoreBoxes.size()), boxes ? count : 0);
        for (const QRectF& box : layout.scoreBoxes) {
            QStringList labels;
            double last = -1;
            for (const RecordingCanvas::Box& text : canvas.texts)
                if (box.contains(text.box)) {
                    labels << text.text;
                    QVERIFY(text.box.top() > last);
                    last = text.box.top();
                }
            QCOMPARE(labels, renderer::ScoreBoxLabels());
            int outline = 0;
            for (const auto& [rectangle, colour] : canvas.rectangles)
                if (box.adjusted(-eps, -eps, eps, eps).contains(rectangle) &&
                    (rectangle.width() >= box.width() - eps || rectangle.height() >= box.height() - eps))
                    ++outline;
            QVERIFY2(outline >= 4, qPrintable(QString::number(outline))); // four sides and the dividers
        }
    }

    // As painted (a PNG, a printed page), the sighter's bar is dark across
    // the corner's diagonal, between the corner and the outer ring; the
    // same face not a sighter has nothing there. Cut lines are ink in the
    // gaps, light grey.
    void sighterBarIsPainted()
    {
        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.count = 2;
        request.match = {1, false, false, true};
        const auto laidOut = renderer::LayOutSheet(builtIn(QStringLiteral("issf-10m-air-rifle")), request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        const SheetLayout& layout = *laidOut;
        const double perMm = 10;
        QImage picture(int(210 * perMm), int(297 * perMm), QImage::Format_RGB32);
        picture.fill(Qt::red);
        {
            QPainter painter(&picture);
            renderer::PainterSheetCanvas canvas(painter, perMm);
            renderer::DrawSheet(layout, canvas);
        }
        const double r = 45.5 / 2;
        // The longest dark run along the diagonal from the corner to the ring.
        const auto darkRun = [&](std::size_t face) {
            const QPointF corner = layout.centres[face] + QPointF(r, -r);
            const double reach = r * std::numbers::sqrt2 - r - 0.2;
            double longest = 0, run = 0;
            for (double at = 0; at <= reach; at += 1 / perMm) {
                const QPointF p = corner + at / std::numbers::sqrt2 * QPointF(-1, 1);
                run = qGray(picture.pixel(int(p.x() * perMm), int(p.y() * perMm))) < 100 ? run + 1 / perMm : 0;
                longest = std::max(longest, run);
            }
            return longest;
        };
        QVERIFY2(darkRun(0) >= 1.5, qPrintable(QString::number(darkRun(0))));
        QCOMPARE(darkRun(1), 0.0);
        // The cut line between the two, midway: grey, neither white nor black.
        QCOMPARE(int(layout.cutLines.size()), 1);
        const QLineF cut = layout.cutLines.front();
        QCOMPARE(cut.x1(), (layout.centres[0].x() + layout.centres[1].x()) / 2);
        int grey = 0;
        for (double y = cut.y1(); y < cut.y2(); y += 0.25) {
            const int g = qGray(picture.pixel(int(cut.x1() * perMm), int(y * perMm)));
            QVERIFY(g > 60);
            grey += g < 230;
        }
        QVERIFY(grey > 0);
    }

    // The calibration sheet's texts stay on its paper, beside the bars:
    // on the smallest paper it takes, with the longest of queue names, as
    // a file and on the test queue's printable area.
    void calibrationTextsStayOnThePaper_data()
    {
        QTest::addColumn<renderer::Paper>("paper");
        QTest::addColumn<QRectF>("usable");
        QTest::addColumn<QString>("printer");
        const renderer::Paper smallest{QStringLiteral("130x150mm"), 130, 150};
        const QString longQueue = QStringLiteral("Kolejka %1, 600x600 dpi, arkusz A4").arg(QString(100, u'W'));
        QTest::newRow("130x150mm file") << smallest << QRectF() << "";
        QTest::newRow("130x150mm, a long queue name") << smallest << QRectF() << longQueue;
        QTest::newRow("A4 of the test queue, a long queue name")
            << renderer::NamedPapers()[1] << testQueueA4() << longQueue;
    }
    void calibrationTextsStayOnThePaper()
    {
        QFETCH(renderer::Paper, paper);
        QFETCH(QRectF, usable);
        QFETCH(QString, printer);
        const auto laidOut = renderer::LayOutCalibrationSheet(paper, usable, printer);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        const auto& sheet = *laidOut;
        RecordingCanvas canvas;
        renderer::DrawCalibrationSheet(sheet, canvas);
        QString drawn;
        for (const RecordingCanvas::Box& text : canvas.texts) {
            QVERIFY2(sheet.usableMm.contains(text.box), qPrintable(text.text));
            QVERIFY2(text.em >= renderer::smallestCalibrationEmMm - 1e-9, qPrintable(text.text));
            for (const auto& [bar, colour] : canvas.rectangles)
                QVERIFY2(bar.width() >= paper.widthMm || !bar.intersects(text.box), qPrintable(text.text));
            if (!text.text.endsWith(QStringLiteral(" mm (X)")) && !text.text.endsWith(QStringLiteral(" mm (Y)")))
                drawn += text.text;
        }
        QString whole = sheet.lines.join(QString());
        QCOMPARE(drawn.remove(QLatin1Char(' ')), whole.remove(QLatin1Char(' ')));
        const auto [left, right] =
            inkAcross(paper.widthMm, sheet.usableMm.top(), sheet.usableMm.bottom(), 600 / 25.4,
                      [&](renderer::SheetCanvas& painter) { renderer::DrawCalibrationSheet(sheet, painter); });
        QVERIFY2(left >= sheet.usableMm.left() - 0.05 && right <= sheet.usableMm.right() + 0.05,
                 qPrintable(QStringLiteral("ink from %1 to %2 mm").arg(left).arg(right)));
    }

    // The calibration sheet's bars are the longest whole centimetres the
    // usable area takes from their corner, each labelled with its length
    // and drawn that long, its far end within the usable area; 100 mm on the
    // smallest paper that takes the sheet.
    void calibrationBarsAsLongAsTheyFit_data()
    {
        QTest::addColumn<renderer::Paper>("paper");
        QTest::addColumn<QRectF>("usable");
        QTest::addColumn<QSizeF>("bars");
        const std::vector<renderer::Paper> named = renderer::NamedPapers();
        const auto paper = [&](const char* name) {
            return *std::find_if(named.begin(), named.end(),
                                 [&](const renderer::Paper& p) { return p.name == QLatin1String(name); });
        };
        QTest::newRow("A4 file") << paper("A4") << QRectF() << QSizeF(180, 270);
        QTest::newRow("A4 of the test queue") << paper("A4") << testQueueA4() << QSizeF(180, 270);
        QTest::newRow("A3 file") << paper("A3") << QRectF() << QSizeF(270, 390);
        QTest::newRow("A5 file") << paper("A5") << QRectF() << QSizeF(120, 180);
        QTest::newRow("130x150mm, the smallest")
            << renderer::Paper{QStringLiteral("130x150mm"), 130, 150} << QRectF() << QSizeF(100, 120);
        // 200 mm of room less 16 is 184: the bar stops at 180, not 190.
        QTest::newRow("a room just short of the next centimetre")
            << paper("A4") << QRectF(5, 5, 195.99, 286) << QSizeF(170, 270);
        QTest::newRow("a room of whole centimetres") << paper("A4") << QRectF(5, 5, 196, 286) << QSizeF(180, 270);
    }
    void calibrationBarsAsLongAsTheyFit()
    {
        QFETCH(renderer::Paper, paper);
        QFETCH(QRectF, usable);
        QFETCH(QSizeF, bars);
        const auto laidOut = renderer::LayOutCalibrationSheet(paper, usable, QString());
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        QCOMPARE(QSizeF(laidOut->barXmm, laidOut->barYmm), bars);
        RecordingCanvas canvas;
        renderer::DrawCalibrationSheet(*laidOut, canvas);
        // The two bars: the rectangles as long as the bars, one across and
        // one down, within the usable area.
        int across = 0, down = 0;
        for (const auto& [bar, colour] : canvas.rectangles) {
            if (bar.width() >= paper.widthMm)
                continue; // the paper
            across += std::abs(bar.width() - bars.width()) < 1e-9;
            down += std::abs(bar.height() - bars.height()) < 1e-9;
            QVERIFY2(laidOut->usableMm.contains(bar),
                     qPrintable(QStringLiteral("%1 %2").arg(bar.right()).arg(bar.bottom())));
        }
        QCOMPARE(across, 1);
        QCOMPARE(down, 1);
        QStringList labels;
        for (const RecordingCanvas::Box& text : canvas.texts)
            if (text.text.endsWith(QStringLiteral(" (X)")) || text.text.endsWith(QStringLiteral(" (Y)")))
                labels << text.text;
        QCOMPARE(labels, (QStringList{renderer::MillimetreText(bars.width()) + QStringLiteral(" (X)"),
                                      renderer::MillimetreText(bars.height()) + QStringLiteral(" (Y)")}));
        QVERIFY(laidOut->lines.join(u' ').contains(
            QStringLiteral("Pasek poziomy (X) ma %1, a pionowy (Y) %2,")
                .arg(renderer::MillimetreText(bars.width()), renderer::MillimetreText(bars.height()))));
    }

    // The centre of a large face: the rings within the cut whole and at
    // their own diameters, the zone the cut crosses and the black area
    // ending at it, nothing drawn beyond it but the thin cut circle, and
    // the margin line saying the cut. With no radius, the largest that fits.
    void centreOfAFace_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("radius"); // negative: none given
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("cut"); // 0: the face drawn whole
        QTest::addColumn<QList<double>>("whole"); // the zones kept whole
        QTest::addColumn<double>("black");
        QTest::addColumn<QString>("margin");
        QTest::newRow("25 m precision within 105 mm on A3")
            << "issf-25m-precision"
            << "A3" << 105.0 << 1 << 105.0 << QList<double>{50, 100, 150, 200} << 200.0
            << "issf-25m-precision · środek tarczy do pierścienia 7, 210 mm z 500 mm · ISSF";
        QTest::newRow("25 m precision, the largest on A4")
            << "issf-25m-precision"
            << "A4" << -1.0 << 1 << 100.0 << QList<double>{50, 100, 150, 200} << 200.0
            << "środek tarczy do pierścienia 7, 200 mm z 500 mm";
        QTest::newRow("25 m rapid fire: the black cut") << "issf-25m-rapid"
                                                        << "A3" << 120.0 << 1 << 120.0 << QList<double>{100, 180}
                                                        << 240.0 << "środek tarczy do pierścienia 9, 240 mm z 500 mm";
        QTest::newRow("air rifle within 10 mm: the dot kept")
            << "issf-10m-air-rifle"
            << "A4" << 10.0 << 1 << 10.0 << QList<double>{0.5, 5.5, 10.5, 15.5} << 20.0
            << "środek tarczy do pierścienia 7, 20 mm z 45,5 mm";
        QTest::newRow("no ring whole") << "issf-25m-precision"
                                       << "A4" << 20.0 << 1 << 20.0 << QList<double>{} << 40.0
                                       << "issf-25m-precision · środek tarczy, 40 mm z 500 mm";
        QTest::newRow("two centres on A4") << "issf-25m-precision"
                                           << "A4" << 50.0 << 2 << 50.0 << QList<double>{50, 100} << 100.0
                                           << "środek tarczy do pierścienia 9, 100 mm z 500 mm";
        QTest::newRow("a face that fits is drawn whole")
            << "issf-10m-air-rifle"
            << "A4" << -1.0 << 1 << 0.0 << QList<double>{} << 30.5 << "średnica zewnętrzna 45,5 mm";
    }
    void centreOfAFace()
    {
        QFETCH(QString, face);
        QFETCH(QString, paper);
        QFETCH(double, radius);
        QFETCH(int, count);
        QFETCH(double, cut);
        QFETCH(QList<double>, whole);
        QFETCH(double, black);
        QFETCH(QString, margin);
        renderer::SheetRequest request;
        for (const renderer::Paper& named : renderer::NamedPapers())
            if (named.name == paper)
                request.paper = named;
        request.count = count;
        request.centre = renderer::CentreRequest{radius < 0 ? std::nullopt : std::optional<double>(radius)};
        const Face full = builtIn(face);
        const auto result = renderer::LayOutSheet(full, request);
        QVERIFY2(result, qPrintable(refusalOf(result)));
        const SheetLayout& layout = *result;
        QVERIFY2(layout.marginText.contains(margin), qPrintable(layout.marginText));
        QCOMPARE(int(layout.centres.size()), count);
        QCOMPARE(layout.face.blackDiameterMm, black);
        if (cut == 0) {
            QVERIFY(!layout.face.cut);
            QCOMPARE(layout.face.zones, full.zones);
            QVERIFY(renderer::LargestCentreMm(full, request) >= full.OuterDiameterMm() / 2);
            return;
        }
        if (radius < 0)
            QCOMPARE(renderer::LargestCentreMm(full, request), cut);
        QVERIFY(layout.face.cut);
        QCOMPARE(layout.face.cut->radiusMm, cut);
        QCOMPARE(layout.face.cut->fullDiameterMm, full.OuterDiameterMm());
        // The whole zones as they were; the last ends at the cut.
        // along the last of them, or across the next one.
        const std::vector<renderer::Zone>& zones = layout.face.zones;
        const bool onRing = !whole.isEmpty() && whole.back() == 2 * cut;
        QCOMPARE(layout.face.cut->onRing, onRing);
        QCOMPARE(int(zones.size()), int(whole.size()) + (onRing ? 0 : 1));
        for (qsizetype i = 0; i < whole.size(); ++i) {
            QCOMPARE(zones[std::size_t(i)], full.zones[std::size_t(i)]);
            QCOMPARE(zones[std::size_t(i)].diameterMm, whole[i]);
        }
        QCOMPARE(zones.back().diameterMm, 2 * cut);
        QCOMPARE(zones.back().points, full.zones[std::size_t(whole.size()) - (onRing ? 1 : 0)].points);
        const auto numbered = [&](const renderer::Zone& zone) {
            return std::find(layout.face.numberedRings.begin(), layout.face.numberedRings.end(), zone.points) !=
                   layout.face.numberedRings.end();
        };
        if (!onRing)
            QVERIFY(!numbered(zones.back()));
        // A single face centred on the sheet; each one clear of the others.
        if (count == 1)
            QCOMPARE(layout.centres.front(), QPointF(request.paper.widthMm / 2, request.paper.heightMm / 2));
        else
            QVERIFY(QLineF(layout.centres[0], layout.centres[1]).length() >= 2 * cut);

        RecordingCanvas canvas;
        renderer::DrawSheet(layout, canvas);
        const QPointF centre = layout.centres.front();
        std::vector<double> radii;
        int cutLines = 0;
        for (const RecordingCanvas::Ring& ring : canvas.rings) {
            if (QLineF(ring.centre, centre).length() > 1e-9)
                continue;
            QVERIFY2(ring.radius <= cut + 1e-9, qPrintable(QStringLiteral("a ring at %1 mm").arg(ring.radius)));
            radii.push_back(ring.radius);
            if (ring.radius == cut)
                cutLines += ring.width == renderer::cutLineMm ? 1 : 0;
        }
        // The cut circle, and the ring's own line when it runs along one.
        QCOMPARE(cutLines, 1);
        QCOMPARE(std::count(radii.begin(), radii.end(), cut), onRing ? 2 : 1);
        for (qsizetype i = 0; i < whole.size(); ++i) {
            if (i == 0 && full.centreDot)
                continue; // a dot, not a ring
            QVERIFY2(std::find(radii.begin(), radii.end(), whole[i] / 2) != radii.end(),
                     qPrintable(QStringLiteral("no ring at %1 mm").arg(whole[i] / 2)));
        }
        for (const RecordingCanvas::Ring& disc : canvas.discs)
            if (QLineF(disc.centre, centre).length() < 1e-9)
                QVERIFY2(disc.radius <= cut + 1e-9, qPrintable(QStringLiteral("a disc of %1 mm").arg(disc.radius)));
        // The numbers left are those of the whole rings, within the cut.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        for (const RecordingCanvas::Box& text : canvas.texts) {
            // Measured from the centre of its own face.
            const auto own = std::min_element(layout.centres.begin(), layout.centres.end(), [&](QPointF a, QPointF b) {
                return QLineF(a, text.box.center()).length() < QLineF(b, text.box.center()).length();
            });
            const QPointF middle = *own;
            if (!digits.match(text.text).hasMatch() || QLineF(text.box.center(), middle).length() > 2 * cut)
                continue;
            const int points = text.text.toInt();
            QVERIFY2(std::any_of(zones.begin(), zones.begin() + whole.size(),
                                 [&](const renderer::Zone& zone) { return zone.points == points; }),
                     qPrintable(QStringLiteral("number %1 drawn").arg(points)));
            for (const QPointF corner :
                 {text.box.topLeft(), text.box.topRight(), text.box.bottomLeft(), text.box.bottomRight()})
                QVERIFY2(QLineF(corner, middle).length() <= cut, qPrintable(text.text));
        }
    }

    // A centre that is no part of the face, that the paper cannot take, or
    // of a card of several spots is refused, the paper's with the most that
    // fits.
    void centreRefusals_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("larger than A4 takes")
            << "issf-25m-precision"
            << "A4" << 105.0 << false
            << "środek tarczy issf-25m-precision o promieniu 105 mm nie mieści się na arkuszu A4; największy, który "
               "się mieści: 100 mm (--centre 100)";
        QTest::newRow("larger than A5 takes") << "issf-25m-rapid"
                                              << "A5" << 100.0 << false << "mieści: 69 mm (--centre 69)";
        QTest::newRow("the whole face") << "issf-25m-precision"
                                        << "A3" << 250.0 << false
                                        << "promień --centre to więcej niż 0 i mniej niż promień tarczy "
                                           "issf-25m-precision (250 mm), nie 250 mm";
        QTest::newRow("zero") << "issf-25m-precision"
                              << "A3" << 0.0 << false << "nie 0 mm";
        QTest::newRow("a card") << "issf-10m-air-rifle"
                                << "A4" << 10.0 << true
                                << "--centre działa tylko z tarczą o jednym polu, a issf-10m-air-rifle ma ich kilka";
    }
    void centreRefusals()
    {
        QFETCH(QString, face);
        QFETCH(QString, paper);
        QFETCH(double, radius);
        QFETCH(bool, card);
        QFETCH(QString, refusal);
        renderer::SheetRequest request;
        for (const renderer::Paper& named : renderer::NamedPapers())
            if (named.name == paper)
                request.paper = named;
        request.centre = renderer::CentreRequest{radius};
        Face drawn = builtIn(face);
        if (card)
            drawn.spotsMm = {QPointF(-30, 0), QPointF(30, 0)};
        const auto result = renderer::LayOutSheet(drawn, request);
        QVERIFY2(!result, "the sheet was laid out");
        QVERIFY2(result.Error().contains(refusal), qPrintable(result.Error()));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    SheetTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sheet.moc"
