// A side beyond the machine's memory: both commands report "Out of system
// resources" in the error box before anything is touched, and the window
// goes on working. The printer is one in memory: what matters is that no job
// is started.
#include "window_session.h"

#include "tests/support/memory_print_system.h"

#include <QFile>

#include <cmath>

namespace {

// A field of /proc/meminfo in bytes; 0 when it cannot be read.
std::uint64_t memoryField(const char* name)
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : meminfo.readAll().split('\n'))
        if (line.startsWith(key))
            return line.simplified().split(' ').value(1).toULongLong() * 1024u;
    return 0;
}

// The process's resident memory in bytes.
std::uint64_t residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').value(1).toULongLong() * 1024u;
    return 0;
}

std::uint64_t machineMemory() { return memoryField("MemTotal"); }

// The side whose picture (4 bytes a pixel) takes twice the machine's memory.
std::int32_t sideOfTwiceTheMemory()
{
    const double pixels = double(machineMemory()) * 2.0 / 4.0;
    return static_cast<std::int32_t>(std::min(std::ceil(std::sqrt(pixels)), 2147483647.0));
}

// The pixels in `area` of `page` that are not white.
int inked(const QImage& page, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (page.pixel(x, y) & 0xffffff) != 0xffffff ? 1 : 0;
    return count;
}

} // namespace

class MemoryFaultsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<testsupport::MemoryPrintSystem> printers_;
    std::optional<platform::ServiceOverride<platform::PrintSystem>> printersOverride_;
    std::optional<testsupport::RecordedCues> cues_;
    std::optional<testsupport::RecordedMessageBoxes> boxes_;

private slots:
    void init()
    {
        printers_ = std::make_shared<testsupport::MemoryPrintSystem>();
        printers_->printableSize = QSize(1000, 1400);
        printersOverride_.emplace(printers_);
        cues_.emplace();
        boxes_.emplace();
    }
    void cleanup()
    {
        boxes_.reset();
        cues_.reset();
        printersOverride_.reset();
    }

    // A picture of all the memory the system has available is refused when
    // it is asked for, although the kernel would map it: its pixels are only
    // given out when touched, and drawing them would get the process killed
    // (or push the rest of the machine out of memory). Only mapped here,
    // never touched.
    void pictureOfAllAvailableMemoryIsRefused()
    {
        const std::uint64_t available = memoryField("MemAvailable");
        QVERIFY(available > 0);
        const auto side = static_cast<std::int32_t>(std::sqrt(double(available) / 4.0));
        QVERIFY_THROWS_EXCEPTION(platform::EOutOfResources, platform::AllocatePicture(side, side));
        // A picture well inside the memory is given.
        QCOMPARE(platform::AllocatePicture(1000, 1000).size(), QSize(1000, 1000));
    }

    // The memory a freed picture leaves for the next one of its size goes
    // back to the system as soon as a picture of another size is asked for.
    void freedPictureMemoryIsGivenBack()
    {
        std::uint64_t drawn = 0;
        {
            auto picture = std::make_unique<platform::TBitmap>();
            picture->SetWidth(4000);
            picture->SetHeight(4000); // 64 MB
            picture->Canvas().Brush.SetColor(platform::clRed);
            picture->Canvas().FillRect(0, 0, 4000, 4000);
            drawn = residentMemory();
        }
        QVERIFY(drawn > std::uint64_t{64} << 20);
        const QImage other = platform::AllocatePicture(100, 100);
        QVERIFY2(residentMemory() + (std::uint64_t{48} << 20) < drawn,
                 qPrintable(QString::number(residentMemory()) + " of " + QString::number(drawn)));
    }

    // A picture prepared ahead has all its memory in place when it is asked
    // for, before anything is drawn; prepared memory that no picture takes
    // goes back to the system as soon as another size is asked for. A side
    // beyond the memory is not prepared: the picture is still refused.
    void preparedPictureMemory()
    {
        constexpr std::uint64_t mb = std::uint64_t{1} << 20;
        const std::uint64_t before = residentMemory();
        platform::PreparePicture(4000, 4000); // 64 MB
        {
            const QImage picture = platform::AllocatePicture(4000, 4000);
            QCOMPARE(picture.size(), QSize(4000, 4000));
            QVERIFY2(residentMemory() > before + 60 * mb,
                     qPrintable(QString::number(residentMemory()) + " from " + QString::number(before)));
        }
        // 36 MB in place of the 64 MB left, faulted in on a thread of its own.
        platform::PreparePicture(3000, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(residentMemory() > before + 32 * mb, 10000);
        const std::uint64_t prepared = residentMemory();
        QVERIFY2(prepared < before + 50 * mb,
                 qPrintable(QString::number(prepared) + " from " + QString::number(before)));
        // What the process gained meanwhile elsewhere (a megabyte or two of
        // the toolkit's own) must not decide the figure: 34 MB are handed
        // back, 24 of them are asked for.
        const QImage other = platform::AllocatePicture(100, 100);
        QVERIFY2(residentMemory() + 24 * mb < prepared,
                 qPrintable(QString::number(residentMemory()) + " of " + QString::number(prepared)));

        const std::int32_t side = sideOfTwiceTheMemory();
        platform::PreparePicture(side, side);
        QVERIFY_THROWS_EXCEPTION(platform::EOutOfResources, platform::AllocatePicture(side, side));
    }

    void sideBeyondMemory_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<std::int32_t>("side");
        QVERIFY(machineMemory() > 0);
        // Past the memory the system can give, but every line addressable.
        QTest::newRow("generate, twice the memory") << false << sideOfTwiceTheMemory();
        QTest::newRow("print, twice the memory") << true << sideOfTwiceTheMemory();
        // A single line is already too long to address.
        QTest::newRow("generate, the largest side") << false << std::int32_t(2147483647);
        QTest::newRow("print, the largest side") << true << std::int32_t(2147483647);
    }
    void sideBeyondMemory()
    {
        QFETCH(bool, print);
        QFETCH(std::int32_t, side);
        faults::Window window;
        QCOMPARE((*boxes_)->Take(), QStringList());

        // A first picture in the preview, which the failure must leave alone.
        window->SideField->SetValue(180);
        window.generate();
        QCOMPARE(window->Preview->Picture().Width(), 180);
        (*cues_)->cues.clear();

        window->SideField->SetValue(side);
        QCOMPARE(window->SideField->Value(), side);
        print ? window.print() : window.generate();
        QCOMPARE((*boxes_)->Take(), QStringList{QStringLiteral("Out of system resources.")});
        // Print starts its cue before it renders; generate plays one only
        // after a picture has been made.
        QCOMPARE((*cues_)->Names(), print ? QStringList{QStringLiteral("shoot1.wav")} : QStringList());
        QCOMPARE(window->Preview->Picture().Width(), 180);
        QCOMPARE(printers_->calls.startDoc, 0);
        QVERIFY(printers_->jobs.empty());
        QVERIFY(!mainwindow::TargetPrinter->Printing());

        // The window keeps working: the same button with a side that fits.
        window->SideField->SetValue(240);
        window->CopiesField->SetValue(2);
        print ? window.print() : window.generate();
        QCOMPARE((*boxes_)->Take(), QStringList());
        if (print) {
            QCOMPARE(printers_->jobs.size(), std::size_t(1));
            QCOMPARE(printers_->jobs[0].title, QStringLiteral("Tarcza strzelecka x3"));
            // The 240 px target lies centred on the 1000 x 1400 page.
            const QImage& page = printers_->jobs[0].page;
            const QRect target(380, 580, 240, 240);
            QVERIFY(inked(page, target) > 0);
            QCOMPARE(inked(page, page.rect()), inked(page, target));
        } else {
            QCOMPARE(window->Preview->Picture().Width(), 240);
        }
    }
};

TARCZA_WINDOW_TEST_MAIN(MemoryFaultsTest)

#include "test_memory_faults.moc"
