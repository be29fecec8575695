// tarcza printing on the private test spooler (scripts/testqueue), run for
// real: faces at true size in the rasterised job, the job's name, copies and
// no-scaling request, the calibration stored, applied and removed, the
// calibration sheet, the pixel target as the window prints it, and the
// refusals, which send nothing.
#include "tests/support/pictures.h"
#include "tests/support/process.h"
#include "tests/support/spooler.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

constexpr double perMm = dpi / 25.4;
constexpr double onePixelMm = 25.4 / dpi;
// A bar's length as printed: each of its ends lands on a whole printer pixel
// and is found to a quarter of one, so the length is true within a pixel
// and a half.
constexpr double barToleranceMm = 1.5 * onePixelMm;

class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    // tarcza with the test spooler's environment and a configuration
    // folder of the test's own, started; `environment` adds to or
    // overrides it.
    void start(QProcess& process, const QStringList& arguments, const QStringList& environment = {},
               const QString& workingFolder = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        for (const QString& setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(qEnvironmentVariable("TARCZA_CLI"), arguments);
    }
    Run tarcza(const QStringList& arguments, const QStringList& environment = {},
               const QString& workingFolder = QString())
    {
        QProcess process;
        start(process, arguments, environment, workingFolder);
        return Finish(process);
    }

    // The jobs of faces that came in since `before`: other tests print
    // on the same queues meanwhile, none of them faces.
    static QStringList newFaceJobs(const QStringList& before)
    {
        QStringList found;
        for (const SpooledJob& job : readSpooledJobs(environment("TARCZA_TESTQUEUE_OUT")))
            if (!before.contains(QStringLiteral("%1.info").arg(job.id)) &&
                job.title().startsWith(QStringLiteral("Tarcza strzelecka issf-")))
                found << job.title();
        return found;
    }

    QString calibrationFile() const { return config_.filePath(QStringLiteral("rysownik-tarcz/calibration.ini")); }

    // The job's page at the queue's resolution, the whole A4 sheet.
    static QImage wholePage(const SpooledJob& job)
    {
        return rasterise(job.pdf, dpi, QRect(0, 0, int(std::lround(210 * perMm)), int(std::lround(297 * perMm))));
    }

    // The diameter of the outermost ring along a line through `centre`,
    // across (horizontal) or down, in mm on the printed page.
    static double outerDiameter(const QImage& page, QPointF centre, bool across)
    {
        const QPointF half = across ? QPointF(90, 0) : QPointF(0, 90);
        const QList<double> edges = EdgesAlong(page, perMm, centre - half, centre + half);
        return edges.size() < 2 ? 0 : edges.back() - edges.front();
    }

    // Prints the air pistol face (155.5 mm, centred on the sheet) and gives
    // the diameters measured across and down.
    QSizeF printedPistolFace()
    {
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-10m-air-pistol", "--print"});
        if (run.exitCode != 0) {
            qWarning("tarcza: %s", qPrintable(run.err));
            return {};
        }
        const QImage page = wholePage(spooledJob(QStringLiteral("Tarcza strzelecka issf-10m-air-pistol x2"), before));
        const QPointF centre(105, 148.5);
        return {outerDiameter(page, centre, true), outerDiameter(page, centre, false)};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // A whole A4 page at 600 dpi is 139 MB of pixels.
        QImageReader::setAllocationLimit(512);
    }

    void init()
    {
        QFile::remove(calibrationFile());
        QDir(calibrationFile()).removeRecursively();
    }

    // One page of the queue's media, the face at its published size within a
    // printer pixel, sent unscaled with the face's name and the copies.
    void faceAtTrueSize()
    {
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-10m-air-pistol", "--print", "tarcza", "--copies", "3"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out + run.err, QString());
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka issf-10m-air-pistol x4"), before);
        QCOMPARE(job.copies(), QStringLiteral("3"));
        const QString options = job.info.value(QStringLiteral("options"));
        QVERIFY2(options.contains(QStringLiteral("print-scaling=none")), qPrintable(options));
        QVERIFY2(options.contains(QStringLiteral("nofit-to-page")), qPrintable(options));
        const QString info = testsupport::run(QStringLiteral("pdfinfo"), {job.pdf});
        QVERIFY2(info.contains(QStringLiteral("595.276 x 841.89 pts")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));

        const QImage page = wholePage(job);
        const QPointF centre(105, 148.5);
        for (const bool across : {true, false}) {
            const double outer = outerDiameter(page, centre, across);
            QVERIFY2(std::abs(outer - 155.5) <= onePixelMm, qPrintable(QString::number(outer)));
        }
        // The black area (59.5 mm) too, and the face where the layout puts it.
        const QList<double> edges = EdgesAlong(page, perMm, centre - QPointF(90, 0), centre + QPointF(90, 0));
        const double black = Nearest(edges, 90 + 29.75) - Nearest(edges, 90 - 29.75);
        QVERIFY2(std::abs(black - 59.5) <= onePixelMm, qPrintable(QString::number(black)));
        QVERIFY2(std::abs((edges.front() + edges.back()) / 2 - 90) <= onePixelMm,
                 qPrintable(QString::number(edges.front())));
    }

    // A sheet goes to the spooler as the vector PDF, stretched by the
    // calibration about the sheet's centre: the job holds no image, its page
    // is the queue's media, its texts are text (the margin line with the
    // correction), and the face's edges lie where the stretch puts them,
    // across and down.
    void sheetSentAsVectorPdf_data()
    {
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QSizeF>("scale");
        QTest::addColumn<QString>("correction");
        QTest::newRow("uncalibrated") << QString() << QSizeF(1, 1) << QString();
        QTest::newRow("stretched across, shrunk down")
            << QStringLiteral("99x101,5") << QSizeF(100 / 99.0, 100 / 101.5)
            << QStringLiteral("korekta drukarki tarcza: X ×1,0101, Y ×0,9852");
        QTest::newRow("shrunk across, stretched down")
            << QStringLiteral("104x97") << QSizeF(100 / 104.0, 100 / 97.0)
            << QStringLiteral("korekta drukarki tarcza: X ×0,9615, Y ×1,0309");
    }
    void sheetSentAsVectorPdf()
    {
        QFETCH(QString, measured);
        QFETCH(QSizeF, scale);
        QFETCH(QString, correction);
        if (!measured.isEmpty())
            QCOMPARE(tarcza({"--calibrate", "tarcza", "--measured", measured}).exitCode, 0);
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-10m-air-pistol", "--print", "--copies", "5"});
        QCOMPARE(run.exitCode, 0);
        // The queue stores the document as the spooler received it.
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka issf-10m-air-pistol x6"), before);
        QVERIFY(!job.pdf.isEmpty());
        QCOMPARE(job.copies(), QStringLiteral("5"));

        const QStringList images =
            testsupport::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), job.pdf}).split(QLatin1Char('\n'));
        // Only the heading and its rule.
        QVERIFY2(images.size() >= 2 && images[0].startsWith(QStringLiteral("page")) && images[1].startsWith('-') &&
                     images.mid(2).join(QString()).trimmed().isEmpty(),
                 qPrintable(images.join(QLatin1Char('\n'))));
        const QString info = testsupport::run(QStringLiteral("pdfinfo"), {job.pdf});
        QVERIFY2(info.contains(QStringLiteral("595.276 x 841.89 pts")), qPrintable(info));
        const QString text = testsupport::run(QStringLiteral("pdftotext"), {job.pdf, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(QStringLiteral("issf-10m-air-pistol · średnica zewnętrzna 155,5 mm")), qPrintable(text));
        if (!correction.isEmpty())
            QVERIFY2(text.contains(correction), qPrintable(text));
        else
            QVERIFY2(!text.contains(QStringLiteral("korekta")), qPrintable(text));

        // The face is centred on the sheet, whose centre stays where it is.
        const QImage page = wholePage(job);
        const QPointF centre(105, 148.5);
        for (const bool across : {true, false}) {
            const QPointF half = across ? QPointF(90, 0) : QPointF(0, 90);
            const QList<double> edges = EdgesAlong(page, perMm, centre - half, centre + half);
            QVERIFY(edges.size() >= 2);
            const double radius = 155.5 / 2 * (across ? scale.width() : scale.height());
            QVERIFY2(std::abs(edges.front() - (90 - radius)) <= onePixelMm &&
                         std::abs(edges.back() - (90 + radius)) <= onePixelMm,
                     qPrintable(QStringLiteral("%1 %2 .. %3").arg(across).arg(edges.front()).arg(edges.back())));
        }
    }

    // A batch beyond a sheet goes as one job of its pages, each page's
    // margin line saying which it is, the last holding the rest.
    void batchPrintedAsOneJob()
    {
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-10m-air-rifle", "--count", "41", "--print", "--copies", "2"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out + run.err, QString());
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka issf-10m-air-rifle x3"), before);
        QCOMPARE(newFaceJobs(before), QStringList{job.title()});
        QCOMPARE(job.copies(), QStringLiteral("2"));
        const QString info = testsupport::run(QStringLiteral("pdfinfo"), {job.pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +3$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("595.276 x 841.89 pts")), qPrintable(info));
        for (int page = 1; page <= 3; ++page) {
            const QString text = testsupport::run(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                   QString::number(page), job.pdf, QStringLiteral("-")})
                                     .simplified();
            QVERIFY2(text.contains(QStringLiteral("strona %1/3").arg(page)), qPrintable(text));
        }
    }

    // The centre of a large face printed: the largest the queue's sheet
    // takes, its cut where the margin line says, across and down.
    void centreOfAFacePrinted()
    {
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-25m-precision", "--centre", "--print"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out + run.err, QString());
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka issf-25m-precision x2"), before);
        const QString text = testsupport::run(QStringLiteral("pdftotext"), {job.pdf, QStringLiteral("-")}).simplified();
        static const QRegularExpression cut(
            QStringLiteral("środek tarczy do pierścienia [0-9]+, ([0-9]+(?:,[0-9]+)?) mm z 500 mm"));
        const QRegularExpressionMatch said = cut.match(text);
        QVERIFY2(said.hasMatch(), qPrintable(text));
        const double diameter = said.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QVERIFY2(diameter > 100 && diameter < 210, qPrintable(said.captured(0)));
        const QImage page = wholePage(job);
        const QPointF centre(105, 148.5);
        for (const bool across : {true, false}) {
            const QPointF half = across ? QPointF(104, 0) : QPointF(0, 104);
            const QList<double> edges = EdgesAlong(page, perMm, centre - half, centre + half);
            QVERIFY(edges.size() >= 2);
            const double outer = edges.back() - edges.front();
            QVERIFY2(std::abs(outer - diameter) <= 2 * onePixelMm,
                     qPrintable(QStringLiteral("%1 mm, not %2 mm").arg(outer).arg(diameter)));
        }
    }

    // A face larger than the queue's sheet goes across pages in one job,
    // each page's margin line naming it, the grid and the pages it joins.
    void tilesPrintedAsOneJob()
    {
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-25m-precision", "--tile", "--print", "--copies", "2"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out + run.err, QString());
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka issf-25m-precision x3"), before);
        QCOMPARE(newFaceJobs(before), QStringList{job.title()});
        const QString info = testsupport::run(QStringLiteral("pdfinfo"), {job.pdf});
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages: +([0-9]+)$"), QRegularExpression::MultilineOption).match(info);
        QVERIFY2(pages.hasMatch(), qPrintable(info));
        const int count = pages.captured(1).toInt();
        // 500 mm on A4 less a printer's margins: at least 3 by 2.
        QVERIFY2(count >= 6, qPrintable(info));
        const QRegularExpression grid(QStringLiteral("kafelki ([0-9]+)x([0-9]+), zakładka 10 mm"));
        for (int page = 1; page <= count; ++page) {
            const QString text = testsupport::run(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                   QString::number(page), job.pdf, QStringLiteral("-")})
                                     .simplified();
            QVERIFY2(text.contains(QStringLiteral("%1/%2: łączyć z").arg(page).arg(count)), qPrintable(text));
            const QRegularExpressionMatch tiled = grid.match(text);
            QVERIFY2(tiled.hasMatch(), qPrintable(text));
            QCOMPARE(tiled.captured(1).toInt() * tiled.captured(2).toInt(), count);
        }
    }

    // What the ruler says of the long bars is kept as on 100 mm bars, and
    // corrects the next print as much; 100 mm bars' lengths from sheets
    // printed before are kept as they are.
    void calibrationOfTheLongBars_data()
    {
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("correction");
        QTest::newRow("180 and 270 mm bars")
            << "179.1x270,81" << QByteArray("measured=99.5x100.3\n") << "X ×1,0050, Y ×0,9970";
        QTest::newRow("100 mm bars") << "99.6x100.3" << QByteArray("measured=99.6x100.3\n") << "X ×1,0040, Y ×0,9970";
    }
    void calibrationOfTheLongBars()
    {
        QFETCH(QString, measured);
        QFETCH(QByteArray, kept);
        QFETCH(QString, correction);
        const Run stored = tarcza({"--calibrate", "tarcza", "--measured", measured});
        QCOMPARE(stored.exitCode, 0);
        QVERIFY2(stored.out.contains(correction), qPrintable(stored.out));
        QFile file(calibrationFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[tarcza]\n" + kept));
    }

    // A stored calibration stretches each axis by 100 / measured on the
    // queue's next prints; reset, the prints are true again.
    void calibrationCorrectsEachAxis()
    {
        const Run stored = tarcza({"--calibrate", "TARCZA", "--measured", "99x101,5"});
        QCOMPARE(stored.exitCode, 0);
        QVERIFY2(stored.out.contains(QStringLiteral("kolejki tarcza")), qPrintable(stored.out));
        QFile file(calibrationFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[tarcza]\nmeasured=99x101.5\n"));

        const QSizeF corrected = printedPistolFace();
        QVERIFY2(std::abs(corrected.width() - 155.5 * 100 / 99) <= onePixelMm,
                 qPrintable(QString::number(corrected.width())));
        QVERIFY2(std::abs(corrected.height() - 155.5 * 100 / 101.5) <= onePixelMm,
                 qPrintable(QString::number(corrected.height())));

        QCOMPARE(tarcza({"--calibrate", "tarcza", "--reset"}).exitCode, 0);
        QVERIFY(tarcza({"--calibrate", "tarcza", "--reset"}).out.contains(QStringLiteral("nie ma zapisanej")));
        const QSizeF reset = printedPistolFace();
        QVERIFY2(std::abs(reset.width() - 155.5) <= onePixelMm && std::abs(reset.height() - 155.5) <= onePixelMm,
                 qPrintable(QStringLiteral("%1 x %2").arg(reset.width()).arg(reset.height())));
    }

    // The calibration sheet's bars are the longest whole centimetres the
    // printable area takes, 180 mm across and 270 mm down on the test
    // queue's A4, so long on the printed page; in a PDF written instead,
    // those of its paper (120 mm across on A5).
    void calibrationSheet()
    {
        const QStringList before = spooledJobs();
        QCOMPARE(tarcza({"--calibration-sheet", "--print"}).exitCode, 0);
        const QImage page = wholePage(spooledJob(QStringLiteral("Arkusz kalibracji x2"), before));
        // The bars start 10 mm from their corner, 5 mm into the printable
        // area, whose corner is 100 printer pixels into the sheet.
        const double corner = marginLeft / perMm + 5;
        const QList<double> across =
            EdgesAlong(page, perMm, QPointF(corner + 5, corner + 1.5), QPointF(corner + 195, corner + 1.5));
        const QList<double> down =
            EdgesAlong(page, perMm, QPointF(corner + 1.5, corner + 5), QPointF(corner + 1.5, corner + 285));
        QCOMPARE(across.size(), 2);
        QCOMPARE(down.size(), 2);
        QVERIFY2(std::abs(across.back() - across.front() - 180) <= barToleranceMm,
                 qPrintable(QString::number(across.back() - across.front())));
        QVERIFY2(std::abs(down.back() - down.front() - 270) <= barToleranceMm,
                 qPrintable(QString::number(down.back() - down.front())));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kalibracja.pdf"));
        QCOMPARE(tarcza({"--calibration-sheet", "--paper", "A5", "-o", pdf}).exitCode, 0);
        QVERIFY(testsupport::run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("419.528 x 595.276 pts")));
        const QImage file = rasterise(pdf, dpi, QRect(0, 0, int(148 * perMm), int(210 * perMm)));
        const QList<double> fileAcross = EdgesAlong(file, perMm, QPointF(15, 11.5), QPointF(145, 11.5));
        QCOMPARE(fileAcross.size(), 2);
        QVERIFY2(std::abs(fileAcross[1] - fileAcross[0] - 120) <= barToleranceMm,
                 qPrintable(QString::number(fileAcross[1])));
    }

    // The pixel target goes as the window's "Drukuj" sends it: its name, one
    // picture pixel to a printer pixel, centred on the printable area. Its
    // lengths in mm are taken at the printer's resolution.
    void pixelTargetAsTheWindowPrints_data()
    {
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("pixels") << QStringList{"--side", "201", "--spacing", "9"}
                                << QStringList{"--side", "201", "--spacing", "9"};
        // 20 mm at 600 dpi is 472.4 pixels, 1 mm 23.6.
        QTest::newRow("millimetres") << QStringList{"--side", "20mm", "--spacing", "1mm"}
                                     << QStringList{"--side", "472", "--spacing", "24"};
    }

    void pixelTargetAsTheWindowPrints()
    {
        QFETCH(QStringList, printed);
        QFETCH(QStringList, drawn);
        QTemporaryDir dir;
        QCOMPARE(tarcza(drawn + QStringList{"-o", dir.filePath(QStringLiteral("t.png"))}).exitCode, 0);
        const QImage picture = QImage(dir.filePath(QStringLiteral("t.png"))).convertToFormat(QImage::Format_RGB32);
        const QStringList before = spooledJobs();
        QCOMPARE(tarcza(printed + QStringList{"--print"}).exitCode, 0);
        const SpooledJob job = spooledJob(QStringLiteral("Tarcza strzelecka x2"), before);
        QVERIFY(job.info.value(QStringLiteral("options")).contains(QStringLiteral("print-scaling=none")));
        const QPoint at(marginLeft + pageWidth / 2 - picture.width() / 2,
                        marginTop + pageHeight / 2 - picture.height() / 2);
        const QString mismatch = compareSheet(job.pdf, QRect(at, picture.size()), picture);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A pixel target larger than the printable area (4710 x 6765 px at 600
    // dpi) is refused before it is drawn, with the largest side that fits,
    // and nothing is sent; 3000 mm would be a picture of 70866 px, 20 GB.
    void pixelTargetLargerThanThePage_data()
    {
        QTest::addColumn<QStringList>("side");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel more") << QStringList{"--side", "4711"} << 4711;
        QTest::newRow("millimetres at the printer's resolution") << QStringList{"--side", "200mm"} << 4724;
        QTest::newRow("millimetres at --dpi") << QStringList{"--side", "100mm", "--dpi", "1200"} << 4724;
        QTest::newRow("3000 mm") << QStringList{"--side", "3000mm"} << 70866;
    }
    void pixelTargetLargerThanThePage()
    {
        QFETCH(QStringList, side);
        QFETCH(int, pixels);
        // A copy count of its own names the job, were one sent.
        const QString title = QStringLiteral("Tarcza strzelecka x4322");
        const QStringList before = spooledJobs();
        const Run run = tarcza(side + QStringList{"--print", "--copies", "4321"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral("tarcza: tarcza o boku %1 px nie mieści się w obszarze wydruku kolejki "
                                         "tarcza: 4710x6765 px (199,4x286,4 mm przy 600x600 dpi); największy bok, "
                                         "który się mieści, to 4710 px (199,4 mm, --side 4710)\n")
                              .arg(pixels));
        QCOMPARE(run.out, QString());
        for (const SpooledJob& job : readSpooledJobs(environment("TARCZA_TESTQUEUE_OUT")))
            QVERIFY2(before.contains(QStringLiteral("%1.info").arg(job.id)) || job.title() != title,
                     qPrintable(job.title()));
    }

    // Each refusal says what is wrong, exits as stated and sends nothing.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QStringList face = {"--face", "issf-10m-air-rifle"};
        const QString empty = QStringLiteral("CUPS_SERVER=") + qEnvironmentVariable("TARCZA_TESTQUEUE_EMPTY");
        QTest::newRow("no default queue") << (face + QStringList{"--print"}) << QStringList{empty} << 1
                                          << "There is no default printer currently selected";
        QTest::newRow("spooler unreachable")
            << (face + QStringList{"--print"}) << QStringList{"CUPS_SERVER=/nonexistent/cups.sock"} << 1
            << "Wystąpił błąd przy próbie drukowania";
        QTest::newRow("no such queue") << (face + QStringList{"--print", "brak"}) << QStringList{} << 1
                                       << "nie ma kolejki wydruku brak; są: tarcza";
        QTest::newRow("job refused") << (face + QStringList{"--print", "tarcza-rejecting"}) << QStringList{} << 1
                                     << "Wystąpił błąd przy próbie drukowania: ";
        QTest::newRow("face larger than the printable area")
            << QStringList{"--face", "issf-300m-rifle", "--print"} << QStringList{} << 1
            << "tarcza issf-300m-rifle (1000 mm) nie mieści się na arkuszu A4 kolejki tarcza";
        QTest::newRow("a batch beyond the most pages")
            << QStringList{"--face", "issf-10m-air-pistol", "--count", "1001", "--print"} << QStringList{} << 1
            << "1001 tarcz issf-10m-air-pistol (155,5 mm) to 1001 stron arkusza A4 kolejki tarcza, a dokument ma "
               "najwyżej 1000 stron";
        QTest::newRow("queue name escaped") << (face + QStringList{"--print", "brak\x1b[2J"}) << QStringList{} << 2
                                            << "'brak\\x1b[2J' nie jest nazwą kolejki wydruku";
        QTest::newRow("copies without print")
            << (face + QStringList{"--copies", "2"}) << QStringList{} << 2 << "--copies działa tylko z --print";
        QTest::newRow("no copies") << (face + QStringList{"--print", "--copies", "0"}) << QStringList{} << 2
                                   << "--copies musi leżeć między 1 a 32767";
        QTest::newRow("print and a file")
            << (face + QStringList{"--print", "-o", "x.pdf"}) << QStringList{} << 2 << "bez -o";
        QTest::newRow("print and a paper")
            << (face + QStringList{"--print", "--paper", "A3"}) << QStringList{} << 2 << "bez --paper";
        QTest::newRow("not a queue name")
            << (face + QStringList{"--print=a/b"}) << QStringList{} << 2 << "'a/b' nie jest nazwą kolejki";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QStringList before = spooledJobs();
        const Run run = tarcza(arguments, environment);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        // Each is refused before a job is opened, or by the spooler itself.
        QCOMPARE(newFaceJobs(before), QStringList());
    }

    // A measurement out of range or malformed, or a queue the spooler does
    // not have, stores nothing; a damaged file is named with its line and
    // stops printing.
    void calibrationRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("too short") << QStringList{"--calibrate", "tarcza", "--measured", "89.9x100"} << 2
                                   << "od 90 do 110";
        QTest::newRow("too long") << QStringList{"--calibrate", "tarcza", "--measured", "100x110.1"} << 2
                                  << "od 90 do 110";
        QTest::newRow("not a size") << QStringList{"--calibrate", "tarcza", "--measured", "100"} << 2 << "SZERxWYS";
        QTest::newRow("fits neither the long bars nor 100 mm")
            << QStringList{"--calibrate", "tarcza", "--measured", "150x270"} << 2
            << "pomiar 150x270 mm nie pasuje do arkusza kalibracji kolejki tarcza: jego pasek X ma 180 mm, pasek Y "
               "270 mm, więc zmierzone długości to od 162 do 198 mm i od 243 do 297 mm";
        QTest::newRow("one long bar, one of 100 mm")
            << QStringList{"--calibrate", "tarcza", "--measured", "179,1x100,3"} << 2 << "od 90 do 110 mm";
        QTest::newRow("nothing to do") << QStringList{"--calibrate", "tarcza"} << 2
                                       << "--measured SZERxWYS albo --reset";
        QTest::newRow("with other options")
            << QStringList{"--calibrate", "tarcza", "--reset", "--face", "issf-10m-air-rifle"} << 2
            << "opcja --face nie działa z --calibrate";
        QTest::newRow("no such queue") << QStringList{"--calibrate", "brak", "--measured", "100x100"} << 1
                                       << "nie ma kolejki wydruku brak";
    }

    void calibrationRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = tarcza(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(calibrationFile()));
    }

    void damagedCalibrationFile()
    {
        QVERIFY(QDir().mkpath(QFileInfo(calibrationFile()).path()));
        QFile file(calibrationFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray damaged = "[tarcza]\nmeasured=99x100\n\n[tarcza-a3]\nmeasured=120x100\n";
        file.write(damaged);
        file.close();
        const QStringList before = spooledJobs();
        const Run run = tarcza({"--face", "issf-10m-air-rifle", "--print"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(calibrationFile() + QStringLiteral(", wiersz 5")), qPrintable(run.err));
        QCOMPARE(newFaceJobs(before), QStringList());
        // Nor is it rewritten over.
        QCOMPARE(tarcza({"--calibrate", "tarcza", "--measured", "100x100"}).exitCode, 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
    }

    // Only a regular file of at most 1 MiB is read for the calibrations: a
    // link to an endless device, a FIFO, a folder of that name are refused
    // at once, with the file's name, by --calibrate and --print alike, and
    // stay as they are.
    void calibrationFileNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString notAFile = QStringLiteral("nie jest zwykłym plikiem");
        QTest::newRow("link to /dev/zero") << "zero" << notAFile;
        QTest::newRow("FIFO") << "fifo" << notAFile;
        QTest::newRow("folder") << "folder" << notAFile;
        QTest::newRow("over 1 MiB") << "large"
                                    << "jest za duży (ponad 1 MiB)";
    }
    void calibrationFileNotAFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString name = calibrationFile();
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        const QByteArray path = QFile::encodeName(name);
        if (kind == QLatin1String("zero"))
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(name));
        else {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(QByteArray((1 << 20) + 1, '#')) == (1 << 20) + 1);
        }
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);
        const QStringList jobs = spooledJobs();
        for (const QStringList& arguments : {QStringList{"--calibrate", "tarcza", "--measured", "100x100"},
                                             QStringList{"--face", "issf-10m-air-rifle", "--print"}}) {
            const Run run = tarcza(arguments);
            QCOMPARE(run.exitCode, 1);
            const QString expected = QStringLiteral("plik kalibracji %1 %2").arg(name, message);
            QVERIFY2(run.err.contains(expected), qPrintable(run.err));
        }
        QCOMPARE(newFaceJobs(jobs), QStringList());
        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // Two queues calibrated at the same moment, by two programs: both
    // entries land, round after round.
    void concurrentCalibrations()
    {
        for (int round = 0; round < 20; ++round) {
            QFile::remove(calibrationFile());
            QProcess first, second;
            start(first, {"--calibrate", "tarcza", "--measured", "99x100"});
            start(second, {"--calibrate", "tarcza-landscape", "--measured", "101x100"});
            const Run one = Finish(first), two = Finish(second);
            QVERIFY2(one.exitCode == 0 && two.exitCode == 0, qPrintable(one.err + two.err));
            QFile file(calibrationFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY2(text.contains("[tarcza]\nmeasured=99x100\n") &&
                         text.contains("[tarcza-landscape]\nmeasured=101x100\n"),
                     qPrintable(QStringLiteral("round %1:\n%2").arg(round).arg(QString::fromUtf8(text))));
        }
    }

    // The file is the user's too: comments and blank lines stay where they
    // are, and a calibration changes, removes or adds its own lines only.
    void calibrationFileKeptAsWritten()
    {
        QVERIFY(QDir().mkpath(QFileInfo(calibrationFile()).path()));
        const QByteArray own = "# my printers\n; the office's\n\n[tarcza-landscape]\n# measured in May\n"
                               "measured=101x100\n\n[Tarcza]\n  measured = 99x100\n# the end\n";
        QFile file(calibrationFile());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(own) == own.size());
        file.close();
        const auto text = [&] {
            QFile read(calibrationFile());
            return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
        };
        QCOMPARE(tarcza({"--calibrate", "tarcza", "--measured", "99.5x100.5"}).exitCode, 0);
        QCOMPARE(text(), QByteArray("# my printers\n; the office's\n\n[tarcza-landscape]\n# measured in May\n"
                                    "measured=101x100\n\n[tarcza]\nmeasured=99.5x100.5\n# the end\n"));
        QCOMPARE(tarcza({"--calibrate", "tarcza", "--reset"}).exitCode, 0);
        QCOMPARE(text(), QByteArray("# my printers\n; the office's\n\n[tarcza-landscape]\n# measured in May\n"
                                    "measured=101x100\n\n# the end\n"));
        QCOMPARE(tarcza({"--calibrate", "tarcza", "--measured", "100x99"}).exitCode, 0);
        QCOMPARE(text(), QByteArray("# my printers\n; the office's\n\n[tarcza-landscape]\n# measured in May\n"
                                    "measured=101x100\n\n# the end\n\n[tarcza]\nmeasured=100x99\n"));
    }

    // A relative $XDG_CONFIG_HOME is ignored, as the XDG rules have it: the
    // calibration goes to ~/.config, not below the working folder.
    void relativeConfigHomeIgnored()
    {
        QTemporaryDir home, work;
        const Run run = tarcza({"--calibrate", "tarcza", "--measured", "99x100"},
                               {"XDG_CONFIG_HOME=config", QStringLiteral("HOME=%1").arg(home.path())}, work.path());
        QCOMPARE(run.exitCode, 0);
        const QString expected = home.filePath(QStringLiteral(".config/rysownik-tarcz/calibration.ini"));
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[tarcza]\nmeasured=99x100\n"));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

} // namespace

QTEST_GUILESS_MAIN(PrintTest)
#include "test_print.moc"
