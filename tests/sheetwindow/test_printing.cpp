// The sheet window's printing on the private test spooler, run for real:
// the printers with the default first, a sheet printed from the printing
// row at true size with the command line's job settings, a refusing queue
// named in a message box with nothing sent, and the guided calibration from
// the long bars' sheet to the check print and back to no correction.
#include "sheetwindow/printing.h"

#include "cli/calibration.h"
#include "cli/print.h"
#include "tests/support/pictures.h"
#include "tests/support/services.h"
#include "tests/support/spooler.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace testsupport;

namespace {

constexpr double perMm = dpi / 25.4;
constexpr double onePixelMm = 25.4 / dpi;
// A bar's length as printed: each of its ends lands on a whole printer pixel
// and is found to a quarter of one, so the length is true within a pixel
// and a half.
constexpr double barToleranceMm = 1.5 * onePixelMm;
// The test queue's printable area on its A4 sheet, in mm.
constexpr double leftMm = marginLeft / perMm, topMm = marginTop / perMm;

cli::SheetOptions pistolSheet()
{
    cli::SheetOptions options;
    options.faceName = QStringLiteral("issf-10m-air-pistol");
    return options;
}

// The job's whole A4 page at the queue's resolution.
QImage wholePage(const SpooledJob& job)
{
    return rasterise(job.pdf, dpi, QRect(0, 0, int(std::lround(210 * perMm)), int(std::lround(297 * perMm))));
}

// The length of the one dark run along the line, in mm; 0 when there is
// not exactly one.
double runAlong(const QImage& page, QPointF from, QPointF to)
{
    const QList<double> edges = EdgesAlong(page, perMm, from, to);
    return edges.size() == 2 ? edges[1] - edges[0] : 0;
}

// The calibration sheet's bars as printed, across and down: the corner of
// the bars stands 5 mm (stretched by `scale`) into the printable area; the
// lines run the page's whole width and height at the bars' middles.
QSizeF printedBars(const QImage& page, QSizeF scale)
{
    const double y = topMm + 6.5 * scale.height(), x = leftMm + 6.5 * scale.width();
    return {runAlong(page, QPointF(0.5, y), QPointF(209.5, y)), runAlong(page, QPointF(x, 0.5), QPointF(x, 296.5))};
}

QString pdfText(const SpooledJob& job)
{
    return run(QStringLiteral("pdftotext"), {job.pdf, QStringLiteral("-")}).simplified();
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    QString calibrationFile() const { return config_.filePath(QStringLiteral("rysownik-tarcz/calibration.ini")); }

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        // A whole A4 page at 600 dpi is 139 MB of pixels.
        QImageReader::setAllocationLimit(512);
    }
    void init() { QFile::remove(calibrationFile()); }

    // The spooler's printers, the default first whichever it is, each with
    // its sheet: A4 at 600 dpi, the printable area of the queue's margins.
    void printersDefaultFirst_data()
    {
        QTest::addColumn<QString>("defaultQueue");
        QTest::newRow("tarcza") << "tarcza";
        QTest::newRow("another queue as the default") << "tarcza-rejecting";
    }
    void printersDefaultFirst()
    {
        QFETCH(QString, defaultQueue);
        std::optional<QueueScope> scope;
        if (defaultQueue != u"tarcza")
            scope.emplace(defaultQueue.toUtf8().constData());
        const auto printers = sheetwindow::Printers();
        QVERIFY2(printers, qPrintable(printers ? QString() : printers.Error()));
        QVERIFY(printers->size() >= 3);
        QCOMPARE(printers->front().queue, defaultQueue);
        QVERIFY(printers->front().isDefault);
        for (std::size_t i = 1; i < printers->size(); ++i)
            QVERIFY2(!(*printers)[i].isDefault, qPrintable((*printers)[i].queue));
        const auto queue = std::find_if(printers->begin(), printers->end(),
                                        [](const sheetwindow::PrinterInfo& p) { return p.queue == u"tarcza"; });
        QVERIFY(queue != printers->end());
        QVERIFY(queue->place && queue->media);
        QCOMPARE(queue->media->name, QStringLiteral("A4"));
        QCOMPARE(queue->xDpi, dpi);
        QVERIFY(std::abs(queue->place->usableMm.left() - leftMm) < 1e-9);
        QVERIFY(std::abs(queue->place->usableMm.width() - pageWidth / perMm) < 1e-9);
        QVERIFY(!queue->calibration);

        sheetwindow::PrintPanel panel;
        const auto* combo = panel.findChild<QComboBox*>(QStringLiteral("printer"));
        QVERIFY(combo);
        QCOMPARE(combo->itemText(0), defaultQueue + QStringLiteral(" (domyślna)"));
        QCOMPARE(panel.Chosen()->queue, defaultQueue);
        QCOMPARE(panel.findChild<QSpinBox*>(QStringLiteral("copies"))->maximum(), cli::mostCopies);
    }

    // Printed from the printing row: the command line's job (its name, the
    // copies, unscaled, the queue's A4 page), the face's outer ring at its
    // published 155.5 mm within a printer pixel across and down.
    void sheetAtTrueSize()
    {
        RecordedMessageBoxes boxes;
        sheetwindow::PrintPanel panel;
        QVERIFY(panel.Choose(QStringLiteral("TARCZA")));
        panel.SetCopies(3);
        const QStringList before = spooledJobs();
        const bool printed = panel.Print(pistolSheet());
        QVERIFY2(printed && boxes->boxes.empty(), qPrintable(boxes->Texts().join(u'\n')));
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka issf-10m-air-pistol x4"), before);
        QCOMPARE(job.copies(), QStringLiteral("3"));
        const QString options = job.info.value(QStringLiteral("options"));
        QVERIFY2(options.contains(QStringLiteral("print-scaling=none")), qPrintable(options));
        QVERIFY2(options.contains(QStringLiteral("nofit-to-page")), qPrintable(options));
        QVERIFY(run(QStringLiteral("pdfinfo"), {job.pdf}).contains(QStringLiteral("595.276 x 841.89 pts")));
        const QImage page = wholePage(job);
        const QPointF centre(105, 148.5);
        for (const QPointF half : {QPointF(90, 0), QPointF(0, 90)}) {
            const QList<double> edges = EdgesAlong(page, perMm, centre - half, centre + half);
            QVERIFY(edges.size() >= 2);
            const double outer = edges.back() - edges.front();
            QVERIFY2(std::abs(outer - 155.5) <= onePixelMm, qPrintable(QString::number(outer)));
        }
    }

    // A queue that takes no jobs: one message box in the window's words
    // with the spooler's reason, Print says so, and no job of the title.
    void refusedJob()
    {
        RecordedMessageBoxes boxes;
        sheetwindow::PrintPanel panel;
        QVERIFY(panel.Choose(QStringLiteral("tarcza-rejecting")));
        panel.SetCopies(4321);
        const QStringList before = spooledJobs();
        QVERIFY(!panel.Print(pistolSheet()));
        QCOMPARE(boxes->boxes.size(), std::size_t{1});
        const QString text = boxes->boxes.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Nie wydrukowano arkusza na drukarce tarcza-rejecting; "
                                                "nic nie zostało wysłane.\n\n")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("Destination \"tarcza-rejecting\" is not accepting jobs.")),
                 qPrintable(text));
        QVERIFY(panel.findChild<QPushButton*>(QStringLiteral("print"))->isEnabled());
        for (const SpooledJob& job : readSpooledJobs(environment("TARCZA_TESTQUEUE_OUT")))
            QVERIFY2(before.contains(QStringLiteral("%1.info").arg(job.id)) ||
                         job.title() != QStringLiteral("Tarcza strzelecka issf-10m-air-pistol x4322"),
                     qPrintable(job.title()));
    }

    // The calibration in a person's order: the sheet printed with bars of
    // 180 and 270 mm (the longest whole centimetres the test queue's
    // printable area takes), their lengths as measured entered and stored
    // as on 100 mm bars, the next sheet's margin line naming the correction,
    // the check print's bars stretched by it, and the reset.
    void calibrationRoundTrip()
    {
        RecordedMessageBoxes boxes;
        sheetwindow::PrintPanel panel;
        QVERIFY(panel.Choose(QStringLiteral("tarcza")));
        const auto* correction = panel.findChild<QLabel*>(QStringLiteral("correction"));
        QCOMPARE(correction->text(), QStringLiteral("bez korekty"));

        sheetwindow::CalibrationDialog dialog(QStringLiteral("tarcza"));
        QCOMPARE(dialog.Bars(), QSizeF(180, 270));
        const auto* check = dialog.findChild<QPushButton*>(QStringLiteral("check"));
        QVERIFY(!check->isEnabled());

        QStringList before = spooledJobs();
        QVERIFY(dialog.PrintSheet());
        const SpooledJob sheetJob = spooledJob(QStringLiteral("Arkusz kalibracji x2"), before);
        const QSizeF bars = printedBars(wholePage(sheetJob), QSizeF(1, 1));
        QVERIFY2(std::abs(bars.width() - 180) <= barToleranceMm && std::abs(bars.height() - 270) <= barToleranceMm,
                 qPrintable(QStringLiteral("%1 x %2").arg(bars.width()).arg(bars.height())));
        QVERIFY2(pdfText(sheetJob).contains(QStringLiteral("Pasek poziomy (X) ma 180 mm, a pionowy (Y) 270 mm,")),
                 qPrintable(pdfText(sheetJob)));

        // 179.1 mm of 180 and 270.81 of 270 are 99.5 and 100.3 on 100 mm.
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("measuredX"))->setValue(179.1);
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("measuredY"))->setValue(270.81);
        QVERIFY(dialog.Store());
        QFile file(calibrationFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[tarcza]\nmeasured=99.5x100.3\n"));
        QVERIFY2(dialog.findChild<QLabel*>(QStringLiteral("corrections"))
                     ->text()
                     .contains(QStringLiteral("tarcza: korekta X ×1,0050, Y ×0,9970")),
                 qPrintable(dialog.findChild<QLabel*>(QStringLiteral("corrections"))->text()));
        QVERIFY(check->isEnabled());

        before = spooledJobs();
        QVERIFY(dialog.PrintCheck());
        const SpooledJob checkJob = spooledJob(QStringLiteral("Arkusz kalibracji x2"), before);
        const QSizeF scale(100 / 99.5, 100 / 100.3);
        const QSizeF checked = printedBars(wholePage(checkJob), scale);
        QVERIFY2(std::abs(checked.width() - 180 * scale.width()) <= barToleranceMm &&
                     std::abs(checked.height() - 270 * scale.height()) <= barToleranceMm,
                 qPrintable(QStringLiteral("%1 x %2").arg(checked.width()).arg(checked.height())));
        QVERIFY2(pdfText(checkJob).contains(QStringLiteral("Wydruk sprawdzający z korektą X ×1,0050, Y ×0,9970")),
                 qPrintable(pdfText(checkJob)));

        panel.Refresh(QStringLiteral("tarcza"));
        QCOMPARE(correction->text(), QStringLiteral("korekta X ×1,0050, Y ×0,9970"));
        before = spooledJobs();
        QVERIFY(panel.Print(pistolSheet()));
        const QString margin = pdfText(spooledJob(QStringLiteral("Tarcza strzelecka issf-10m-air-pistol x2"), before));
        QVERIFY2(margin.contains(QStringLiteral("korekta drukarki tarcza: X ×1,0050, Y ×0,9970")), qPrintable(margin));

        QVERIFY(dialog.Reset());
        QVERIFY(!check->isEnabled());
        const auto stored = cli::StoredCalibration(QStringLiteral("tarcza"));
        QVERIFY(stored && !*stored);
        panel.Refresh(QString());
        QCOMPARE(correction->text(), QStringLiteral("bez korekty"));
        QVERIFY2(boxes->boxes.empty(), qPrintable(boxes->Texts().join(u'\n')));
    }

    // The measurements a calibration takes: the long bars' lengths, 100 mm
    // bars' from sheets printed before, within 90 % to 110 %; others none.
    void measuredOnBars_data()
    {
        QTest::addColumn<QSizeF>("measured");
        QTest::addColumn<QSizeF>("bars");
        QTest::addColumn<QSizeF>("kept"); // empty: refused
        QTest::newRow("long bars") << QSizeF(179.1, 270.81) << QSizeF(180, 270) << QSizeF(99.5, 100.3);
        QTest::newRow("100 mm bars of an older sheet")
            << QSizeF(99.6, 100.3) << QSizeF(180, 270) << QSizeF(99.6, 100.3);
        QTest::newRow("long bars at their bounds") << QSizeF(162, 297) << QSizeF(180, 270) << QSizeF(90, 110);
        QTest::newRow("one bar long, one short") << QSizeF(179.1, 100.3) << QSizeF(180, 270) << QSizeF();
        QTest::newRow("beyond 110 %") << QSizeF(198.5, 270) << QSizeF(180, 270) << QSizeF();
        QTest::newRow("no sheet: 100 mm only") << QSizeF(99.6, 100.3) << QSizeF() << QSizeF(99.6, 100.3);
        QTest::newRow("zero") << QSizeF(0, 0) << QSizeF(180, 270) << QSizeF();
    }
    void measuredOnBars()
    {
        QFETCH(QSizeF, measured);
        QFETCH(QSizeF, bars);
        QFETCH(QSizeF, kept);
        const std::optional<cli::Calibration> c = cli::MeasuredOnBars(measured, bars);
        QCOMPARE(bool(c), !kept.isEmpty());
        if (c) {
            QVERIFY2(std::abs(c->measuredXmm - kept.width()) < 1e-9, qPrintable(QString::number(c->measuredXmm)));
            QVERIFY2(std::abs(c->measuredYmm - kept.height()) < 1e-9, qPrintable(QString::number(c->measuredYmm)));
        }
    }
};

QTEST_MAIN(PrintingTest)
#include "test_printing.moc"
