// The printer object on the CUPS spooler: the private test spooler that
// scripts/testqueue runs (CUPS_SERVER, TARCZA_TESTQUEUE_OUT and
// TARCZA_TESTQUEUE_EMPTY come from the test's environment). Its default
// queue is A4 at 600 dpi with margins of 12 pt left and top, 18 pt right and
// bottom; each job lands as OUT/<id>.pdf with OUT/<id>.info.
#include "platform/printers.h"
#include "tests/support/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cerrno>
#include <cstring>

using platform::EPrinter;
using platform::TPrinter;
using platform::TPrinterOrientation;

namespace {

constexpr int dpi = 600; // the test queues' resolution

QString environment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set: run this test through ctest (the testqueue fixture)", name);
    return value;
}

// A job the test queue wrote: its document and what the spooler said of it.
struct SpooledJob {
    QString pdf;
    QMap<QString, QString> info;
};

// Waits for the job of this title to land in the queue's directory.
SpooledJob spooledJob(const QString& title)
{
    const QDir out(environment("TARCZA_TESTQUEUE_OUT"));
    SpooledJob found;
    const auto look = [&] {
        for (const QString& name : out.entryList({QStringLiteral("*.info")}, QDir::Files)) {
            QFile file(out.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QMap<QString, QString> info;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                info.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
            if (info.value(QStringLiteral("title")) == title) {
                found = {out.filePath(name.chopped(5) + QStringLiteral(".pdf")), info};
                return true;
            }
        }
        return false;
    };
    // Spooling is asynchronous; this bounds a wait, it measures nothing.
    if (!QTest::qWaitFor(look, 60000))
        qWarning("no job named %s arrived", qPrintable(title));
    return found;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The area of the PDF's page, rasterised at `dpi` by pdftocairo.
QImage rasterise(const QString& pdf, int resolution, const QRect& area)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftocairo"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(resolution),
         QStringLiteral("-x"), QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
         QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"), QString::number(area.height()), pdf,
         base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A picture that shows any shift, flip or smoothing: every pixel differs
// from its neighbours.
void paintTestPicture(platform::TBitmap& picture, int width, int height)
{
    picture.SetWidth(width);
    picture.SetHeight(height);
    QImage pattern(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pattern.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, ((x ^ y) * 29) % 256));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            picture.Canvas().Brush.SetColor(platform::FromQColor(QColor(pattern.pixel(x, y))));
            picture.Canvas().FillRect(x, y, x + 1, y + 1);
        }
}

// Rasterises the sheet around `drawn` (a frame of 3 pixels) and compares it
// with `source` placed there on white paper. Empty when every pixel matches.
QString compareSheet(const QString& pdf, const QRect& drawn, const QImage& source)
{
    const QRect area = drawn.adjusted(-3, -3, 3, 3);
    const QImage page = rasterise(pdf, dpi, area);
    if (page.size() != area.size())
        return QStringLiteral("the rasterised area is %1 x %2").arg(page.width()).arg(page.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint sheet(area.x() + x, area.y() + y);
            const QRgb expected = drawn.contains(sheet) ? source.pixel(sheet - drawn.topLeft()) : qRgb(255, 255, 255);
            if (page.pixel(x, y) != expected)
                return QStringLiteral("sheet pixel (%1, %2) is %3, not %4")
                    .arg(sheet.x())
                    .arg(sheet.y())
                    .arg(page.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

QString uniqueTitle(const QString& stem)
{
    return stem + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// The default queue's page at 600 dpi. A4 is 210 x 297 mm; the spooler gives
// the margins in hundredths of a millimetre (12 pt is 423, 18 pt is 635),
// and they become whole pixels rounded inwards.
constexpr int marginLeft = 100;   // ceil(423 * 600 / 2540) = ceil(99.9)
constexpr int marginTop = 100;    // the top margin is 12 pt too
constexpr int pageWidth = 4710;   // floor((21000 - 635) * 600 / 2540) - 100
constexpr int pageHeight = 6765;  // floor((29700 - 635) * 600 / 2540) - 100

struct QueueScope {
    // Another queue of the test spooler as the default, the CUPS way.
    explicit QueueScope(const char* queue) { qputenv("LPDEST", queue); }
    ~QueueScope() { qunsetenv("LPDEST"); }
};

} // namespace

class CupsPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void pageSize()
    {
        TPrinter printer(platform::CupsPrintSystem());
        QCOMPARE(printer.PageWidth(), pageWidth);
        QCOMPARE(printer.PageHeight(), pageHeight);
        QCOMPARE(printer.Copies(), 1);
        QCOMPARE(printer.Orientation(), TPrinterOrientation::poPortrait);
    }

    void oneJob_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("spooledCopies");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("copy count 0 prints one") << 0 << QStringLiteral("1") << QPoint(1200, 2100);
        QTest::newRow("three copies") << 3 << QStringLiteral("3") << QPoint(37, 53);
        QTest::newRow("at the printable corner") << 1 << QStringLiteral("1") << QPoint(0, 0);
    }
    // The page is a one-page PDF of the sheet's size carrying the job's name;
    // rasterised at the printer's resolution, the picture lies exactly where
    // it was drawn, the printable area's corner being (0, 0).
    void oneJob()
    {
        QFETCH(int, copies);
        QFETCH(QString, spooledCopies);
        QFETCH(QPoint, at);
        TPrinter printer(platform::CupsPrintSystem());
        printer.SetCopies(copies);
        QCOMPARE(printer.Copies(), copies);
        printer.Title = uniqueTitle(QStringLiteral("Tarcza strzelecka x%1").arg(copies + 1));
        printer.SetOrientation(TPrinterOrientation::poPortrait);
        platform::TBitmap picture;
        paintTestPicture(picture, 61, 43);
        printer.BeginDoc();
        QCOMPARE(printer.PageWidth(), pageWidth);
        printer.Canvas().Lock();
        printer.Canvas().Draw(at.x(), at.y(), picture);
        printer.Canvas().Unlock();
        QString duringUpload;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                try {
                    printer.BeginDoc();
                } catch (const EPrinter& error) {
                    duringUpload = error.Message();
                }
            },
            Qt::QueuedConnection);
        printer.EndDoc();
        QCOMPARE(duringUpload, QStringLiteral("Printing in progress"));
        QVERIFY(!printer.Printing());

        const SpooledJob job = spooledJob(printer.Title);
        QVERIFY(!job.pdf.isEmpty());
        QCOMPARE(job.info.value(QStringLiteral("copies")), spooledCopies);
        QVERIFY2(job.info.value(QStringLiteral("options")).contains(QStringLiteral("orientation-requested=3")),
                 qPrintable(job.info.value(QStringLiteral("options"))));
        const QString info = run(QStringLiteral("pdfinfo"), {job.pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +%1$").arg(QRegularExpression::escape(printer.Title)),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("595.276 x 841.89 pts")), qPrintable(info));

        const QString mismatch = compareSheet(job.pdf, QRect(at + QPoint(marginLeft, marginTop), QSize(61, 43)), picture.Image());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The queue's own defaults are the printer's settings: a landscape
    // queue reports the landscape page before a job, and the portrait page
    // inside a portrait job.
    void landscapeDefault()
    {
        QueueScope scope("tarcza-landscape");
        TPrinter printer(platform::CupsPrintSystem());
        QCOMPARE(printer.Orientation(), TPrinterOrientation::poLandscape);
        QCOMPARE(printer.Copies(), 2);
        QCOMPARE(printer.PageWidth(), pageHeight);
        QCOMPARE(printer.PageHeight(), pageWidth);
        printer.SetOrientation(TPrinterOrientation::poPortrait);
        printer.Title = uniqueTitle(QStringLiteral("portrait on a landscape queue"));
        printer.BeginDoc();
        QCOMPARE(printer.PageWidth(), pageWidth);
        QCOMPARE(printer.PageHeight(), pageHeight);
        printer.EndDoc();
        const SpooledJob job = spooledJob(printer.Title);
        QCOMPARE(job.info.value(QStringLiteral("copies")), QStringLiteral("2"));
        QVERIFY(job.info.value(QStringLiteral("options")).contains(QStringLiteral("orientation-requested=3")));
    }

    void landscapeJob()
    {
        QueueScope scope("tarcza-landscape");
        TPrinter printer(platform::CupsPrintSystem());
        printer.Title = uniqueTitle(QStringLiteral("landscape"));
        platform::TBitmap picture;
        paintTestPicture(picture, 20, 10);
        printer.BeginDoc();
        printer.Canvas().Draw(5, 7, picture);
        printer.EndDoc();
        const SpooledJob job = spooledJob(printer.Title);
        QVERIFY(job.info.value(QStringLiteral("options")).contains(QStringLiteral("orientation-requested=4")));
        const QString info = run(QStringLiteral("pdfinfo"), {job.pdf});
        QVERIFY2(info.contains(QStringLiteral("841.89 x 595.276 pts")), qPrintable(info));
        // The landscape page's top is the sheet's left edge (12 pt, 100
        // pixels) and its left the sheet's bottom edge (18 pt, 150 pixels).
        const QString mismatch = compareSheet(job.pdf, QRect(5 + 150, 7 + 100, 20, 10), picture.Image());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void rejectingQueue()
    {
        QueueScope scope("tarcza-rejecting");
        TPrinter printer(platform::CupsPrintSystem());
        printer.Title = uniqueTitle(QStringLiteral("refused"));
        printer.BeginDoc();
        try {
            printer.EndDoc();
            QFAIL("the refused job was reported as printed");
        } catch (const EPrinter& error) {
            QCOMPARE(error.Message(), QStringLiteral("Destination \"tarcza-rejecting\" is not accepting jobs."));
        }
        QVERIFY(!printer.Printing());
        printer.BeginDoc(); // not refused with "Printing in progress"
        printer.Abort();
    }

    void spoolerWithoutQueues()
    {
        TPrinter printer(platform::CupsPrintSystem(environment("TARCZA_TESTQUEUE_EMPTY")));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                printer.PageWidth();
                QFAIL("no error");
            } catch (const EPrinter& error) {
                QCOMPARE(error.Message(), QStringLiteral("There is no default printer currently selected"));
            }
        }
    }

    void unreachableSpooler()
    {
        TPrinter printer(platform::CupsPrintSystem(QStringLiteral("/nonexistent/cups.sock")));
        try {
            printer.PageWidth();
            QFAIL("no error");
        } catch (const platform::EOSError& error) {
            QCOMPARE(error.ErrorCode(), ENOENT);
            QCOMPARE(error.Message(),
                     QStringLiteral("System Error.  Code: %1.\r\n%2").arg(ENOENT).arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
        }
    }
};

QTEST_MAIN(CupsPrintingTest)
#include "test_cups_printing.moc"
