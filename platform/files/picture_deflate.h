// A picture's pixels as a zlib stream, made at about the speed of reading
// them: the encoding of both the PNG files and the pages of PDF that leave
// the program.
//
// A target is flat colour: runs of one pixel, anti-aliased edges between
// them. The rows go unfiltered, and each run is its first pixel's three
// bytes followed by copies of the last three bytes (deflate matches at
// distance 3), found by comparing whole pixels; only the pixels of the edges
// are written byte by byte. Each block of the stream gets Huffman codes made
// for it, so a run costs a few bits per 258 bytes and the edges about what a
// general encoder pays. The checksum of the runs is computed in closed form:
// no byte of a run is ever made. The stream goes out in pieces of a quarter
// MiB, so memory stays at a few buffers whatever the picture's size.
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
