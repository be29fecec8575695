// Alignment: controls that follow their parent's client area.
#pragma once

#include <QWidget>

namespace platform {

// How a control follows its parent's client area when the parent is resized.
// alLeft keeps the width and takes the full height at the left edge (after
// earlier alLeft controls); alClient takes what is left.
enum class TAlign { alNone, alLeft, alClient };
void SetAlign(QWidget* control, TAlign align);
// Places the aligned children of `parent` in its current client area.
void AlignControls(QWidget* parent);

} // namespace platform
