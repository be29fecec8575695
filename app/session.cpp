#include "app/session.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "renderer/texts.h"
#include "sheetwindow/sheet_window.h"

#include <QObject>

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
    // The preview menu's entry and Ctrl+T open the sheet window, made on
    // the first of them.
    mainwindow::OpenSheets = [] { sheetwindow::OpenSheetWindow(); };
}

Session::~Session()
{
    mainwindow::OpenSheets = nullptr;
    // The main window and its controls go first, then the printer object.
    Application->DestroyForms();
    mainwindow::FinalizeModule();
}

mainwindow::MainWindow& Session::Window() const { return *mainwindow::TheWindow; }

int RunProgram(const char* programName, Opening opening)
{
    platform::PlatformModule platformModule(programName);
    if (opening == Opening::SheetWindow) {
        Application->SetTitle(renderer::ApplicationTitleText());
        sheetwindow::SheetWindow* window = sheetwindow::OpenSheetWindow();
        // Alone, the sheet window ends the program when it is closed.
        QObject::connect(window, &sheetwindow::SheetWindow::closed, [] { Application->Terminate(); });
        Application->Run();
        return 0;
    }
    Session session;
    // 4. The window is shown and the message loop runs until the close
    //    handler's quit request ends it.
    Application->Run();
    // The platform's modules finalise last, after the session.
    return 0;
}

} // namespace app
