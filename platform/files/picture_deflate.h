// A picture's pixels as a zlib stream, made as fast as memory allows: the
// encoding of both the PNG files and the pages of PDF that leave the
// program.
//
// The rows go unfiltered: a target is flat colour, and a run of one colour
// is a repeating three-byte pattern that deflate takes whole as matches,
// which is smaller and cheaper than any PNG filter's differences. The deflate
// itself is ISA-L's at its fastest level, streamed: memory stays at a few
// buffers whatever the picture's size.
#pragma once

#include <QImage>
#include <QRect>

#include <cstddef>
#include <functional>

namespace platform {

// Takes the next piece of an encoding; false stops the encoding (where the
// bytes go has failed).
using ByteSink = std::function<bool(const char* data, std::size_t size)>;

// The rows of `part` of `picture` (32-bit RGB; other formats are converted
// first), top to bottom, as 8-bit RGB in one zlib stream (RFC 1950), handed
// to `sink` in pieces as they are made. With `pngRows` each row begins with
// PNG's filter byte (0, none), as a PNG image and a PDF image under the PNG
// predictors hold them. `part` must lie within the picture. False when the
// sink stopped the encoding.
bool DeflatePictureRows(const QImage& picture, const QRect& part, bool pngRows, const ByteSink& sink);

} // namespace platform
