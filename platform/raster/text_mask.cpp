#include "platform/raster/text_mask.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// Qt keeps the glyphs it draws up to this pixel size.
constexpr int largestCachedGlyphs = 64;
// The largest cell box whose coverage is kept, in pixels, and the bytes that
// all kept coverage may take.
constexpr std::int64_t largestTextMask = std::int64_t{4} << 20;
constexpr qsizetype textMaskBudget = qsizetype{16} << 20;

struct TextMaskKey {
    QString font;
    QString text;
    int ascent;
    QSize size;
    bool operator==(const TextMaskKey&) const = default;
};

size_t qHash(const TextMaskKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, key.ascent, key.size.width(), key.size.height());
}

// The text's coverage drawn into `mask`, as Qt draws it. Qt fills the
// outlines of all of a text's glyphs as one path, at a cost that grows
// faster than the text's length; clipped to a strip, a fill costs about as
// much as the strip's part of the text, and each pixel gets the coverage
// the whole fill would give it. So the text is drawn strip by strip, each
// strip twice as wide as the mask is high (64 pixels at least): about half
// the time for a heading or a credit line.
void drawMask(QImage& mask, const QFont& font, int ascent, const QString& text)
{
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(font);
    const int width = mask.width(), height = mask.height(), strip = std::max(64, 2 * height);
    for (int left = 0; left < width; left += strip) {
        painter.setClipRect(QRect(left, 0, std::min(strip, width - left), height));
        painter.drawText(QPointF(0, ascent), text);
    }
}

} // namespace

bool TextMaskApplies(int pixelSize, std::int64_t width, std::int64_t height)
{
    return pixelSize > largestCachedGlyphs && width * height <= largestTextMask;
}

QImage TextMask(const QFont& font, int ascent, const QString& text, const QSize& size)
{
    static std::mutex lock;
    static QHash<TextMaskKey, QImage> masks;
    static qsizetype used = 0;
    const TextMaskKey key{font.key(), text, ascent, size};
    const std::lock_guard guard(lock);
    if (auto found = masks.constFind(key); found != masks.constEnd())
        return *found;
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    drawMask(mask, font, ascent, text);
    if (used + mask.sizeInBytes() > textMaskBudget) {
        masks.clear();
        used = 0;
    }
    masks.insert(key, mask);
    used += mask.sizeInBytes();
    return mask;
}

} // namespace platform
