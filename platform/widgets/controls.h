// The window controls the main window is built from, on Qt Widgets, with the
// behaviour the program relies on and none of the extras Qt adds by default
// (wheel stepping, fix-ups on leaving a field, default buttons, completers).
//
// Every handler is run through RunHandler: an error raised in one never
// crosses Qt's own frames.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/raster/reduction.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAbstractButton;

namespace platform {

using TNotifyEvent = std::function<void(QObject* Sender)>;

// The desktop's default beep, the sound of a refused key. Replaceable so
// that tests can count beeps (Qt's own beep is silent without a display).
using Beeper = std::function<void()>;
void SetBeeper(Beeper beeper);
void MessageBeep();

// How a control follows its parent's client area when the parent is resized.
// alLeft keeps the width and takes the full height at the left edge (after
// earlier alLeft controls); alClient takes what is left.
enum class TAlign { alNone, alLeft, alClient };
void SetAlign(QWidget* control, TAlign align);
TAlign Align(const QWidget* control);
// Places the aligned children of `parent` in its current client area.
void AlignControls(QWidget* parent);

// A font as the control shows it: the matched Qt font and the text colour.
void ApplyFont(QWidget* control, const TFont& font);

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

protected:
    // An etched frame with the caption set into its top edge, whatever the
    // widget style draws (the children's positions count from the box's own
    // top-left corner either way).
    void paintEvent(QPaintEvent* event) override;
};

// A line of text that sizes itself to its text, paints its background in the
// parent's colour and never takes the focus.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // The label's own font instead of its parent's.
    void SetFont(const TFont& font);

    TNotifyEvent OnClick;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void autoSize();
    bool pressed_ = false;
};

// A push button: Enter or Space on the focused button runs OnClick, and it is
// never a default button.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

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

// A numeric field with spin buttons. Its value is its text, converted afresh
// at every read; the limits are applied when a value is written (unless
// MinValue equals MaxValue) and when the field is left.
class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    std::int32_t Increment = 1;

    // The text by StrToInt, or MinValue when it does not convert. Limits are
    // not applied and the text is left as it is.
    std::int32_t Value() const;
    // Writes `value` clamped into the limits (when they differ) as its text.
    void SetValue(std::int32_t value);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    QAbstractButton* UpButton() const { return up_; }
    QAbstractButton* DownButton() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::int32_t clamped(std::int32_t value) const;
    void step(bool up);
    void spinPressed(bool up);
    QAbstractButton* up_;
    QAbstractButton* down_;
};

class TComboBox;

// The entry texts of a combo box. The text of an index outside the list is
// empty.
class TComboItems {
public:
    std::int32_t Count() const;
    QString operator[](std::int32_t index) const { return Strings(index); }
    QString Strings(std::int32_t index) const;
    void Add(const QString& text);
    void Clear();

private:
    friend class TComboBox;
    explicit TComboItems(TComboBox* box) : box_(box) {}
    TComboBox* box_;
};

// An editable drop-down list, unsorted, showing up to 8 entries. The selected
// entry (ItemIndex) is kept here, not taken from the text: it changes when an
// entry is chosen from the list, stepped to with Up or Down, or completed
// while typing; any other edit of the text leaves no entry selected.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    TComboItems Items;

    std::int32_t ItemIndex() const { return itemIndex_; }
    // Selects the entry and shows its text; an index outside the list
    // selects nothing and empties the field.
    void SetItemIndex(std::int32_t index);
    QString Text() const { return currentText(); }

    // Opens the list on the selected entry.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool complete(const QString& typed);
    std::int32_t itemIndex_ = -1;
};

} // namespace platform
