// Files written whole or not at all.
//
// The content goes to a new file beside the destination; only when all of it
// is written, flushed and synced to the disk is that file renamed over the
// destination, so a full disk, a broken device or a refused write leaves the
// earlier file as it was and no partial file behind.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

namespace platform {

// Writes the content to `out`; on failure returns false with the reason in
// `error` (the device's own error, when it has one, is reported in its place).
using ContentWriter = std::function<bool(QIODevice& out, QString& error)>;

// Writes `fileName` with what `write` produces. "-" is standard output,
// written as it comes. On failure returns false with `error` set to
// "nie można zapisać pliku NAME: REASON", REASON the system's own words
// ("No space left on device", "Permission denied" ...).
//
// A new file gets the permissions that creating it would give (0666 less the
// umask); a file that is replaced keeps its own. A symbolic link is followed
// and the file it names is replaced.
bool WriteWholeFile(const QString& fileName, const ContentWriter& write, QString& error);

} // namespace platform
