// The print spooler failing under a running window: stopped after start-up,
// its default queue deleted, its spool folder unwritable, and the program's
// own temporary folder unusable while a job is made.
//
// The spooler is a private instance of the test print queue
// (scripts/testqueue in TARCZA_FAULTS_SPOOLER_DIR), so stopping it or
// deleting its queues disturbs no other test. Each case opens the window as
// the program does (the printer object picks the spooler's default queue
// "tarcza" at start-up), makes the fault, presses the buttons, and then
// takes the fault away again.
#include "tests/support/spooler.h"
#include "window_session.h"

#include "platform/base/events.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <optional>

using faults::runTool;

namespace {

QString required(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set: run this test through ctest", name);
    return value;
}

// A field of pdfinfo's report.
QString pdfField(const QString& report, const char* name)
{
    const QString key = QLatin1String(name) + QLatin1Char(':');
    for (const QString& line : report.split(QLatin1Char('\n')))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return {};
}

} // namespace

class SpoolerFaultsTest : public QObject {
    Q_OBJECT

    QString dir_;
    QString socket_;
    QString script_;
    std::optional<testsupport::RecordedMessageBoxes> boxes_;
    std::optional<testsupport::RecordedCues> cues_;

    QDir out() const { return QDir(dir_ + QStringLiteral("/out")); }

    bool startSpooler()
    {
        const faults::ToolResult started = runTool(script_, {QStringLiteral("start"), dir_});
        if (started.exitCode != 0)
            qWarning("testqueue start: %s", qPrintable(started.output));
        return started.exitCode == 0;
    }

    bool stopSpooler()
    {
        const faults::ToolResult stopped = runTool(script_, {QStringLiteral("stop"), dir_});
        if (stopped.exitCode != 0)
            qWarning("testqueue stop: %s", qPrintable(stopped.output));
        return stopped.exitCode == 0 && !QFileInfo::exists(socket_);
    }

    // The spooler's jobs of every state (its history is kept), one a line.
    QStringList spoolerJobs(const char* which = "all")
    {
        const faults::ToolResult listed =
            runTool(QStringLiteral("lpstat"),
                    {QStringLiteral("-h"), socket_, QStringLiteral("-W"), QLatin1String(which), QStringLiteral("-o")});
        return listed.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits for a job of this title in the queue's folder.
    std::optional<testsupport::SpooledJob> arrivedJob(const QString& title)
    {
        std::optional<testsupport::SpooledJob> found;
        const auto look = [&] {
            for (const testsupport::SpooledJob& job : testsupport::readSpooledJobs(out().path()))
                if (job.title() == title)
                    found = job;
            return found.has_value();
        };
        // Spooling is asynchronous; this bounds the wait, it measures nothing.
        if (!QTest::qWaitFor(look, 60000))
            qWarning("no job named %s arrived", qPrintable(title));
        return found;
    }

    // A print press with this copy count lands as a complete one-page
    // document under the name it gives.
    void printsAgain(faults::Window& window, std::int32_t copies)
    {
        window->SideField->SetValue(200);
        window->CopiesField->SetValue(copies);
        window.print();
        QCOMPARE((*boxes_)->Take(), QStringList());
        const QString title = QStringLiteral("Tarcza strzelecka x%1").arg(copies + 1);
        const std::optional<testsupport::SpooledJob> job = arrivedJob(title);
        QVERIFY2(job.has_value(), qPrintable(title));
        QCOMPARE(job->copies(), QString::number(std::max(1, copies)));
        const faults::ToolResult info = runTool(QStringLiteral("pdfinfo"), {job->pdf});
        QCOMPARE(info.exitCode, 0);
        QCOMPARE(pdfField(info.output, "Pages"), QStringLiteral("1"));
        QCOMPARE(pdfField(info.output, "Title"), title);
    }

    // The window goes on working after a failed print: a generate renders
    // and shows its picture without an error.
    void generatesStill(faults::Window& window)
    {
        window->SideField->SetValue(321);
        window.generate();
        QCOMPARE((*boxes_)->Take(), QStringList());
        QCOMPARE(window->Preview->Picture().Width(), 321);
        QCOMPARE((*cues_)->Names().count(QStringLiteral("shoot0.wav")), 1);
    }

private slots:
    void initTestCase()
    {
        dir_ = required("TARCZA_FAULTS_SPOOLER_DIR");
        script_ = required("TARCZA_TESTQUEUE_SCRIPT");
        socket_ = dir_ + QStringLiteral("/cups.sock");
        // The program and the tools reach the private spooler only.
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        qputenv("CUPS_SERVERROOT", (dir_ + QStringLiteral("/client")).toLocal8Bit());
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        QVERIFY(startSpooler());
    }

    void cleanupTestCase()
    {
        stopSpooler();
        QDir(dir_).removeRecursively();
    }

    void init()
    {
        boxes_.emplace();
        cues_.emplace();
        // Every case starts from a spooler as the test queue makes it.
        if (!QFileInfo::exists(socket_) || spoolerJobs().size() != 0)
            QVERIFY(startSpooler());
    }

    void cleanup()
    {
        cues_.reset();
        boxes_.reset();
    }

    // The spooler stops after start-up: the print is refused in the error
    // box because no printer context can be made; the window keeps working;
    // once the spooler is back the next press prints.
    void spoolerStoppedAfterStartUp()
    {
        faults::Window window;
        QCOMPARE((*boxes_)->Take(), QStringList());
        const QString page = window->PageSizeValue->Caption();
        QVERIFY2(page.contains(QLatin1Char('x')), qPrintable(page));

        QVERIFY(stopSpooler());
        window->CopiesField->SetValue(4);
        window.print();
        QCOMPARE((*boxes_)->Take(), QStringList{QStringLiteral("Printer selected is not valid.")});
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        generatesStill(window);
        // A second try while it is still down fails the same way.
        window.print();
        QCOMPARE((*boxes_)->Take(), QStringList{QStringLiteral("Printer selected is not valid.")});

        QVERIFY(startSpooler());
        printsAgain(window, 4);
        QCOMPARE(window->PageSizeValue->Caption(), page);
    }

    // The spooler stops while the page is being handed to it (the window's
    // messages run between the parts of the upload, and the stop comes from
    // there): the refusal reaches the error box, the printer object is not
    // left in a job, nothing is printed, and the next print after the
    // spooler is back goes through.
    void spoolerStoppedWhileAJobIsHandedOver()
    {
        faults::Window window;
        QCOMPARE((*boxes_)->Take(), QStringList());

        bool stopped = false;
        // Nothing runs the event loop before the upload does.
        QTimer::singleShot(0, this, [&] { stopped = stopSpooler(); });
        window->SideField->SetValue(2000);
        window->CopiesField->SetValue(5);
        window.print();
        QVERIFY(stopped);
        // The connection broke before the spooler answered: the system's
        // reason (the error number depends on how far the upload got).
        const QStringList shown = (*boxes_)->Take();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(QStringLiteral("System Error.  Code: ")), qPrintable(shown[0]));
        qInfo("the error of a spooler stopped during the upload: %s", qPrintable(shown[0]));
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        QCOMPARE(testsupport::readSpooledJobs(out().path()).size(), std::size_t(0));
        generatesStill(window);

        QVERIFY(startSpooler());
        printsAgain(window, 5);
    }

    // The default queue is deleted while the window is open: the printer
    // object stays with the queue it chose, so the print is refused and
    // nothing reaches the spooler; a queue of that name made again prints.
    void defaultQueueDeleted()
    {
        faults::Window window;
        QCOMPARE((*boxes_)->Take(), QStringList());

        const faults::ToolResult deleted = runTool(
            QStringLiteral("lpadmin"), {QStringLiteral("-h"), socket_, QStringLiteral("-x"), QStringLiteral("tarcza")});
        QVERIFY2(deleted.exitCode == 0, qPrintable(deleted.output));
        window->CopiesField->SetValue(9);
        window.print();
        QCOMPARE((*boxes_)->Take(), QStringList{QStringLiteral("Printer selected is not valid.")});
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        QCOMPARE(spoolerJobs(), QStringList());
        generatesStill(window);

        const QString ppd = QFileInfo(script_).absolutePath() + QStringLiteral("/testqueue.d/tarcza-pdf.ppd");
        const faults::ToolResult added = runTool(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-h"), socket_, QStringLiteral("-p"), QStringLiteral("tarcza"), QStringLiteral("-E"),
             QStringLiteral("-v"), QStringLiteral("tarczapdf:") + out().absolutePath(), QStringLiteral("-P"), ppd});
        QVERIFY2(added.exitCode == 0, qPrintable(added.output));
        printsAgain(window, 9);
    }

    // The spooler cannot store the document (its spool folder is a plain
    // file, which no user, root included, can write into): its refusal is
    // shown in the error box, the job it had opened is cancelled rather than
    // left waiting, and nothing is printed. With the folder back, printing
    // works again.
    void spoolFolderUnwritable()
    {
        faults::Window window;
        QCOMPARE((*boxes_)->Take(), QStringList());

        const QString spool = dir_ + QStringLiteral("/spool");
        const QString moved = dir_ + QStringLiteral("/spool.away");
        struct Restore {
            QString spool, moved;
            ~Restore()
            {
                if (QFileInfo(moved).isDir()) {
                    QFile::remove(spool);
                    QDir().rename(moved, spool);
                }
            }
        } restore{spool, moved};
        QVERIFY(QDir().rename(spool, moved));
        {
            QFile blocker(spool);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        window->CopiesField->SetValue(11);
        window.print();
        const QStringList shown = (*boxes_)->Take();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(!shown[0].isEmpty(), "the refusal has a text");
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        QCOMPARE(spoolerJobs("not-completed"), QStringList());
        QCOMPARE(testsupport::readSpooledJobs(out().path()).size(), std::size_t(0));
        qInfo("the spooler's refusal: %s", qPrintable(shown[0]));
        generatesStill(window);

        QFile::remove(spool);
        QVERIFY(QDir().rename(moved, spool));
        printsAgain(window, 11);
    }

    // The job is made in memory and handed to the spooler directly, so an
    // unusable temporary folder of the program's (TMPDIR inside a plain
    // file, or missing) neither stops nor spoils it.
    void printingNeedsNoTemporaryFolder_data()
    {
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<std::int32_t>("copies");
        QTest::newRow("inside a plain file") << QStringLiteral("file/tmp") << 13;
        QTest::newRow("missing") << QStringLiteral("missing/tmp") << 14;
    }
    void printingNeedsNoTemporaryFolder()
    {
        QFETCH(QString, temporary);
        QFETCH(std::int32_t, copies);
        {
            QFile plain(dir_ + QStringLiteral("/file"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        const QByteArray previous = qgetenv("TMPDIR");
        struct Restore {
            QByteArray previous;
            ~Restore()
            {
                if (previous.isNull())
                    qunsetenv("TMPDIR");
                else
                    qputenv("TMPDIR", previous);
            }
        } restore{previous};

        faults::Window window;
        qputenv("TMPDIR", (dir_ + QLatin1Char('/') + temporary).toLocal8Bit());
        printsAgain(window, copies);
    }
};

TARCZA_WINDOW_TEST_MAIN(SpoolerFaultsTest)

#include "test_spooler_faults.moc"
