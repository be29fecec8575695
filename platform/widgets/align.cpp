#include "platform/widgets/align.h"

#include <QVariant>

#include <algorithm>

namespace platform {

namespace {

constexpr const char* alignProperty = "tarczaAlign";

TAlign alignOf(const QWidget* control)
{
    const QVariant value = control->property(alignProperty);
    return value.isValid() ? static_cast<TAlign>(value.toInt()) : TAlign::alNone;
}

} // namespace

void SetAlign(QWidget* control, TAlign align)
{
    control->setProperty(alignProperty, static_cast<int>(align));
    if (control->parentWidget() != nullptr)
        AlignControls(control->parentWidget());
}

void AlignControls(QWidget* parent)
{
    QRect free = parent->contentsRect();
    QWidget* client = nullptr;
    // Left-aligned controls in their order of creation, then the client
    // control in what is left.
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        switch (alignOf(control)) {
        case TAlign::alLeft:
            control->setGeometry(free.left(), free.top(), control->width(), free.height());
            free.setLeft(free.left() + control->width());
            break;
        case TAlign::alClient:
            client = control;
            break;
        case TAlign::alNone:
            break;
        }
    }
    if (client != nullptr)
        client->setGeometry(free.left(), free.top(), std::max(0, free.width()), std::max(0, free.height()));
}

} // namespace platform
