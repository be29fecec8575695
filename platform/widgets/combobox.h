// The combo box: an editable drop-down list.
#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>

#include <cstdint>

class QKeyEvent;
class QWheelEvent;

namespace platform {

class TComboBox;

// The entry texts of a combo box. The text of an index outside the list is
// empty.
class TComboItems {
public:
    std::int32_t Count() const;
    QString operator[](std::int32_t index) const;
    void Add(const QString& text);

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
