// Clicks: the handler a control runs on a click, and what a click is.
#pragma once

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace platform {

using TNotifyEvent = std::function<void(QObject* Sender)>;

// A click is a press and a release of the left button inside the control:
// true for the release of one.
inline bool ReleasedInside(const QWidget* control, const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}

} // namespace platform
