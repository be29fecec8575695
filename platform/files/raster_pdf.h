// A picture as a one-page PDF at its true size.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

namespace platform {

// Writes `picture` to `out` as a one-page PDF whose page is the picture at
// `dotsPerInch`, the image lossless. On failure returns false with the
// reason in `error`.
bool EncodeRasterPdf(const QImage& picture, int dotsPerInch, QIODevice& out, QString& error);

} // namespace platform
