#include "tests/support/pictures.h"

#include "renderer/drawtarget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace testsupport {

QImage RenderWithSideAndSpacing(std::int32_t side, std::int32_t spacing)
{
    renderer::Target target;
    target.side = side;
    target.spacing = spacing;
    return renderer::DrawTarget(target)->Image().convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<platform::TBitmap> Blank(int width, int height, platform::TColor colour)
{
    auto bitmap = std::make_unique<platform::TBitmap>();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    bitmap->Canvas().Brush.SetColor(colour);
    bitmap->Canvas().FillRect(0, 0, width, height);
    return bitmap;
}

platform::TColor PixelAt(const QImage& image, int x, int y)
{
    return platform::FromQColor(QColor::fromRgb(image.pixel(x, y)));
}

qsizetype CountColor(const QImage& image, const QRect& area, platform::TColor color)
{
    const QRgb wanted = platform::ToQColor(color).rgb();
    qsizetype count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += (image.pixel(x, y) | 0xFF000000u) == wanted;
    return count;
}

QRect InkBounds(const QImage& image, const QRect& area, platform::TColor background)
{
    const QRgb back = platform::ToQColor(background).rgb();
    const QRect r = area.intersected(image.rect());
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != back) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (left > right)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QList<double> EdgesAlong(const QImage& picture, double perMm, QPointF from, QPointF to)
{
    QList<double> edges;
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const double step = 0.25 / perMm;
    bool wasDark = false;
    for (double t = 0; t <= length; t += step) {
        const QPointF p = (from + along * (t / length)) * perMm;
        const int x = std::clamp(int(p.x()), 0, picture.width() - 1);
        const int y = std::clamp(int(p.y()), 0, picture.height() - 1);
        const bool dark = qGray(picture.pixel(x, y)) < 128;
        if (t > 0 && dark != wasDark)
            edges << t;
        wasDark = dark;
    }
    return edges;
}

double Nearest(const QList<double>& values, double to)
{
    double best = std::numeric_limits<double>::infinity();
    for (double v : values)
        if (std::abs(v - to) < std::abs(best - to))
            best = v;
    return best;
}

} // namespace testsupport
