#include "kodMainForm/module.h"

namespace kodMainForm {

std::unique_ptr<platform::TPrinter> TargetPrinter;

void InitializeModule()
{
    TargetPrinter = std::make_unique<platform::TPrinter>();
}

void FinalizeModule()
{
    TargetPrinter.reset();
}

} // namespace kodMainForm
