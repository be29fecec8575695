#include "mainwindow/module.h"

namespace mainwindow {

std::unique_ptr<platform::TPrinter> TargetPrinter;

void InitializeModule() { TargetPrinter = std::make_unique<platform::TPrinter>(); }

void FinalizeModule() { TargetPrinter.reset(); }

} // namespace mainwindow
