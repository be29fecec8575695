// The platform's colours: TColor, the named and system colours, and their
// conversion to and from Qt's.
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

// 0x00BBGGRR for an explicit colour; with the high byte set, a system colour
// whose low byte is the system colour's index.
using TColor = std::uint32_t;

inline constexpr TColor clSystemColor = 0xFF000000u;
inline constexpr TColor clBlack = 0x000000u;
inline constexpr TColor clRed = 0x0000FFu;
inline constexpr TColor clBlue = 0xFF0000u;
inline constexpr TColor clWhite = 0xFFFFFFu;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

// The colour's current value, system colours resolved through the desktop's
// palette.
QColor ToQColor(TColor color);
// A QColor as an explicit TColor (0x00BBGGRR).
TColor FromQColor(const QColor& color);

} // namespace platform
