// The program's entry: start-up and shutdown in their fixed order. The
// command line is not read.
#include "kodMainForm/mainform.h"
#include "kodMainForm/module.h"
#include "platform/application.h"
#include "target/texts.h"

int main(int /*argc*/, char** argv)
{
    using platform::Application;

    // 1. Module initialisation: the platform's modules first (the toolkit and
    //    the application object), then the main window module's, which
    //    creates the printer object without touching any printer.
    platform::PlatformModule platformModule(argv[0]);
    kodMainForm::InitializeModule();

    // 2. The application is initialised, 3. its title set.
    Application->Initialize();
    Application->SetTitle(target::ApplicationTitleText());

    // 4. The main window is built from its layout; its create handler runs
    //    at the end of construction, before the window is shown.
    Application->CreateForm(MainForm);

    // 5. The window is shown and the message loop runs until the close
    //    handler's quit request ends it.
    Application->Run();

    // Shutdown: the main window and its controls are destroyed, then the
    // main window module frees its printer object; the platform's modules
    // finalise last, when platformModule goes.
    Application->DestroyForms();
    kodMainForm::FinalizeModule();
    return 0;
}
