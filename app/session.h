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
// the tests that drive the whole window start it the same way.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    mainwindow::MainWindow& Window() const;
};

// Runs the program: the platform's initialisation (the toolkit is told only
// `programName`; the command line is not read), a session, the message loop
// until the close handler's quit request, and shutdown. Returns the exit
// code (0).
int RunProgram(const char* programName);

} // namespace app
