#include "platform/graphics/bitmap.h"

#include "platform/graphics/fonts.h"
#include "platform/raster/picture_memory.h"

#include <QPainter>

#include <algorithm>

namespace platform {

// A bitmap's pixels as a canvas surface. Qt's raster engine clips every
// device to 32767 pixels a side, so a larger picture is painted in tiles,
// each a view of the same pixel buffer.
class TBitmap::Surface final : public CanvasSurface {
public:
    explicit Surface(TBitmap& owner) : owner_(owner) {}

    void RequireDrawing() override {}

    QRect Bounds() const override { return QRect(0, 0, owner_.image_.width(), owner_.image_.height()); }

    void Paint(const QRect& area, const std::function<void(QPainter&)>& paint) override
    {
        QImage& image = owner_.image_;
        if (image.isNull())
            return;
        prepare(area);
        runs().Mark(area & Bounds());
        constexpr int largest = 32767, tile = 16384;
        const int tileWidth = image.width() <= largest ? image.width() : tile;
        const int tileHeight = image.height() <= largest ? image.height() : tile;
        const qsizetype stride = image.bytesPerLine();
        uchar* pixels = image.bits(); // detaches a shared picture first
        for (int ty = area.top() / tileHeight * tileHeight; ty <= area.bottom(); ty += tileHeight) {
            for (int tx = area.left() / tileWidth * tileWidth; tx <= area.right(); tx += tileWidth) {
                const int w = std::min(tileWidth, image.width() - tx);
                const int h = std::min(tileHeight, image.height() - ty);
                QImage view(pixels + qsizetype(ty) * stride + qsizetype(tx) * 4, w, h, stride, QImage::Format_RGB32);
                QPainter painter(&view);
                painter.translate(-tx, -ty);
                paint(painter);
            }
        }
    }

    QPaintDevice* MetricsDevice() override { return RasterMetricsDevice(); }

    PixelBuffer Pixels(const QRect& area) override
    {
        QImage& image = owner_.image_;
        if (image.isNull())
            return {};
        prepare(area);
        return buffer();
    }

    // What is known of the pixels; nothing of a fresh picture. A copy handed
    // out (see Known) is shared until the pixels are drawn on again.
    std::shared_ptr<PaintedRuns> painted_ = std::make_shared<PaintedRuns>();

    PaintedRuns& runs()
    {
        if (painted_.use_count() > 1)
            painted_ = std::make_shared<PaintedRuns>(*painted_);
        return *painted_;
    }

private:
    // The pixels with what is known of them.
    PixelBuffer buffer()
    {
        QImage& image = owner_.image_;
        uchar* bits = image.bits(); // detaches a shared picture first
        return PixelBuffer{reinterpret_cast<std::uint32_t*>(bits), image.bytesPerLine() / 4, Bounds(), &runs()};
    }

    // Fresh pixels are black; clearing them is skipped when the first
    // operation paints over all of them.
    void prepare(const QRect& area)
    {
        if (!owner_.unpainted_)
            return;
        owner_.unpainted_ = false;
        if (area != Bounds())
            FillPixels(buffer(), Bounds(), 0xFF000000u);
    }

    TBitmap& owner_;
};

TBitmap::TBitmap() : surface_(std::make_unique<Surface>(*this)), canvas_(surface_.get()) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(std::int32_t width) { resize(width, height_); }

void TBitmap::SetHeight(std::int32_t height) { resize(width_, height); }

void TBitmap::resize(std::int32_t width, std::int32_t height)
{
    // A negative side is taken as 0: an empty picture.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    QImage image;
    if (width > 0 && height > 0)
        image = AllocatePicture(width, height);
    image_ = std::move(image);
    surface_->painted_ = std::make_shared<PaintedRuns>();
    unpainted_ = !image_.isNull();
    width_ = width;
    height_ = height;
}

std::shared_ptr<const PaintedRuns> TBitmap::Known() const
{
    if (unpainted_ || !surface_->painted_->Known())
        return nullptr;
    return surface_->painted_;
}

const QImage& TBitmap::Image() const
{
    if (unpainted_) {
        unpainted_ = false;
        image_.fill(Qt::black);
    }
    return image_;
}

} // namespace platform
