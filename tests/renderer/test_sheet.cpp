// Faces at true size: the built-in faces drawn at their published diameters,
// sheets that fit or are refused, and faces reduced for a shorter distance.
#include "renderer/face.h"
#include "renderer/painter_sheet_canvas.h"
#include "renderer/sheet.h"
#include "tests/support/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

using renderer::Face;
using renderer::SheetLayout;

namespace {

Face builtIn(const QString& name)
{
    QString error;
    const auto face = renderer::BuiltInFace(name, error);
    if (!face)
        qFatal("%s", qPrintable(error));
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
        QTest::newRow("air rifle 13 on 150x320mm")
            << "issf-10m-air-rifle"
            << "150x320mm" << 13 << true << "mieści się najwyżej 12 tarcz issf-10m-air-rifle";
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
            const QString* message = std::get_if<QString>(&result);
            QVERIFY2(message != nullptr, "the sheet was laid out");
            QVERIFY2(message->contains(refusal), qPrintable(*message));
            return;
        }
        const SheetLayout* layout = std::get_if<SheetLayout>(&result);
        QVERIFY2(layout != nullptr, layout ? "" : qPrintable(std::get<QString>(result)));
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

    void reducedFaces()
    {
        const Face rifle = builtIn(QStringLiteral("issf-10m-air-rifle"));
        const auto reduced = renderer::Reduced(rifle, {10, 5, 4.5});
        QVERIFY(reduced.has_value());
        // (45.5 + 4.5) x 5 / 10 - 4.5
        QCOMPARE(reduced->OuterDiameterMm(), 20.5);
        QCOMPARE(reduced->blackDiameterMm, (30.5 + 4.5) / 2 - 4.5);
        // The 10, a 0.5 mm dot, is smaller than the hole at 5 m: it is gone.
        QCOMPARE(reduced->zones.front().points, 9);
        QCOMPARE(reduced->zones.front().diameterMm, 0.5);
        QCOMPARE(reduced->lineWidthMm, rifle.lineWidthMm);

        renderer::SheetRequest request;
        request.paper = renderer::NamedPapers()[1];
        request.reduction = renderer::Reduction{10, 5, 4.5};
        const auto laidOut = renderer::LayOutSheet(rifle, request);
        const SheetLayout& layout = std::get<SheetLayout>(laidOut);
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
        const SheetLayout& layout = std::get<SheetLayout>(laidOut);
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
};

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    SheetTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sheet.moc"
