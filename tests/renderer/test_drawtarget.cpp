// The target renderer, by the pictures it makes: where the heading, the
// credit line and the labels sit, the rings' count, colours and outlines,
// the failures, and for every kind of target the very pixels of a plain
// drawing of the documented steps (every ring, outermost first), which the
// test makes itself through the canvas.
#include "platform/base/apptitle.h"
#include "renderer/drawtarget.h"
#include "renderer/target.h"
#include "renderer/texts.h"
#include "tests/support/pictures.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

using namespace platform;
using renderer::DrawTarget;
using renderer::Target;
using testsupport::CountColor;
using testsupport::InkBounds;
using testsupport::PixelAt;

Q_DECLARE_METATYPE(Target)

namespace {

constexpr TColor yellow = 0x00FFFF;
constexpr TColor navy = 0x800000;
constexpr TColor red = 0x0000FF;

QImage pixels(const Target& target) { return DrawTarget(target)->Image(); }

// Nearest integer, halves to the even neighbour (the default rounding mode).
std::int32_t nearestEven(long double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// The target drawn the plain way, step by step as the renderer documents
// it: the background, the heading and the credit line without a box, then
// every ring from the outermost in, each with its disc, its outline and its
// four labels. `outermost` leaves out the rings outside it, for targets with
// more rings than can be drawn here: when that ring's disc covers the whole
// picture, everything drawn before it is painted over and the picture is the
// same. For values whose products stay within 32 bits.
QImage plainDrawing(const Target& t, std::int64_t outermost = INT32_MAX)
{
    TBitmap picture;
    picture.SetWidth(t.side);
    picture.SetHeight(t.side);
    TCanvas& canvas = picture.Canvas();
    canvas.Brush.SetColor(t.backgroundColour);
    canvas.FillRect(0, 0, t.side, t.side);
    canvas.Brush.Style = TBrushStyle::bsClear;
    const std::int32_t cx = picture.Width() / 2, cy = picture.Height() / 2;

    canvas.Font.Name = QStringLiteral("Verdana");
    canvas.Font.Height = t.side / 25;
    canvas.Font.Color = t.textColour;
    canvas.TextOut(cx - canvas.TextWidth(t.heading) / 2, 15, t.heading);
    const QString credit = QStringLiteral("Tarcza strzelecka wygenerowana przez \"Brovik - rysownik tarcz\"");
    canvas.Font.Height = t.side / 40;
    canvas.TextOut(picture.Width() - canvas.TextWidth(credit), picture.Height() - canvas.TextHeight(credit), credit);

    // Round(scoring / step), of which the 32-bit count keeps the low 32 bits.
    const auto rounded = static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(t.scoring) / t.step));
    const auto rings = static_cast<std::int32_t>(static_cast<std::uint32_t>(rounded));
    for (std::int64_t i = std::min<std::int64_t>(rings, outermost); i >= 1; --i) {
        const bool filled = i <= t.filledRings;
        canvas.Brush.SetColor(filled ? t.lineColour : t.backgroundColour);
        canvas.Pen.Color = filled ? t.backgroundColour : t.lineColour;
        canvas.Font.Color = filled ? t.backgroundColour : t.textColour;
        canvas.Font.Height = t.spacing / 2;
        canvas.Pen.Width = filled ? 5 : 3;
        const auto r = static_cast<std::int32_t>(i * t.spacing);
        canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);

        const std::int64_t value = t.scoring - (i - 1) * t.step;
        if (value == 100)
            continue;
        const QString label = QString::number(value);
        const long double w = (i - 0.5L) * t.spacing;
        const std::int32_t tw = canvas.TextWidth(label) / 2, th = canvas.TextHeight(label) / 2;
        canvas.TextOut(nearestEven(cx - w - tw), cy - th, label);
        canvas.TextOut(nearestEven(cx + w - tw), cy - th, label);
        canvas.TextOut(cx - tw, nearestEven(cy + w - th), label);
        canvas.TextOut(cx - tw, nearestEven(cy - w - th), label);
    }
    return picture.Image();
}

// Where two pictures of one size differ: none when they are the same.
QString difference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    qsizetype count = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u) && count++ == 0)
                first = QPoint(x, y);
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(count).arg(first.x()).arg(first.y());
}

// How far a pixel has gone from `from` towards `to`, 0 to 1.
double towards(QRgb pixel, TColor from, TColor to)
{
    const QColor a = ToQColor(from), b = ToQColor(to);
    const double d[] = {double(b.red() - a.red()), double(b.green() - a.green()), double(b.blue() - a.blue())};
    const double p[] = {double(qRed(pixel) - a.red()), double(qGreen(pixel) - a.green()),
                        double(qBlue(pixel) - a.blue())};
    const double along = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return std::clamp(along, 0.0, 1.0);
}

// Pixels inside `area` at least halfway from `background` towards `ink`.
qsizetype countInk(const QImage& image, const QRect& area, TColor background, TColor ink)
{
    qsizetype count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += towards(image.pixel(x, y), background, ink) >= 0.5;
    return count;
}

// The point at `radius` from the centre on the diagonal towards the
// bottom-right corner, which meets no label.
QPoint onDiagonal(const QImage& image, double radius)
{
    const double c = image.width() / 2;
    return QPoint(int(std::lround(c + radius / std::sqrt(2.0))), int(std::lround(c + radius / std::sqrt(2.0))));
}

} // namespace

class DrawTargetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationTitle(renderer::ApplicationTitleText()); }

    void creditLineNamesTheTitle()
    {
        QCOMPARE(renderer::CreditLine(),
                 QStringLiteral("Tarcza strzelecka wygenerowana przez \"Brovik - rysownik tarcz\""));
        QCOMPARE(renderer::CreditLine().size(), 62);
    }

    // Every kind of target comes out pixel for pixel as the plain drawing of
    // its steps, including those with so many rings that the renderer leaves
    // out the ones that cannot show.
    void matchesThePlainDrawing_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<qint64>("outermost"); // the rings the plain drawing needs
        const qint64 all = INT32_MAX;
        QTest::newRow("as the window opens") << Target{} << all;
        QTest::newRow("odd spacing: label halves to even") << Target{.side = 777,
                                                                     .spacing = 33,
                                                                     .step = 7,
                                                                     .scoring = 91,
                                                                     .filledRings = 2,
                                                                     .backgroundColour = 0x123456,
                                                                     .lineColour = 0x654321,
                                                                     .textColour = 0xABCDEF}
                                                           << all;
        QTest::newRow("coloured")
            << Target{.side = 600, .spacing = 20, .backgroundColour = yellow, .lineColour = navy, .textColour = red}
            << all;
        QTest::newRow("own heading") << Target{.heading = QStringLiteral("Zawody 2024 – łuk"),
                                               .side = 500,
                                               .spacing = 22}
                                     << all;
        QTest::newRow("2.5 rings give 2") << Target{.side = 400, .spacing = 10, .step = 20, .scoring = 50} << all;
        QTest::newRow("7.5 rings give 8") << Target{.side = 400, .spacing = 10, .step = 20, .scoring = 150} << all;
        QTest::newRow("0.5 rings give none") << Target{.side = 400, .spacing = 10, .step = 20, .scoring = 10} << all;
        QTest::newRow("100 on the outermost ring")
            << Target{.side = 400, .spacing = 10, .step = 100, .scoring = 1000} << all;
        QTest::newRow("100 on ring 11") << Target{.side = 400, .spacing = 10, .step = 10, .scoring = 200} << all;
        QTest::newRow("negative step") << Target{.side = 400, .spacing = 10, .step = -10} << all;
        QTest::newRow("negative scoring and step")
            << Target{.side = 400, .spacing = 10, .step = -10, .scoring = -50} << all;
        QTest::newRow("32-bit ring count wraps negative")
            << Target{.side = 400, .spacing = 10, .step = -1, .scoring = INT32_MIN} << all;
        QTest::newRow("no ring filled") << Target{.filledRings = 0} << all;
        QTest::newRow("negative filled rings") << Target{.filledRings = -4} << all;
        QTest::newRow("every ring filled") << Target{.filledRings = 10} << all;
        QTest::newRow("more filled than rings") << Target{.filledRings = 1000} << all;
        QTest::newRow("zero spacing") << Target{.spacing = 0} << all;
        QTest::newRow("negative spacing") << Target{.spacing = -45} << all;
        QTest::newRow("small side: default font sizes") << Target{.side = 24, .spacing = 1} << all;
        QTest::newRow("6000 rings, spacing 1")
            << Target{.side = 300, .spacing = 1, .step = 1, .scoring = 6000, .filledRings = 150} << all;
        QTest::newRow("6000 rings, spacing -2")
            << Target{.side = 300, .spacing = -2, .step = 1, .scoring = 6000, .filledRings = 150} << all;
        QTest::newRow("6000 rings, spacing 0")
            << Target{.side = 300, .spacing = 0, .step = 1, .scoring = 6000, .filledRings = 150} << all;
        // Ring 12 (radius 540) and ring 400 (radius 400) cover the whole
        // picture; with spacing 0 every label box is the same (the label
        // font's digits have one width) and ring 1's covers the rest.
        QTest::newRow("two billion rings, spacing 45")
            << Target{.side = 500, .spacing = 45, .step = 1, .scoring = INT32_MAX} << qint64(12);
        QTest::newRow("two billion rings, spacing 1")
            << Target{.side = 500, .spacing = 1, .step = 1, .scoring = INT32_MAX} << qint64(400);
        QTest::newRow("two billion rings, spacing 0")
            << Target{.side = 500, .spacing = 0, .step = 1, .scoring = INT32_MAX} << qint64(50);
    }
    void matchesThePlainDrawing()
    {
        QFETCH(Target, target);
        QFETCH(qint64, outermost);
        const QString differs = difference(pixels(target), plainDrawing(target, outermost));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // The heading is centred with its cell's top at y 15, the credit line
    // ends flush with the right and bottom edges, both in the text colour at
    // a height that follows the side; nothing else is drawn when there are
    // no rings.
    void headingAndCreditLine_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("600") << 600;
        QTest::newRow("1000") << 1000;
        QTest::newRow("2400") << 2400;
    }
    void headingAndCreditLine()
    {
        QFETCH(int, side);
        const QImage image = pixels(Target{.side = side, .step = 20, .scoring = 10, .textColour = red});
        const int headingHeight = side / 25, creditHeight = side / 40;

        const QRect heading = InkBounds(image, QRect(0, 0, side, 15 + headingHeight), clWhite);
        QVERIFY2(std::abs(heading.center().x() - side / 2) <= 2, qPrintable(QString::number(heading.center().x())));
        QVERIFY2(heading.top() >= 15 && heading.top() < 15 + headingHeight / 3,
                 qPrintable(QString::number(heading.top())));
        QVERIFY2(heading.height() > headingHeight / 2 && heading.height() <= headingHeight,
                 qPrintable(QString::number(heading.height())));
        QVERIFY(CountColor(image, heading, red) > 0);

        const QRect credit = InkBounds(image, QRect(0, side - creditHeight, side, creditHeight), clWhite);
        QVERIFY2(credit.right() >= side - 1 - creditHeight / 4, qPrintable(QString::number(credit.right())));
        QVERIFY2(credit.bottom() >= side - 1 - creditHeight / 3, qPrintable(QString::number(credit.bottom())));
        QVERIFY2(credit.height() > creditHeight / 2 && credit.height() <= creditHeight,
                 qPrintable(QString::number(credit.height())));
        // The credit line is the longer text in the smaller font.
        QVERIFY(credit.width() > heading.width());

        qsizetype strays = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                strays += !heading.contains(x, y) && !credit.contains(x, y) && PixelAt(image, x, y) != clWhite;
        QCOMPARE(strays, qsizetype(0));
    }

    // Along the diagonal, which meets no label: each band in its ring's
    // fill (the line colour when filled, the background when open), the
    // filled rings divided by background-coloured circles, the open ones
    // outlined in the line colour, and the background outside every ring.
    void ringColours_data()
    {
        QTest::addColumn<int>("filledRings");
        QTest::addColumn<int>("filledCount");
        QTest::newRow("as the window opens") << 3 << 3;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -4 << 0;
        QTest::newRow("all") << 10 << 10;
        QTest::newRow("more than rings") << 1000 << 10;
    }
    void ringColours()
    {
        QFETCH(int, filledRings);
        QFETCH(int, filledCount);
        const QImage image = pixels(
            Target{.filledRings = filledRings, .backgroundColour = yellow, .lineColour = navy, .textColour = red});
        const auto at = [&](double radius) {
            const QPoint p = onDiagonal(image, radius);
            return image.pixel(p);
        };
        int filled = 0;
        for (int ring = 1; ring <= 10; ++ring) {
            const QString which = QStringLiteral("ring %1").arg(ring);
            const TColor band = FromQColor(QColor::fromRgb(at((ring - 0.5) * 45)));
            QVERIFY2(band == (ring <= filledCount ? navy : yellow), qPrintable(which));
            filled += band == navy;
            // The outline, within two pixels of its radius: light around a
            // filled ring, dark around an open one.
            double lightest = 1, darkest = 0;
            for (double r = ring * 45 - 2; r <= ring * 45 + 2; r += 0.25) {
                lightest = std::min(lightest, towards(at(r), yellow, navy));
                darkest = std::max(darkest, towards(at(r), yellow, navy));
            }
            QVERIFY2(ring <= filledCount ? lightest < 0.2 : darkest > 0.8, qPrintable(which));
        }
        QCOMPARE(filled, filledCount);
        QCOMPARE(FromQColor(QColor::fromRgb(at(470))), yellow);
        QCOMPARE(PixelAt(image, 5, 500), yellow);
    }

    // Open rings are outlined 3 pixels wide, the circles dividing the filled
    // rings are 5 wide: the outline's share of an annulus in a sector free of
    // labels, divided by the arc's length.
    void outlineWidths_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<double>("width");
        QTest::newRow("filled ring 2") << 2 << 5.0;
        QTest::newRow("open ring 5") << 5 << 3.0;
        QTest::newRow("open ring 9") << 9 << 3.0;
    }
    void outlineWidths()
    {
        QFETCH(int, ring);
        QFETCH(double, width);
        const QImage image = pixels(Target{.backgroundColour = yellow, .lineColour = navy, .textColour = red});
        const bool filled = ring <= 3;
        const double radius = ring * 45.0;
        const double from = std::numbers::pi / 6, to = std::numbers::pi / 3; // 30 to 60 degrees below the axis
        double ink = 0;
        for (int y = 500; y < 1000; ++y)
            for (int x = 500; x < 1000; ++x) {
                const double dx = x + 0.5 - 500, dy = y + 0.5 - 500;
                const double r = std::hypot(dx, dy), angle = std::atan2(dy, dx);
                if (std::abs(r - radius) > 12 || angle < from || angle > to)
                    continue;
                ink += filled ? towards(image.pixel(x, y), navy, yellow) : towards(image.pixel(x, y), yellow, navy);
            }
        const double measured = ink / (radius * (to - from));
        QVERIFY2(std::abs(measured - width) < 0.6, qPrintable(QString::number(measured)));
    }

    // Round(scoring / step) rings, each labelled at its four places except
    // the one worth exactly 100, wherever it is.
    void ringCounts_data()
    {
        QTest::addColumn<int>("scoring");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("rings");
        QTest::addColumn<int>("unlabelledRing"); // 0: every ring labelled
        QTest::newRow("as the window opens") << 100 << 10 << 10 << 1;
        QTest::newRow("2.5 gives 2") << 50 << 20 << 2 << 0;
        QTest::newRow("7.5 gives 8") << 150 << 20 << 8 << 0;
        QTest::newRow("0.5 gives none") << 10 << 20 << 0 << 0;
        QTest::newRow("100 on the outermost") << 1000 << 100 << 10 << 10;
        QTest::newRow("100 on ring 11") << 200 << 10 << 20 << 11;
        QTest::newRow("negative step") << 100 << -10 << 0 << 0;
        QTest::newRow("negative scoring and step") << -50 << -10 << 5 << 0;
        QTest::newRow("32-bit ring count wraps negative") << int(INT32_MIN) << -1 << 0 << 0;
    }
    void ringCounts()
    {
        QFETCH(int, scoring);
        QFETCH(int, step);
        QFETCH(int, rings);
        QFETCH(int, unlabelledRing);
        const int side = 2000, spacing = 40, c = side / 2;
        const QImage image = pixels(Target{
            .side = side, .spacing = spacing, .step = step, .scoring = scoring, .filledRings = 0, .textColour = red});
        // Outlines (dark, not the red of the labels) met on the diagonal from
        // the centre to the credit line.
        int outlines = 0;
        bool inOutline = false;
        for (int d = 0; d < c - 100; ++d) {
            const QRgb pixel = image.pixel(c + d, c + d);
            const bool dark = qGray(pixel) < 128 && qRed(pixel) < 128;
            outlines += dark && !inOutline;
            inOutline = dark;
        }
        QCOMPARE(outlines, rings);
        // Label ink at the four places of each ring, and nowhere else inside
        // the outermost ring's reach.
        qsizetype labelled = 0;
        for (int ring = 1; ring <= std::max(rings, 20); ++ring) {
            const int w = int((ring - 0.5) * spacing);
            const QPoint places[] = {{c - w, c}, {c + w, c}, {c, c + w}, {c, c - w}};
            for (const QPoint& place : places) {
                const qsizetype ink = countInk(image, QRect(place - QPoint(14, 8), QSize(29, 17)), clWhite, red);
                const bool expected = ring <= rings && ring != unlabelledRing;
                QVERIFY2((ink > 0) == expected, qPrintable(QStringLiteral("ring %1 at (%2, %3): %4 pixels")
                                                               .arg(ring)
                                                               .arg(place.x())
                                                               .arg(place.y())
                                                               .arg(ink)));
                labelled += ink > 0;
            }
        }
        QCOMPARE(labelled, 4 * (rings - (unlabelledRing != 0)));
    }

    // Each label's ink is centred on the middle of its ring's band on the
    // axis, (i - 1/2) x spacing from the centre: left, right, below and
    // above; light on the filled rings, in the text colour on the open ones.
    void labelsAtTheirPlaces()
    {
        const QImage image = pixels(Target{.textColour = red});
        for (int ring = 2; ring <= 10; ++ring) {
            const double w = (ring - 0.5) * 45;
            const bool filled = ring <= 3;
            const QPointF places[] = {{500 - w, 500}, {500 + w, 500}, {500, 500 + w}, {500, 500 - w}};
            for (const QPointF& place : places) {
                const QRect window(int(place.x()) - 16, int(place.y()) - 13, 33, 27);
                QRect ink;
                if (filled) {
                    ink = InkBounds(image, window, clBlack); // light digits on the line colour
                } else {
                    QImage reds = image.copy(window);
                    for (int y = 0; y < reds.height(); ++y)
                        for (int x = 0; x < reds.width(); ++x)
                            if (towards(reds.pixel(x, y), clWhite, red) < 0.5 || qRed(reds.pixel(x, y)) < 128)
                                reds.setPixel(x, y, 0xFFFFFFFFu);
                    ink = InkBounds(reds, reds.rect(), clWhite).translated(window.topLeft());
                }
                const QString where = QStringLiteral("ring %1 at (%2, %3): ink %4,%5 %6x%7")
                                          .arg(ring)
                                          .arg(place.x())
                                          .arg(place.y())
                                          .arg(ink.x())
                                          .arg(ink.y())
                                          .arg(ink.width())
                                          .arg(ink.height());
                QVERIFY2(!ink.isEmpty(), qPrintable(where));
                const QPointF centre = QRectF(ink).center();
                QVERIFY2(std::abs(centre.x() - place.x()) <= 2 && std::abs(centre.y() - place.y()) <= 2,
                         qPrintable(where));
            }
        }
    }

    // With spacing 0 every ring and label shrinks to the centre: beside the
    // heading and the credit line, nothing is drawn elsewhere.
    void zeroSpacingDrawsAtTheCentre()
    {
        const QImage image = pixels(Target{.spacing = 0});
        const QRect middle = InkBounds(image, QRect(0, 100, 1000, 850), clWhite);
        QVERIFY(!middle.isEmpty());
        QVERIFY2(std::abs(middle.center().x() - 500) <= 2 && std::abs(middle.center().y() - 500) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(middle.x())
                                .arg(middle.y())
                                .arg(middle.width())
                                .arg(middle.height())));
        QVERIFY(middle.width() < 100 && middle.height() < 40);
    }

    void zeroSideGivesAnEmptyPicture()
    {
        for (int side : {0, -5}) {
            const auto picture = DrawTarget(Target{.side = side});
            QCOMPARE(picture->Width(), 0);
            QCOMPARE(picture->Height(), 0);
            QVERIFY(picture->Empty());
        }
    }

    void zeroStepFails()
    {
        try {
            DrawTarget(Target{.step = 0});
            QFAIL("no error raised");
        } catch (const EZeroDivide& e) {
            QCOMPARE(e.Message(), QStringLiteral("Floating point division by zero"));
        }
        try {
            DrawTarget(Target{.step = 0, .scoring = 0});
            QFAIL("no error raised");
        } catch (const EInvalidOp& e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid floating point operation"));
        }
    }

    // The picture is made before the ring count is divided.
    void hugeSideFailsBeforeTheDivision()
    {
        try {
            DrawTarget(Target{.side = 2000000000, .step = 0});
            QFAIL("no error raised");
        } catch (const EOutOfResources& e) {
            QCOMPARE(e.Message(), QStringLiteral("Out of system resources"));
        }
    }

    void defaultPicture()
    {
        const QImage image = pixels(Target{});
        QCOMPARE(image.size(), QSize(1000, 1000));
        // Filled centre and filled rings 2 and 3 in the line colour.
        QCOMPARE(PixelAt(image, 500, 500), clBlack);
        const auto diagonal = [](double r) { return int(std::lround(500 + r / std::sqrt(2.0))); };
        QCOMPARE(PixelAt(image, diagonal(112), diagonal(112)), clBlack);
        // The background-coloured circle dividing filled rings 2 and 3 (radius 90).
        QVERIFY(qGray(image.pixel(diagonal(90), diagonal(90))) > 240);
        // Open ring 4 in the background colour, its outline at radius 180 dark.
        QCOMPARE(PixelAt(image, diagonal(157), diagonal(157)), clWhite);
        QVERIFY(qGray(image.pixel(diagonal(180), diagonal(180))) < 100);
        // The outermost outline, radius 450.
        QVERIFY(qGray(image.pixel(diagonal(450), diagonal(450))) < 100);
        // Outside every ring: background.
        QCOMPARE(PixelAt(image, 20, 980), clWhite);

        // The label "90" of filled ring 2, left of the centre at w = 67.5: a box
        // in the line colour with the digits in the background colour.
        const QRect box90(500 - 68 - 12, 500 - 10, 24, 20);
        QVERIFY(CountColor(image, box90, clWhite) > 20);
        QVERIFY(CountColor(image, box90, clBlack) > 200);
        // The label "50" of open ring 6 at w = 247.5: dark digits on white.
        const QRect box50(500 - 248 - 12, 500 - 10, 24, 20);
        QVERIFY(CountColor(image, box50, clBlack) > 20);
    }

    void colouredTarget()
    {
        const QImage image = pixels(
            Target{.side = 600, .spacing = 20, .backgroundColour = yellow, .lineColour = navy, .textColour = red});
        QCOMPARE(PixelAt(image, 300, 300), navy);
        QCOMPARE(PixelAt(image, 5, 5), yellow);
        // The heading in the text colour.
        QVERIFY(CountColor(image, QRect(0, 15, 600, 24), red) > 50);
    }

    // Two billion rings whose radii overflow 32 bits before any covers the
    // picture have no defined form; the renderer still returns the picture.
    void overflowingRingsFinish_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::newRow("most negative") << int(INT32_MIN);
        QTest::newRow("most positive") << int(INT32_MAX);
        QTest::newRow("two billion") << 2000000000;
    }
    void overflowingRingsFinish()
    {
        QFETCH(int, spacing);
        const auto picture = DrawTarget(Target{.side = 500, .spacing = spacing, .step = 1, .scoring = INT32_MAX});
        QCOMPARE(picture->Width(), 500);
        QCOMPARE(picture->Height(), 500);
    }

    // A label font a billion pixels high: the one filled ring covers the
    // picture, and its labels, far outside, leave no trace in it.
    void hugeLabelsStayOutside()
    {
        const QImage image =
            pixels(Target{.side = 400, .spacing = 2000000000, .step = 10, .scoring = 90, .lineColour = navy});
        QCOMPARE(CountColor(image, image.rect(), navy), qsizetype(400) * 400);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    DrawTargetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_drawtarget.moc"
