// Direct drawing on 32-bit RGB pixels, for the operations whose cost grows
// with the picture: filling large areas and anti-aliased circles. Qt's raster
// engine does the rest. Coordinates are pixels; pixel (x, y) covers the
// square from (x, y) to (x + 1, y + 1), so its centre is (x + 0.5, y + 0.5).
#pragma once

#include <QRect>
#include <QRectF>

#include <cstdint>

namespace platform {

// A view of 32-bit pixels (0xFFRRGGBB).
struct PixelBuffer {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0; // in pixels
    QRect bounds;              // the pixels that exist

    explicit operator bool() const { return bits != nullptr; }
    std::uint32_t* Row(int y) const { return bits + std::ptrdiff_t(y) * stride; }
};

// Paints `area` (cut to the buffer's bounds) in `pixel`. Large areas are
// written around the caches, since they would only push the rest out.
void FillPixels(const PixelBuffer& buffer, const QRect& area, std::uint32_t pixel);

// The circle of centre (cx, cy) and radius `radius` through the pixel
// centres, filled with `fill` when `filled`, then outlined with `pen` of
// `penWidth` pixels centred on the curve, anti-aliased, within `clip`.
// Points strictly inside `hole` (an ellipse by its bounding rectangle, may
// be empty) may be left as they are: the caller paints them over.
struct Circle {
    double cx = 0, cy = 0, radius = 0;
    int penWidth = 1;
    bool filled = true;
    std::uint32_t fill = 0, pen = 0;
    QRectF hole;
};
void DrawCircle(const PixelBuffer& buffer, const QRect& clip, const Circle& circle);

// `colour` laid over the pixels of `area` (cut to the buffer's bounds) with
// the coverage of an 8-bit mask whose pixel (0, 0) lies at `origin`.
void BlendMask(const PixelBuffer& buffer, const QRect& area, const QPoint& origin, const std::uint8_t* mask,
               std::ptrdiff_t maskStride, std::uint32_t colour);

// `over` laid on `under` with coverage `alpha` (0 to 255), per channel,
// rounded as Qt's raster engine rounds.
inline std::uint32_t Interpolate(std::uint32_t under, std::uint32_t over, std::uint32_t alpha)
{
    const std::uint32_t rest = 255 - alpha;
    std::uint32_t rb = (over & 0xFF00FFu) * alpha + (under & 0xFF00FFu) * rest;
    rb = (rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8 & 0xFF00FFu;
    std::uint32_t ag = ((over >> 8) & 0xFF00FFu) * alpha + ((under >> 8) & 0xFF00FFu) * rest;
    ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return rb | ag;
}

} // namespace platform
