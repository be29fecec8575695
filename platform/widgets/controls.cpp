/*
 * Keeps a single program-wide beeper: SetBeeper replaces it, and MessageBeep calls it when it is
 * set, else Qt's own beep.
 */
#include "platform/widgets/controls.h"

#include <QApplication>

namespace platform {

// ---------------------------------------------------------------- beep

namespace {
Beeper& installedBeeper()
{
    static Beeper beeper;
    return beeper;
}
} // namespace

void SetBeeper(Beeper beeper)
{
    installedBeeper() = std::move(beeper);
}

void MessageBeep()
{
    if (installedBeeper())
        installedBeeper()();
    else
        QApplication::beep();
}

} // namespace platform
