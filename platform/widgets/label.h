// The label: a line of text.
#pragma once

#include "platform/graphics/fonts.h"
#include "platform/widgets/click.h"

#include <QLabel>
#include <QString>
#include <QWidget>

class QEvent;
class QMouseEvent;

namespace platform {

// A line of text that sizes itself to its text, paints its background in the
// parent's colour and never takes the focus.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // The label's own font instead of its parent's.
    void SetFont(const TFont& font);

    TNotifyEvent OnClick;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void autoSize();
    bool pressed_ = false;
};

} // namespace platform
