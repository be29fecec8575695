/*
 * Draws the group box by hand: an etched frame of a dark and a light line starting half a text
 * line down, then the caption on a strip filled with the background colour across the frame's top
 * edge.
 */
#include "platform/widgets/groupbox.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font(), this);
    // With a line height of 14 px the top edge runs at y 7, through the middle of the caption.
    const int top = metrics.height() / 2;
    const QRect frame(0, top, width() - 1, height() - top - 1);
    if (frame.width() > 1 && frame.height() > 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
    }
    if (title().isEmpty())
        return;
    const int captionLeft = 8;
    // Two pixels wider than the text, which is drawn one pixel in, so the frame stops one pixel
    // clear on each side.
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

} // namespace platform
