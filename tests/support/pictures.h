// Helpers for checking pictures in tests.
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/colours.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

#include <cstdint>
#include <memory>

namespace testsupport {

// A picture of the size filled whole with `colour`.
std::unique_ptr<platform::TBitmap> Blank(int width, int height, platform::TColor colour = platform::clWhite);

// The pixel's colour as 0x00BBGGRR.
platform::TColor PixelAt(const QImage& image, int x, int y);

// Pixels of `image` inside `area` that have exactly `color`.
qsizetype CountColor(const QImage& image, const QRect& area, platform::TColor color);

// The default target with only its side and spacing changed, as the window
// renders it when those two fields were edited.
QImage RenderWithSideAndSpacing(std::int32_t side, std::int32_t spacing);

// The smallest rectangle holding every pixel inside `area` that differs from `background`.
QRect InkBounds(const QImage& image, const QRect& area, platform::TColor background);

// The places along the line from `from` to `to` (in mm on a picture of
// `perMm` pixels to the millimetre) where it turns from dark to light or
// back, in mm from `from`, sampled every quarter pixel.
QList<double> EdgesAlong(const QImage& picture, double perMm, QPointF from, QPointF to);

// The value of `values` nearest to `to`; infinity when there is none.
double Nearest(const QList<double>& values, double to);

} // namespace testsupport
