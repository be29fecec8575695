// The program's run: start-up, the message loop, shutdown.
#pragma once

namespace mainwindow {
class MainWindow;
}

namespace app {

// The program's start-up and shutdown order inside an initialised platform
// (platform::PlatformModule): the main window module's initialisation,
// which makes its printer object without touching a printer; the
// application's title; the main window built from its layout, its create
// handler run before it is shown. At the end the window and its controls
// are destroyed, then the module frees its printer object. The program and
// the tests that drive the whole window start it the same way. While it
// lives, the main window's way to the sheet window opens it.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    mainwindow::MainWindow& Window() const;
};

// What the program opens: the main window, or the sheet window alone
// (rysownik-tarcz --sheets).
enum class Opening { MainWindow, SheetWindow };

// Runs the program: the platform's initialisation (the toolkit is told only
// `programName`; the command line is not read), a session, the message loop
// until the close handler's quit request, and shutdown. Returns the exit
// code (0). With Opening::SheetWindow the sheet window opens alone, without
// the main window's session, and closing it ends the program.
int RunProgram(const char* programName, Opening opening = Opening::MainWindow);

} // namespace app
