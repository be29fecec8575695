#include "app/session.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "renderer/texts.h"

namespace app {

using platform::Application;

Session::Session()
{
    // 1. Module initialisation: the main window module's comes after the
    //    platform's (which the caller has made).
    mainwindow::InitializeModule();
    // 2. The application's title is set.
    Application->SetTitle(renderer::ApplicationTitleText());
    // 3. The main window is built from its layout; its create handler runs
    //    at the end of construction, before the window is shown.
    Application->CreateForm(mainwindow::TheWindow);
}

Session::~Session()
{
    // The main window and its controls go first, then the printer object.
    Application->DestroyForms();
    mainwindow::FinalizeModule();
}

mainwindow::MainWindow& Session::Window() const { return *mainwindow::TheWindow; }

int RunProgram(const char* programName)
{
    platform::PlatformModule platformModule(programName);
    Session session;
    // 4. The window is shown and the message loop runs until the close
    //    handler's quit request ends it.
    Application->Run();
    // The platform's modules finalise last, after the session.
    return 0;
}

} // namespace app
