// Fitting a picture into a preview area: the placement rule of a centred,
// proportional, never enlarged image, and the reduction of a large picture
// to the size it is shown at.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace platform {

// Where a picture of `picture` pixels is shown in an area of `area` pixels:
// reduced keeping its proportions when it exceeds the area, at its natural
// size otherwise, centred either way.
QRect FitPictureRect(QSize picture, QSize area);

// The picture reduced to `size` by averaging the pixels that fall into each
// target pixel, so that thin lines stay visible. The result for the last size
// asked is kept: repainting at the same size costs nothing.
class ReducedPicture {
public:
    // The picture itself when `size` is its own size.
    const QImage& At(const QImage& picture, QSize size);
    void Clear() { reduced_ = QImage(); source_ = 0; }

private:
    QImage reduced_;
    qint64 source_ = 0; // cacheKey of the picture it was reduced from
};

// Area-averaging reduction of a 32-bit RGB picture (exposed for benchmarks).
QImage ReducePicture(const QImage& picture, QSize size);

} // namespace platform
