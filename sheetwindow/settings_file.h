// What the sheet window remembers between runs, in
// $XDG_CONFIG_HOME/rysownik-tarcz/sheets.ini (~/.config by default): its
// sheet's settings and the window's geometry. A file that cannot be read
// as ours is set aside (renamed beside itself) and reported; the defaults
// are taken in its place.
#pragma once

#include "sheetwindow/sheet_settings.h"

#include <QByteArray>
#include <QString>

namespace sheetwindow {

struct Remembered {
    SheetSettings settings;
    QByteArray geometry; // QWidget::saveGeometry
    // Said to the user once: the damaged file set aside, and where it is.
    QString problem;
};

// The file.
QString SettingsFile();

// What the file holds; a value out of range takes its default.
Remembered ReadRemembered();

// Stores it, whole or not at all; on failure, why.
platform::Result<void> WriteRemembered(const SheetSettings& settings, const QByteArray& geometry);

} // namespace sheetwindow
