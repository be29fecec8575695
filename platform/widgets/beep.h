// The desktop's default beep, the sound of a refused key, as a service (see
// services.h): tests count beeps, since Qt's own beep is silent without a
// display.
#pragma once

#include "platform/base/services.h"

#include <memory>

namespace platform {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};
template <>
std::shared_ptr<Beeper> DefaultService<Beeper>();

void MessageBeep();

} // namespace platform
