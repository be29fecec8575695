#include "platform/preview.h"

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
    // Red and blue are summed side by side in one word, green in another:
    // a run of up to 256 pixels cannot carry one lane into the next.
    constexpr int kPackedRun = 256;
    std::vector<std::uint32_t> sums(columns * 3);
    int sy = 0;
    for (int y = 0; y < th; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        int rows = 0;
        for (; sy < sh && std::min(th - 1, int((std::int64_t(2 * sy + 1) * th) / (2 * std::int64_t(sh)))) == y; ++sy, ++rows) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            for (int c = 0; c < tw; ++c) {
                std::uint32_t* sum = &sums[std::size_t(c) * 3];
                const int end = runStart[std::size_t(c) + 1];
                for (int x = runStart[std::size_t(c)]; x < end;) {
                    const int stop = std::min(end, x + kPackedRun);
                    std::uint32_t redBlue = 0, green = 0;
                    for (; x < stop; ++x) {
                        redBlue += line[x] & 0x00FF00FFu;
                        green += line[x] & 0x0000FF00u;
                    }
                    sum[0] += redBlue >> 16;
                    sum[1] += green >> 8;
                    sum[2] += redBlue & 0xFFFFu;
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int c = 0; c < tw; ++c) {
            const int width = runStart[std::size_t(c) + 1] - runStart[std::size_t(c)];
            const std::uint32_t n = std::uint32_t(std::max(1, width * rows));
            const std::uint32_t* sum = &sums[std::size_t(c) * 3];
            out[c] = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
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
