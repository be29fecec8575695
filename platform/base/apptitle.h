// The application object's title as currently set. It outlives the window:
// the renderer's credit line and the error box's caption read it.
#pragma once

#include <QString>

namespace platform {

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

} // namespace platform
