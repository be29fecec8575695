// The spin edit: a numeric field with spin buttons.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cstdint>

class QAbstractButton;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QResizeEvent;

namespace platform {

// A numeric field with spin buttons. Its value is its text, converted afresh
// at every read; the limits are applied when a value is written (unless
// MinValue equals MaxValue) and when the field is left.
class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    std::int32_t Increment = 1;

    // The text by StrToInt, or MinValue when it does not convert. Limits are
    // not applied and the text is left as it is.
    std::int32_t Value() const;
    // Writes `value` clamped into the limits (when they differ) as its text.
    void SetValue(std::int32_t value);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    QAbstractButton* UpButton() const { return up_; }
    QAbstractButton* DownButton() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::int32_t clamped(std::int32_t value) const;
    void step(bool up);
    void spinPressed(bool up);
    QAbstractButton* up_;
    QAbstractButton* down_;
};

} // namespace platform
