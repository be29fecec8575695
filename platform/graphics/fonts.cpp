#include "platform/graphics/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>

#include <algorithm>

namespace platform {

QPaintDevice* RasterMetricsDevice()
{
    // Every raster image measures alike; one small image serves them all.
    static QImage reference(1, 1, QImage::Format_RGB32);
    return &reference;
}

namespace {

// Fonts above this pixel size are drawn scaled from the reference size.
constexpr int largestDirectSize = 2048;
constexpr int referenceSize = 1024;
// The font matching's default size (an em of 12 pixels).
constexpr int defaultPixelSize = 12;

QFont makeFont(const TFont& font, int pixelSize)
{
    QFont qfont(font.Name);
    qfont.setPixelSize(pixelSize);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    // The platform's text output does not kern: equal advances.
    qfont.setKerning(false);
    return qfont;
}

struct FontKey {
    QString name;
    std::int32_t height;
    int flags;
    int dpi;
    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& key, size_t seed = 0) { return qHashMulti(seed, key.name, key.height, key.flags, key.dpi); }

MatchedFont matched(const TFont& font, int pixelSize, qreal scale, QPaintDevice* device)
{
    auto qfont = std::make_shared<const QFont>(makeFont(font, pixelSize));
    const QFontMetrics metrics(*qfont, device);
    return MatchedFont{qfont, scale, metrics.ascent(), metrics.height()};
}

MatchedFont computeMatch(const TFont& font, QPaintDevice* device)
{
    if (font.Height <= 0) {
        // The characters' height: Qt's pixel size.
        const std::int64_t em = font.Height == 0 ? defaultPixelSize : -std::int64_t(font.Height);
        if (em <= largestDirectSize)
            return matched(font, int(em), 1.0, device);
        return matched(font, referenceSize, qreal(em) / referenceSize, device);
    }
    // The cell height: the largest pixel size whose cell does not exceed it.
    const std::int64_t cell = font.Height;
    auto cellOf = [&](int pixelSize) { return QFontMetrics(makeFont(font, pixelSize), device).height(); };
    const int referenceCell = std::max(1, cellOf(referenceSize));
    const std::int64_t estimate = cell * referenceSize / referenceCell;
    if (estimate > largestDirectSize)
        return matched(font, referenceSize, qreal(cell) / referenceCell, device);
    int size = int(std::max<std::int64_t>(1, estimate));
    while (size > 1 && cellOf(size) > cell)
        --size;
    while (size < largestDirectSize && cellOf(size + 1) <= cell)
        ++size;
    return matched(font, size, 1.0, device);
}

} // namespace

MatchedFont MatchFont(const TFont& font, QPaintDevice* device)
{
    // Matching asks the font system several times; the answers are kept.
    static QHash<FontKey, MatchedFont> cache;
    const int flags = int(font.Bold) | int(font.Italic) << 1 | int(font.Underline) << 2 | int(font.StrikeOut) << 3;
    const FontKey key{font.Name, font.Height, flags, device->logicalDpiY()};
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() > 256)
        cache.clear();
    MatchedFont result = computeMatch(font, device);
    cache.insert(key, result);
    return result;
}

bool DigitsHaveEqualWidths(const TFont& font)
{
    const MatchedFont match = MatchFont(font, RasterMetricsDevice());
    const QFontMetricsF metrics(*match.font, RasterMetricsDevice());
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
            return false;
    return true;
}

} // namespace platform
