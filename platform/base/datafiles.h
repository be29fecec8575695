// Where the program finds the data files it ships (the sound cues, the
// target faces): beside the executable in the build tree, in the installed
// data folder, or in the working folder.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The folders the program's data files are looked up in, in order: the
// executable's own folder, the installed data folder next to it
// (../share/rysownik-tarcz), and the working folder.
QStringList DataFolders();

} // namespace platform
