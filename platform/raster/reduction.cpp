#include "platform/raster/reduction.h"

#include "platform/raster/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Adds a row of pixels to the packed column sums of ReducePicture.
void AddRow(const QRgb* line, std::uint32_t* redBlue, std::uint32_t* green, std::size_t count)
{
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i redBlueMask = _mm_set1_epi32(0x00FF00FF);
    const __m128i greenMask = _mm_set1_epi32(0x0000FF00);
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
        auto* rb = reinterpret_cast<__m128i*>(redBlue + x);
        auto* g = reinterpret_cast<__m128i*>(green + x);
        _mm_storeu_si128(rb, _mm_add_epi32(_mm_loadu_si128(rb), _mm_and_si128(pixels, redBlueMask)));
        _mm_storeu_si128(g, _mm_add_epi32(_mm_loadu_si128(g), _mm_and_si128(pixels, greenMask)));
    }
#endif
    for (; x < count; ++x) {
        redBlue[x] += line[x] & 0x00FF00FFu;
        green[x] += line[x] & 0x0000FF00u;
    }
}

// The target row or column that source row or column `index` of `count`
// falls into, of `cells`: the one its centre lies in.
int cellOf(int index, int count, int cells)
{
    return std::min(cells - 1, int((std::int64_t(2 * index + 1) * cells) / (2 * std::int64_t(count))));
}

// The sums of a band of source rows, column by column: red and blue side by
// side in one word, green in another, as AddRow adds them; up to 256 rows
// cannot carry one lane into the next, and longer bands are spilled into
// full sums every 256 rows.
struct BandSums {
    static constexpr int packedRows = 256;
    explicit BandSums(std::size_t columns)
        : redBlue(columns), green(columns), red(columns), greens(columns), blue(columns)
    {}
    void Spill()
    {
        for (std::size_t x = 0; x < redBlue.size(); ++x) {
            red[x] += redBlue[x] >> 16;
            blue[x] += redBlue[x] & 0xFFFFu;
            greens[x] += green[x] >> 8;
            redBlue[x] = green[x] = 0;
        }
    }
    std::vector<std::uint32_t> redBlue, green; // packed
    std::vector<std::uint32_t> red, greens, blue; // full
};

// The mean of target column `c` of a band of `rows`, from its sums.
QRgb meanOf(const std::vector<int>& runStart, int c, int rows, std::uint64_t r, std::uint64_t g, std::uint64_t b)
{
    const std::int64_t columnsOf = runStart[std::size_t(c) + 1] - runStart[std::size_t(c)];
    const std::uint64_t n = std::uint64_t(std::max<std::int64_t>(1, columnsOf * rows));
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// The reduction of a picture known to hold one colour outside its painted
// runs: only those are read. Each target column of a band that a run reaches
// sums its source columns and counts the pixels read; the rest of its
// pixels add the colour, and a column no run reaches is the colour. The
// sums are the same as from every pixel.
void reduceKnown(const QImage& source, const PaintedRuns& known, QSize size, uchar* target, qsizetype targetStride,
                 const std::vector<int>& runStart, int firstRow, int endRow)
{
    const int sw = source.width(), sh = source.height();
    const int tw = size.width(), th = size.height();
    const auto sourceColumns = static_cast<std::size_t>(sw);
    std::vector<int> columnOf(sourceColumns);
    for (int c = 0; c < tw; ++c)
        for (int x = runStart[std::size_t(c)]; x < runStart[std::size_t(c) + 1]; ++x)
            columnOf[std::size_t(x)] = c;
    BandSums sums(sourceColumns);
    auto& redBlue = sums.redBlue;
    auto& green = sums.green;
    auto& red = sums.red;
    auto& greens = sums.greens;
    auto& blue = sums.blue;
    // Per target column: the pixels read from runs that end in it, whether
    // any run reached it, and (as differences from the column before) the
    // rows whose runs cover it whole.
    const auto targetColumns = static_cast<std::size_t>(tw);
    std::vector<std::uint64_t> read(targetColumns);
    std::vector<char> reached(targetColumns);
    std::vector<int> wholeRows(targetColumns + 1);
    const QRgb background = known.Colour();
    PaintedRuns::Span runs[PaintedRuns::runsPerRow];
    int sy = 0;
    while (sy < sh && cellOf(sy, sh, th) < firstRow)
        ++sy;
    for (int y = firstRow; y < endRow; ++y) {
        int rows = 0;
        for (; sy < sh && cellOf(sy, sh, th) == y; ++sy, ++rows) {
            if (rows > 0 && rows % BandSums::packedRows == 0)
                sums.Spill();
            // The runs lie far apart, beyond what the processor foresees:
            // those of a later row are asked for ahead.
            if (const int ahead = sy + 6; ahead < sh) {
                const auto* later = reinterpret_cast<const char*>(source.constScanLine(ahead));
                known.ForPainted(ahead, 0, sw - 1, [&](int from, int to) {
                    for (std::ptrdiff_t byte = std::ptrdiff_t(from) * 4; byte < std::ptrdiff_t(to) * 4 + 4; byte += 64)
                        Prefetch(later + byte);
                    Prefetch(later + std::ptrdiff_t(to) * 4);
                });
            }
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            const int count = known.Disjoint(sy, runs);
            for (int i = 0; i < count; ++i) {
                const int from = runs[i].from, to = runs[i].to;
                AddRow(line + from, redBlue.data() + from, green.data() + from, std::size_t(to - from + 1));
                const auto first = std::size_t(columnOf[std::size_t(from)]);
                const auto last = std::size_t(columnOf[std::size_t(to)]);
                reached[first] = reached[last] = 1;
                if (first == last) {
                    read[first] += std::uint64_t(to - from + 1);
                    continue;
                }
                read[first] += std::uint64_t(runStart[first + 1] - from);
                read[last] += std::uint64_t(to - runStart[last] + 1);
                ++wholeRows[first + 1];
                --wholeRows[last];
            }
        }
        auto* out = reinterpret_cast<QRgb*>(target + qsizetype(y) * targetStride);
        int covering = 0;
        const auto reduceColumn = [&](std::size_t c) {
            const int columnsOf = runStart[c + 1] - runStart[c];
            std::uint64_t r = 0, g = 0, b = 0;
            const std::uint64_t pixels = read[c] + std::uint64_t(covering) * std::uint64_t(columnsOf);
            for (int i = runStart[c]; i < runStart[c + 1]; ++i) {
                const auto x = std::size_t(i);
                r += red[x] + (redBlue[x] >> 16);
                g += greens[x] + (green[x] >> 8);
                b += blue[x] + (redBlue[x] & 0xFFFFu);
                red[x] = greens[x] = blue[x] = redBlue[x] = green[x] = 0;
            }
            reached[c] = 0;
            read[c] = 0;
            const std::uint64_t unread = std::uint64_t(columnsOf) * std::uint64_t(rows) - pixels;
            r += unread * std::uint64_t(qRed(background));
            g += unread * std::uint64_t(qGreen(background));
            b += unread * std::uint64_t(qBlue(background));
            out[c] = meanOf(runStart, int(c), rows, r, g, b);
        };
        for (std::size_t c = 0; c < targetColumns; ++c) {
            covering += wholeRows[c];
            wholeRows[c] = 0;
            // A column no run reaches holds the colour: its mean is the colour.
            if (!(reached[c] | (covering != 0)) && runStart[c + 1] > runStart[c] && rows > 0)
                out[c] = background | 0xFF000000u;
            else
                reduceColumn(c);
        }
    }
}

// The reduction, written into `into` when it is a detached 32-bit image of
// the size.
QImage reduceInto(const QImage& picture, QSize size, const PaintedRuns* known, QImage into)
{
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const int sw = source.width(), sh = source.height();
    const int tw = size.width(), th = size.height();
    // Every pixel of the result is written: a former result of the size is
    // written over.
    QImage reduced = into.size() == size && into.format() == QImage::Format_RGB32 && into.isDetached()
                         ? std::move(into)
                         : QImage(size, QImage::Format_RGB32);
    if (reduced.isNull() || sw <= 0 || sh <= 0)
        return reduced;
    // Each target pixel averages the source pixels whose centres fall into
    // it: for each target column a run [runStart[c], runStart[c + 1]) of
    // source columns.
    const auto columns = static_cast<std::size_t>(std::max(tw, 1));
    std::vector<int> runStart(columns + 1, sw);
    for (int x = sw - 1; x >= 0; --x)
        runStart[std::size_t(cellOf(x, sw, tw))] = x;
    for (int c = tw - 1; c >= 0; --c) // columns that no source pixel falls into
        runStart[std::size_t(c)] = std::min(runStart[std::size_t(c)], runStart[std::size_t(c) + 1]);
    if (known != nullptr && known->Known() && known->Height() == sh && source.constBits() == picture.constBits()) {
        // Each half of the rows on a core of its own: the painted runs are
        // short and far apart, and reading them waits on memory.
        uchar* target = reduced.bits();
        const qsizetype stride = reduced.bytesPerLine();
        const int half = th / 2;
        // Should the other core fail (a thread or memory not to be had),
        // this one does its half too.
        bool upperDone = false;
        std::thread upper;
        if (half > 0 && std::thread::hardware_concurrency() > 1) {
            try {
                upper = std::thread([&] {
                    try {
                        reduceKnown(source, *known, size, target, stride, runStart, 0, half);
                        upperDone = true;
                    } catch (const std::bad_alloc&) {}
                });
            } catch (const std::system_error&) {}
        }
        try {
            reduceKnown(source, *known, size, target, stride, runStart, half, th);
        } catch (...) {
            if (upper.joinable())
                upper.join();
            throw;
        }
        if (upper.joinable())
            upper.join();
        if (!upperDone)
            reduceKnown(source, *known, size, target, stride, runStart, 0, half);
        return reduced;
    }
    // A band of source rows falls into each target row. The band is first
    // summed column by column, then each target pixel adds up its run of
    // column sums.
    const auto sourceColumns = static_cast<std::size_t>(sw);
    BandSums sums(sourceColumns);
    int sy = 0;
    for (int y = 0; y < th; ++y) {
        std::fill(sums.red.begin(), sums.red.end(), 0u);
        std::fill(sums.greens.begin(), sums.greens.end(), 0u);
        std::fill(sums.blue.begin(), sums.blue.end(), 0u);
        int rows = 0;
        for (; sy < sh && cellOf(sy, sh, th) == y; ++sy, ++rows) {
            if (rows > 0 && rows % BandSums::packedRows == 0)
                sums.Spill();
            AddRow(reinterpret_cast<const QRgb*>(source.constScanLine(sy)), sums.redBlue.data(), sums.green.data(),
                   sourceColumns);
        }
        sums.Spill();
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int c = 0; c < tw; ++c) {
            const auto first = static_cast<std::size_t>(runStart[std::size_t(c)]);
            const auto last = static_cast<std::size_t>(runStart[std::size_t(c) + 1]);
            std::uint64_t r = 0, g = 0, b = 0;
            for (std::size_t x = first; x < last; ++x) {
                r += sums.red[x];
                g += sums.greens[x];
                b += sums.blue[x];
            }
            out[c] = meanOf(runStart, c, rows, r, g, b);
        }
    }
    return reduced;
}

} // namespace

QImage ReducePicture(const QImage& picture, QSize size, const PaintedRuns* known)
{
    return reduceInto(picture, size, known, QImage());
}

const QImage& ReducedPicture::At(const QImage& picture, QSize size, const PaintedRuns* known)
{
    if (picture.size() == size)
        return picture;
    if (reduced_.isNull() || reduced_.size() != size || source_ != picture.cacheKey()) {
        reduced_ = reduceInto(picture, size, known, std::move(reduced_));
        source_ = picture.cacheKey();
    }
    return reduced_;
}

} // namespace platform
