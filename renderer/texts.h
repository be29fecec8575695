// The system's own texts that the renderer and every program share.
#pragma once

#include <QString>

namespace renderer {

// The application object's title, set at start-up; the credit line names it.
inline QString ApplicationTitleText() { return QStringLiteral("Brovik - rysownik tarcz"); }

// The heading that both commands draw on the target.
inline QString HeadingText() { return QStringLiteral("TARCZA STRZELECKA"); }

} // namespace renderer
