#include "platform/widgets/panel.h"

#include "platform/base/events.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace platform {

TPanel::TPanel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TPanel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, ToQColor(color_));
    if (area.width() < 1 || area.height() < 1)
        return;
    // Raised bevel: light on the top and left edges, dark on the bottom and
    // right ones.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), light);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), light);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), dark);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), dark);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && ReleasedInside(this, event);
    pressed_ = false;
    event->accept();
    if (click && OnClick)
        RunHandler([this] { OnClick(this); });
}

} // namespace platform
