// The push button.
#pragma once

#include "platform/widgets/click.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

class QKeyEvent;

namespace platform {

// A push button: Enter or Space on the focused button runs OnClick, and it is
// never a default button.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
