// The main window module's own state: its printer object, which lives from
// the module's initialisation to its finalisation, around the main window.
#pragma once

#include "platform/printing/printers.h"

#include <memory>

namespace mainwindow {

// The module's printer object; absent only before initialisation and after
// finalisation (the print command checks).
extern std::unique_ptr<platform::TPrinter> TargetPrinter;

// Creates TargetPrinter. It touches no printer yet, so this cannot fail for
// want of one.
void InitializeModule();
// Frees TargetPrinter; a job still open is ended first, so that the page
// drawn so far is spooled.
void FinalizeModule();

} // namespace mainwindow
