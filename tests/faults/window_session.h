// What the fault tests share: the program's own window and printer object
// in a test process, with the error box and the cues recorded, and a way to
// run the outside tools that make the faults.
#pragma once

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "tests/support/services.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <memory>
#include <utility>

namespace faults {

// The main window as the program opens it (the program's own session, on
// the print system in force), then shown. Closed, the window goes first,
// then the printer object.
class Window {
public:
    Window()
    {
        session_.Window().show();
        if (!QTest::qWaitForWindowExposed(&session_.Window()))
            qWarning("the main window was not shown");
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    mainwindow::MainWindow& operator*() const { return session_.Window(); }
    mainwindow::MainWindow* operator->() const { return &session_.Window(); }

    void generate() const { QTest::mouseClick(session_.Window().GenerateButton, Qt::LeftButton); }
    void print() const { QTest::mouseClick(session_.Window().PrintButton, Qt::LeftButton); }

private:
    app::Session session_;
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
