// Kept text coverage. Qt keeps the glyphs it draws up to a moderate size and
// draws larger ones from their outlines every time, about 0.3 ms a glyph at a
// heading's size. The coverage of such a text in its cell box is kept
// instead, while it fits, and laid on the pixels with BlendMask: the same
// pixels as Qt's drawing of the text (see raster.h).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

class QFont;

namespace platform {

// True when a text in a font of `pixelSize` pixels whose cell box is `width`
// by `height` pixels is drawn from its kept coverage: Qt would draw its
// glyphs from their outlines, and the coverage is small enough to keep.
bool TextMaskApplies(int pixelSize, std::int64_t width, std::int64_t height);

// The coverage (8-bit alpha) of the text drawn with its cell box at (0, 0),
// as Qt draws it. The masks made are kept, 16 MB of them at most; any thread
// may ask.
QImage TextMask(const QFont& font, int ascent, const QString& text, const QSize& size);

} // namespace platform
