// The reduction of a large picture to the size it is shown at (see raster.h
// for the rule this folder's code keeps).
#pragma once

#include <QImage>
#include <QSize>

#include <memory>

namespace platform {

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

// Area-averaging reduction of a 32-bit RGB picture, what ReducedPicture
// keeps. With what is known of its pixels, only the painted ones are read:
// the rest hold the colour the picture was filled with. The result is the
// same.
QImage ReducePicture(const QImage& picture, QSize size, const PaintedRuns* known = nullptr);

} // namespace platform
