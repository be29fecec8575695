// The window controls the main window is built from, on Qt Widgets, with the
// behaviour the program relies on and none of the extras Qt adds by default
// (wheel stepping, fix-ups on leaving a field, default buttons, completers).
//
// Every handler is run through RunHandler: an error raised in one never
// crosses Qt's own frames.
#pragma once

#include "platform/widgets/align.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/button.h"
#include "platform/widgets/click.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/control_font.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/spinedit.h"
