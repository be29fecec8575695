// The main window's create and close handlers: the start values derived from
// the printer's page, the printer failing at start, the cues.
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "tests/support/memory_print_system.h"
#include "tests/support/window.h"

#include <QTest>

#include <cerrno>
#include <cstring>

using namespace platform;
using mainwindow::TheWindow;
using testsupport::Cue;
using testsupport::MemoryPrintSystem;

class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ApplicationScope> scope_;
    testsupport::RecordedServices* services_ = nullptr;
    TApplication* application_ = nullptr;
    std::shared_ptr<MemoryPrintSystem> printers_;

    // Builds the main window as start-up does, with its create handler.
    void createMainWindow()
    {
        application_->CreateForm(TheWindow);
        QVERIFY(TheWindow);
    }

private slots:
    void init()
    {
        scope_ = std::make_unique<testsupport::ApplicationScope>();
        application_ = &scope_->application;
        services_ = &scope_->services;
        printers_ = std::make_shared<MemoryPrintSystem>();
        mainwindow::TargetPrinter = std::make_unique<TPrinter>(printers_);
    }
    void cleanup()
    {
        scope_.reset();
        QVERIFY(TheWindow == nullptr);
    }

    void startValues_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("spacing");
        QTest::newRow("portrait 4800 x 6600") << QSize(4800, 6600) << "4800x6600" << 2400 << 108;
        QTest::newRow("landscape 6600 x 4800") << QSize(6600, 4800) << "6600x4800" << 2400 << 108;
        QTest::newRow("odd width truncates") << QSize(4799, 6600) << "4799x6600" << 2399 << 108;
        QTest::newRow("shorter side 1000: 22.5 to even") << QSize(1400, 1000) << "1400x1000" << 500 << 22;
        QTest::newRow("shorter side 600: 13.5 to even") << QSize(600, 900) << "600x900" << 300 << 14;
        QTest::newRow("shorter side 200: 4.5 to even") << QSize(200, 300) << "200x300" << 100 << 4;
        QTest::newRow("side 500 needs the extended 0.9") << QSize(1000, 1000) << "1000x1000" << 500 << 22;
        QTest::newRow("empty page") << QSize(0, 0) << "0x0" << 0 << 0;
    }
    void startValues()
    {
        QFETCH(QSize, page);
        QFETCH(QString, caption);
        QFETCH(int, side);
        QFETCH(int, spacing);
        printers_->printableSize = page;
        createMainWindow();
        QCOMPARE(TheWindow->PageSizeValue->Caption(), caption);
        QCOMPARE(TheWindow->SideField->Value(), side);
        QCOMPARE(TheWindow->SpacingField->Value(), spacing);
        QCOMPARE(TheWindow->SideField->Text(), QString::number(side));
        QCOMPARE(TheWindow->LineColourSwatch->Color(), clBlack);
        QCOMPARE(TheWindow->BackgroundColourSwatch->Color(), clWhite);
        QCOMPARE(TheWindow->TextColourSwatch->Color(), clBlack);
        QVERIFY(services_->boxes.empty());
        // The start cue, asynchronous; nothing else plays.
        QCOMPARE(services_->sound->cues, (std::vector<Cue>{{QStringLiteral("load0.wav"), platform::Playback::Async}}));
    }

    // The page is asked for four times (width, height, then height, width),
    // and the printer is chosen once.
    void pageAskedFourTimesOnOnePrinter()
    {
        printers_->printableSize = QSize(4800, 6600);
        createMainWindow();
        QCOMPARE(printers_->calls.pageSize, 4);
        QCOMPARE(printers_->calls.defaultPrinter, 1);
    }

    // A landscape default page gives the same side as its portrait twin.
    void landscapeDefault()
    {
        printers_->printableSize = QSize(4800, 6600);
        printers_->defaults.orientation = TPrinterOrientation::poLandscape;
        createMainWindow();
        QCOMPARE(TheWindow->PageSizeValue->Caption(), QStringLiteral("6600x4800"));
        QCOMPARE(TheWindow->SideField->Value(), 2400);
        QCOMPARE(TheWindow->SpacingField->Value(), 108);
    }

    // No printer: the error box comes before the window is shown, and the
    // window keeps the layout's values with the swatches coloured.
    void noPrinter_data()
    {
        QTest::addColumn<QString>("defaultPrinter");
        QTest::addColumn<QStringList>("installed");
        QTest::newRow("no default") << QString() << QStringList{QStringLiteral("Drukarka")};
        QTest::newRow("nothing installed") << QStringLiteral("Drukarka") << QStringList{};
        QTest::newRow("default not installed") << QStringLiteral("Inna") << QStringList{QStringLiteral("Drukarka")};
    }
    void noPrinter()
    {
        QFETCH(QString, defaultPrinter);
        QFETCH(QStringList, installed);
        printers_->defaultPrinter = defaultPrinter;
        printers_->printers = installed;
        bool visibleAtBox = true;
        services_->onBox = [&](const testsupport::Box&) { visibleAtBox = TheWindow->isVisible(); };
        createMainWindow();
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->boxes[0].text, QStringLiteral("There is no default printer currently selected."));
        QCOMPARE(services_->boxes[0].caption, QStringLiteral("Brovik - rysownik tarcz"));
        QVERIFY(!visibleAtBox);
        QCOMPARE(TheWindow->PageSizeValue->Caption(), QStringLiteral("<brak danych>"));
        QCOMPARE(TheWindow->SideField->Value(), 1000);
        QCOMPARE(TheWindow->SpacingField->Value(), 45);
        QCOMPARE(TheWindow->LineColourSwatch->Color(), clBlack);
        QCOMPARE(TheWindow->BackgroundColourSwatch->Color(), clWhite);
        QCOMPARE(TheWindow->TextColourSwatch->Color(), clBlack);
        QCOMPARE(services_->sound->cues.size(), std::size_t{1});
    }

    // A spooler that cannot be asked: the operating system's error.
    void unreachableSpooler()
    {
        printers_->unreachable = true;
        printers_->unreachableError = ECONNREFUSED;
        createMainWindow();
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->boxes[0].text, QStringLiteral("System Error.  Code: %1.\r\n%2.")
                                               .arg(ECONNREFUSED)
                                               .arg(QString::fromLocal8Bit(std::strerror(ECONNREFUSED))));
        QCOMPARE(TheWindow->PageSizeValue->Caption(), QStringLiteral("<brak danych>"));
    }

    // Without a printer object the window keeps its layout values and
    // reports nothing.
    void absentPrinterObject()
    {
        mainwindow::TargetPrinter.reset();
        createMainWindow();
        QVERIFY(services_->boxes.empty());
        QCOMPARE(TheWindow->PageSizeValue->Caption(), QStringLiteral("<brak danych>"));
        QCOMPARE(TheWindow->SideField->Value(), 1000);
        QCOMPARE(TheWindow->BackgroundColourSwatch->Color(), clWhite);
    }

    // Closing plays the closing cue synchronously while the window is still
    // on screen, keeps the proposed action, and asks the application to end.
    void closing()
    {
        createMainWindow();
        TheWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(TheWindow));
        bool visibleDuringCue = false;
        services_->sound->onCue = [&](const Cue& cue) {
            if (cue.name == QLatin1String("load1.wav"))
                visibleDuringCue = TheWindow->isVisible();
        };
        QVERIFY(mainwindow::TheWindow->close());
        QCOMPARE(services_->sound->cues.back(), (Cue{QStringLiteral("load1.wav"), platform::Playback::ToTheEnd}));
        QVERIFY(visibleDuringCue);
        QVERIFY(!TheWindow->isVisible());
        QVERIFY(application_->Terminated());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
