// Menus: a popup menu that opens over a control, and its entries, whose
// shortcuts work in the whole window that owns the menu.
#pragma once

#include "platform/widgets/click.h"

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform {

class TPopupMenu;

// An entry of a menu. Choosing it, or pressing its shortcut, runs OnClick; a
// disabled entry is shown greyed, cannot be chosen, and its shortcut does
// nothing (the keys go on to the control with the focus).
class TMenuItem : public QObject {
    Q_OBJECT
public:
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QKeySequence ShortCut() const;
    void SetShortCut(const QKeySequence& shortCut);

    TNotifyEvent OnClick;

    // Runs OnClick as choosing the entry does; nothing when it is disabled.
    void Click();

    // The entry as Qt knows it.
    QAction* Action() const { return action_; }

private:
    friend class TPopupMenu;
    TMenuItem(TPopupMenu* menu, const QString& caption);
    QAction* action_;
};

// A menu that pops up over a control (SetPopupMenu), owned by a window, in
// which the shortcuts of its entries work wherever the focus is.
class TPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TPopupMenu(QWidget* owner);

    // A new entry at the end of the menu.
    TMenuItem* Add(const QString& caption);
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(std::size_t(index)); }

    // Opens the menu at a point of the screen and returns at once; the entry
    // chosen runs its handler from the event loop.
    void Popup(const QPoint& screenPoint);

    // The menu as Qt shows it.
    QMenu* Menu() const { return menu_; }

private:
    QWidget* owner_;
    QMenu* menu_;
    std::vector<TMenuItem*> items_;
};

// Gives `control` its popup menu: a right click on it, or the menu key while
// it has the focus, opens `menu` at the pointer. Null takes the menu away.
void SetPopupMenu(QWidget* control, TPopupMenu* menu);

} // namespace platform
