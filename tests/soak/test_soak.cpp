// A long session in one process: the real window and its printer object on
// the test print queue, 300 presses of "Generuj" at mixed sides and 50 of
// "Drukuj", each through a mouse click on the button. Afterwards every job
// must have reached the spooler under its own name, and the session must
// not have gathered memory, open files or temporary files.
//
// The process's temporary folder (TMPDIR) is a private one made before the
// toolkit starts, so anything written there by the program or the
// libraries beneath it is seen. Error boxes and cues are recorded through
// their services; the printer object is the real one on CUPS.
#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "platform/base/events.h"
#include "platform/widgets/application.h"
#include "tests/support/services.h"
#include "tests/support/spooler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif
#else
constexpr bool underAddressSanitizer = false;
#endif

constexpr int generatePresses = 300;
constexpr int printPresses = 50;
constexpr int warmUpPresses = 20;
// Copy counts of the printed jobs start here, so their names ("Tarcza
// strzelecka x601" ...) are this test's own on the shared queue.
constexpr int firstCopyCount = 600;
// The side of the preview at the two measuring points, so that both hold a
// picture of the same size.
constexpr int measuringSide = 640;

// The resident memory of this process, in bytes.
std::int64_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields[1].toLongLong() * std::int64_t(sysconf(_SC_PAGESIZE));
}

// The open file descriptors of this process with what each one names, not
// counting the one that reads the list.
std::map<int, QString> openDescriptors()
{
    std::map<int, QString> open;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr)
        return open;
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::atoi(entry->d_name);
        if (fd == own)
            continue;
        char target[4096];
        const ssize_t length =
            readlink((QByteArray("/proc/self/fd/") + entry->d_name).constData(), target, sizeof target - 1);
        open[fd] = length < 0 ? QStringLiteral("?") : QString::fromLocal8Bit(target, qsizetype(length));
    }
    closedir(dir);
    return open;
}

// What of the open descriptors can be left behind, sorted: files (a
// temporary file shows as its path and "(deleted)"), sockets, pipes and
// the other kernel objects, each socket or pipe without its inode number
// and none with its descriptor's number, so that one closed and made again
// elsewhere is not left behind. The eventfd that each of Qt's threads
// keeps for its event dispatcher is not counted: how many threads of Qt's
// global pool are alive follows the work queued and their idle time, not
// this session's resources, and the descriptors of those threads come
// and go with them.
QStringList leakable(const std::map<int, QString>& descriptors)
{
    static const QRegularExpression inode(QStringLiteral("^(socket|pipe):\\[\\d+\\]$"));
    QStringList kinds;
    for (const auto& [fd, target] : descriptors) {
        if (target == QLatin1String("anon_inode:[eventfd]"))
            continue;
        kinds.append(QString(target).replace(inode, QStringLiteral("\\1")));
    }
    kinds.sort();
    return kinds;
}

// Everything under `dir`, as paths relative to it.
QStringList contentsOf(const QString& dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(dir).relativeFilePath(it.next()));
    found.sort();
    return found;
}

// One press of a button with the settings it is made with.
struct Press {
    bool print = false;
    std::int32_t side = 0;
    std::int32_t spacing = 0;
    std::int32_t filled = 0;
    std::int32_t copies = 0;
};

// The session: a print after every six generates; the generates mostly
// small, with a large side (up to a full A3 width at 600 dpi) every fifteen.
std::vector<Press> schedule()
{
    static const std::int32_t smallSides[] = {120, 250, 400, 640, 800, 1000, 1500, 2000};
    static const std::int32_t largeSides[] = {3000, 4000, 4800};
    static const std::int32_t printSides[] = {100, 150, 200, 300};
    std::vector<Press> presses;
    int generates = 0, prints = 0;
    while (generates < generatePresses || prints < printPresses) {
        Press press;
        press.print = presses.size() % 7 == 6 && prints < printPresses;
        if (press.print) {
            press.side = printSides[prints % 4];
            press.spacing = 8;
            press.filled = 3;
            press.copies = firstCopyCount + prints;
            ++prints;
        } else {
            press.side = generates % 15 == 7 ? largeSides[(generates / 15) % 3] : smallSides[generates % 8];
            press.spacing = std::max(3, press.side / 30);
            press.filled = generates % 6;
            press.copies = 0;
            ++generates;
        }
        presses.push_back(press);
    }
    // The last generate before each measuring point shows the same side.
    for (const std::size_t end : {std::size_t(warmUpPresses), presses.size()}) {
        for (std::size_t i = end; i-- > 0;) {
            if (!presses[i].print) {
                presses[i].side = measuringSide;
                break;
            }
        }
    }
    return presses;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

public:
    explicit SoakTest(QString temporaryDir) : temporaryDir_(std::move(temporaryDir)) {}

private:
    QString temporaryDir_;
    QDir out_;
    std::optional<testsupport::RecordedServices> services_;
    std::optional<app::Session> session_;
    std::vector<Press> presses_ = schedule();
    QStringList expectedTitles_, expectedCopies_;
    QSet<int> earlierJobs_;
    bool ran_ = false;

    // Taken after the warm-up and after the whole run.
    std::int64_t warmResident_ = 0, finalResident_ = 0, peakResident_ = 0;
    std::map<int, QString> warmDescriptors_, finalDescriptors_;
    QStringList warmTemporary_, finalTemporary_;

    mainwindow::MainWindow& form() { return *mainwindow::TheWindow; }
    int cueCount(const QString& name) const { return int(services_->CueNames().count(name)); }

    void press(const Press& p)
    {
        form().SideField->SetValue(p.side);
        form().SpacingField->SetValue(p.spacing);
        form().FilledRingsField->SetValue(p.filled);
        if (p.print)
            form().CopiesField->SetValue(p.copies);
        QTest::mouseClick(p.print ? form().PrintButton : form().GenerateButton, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        const QString outDir = qEnvironmentVariable("TARCZA_TESTQUEUE_OUT");
        if (outDir.isEmpty())
            QFAIL("TARCZA_TESTQUEUE_OUT is not set: run this test through ctest (the testqueue fixture)");
        out_ = QDir(outDir);
        for (const testsupport::SpooledJob& job : testsupport::readSpooledJobs(out_.path()))
            earlierJobs_.insert(job.id);

        // The pool's size follows the machine's cores: eight threads here
        // give the session as many as a larger machine would.
        QThreadPool::globalInstance()->setMaxThreadCount(8);
        services_.emplace();

        session_.emplace();
        QVERIFY(mainwindow::TheWindow != nullptr);
        mainwindow::TheWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainwindow::TheWindow));
        // The start-up reached the test queue's default printer.
        QCOMPARE(services_->BoxTexts(), QStringList());
        QVERIFY2(form().PageSizeValue->Caption().contains(QLatin1Char('x')),
                 qPrintable(form().PageSizeValue->Caption()));
    }

    void cleanupTestCase()
    {
        session_.reset();
        services_.reset();
    }

    // The session itself; the checks follow, one each.
    void session()
    {
        int done = 0;
        for (const Press& p : presses_) {
            press(p);
            if (p.print) {
                expectedTitles_.append(QStringLiteral("Tarcza strzelecka x%1").arg(p.copies + 1));
                expectedCopies_.append(QString::number(p.copies));
            }
            peakResident_ = std::max(peakResident_, residentBytes());
            if (++done == warmUpPresses) {
                warmResident_ = residentBytes();
                warmDescriptors_ = openDescriptors();
                warmTemporary_ = contentsOf(temporaryDir_);
            }
        }
        ProcessMessages();
        finalResident_ = residentBytes();
        {
            // How many Qt threads are alive at either point follows the
            // work queued and the pool's idle timeout (30 s), not what the
            // session left open. One more thread is alive for this point,
            // so that the check meets such a difference every time.
            QSemaphore running, finish;
            const std::unique_ptr<QThread> thread(QThread::create([&] {
                running.release();
                finish.acquire();
            }));
            thread->start();
            running.acquire();
            finalDescriptors_ = openDescriptors();
            finish.release();
            thread->wait();
        }
        finalTemporary_ = contentsOf(temporaryDir_);
        ran_ = true;

        qInfo("presses: %d generate, %d print; resident memory: %.1f MiB after %d presses, %.1f MiB after all "
              "(%+.1f %%), peak %.1f MiB; open descriptors: %zu after %d presses, %zu after all",
              generatePresses, printPresses, double(warmResident_) / 1048576.0, warmUpPresses,
              double(finalResident_) / 1048576.0,
              100.0 * double(finalResident_ - warmResident_) / double(warmResident_), double(peakResident_) / 1048576.0,
              warmDescriptors_.size(), warmUpPresses, finalDescriptors_.size());

        // Every press ran to its end: the cue of each, and the last picture
        // in the preview.
        QCOMPARE(cueCount(QStringLiteral("shoot0.wav")), generatePresses);
        QCOMPARE(cueCount(QStringLiteral("shoot1.wav")), printPresses);
        QCOMPARE(form().Preview->Picture().Width(), measuringSide);
    }

    void noErrorBox()
    {
        QVERIFY(ran_);
        QCOMPARE(services_->BoxTexts(), QStringList());
    }

    // Each job carries the name made from the copy count at its press, in
    // the order of the presses, and the copy count itself.
    void everyJobArrivesWithItsName()
    {
        QVERIFY(ran_);
        const QSet<QString> ours(expectedTitles_.begin(), expectedTitles_.end());
        std::vector<testsupport::SpooledJob> arrived;
        const auto collect = [&] {
            arrived.clear();
            for (const testsupport::SpooledJob& job : testsupport::readSpooledJobs(out_.path()))
                if (!earlierJobs_.contains(job.id) && ours.contains(job.title()))
                    arrived.push_back(job);
            return arrived.size() >= std::size_t(expectedTitles_.size());
        };
        // The spooler works through the queue on its own; this bounds the
        // wait for it, it measures nothing.
        if (!QTest::qWaitFor(collect, 180000))
            qWarning("%zu of %lld jobs arrived", arrived.size(), qlonglong(expectedTitles_.size()));
        QStringList titles, copies;
        for (const testsupport::SpooledJob& job : arrived) {
            titles.append(job.title());
            copies.append(job.copies());
        }
        QCOMPARE(titles, expectedTitles_);
        QCOMPARE(copies, expectedCopies_);
    }

    void residentMemoryStaysLevel()
    {
        QVERIFY(ran_);
        QVERIFY(warmResident_ > 0 && finalResident_ > 0);
        if (underAddressSanitizer)
            QSKIP("AddressSanitizer keeps freed memory in quarantine; its leak checker stands in here");
        const double growth = double(finalResident_ - warmResident_) / double(warmResident_);
        QVERIFY2(growth <= 0.10, qPrintable(QStringLiteral("resident memory %1 MiB after %2 presses, %3 MiB after all")
                                                .arg(double(warmResident_) / 1048576.0, 0, 'f', 1)
                                                .arg(warmUpPresses)
                                                .arg(double(finalResident_) / 1048576.0, 0, 'f', 1)));
    }

    void noDescriptorLeftOpen()
    {
        QVERIFY(ran_);
        const QStringList before = leakable(warmDescriptors_), after = leakable(finalDescriptors_);
        QStringList opened = after, closed = before;
        for (const QString& kind : before)
            opened.removeOne(kind);
        for (const QString& kind : after)
            closed.removeOne(kind);
        QVERIFY2(opened.isEmpty() && closed.isEmpty(),
                 qPrintable(QStringLiteral("open after all, not after %1 presses: %2; the other way round: %3")
                                .arg(warmUpPresses)
                                .arg(opened.join(QStringLiteral(", ")), closed.join(QStringLiteral(", ")))));
    }

    void noTemporaryFileLeft()
    {
        QVERIFY(ran_);
        QCOMPARE(finalTemporary_, QStringList());
        QCOMPARE(warmTemporary_, QStringList());
    }
};

int main(int argc, char** argv)
{
    // The private temporary folder, named before anything reads TMPDIR.
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray temporary = base + "/tarcza-soak-XXXXXX";
    if (mkdtemp(temporary.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    qputenv("TMPDIR", temporary);
    // A desktop session has a runtime folder of its own; without one Qt
    // would make it inside TMPDIR.
    QByteArray runtime = base + "/tarcza-soak-runtime-XXXXXX";
    if (mkdtemp(runtime.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", runtime);

    int result = 0;
    {
        PlatformModule platformModule(argv[0]);
        SoakTest test{QString::fromLocal8Bit(temporary)};
        result = QTest::qExec(&test, argc, argv);
    }
    QDir(QString::fromLocal8Bit(temporary)).removeRecursively();
    QDir(QString::fromLocal8Bit(runtime)).removeRecursively();
    return result;
}

#include "test_soak.moc"
