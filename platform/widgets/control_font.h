// A control's font.
#pragma once

#include "platform/graphics/fonts.h"

#include <QWidget>

namespace platform {

// A font as the control shows it: the matched Qt font and the text colour.
void ApplyFont(QWidget* control, const TFont& font);

} // namespace platform
