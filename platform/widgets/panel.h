// The panel, as the program uses it: a colour swatch.
#pragma once

#include "platform/graphics/colours.h"
#include "platform/widgets/click.h"

#include <QWidget>

class QMouseEvent;
class QPaintEvent;

namespace platform {

// A colour swatch: no caption, a raised bevel one pixel wide, the interior in
// the panel's colour; not a tab stop.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    TColor Color() const { return color_; }
    // Repaints the swatch in the new colour.
    void SetColor(TColor color);

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor color_ = clBtnFace;
    bool pressed_ = false;
};

} // namespace platform
