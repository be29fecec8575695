// Fitting a picture into a preview area: the placement rule of a centred,
// proportional, never enlarged image, and the reduction of a large picture
// to the size it is shown at.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

namespace platform {

// Where a picture of `picture` pixels is shown in an area of `area` pixels:
// reduced keeping its proportions when it exceeds the area, at its natural
// size otherwise, centred either way.
QRect FitPictureRect(QSize picture, QSize area);

// The picture reduced to `size` by averaging the pixels that fall into each
// target pixel, so that thin lines stay visible. The result for the last size
// asked is kept: repainting at the same size costs nothing.
class PaintedRuns;

class ReducedPicture {
public:
    // The picture itself when `size` is its own size. `known` is what is
    // known of its pixels, if anything (see ReducePicture).
    const QImage& At(const QImage& picture, QSize size, const PaintedRuns* known = nullptr);
    // Forgets the result; its memory is kept for the next one.
    void Clear() { source_ = 0; }

private:
    QImage reduced_;
    qint64 source_ = 0; // cacheKey of the picture it was reduced from
};

// Area-averaging reduction of a 32-bit RGB picture (exposed for benchmarks).
// With what is known of its pixels, only the painted ones are read: the rest
// hold the colour the picture was filled with. The result is the same.
QImage ReducePicture(const QImage& picture, QSize size, const PaintedRuns* known = nullptr);
// The same, written into `into` when it is a detached 32-bit image of the size.
QImage ReducePictureInto(const QImage& picture, QSize size, const PaintedRuns* known, QImage into);

} // namespace platform
