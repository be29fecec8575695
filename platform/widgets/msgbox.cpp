#include "platform/widgets/msgbox.h"

#include <QMessageBox>

namespace platform {

namespace {

MessageBoxService& installedService()
{
    static MessageBoxService service;
    return service;
}

QMessageBox::Icon IconOf(std::uint32_t flags)
{
    switch (flags & 0xF0u) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowQtBox(QWidget* owner, const QString& text, const QString& caption, std::uint32_t flags)
{
    QMessageBox box(IconOf(flags), caption, text, QMessageBox::Ok, owner);
    // The texts come from errors and the outside world: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    return IDOK;
}

} // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, std::uint32_t flags)
{
    if (installedService())
        return installedService()(owner, text, caption, flags);
    return ShowQtBox(owner, text, caption, flags);
}

void SetMessageBoxService(MessageBoxService service)
{
    installedService() = std::move(service);
}

} // namespace platform
