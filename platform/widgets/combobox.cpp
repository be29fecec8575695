#include "platform/widgets/combobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

std::int32_t TComboItems::Count() const { return box_->count(); }

QString TComboItems::operator[](std::int32_t index) const
{
    if (index < 0 || index >= box_->count())
        return QString();
    return box_->itemText(index);
}

void TComboItems::Add(const QString& text) { box_->addItem(text); }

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

void TComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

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
