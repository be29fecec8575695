// Message boxes: the error box of the application and the commands' own
// messages, as one replaceable service.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

inline constexpr std::uint32_t MB_OK = 0x00000000;
inline constexpr std::uint32_t MB_ICONERROR = 0x00000010;
inline constexpr std::uint32_t MB_ICONWARNING = 0x00000030;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x00000040;
inline constexpr int IDOK = 1;

// Shows a modal box with `text` (plain text, never markup), the window
// caption `caption`, the icon named by `flags` and the single button OK,
// owned by `owner` (none: modal to the whole application). Returns the
// button pressed.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, std::uint32_t flags);

// Replaces what MessageBox does (an empty function restores the real box).
using MessageBoxService = std::function<int(QWidget* owner, const QString& text, const QString& caption, std::uint32_t flags)>;
void SetMessageBoxService(MessageBoxService service);

} // namespace platform
