// The renderer on arbitrary parameters: the side bounded so that a run stays
// in memory, every other number and colour over its whole 32-bit range. It
// returns a picture of the asked side or raises one of its own errors, and
// nothing else happens.
#include "platform/base/apptitle.h"
#include "platform/base/sysutils.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_drawtarget";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t values[9] = {};
    std::memcpy(values, data, std::min(size, sizeof values));
    const auto number = [&](int i) { return static_cast<std::int32_t>(values[i]); };
    renderer::Target target;
    if (size > sizeof values)
        target.heading = QString::fromUtf8(reinterpret_cast<const char*>(data) + sizeof values,
                                           static_cast<qsizetype>(std::min<std::size_t>(size - sizeof values, 64)));
    // Side in [-8, 383]: negative sides, the small-side cases and real pictures.
    target.side = static_cast<std::int32_t>(values[0] % 392u) - 8;
    target.spacing = number(1);
    target.step = number(2);
    target.scoring = number(3);
    target.filledRings = number(4);
    target.backgroundColour = values[5];
    target.lineColour = values[6];
    target.textColour = values[7];
    try {
        const std::unique_ptr<platform::TBitmap> picture = renderer::DrawTarget(target);
        const std::int32_t expected = target.side > 0 ? target.side : 0;
        if (!picture || picture->Width() != expected || picture->Height() != expected)
            std::abort();
    } catch (const platform::EZeroDivide&) {
    } catch (const platform::EInvalidOp&) {
    } catch (const platform::EOutOfResources&) {}
    return 0;
}
