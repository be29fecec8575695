// Fitting a picture into the preview area, and its reduction.
#include "platform/preview.h"

#include <QPainter>
#include <QTest>

#include <cmath>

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
                darkest = std::min(darkest, qGray(small.pixel(int(centre + r * std::cos(a)), int(centre + r * std::sin(a)))));
            }
            QVERIFY2(darkest < 190, qPrintable(QStringLiteral("gap at %1 degrees").arg(degree)));
        }
        // Flat areas keep their colour exactly.
        QCOMPARE(small.pixel(337, 337), qRgb(255, 255, 255));
        // The same size again is the kept result.
        QCOMPARE(reduced.At(picture, QSize(675, 675)).constBits(), small.constBits());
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
