// The image: a picture shown in an area, placed by the image's rule.
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/raster/raster.h"
#include "platform/raster/reduction.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPaintEvent;

namespace platform {

// Where a picture of `picture` pixels is shown in an area of `area` pixels:
// reduced keeping its proportions when it exceeds the area, at its natural
// size otherwise, centred either way.
QRect FitPictureRect(QSize picture, QSize area);

class TImage;

// The picture an image shows: its own copy of a bitmap's pixels (shared with
// the bitmap until either is written, so freeing the bitmap leaves it intact).
class TPicture {
public:
    // Replaces the picture with a copy of `bitmap` and repaints the image.
    void Assign(const TBitmap& bitmap);
    void Clear();
    bool Empty() const { return image_.isNull(); }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    const QImage& Image() const { return image_; }

private:
    friend class TImage;
    explicit TPicture(TImage* owner) : owner_(owner) {}
    TImage* owner_;
    QImage image_;
    std::shared_ptr<const PaintedRuns> known_; // what the bitmap knew of its pixels
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

// Shows a picture: the area is painted in clBtnFace, then the picture in the
// rectangle worked out at every repaint from the current size. With Center
// and Proportional on and Stretch off, a larger picture is reduced to fit
// (area-averaged, so thin lines stay visible) and any picture is centred.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }

    bool Center = false;
    bool Proportional = false;
    bool Stretch = false;

    // Where the picture is drawn in the current client area.
    QRect DestRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TPicture;
    void pictureChanged();
    TPicture picture_;
    ReducedPicture reduced_;
};

} // namespace platform
