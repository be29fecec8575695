// The sheet window's preview: its pictures are the command line's PNG of the
// same sheet, shaded where the printer cannot print; the pages of a tiled
// face one at a time; true size from the screen's size; and the message in
// place of a sheet.
#include "cli/sheet_picture.h"
#include "renderer/face_library.h"
#include "sheetwindow/sheet_preview.h"
#include "sheetwindow/sheet_settings.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <optional>

using sheetwindow::SheetPreview;

namespace {

// Lays out the pages for a built-in face with the given paper, face count and part. It stops the
// whole run with qFatal when the face is unknown or the layout is refused, so every test can take
// the pages as valid. Tile is the default part, so a face larger than the paper is spread over
// several pages.
std::vector<renderer::SheetLayout> pagesOf(const QString& faceName, const QString& paper, int count,
                                           sheetwindow::FacePart part = sheetwindow::FacePart::Tile)
{
    const auto face = renderer::BuiltInFace(faceName);
    if (!face)
        qFatal("%s", qPrintable(face.Error()));
    sheetwindow::SheetSettings settings;
    settings.face = faceName;
    settings.paper = paper;
    settings.count = count;
    settings.part = part;
    auto pages = sheetwindow::LayPages(*face, settings, std::nullopt);
    if (!pages)
        qFatal("%s", qPrintable(pages.Error().message));
    // Moves the vector out of the result rather than copying every page's layout.
    return std::move(*pages);
}

// A preview on the screen, its sheet painted.
void showPainted(SheetPreview& preview)
{
    // Waits for exposure and activation because later key clicks go to the active window.
    // processEvents then runs pending resizes and layout, and repaint paints at once, so
    // ShownPaper and grab see the current state.
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QApplication::processEvents();
    preview.repaint();
}

// Matches the exact text, & mnemonic marker included. qFatal ends the process, so the nullptr
// return only satisfies the return type.
QToolButton* buttonCalled(const SheetPreview& preview, const QString& text)
{
    for (QToolButton* button : preview.findChildren<QToolButton*>())
        if (button->text() == text)
            return button;
    qFatal("no button %s", qPrintable(text));
    return nullptr;
}

// The page counter is the visible label starting with "Strona". The empty result is how tests
// check that no counter is shown, for one page or for a message.
QString pageNumber(const SheetPreview& preview)
{
    for (const QLabel* label : preview.findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith(QStringLiteral("Strona")))
            return label->text();
    return {};
}

// The picture the widget shows is `expected` but for the edges of some
// letters: Qt sets a sheet's text a level or two apart, now and then, right
// after it set other text (the window's own) with the same typeface.
bool nearlyEqual(const QImage& shown, const QImage& expected)
{
    // Two null images have equal sizes, so a null expected picture is refused explicitly.
    if (shown.size() != expected.size() || expected.isNull())
        return false;
    qsizetype differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // Any single pixel more than 16 grey levels off fails outright, so only faint edge
            // shading is tolerated.
            const int apart = std::abs(qGray(shown.pixel(x, y)) - qGray(expected.pixel(x, y)));
            if (apart > 16)
                return false;
            differing += apart > 0;
        }
    // At most one pixel in 500 may differ at all; a 874 x 1240 picture allows 2167. Both sides are
    // computed in qsizetype so large pictures cannot overflow int.
    return differing * 500 <= qsizetype(shown.width()) * shown.height();
}

// 150 dpi on a screen 1500 x 1000 pixels large: a real one, not made up.
const sheetwindow::ScreenSize screen150{QSizeF(1500, 1000), QSizeF(254, 1000 * 25.4 / 150)};

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data feeds rows to the case of the
// same name.
class TestSheetPreview : public QObject {
    Q_OBJECT

private slots:
    void pagePictureIsTheCommandLinesPicture_data();
    void pagePictureIsTheCommandLinesPicture();
    void shownSheetIsTheCommandLinesPicture();
    void unprintableEdgesShaded();
    void pageSwitcherOverTiledFace();
    void pixelsPerMmOfScreen_data();
    void pixelsPerMmOfScreen();
    void trueSizeFromScreenSize();
    void fitShowsWholeSheet();
    void messageInPlaceOfSheet();
};

void TestSheetPreview::pagePictureIsTheCommandLinesPicture_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page"); // -1: the last
    QTest::addColumn<int>("dpi");
    QTest::newRow("20 air rifle faces, A4, 150 dpi") << "issf-10m-air-rifle"
                                                     << "A4" << 20 << 0 << 150;
    QTest::newRow("300 m rifle tiled, A4, its map page, 72 dpi") << "issf-300m-rifle"
                                                                 << "A4" << 1 << 0 << 72;
    QTest::newRow("300 m rifle tiled, A4, page 6, 96 dpi") << "issf-300m-rifle"
                                                           << "A4" << 1 << 5 << 96;
    // Thirteen faces on A5 must take more than one page, or the case's check for the last page
    // fails.
    QTest::newRow("batch of air rifle faces, A5, last page, 200 dpi") << "issf-10m-air-rifle"
                                                                      << "A5" << 13 << -1 << 200;
}

void TestSheetPreview::pagePictureIsTheCommandLinesPicture()
{
    QFETCH(QString, face);
    QFETCH(QString, paper);
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(int, dpi);
    const std::vector<renderer::SheetLayout> pages = pagesOf(face, paper, count);
    // A negative row resolves to the last index. More than one page is required so that "last"
    // differs from the first.
    if (page < 0) {
        QVERIFY(pages.size() > 1);
        page = int(pages.size()) - 1;
    }
    QVERIFY(page < int(pages.size()));
    SheetPreview preview;
    preview.SetPages(pages);
    // dpi / 25.4 turns dots per inch into pixels per millimetre; 150 dpi gives 5.906. QImage ==
    // compares every pixel, so the preview must match the PNG exactly. The size is compared first
    // so a mismatch reports both sizes.
    const QImage shown = preview.PagePicture(page, dpi / 25.4);
    const QImage printed = cli::SheetPicture(pages[std::size_t(page)], dpi);
    QVERIFY(!printed.isNull());
    QCOMPARE(shown.size(), printed.size());
    QVERIFY(shown == printed);
}

void TestSheetPreview::shownSheetIsTheCommandLinesPicture()
{
    // At true size on a 150 dpi screen the widget shows the 150 dpi PNG.
    const std::vector<renderer::SheetLayout> pages = pagesOf(QStringLiteral("issf-10m-air-rifle"), "A5", 4);
    SheetPreview preview;
    // screen150 gives 1500 px over 254 mm and 1000 px over 169.33 mm, 5.906 px/mm both ways.
    // TrueSize therefore shows exactly 150 dpi.
    preview.SetScreenSize(screen150);
    preview.SetZoom(SheetPreview::Zoom::TrueSize);
    preview.SetPages(pages);
    // A5 at 5.906 px/mm is about 874 x 1240 px, so a 1000 x 1400 window holds the whole sheet for
    // grab.
    preview.resize(1000, 1400);
    showPainted(preview);
    QCOMPARE(preview.ShownPixelsPerMm(), 150 / 25.4);
    const QImage printed = cli::SheetPicture(pages.front(), 150);
    const QRectF paper = preview.ShownPaper();
    QCOMPARE(paper.size(), QSizeF(printed.size()));
    // The paper must start on whole pixels; otherwise toRect rounds and the grabbed picture is
    // shifted against the PNG.
    QCOMPARE(paper.topLeft(), QPointF(paper.toRect().topLeft()));
    QVERIFY(nearlyEqual(preview.grab(paper.toRect()).toImage(), printed));
}

void TestSheetPreview::unprintableEdgesShaded()
{
    const std::vector<renderer::SheetLayout> pages = pagesOf(QStringLiteral("issf-10m-air-rifle"), "A4", 20);
    // At 100 dpi an A4 sheet is about 827 x 1169 px. The printable rectangle leaves margins of
    // 4.23, 3.1, 4.5 and 12.7 mm on the left, top, right and bottom.
    const double perMm = 100 / 25.4;
    const QRectF printableMm(4.23, 3.1, 210 - 4.23 - 4.5, 297 - 3.1 - 12.7);
    SheetPreview preview;
    preview.SetPages(pages, printableMm);
    const QImage shown = preview.PagePicture(0, perMm);
    const QImage printed = cli::SheetPicture(pages.front(), 100);
    QCOMPARE(shown.size(), printed.size());
    // Every pixel wholly inside the printable area as printed; every light
    // pixel wholly outside it darker; those the edge crosses either.
    qsizetype inside = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // Pixel x covers the millimetres from x / perMm to (x + 1) / perMm.
            const QRectF pixelMm(x / perMm, y / perMm, 1 / perMm, 1 / perMm);
            const QRgb seen = shown.pixel(x, y), drawn = printed.pixel(x, y);
            if (printableMm.contains(pixelMm)) {
                ++inside;
                if (seen != drawn)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 inside changed").arg(x).arg(y)));
            } else if (!printableMm.intersects(pixelMm) && qGray(drawn) >= 128) {
                ++outside;
                if (!(qGray(seen) < qGray(drawn)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 outside not shaded").arg(x).arg(y)));
            }
        }
    // Both counts must be positive so that each side of the edge was really checked.
    QVERIFY(inside > 0);
    QVERIFY(outside > 0);
    // Without a printer, nothing is shaded.
    preview.SetPages(pages);
    QVERIFY(preview.PagePicture(0, perMm) == printed);
}

void TestSheetPreview::pageSwitcherOverTiledFace()
{
    const std::vector<renderer::SheetLayout> tiled = pagesOf(QStringLiteral("issf-300m-rifle"), "A4", 1);
    const int count = int(tiled.size());
    // More than 12 pages leaves room for the page indices up to 5 and the moves used below.
    QVERIFY(count > 12);
    SheetPreview preview;
    // The spy exists before SetPages. The count of 4 at the end shows that this first SetPages,
    // staying at page 0, emits no pageChanged.
    QSignalSpy changes(&preview, &SheetPreview::pageChanged);
    preview.SetPages(tiled);
    preview.resize(600, 700);
    showPainted(preview);
    QCOMPARE(preview.PageCount(), count);
    QCOMPARE(preview.CurrentPage(), 0);
    // The counter is one-based: index 0 reads "Strona 1 z N".
    QCOMPARE(pageNumber(preview), QStringLiteral("Strona 1 z %1").arg(count));
    QToolButton* previous = buttonCalled(preview, QStringLiteral("P&oprzednia"));
    QToolButton* next = buttonCalled(preview, QStringLiteral("Nas&tępna"));
    QVERIFY(!previous->isEnabled());

    next->click();
    QCOMPARE(preview.CurrentPage(), 1);
    QTest::keyClick(&preview, Qt::Key_PageDown);
    QTest::keyClick(&preview, Qt::Key_PageDown);
    QCOMPARE(preview.CurrentPage(), 3);
    QTest::keyClick(&preview, Qt::Key_PageUp);
    QCOMPARE(preview.CurrentPage(), 2);
    QCOMPARE(pageNumber(preview), QStringLiteral("Strona 3 z %1").arg(count));
    // The four signals are next (1), PageDown (2), PageDown (3) and PageUp (2); the last carries
    // index 2.
    QCOMPARE(changes.count(), 4);
    QCOMPARE(changes.last().at(0).toInt(), 2);
    // The page shown is the one asked for: its picture is that page's.
    preview.repaint();
    QVERIFY(nearlyEqual(preview.grab(preview.ShownPaper().toRect()).toImage(),
                        preview.PagePicture(2, preview.ShownPixelsPerMm())));
    QVERIFY(!nearlyEqual(preview.grab(preview.ShownPaper().toRect()).toImage(),
                         preview.PagePicture(3, preview.ShownPixelsPerMm())));

    preview.SetCurrentPage(count - 1);
    QVERIFY(!next->isEnabled());
    // PageDown at the end, and the out-of-range indices count and -1, all leave the page at count
    // - 1.
    QTest::keyClick(&preview, Qt::Key_PageDown);
    preview.SetCurrentPage(count);
    preview.SetCurrentPage(-1);
    QCOMPARE(preview.CurrentPage(), count - 1);

    // New pages keep the page where it is still there, else the last.
    preview.SetCurrentPage(4);
    // The same pages again keep index 4, since it still exists.
    preview.SetPages(tiled);
    QCOMPARE(preview.CurrentPage(), 4);
    const std::vector<renderer::SheetLayout> onA3 = pagesOf(QStringLiteral("issf-300m-rifle"), "A3", 1);
    QVERIFY(onA3.size() > 1 && int(onA3.size()) < count);
    preview.SetCurrentPage(count - 1);
    changes.clear();
    // The A3 layout has fewer pages, so the A4 last index is beyond it. The page clamps to A3's
    // last page with exactly one pageChanged.
    preview.SetPages(onA3);
    QCOMPARE(preview.CurrentPage(), int(onA3.size()) - 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(pageNumber(preview), QStringLiteral("Strona %1 z %1").arg(onA3.size()));

    // One page: no switcher, and the keys are left to the other controls.
    preview.SetPages(pagesOf(QStringLiteral("issf-10m-air-rifle"), "A4", 3));
    QCOMPARE(preview.PageCount(), 1);
    // The buttons found earlier are the same objects, now hidden rather than gone.
    QVERIFY(!next->isVisible() && !previous->isVisible());
    QCOMPARE(pageNumber(preview), QString());
    // With one page PageDown is not consumed and the page stays 0.
    QTest::keyClick(&preview, Qt::Key_PageDown);
    QCOMPARE(preview.CurrentPage(), 0);
}

void TestSheetPreview::pixelsPerMmOfScreen_data()
{
    QTest::addColumn<QSizeF>("pixels");
    QTest::addColumn<QSizeF>("millimetres");
    QTest::addColumn<double>("perMm"); // 0: not known
    // The expected scale is the mean of both axes: 1920 / 527 = 3.643 and 1080 / 296 = 3.649, a
    // mean of 3.646 px/mm, about 92.6 dpi.
    QTest::newRow("24 inch full HD") << QSizeF(1920, 1080) << QSizeF(527, 296) << (1920 / 527.0 + 1080 / 296.0) / 2;
    QTest::newRow("27 inch at 200 % (logical pixels)")
        << QSizeF(1280, 720) << QSizeF(597, 336) << (1280 / 597.0 + 720 / 336.0) / 2;
    QTest::newRow("17 inch SXGA as its EDID says")
        << QSizeF(1280, 1024) << QSizeF(338, 270) << (1280 / 338.0 + 1024 / 270.0) / 2;
    // 800 px over 203.2 mm is exactly 100 dpi, and the next two rows come to about 96 dpi. These
    // fixed values must be rejected as unknown.
    QTest::newRow("Qt's made-up 100 dpi (offscreen)") << QSizeF(800, 800) << QSizeF(203.2, 203.2) << 0.0;
    QTest::newRow("X server's made-up 96 dpi (Xvfb)") << QSizeF(1280, 1024) << QSizeF(339, 271) << 0.0;
    QTest::newRow("X server's 96 dpi, full HD") << QSizeF(1920, 1080) << QSizeF(508, 286) << 0.0;
    // Zero, tiny or negative millimetres, or zero pixels, give no scale; 1 mm would mean 1920
    // px/mm.
    QTest::newRow("no size") << QSizeF(1920, 1080) << QSizeF(0, 0) << 0.0;
    QTest::newRow("a size of 1 mm") << QSizeF(1920, 1080) << QSizeF(1, 1) << 0.0;
    QTest::newRow("no pixels") << QSizeF(0, 0) << QSizeF(527, 296) << 0.0;
    QTest::newRow("negative size") << QSizeF(1920, 1080) << QSizeF(-527, -296) << 0.0;
}

void TestSheetPreview::pixelsPerMmOfScreen()
{
    QFETCH(QSizeF, pixels);
    QFETCH(QSizeF, millimetres);
    QFETCH(double, perMm);
    const std::optional<double> found = sheetwindow::PixelsPerMmOf({pixels, millimetres});
    // Zero in the data means no value must come back.
    if (perMm == 0) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        // QCOMPARE on doubles is fuzzy, so rounding in the mean does not fail the row.
        QCOMPARE(*found, perMm);
    }
}

void TestSheetPreview::trueSizeFromScreenSize()
{
    const std::vector<renderer::SheetLayout> pages = pagesOf(QStringLiteral("issf-10m-air-rifle"), "A4", 10);
    SheetPreview preview;
    preview.SetPages(pages);
    preview.resize(500, 400);
    showPainted(preview);
    QLabel* note = nullptr;
    // The note is looked up by its text so its visibility can be followed while it is hidden.
    for (QLabel* label : preview.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Ekran nie podaje")))
            note = label;
    QVERIFY(note);

    // The offscreen platform makes its screen's size up: not known.
    QVERIFY(!preview.TrueSizePixelsPerMm());
    QVERIFY(!note->isVisible());
    preview.SetZoom(SheetPreview::Zoom::TrueSize);
    QVERIFY(note->isVisible());

    // A screen of known size: the paper is as many of its pixels as it is
    // millimetres times its pixels a millimetre, and scrolls.
    const sheetwindow::ScreenSize screen{QSizeF(1920, 1080), QSizeF(527, 296)};
    // The mean here is 3.64596 px/mm. The paper becomes round(765.65) = 766 px wide and
    // round(1082.85) = 1083 px tall.
    const double perMm = *sheetwindow::PixelsPerMmOf(screen);
    preview.SetScreenSize(screen);
    // Giving a known screen size hides the note at once.
    QVERIFY(!note->isVisible());
    preview.repaint();
    QCOMPARE(preview.ShownPixelsPerMm(), perMm);
    QCOMPARE(preview.ShownPaper().width(), std::round(210 * perMm));
    QCOMPARE(preview.ShownPaper().height(), std::round(297 * perMm));
    auto* scroll = preview.findChild<QScrollArea*>();
    QVERIFY(scroll);
    // Vertical scrolling must cover at least the paper's excess over the window, 1083 - 400 = 683
    // px.
    QVERIFY(scroll->verticalScrollBar()->maximum() >= std::round(297 * perMm) - preview.height());
    // 766 px of paper in a 500 px window must scroll sideways.
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);

    // Back to fit: nothing to scroll, the whole sheet shown.
    QTest::keyClick(&preview, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(preview.CurrentZoom(), SheetPreview::Zoom::Fit);
    // Lets the scroll area lay itself out again before its range is read.
    QApplication::processEvents();
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(&preview, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(preview.CurrentZoom(), SheetPreview::Zoom::TrueSize);
}

void TestSheetPreview::fitShowsWholeSheet()
{
    SheetPreview preview;
    QSignalSpy zooms(&preview, &SheetPreview::zoomChanged);
    preview.SetPages(pagesOf(QStringLiteral("issf-300m-rifle"), "A3", 1));
    preview.SetZoom(SheetPreview::Zoom::Fit);
    // This SetZoom(Fit) on a new preview emits no zoomChanged.
    QCOMPARE(zooms.count(), 0);
    // A tall window and then a wide one, so width limits the fit in one and height in the other.
    for (const QSize size : {QSize(400, 900), QSize(900, 400)}) {
        preview.resize(size);
        showPainted(preview);
        const QRectF paper = preview.ShownPaper();
        QVERIFY(QRectF(preview.rect()).contains(paper));
        // A3 is 297 x 420 mm, ratio 0.7071; the 0.005 allows for rounding to whole pixels.
        QVERIFY(std::abs(paper.width() / paper.height() - 297.0 / 420.0) < 0.005);
        // Fitted: it fills the room one way, as far as the margins allow.
        QVERIFY(paper.width() > size.width() - 30 || paper.height() > size.height() - 70);
    }
}

void TestSheetPreview::messageInPlaceOfSheet()
{
    const std::vector<renderer::SheetLayout> tiled = pagesOf(QStringLiteral("issf-300m-rifle"), "A4", 1);
    SheetPreview preview;
    preview.SetPages(tiled);
    // Page 3 is chosen before the message so it can be checked to survive it.
    preview.SetCurrentPage(3);
    preview.resize(600, 700);
    showPainted(preview);
    const QString reason = QStringLiteral("Na arkuszu A4 mieści się najwyżej 20 tarcz.");
    // The message takes the pages' place: no pages, a null picture for any index, the scroll area
    // hidden and no counter.
    preview.SetMessage(reason);
    QApplication::processEvents();
    QCOMPARE(preview.PageCount(), 0);
    QVERIFY(preview.PagePicture(0, 4).isNull());
    QVERIFY(!preview.findChild<QScrollArea*>()->isVisible());
    bool said = false;
    // said turns true once any visible label holds the reason.
    for (const QLabel* label : preview.findChildren<QLabel*>())
        said = said || (label->isVisible() && label->text() == reason);
    QVERIFY(said);
    QCOMPARE(pageNumber(preview), QString());
    // The sheet again, at the page it was on.
    preview.SetPages(tiled);
    QApplication::processEvents();
    QVERIFY(preview.findChild<QScrollArea*>()->isVisible());
    // The page index is kept through the message, so index 3 comes back and reads "Strona 4".
    QCOMPARE(preview.CurrentPage(), 3);
    QCOMPARE(pageNumber(preview), QStringLiteral("Strona 4 z %1").arg(tiled.size()));
}

// QTEST_MAIN builds the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestSheetPreview)
#include "test_sheet_preview.moc"
