/*
 * Runs the top-level window: it fills its background in the form colour, realigns its controls
 * after every size change, runs the create and close handlers through RunHandler, and on showing
 * gives the focus to ActiveControl or else the first tab stop.
 */
#include "platform/widgets/forms.h"

#include "platform/base/events.h"
#include "platform/widgets/align.h"
#include "platform/widgets/control_font.h"

#include <QCloseEvent>

namespace platform {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAutoFillBackground(true);
    // The Window colour set here is painted only because auto-fill was switched on just before.
    SetColor(clBtnFace);
}

void TForm::DoCreate()
{
    if (OnCreate)
        RunHandler([this] { OnCreate(this); });
}

void TForm::SetClientSize(std::int32_t width, std::int32_t height)
{
    resize(std::max(0, width), std::max(0, height));
    // A hidden widget gets its resize event only when shown; the aligned
    // controls follow at once.
    AlignControls(this);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    setPalette(colours);
}

void TForm::SetFont(const TFont& font)
{
    font_ = font;
    ApplyFont(this, font);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // OnClosed receives caHide when there is no close handler or the handler leaves the action as
    // it is.
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        RunHandler([&] { OnClose(this, action); });
    // Closing cannot be refused.
    event->accept();
    if (OnClosed)
        OnClosed(action);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AlignControls(this);
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show the system sends on its own, such as restoring a minimised window, or one where a
    // child already has the focus, leaves the focus alone.
    if (event->spontaneous() || focusWidget() != nullptr)
        return;
    if (ActiveControl != nullptr && ActiveControl->window() == this) {
        ActiveControl->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Goes once round the focus chain, stopping on returning to the form, and skips widgets that
    // belong to other windows.
    for (QWidget* next = nextInFocusChain(); next != nullptr && next != this; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(this) &&
            next->window() == this) {
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace platform
