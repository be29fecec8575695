// Message boxes: the error box of the application and the commands' own
// messages, as one service (see services.h).
#pragma once

#include "platform/base/services.h"

#include <QString>

#include <memory>

class QWidget;

namespace platform {

// What shows message boxes. The default is Qt's message box.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void Show(QWidget* owner, const QString& text, const QString& caption) = 0;
};
template <>
std::shared_ptr<MessageBoxService> DefaultService<MessageBoxService>();

// Shows a modal box with `text` (plain text, never markup), the window
// caption `caption`, the error icon and the single button OK, owned by
// `owner` (none: modal to the whole application); returns when it is closed.
void MessageBox(QWidget* owner, const QString& text, const QString& caption);

} // namespace platform
