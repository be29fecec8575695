// The bitmap: a picture whose canvas draws on its pixels.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/raster/raster.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace platform {

// A picture of Width x Height pixels in the display's format (32-bit RGB).
// Its pixels exist once both sides are above 0; a new picture is empty.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);
    bool Empty() const { return image_.isNull(); }
    TCanvas& Canvas() { return canvas_; }

    // The pixels (null when empty). Copies share them until one is written.
    const QImage& Image() const;
    // What is known of the pixels as they are now (see PaintedRuns); null
    // when nothing is.
    std::shared_ptr<const PaintedRuns> Known() const;

private:
    class Surface;
    void resize(std::int32_t width, std::int32_t height);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    // Fresh pixels are cleared to black only when something needs them.
    mutable QImage image_;
    mutable bool unpainted_ = false;
    std::unique_ptr<Surface> surface_;
    TCanvas canvas_;
};

} // namespace platform
