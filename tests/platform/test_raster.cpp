// A picture's circles, large fills and large texts are drawn on its pixels
// directly. The circles are checked against their true geometry, the texts
// against Qt's own drawing of them.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colours.h"
#include "platform/graphics/fonts.h"
#include "platform/raster/raster.h"
#include "platform/raster/reduction.h"
#include "platform/raster/text_mask.h"
#include "tests/support/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using namespace platform;
using testsupport::Blank;
using testsupport::CountColor;
using testsupport::PixelAt;

namespace {

// Returns a picture of the given size with every pixel white; largeTextsMatchQtsDrawing draws its
// Qt reference on it.
QImage white(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The largest difference of a channel between the two pictures.
int largestDifference(const QImage& ours, const QImage& reference)
{
    // Reads the same position in reference for every pixel of ours, so reference must be at least
    // as large; 0 means every pixel matches in red, green and blue, and alpha is not compared.
    int largest = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = reference.pixel(x, y);
            // The initializer-list form of std::max takes the running largest and the three
            // channel gaps in one call.
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    return largest;
}

// Rings, labels and texts as a target has them, on a white background
// filled whole or in two halves.
std::unique_ptr<TBitmap> targetScene(bool whole)
{
    // Both variants draw the same rings and texts; only the background fill differs, so
    // knownBackgroundChangesNoPixelOfAPicture can compare a picture known to be white with one
    // that is not.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetWidth(900);
    bitmap->SetHeight(900);
    TCanvas& canvas = bitmap->Canvas();
    canvas.Brush.SetColor(clWhite);
    if (whole) {
        canvas.FillRect(0, 0, 900, 900);
    } else {
        // The two fills together cover the same area as the single fill, yet the canvas is then
        // not held to be white.
        canvas.FillRect(0, 0, 900, 450);
        canvas.FillRect(0, 450, 900, 900);
    }
    canvas.Font.Name = QStringLiteral("Verdana");
    // A clear brush makes TextOut draw the glyphs without a filled box behind them.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Height = 120;
    canvas.TextOut(200, 10, QStringLiteral("TARCZA"));
    canvas.Font.Height = 20;
    canvas.TextOut(600, 870, QStringLiteral("Tarcza strzelecka"));
    // Rings go from the outermost (ring 10, radius 420) to the innermost (ring 1, radius 42), so
    // each smaller circle is painted over the inside of the one before.
    for (int ring = 10; ring >= 1; --ring) {
        // Rings 1 to 3 are black with a white pen and white labels; the others are white with a
        // black pen and black labels.
        const bool filled = ring <= 3;
        canvas.Brush.SetColor(filled ? clBlack : clWhite);
        canvas.Pen.Color = filled ? clWhite : clBlack;
        canvas.Font.Color = filled ? clWhite : clBlack;
        canvas.Pen.Width = filled ? 5 : 3;
        // Label heights alternate: 20 on even rings, 80 on odd ones.
        canvas.Font.Height = ring % 2 == 0 ? 20 : 80;
        // For ring 4, radius is 168 and inner is 126; the hole then spans 324..575 on both axes, a
        // square 252 wide that bounds the next smaller circle.
        const int radius = ring * 42, inner = (ring - 1) * 42;
        // Ring 1 has nothing drawn inside it, so it gets an empty rect and no hole.
        const QRect hole =
            ring > 1 ? QRect(QPoint(450 - inner, 450 - inner), QPoint(449 + inner, 449 + inner)) : QRect();
        // The hole marks the inside that the next ring paints over; leftOutInsideComesOutTheSame
        // checks that passing it changes no pixel.
        canvas.Ellipse(450 - radius, 450 - radius, 450 + radius, 450 + radius, hole);
        // Each label sits 10 pixels inside the ring's left edge, just above the centre line.
        canvas.TextOut(450 - radius + 10, 440, QString::number(ring * 10));
    }
    // A last white square covers part of the heading and the outer rings, painting over pixels
    // already drawn.
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect(100, 100, 300, 300);
    return bitmap;
}

} // namespace

class RasterTest : public QObject {
    Q_OBJECT
private slots:
    // The rows cover odd and even diameters, pens from 1 to 12, an outline-only circle, and
    // circles cut by the 820-pixel picture or larger than it.
    void circlesCoverTheirTrueArea_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("filled");
        QTest::newRow("small, thin pen") << 5 << 5 << 31 << 1 << true;
        QTest::newRow("ring of 3") << 10 << 10 << 801 << 3 << true;
        QTest::newRow("ring of 5, even diameter") << 50 << 60 << 400 << 5 << true;
        QTest::newRow("outline only") << 20 << 30 << 301 << 3 << false;
        QTest::newRow("wide pen") << 40 << 40 << 500 << 12 << true;
        QTest::newRow("cut by the edges") << -150 << -200 << 500 << 3 << true;
        QTest::newRow("larger than the picture") << -300 << -250 << 1400 << 5 << true;
    }
    // Each pixel is laid on with the part of its square that the disc and the
    // pen's band cover, the fill first: the reference measures those parts
    // on a grid of 16 x 16 points in every pixel near the curve.
    void circlesCoverTheirTrueArea()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, diameter);
        QFETCH(int, penWidth);
        QFETCH(bool, filled);
        const int side = 820;
        const TColor fill = 0x2040C0, outline = 0x10A030;

        // The reference below starts every channel at 255, so the test relies on this blank
        // picture being white.
        auto bitmap = Blank(side, side);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Brush.SetColor(fill);
        if (!filled)
            canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Pen.Color = outline;
        canvas.Pen.Width = penWidth;
        // Ellipse takes the bounding box as left, top, right, bottom; for the first row the box
        // runs from 5 to 36.
        canvas.Ellipse(left, top, left + diameter, top + diameter);
        const QImage& image = bitmap->Image();

        // The curve runs through the centres of the bounding box's edge pixels.
        const double cx = left + diameter / 2.0, cy = top + diameter / 2.0, r = (diameter - 1) / 2.0;
        // half is the pen band's half-width: with a pen of 3, points within 1.5 of the curve are
        // in the band.
        const double half = penWidth / 2.0;
        const QColor fillColour = ToQColor(fill), penColour = ToQColor(outline);
        // Blends over onto under by share, e.g. lay(255, 100, 0.25) = 255 + (100 - 255) * 0.25 =
        // 216.25.
        auto lay = [](double under, double over, double share) { return under + (over - under) * share; };
        int largest = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Pixels far from the curve are wholly inside or outside the disc and the band,
                // judged by their centre alone.
                const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                double inDisc = distance < r ? 1 : 0, inBand = std::fabs(distance - r) < half ? 1 : 0;
                // A pixel's square reaches at most about 0.71 from its centre, so only pixels
                // within half + 1 of the curve can be partly covered; those are measured with 256
                // sample points.
                if (std::fabs(distance - r) < half + 1) {
                    int disc = 0, band = 0;
                    for (int sy = 0; sy < 16; ++sy)
                        for (int sx = 0; sx < 16; ++sx) {
                            const double d = std::hypot(x + (sx + 0.5) / 16 - cx, y + (sy + 0.5) / 16 - cy);
                            disc += d < r;
                            band += std::fabs(d - r) < half;
                        }
                    // E.g. 128 of the 256 points inside the disc gives a share of 0.5.
                    inDisc = disc / 256.0;
                    inBand = band / 256.0;
                }
                // Without a fill the disc adds nothing, and the pixel stays white except where the
                // band covers it.
                if (!filled)
                    inDisc = 0;
                const QRgb ours = image.pixel(x, y);
                const int channels[3][3] = {{qRed(ours), fillColour.red(), penColour.red()},
                                            {qGreen(ours), fillColour.green(), penColour.green()},
                                            {qBlue(ours), fillColour.blue(), penColour.blue()}};
                for (const auto& channel : channels) {
                    // The fill is laid on white first, then the pen over that result, each by its
                    // measured share.
                    const double expected = lay(lay(255, channel[1], inDisc), channel[2], inBand);
                    largest = std::max(largest, int(std::lround(std::fabs(channel[0] - expected))));
                }
            }
        // The worst channel error over the whole picture may be at most 10 of 255; the failure
        // message shows it.
        QVERIFY2(largest <= 10, qPrintable(QString::number(largest)));
    }

    // Leaving out the inside that is painted over afterwards changes no pixel.
    void leftOutInsideComesOutTheSame()
    {
        // Draws a white circle with a 3-pixel black pen, then a black circle with a 5-pixel white
        // pen inside it; leaveOut passes the second circle's area as the hole of the first.
        auto ring = [](bool leaveOut) {
            auto bitmap = Blank(900, 900);
            TCanvas& canvas = bitmap->Canvas();
            canvas.Brush.SetColor(clWhite);
            canvas.Pen.Color = clBlack;
            canvas.Pen.Width = 3;
            // The corners are inclusive, so this is the 600-pixel square from 150 to 749 that
            // bounds the second circle.
            const QRect inner(QPoint(150, 150), QPoint(749, 749));
            canvas.Ellipse(50, 50, 850, 850, leaveOut ? inner : QRect());
            canvas.Brush.SetColor(clBlack);
            canvas.Pen.Color = clWhite;
            canvas.Pen.Width = 5;
            canvas.Ellipse(150, 150, 750, 750);
            // copy() detaches the pixels, since the bitmap goes out of scope when the lambda
            // returns.
            return bitmap->Image().copy();
        };
        QCOMPARE(ring(true), ring(false));
    }

    // Fills in the colour the picture was filled with reach only what was
    // painted since; the pictures come out as if every fill reached all.
    // Random scenes of fills, circles and texts, drawn with what is known of
    // the pixels followed and not.
    void knownPixelsChangeNothing_data()
    {
        QTest::addColumn<unsigned>("seed");
        // Eight fixed seeds make every run draw the same eight scenes.
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void knownPixelsChangeNothing()
    {
        QFETCH(unsigned, seed);
        // Multiplying by a fixed odd constant spreads the small seeds into distinct starting
        // states.
        std::uint32_t state = seed * 2654435761u;
        // A linear congruential step; the bits above the lowest 8 are reduced modulo below, e.g.
        // random(3) gives 0, 1 or 2. below must be positive.
        auto random = [&](int below) {
            state = state * 1664525u + 1013904223u;
            return int((state >> 8) % unsigned(below));
        };
        const std::uint32_t colours[3] = {0xFFFFFFFFu, 0xFF000000u, 0xFF2080C0u};
        const int width = 700, height = 500;
        // The two buffers receive the same operations with the same arguments; followed is drawn
        // with painted runs recorded, plain without, and any difference fails the test.
        std::vector<std::uint32_t> followed(std::size_t(width) * height), plain(followed.size());
        PaintedRuns runs;
        const PixelBuffer withRuns{followed.data(), width, QRect(0, 0, width, height), &runs};
        const PixelBuffer without{plain.data(), width, QRect(0, 0, width, height)};
        // A 64 x 40 coverage mask in which about a third of the bytes are zero and the rest
        // random.
        std::vector<std::uint8_t> mask(64 * 40);
        for (std::uint8_t& m : mask)
            m = std::uint8_t(random(3) == 0 ? 0 : random(256));

        // Step 0 always fills the whole buffer, so the runs begin from a picture filled in one
        // colour; later steps pick a full fill, a partial fill, a mask, or, for three of the six
        // values, a circle.
        for (int step = 0; step < 60; ++step) {
            // The colour is drawn before the kind of step, so the order of random calls, and with
            // it the whole scene, depends only on the seed.
            const std::uint32_t colour = colours[random(3)];
            switch (step == 0 ? 0 : random(6)) {
            case 0: {
                FillPixels(withRuns, withRuns.bounds, colour);
                FillPixels(without, without.bounds, colour);
                break;
            }
            case 1: {
                // The area can start up to 50 pixels before the buffer, run past its far edges, or
                // be empty when a random size is 0.
                const QRect area(random(width) - 50, random(height) - 50, random(400), random(300));
                FillPixels(withRuns, area, colour);
                FillPixels(without, area, colour);
                break;
            }
            case 2: {
                // The mask can hang over any edge, by up to 32 pixels across or 20 down.
                const QPoint at(random(width) - 32, random(height) - 20);
                BlendMask(withRuns, QRect(at, QSize(64, 40)), at, mask.data(), 64, colour);
                BlendMask(without, QRect(at, QSize(64, 40)), at, mask.data(), 64, colour);
                break;
            }
            default: {
                Circle circle;
                // Halving a random integer puts centres on half pixels, from -50 to 649.5 across.
                circle.cx = random(width * 2) / 2.0 - 50;
                circle.cy = random(height * 2) / 2.0 - 50;
                // Radii run from 2 to 301.5 in steps of a half.
                circle.radius = 2 + random(600) / 2.0;
                circle.penWidth = 1 + random(8);
                circle.filled = random(4) != 0;
                circle.fill = colour;
                circle.pen = colours[random(3)];
                if (random(2) == 0) {
                    // The hole is a square centred on the circle with a half-side of up to 89% of
                    // the radius, e.g. radius 100 and a draw of 50 give a square 100 wide.
                    const double hole = circle.radius * random(90) / 100.0;
                    circle.hole = QRectF(circle.cx - hole, circle.cy - hole, 2 * hole, 2 * hole);
                }
                // The clip reaches 10 pixels past each edge of the 700 x 500 buffer.
                const QRect clip(-10, -10, width + 20, height + 20);
                DrawCircle(withRuns, clip, circle);
                DrawCircle(without, clip, circle);
                break;
            }
            }
        }
        QVERIFY(followed == plain);
    }

    // The same through the canvas: a picture whose background is filled
    // whole is known to be white where not painted since; one filled in two
    // halves only to have been black, and painted all over since.
    void knownBackgroundChangesNoPixelOfAPicture()
    {
        // known has a background filled whole, unknown one filled in two halves.
        const auto known = targetScene(true), unknown = targetScene(false);
        QVERIFY(known->Known() != nullptr && known->Known()->Holds(0xFFFFFFFFu));
        QVERIFY(unknown->Known() != nullptr && !unknown->Known()->Holds(0xFFFFFFFFu));
        // The extra knowledge may only change how the pixels are reached, never their values.
        QCOMPARE(known->Image(), unknown->Image());
    }

    // The preview's reduction reads only the painted pixels of such a
    // picture, and comes out the same as from all of them.
    void reductionOfAKnownPictureReadsLessForTheSame()
    {
        const auto picture = targetScene(true);
        const std::shared_ptr<const PaintedRuns> known = picture->Known();
        QVERIFY(known != nullptr);
        // The sizes cover an even three-quarter reduction, a strong one, an unequal ratio, and a
        // tiny result.
        for (const QSize size : {QSize(675, 675), QSize(100, 100), QSize(899, 450), QSize(3, 3)})
            QCOMPARE(ReducePicture(picture->Image(), size, known.get()), ReducePicture(picture->Image(), size));
        // Knowledge of another picture is not used.
        const auto other = Blank(900, 800);
        QCOMPARE(ReducePicture(picture->Image(), QSize(300, 300), other->Known().get()),
                 ReducePicture(picture->Image(), QSize(300, 300)));
    }

    void largeFillsAreExact_data()
    {
        QTest::addColumn<QRect>("area");
        // A 3000 x 700 picture filled whole, with odd edges, narrower than 8 pixels, and one row
        // high.
        QTest::newRow("whole lines") << QRect(0, 0, 3000, 700);
        QTest::newRow("odd edges") << QRect(3, 5, 2996, 685);
        QTest::newRow("narrower than a cache line") << QRect(1001, 0, 7, 700);
        QTest::newRow("one line of pixels") << QRect(17, 300, 2970, 1);
    }
    void largeFillsAreExact()
    {
        QFETCH(QRect, area);
        auto bitmap = Blank(3000, 700);
        bitmap->Canvas().Brush.SetColor(clRed);
        bitmap->Canvas().FillRect(area);
        const QImage& image = bitmap->Image();
        // The red count over the whole picture equals the area, so nothing outside it turned red;
        // the count inside equals it too, so every pixel of the area did, e.g. 3000 * 700 =
        // 2,100,000 for the first row.
        QCOMPARE(CountColor(image, image.rect(), clRed), qsizetype(area.width()) * area.height());
        QCOMPARE(CountColor(image, area, clRed), qsizetype(area.width()) * area.height());
    }

    void textMaskIsQtsDrawing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("italic");
        // The rows cover a short label, a heading, a long line, and slanted Polish glyphs at 300
        // pixels.
        QTest::newRow("a label") << QStringLiteral("90") << 108 << false;
        QTest::newRow("a heading") << QStringLiteral("TARCZA STRZELECKA") << 192 << false;
        QTest::newRow("a credit line, many strips wide")
            << QStringLiteral("Tarcza strzelecka wygenerowana przez \"Rysownik tarcz\"") << 120 << false;
        QTest::newRow("slanted glyphs across strips") << QStringLiteral("Zażółć gęślą jaźń WAVE") << 300 << true;
    }
    // The kept coverage of a text is Qt's drawing of the whole text into an
    // 8-bit alpha picture, pixel for pixel, however it is drawn.
    void textMaskIsQtsDrawing()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, italic);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(pixelSize);
        font.setItalic(italic);
        const QFontMetrics metrics(font);
        // The size is the advance by the font height, and both pictures are cut to it, including
        // any slanted glyph that overhangs.
        const QSize size(metrics.horizontalAdvance(text), metrics.height());
        // Alpha8 filled with 0 and drawn in opaque black leaves only the glyph coverage, 0 to 255
        // per pixel.
        QImage reference(size, QImage::Format_Alpha8);
        reference.fill(0);
        {
            QPainter painter(&reference);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setPen(QColor(0, 0, 0));
            painter.setFont(font);
            // The baseline sits at the ascent, so the text's top meets the picture's top.
            painter.drawText(QPointF(0, metrics.ascent()), text);
        }
        // TextMask gets the same font, baseline and size as the reference.
        const QImage mask = TextMask(font, metrics.ascent(), text, size);
        QCOMPARE(mask.size(), size);
        QVERIFY(mask == reference);
    }

    void largeTextsMatchQtsDrawing_data()
    {
        // The rows use heading size, texts cut at the top left and at the bottom right, and a
        // small text.
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("heading size") << 192 << QPoint(40, 30);
        QTest::newRow("cut at the top left") << 150 << QPoint(-37, -41);
        QTest::newRow("cut at the bottom right") << 120 << QPoint(500, 330);
        QTest::newRow("small") << 30 << QPoint(20, 20);
    }
    // Drawn twice, on two pictures: once while the text is new, once from
    // what was kept of it.
    void largeTextsMatchQtsDrawing()
    {
        QFETCH(int, height);
        QFETCH(QPoint, at);
        const QString text = QStringLiteral("TARCZA 90");
        TFont font;
        font.Name = QStringLiteral("Verdana");
        font.Height = height;
        font.Color = 0x3010E0;

        QImage reference = white(800, 400);
        {
            // MatchFont picks the font, height and ascent, so Qt draws the reference with the font
            // the canvas would choose.
            const MatchedFont match = MatchFont(font, &reference);
            // The clip is the text's box, advance by matched height, cut to the picture; e.g. at
            // (-37, -41) it starts at (0, 0).
            const QRect box =
                QRect(at, QSize(QFontMetrics(*match.font, &reference).horizontalAdvance(text), match.height)) &
                reference.rect();
            QPainter painter(&reference);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setClipRect(box);
            painter.setPen(ToQColor(font.Color));
            painter.setFont(*match.font);
            painter.drawText(QPointF(at.x(), at.y() + match.ascent), text);
        }
        // Each round draws on a new blank picture with the same font, text and position.
        for (int round = 0; round < 2; ++round) {
            auto bitmap = Blank(800, 400);
            bitmap->Canvas().Font = font;
            bitmap->Canvas().Brush.Style = TBrushStyle::bsClear;
            bitmap->Canvas().TextOut(at.x(), at.y(), text);
            const int largest = largestDifference(bitmap->Image(), reference);
            // No channel of any pixel may differ from Qt's drawing by more than 2 of 255.
            QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
            // More than 100 pixels must carry exactly the font colour, so the text was drawn with
            // solid strokes.
            QVERIFY(CountColor(bitmap->Image(), bitmap->Image().rect(), font.Color) > 100);
        }
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    RasterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_raster.moc"
