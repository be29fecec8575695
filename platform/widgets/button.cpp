#include "platform/widgets/button.h"

#include "platform/base/events.h"

#include <QKeyEvent>

namespace platform {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            RunHandler([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Space is Qt's own (press and release); Enter runs the command too,
    // which Qt does only for default buttons.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace platform
