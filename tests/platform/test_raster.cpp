// A picture's circles, large fills and large texts are drawn on its pixels
// directly. The circles are checked against their true geometry, the texts
// against Qt's own drawing of them.
#include "platform/graphics.h"
#include "tests/support/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using namespace platform;
using testsupport::CountColor;
using testsupport::PixelAt;

namespace {

std::unique_ptr<TBitmap> blank(int width, int height, TColor colour = clWhite)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    bitmap->Canvas().Brush.SetColor(colour);
    bitmap->Canvas().FillRect(0, 0, width, height);
    return bitmap;
}

QImage white(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

struct Difference {
    int largest = 0;       // over the channels of every pixel
    qsizetype beyond8 = 0; // pixels with a channel off by more than 8
};

Difference compare(const QImage& ours, const QImage& reference)
{
    Difference difference;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = reference.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            difference.largest = std::max(difference.largest, d);
            difference.beyond8 += d > 8;
        }
    return difference;
}

} // namespace

class RasterTest : public QObject {
    Q_OBJECT
private slots:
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

        auto bitmap = blank(side, side);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Brush.SetColor(fill);
        if (!filled)
            canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Pen.Color = outline;
        canvas.Pen.Width = penWidth;
        canvas.Ellipse(left, top, left + diameter, top + diameter);
        const QImage& image = bitmap->Image();

        // The curve runs through the centres of the bounding box's edge pixels.
        const double cx = left + diameter / 2.0, cy = top + diameter / 2.0, r = (diameter - 1) / 2.0;
        const double half = penWidth / 2.0;
        const QColor fillColour = ToQColor(fill), penColour = ToQColor(outline);
        auto lay = [](double under, double over, double share) { return under + (over - under) * share; };
        int largest = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                double inDisc = distance < r ? 1 : 0, inBand = std::fabs(distance - r) < half ? 1 : 0;
                if (std::fabs(distance - r) < half + 1) {
                    int disc = 0, band = 0;
                    for (int sy = 0; sy < 16; ++sy)
                        for (int sx = 0; sx < 16; ++sx) {
                            const double d = std::hypot(x + (sx + 0.5) / 16 - cx, y + (sy + 0.5) / 16 - cy);
                            disc += d < r;
                            band += std::fabs(d - r) < half;
                        }
                    inDisc = disc / 256.0;
                    inBand = band / 256.0;
                }
                if (!filled)
                    inDisc = 0;
                const QRgb ours = image.pixel(x, y);
                const int channels[3][3] = {{qRed(ours), fillColour.red(), penColour.red()},
                                            {qGreen(ours), fillColour.green(), penColour.green()},
                                            {qBlue(ours), fillColour.blue(), penColour.blue()}};
                for (const auto& channel : channels) {
                    const double expected = lay(lay(255, channel[1], inDisc), channel[2], inBand);
                    largest = std::max(largest, int(std::lround(std::fabs(channel[0] - expected))));
                }
            }
        QVERIFY2(largest <= 10, qPrintable(QString::number(largest)));
    }

    // Leaving out the inside that is painted over afterwards changes no pixel.
    void leftOutInsideComesOutTheSame()
    {
        auto ring = [](bool leaveOut) {
            auto bitmap = blank(900, 900);
            TCanvas& canvas = bitmap->Canvas();
            canvas.Brush.SetColor(clWhite);
            canvas.Pen.Color = clBlack;
            canvas.Pen.Width = 3;
            const QRect inner(QPoint(150, 150), QPoint(749, 749));
            canvas.Ellipse(50, 50, 850, 850, leaveOut ? inner : QRect());
            canvas.Brush.SetColor(clBlack);
            canvas.Pen.Color = clWhite;
            canvas.Pen.Width = 5;
            canvas.Ellipse(150, 150, 750, 750);
            return bitmap->Image().copy();
        };
        QCOMPARE(ring(true), ring(false));
    }

    void largeFillsAreExact_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole lines") << QRect(0, 0, 3000, 700);
        QTest::newRow("odd edges") << QRect(3, 5, 2996, 685);
        QTest::newRow("narrower than a cache line") << QRect(1001, 0, 7, 700);
        QTest::newRow("one line of pixels") << QRect(17, 300, 2970, 1);
    }
    void largeFillsAreExact()
    {
        QFETCH(QRect, area);
        auto bitmap = blank(3000, 700);
        bitmap->Canvas().Brush.SetColor(clRed);
        bitmap->Canvas().FillRect(area);
        const QImage& image = bitmap->Image();
        QCOMPARE(CountColor(image, image.rect(), clRed), qsizetype(area.width()) * area.height());
        QCOMPARE(CountColor(image, area, clRed), qsizetype(area.width()) * area.height());
    }

    void largeTextsMatchQtsDrawing_data()
    {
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
            const MatchedFont match = MatchFont(font, &reference);
            const QRect box = QRect(at, QSize(QFontMetrics(*match.font, &reference).horizontalAdvance(text),
                                              match.height)) &
                              reference.rect();
            QPainter painter(&reference);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setClipRect(box);
            painter.setPen(ToQColor(font.Color));
            painter.setFont(*match.font);
            painter.drawText(QPointF(at.x(), at.y() + match.ascent), text);
        }
        for (int round = 0; round < 2; ++round) {
            auto bitmap = blank(800, 400);
            bitmap->Canvas().Font = font;
            bitmap->Canvas().Brush.Style = TBrushStyle::bsClear;
            bitmap->Canvas().TextOut(at.x(), at.y(), text);
            const Difference difference = compare(bitmap->Image(), reference);
            QVERIFY2(difference.largest <= 2, qPrintable(QString::number(difference.largest)));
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
