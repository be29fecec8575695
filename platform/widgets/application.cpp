#include "platform/widgets/application.h"

#include "platform/base/apptitle.h"
#include "platform/base/events.h"
#include "platform/base/translation.h"
#include "platform/widgets/msgbox.h"

#include <QApplication>
#include <QWidget>

namespace platform {

TApplication* Application = nullptr;

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {
class ErrorBox final : public ErrorHandler {
public:
    explicit ErrorBox(TApplication& application) : application_(application) {}
    void Handle(const Exception& error) override { application_.ShowException(error); }

private:
    TApplication& application_;
};
} // namespace

TApplication::TApplication() : errorBox_(std::make_shared<ErrorBox>(*this)) {}

TApplication::~TApplication() { DestroyForms(); }

QString TApplication::Title() const { return ApplicationTitle(); }

void TApplication::SetTitle(const QString& title) { SetApplicationTitle(title); }

void TApplication::Adopt(QWidget* form, std::function<void()> forget)
{
    forms_.push_back({form, std::move(forget)});
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::FormClosed(QWidget* form, int action)
{
    // Closing the main form with any action but "none" ends the program.
    if (form == mainForm_ && action != 0)
        Terminate();
}

void TApplication::Run()
{
    if (mainForm_ && !terminated_)
        mainForm_->show();
    if (!terminated_)
        QCoreApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    // exit(), not quit(): quit() would first try to close every window and
    // so run the close handler a second time.
    QCoreApplication::exit(0);
}

void TApplication::ShowException(const Exception& error)
{
    MessageBox(nullptr, ErrorBoxText(error.Message()), Title());
}

void TApplication::DestroyForms()
{
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        if (owned.form == mainForm_)
            mainForm_ = nullptr;
        delete owned.form;
        owned.forget();
    }
}

PlatformModule::PlatformModule(const char* programName)
{
    argv_[0] = const_cast<char*>(programName ? programName : "rysownik-tarcz");
    argv_[1] = nullptr;
    toolkit_ = std::make_unique<QApplication>(argc_, argv_);
    // Qt's dialogs and buttons speak the program's language.
    InstallToolkitTranslation();
    // Only the application object ends the loop, on its quit request; a
    // message box closing before the main window is shown must not.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    application_ = std::make_unique<TApplication>();
    Application = application_.get();
}

PlatformModule::~PlatformModule()
{
    Application = nullptr;
    application_.reset();
    toolkit_.reset();
}

} // namespace platform
