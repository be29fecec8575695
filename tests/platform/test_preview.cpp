// Fitting a picture into the preview area, and its reduction.
#include "platform/raster/reduction.h"
#include "platform/widgets/image.h"

#include <QPainter>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using platform::FitPictureRect;

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("placed");
        const QSize design(703, 675);
        QTest::newRow("2480 reduced to the area's height") << QSize(2480, 2480) << design << QRect(14, 0, 675, 675);
        QTest::newRow("500 at natural size") << QSize(500, 500) << design << QRect(101, 87, 500, 500);
        QTest::newRow("675 fits exactly") << QSize(675, 675) << design << QRect(14, 0, 675, 675);
        QTest::newRow("676 reduced") << QSize(676, 676) << design << QRect(14, 0, 675, 675);
        QTest::newRow("narrow area") << QSize(2480, 2480) << QSize(400, 675) << QRect(0, 137, 400, 400);
        QTest::newRow("wide picture") << QSize(1000, 500) << design << QRect(0, 162, 703, 351);
        QTest::newRow("tall picture") << QSize(500, 1000) << design << QRect(183, 0, 337, 675);
        QTest::newRow("wide, then height-bound") << QSize(2000, 1990) << QSize(703, 300) << QRect(201, 0, 301, 300);
        QTest::newRow("zero width too tall") << QSize(0, 800) << design << QRect(0, 0, 703, 675);
        QTest::newRow("empty picture") << QSize(0, 0) << design << QRect(351, 337, 0, 0);
    }
    void placement()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRect, placed);
        QCOMPARE(FitPictureRect(picture, area), placed);
    }

    // A 3-pixel circle in a 2400 px picture shown at 675 px stays a closed
    // circle: every direction meets a clearly dark pixel near its radius.
    void reductionKeepsThinRingsVisible()
    {
        QImage picture(2400, 2400, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 3));
            painter.drawEllipse(QPointF(1200, 1200), 1000, 1000);
        }
        platform::ReducedPicture reduced;
        const QImage& small = reduced.At(picture, QSize(675, 675));
        QCOMPARE(small.size(), QSize(675, 675));
        const double radius = 1000.0 * 675 / 2400, centre = 337.5;
        for (int degree = 0; degree < 360; ++degree) {
            int darkest = 255;
            for (double r = radius - 2; r <= radius + 2; r += 0.5) {
                const double a = degree * M_PI / 180;
                darkest =
                    std::min(darkest, qGray(small.pixel(int(centre + r * std::cos(a)), int(centre + r * std::sin(a)))));
            }
            QVERIFY2(darkest < 190, qPrintable(QStringLiteral("gap at %1 degrees").arg(degree)));
        }
        // Flat areas keep their colour exactly.
        QCOMPARE(small.pixel(337, 337), qRgb(255, 255, 255));
        // The same size again is the kept result.
        QCOMPARE(reduced.At(picture, QSize(675, 675)).constBits(), small.constBits());
    }

    // Every target pixel is the rounded mean of the source pixels whose
    // centres fall into it, for odd widths, bands taller than 256 rows and
    // saturated channels alike (against a plain reference).
    void reductionIsTheMean_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4800 to 675") << QSize(4800, 4800) << QSize(675, 675);
        QTest::newRow("odd widths") << QSize(1003, 517) << QSize(331, 170);
        QTest::newRow("bands of 300 rows") << QSize(7, 600) << QSize(3, 2);
        QTest::newRow("one column of 1000 rows") << QSize(1, 1000) << QSize(1, 1);
        QTest::newRow("wider target than columns") << QSize(3, 40) << QSize(5, 4);
    }
    void reductionIsTheMean()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, size);
        QImage source(picture, QImage::Format_RGB32);
        std::uint32_t state = 12345;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                state = state * 1664525u + 1013904223u;
                // Mostly saturated values, the worst case for packed sums.
                const int bright = (state >> 28) < 12 ? 255 : int((state >> 8) & 0xFF);
                source.setPixel(x, y, qRgb(bright, int((state >> 16) & 0xFF) | 0xF0, 255 - bright));
            }
        const QImage reduced = platform::ReducePicture(source, size);
        QCOMPARE(reduced.size(), size);
        const auto cell = [](int i, int from, int to) {
            return std::min(to - 1, int((std::int64_t(2 * i + 1) * to) / (2 * std::int64_t(from))));
        };
        std::vector<std::array<std::uint64_t, 4>> sums(std::size_t(size.width() * size.height()));
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                auto& sum = sums[std::size_t(cell(y, source.height(), size.height()) * size.width() +
                                             cell(x, source.width(), size.width()))];
                const QRgb p = source.pixel(x, y);
                sum[0] += std::uint64_t(qRed(p));
                sum[1] += std::uint64_t(qGreen(p));
                sum[2] += std::uint64_t(qBlue(p));
                sum[3] += 1;
            }
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const auto& sum = sums[std::size_t(y * size.width() + x)];
                if (sum[3] == 0)
                    continue; // no source pixel falls into it
                const auto mean = [&](int k) { return int((sum[std::size_t(k)] + sum[3] / 2) / sum[3]); };
                QCOMPARE(reduced.pixel(x, y), qRgb(mean(0), mean(1), mean(2)));
            }
    }

    void naturalSizeIsThePictureItself()
    {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        platform::ReducedPicture reduced;
        QCOMPARE(reduced.At(picture, QSize(20, 20)).constBits(), picture.constBits());
    }
};

QTEST_APPLESS_MAIN(PreviewTest)
#include "test_preview.moc"
