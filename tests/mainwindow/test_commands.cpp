// "Generuj" and "Drukuj" pressed on the main window, with the in-memory
// print system: what reaches the preview and the printer, the cues, and
// every way the commands fail.
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/base/events.h"
#include "platform/widgets/application.h"
#include "renderer/drawtarget.h"
#include "tests/support/memory_print_system.h"
#include "tests/support/pictures.h"
#include "tests/support/window.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using namespace platform;
using mainwindow::TheWindow;
using testsupport::Cue;
using testsupport::MemoryPrintSystem;

namespace {

// A white page of `page` pixels with `picture` drawn unscaled at `at`, cut at
// the page's edges.
QImage pageWith(QSize page, const QImage& picture, QPoint at)
{
    QImage expected(page, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawImage(at, picture);
    return expected;
}

// A print system that fails inside a job, after it has started: the page
// size asked for inside the job raises the printer error.
class FailingInsideJob : public PrintSystem {
public:
    explicit FailingInsideJob(std::shared_ptr<MemoryPrintSystem> inner) : inner_(std::move(inner)) {}
    bool fail = true;
    QString DefaultPrinter() override { return inner_->DefaultPrinter(); }
    QStringList Printers() override { return inner_->Printers(); }
    std::optional<DeviceSettings> OpenPrinter(const QString& name) override { return inner_->OpenPrinter(name); }
    std::unique_ptr<PrintContext> CreateContext(const QString& name, const DeviceSettings* settings,
                                                bool forJob) override
    {
        return std::make_unique<Context>(inner_->CreateContext(name, settings, forJob), *this);
    }

private:
    class Context : public PrintContext {
    public:
        Context(std::unique_ptr<PrintContext> inner, FailingInsideJob& owner) : inner_(std::move(inner)), owner_(owner)
        {}
        QSize PageSize() override
        {
            if (started_ && owner_.fail)
                throw EPrinter(QStringLiteral("Printer selected is not valid"));
            return inner_->PageSize();
        }
        QSize StartDoc(const QString& title) override
        {
            started_ = true;
            return inner_->StartDoc(title);
        }
        QPainter& Painter() override { return inner_->Painter(); }
        QPaintDevice* MetricsDevice() override { return inner_->MetricsDevice(); }
        void EndDoc() override
        {
            started_ = false;
            inner_->EndDoc();
        }
        void AbortDoc() override
        {
            started_ = false;
            inner_->AbortDoc();
        }

    private:
        std::unique_ptr<PrintContext> inner_;
        FailingInsideJob& owner_;
        bool started_ = false;
    };
    std::shared_ptr<MemoryPrintSystem> inner_;
};

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ApplicationScope> scope_;
    testsupport::RecordedServices* services_ = nullptr;
    std::shared_ptr<MemoryPrintSystem> printers_;

    void start(std::shared_ptr<PrintSystem> system = {})
    {
        mainwindow::TargetPrinter = std::make_unique<TPrinter>(system ? system : printers_);
        scope_->application.CreateForm(TheWindow);
        TheWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(TheWindow));
        services_->sound->cues.clear();
        services_->boxes.clear();
    }
    void press(TButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QStringList boxTexts() const { return scope_->BoxTexts(); }

private slots:
    void init()
    {
        scope_ = std::make_unique<testsupport::ApplicationScope>();
        services_ = &scope_->services;
        printers_ = std::make_shared<MemoryPrintSystem>();
        printers_->printableSize = QSize(401, 601); // side 200, spacing 9 at start
    }
    void cleanup() { scope_.reset(); }

    // ------------------------------------------------------------ Generuj

    void generateShowsTheTarget()
    {
        start();
        QVERIFY(mainwindow::TheWindow->Preview->Picture().Empty());
        press(mainwindow::TheWindow->GenerateButton);
        QCOMPARE(services_->sound->cues, (std::vector<Cue>{{QStringLiteral("shoot0.wav"), platform::Playback::Async}}));
        QVERIFY(services_->boxes.empty());
        QCOMPARE(TheWindow->Preview->Picture().Image().convertToFormat(QImage::Format_RGB32),
                 testsupport::RenderWithSideAndSpacing(200, 9));
        // A picture smaller than the area is shown at its own size, centred.
        QCOMPARE(TheWindow->Preview->DestRect(), QRect((703 - 200) / 2, (675 - 200) / 2, 200, 200));
    }

    // A failing generate shows its error, plays nothing and leaves the
    // previous picture in the preview.
    void generateFails_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("step emptied") << "StepField"
                                      << ""
                                      << "Floating point division by zero.";
        QTest::newRow("step 0") << "StepField"
                                << "0"
                                << "Floating point division by zero.";
        QTest::newRow("no scoring entry") << "ScoringBox"
                                          << ""
                                          << "'' is not a valid integer value.";
        QTest::newRow("side beyond memory") << "SideField"
                                            << "2000000000"
                                            << "Out of system resources.";
    }
    void generateFails()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        start();
        TheWindow->SideField->SetValue(120);
        press(TheWindow->GenerateButton);
        const QImage before = TheWindow->Preview->Picture().Image();
        services_->sound->cues.clear();

        if (field == QLatin1String("ScoringBox"))
            TheWindow->ScoringBox->SetItemIndex(-1);
        else if (field == QLatin1String("StepField"))
            TheWindow->StepField->SetText(text);
        else
            TheWindow->SideField->SetText(text);
        press(TheWindow->GenerateButton);
        QCOMPARE(boxTexts(), QStringList{message});
        QVERIFY(services_->sound->cues.empty());
        QCOMPARE(TheWindow->Preview->Picture().Image().cacheKey(), before.cacheKey());
        QCOMPARE(TheWindow->Preview->Picture().Width(), 120);

        // The window works on: the next generate renders again.
        if (field == QLatin1String("ScoringBox"))
            TheWindow->ScoringBox->SetItemIndex(2);
        else if (field == QLatin1String("StepField"))
            TheWindow->StepField->SetValue(10);
        else
            TheWindow->SideField->SetValue(130);
        press(TheWindow->GenerateButton);
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->sound->cues.size(), std::size_t{1});
    }

    // With the default sizes (a 2400 px target in the 703 x 675 area) every
    // ring stays visible in the reduced preview: along a diagonal, which
    // meets no label, each ring's outline is found where it belongs.
    void everyRingVisibleAtTheDefaultSize()
    {
        printers_->printableSize = QSize(4800, 6600);
        start();
        QCOMPARE(TheWindow->SideField->Value(), 2400);
        QCOMPARE(TheWindow->SpacingField->Value(), 108);
        press(TheWindow->GenerateButton);
        QCOMPARE(TheWindow->Preview->DestRect(), QRect(14, 0, 675, 675));
        const QImage shown = TheWindow->Preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double scale = 675.0 / 2400.0;
        const QPointF centre(14 + 1200 * scale, 1200 * scale);
        for (int ring = 1; ring <= 10; ++ring) {
            const double radius = ring * 108 * scale;
            // Rings 1 and 2 lie inside the filled ring 3: light lines on black.
            const bool light = ring <= 2;
            bool found = false;
            for (double r = radius - 2.5; r <= radius + 2.5 && !found; r += 0.25) {
                const QPoint p = (centre + QPointF(r, -r) / std::sqrt(2.0)).toPoint();
                const int level = qGray(shown.pixel(p));
                found = light ? level > 100 : level < 160;
            }
            QVERIFY2(found, qPrintable(QStringLiteral("ring %1 is not visible").arg(ring)));
        }
        // And between two rings the paper is white again.
        const double between = 5.5 * 108 * scale;
        QCOMPARE(qGray(shown.pixel((centre + QPointF(between, -between) / std::sqrt(2.0)).toPoint())), 255);
    }

    // Two clicks queued during a render give two renders, the second inside
    // the first one's message pump; the preview ends with the second.
    void queuedClicksRenderTwice()
    {
        start();
        TheWindow->SideField->SetValue(300);
        TButton* button = TheWindow->GenerateButton;
        const QPointF at(button->rect().center());
        const auto postClick = [&] {
            QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        };
        std::vector<std::int32_t> shownAtCue;
        services_->sound->onCue = [&](const Cue&) { shownAtCue.push_back(TheWindow->Preview->Picture().Width()); };
        postClick();
        QMetaObject::invokeMethod(
            TheWindow, [] { TheWindow->SideField->SetValue(150); }, Qt::QueuedConnection);
        postClick();
        platform::ProcessMessages();
        QCOMPARE(services_->sound->cues.size(), std::size_t{2});
        // Each cue comes before its own picture reaches the preview.
        QCOMPARE(shownAtCue, (std::vector<std::int32_t>{0, 300}));
        QCOMPARE(TheWindow->Preview->Picture().Width(), 150);
        QCOMPARE(TheWindow->Preview->Picture().Image().convertToFormat(QImage::Format_RGB32),
                 testsupport::RenderWithSideAndSpacing(150, 9));
    }

    // ------------------------------------------------------------- Drukuj

    void printJob_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("title");
        QTest::newRow("as the window opens") << 0 << "Tarcza strzelecka x1";
        QTest::newRow("three copies") << 3 << "Tarcza strzelecka x4";
        QTest::newRow("the most") << 1000 << "Tarcza strzelecka x1001";
    }
    void printJob()
    {
        QFETCH(int, copies);
        QFETCH(QString, title);
        start();
        TheWindow->CopiesField->SetValue(copies);
        press(TheWindow->PrintButton);
        QVERIFY(services_->boxes.empty());
        QCOMPARE(services_->sound->cues, (std::vector<Cue>{{QStringLiteral("shoot1.wav"), platform::Playback::Async}}));
        QCOMPARE(printers_->jobs.size(), std::size_t{1});
        const auto& job = printers_->jobs[0];
        QCOMPARE(job.title, title);
        QCOMPARE(int(job.copies), copies);
        QCOMPARE(job.orientation, TPrinterOrientation::poPortrait);
        QCOMPARE(job.page.convertToFormat(QImage::Format_RGB32),
                 pageWith(QSize(401, 601), testsupport::RenderWithSideAndSpacing(200, 9), QPoint(100, 200)));
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        // The preview is not touched.
        QVERIFY(TheWindow->Preview->Picture().Empty());
    }

    // Each half truncates on its own; a picture larger than the page keeps
    // its centre on the page's centre and is cut at the edges.
    void printPlacement_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("even page, odd side") << QSize(400, 600) << 201 << QPoint(100, 200);
        QTest::newRow("odd page, even side") << QSize(401, 601) << 200 << QPoint(100, 200);
        QTest::newRow("side larger than the page") << QSize(300, 400) << 501 << QPoint(-100, -50);
        QTest::newRow("no picture") << QSize(300, 400) << 0 << QPoint(150, 200);
    }
    void printPlacement()
    {
        QFETCH(QSize, page);
        QFETCH(int, side);
        QFETCH(QPoint, at);
        printers_->printableSize = page;
        start();
        TheWindow->SideField->SetValue(side);
        TheWindow->SpacingField->SetValue(9);
        press(TheWindow->PrintButton);
        QVERIFY(services_->boxes.empty());
        QCOMPARE(printers_->jobs.size(), std::size_t{1});
        const QImage expected = side > 0 ? pageWith(page, testsupport::RenderWithSideAndSpacing(side, 9), at)
                                         : pageWith(page, QImage(), at);
        QCOMPARE(printers_->jobs[0].page.convertToFormat(QImage::Format_RGB32), expected);
    }

    // A printer whose default is landscape still gets a portrait page, with
    // the picture centred on it.
    void landscapeDefaultPrintsPortrait()
    {
        printers_->printableSize = QSize(400, 600);
        printers_->defaults.orientation = TPrinterOrientation::poLandscape;
        start();
        QCOMPARE(TheWindow->PageSizeValue->Caption(), QStringLiteral("600x400"));
        QCOMPARE(TheWindow->SideField->Value(), 200);
        press(TheWindow->PrintButton);
        QCOMPARE(printers_->jobs.size(), std::size_t{1});
        QCOMPARE(printers_->jobs[0].orientation, TPrinterOrientation::poPortrait);
        QCOMPARE(printers_->jobs[0].page.convertToFormat(QImage::Format_RGB32),
                 pageWith(QSize(400, 600), testsupport::RenderWithSideAndSpacing(200, 9), QPoint(100, 200)));
    }

    // No printer: the cue plays, the target is rendered, the error box shows
    // the printer's message; the command's own box does not appear.
    void printWithoutPrinter()
    {
        printers_->defaultPrinter.clear();
        start();
        press(mainwindow::TheWindow->PrintButton);
        QCOMPARE(services_->sound->cues, (std::vector<Cue>{{QStringLiteral("shoot1.wav"), platform::Playback::Async}}));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("There is no default printer currently selected.")});
        QCOMPARE(services_->boxes[0].caption, QStringLiteral("Brovik - rysownik tarcz"));
        QVERIFY(printers_->jobs.empty());
        // The same on the next press.
        press(TheWindow->PrintButton);
        QCOMPARE(services_->boxes.size(), std::size_t{2});
    }

    // A settings error ends the command after its cue, before the printer.
    void printWithoutScoring()
    {
        start();
        TheWindow->ScoringBox->SetItemIndex(-1);
        const int startDocs = printers_->calls.startDoc;
        press(TheWindow->PrintButton);
        QCOMPARE(services_->sound->cues.size(), std::size_t{1});
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("'' is not a valid integer value.")});
        QCOMPARE(printers_->calls.startDoc, startDocs);
        QVERIFY(printers_->jobs.empty());
    }

    // Without a printer object the command shows its own box, owned by the
    // main window, and sends nothing, press after press.
    void absentPrinterObject()
    {
        start();
        mainwindow::TargetPrinter.reset();
        for (int i = 1; i <= 2; ++i) {
            press(TheWindow->PrintButton);
            QCOMPARE(services_->boxes.size(), std::size_t(i));
            const auto& box = services_->boxes.back();
            QCOMPARE(
                box.text,
                QStringLiteral("Utworzenie drukarki nie powiodło się - funkcja zwróciła pusty uchwyt do urządzenia."));
            QCOMPARE(box.caption, QStringLiteral("Wystąpił błąd przy próbie drukowania"));
            QCOMPARE(box.owner, static_cast<QWidget*>(mainwindow::TheWindow));
        }
        QCOMPARE(services_->sound->cues.size(), std::size_t{2});
        QVERIFY(printers_->jobs.empty());
        QCOMPARE(printers_->calls.startDoc, 0);
    }

    // The spooler refusing the job is reported, and the next job prints.
    void refusedJob()
    {
        start();
        printers_->refusal = QStringLiteral("Destination \"Drukarka\" is not accepting jobs.");
        press(TheWindow->PrintButton);
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Destination \"Drukarka\" is not accepting jobs.")});
        QVERIFY(printers_->jobs.empty());
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        printers_->refusal.clear();
        press(TheWindow->PrintButton);
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(printers_->jobs.size(), std::size_t{1});
    }

    // A failure inside the job drops the half-made page and leaves the
    // printer able to print the next job.
    void failureInsideTheJob()
    {
        auto failing = std::make_shared<FailingInsideJob>(printers_);
        start(failing);
        press(TheWindow->PrintButton);
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Printer selected is not valid.")});
        QVERIFY(printers_->jobs.empty());
        QCOMPARE(printers_->calls.abortDoc, 1);
        QVERIFY(!mainwindow::TargetPrinter->Printing());
        failing->fail = false;
        press(TheWindow->PrintButton);
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(printers_->jobs.size(), std::size_t{1});
        QCOMPARE(printers_->jobs[0].title, QStringLiteral("Tarcza strzelecka x1"));
    }

    // A second "Drukuj" handled while the first job is handed over renders,
    // is refused as printing in progress, and the first job completes.
    void secondPrintDuringHandOver()
    {
        start();
        bool posted = false;
        services_->sound->onCue = [&](const Cue&) {
            if (posted)
                return;
            posted = true;
            // Queued now, handled while the first job is handed over.
            QMetaObject::invokeMethod(
                TheWindow->PrintButton, [] { TheWindow->PrintButton->click(); }, Qt::QueuedConnection);
        };
        press(TheWindow->PrintButton);
        QCOMPARE(services_->sound->cues.size(), std::size_t{2});
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Printing in progress.")});
        QCOMPARE(printers_->jobs.size(), std::size_t{1});
        QVERIFY(!mainwindow::TargetPrinter->Printing());
    }
};

QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
