// The pictures' deflater on arbitrary pictures: what it writes is a zlib
// stream that zlib inflates, checksum included, to exactly the picture's
// rows (8-bit RGB, with PNG's filter byte when asked).
//
// The input is read as: two bytes of width (1 to 2048), one of height (1
// to 64), one of flags (bit 0: PNG rows; bits 1 and 2: the part is cut at
// the left and at the top by the next two bytes), and then runs of pixels,
// each a count (1 to 256) and a colour (R, G, B), repeated from the start
// until the picture is full, so that long runs and their edges are both
// made.
#include "fuzz/check.h"
#include "platform/files/picture_deflate.h"

#include <QImage>
#include <QRect>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const int width = 1 + (data[0] | data[1] << 8) % 2048, height = 1 + data[2] % 64;
    const bool pngRows = data[3] & 1;
    const int left = data[3] & 2 ? data[4] % width : 0, top = data[3] & 4 ? data[5] % height : 0;
    const QRect part(left, top, width - left, height - top);

    QImage picture(width, height, QImage::Format_RGB32);
    Check(!picture.isNull());
    const std::uint8_t* runs = data + 6;
    const std::size_t runBytes = (size - 6) / 4 * 4;
    std::size_t at = 0;
    for (int y = 0, x = 0, remaining = 0; y < height;) {
        QRgb colour = qRgb(0, 0, 0);
        if (runBytes > 0) {
            if (remaining == 0) {
                remaining = 1 + runs[at];
                at = (at + 4) % runBytes;
            }
            const std::uint8_t* run = runs + (at + runBytes - 4) % runBytes;
            colour = qRgb(run[1], run[2], run[3]);
            --remaining;
        }
        reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colour;
        if (++x == width) {
            x = 0;
            ++y;
        }
    }

    std::vector<std::uint8_t> stream;
    const bool written =
        platform::DeflatePictureRows(picture, part, pngRows, [&](const char* bytes, std::size_t count) {
            stream.insert(stream.end(), bytes, bytes + count);
            return true;
        });
    Check(written);

    std::vector<std::uint8_t> expected;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        if (pngRows)
            expected.push_back(0);
        const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = part.left(); x <= part.right(); ++x) {
            expected.push_back(std::uint8_t(qRed(row[x])));
            expected.push_back(std::uint8_t(qGreen(row[x])));
            expected.push_back(std::uint8_t(qBlue(row[x])));
        }
    }
    // One byte of room more than the rows: a stream that holds more fails.
    std::vector<std::uint8_t> inflated(expected.size() + 1);
    uLongf length = uLongf(inflated.size());
    Check(::uncompress(inflated.data(), &length, stream.data(), uLong(stream.size())) == Z_OK);
    Check(length == expected.size());
    Check(std::memcmp(inflated.data(), expected.data(), expected.size()) == 0);
    return 0;
}
