#include "platform/widgets/beep.h"

#include <QApplication>

namespace platform {

namespace {
class DesktopBeeper final : public Beeper {
public:
    void Beep() override { QApplication::beep(); }
};
} // namespace

template <>
std::shared_ptr<Beeper> DefaultService<Beeper>()
{
    static const std::shared_ptr<Beeper> beeper = std::make_shared<DesktopBeeper>();
    return beeper;
}

void MessageBeep() { CurrentService<Beeper>()->Beep(); }

} // namespace platform
