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
    // Each target pixel averages the source pixels whose centres fall into it.
    std::vector<int> columnOf(static_cast<std::size_t>(sw));
    std::vector<int> countX(std::size_t(tw), 0);
    for (int x = 0; x < sw; ++x) {
        columnOf[std::size_t(x)] = std::min(tw - 1, int((std::int64_t(2 * x + 1) * tw) / (2 * std::int64_t(sw))));
        ++countX[std::size_t(columnOf[std::size_t(x)])];
    }
    std::vector<std::uint32_t> sums(std::size_t(tw) * 3);
    int sy = 0;
    for (int y = 0; y < th; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        int rows = 0;
        for (; sy < sh && std::min(th - 1, int((std::int64_t(2 * sy + 1) * th) / (2 * std::int64_t(sh)))) == y; ++sy, ++rows) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            for (int x = 0; x < sw; ++x) {
                std::uint32_t* sum = &sums[std::size_t(columnOf[std::size_t(x)]) * 3];
                const QRgb p = line[x];
                sum[0] += (p >> 16) & 0xFF;
                sum[1] += (p >> 8) & 0xFF;
                sum[2] += p & 0xFF;
            }
        }
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            const std::uint32_t n = std::uint32_t(std::max(1, countX[std::size_t(x)] * rows));
            const std::uint32_t* sum = &sums[std::size_t(x) * 3];
            out[x] = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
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
