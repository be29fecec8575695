#include "platform/widgets/controls.h"

#include "platform/base/events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVariant>

namespace platform {

// ---------------------------------------------------------------- alignment

namespace {
constexpr const char* alignProperty = "tarczaAlign";
}

void SetAlign(QWidget* control, TAlign align)
{
    control->setProperty(alignProperty, static_cast<int>(align));
    if (control->parentWidget() != nullptr)
        AlignControls(control->parentWidget());
}

TAlign Align(const QWidget* control)
{
    const QVariant value = control->property(alignProperty);
    return value.isValid() ? static_cast<TAlign>(value.toInt()) : TAlign::alNone;
}

void AlignControls(QWidget* parent)
{
    QRect free = parent->contentsRect();
    QWidget* client = nullptr;
    // Left-aligned controls in their order of creation, then the client
    // control in what is left.
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        switch (Align(control)) {
        case TAlign::alLeft:
            control->setGeometry(free.left(), free.top(), control->width(), free.height());
            free.setLeft(free.left() + control->width());
            break;
        case TAlign::alClient:
            client = control;
            break;
        case TAlign::alNone:
            break;
        }
    }
    if (client != nullptr)
        client->setGeometry(free.left(), free.top(), std::max(0, free.width()), std::max(0, free.height()));
}

void ApplyFont(QWidget* control, const TFont& font)
{
    control->setFont(*MatchFont(font, control).font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    control->setPalette(palette);
}

namespace {
// A click is a press and a release of the left button inside the control.
bool releasedInside(QWidget* control, QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}
} // namespace

// ---------------------------------------------------------------- group box

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font(), this);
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
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

// ---------------------------------------------------------------- label

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    autoSize();
}

void TLabel::SetFont(const TFont& font)
{
    ApplyFont(this, font);
    autoSize();
}

void TLabel::autoSize()
{
    const QFontMetrics metrics(font(), this);
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A font inherited from the parent changes the text's size too.
    if (event->type() == QEvent::FontChange)
        autoSize();
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && releasedInside(this, event);
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && OnClick)
        RunHandler([this] { OnClick(this); });
}

// ---------------------------------------------------------------- button

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            RunHandler([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Space is Qt's own (press and release); Enter runs the command too,
    // which Qt does only for default buttons.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------- panel

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, ToQColor(color_));
    if (area.width() < 1 || area.height() < 1)
        return;
    // Raised bevel: light on the top and left edges, dark on the bottom and
    // right ones.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), light);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), light);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), dark);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), dark);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && releasedInside(this, event);
    pressed_ = false;
    event->accept();
    if (click && OnClick)
        RunHandler([this] { OnClick(this); });
}

// ---------------------------------------------------------------- image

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
    QRect placed = Proportional ? FitPictureRect(picture, area)
                                : QRect(QPoint((area.width() - picture.width()) / 2,
                                               (area.height() - picture.height()) / 2),
                                        picture);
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
    if (reduce && pixels != source.size())
        painter.drawImage(target, reduced_.At(source, pixels, picture_.known_.get()));
    else
        painter.drawImage(target, source);
}

// ---------------------------------------------------------------- spin edit

namespace {

// The spin buttons never take the focus: pressing one is not leaving the field.
QToolButton* makeSpinButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

constexpr int spinButtonWidth = 15;

// The characters typing may enter: digits, signs, the decimal separator and
// control characters other than Enter.
bool typable(const QString& text)
{
    const QString separator = QLocale::system().decimalPoint();
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            return false;
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7F)
            continue;
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c))
            continue;
        return false;
    }
    return true;
}

bool keyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QLineEdit(parent), up_(makeSpinButton(this, Qt::UpArrow)), down_(makeSpinButton(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::StrongFocus);
    setTextMargins(0, 0, spinButtonWidth, 0);
    setText(QStringLiteral("0"));
    // With auto-repeat, `pressed` comes at the press and at every repeat.
    connect(up_, &QAbstractButton::pressed, this, [this] { spinPressed(true); });
    connect(down_, &QAbstractButton::pressed, this, [this] { spinPressed(false); });
}

std::int32_t TSpinEdit::Value() const
{
    std::int32_t value = 0;
    return TryStrToInt(text(), value) ? value : MinValue;
}

std::int32_t TSpinEdit::clamped(std::int32_t value) const
{
    if (MinValue == MaxValue)
        return value;
    // Written out rather than std::clamp, which is undefined for a minimum
    // above the maximum.
    if (value < MinValue)
        return MinValue;
    if (value > MaxValue)
        return MaxValue;
    return value;
}

void TSpinEdit::SetValue(std::int32_t value)
{
    setText(IntToStr(clamped(value)));
}

void TSpinEdit::step(bool up)
{
    const std::int32_t value = Value();
    SetValue(up ? Add32(value, Increment) : Sub32(value, Increment));
}

void TSpinEdit::spinPressed(bool up)
{
    // A spin button steps the field it belongs to, so that field takes the
    // focus first (without selecting its text, as a mouse entry).
    if (!hasFocus() && isEnabled() && window()->isActiveWindow())
        setFocus(Qt::MouseFocusReason);
    step(up);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        step(event->key() == Qt::Key_Up);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        MessageBeep();
        return;
    default:
        break;
    }
    // With Ctrl held a key is a command (paste, cut, select all...), the
    // way a control character is, and is not filtered.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command && !event->text().isEmpty() && !typable(event->text())) {
        event->accept();
        MessageBeep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed and input-method text goes through the typing filter too.
    if (!event->commitString().isEmpty() && !typable(event->commitString())) {
        MessageBeep();
        QInputMethodEvent kept(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&kept);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TSpinEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (keyboardReason(event->reason()))
        selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup (the context menu) or another window taking the focus is not
    // leaving the field for another control.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const std::int32_t value = Value();
    if (clamped(value) != value)
        SetValue(value);
}

void TSpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int inner = std::max(0, height() - 2);
    const int upper = inner / 2;
    const int left = std::max(0, width() - spinButtonWidth - 1);
    up_->setGeometry(left, 1, spinButtonWidth, upper);
    down_->setGeometry(left, 1 + upper, spinButtonWidth, inner - upper);
}

// ---------------------------------------------------------------- combo box

std::int32_t TComboItems::Count() const
{
    return box_->count();
}

QString TComboItems::Strings(std::int32_t index) const
{
    if (index < 0 || index >= box_->count())
        return QString();
    return box_->itemText(index);
}

void TComboItems::Add(const QString& text)
{
    box_->addItem(text);
}

void TComboItems::Clear()
{
    box_->clear();
    box_->SetItemIndex(-1);
}

namespace {

// The combo box's text field. Qt's combo box selects the entry matching the
// text when the field loses the focus; the signal that does it is held back.
class ComboEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        const QSignalBlocker blocker(this);
        QLineEdit::focusOutEvent(event);
    }
};

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent), Items(this)
{
    setLineEdit(new ComboEdit(this));
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setDuplicatesEnabled(true);
    setFocusPolicy(Qt::StrongFocus);
    // Choosing from the list. The other ways Qt selects (Enter, leaving the
    // field, the wheel) are kept from happening.
    connect(this, &QComboBox::activated, this, [this](int index) { itemIndex_ = index; });
    // Any edit of the text by the user, other than a completion, leaves no
    // entry selected.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { itemIndex_ = -1; });
}

void TComboBox::SetItemIndex(std::int32_t index)
{
    if (index < 0 || index >= count())
        index = -1;
    itemIndex_ = index;
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    setEditText(Items[index]);
}

bool TComboBox::complete(const QString& typed)
{
    QLineEdit* edit = lineEdit();
    const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QString prefix = edit->text().left(start) + typed;
    for (int index = 0; index < count(); ++index) {
        const QString entry = itemText(index);
        if (!entry.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        SetItemIndex(index);
        const int typedLength = static_cast<int>(prefix.length());
        edit->setSelection(typedLength, static_cast<int>(entry.length()) - typedLength);
        return true;
    }
    return false;
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (alt)
            break; // Qt's own: open the list
        event->accept();
        if (count() > 0) {
            const std::int32_t last = count() - 1;
            std::int32_t index = itemIndex_;
            if (index < 0)
                index = 0;
            else if (event->key() == Qt::Key_Down)
                index = std::min(index + 1, last);
            else
                index = std::max(index - 1, 0);
            SetItemIndex(index);
            lineEdit()->selectAll();
        }
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Qt would step by pages, or select or insert the text.
        event->accept();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && !typed.front().isNull() && typed.front().unicode() >= 0x20 &&
                           typed.front().unicode() != 0x7F && !(event->modifiers() & Qt::ControlModifier);
    if (printable && complete(typed)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void TComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list opens on the selected entry, or on none.
    if (QAbstractItemView* list = view()) {
        if (itemIndex_ >= 0)
            list->setCurrentIndex(model()->index(itemIndex_, modelColumn(), rootModelIndex()));
        else
            list->clearSelection();
    }
}

} // namespace platform
