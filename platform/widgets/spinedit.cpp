#include "platform/widgets/spinedit.h"

#include "platform/base/sysutils.h"
#include "platform/widgets/beep.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

#include <algorithm>

namespace platform {

namespace {

// The spin buttons never take the focus: pressing one is not leaving the field.
QToolButton* makeSpinButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

constexpr int spinButtonWidth = 15;

// The characters typing may enter: digits, signs, the decimal separator and
// control characters other than Enter.
bool typable(const QString& text)
{
    const QString separator = QLocale::system().decimalPoint();
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            return false;
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7F)
            continue;
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c))
            continue;
        return false;
    }
    return true;
}

bool keyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QLineEdit(parent), up_(makeSpinButton(this, Qt::UpArrow)), down_(makeSpinButton(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::StrongFocus);
    setTextMargins(0, 0, spinButtonWidth, 0);
    setText(QStringLiteral("0"));
    // With auto-repeat, `pressed` comes at the press and at every repeat.
    connect(up_, &QAbstractButton::pressed, this, [this] { spinPressed(true); });
    connect(down_, &QAbstractButton::pressed, this, [this] { spinPressed(false); });
}

std::int32_t TSpinEdit::Value() const
{
    std::int32_t value = 0;
    return TryStrToInt(text(), value) ? value : MinValue;
}

std::int32_t TSpinEdit::clamped(std::int32_t value) const
{
    if (MinValue == MaxValue)
        return value;
    // Written out rather than std::clamp, which is undefined for a minimum
    // above the maximum.
    if (value < MinValue)
        return MinValue;
    if (value > MaxValue)
        return MaxValue;
    return value;
}

void TSpinEdit::SetValue(std::int32_t value) { setText(IntToStr(clamped(value))); }

void TSpinEdit::step(bool up)
{
    const std::int32_t value = Value();
    SetValue(up ? Add32(value, Increment) : Sub32(value, Increment));
}

void TSpinEdit::spinPressed(bool up)
{
    // A spin button steps the field it belongs to, so that field takes the
    // focus first (without selecting its text, as a mouse entry).
    if (!hasFocus() && isEnabled() && window()->isActiveWindow())
        setFocus(Qt::MouseFocusReason);
    step(up);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        step(event->key() == Qt::Key_Up);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        MessageBeep();
        return;
    default:
        break;
    }
    // With Ctrl held a key is a command (paste, cut, select all...), the
    // way a control character is, and is not filtered.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command && !event->text().isEmpty() && !typable(event->text())) {
        event->accept();
        MessageBeep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed and input-method text goes through the typing filter too.
    if (!event->commitString().isEmpty() && !typable(event->commitString())) {
        MessageBeep();
        QInputMethodEvent kept(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&kept);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TSpinEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (keyboardReason(event->reason()))
        selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup (the context menu) or another window taking the focus is not
    // leaving the field for another control.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const std::int32_t value = Value();
    if (clamped(value) != value)
        SetValue(value);
}

void TSpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int inner = std::max(0, height() - 2);
    const int upper = inner / 2;
    const int left = std::max(0, width() - spinButtonWidth - 1);
    up_->setGeometry(left, 1, spinButtonWidth, upper);
    down_->setGeometry(left, 1 + upper, spinButtonWidth, inner - upper);
}

} // namespace platform
