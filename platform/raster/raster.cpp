#include "platform/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Areas of more pixels than this are written with streaming stores: they
// are far larger than the caches, and a plain store would first read every
// line it writes.
constexpr std::int64_t streamingArea = std::int64_t{1} << 20;
constexpr int streamingRun = 64;

void fillRun(std::uint32_t* pixels, std::ptrdiff_t count, std::uint32_t pixel, bool streaming)
{
#if defined(__SSE2__)
    if (streaming && count >= streamingRun) {
        // Only whole cache lines are streamed: a line written in part would
        // have to be read back from memory to be completed.
        while ((reinterpret_cast<std::uintptr_t>(pixels) & 63u) != 0) {
            *pixels++ = pixel;
            --count;
        }
        const __m128i four = _mm_set1_epi32(int(pixel));
        auto* lanes = reinterpret_cast<__m128i*>(pixels);
        const std::ptrdiff_t lines = count / 16;
        for (std::ptrdiff_t i = 0; i < lines; ++i) {
            _mm_stream_si128(lanes + 4 * i, four);
            _mm_stream_si128(lanes + 4 * i + 1, four);
            _mm_stream_si128(lanes + 4 * i + 2, four);
            _mm_stream_si128(lanes + 4 * i + 3, four);
        }
        pixels += lines * 16;
        count -= lines * 16;
    }
#else
    (void)streaming;
#endif
    std::fill_n(pixels, count, pixel);
}

// Streaming stores are ordered with the plain ones before anything else
// reads the pixels.
void endStreaming()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

std::uint32_t coverageByte(double coverage) { return std::uint32_t(std::clamp(coverage, 0.0, 1.0) * 255.0 + 0.5); }

// The part of a pixel's square lying within `u` of its centre across a
// straight edge, the edge's normal making the square's sides project to
// lengths `a` <= `b` (a^2 + b^2 = 1) on it: the projection's density is a
// trapezoid.
double squareShare(double u, double a, double b)
{
    const double h = (a + b) / 2, k = (b - a) / 2;
    if (u <= -h)
        return 0;
    if (u >= h)
        return 1;
    if (u < -k)
        return (u + h) * (u + h) / (2 * a * b);
    if (u <= k)
        return a / (2 * b) + (u + k) / b;
    return 1 - (h - u) * (h - u) / (2 * a * b);
}

} // namespace

// ---------------------------------------------------------------- painted runs

namespace {
// A taller picture is not followed: its runs alone would take over 16 MB.
constexpr int followedRows = 1 << 16;
} // namespace

void PaintedRuns::Reset(int height, std::uint32_t colour)
{
    if (height > followedRows) {
        Forget();
        return;
    }
    rows_.resize(std::size_t(height));
    for (Row& row : rows_)
        row.count = 0;
    known_ = true;
    colour_ = colour;
}

void PaintedRuns::Forget()
{
    known_ = false;
    rows_.clear();
    rows_.shrink_to_fit();
}

void PaintedRuns::Mark(int y, int from, int to)
{
    if (!known_ || from > to)
        return;
    Row& row = rows_[std::size_t(y)];
    // A run that joins the last one marked extends it.
    if (row.count > 0) {
        Span& last = row.runs[row.count - 1];
        if (from <= last.to + 1 && to >= last.from - 1) {
            last.from = std::min(last.from, from);
            last.to = std::max(last.to, to);
            return;
        }
    }
    if (row.count == runsPerRow) {
        for (int i = 0; i < row.count; ++i) {
            from = std::min(from, row.runs[i].from);
            to = std::max(to, row.runs[i].to);
        }
        row.count = 0;
    }
    row.runs[row.count++] = Span{from, to};
}

int PaintedRuns::Disjoint(int y, Span* runs) const
{
    const Row& row = rows_[std::size_t(y)];
    // Few runs, mostly near their order: sorted by insertion.
    for (int i = 0; i < row.count; ++i) {
        int j = i;
        while (j > 0 && runs[j - 1].from > row.runs[i].from) {
            runs[j] = runs[j - 1];
            --j;
        }
        runs[j] = row.runs[i];
    }
    int count = 0;
    for (int i = 0; i < row.count; ++i) {
        if (count > 0 && runs[i].from <= runs[count - 1].to + 1)
            runs[count - 1].to = std::max(runs[count - 1].to, runs[i].to);
        else
            runs[count++] = runs[i];
    }
    return count;
}

void PaintedRuns::Mark(const QRect& area)
{
    if (!known_)
        return;
    for (int y = area.top(); y <= area.bottom(); ++y)
        Mark(y, area.left(), area.right());
}

// ---------------------------------------------------------------- drawing

void FillPixels(const PixelBuffer& buffer, const QRect& area, std::uint32_t pixel)
{
    const QRect cut = area & buffer.bounds;
    if (cut.isEmpty())
        return;
    const bool streaming = std::int64_t(cut.width()) * cut.height() >= streamingArea;
    PaintedRuns* painted = buffer.painted;
    if (painted != nullptr && painted->Holds(pixel)) {
        for (int y = cut.top(); y <= cut.bottom(); ++y)
            painted->ForPainted(y, cut.left(), cut.right(), [&](int from, int to) {
                fillRun(buffer.Row(y) + from, to - from + 1, pixel, streaming);
            });
        if (cut == buffer.bounds)
            painted->Reset(cut.height(), pixel);
    } else {
        for (int y = cut.top(); y <= cut.bottom(); ++y)
            fillRun(buffer.Row(y) + cut.left(), cut.width(), pixel, streaming);
        if (painted != nullptr) {
            if (cut == buffer.bounds)
                painted->Reset(cut.height(), pixel);
            else
                painted->Mark(cut);
        }
    }
    if (streaming)
        endStreaming();
}

void DrawCircle(const PixelBuffer& buffer, const QRect& clip, const Circle& circle)
{
    const QRect cut = clip & buffer.bounds;
    if (cut.isEmpty() || !(circle.radius > 0))
        return;
    const double cx = circle.cx, cy = circle.cy, r = circle.radius;
    const double half = std::max(1, circle.penWidth) / 2.0;

    // A pixel's share of the fill and of the outline is the part of its
    // square on their side of the curve, taken as straight there: it follows
    // from the distance of the centre to the curve and the curve's slope.
    // Four distances from the centre part the pixels into zones: beyond the
    // first none is touched, down to the second the outline's edge is laid
    // on, down to the third the outline covers them, down to the fourth the
    // fill's edge shows under the outline's, and within it the fill covers.
    // A square reaches at most half its diagonal across the curve.
    constexpr double squareReach = 0.7072;
    double radii[4] = {r + half + squareReach, r + half - squareReach, r - half + squareReach, r - half - squareReach};
    if (radii[1] < radii[2])
        radii[1] = radii[2] = r; // a pen too thin to cover a pixel whole

    auto edgePixel = [&](std::uint32_t* pixel, double dx, double dy) {
        const double distance = std::sqrt(dx * dx + dy * dy);
        const double d = distance - r;
        double across = 1, along = 0; // the square's extent across the curve, in two parts
        if (distance > 0) {
            across = std::fabs(dx) / distance;
            along = std::fabs(dy) / distance;
            if (across < along)
                std::swap(across, along);
        }
        std::uint32_t value = *pixel;
        if (circle.filled) {
            const std::uint32_t f = coverageByte(squareShare(-d, along, across));
            if (f != 0)
                value = Interpolate(value, circle.fill, f);
        }
        const std::uint32_t p =
            coverageByte(squareShare(half - d, along, across) - squareShare(-half - d, along, across));
        if (p != 0)
            value = Interpolate(value, circle.pen, p);
        *pixel = value;
    };

    // The columns of a row whose pixel centres lie within each distance
    // (empty when `left` is past `right`), cut to the clip; each lies within
    // the one before.
    struct Columns {
        int left, right;
    };
    struct Zones {
        Columns within[4];
    };
    auto zonesOf = [&](int y) {
        const double dy = y + 0.5 - cy;
        Zones zones{};
        for (int k = 0; k < 4; ++k) {
            Columns& columns = zones.within[k];
            columns = {0, -1};
            if (!(radii[k] > 0) || std::fabs(dy) >= radii[k])
                continue;
            const double reach = std::sqrt(radii[k] * radii[k] - dy * dy);
            columns.left = std::max(cut.left(), int(std::floor(cx - reach - 0.5)) + 1);
            columns.right = std::min(cut.right(), int(std::ceil(cx + reach - 0.5)) - 1);
        }
        return zones;
    };
    // Calls `run` for the columns within `outer` but not within `inner`.
    auto between = [](const Columns& outer, const Columns& inner, auto&& run) {
        if (outer.left > outer.right)
            return;
        if (inner.left > inner.right) {
            run(outer.left, outer.right);
            return;
        }
        if (outer.left < inner.left)
            run(outer.left, inner.left - 1);
        if (inner.right < outer.right)
            run(inner.right + 1, outer.right);
    };

    const bool hasHole = circle.filled && circle.hole.width() > 0 && circle.hole.height() > 0;
    const double hcx = circle.hole.center().x(), hcy = circle.hole.center().y();
    const double ha = circle.hole.width() / 2, hb = circle.hole.height() / 2;
    const double span = std::min(2 * r, double(cut.width())) * std::min(2 * r, double(cut.height()));
    const bool streaming = circle.filled && span >= double(streamingArea);
    PaintedRuns* const painted = buffer.painted;
    // A fill in the colour the picture was filled with reaches only what
    // was painted over since.
    const bool fillKnown = painted != nullptr && painted->Holds(circle.fill);

    // The edge pixels of a row lie in few cache lines far apart from the
    // previous row's, beyond what the processor foresees: they are asked
    // for some rows ahead.
    // The zones of the rows in between are kept from then.
    constexpr int lookAhead = 6, kept = 8;
    const int top = std::max(cut.top(), int(std::floor(cy - radii[0])));
    const int bottom = std::min(cut.bottom(), int(std::ceil(cy + radii[0])));
    Zones ahead[kept];
    for (int y = top; y < std::min(bottom + 1, top + lookAhead); ++y)
        ahead[y % kept] = zonesOf(y);
    for (int y = top; y <= bottom; ++y) {
        if (const int next = y + lookAhead; next <= bottom) {
            const Zones& zones = ahead[next % kept] = zonesOf(next);
            const std::uint32_t* row = buffer.Row(next);
            for (const Columns& columns : {zones.within[0], zones.within[3]}) {
                if (columns.left <= columns.right) {
                    Prefetch(row + columns.left);
                    Prefetch(row + columns.right);
                }
            }
        }
        const Zones& zones = ahead[y % kept];
        if (zones.within[0].left > zones.within[0].right)
            continue;
        const double dy = y + 0.5 - cy;
        std::uint32_t* row = buffer.Row(y);
        auto edges = [&](int from, int to) {
            for (int x = from; x <= to; ++x)
                edgePixel(row + x, x + 0.5 - cx, dy);
        };
        between(zones.within[0], zones.within[1], edges);
        between(zones.within[1], zones.within[2],
                [&](int from, int to) { std::fill(row + from, row + to + 1, circle.pen); });
        between(zones.within[2], zones.within[3], edges);
        if (painted != nullptr)
            between(zones.within[0], zones.within[3], [&](int from, int to) { painted->Mark(y, from, to); });

        const Columns solid = zones.within[3];
        if (!circle.filled || solid.left > solid.right)
            continue;
        Columns skipped{0, -1};
        if (hasHole) {
            const double hy = (y + 0.5 - hcy) / hb;
            if (std::fabs(hy) < 1) {
                const double hx = ha * std::sqrt(1 - hy * hy);
                // Pixels whose centre lies strictly inside the hole.
                skipped.left = std::max(solid.left, int(std::floor(hcx - hx - 0.5)) + 1);
                skipped.right = std::min(solid.right, int(std::ceil(hcx + hx - 0.5)) - 1);
            }
        }
        if (fillKnown) {
            between(solid, skipped, [&](int from, int to) {
                painted->ForPainted(y, from, to, [&](int left, int right) {
                    fillRun(row + left, right - left + 1, circle.fill, streaming);
                });
            });
            continue;
        }
        between(solid, skipped, [&](int from, int to) {
            fillRun(row + from, to - from + 1, circle.fill, streaming);
            if (painted != nullptr)
                painted->Mark(y, from, to);
        });
    }
    if (streaming)
        endStreaming();
}

void BlendMask(const PixelBuffer& buffer, const QRect& area, const QPoint& origin, const std::uint8_t* mask,
               std::ptrdiff_t maskStride, std::uint32_t colour)
{
    const QRect cut = area & buffer.bounds;
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        const std::uint8_t* coverage = mask + std::ptrdiff_t(y - origin.y()) * maskStride - origin.x();
        // Most of a text's box is bare: only the columns from its first to
        // its last inked pixel in the row are laid on, and marked painted.
        int first = cut.left(), last = cut.right();
        auto bare = [&](int x) {
            std::uint64_t eight;
            std::memcpy(&eight, coverage + x, sizeof eight);
            return eight == 0;
        };
        while (first + 8 <= last + 1 && bare(first))
            first += 8;
        while (first <= last && coverage[first] == 0)
            ++first;
        while (last - 8 >= first - 1 && bare(last - 7))
            last -= 8;
        while (last >= first && coverage[last] == 0)
            --last;
        if (first > last)
            continue;
        if (buffer.painted != nullptr)
            buffer.painted->Mark(y, first, last);
        std::uint32_t* row = buffer.Row(y);
        for (int x = first; x <= last; ++x) {
            if (x + 8 <= last + 1 && bare(x)) {
                x += 7;
                continue;
            }
            const std::uint32_t alpha = coverage[x];
            if (alpha == 255)
                row[x] = colour;
            else if (alpha != 0)
                row[x] = Interpolate(row[x], colour, alpha);
        }
    }
}

} // namespace platform
