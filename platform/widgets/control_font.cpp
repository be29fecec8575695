#include "platform/widgets/control_font.h"

#include "platform/graphics/colours.h"

#include <QPalette>

namespace platform {

void ApplyFont(QWidget* control, const TFont& font)
{
    control->setFont(*MatchFont(font, control).font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    control->setPalette(palette);
}

} // namespace platform
