// The application object: title, the forms it owns, the message loop and
// the message pump, and the error box for errors that leave event handlers.
#pragma once

#include "platform/base/events.h"
#include "platform/base/sysutils.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace platform {

// The text of the error box for an error's message: a period is appended
// when the message is not empty and its last character sorts above ".".
QString ErrorBoxText(const QString& message);

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    QString Title() const;
    void SetTitle(const QString& title);

    // Builds a form of class T, which the application then owns, makes the
    // first one the main form, and runs the form's create handler once the
    // form is fully built. `reference` is set before the handler runs and
    // cleared when the form is destroyed.
    template <class T>
    void CreateForm(T*& reference)
    {
        T* form = new T();
        reference = form;
        Adopt(form, [&reference] { reference = nullptr; });
        form->OnClosed = [this, form](auto action) { FormClosed(form, static_cast<int>(action)); };
        form->DoCreate();
    }

    // Shows the main form and runs the message loop until a quit request.
    void Run();
    // The quit request: the message loop ends once the running handler has
    // returned.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The error box: the error's message in a box captioned with the title,
    // with the error icon and the button OK.
    void ShowException(const Exception& error);

    // Destroys the forms, the last created first.
    void DestroyForms();

private:
    void Adopt(QWidget* form, std::function<void()> forget);
    void FormClosed(QWidget* form, int action);

    struct OwnedForm {
        QWidget* form;
        std::function<void()> forget;
    };
    std::vector<OwnedForm> forms_;
    QWidget* mainForm_ = nullptr;
    bool terminated_ = false;
    // Errors that leave event handlers go to the error box while the
    // application object exists.
    ServiceOverride<ErrorHandler> errorBox_;
};

// The one application object, alive while the platform is initialised.
extern TApplication* Application;

// The platform's initialisation and finalisation: the toolkit (which is told
// only the program's name; the command line is not read) and the
// application object. Exactly one exists while the program runs.
class PlatformModule {
public:
    explicit PlatformModule(const char* programName);
    ~PlatformModule();
    PlatformModule(const PlatformModule&) = delete;
    PlatformModule& operator=(const PlatformModule&) = delete;

private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> toolkit_;
    std::unique_ptr<TApplication> application_;
};

} // namespace platform
