// The colour chooser, on Qt's own colour dialog (never a native one, so that
// each dialog can keep its own custom colours).
#pragma once

#include "platform/graphics/colours.h"

#include <QObject>

#include <array>

class QWidget;

namespace platform {

// A non-visual component owned by its window. Each dialog keeps its own 16
// custom colours for the run: they are swapped into Qt's single global set
// while the dialog is open and taken back out when it closes. They are never
// saved.
class TColorDialog : public QObject {
    Q_OBJECT
public:
    explicit TColorDialog(QWidget* owner = nullptr);

    // The colour preselected when the dialog opens and, after OK, the chosen
    // one (always a plain RGB value).
    TColor Color = clBlack;

    // Opens the dialog modally over its owner. True only when the user
    // confirms with OK; a cancelled or closed dialog changes nothing.
    bool Execute();

    static constexpr int CustomColorCount = 16;
    // This dialog's custom colours (white where none is set).
    TColor CustomColor(int index) const;

private:
    QWidget* owner_;
    std::array<TColor, CustomColorCount> custom_;
};

} // namespace platform
