#include "platform/graphics/colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

// The current RGB value of a colour.
TColor colorToRGB(TColor color)
{
    if ((color & clSystemColor) == 0)
        return color & 0x00FFFFFFu;
    // System colours come from the desktop's palette; without an application
    // object the classic defaults stand in. Those the program uses: window
    // text and button face.
    struct SystemColor {
        std::uint8_t index;
        QPalette::ColorRole role;
        TColor fallback;
    };
    static constexpr SystemColor table[] = {
        {8, QPalette::WindowText, 0x000000},
        {15, QPalette::Window, 0xF0F0F0},
    };
    const std::uint8_t index = color & 0xFFu;
    for (const SystemColor& entry : table) {
        if (entry.index != index)
            continue;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            return FromQColor(QGuiApplication::palette().color(QPalette::Active, entry.role));
        return entry.fallback;
    }
    return 0xC0C0C0;
}

} // namespace

QColor ToQColor(TColor color)
{
    const TColor rgb = colorToRGB(color);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return TColor(rgb.red()) | (TColor(rgb.green()) << 8) | (TColor(rgb.blue()) << 16);
}

} // namespace platform
