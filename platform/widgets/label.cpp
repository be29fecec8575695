/*
 * A plain-text caption that sizes itself to its text. Every change of text or font, including a
 * font inherited from the parent, resizes it to one line of that text. A left press followed by a
 * release inside it runs OnClick.
 */
#include "platform/widgets/label.h"

#include "platform/base/events.h"
#include "platform/widgets/control_font.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

namespace platform {

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    autoSize();
}

void TLabel::SetFont(const TFont& font)
{
    ApplyFont(this, font);
    autoSize();
}

void TLabel::autoSize()
{
    const QFontMetrics metrics(font(), this);
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A font inherited from the parent changes the text's size too.
    if (event->type() == QEvent::FontChange)
        autoSize();
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the flag, so a right press followed by a release clicks
    // nothing.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && ReleasedInside(this, event);
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && OnClick)
        RunHandler([this] { OnClick(this); });
}

} // namespace platform
