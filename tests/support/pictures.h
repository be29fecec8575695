// Helpers for checking pictures in tests.
#pragma once

#include "platform/graphics.h"

#include <QImage>
#include <QRect>

namespace testsupport {

// The pixel's colour as 0x00BBGGRR.
platform::TColor PixelAt(const QImage& image, int x, int y);

// Pixels of `image` inside `area` that have exactly `color`.
qsizetype CountColor(const QImage& image, const QRect& area, platform::TColor color);

// The smallest rectangle holding every pixel inside `area` that differs from `background`.
QRect InkBounds(const QImage& image, const QRect& area, platform::TColor background);

} // namespace testsupport
