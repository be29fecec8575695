// The platform's font as a plain value, and its matching to a Qt font.
#pragma once

#include "platform/graphics/colours.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>

class QFont;
class QPaintDevice;

namespace platform {

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    // Positive: the character cell's height; negative: the characters'
    // height without internal leading; 0: the font matching's default size.
    std::int32_t Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

// The Qt font that matches a platform font, and the factor by which drawing
// and metrics are scaled: very large heights are drawn with a moderate font
// under a scaling transform, since Qt's glyphs break at large sizes.
struct MatchedFont {
    std::shared_ptr<const QFont> font;
    qreal scale = 1.0;
    int ascent = 0; // of the unscaled font, in its pixels
    int height = 0; // of the unscaled font, in its pixels
};
MatchedFont MatchFont(const TFont& font, QPaintDevice* device);

// The device whose font metrics every raster picture measures with: they
// all measure alike.
QPaintDevice* RasterMetricsDevice();

// True when the ten decimal digits of the font all have the same advance, so
// that a number's width follows from its count of characters.
bool DigitsHaveEqualWidths(const TFont& font);

} // namespace platform
