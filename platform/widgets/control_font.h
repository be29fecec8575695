// A control's font.
#pragma once

#include "platform/graphics/fonts.h"

#include <QString>
#include <QWidget>

namespace platform {

// A font as the control shows it: the matched Qt font and the text colour.
// The face is the one ControlTypeface gives for the font's name.
void ApplyFont(QWidget* control, const TFont& font);

// The face that controls show for a font of this name. The window layouts
// were designed for the metrics of "MS Sans Serif", which no Linux desktop
// has: for it this is the installed face closest to them, Liberation Sans
// (Arial's metrics), or DejaVu Sans where that is missing. Every other name
// is its own face. Pictures drawn on a canvas never go through this.
QString ControlTypeface(const QString& name);

} // namespace platform
