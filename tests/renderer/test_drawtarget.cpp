// The target renderer: the canvas calls it makes (recorded), and the pixels
// of a few rendered pictures.
#include "platform/base/apptitle.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"
#include "tests/support/pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <cmath>

using namespace platform;
using renderer::DrawTarget;
using Op = CanvasCall::Op;

namespace {

using Params = renderer::Target;

std::unique_ptr<TBitmap> render(const Params& p)
{
    return DrawTarget(p);
}

std::vector<CanvasCall> record(const Params& p)
{
    CanvasRecording recording;
    render(p);
    return recording.Calls();
}

std::vector<CanvasCall> only(const std::vector<CanvasCall>& calls, Op op)
{
    std::vector<CanvasCall> result;
    for (const CanvasCall& call : calls)
        if (call.op == op)
            result.push_back(call);
    return result;
}

// The labels drawn, in order (the heading and the credit line excluded).
QStringList labels(const std::vector<CanvasCall>& calls)
{
    QStringList texts;
    for (const CanvasCall& call : only(calls, Op::TextOut))
        texts << call.text;
    return texts.mid(2);
}

// The measured value of the last TextWidth or TextHeight before call `index`.
std::int64_t lastMeasure(const std::vector<CanvasCall>& calls, size_t index, Op op)
{
    for (size_t i = index; i-- > 0;)
        if (calls[i].op == op)
            return calls[i].result;
    return -1;
}

} // namespace

class DrawTargetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationTitle(renderer::ApplicationTitleText()); }

    void creditLineNamesTheTitle()
    {
        QCOMPARE(renderer::CreditLine(), QStringLiteral("Tarcza strzelecka wygenerowana przez \"Brovik - rysownik tarcz\""));
        QCOMPARE(renderer::CreditLine().size(), 62);
    }

    void defaultLayoutCalls()
    {
        const auto calls = record(Params{});
        // Background first, with the solid background brush.
        QCOMPARE(calls.front().op, Op::FillRect);
        QCOMPARE((std::array{calls[0].x1, calls[0].y1, calls[0].x2, calls[0].y2}), (std::array{0, 0, 1000, 1000}));
        QCOMPARE(calls[0].brush.Color, clWhite);
        QCOMPARE(calls[0].brush.Style, TBrushStyle::bsSolid);

        const auto texts = only(calls, Op::TextOut);
        // Heading: Verdana 40, clear brush, centred, y 15.
        const CanvasCall& heading = texts[0];
        QCOMPARE(heading.text, QStringLiteral("TARCZA STRZELECKA"));
        QCOMPARE(heading.font.Name, QStringLiteral("Verdana"));
        QCOMPARE(heading.font.Height, 40);
        QCOMPARE(heading.brush.Style, TBrushStyle::bsClear);
        QCOMPARE(heading.y1, 15);
        const auto widths = only(calls, Op::TextWidth);
        QCOMPARE(heading.x1, 500 - std::int32_t(widths[0].result) / 2);
        // Credit line: height 25, flush with the bottom-right corner.
        const CanvasCall& credit = texts[1];
        QCOMPARE(credit.text, renderer::CreditLine());
        QCOMPARE(credit.font.Height, 25);
        QCOMPARE(credit.brush.Style, TBrushStyle::bsClear);
        const auto heights = only(calls, Op::TextHeight);
        QCOMPARE(credit.x1 + widths[1].result, 1000);
        QCOMPARE(credit.y1 + heights[0].result, 1000);

        // Ten rings, outermost first, radii 450 down to 45 around (500, 500).
        const auto ellipses = only(calls, Op::Ellipse);
        QCOMPARE(ellipses.size(), size_t(10));
        for (int k = 0; k < 10; ++k) {
            const int ring = 10 - k, r = 45 * ring;
            const CanvasCall& e = ellipses[k];
            QCOMPARE((std::array{e.x1, e.y1, e.x2, e.y2}), (std::array{500 - r, 500 - r, 500 + r, 500 + r}));
            const bool filled = ring <= 3;
            QCOMPARE(e.brush.Color, filled ? clBlack : clWhite);
            QCOMPARE(e.brush.Style, TBrushStyle::bsSolid);
            QCOMPARE(e.pen.Color, filled ? clWhite : clBlack);
            QCOMPARE(e.pen.Width, filled ? 5 : 3);
            QCOMPARE(e.font.Color, filled ? clWhite : clBlack);
            QCOMPARE(e.font.Height, 22);
        }
        // Rings 10 to 2 labelled 10 up to 90, four times each; ring 1 (100) none.
        QStringList expected;
        for (int value = 10; value <= 90; value += 10)
            expected << QString::number(value) << QString::number(value) << QString::number(value) << QString::number(value);
        QCOMPARE(labels(calls), expected);
    }

    // Labels sit around the point at distance w = (i - 1/2) x Spacing on each
    // axis; with an odd spacing every position is a half and goes to the even
    // neighbour.
    void labelPositionsRoundHalvesToEven()
    {
        const auto calls = record(Params{});
        int ring = 10, position = 0;
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].op != Op::TextOut || calls[i].text == QStringLiteral("TARCZA STRZELECKA") ||
                calls[i].text == renderer::CreditLine())
                continue;
            const long double w = (ring - 0.5L) * 45;
            const long double tw = lastMeasure(calls, i, Op::TextWidth) / 2;
            const long double th = lastMeasure(calls, i, Op::TextHeight) / 2;
            const long double along[] = {500 - w - tw, 500 + w - tw, 500 + w - th, 500 - w - th};
            const int actual = position < 2 ? calls[i].x1 : calls[i].y1;
            const int across = position < 2 ? calls[i].y1 : calls[i].x1;
            QCOMPARE(std::fabs(actual - along[position]), 0.5L);
            QCOMPARE(actual % 2, 0);
            QCOMPARE(across, position < 2 ? 500 - int(th) : 500 - int(tw));
            if (++position == 4) {
                position = 0;
                --ring;
            }
        }
        QCOMPARE(ring, 1);
    }

    void ringCounts_data()
    {
        QTest::addColumn<int>("scoring");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("rings");
        QTest::addColumn<int>("unlabelledRing"); // 0: every ring labelled
        QTest::newRow("2.5 gives 2") << 50 << 20 << 2 << 0;
        QTest::newRow("7.5 gives 8") << 150 << 20 << 8 << 0;
        QTest::newRow("0.5 gives none") << 10 << 20 << 0 << 0;
        QTest::newRow("100 on the outermost") << 1000 << 100 << 10 << 10;
        QTest::newRow("100 on ring 11") << 200 << 10 << 20 << 11;
        QTest::newRow("negative step") << 100 << -10 << 0 << 0;
        QTest::newRow("negative scoring and step") << -50 << -10 << 5 << 0;
        QTest::newRow("32-bit ring count wraps negative") << int(-2147483647 - 1) << -1 << 0 << 0;
    }
    void ringCounts()
    {
        QFETCH(int, scoring);
        QFETCH(int, step);
        QFETCH(int, rings);
        QFETCH(int, unlabelledRing);
        Params p;
        p.side = 400;
        p.spacing = 10;
        p.scoring = scoring;
        p.step = step;
        const auto calls = record(p);
        QCOMPARE(only(calls, Op::Ellipse).size(), size_t(rings));
        QStringList expected;
        for (int ring = rings; ring >= 1; --ring) {
            if (ring == unlabelledRing)
                continue;
            const QString value = QString::number(scoring - (ring - 1) * step);
            expected << value << value << value << value;
        }
        QCOMPARE(labels(calls), expected);
    }

    void filledRings_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("filledCount");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -4 << 0;
        QTest::newRow("all") << 10 << 10;
        QTest::newRow("more than rings") << 1000 << 10;
    }
    void filledRings()
    {
        QFETCH(int, filled);
        QFETCH(int, filledCount);
        Params p;
        p.filledRings = filled;
        int count = 0;
        for (const CanvasCall& e : only(record(p), Op::Ellipse))
            count += e.pen.Width == 5 && e.brush.Color == clBlack;
        QCOMPARE(count, filledCount);
    }

    void zeroSpacingShrinksEverythingToTheCentre()
    {
        Params p;
        p.spacing = 0;
        const auto calls = record(p);
        for (const CanvasCall& e : only(calls, Op::Ellipse))
            QCOMPARE((std::array{e.x1, e.y1, e.x2, e.y2}), (std::array{500, 500, 500, 500}));
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].op != Op::TextOut || calls[i].font.Height != 0 || calls[i].text == renderer::CreditLine())
                continue;
            QCOMPARE(calls[i].x1, 500 - int(lastMeasure(calls, i, Op::TextWidth) / 2));
            QCOMPARE(calls[i].y1, 500 - int(lastMeasure(calls, i, Op::TextHeight) / 2));
        }
    }

    void negativeSpacingMirrorsLabels()
    {
        Params p;
        p.spacing = -45;
        const auto calls = record(p);
        const auto ellipses = only(calls, Op::Ellipse);
        // Ring 10: corners come swapped.
        QCOMPARE((std::array{ellipses[0].x1, ellipses[0].x2}), (std::array{950, 50}));
        QCOMPARE(ellipses[0].font.Height, -22);
        const auto texts = only(calls, Op::TextOut);
        // Ring 10's left label lands right of the centre, its bottom one above it.
        QVERIFY(texts[2].x1 > 500);
        QVERIFY(texts[3].x1 < 500);
        QVERIFY(texts[4].y1 < 500);
        QVERIFY(texts[5].y1 > 500);
    }

    void smallSidesUseDefaultFontSize()
    {
        Params p;
        p.side = 24;
        p.spacing = 1;
        const auto texts = only(record(p), Op::TextOut);
        QCOMPARE(texts[0].font.Height, 0); // 24 div 25
        QCOMPARE(texts[1].font.Height, 0); // 24 div 40
        QCOMPARE(texts[2].font.Height, 0); // 1 div 2
    }

    void zeroSideGivesAnEmptyPicture()
    {
        for (int side : {0, -5}) {
            Params p;
            p.side = side;
            const auto picture = render(p);
            QCOMPARE(picture->Width(), 0);
            QCOMPARE(picture->Height(), 0);
            QVERIFY(picture->Empty());
        }
    }

    void zeroStepFails()
    {
        Params p;
        p.step = 0;
        try {
            render(p);
            QFAIL("no error raised");
        } catch (const EZeroDivide& e) {
            QCOMPARE(e.Message(), QStringLiteral("Floating point division by zero"));
        }
        p.scoring = 0;
        try {
            render(p);
            QFAIL("no error raised");
        } catch (const EInvalidOp& e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid floating point operation"));
        }
    }

    // The picture is made before the ring count is divided.
    void hugeSideFailsBeforeTheDivision()
    {
        Params p;
        p.side = 2000000000;
        p.step = 0;
        try {
            render(p);
            QFAIL("no error raised");
        } catch (const EOutOfResources& e) {
            QCOMPARE(e.Message(), QStringLiteral("Out of system resources"));
        }
    }

    void defaultPicture()
    {
        const auto picture = render(Params{});
        const QImage& image = picture->Image();
        QCOMPARE(image.size(), QSize(1000, 1000));
        using testsupport::PixelAt;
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
        QVERIFY(testsupport::CountColor(image, box90, clWhite) > 20);
        QVERIFY(testsupport::CountColor(image, box90, clBlack) > 200);
        // The label "50" of open ring 6 at w = 247.5: dark digits on white.
        const QRect box50(500 - 248 - 12, 500 - 10, 24, 20);
        QVERIFY(testsupport::CountColor(image, box50, clBlack) > 20);

        // The heading's ink starts at y 15 or a little below, centred.
        const QRect heading = testsupport::InkBounds(image, QRect(0, 0, 1000, 60), clWhite);
        QVERIFY(heading.top() >= 15 && heading.top() < 30);
        QVERIFY(std::abs((heading.left() + heading.right()) / 2 - 500) <= 3);
        // The credit line's ink ends at the right and bottom edges.
        const QRect credit = testsupport::InkBounds(image, QRect(400, 960, 600, 40), clWhite);
        QVERIFY2(credit.right() >= 994, qPrintable(QString::number(credit.right())));
        QVERIFY2(credit.bottom() >= 990, qPrintable(QString::number(credit.bottom())));
    }

    void colouredTarget()
    {
        Params p;
        p.side = 600;
        p.spacing = 20;
        p.backgroundColour = 0x00FFFF; // yellow
        p.lineColour = 0x800000; // navy
        p.textColour = 0x0000FF; // red
        const auto picture = render(p);
        const QImage& image = picture->Image();
        QCOMPARE(testsupport::PixelAt(image, 300, 300), TColor(0x800000));
        QCOMPARE(testsupport::PixelAt(image, 5, 5), TColor(0x00FFFF));
        // The heading in the font colour.
        QVERIFY(testsupport::CountColor(image, QRect(0, 15, 600, 24), 0x0000FF) > 50);
    }

    // Very many rings: the rings that cannot show are left out, and the
    // picture is the same as when every ring is drawn.
    void manyRingsGiveTheSamePicture_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("scoring");
        QTest::newRow("spacing 1") << 1 << 6000;
        QTest::newRow("spacing -2") << -2 << 6000;
        QTest::newRow("spacing 0") << 0 << 6000;
        QTest::newRow("spacing 0, centre worth 100") << 0 << 100;
    }
    void manyRingsGiveTheSamePicture()
    {
        QFETCH(int, spacing);
        QFETCH(int, scoring);
        Params p;
        p.side = 300;
        p.spacing = spacing;
        p.scoring = scoring;
        p.step = 1;
        p.filledRings = 150;
        std::int32_t& threshold = renderer::detail::RingSkipThreshold();
        const std::int32_t saved = threshold;
        threshold = 10;
        const QImage skipped = render(p)->Image();
        threshold = INT32_MAX;
        const QImage full = render(p)->Image();
        threshold = saved;
        QCOMPARE(skipped, full);
    }

    void twoBillionRingsFinish()
    {
        Params p;
        p.side = 500;
        p.scoring = 2147483647;
        p.step = 1;
        for (int spacing : {45, 0, 1, -2147483647 - 1, 2147483647, 2000000000}) {
            p.spacing = spacing;
            QElapsedTimer timer;
            timer.start();
            const auto picture = render(p);
            QCOMPARE(picture->Width(), 500);
            QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(spacing)));
        }
    }

    // Huge label fonts are measured scaled: with Spacing 2,000,000,000 the
    // label font is a billion pixels high.
    void hugeLabelFontMeasuresScaled()
    {
        Params p;
        p.side = 400;
        p.spacing = 2000000000;
        p.scoring = 90; // ring 1 labelled "90"
        p.step = 10;
        CanvasRecording recording;
        render(p);
        const auto widths = only(recording.Calls(), Op::TextWidth);
        const auto heights = only(recording.Calls(), Op::TextHeight);
        QCOMPARE(widths.back().text, QStringLiteral("90"));
        QVERIFY(widths.back().result > 500000000 && widths.back().result < 1500000000);
        QVERIFY(heights.back().result <= 1000000000 && heights.back().result > 990000000);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    DrawTargetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_drawtarget.moc"
