// What the fault tests share: the program's own window and printer object
// in a test process, with the error box and the cues recorded, and a way to
// run the outside tools that make the faults.
#pragma once

#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "platform/widgets/msgbox.h"
#include "platform/sound/sound.h"
#include "renderer/texts.h"
#include "tests/support/services.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <memory>
#include <utility>

namespace faults {

// Every error box and message box, by its text.
class MessageBoxes {
public:
    MessageBoxes()
    {
        platform::SetMessageBoxService([this](QWidget*, const QString& text, const QString&, std::uint32_t) {
            texts.append(text);
            return platform::IDOK;
        });
    }
    ~MessageBoxes() { platform::SetMessageBoxService({}); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // The texts shown since the last call.
    QStringList take() { return std::exchange(texts, {}); }

    QStringList texts;
};

using CueRecorder = testsupport::SoundRecorder;

// The main window as the program opens it: the module's printer object on
// the installed print system, the title, the window built and its create
// handler run, then shown. Closed, the window goes first, then the printer.
class Window {
public:
    Window()
    {
        mainwindow::InitializeModule();
        platform::Application->Initialize();
        platform::Application->SetTitle(renderer::ApplicationTitleText());
        platform::Application->CreateForm(mainwindow::TheWindow);
        mainwindow::TheWindow->show();
        if (!QTest::qWaitForWindowExposed(mainwindow::TheWindow))
            qWarning("the main window was not shown");
    }
    ~Window()
    {
        platform::Application->DestroyForms();
        mainwindow::FinalizeModule();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    mainwindow::MainWindow& operator*() const { return *mainwindow::TheWindow; }
    mainwindow::MainWindow* operator->() const { return mainwindow::TheWindow; }

    void generate() const { QTest::mouseClick(mainwindow::TheWindow->GenerateButton, Qt::LeftButton); }
    void print() const { QTest::mouseClick(mainwindow::TheWindow->PrintButton, Qt::LeftButton); }
};

struct ToolResult {
    int exitCode = -1;
    QString output; // standard output and error together
};

// Runs an outside program to its end (bounded at two minutes).
inline ToolResult runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolResult result;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

} // namespace faults

// A test program inside the program's own platform: the toolkit and the
// application object exist for the whole run, as in the program.
#define TARCZA_WINDOW_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        platform::PlatformModule platformModule(argv[0]);                                                              \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
