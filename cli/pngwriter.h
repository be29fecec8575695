// A PNG writer tuned for targets: flat colour areas, so rows go unfiltered
// into run-length deflate, which is several times faster than a general PNG
// encoder and compresses such pictures about as well.
#pragma once

#include <QImage>
#include <QString>

namespace cli {

// Writes a 32-bit RGB picture as an 8-bit RGB PNG. On failure returns false
// with the reason in `error`.
bool WritePng(const QImage& picture, const QString& fileName, QString& error);

} // namespace cli
