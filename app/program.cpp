#include "app/program.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "renderer/texts.h"

namespace app {

int RunProgram(const char* programName)
{
    using platform::Application;

    // 1. Module initialisation: the platform's modules first (the toolkit and
    //    the application object), then the main window module's, which
    //    creates the printer object without touching any printer.
    platform::PlatformModule platformModule(programName);
    mainwindow::InitializeModule();

    // 2. The application is initialised, 3. its title set.
    Application->Initialize();
    Application->SetTitle(renderer::ApplicationTitleText());

    // 4. The main window is built from its layout; its create handler runs
    //    at the end of construction, before the window is shown.
    Application->CreateForm(mainwindow::TheWindow);

    // 5. The window is shown and the message loop runs until the close
    //    handler's quit request ends it.
    Application->Run();

    // Shutdown: the main window and its controls are destroyed, then the
    // main window module frees its printer object; the platform's modules
    // finalise last, when platformModule goes.
    Application->DestroyForms();
    mainwindow::FinalizeModule();
    return 0;
}

} // namespace app
