// The canvas and bitmap semantics that the renderer and the printer rely on.
#include "platform/base/sysutils.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colours.h"
#include "platform/graphics/fonts.h"
#include "tests/support/pictures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace platform;
using testsupport::Blank;
using testsupport::CountColor;
using testsupport::PixelAt;

class GraphicsTest : public QObject {
    Q_OBJECT
private slots:
    void colours()
    {
        QCOMPARE(ToQColor(clRed), QColor(255, 0, 0));
        QCOMPARE(ToQColor(0x00563412), QColor(0x12, 0x34, 0x56));
        QCOMPARE(FromQColor(QColor(0x12, 0x34, 0x56)), TColor(0x563412));
        QCOMPARE(ToQColor(clBtnFace), QGuiApplication::palette().color(QPalette::Window));
        QCOMPARE(ToQColor(clWindowText), QGuiApplication::palette().color(QPalette::WindowText));
    }

    void newBitmapIsEmptyUntilBothSidesAreSet()
    {
        TBitmap bitmap;
        QVERIFY(bitmap.Empty());
        bitmap.SetWidth(10);
        QVERIFY(bitmap.Empty());
        bitmap.SetHeight(5);
        QVERIFY(!bitmap.Empty());
        QCOMPARE(bitmap.Image().size(), QSize(10, 5));
        QCOMPARE(PixelAt(bitmap.Image(), 9, 4), clBlack); // fresh pixels are black
    }

    void brushColourTurnsAClearBrushSolid()
    {
        TBrush brush;
        brush.Style = TBrushStyle::bsClear;
        brush.SetColor(brush.Color);
        QCOMPARE(brush.Style, TBrushStyle::bsSolid);
    }

    void fillRectExcludesRightAndBottomEdges()
    {
        auto bitmap = Blank(10, 10);
        bitmap->Canvas().Brush.SetColor(clRed);
        bitmap->Canvas().FillRect(2, 3, 5, 7);
        const QImage& image = bitmap->Image();
        QCOMPARE(CountColor(image, image.rect(), clRed), 3 * 4);
        QCOMPARE(PixelAt(image, 2, 3), clRed);
        QCOMPARE(PixelAt(image, 4, 6), clRed);
        QCOMPARE(PixelAt(image, 5, 6), clWhite);
        QCOMPARE(PixelAt(image, 4, 7), clWhite);
    }

    void ellipseByBoundingCorners()
    {
        auto bitmap = Blank(40, 40);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Brush.SetColor(clRed);
        canvas.Pen.Color = clBlue;
        canvas.Pen.Width = 1;
        canvas.Ellipse(5, 5, 36, 36); // columns 5 to 35
        const QImage& image = bitmap->Image();
        QCOMPARE(PixelAt(image, 20, 20), clRed);
        QVERIFY(qBlue(image.pixel(5, 20)) > 128 && qRed(image.pixel(5, 20)) < 128);
        QVERIFY(qBlue(image.pixel(35, 20)) > 128 && qRed(image.pixel(35, 20)) < 128);
        QCOMPARE(PixelAt(image, 36, 20), clWhite);
        QCOMPARE(PixelAt(image, 4, 20), clWhite);
        // Corners may come in any order.
        auto swapped = Blank(40, 40);
        swapped->Canvas().Brush.SetColor(clRed);
        swapped->Canvas().Pen.Color = clBlue;
        swapped->Canvas().Ellipse(36, 36, 5, 5);
        QCOMPARE(swapped->Image(), image);
    }

    void emptyEllipseDrawsNothing()
    {
        auto bitmap = Blank(20, 20);
        bitmap->Canvas().Pen.Width = 5;
        bitmap->Canvas().Ellipse(10, 10, 10, 10);
        bitmap->Canvas().Ellipse(3, 10, 17, 10);
        QCOMPARE(CountColor(bitmap->Image(), bitmap->Image().rect(), clWhite), 400);
    }

    void ellipseCoveringThePicture()
    {
        auto bitmap = Blank(50, 50);
        bitmap->Canvas().Brush.SetColor(clRed);
        bitmap->Canvas().Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
        QCOMPARE(CountColor(bitmap->Image(), bitmap->Image().rect(), clRed), 2500);
    }

    void textOutPaintsTheCellBoxWithASolidBrush()
    {
        auto bitmap = Blank(200, 60);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Font.Name = QStringLiteral("Verdana");
        canvas.Font.Height = 30;
        canvas.Font.Color = clBlack;
        canvas.Brush.SetColor(clRed);
        const int w = canvas.TextWidth(QStringLiteral("90")), h = canvas.TextHeight(QStringLiteral("90"));
        canvas.TextOut(10, 5, QStringLiteral("90"));
        const QImage& image = bitmap->Image();
        QCOMPARE(PixelAt(image, 10, 5), clRed);
        QCOMPARE(PixelAt(image, 10 + w - 1, 5 + h - 1), clRed);
        QCOMPARE(PixelAt(image, 10 + w, 5), clWhite);
        QCOMPARE(PixelAt(image, 10, 5 + h), clWhite);
        QVERIFY(CountColor(image, QRect(10, 5, w, h), clBlack) > 20);

        auto clear = Blank(200, 60);
        clear->Canvas().Font = canvas.Font;
        clear->Canvas().Brush.Style = TBrushStyle::bsClear;
        clear->Canvas().TextOut(10, 5, QStringLiteral("90"));
        QCOMPARE(CountColor(clear->Image(), clear->Image().rect(), clRed), 0);
        QVERIFY(CountColor(clear->Image(), QRect(10, 5, w, h), clBlack) > 20);
        QCOMPARE(PixelAt(clear->Image(), 10, 5), clWhite);
    }

    void fontHeights_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("10") << 10;
        QTest::newRow("22") << 22;
        QTest::newRow("25") << 25;
        QTest::newRow("40") << 40;
        QTest::newRow("96") << 96;
        QTest::newRow("5000") << 5000;
    }
    // A positive height is the cell height: the cell never exceeds it and
    // comes as close as whole pixel sizes allow. A negative one is the
    // characters' height, so the cell is taller.
    void fontHeights()
    {
        QFETCH(int, height);
        auto bitmap = Blank(1, 1);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Font.Name = QStringLiteral("Verdana");
        canvas.Font.Height = height;
        const int cell = canvas.TextHeight(QStringLiteral("0"));
        QVERIFY2(cell <= height && cell >= height - std::max(3, height / 50), qPrintable(QString::number(cell)));
        canvas.Font.Height = -height;
        QVERIFY(canvas.TextHeight(QStringLiteral("0")) > height);
    }

    void zeroHeightIsTheDefaultSize()
    {
        auto bitmap = Blank(1, 1);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Font.Name = QStringLiteral("Verdana");
        canvas.Font.Height = 0;
        const int zero = canvas.TextHeight(QStringLiteral("0"));
        canvas.Font.Height = -12;
        QCOMPARE(zero, canvas.TextHeight(QStringLiteral("0")));
        QVERIFY(zero > 10);
    }

    // Heights far beyond what Qt measures directly are measured scaled: two
    // digits a billion pixels high (a target label with spacing 2,000,000,000).
    void hugeFontsMeasureScaled()
    {
        auto bitmap = Blank(1, 1);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Font.Name = QStringLiteral("Verdana");
        canvas.Font.Height = 1000000000;
        const std::int32_t width = canvas.TextWidth(QStringLiteral("90"));
        const std::int32_t height = canvas.TextHeight(QStringLiteral("90"));
        QVERIFY2(width > 500000000 && width < 1500000000, qPrintable(QString::number(width)));
        QVERIFY2(height <= 1000000000 && height > 990000000, qPrintable(QString::number(height)));
    }

    // A glyph far larger than Qt draws directly: its inside covers a
    // picture that lies within it.
    void hugeGlyphIsDrawn()
    {
        const QString square(QChar(0x25A0)); // a filled square
        TFont font;
        font.Name = QStringLiteral("DejaVu Sans");
        font.Height = -100000;
        QFont reference(font.Name);
        reference.setPixelSize(1000);
        QImage device(1, 1, QImage::Format_RGB32);
        const QRectF glyph = QFontMetricsF(reference, &device).tightBoundingRect(square);
        const qreal scale = 100.0;
        auto bitmap = Blank(200, 200);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Font = font;
        canvas.Font.Color = clBlue;
        canvas.Brush.Style = TBrushStyle::bsClear;
        const int ascent = QFontMetrics(reference, &device).ascent();
        // Put the middle of the square on the picture's centre.
        const int x = int(100 - (glyph.center().x()) * scale);
        const int y = int(100 - (glyph.center().y() + ascent) * scale);
        canvas.TextOut(x, y, square);
        QCOMPARE(CountColor(bitmap->Image(), bitmap->Image().rect(), clBlue), 200 * 200);
    }

    // Qt clips every paint device to 32767 pixels: wider pictures are
    // painted in tiles over one buffer.
    void picturesWiderThanQtClipsArePaintedWhole()
    {
        auto bitmap = Blank(40000, 6, clRed);
        QCOMPARE(PixelAt(bitmap->Image(), 39999, 5), clRed);
        QCOMPARE(PixelAt(bitmap->Image(), 32768, 0), clRed);
        bitmap->Canvas().Brush.SetColor(clBlue);
        bitmap->Canvas().FillRect(32000, 0, 34000, 6);
        QCOMPARE(CountColor(bitmap->Image(), bitmap->Image().rect(), clBlue), 2000 * 6);
    }

    void pictureBeyondMemoryIsRefused()
    {
        TBitmap bitmap;
        bitmap.SetWidth(2000000000);
        try {
            bitmap.SetHeight(2000000000);
            QFAIL("no error raised");
        } catch (const EOutOfResources& e) {
            QCOMPARE(e.Message(), QStringLiteral("Out of system resources"));
        }
    }

    void drawCopiesPixelsOneToOne()
    {
        auto source = Blank(3, 2, clRed);
        source->Canvas().Brush.SetColor(clBlue);
        source->Canvas().FillRect(2, 1, 3, 2);
        auto target = Blank(10, 10);
        target->Canvas().Draw(4, 5, *source);
        QCOMPARE(CountColor(target->Image(), target->Image().rect(), clRed), 5);
        QCOMPARE(PixelAt(target->Image(), 6, 6), clBlue);
        QCOMPARE(PixelAt(target->Image(), 4, 5), clRed);
        // Cut at the edges.
        target->Canvas().Draw(-2, 9, *source);
        QCOMPARE(PixelAt(target->Image(), 0, 9), clRed);
        QCOMPARE(PixelAt(target->Image(), 1, 9), clWhite);
    }

    // Its memory stays with the copy: the next picture of its size gets
    // other memory.
    void copiesOfAPictureStayIntactWhenItIsFreed()
    {
        QImage copy;
        {
            auto bitmap = Blank(640, 480, clRed);
            copy = bitmap->Image();
        }
        auto next = Blank(640, 480, clBlue);
        QVERIFY(next->Image().constBits() != copy.constBits());
        QCOMPARE(CountColor(copy, copy.rect(), clRed), 640 * 480);
    }

    // The memory of the last picture freed is taken over by the next one of
    // its size, which starts black all the same.
    void freedPictureMemoryIsTakenOverClean()
    {
        const uchar* freed = nullptr;
        {
            auto bitmap = Blank(1500, 1000, clRed);
            freed = bitmap->Image().constBits();
        }
        TBitmap next;
        next.SetWidth(1500);
        next.SetHeight(1000);
        QCOMPARE(next.Image().constBits(), freed);
        QCOMPARE(CountColor(next.Image(), next.Image().rect(), clBlack), 1500 * 1000);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    GraphicsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_graphics.moc"
