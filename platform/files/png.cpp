#include "platform/files/png.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

bool writeChunk(QIODevice& file, const char type[4], const unsigned char* data, std::size_t length)
{
    std::vector<unsigned char> head;
    putBigEndian(head, static_cast<std::uint32_t>(length));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
    if (length != 0)
        crc = crc32_z(crc, data, length);
    std::vector<unsigned char> tail;
    putBigEndian(tail, static_cast<std::uint32_t>(crc));
    return file.write(reinterpret_cast<const char*>(head.data()), qint64(head.size())) == qint64(head.size()) &&
           (length == 0 || file.write(reinterpret_cast<const char*>(data), qint64(length)) == qint64(length)) &&
           file.write(reinterpret_cast<const char*>(tail.data()), 4) == 4;
}

} // namespace

bool EncodePng(const QImage& picture, int dotsPerInch, QIODevice& file, QString& error)
{
    const QImage image =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    auto fail = [&](const QString& why) {
        error = why;
        return false;
    };
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.write(reinterpret_cast<const char*>(signature), 8) != 8)
        return fail(file.errorString());

    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no filter, no interlace
    if (!writeChunk(file, "IHDR", header.data(), header.size()))
        return fail(file.errorString());
    if (dotsPerInch > 0) {
        // Whole pixels per metre, the unit the format stores.
        const auto perMetre = static_cast<std::uint32_t>(std::lround(dotsPerInch / 0.0254));
        std::vector<unsigned char> physical;
        putBigEndian(physical, perMetre);
        putBigEndian(physical, perMetre);
        physical.push_back(1); // the unit is the metre
        if (!writeChunk(file, "pHYs", physical.data(), physical.size()))
            return fail(file.errorString());
    }

    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return fail(QStringLiteral("zlib"));
    const auto width = static_cast<std::size_t>(image.width());
    std::vector<unsigned char> row(1 + width * 3);
    std::vector<unsigned char> out(1 << 20);
    bool ok = true;
    for (int y = 0; y <= image.height() && ok; ++y) {
        const bool last = y == image.height();
        if (!last) {
            row[0] = 0; // filter: none
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            unsigned char* p = row.data() + 1;
            for (std::size_t x = 0; x < width; ++x) {
                *p++ = static_cast<unsigned char>(qRed(pixels[x]));
                *p++ = static_cast<unsigned char>(qGreen(pixels[x]));
                *p++ = static_cast<unsigned char>(qBlue(pixels[x]));
            }
            stream.next_in = row.data();
            stream.avail_in = static_cast<uInt>(row.size());
        }
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (result == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const std::size_t produced = out.size() - stream.avail_out;
            if (produced != 0 && !writeChunk(file, "IDAT", out.data(), produced))
                ok = false;
        } while (ok && (stream.avail_out == 0 || (last && stream.avail_in != 0)));
    }
    deflateEnd(&stream);
    if (!ok || !writeChunk(file, "IEND", nullptr, 0))
        return fail(file.errorString());
    return true;
}

} // namespace platform
