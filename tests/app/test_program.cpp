// The whole run of the program in this process: the printer object exists
// before the main window is built and outlives it, the create handler runs
// before the window is shown, closing plays the closing cue and ends the run
// with exit code 0. The main window's ways to the sheet window open it.
#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/base/apptitle.h"
#include "platform/widgets/application.h"
#include "tests/support/memory_print_system.h"
#include "tests/support/services.h"

#include "sheetwindow/sheet_window.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using testsupport::Cue;

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void startAndClose()
    {
        auto printers = std::make_shared<testsupport::MemoryPrintSystem>();
        printers->printableSize = QSize(4800, 6600);
        const platform::ServiceOverride<platform::PrintSystem> printersInForce(printers);
        testsupport::RecordedServices services;

        QStringList events;
        const auto note = [&](const QString& what) { events << what; };
        services.sound->onCue = [&](const Cue& cue) {
            if (cue.name == QLatin1String("load0.wav")) {
                // Inside the create handler: the printer object and the
                // title exist, the window is built but not shown.
                note(QStringLiteral("create handler"));
                QVERIFY(mainwindow::TargetPrinter);
                QCOMPARE(platform::ApplicationTitle(), QStringLiteral("Brovik - rysownik tarcz"));
                QVERIFY(mainwindow::TheWindow && !mainwindow::TheWindow->isVisible());
                QObject::connect(mainwindow::TheWindow, &QObject::destroyed, [&] {
                    note(QStringLiteral("window destroyed"));
                    QVERIFY(mainwindow::TargetPrinter);
                });
                // Once the loop runs, the window is shown; close it as the
                // title bar's button would.
                QTimer::singleShot(0, [&] {
                    note(QStringLiteral("running"));
                    QVERIFY(mainwindow::TheWindow->isVisible());
                    QCOMPARE(mainwindow::TheWindow->PageSizeValue->Caption(), QStringLiteral("4800x6600"));
                    mainwindow::TheWindow->close();
                });
            } else if (cue.name == QLatin1String("load1.wav")) {
                note(QStringLiteral("close handler"));
                QVERIFY(mainwindow::TheWindow->isVisible());
            }
        };

        const int code = app::RunProgram("rysownik-tarcz");
        note(QStringLiteral("returned"));

        QCOMPARE(code, 0);
        QCOMPARE(events, (QStringList{"create handler", "running", "close handler", "window destroyed", "returned"}));
        QCOMPARE(services.sound->cues, (std::vector<Cue>{{QStringLiteral("load0.wav"), platform::Playback::Async},
                                                         {QStringLiteral("load1.wav"), platform::Playback::ToTheEnd}}));
        QVERIFY(services.boxes.empty());
        QVERIFY(!mainwindow::TargetPrinter);
        QVERIFY(mainwindow::TheWindow == nullptr);
        QVERIFY(platform::Application == nullptr);
    }

    // The main window's ways to the sheet window open the program's one
    // sheet window: the preview menu's entry makes it, Ctrl+T raises the
    // same. Closing the main window ends the run with both windows gone.
    void waysToTheSheetWindow()
    {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        auto printers = std::make_shared<testsupport::MemoryPrintSystem>();
        const platform::ServiceOverride<platform::PrintSystem> printersInForce(printers);
        testsupport::RecordedServices services;

        const auto sheetWindows = [] {
            QList<sheetwindow::SheetWindow*> found;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<sheetwindow::SheetWindow*>(widget))
                    found << window;
            return found;
        };
        QPointer<sheetwindow::SheetWindow> opened;
        bool checked = false;
        services.sound->onCue = [&](const Cue& cue) {
            if (cue.name != QLatin1String("load0.wav"))
                return;
            QTimer::singleShot(0, [&] {
                QVERIFY(sheetWindows().isEmpty());
                mainwindow::TheWindow->SheetsItem->Click();
                QCOMPARE(sheetWindows().size(), 1);
                opened = sheetWindows().front();
                QVERIFY(opened->isVisible());
                QCOMPARE(opened->windowTitle(), QStringLiteral("Arkusz tarcz"));
                opened->close();
                QVERIFY(!opened->isVisible());
                QApplication::setActiveWindow(mainwindow::TheWindow);
                mainwindow::TheWindow->SideField->setFocus();
                QTest::keyClick(mainwindow::TheWindow->SideField, Qt::Key_T, Qt::ControlModifier);
                QCOMPARE(sheetWindows().size(), 1);
                QCOMPARE(sheetWindows().front(), opened.data());
                QVERIFY(opened->isVisible());
                checked = true;
                mainwindow::TheWindow->close();
            });
        };

        const int code = app::RunProgram("rysownik-tarcz");
        QCOMPARE(code, 0);
        QVERIFY(checked);
        QVERIFY(opened.isNull());
    }
};

QTEST_APPLESS_MAIN(ProgramTest)
#include "test_program.moc"
