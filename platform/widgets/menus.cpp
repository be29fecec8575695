#include "platform/widgets/menus.h"

#include "platform/base/events.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace platform {

TMenuItem::TMenuItem(TPopupMenu* menu, const QString& caption) : QObject(menu), action_(new QAction(caption, this))
{
    // Shortcuts count in the whole window, not only over the control.
    action_->setShortcutContext(Qt::WindowShortcut);
    connect(action_, &QAction::triggered, this, [this] {
        if (OnClick)
            RunHandler([this] { OnClick(this); });
    });
}

QString TMenuItem::Caption() const { return action_->text(); }

void TMenuItem::SetCaption(const QString& caption) { action_->setText(caption); }

bool TMenuItem::Enabled() const { return action_->isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

QKeySequence TMenuItem::ShortCut() const { return action_->shortcut(); }

void TMenuItem::SetShortCut(const QKeySequence& shortCut) { action_->setShortcut(shortCut); }

void TMenuItem::Click()
{
    if (action_->isEnabled())
        action_->trigger();
}

TPopupMenu::TPopupMenu(QWidget* owner) : QObject(owner), owner_(owner), menu_(new QMenu(owner)) {}

TMenuItem* TPopupMenu::Add(const QString& caption)
{
    auto* item = new TMenuItem(this, caption);
    items_.push_back(item);
    menu_->addAction(item->Action());
    // Held by the window too, so that its shortcut works while the menu is
    // closed.
    if (owner_ != nullptr)
        owner_->addAction(item->Action());
    return item;
}

void TPopupMenu::Popup(const QPoint& screenPoint) { menu_->popup(screenPoint); }

void SetPopupMenu(QWidget* control, TPopupMenu* menu)
{
    QObject::disconnect(control, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (menu == nullptr) {
        control->setContextMenuPolicy(Qt::DefaultContextMenu);
        return;
    }
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& at) { menu->Popup(control->mapToGlobal(at)); });
}

} // namespace platform
