/*
 * Places and paints an image's picture. TPicture keeps its own copy of a bitmap's pixels and what
 * the bitmap knew of them, and on every change tells its TImage, which clears the reduced copy and
 * repaints. At each paint, DestRect works out the target from Stretch, Proportional and Center. A
 * picture larger than the screen pixels it covers is drawn from the reduced copy.
 */
#include "platform/widgets/image.h"

#include "platform/graphics/colours.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace platform {

QRect FitPictureRect(QSize picture, QSize area)
{
    const int w = picture.width(), h = picture.height();
    const int cw = area.width(), ch = area.height();
    int fw = w, fh = h;
    // Example: a 400×200 picture in a 100×100 area is wider than tall, so fw is 100 and fh is
    // trunc(100 / 2) = 50, which fits, and it is placed at (0, 25).
    if (w > cw || h > ch) {
        if (w > 0 && h > 0) {
            const double aspect = double(w) / double(h);
            if (w > h) {
                fw = cw;
                fh = int(std::trunc(cw / aspect));
                if (fh > ch) {
                    fh = ch;
                    fw = int(std::trunc(ch * aspect));
                }
            } else {
                fh = ch;
                fw = int(std::trunc(ch * aspect));
                if (fw > cw) {
                    fw = cw;
                    fh = int(std::trunc(cw / aspect));
                }
            }
        } else {
            // A picture with a zero side that still overruns the area in one direction takes the
            // whole area.
            fw = cw;
            fh = ch;
        }
    }
    return QRect((cw - fw) / 2, (ch - fh) / 2, fw, fh);
}

void TPicture::Assign(const TBitmap& bitmap)
{
    image_ = bitmap.Image();
    known_ = bitmap.Known();
    width_ = bitmap.Width();
    height_ = bitmap.Height();
    owner_->pictureChanged();
}

void TPicture::Clear()
{
    image_ = QImage();
    known_.reset();
    width_ = 0;
    height_ = 0;
    owner_->pictureChanged();
}

TImage::TImage(QWidget* parent) : QWidget(parent), picture_(this)
{
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted here: the background, then the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::pictureChanged()
{
    reduced_.Clear();
    update();
}

QRect TImage::DestRect() const
{
    const QSize picture(picture_.Width(), picture_.Height());
    const QSize area = size();
    if (Stretch)
        return QRect(QPoint(0, 0), area);
    QRect placed =
        Proportional
            ? FitPictureRect(picture, area)
            : QRect(QPoint((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2), picture);
    // Without Center the picture sits in the top-left corner, whether or not it was scaled.
    if (!Center)
        placed.moveTopLeft(QPoint(0, 0));
    return placed;
}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(clBtnFace));
    if (picture_.Empty())
        return;
    const QRect target = DestRect();
    if (target.isEmpty())
        return;
    // The rectangle is in Qt's device-independent pixels; a picture larger
    // than the screen pixels it covers is reduced to exactly those, so that
    // nothing is scaled a second time.
    const QImage& source = picture_.Image();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(target.width() * ratio), qRound(target.height() * ratio));
    // (The reduction only shrinks; a stretched picture enlarged along one
    // side is left to Qt.)
    const bool reduce = pixels.width() <= source.width() && pixels.height() <= source.height();
    // When the screen pixels equal the picture's own size, the picture is drawn as it is,
    // unreduced.
    if (reduce && pixels != source.size())
        painter.drawImage(target, reduced_.At(source, pixels, picture_.known_.get()));
    else
        painter.drawImage(target, source);
}

} // namespace platform
