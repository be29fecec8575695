// The main window module's own texts.
#pragma once

#include "platform/base/sysutils.h"

#include <QString>

namespace mainwindow {

// The print command's own message when there is no printer object.
inline QString NoPrinterText()
{
    return QStringLiteral("Utworzenie drukarki nie powiodło się - funkcja zwróciła pusty uchwyt do urządzenia.");
}

inline QString PrintErrorCaption()
{
    return QStringLiteral("Wystąpił błąd przy próbie drukowania");
}

// The print job's name: the copy count plus one (so 0 copies give "x1").
inline QString JobTitle(std::int32_t copies)
{
    return QStringLiteral("Tarcza strzelecka x") + platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

} // namespace mainwindow
