// The speed code, in one place: direct drawing on a picture's pixels (this
// header), the kept coverage of large texts (text_mask.h), the picture's
// memory (picture_memory.h) and the preview's reduction (reduction.h).
//
// Its rule: the same pixels, faster. Every function here gives the pixels
// the plain way would, Qt's raster engine or a straightforward loop, only
// sooner, and each is held by a test against that plain way
// (tests/platform/test_raster.cpp, test_preview.cpp). What is drawn, and
// where, is decided elsewhere; nothing here may change a picture.
//
// How the tests hold it: fills, and fills that skip the pixels known to
// hold their colour, are compared pixel for pixel with painting every
// pixel; the reduction, and its reading of the painted pixels only, with a
// plain loop over the means; the kept text coverage with Qt's drawing of
// the text (within 2 levels of a channel); circles with their true
// coverage measured on 16 x 16 points a pixel (within 10 levels). The
// picture memory holds no pixels of its own: a fresh picture is filled
// before it is used.
//
// Direct drawing on 32-bit RGB pixels, for the operations whose cost grows
// with the picture: filling large areas and anti-aliased circles. Qt's raster
// engine does the rest. Coordinates are pixels; pixel (x, y) covers the
// square from (x, y) to (x + 1, y + 1), so its centre is (x + 0.5, y + 0.5).
#pragma once

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

// What is known of a picture's pixels: since it was last filled whole with
// one colour, the columns of each row that were painted (a few runs a row,
// merged into one when there are more). A fill in that colour need only
// reach the painted columns: the rest holds it already. A target's white
// rings over its white background are most of its painting.
class PaintedRuns {
public:
    // All of a picture of `height` rows holds `colour`.
    void Reset(int height, std::uint32_t colour);
    // Nothing is known.
    void Forget();
    bool Holds(std::uint32_t colour) const { return known_ && colour == colour_; }
    bool Known() const { return known_; }
    std::uint32_t Colour() const { return colour_; }
    int Height() const { return int(rows_.size()); }
    // Columns `from` to `to` of row `y` are painted.
    void Mark(int y, int from, int to);
    void Mark(const QRect& area);
    // Calls run(from, to) for the painted parts of columns `from` to `to` of
    // row `y` (some perhaps more than once).
    template <class Run>
    void ForPainted(int y, int from, int to, Run&& run) const
    {
        const Row& row = rows_[std::size_t(y)];
        for (int i = 0; i < row.count; ++i) {
            const int left = std::max(from, row.runs[i].from), right = std::min(to, row.runs[i].to);
            if (left <= right)
                run(left, right);
        }
    }

    struct Span {
        int from, to;
    };
    // The painted columns of row `y` as runs in order, none overlapping or
    // touching another; returns their count (at most runsPerRow).
    static constexpr int runsPerRow = 32;
    int Disjoint(int y, Span* runs) const;

private:
    struct Row {
        int count;
        Span runs[runsPerRow];
    };
    std::vector<Row> rows_;
    bool known_ = false;
    std::uint32_t colour_ = 0;
};

// A view of 32-bit pixels (0xFFRRGGBB).
struct PixelBuffer {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0; // in pixels
    QRect bounds; // the pixels that exist
    PaintedRuns* painted = nullptr; // kept up by the drawing here, when given

    explicit operator bool() const { return bits != nullptr; }
    std::uint32_t* Row(int y) const { return bits + std::ptrdiff_t(y) * stride; }
};

// Paints `area` (cut to the buffer's bounds) in `pixel`. Large areas are
// written around the caches, since they would only push the rest out.
// Painting all of the buffer resets what is known of it.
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

// Asks for the cache line holding `address` ahead of its use.
inline void Prefetch(const void* address) { __builtin_prefetch(address, 0, 3); }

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
