#include "platform/preview.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cmath>
#include <vector>

namespace platform {

QRect FitPictureRect(QSize picture, QSize area)
{
    const int w = picture.width(), h = picture.height();
    const int cw = area.width(), ch = area.height();
    int fw = w, fh = h;
    if (w > cw || h > ch) {
        if (w > 0 && h > 0) {
            const double aspect = double(w) / double(h);
            if (w > h) {
                fw = cw;
                fh = int(std::trunc(cw / aspect));
                if (fh > ch) {
                    fh = ch;
                    fw = int(std::trunc(ch * aspect));
                }
            } else {
                fh = ch;
                fw = int(std::trunc(ch * aspect));
                if (fw > cw) {
                    fw = cw;
                    fh = int(std::trunc(cw / aspect));
                }
            }
        } else {
            fw = cw;
            fh = ch;
        }
    }
    return QRect((cw - fw) / 2, (ch - fh) / 2, fw, fh);
}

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

} // namespace

QImage ReducePicture(const QImage& picture, QSize size)
{
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const int sw = source.width(), sh = source.height();
    const int tw = size.width(), th = size.height();
    QImage reduced(size, QImage::Format_RGB32);
    if (reduced.isNull() || sw <= 0 || sh <= 0)
        return reduced;
    // Each target pixel averages the source pixels whose centres fall into
    // it: for each target column a run [runStart[c], runStart[c + 1]) of
    // source columns.
    const auto columns = static_cast<std::size_t>(std::max(tw, 1));
    std::vector<int> runStart(columns + 1, sw);
    for (int x = sw - 1; x >= 0; --x)
        runStart[std::size_t(std::min(tw - 1, int((std::int64_t(2 * x + 1) * tw) / (2 * std::int64_t(sw)))))] = x;
    for (int c = tw - 1; c >= 0; --c) // columns that no source pixel falls into
        runStart[std::size_t(c)] = std::min(runStart[std::size_t(c)], runStart[std::size_t(c) + 1]);
    // A band of source rows falls into each target row. The band is first
    // summed column by column: red and blue side by side in one word, green
    // in another, four pixels at a time; up to 256 rows cannot carry one
    // lane into the next, and longer bands are spilled into full sums every
    // 256 rows. Then each target pixel adds up its run of column sums.
    constexpr int kPackedRows = 256;
    const auto sourceColumns = static_cast<std::size_t>(sw);
    std::vector<std::uint32_t> redBlue(sourceColumns), green(sourceColumns);
    std::vector<std::uint32_t> red(sourceColumns), greens(sourceColumns), blue(sourceColumns);
    const auto spill = [&] {
        for (std::size_t x = 0; x < sourceColumns; ++x) {
            red[x] += redBlue[x] >> 16;
            blue[x] += redBlue[x] & 0xFFFFu;
            greens[x] += green[x] >> 8;
        }
        std::fill(redBlue.begin(), redBlue.end(), 0u);
        std::fill(green.begin(), green.end(), 0u);
    };
    int sy = 0;
    for (int y = 0; y < th; ++y) {
        std::fill(red.begin(), red.end(), 0u);
        std::fill(greens.begin(), greens.end(), 0u);
        std::fill(blue.begin(), blue.end(), 0u);
        int rows = 0;
        for (; sy < sh && std::min(th - 1, int((std::int64_t(2 * sy + 1) * th) / (2 * std::int64_t(sh)))) == y; ++sy, ++rows) {
            if (rows > 0 && rows % kPackedRows == 0)
                spill();
            AddRow(reinterpret_cast<const QRgb*>(source.constScanLine(sy)), redBlue.data(), green.data(), sourceColumns);
        }
        spill();
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int c = 0; c < tw; ++c) {
            const auto first = static_cast<std::size_t>(runStart[std::size_t(c)]);
            const auto last = static_cast<std::size_t>(runStart[std::size_t(c) + 1]);
            std::uint64_t r = 0, g = 0, b = 0;
            for (std::size_t x = first; x < last; ++x) {
                r += red[x];
                g += greens[x];
                b += blue[x];
            }
            const std::uint64_t n = std::uint64_t(std::max<std::int64_t>(1, std::int64_t(last - first) * rows));
            out[c] = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
        }
    }
    return reduced;
}

const QImage& ReducedPicture::At(const QImage& picture, QSize size)
{
    if (picture.size() == size)
        return picture;
    if (reduced_.isNull() || reduced_.size() != size || source_ != picture.cacheKey()) {
        reduced_ = ReducePicture(picture, size);
        source_ = picture.cacheKey();
    }
    return reduced_;
}

} // namespace platform
