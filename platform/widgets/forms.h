// The platform's top-level window: a plain widget whose controls are placed
// by hand, with the create and close events of the program's windows.
#pragma once

#include "platform/graphics/colours.h"
#include "platform/graphics/fonts.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace platform {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Not a QDialog (Esc would close it and its buttons would turn default) and
// without a QLayout (layouts impose minimum sizes): controls are placed by
// hand, and children aligned with SetAlign follow the client area.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    std::function<void(QObject* Sender)> OnCreate;
    std::function<void(QObject* Sender, TCloseAction& Action)> OnClose;
    // Called after every close, with the action the close handler left; the
    // application object ends its loop through it.
    std::function<void(TCloseAction)> OnClosed;

    // Runs OnCreate. The application object calls it once the form is fully
    // constructed, never from a constructor.
    void DoCreate();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // The client area (the window manager draws the frame around it).
    std::int32_t ClientWidth() const { return width(); }
    std::int32_t ClientHeight() const { return height(); }
    void SetClientSize(std::int32_t width, std::int32_t height);
    // The requested screen position of the frame's top-left corner.
    void SetPosition(std::int32_t left, std::int32_t top) { move(left, top); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The window's font, inherited by every control that has none of its own.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // The control that has the focus when the window opens; without one,
    // the first control of the focus chain that Tab stops at.
    QWidget* ActiveControl = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TColor color_ = clBtnFace;
    TFont font_;
};

} // namespace platform
