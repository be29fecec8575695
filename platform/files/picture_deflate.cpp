#include "platform/files/picture_deflate.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// Pixels 0xFFRRGGBB as the bytes R, G, B: the byte-swapped pixel shifted
// down holds them in memory order, and four of them make three words.
inline std::uint32_t rgbOf(std::uint32_t pixel) { return __builtin_bswap32(pixel) >> 8; }

void packRgb(const std::uint32_t* pixels, std::size_t count, std::uint8_t* out)
{
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4, out += 12) {
        const std::uint32_t a = rgbOf(pixels[x]), b = rgbOf(pixels[x + 1]);
        const std::uint32_t c = rgbOf(pixels[x + 2]), d = rgbOf(pixels[x + 3]);
        const std::uint32_t words[3] = {a | b << 24, b >> 8 | c << 16, c >> 16 | d << 8};
        std::memcpy(out, words, 12);
    }
    for (; x < count; ++x, out += 3) {
        const std::uint32_t pixel = pixels[x];
        out[0] = static_cast<std::uint8_t>(pixel >> 16);
        out[1] = static_cast<std::uint8_t>(pixel >> 8);
        out[2] = static_cast<std::uint8_t>(pixel);
    }
}

} // namespace

bool DeflatePictureRows(const QImage& picture, const QRect& part, bool pngRows, const ByteSink& sink)
{
    const QImage image =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Pieces of a quarter MiB: large enough for the deflate to run at full
    // speed, small enough to stay in the caches.
    constexpr std::size_t inputSize = std::size_t{1} << 18, outputSize = std::size_t{1} << 18;
    const auto input = std::make_unique_for_overwrite<std::uint8_t[]>(inputSize);
    const auto output = std::make_unique_for_overwrite<std::uint8_t[]>(outputSize);
    const auto levelBuffer = std::make_unique_for_overwrite<std::uint8_t[]>(ISAL_DEF_LVL1_DEFAULT);

    isal_zstream stream;
    isal_deflate_init(&stream);
    stream.level = 1;
    stream.level_buf = levelBuffer.get();
    stream.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
    stream.gzip_flag = IGZIP_ZLIB;

    const int left = part.left(), right = part.left() + part.width(), bottom = part.top() + part.height();
    int y = part.top(), x = left;
    bool rowBegun = false;
    for (bool last = false; !last;) {
        // The next piece of rows; a row longer than a piece is cut.
        std::size_t used = 0;
        while (y < bottom) {
            if (pngRows && !rowBegun) {
                if (used == inputSize)
                    break;
                input[used++] = 0;
            }
            rowBegun = true;
            const std::size_t room = (inputSize - used) / 3;
            if (room == 0)
                break;
            const auto count = std::min<std::size_t>(room, std::size_t(right - x));
            packRgb(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + x, count, input.get() + used);
            used += count * 3;
            x += int(count);
            if (x == right) {
                x = left;
                rowBegun = false;
                ++y;
            }
        }
        last = y >= bottom;
        stream.next_in = input.get();
        stream.avail_in = static_cast<std::uint32_t>(used);
        stream.end_of_stream = last ? 1 : 0;
        do {
            stream.next_out = output.get();
            stream.avail_out = static_cast<std::uint32_t>(outputSize);
            if (isal_deflate(&stream) != COMP_OK)
                return false;
            const std::size_t produced = outputSize - stream.avail_out;
            if (produced != 0 && !sink(reinterpret_cast<const char*>(output.get()), produced))
                return false;
        } while (stream.avail_in != 0 || stream.avail_out == 0 ||
                 (last && stream.internal_state.state != ZSTATE_END));
    }
    return true;
}

} // namespace platform
