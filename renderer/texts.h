// The system's own texts that the renderer and every program share.
#pragma once

#include "platform/base/sysutils.h"

#include <QString>

#include <cstdint>

namespace renderer {

// The application object's title, set at start-up; the credit line names it.
inline QString ApplicationTitleText() { return QStringLiteral("Brovik - rysownik tarcz"); }

// The heading that both commands draw on the target.
inline QString HeadingText() { return QStringLiteral("TARCZA STRZELECKA"); }

// The caption of a print error, in the window's box and before the message
// on tarcza's standard error.
inline QString PrintErrorCaption() { return QStringLiteral("Wystąpił błąd przy próbie drukowania"); }

// The print job's name: the copy count plus one (so 0 copies give "x1").
inline QString JobTitle(std::int32_t copies)
{
    return QStringLiteral("Tarcza strzelecka x") + platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

// The name of the job of a sheet of faces: the same with the face's name,
// "Tarcza strzelecka issf-10m-air-pistol x2".
inline QString FaceJobTitle(const QString& face, std::int32_t copies)
{
    return QStringLiteral("Tarcza strzelecka ") + face + QStringLiteral(" x") +
           platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

// The name of the calibration sheet's job, "Arkusz kalibracji x2".
inline QString CalibrationJobTitle(std::int32_t copies)
{
    return QStringLiteral("Arkusz kalibracji x") + platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

} // namespace renderer
