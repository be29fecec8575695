// DrawTarget at growing sides, with the window's default ring layout scaled
// to the side, against the yardstick of allocating a fresh side x side x 4
// byte buffer with the plain allocator and filling it once. Each picture is
// made fresh, as the commands make it; from the second on it takes over the
// memory the one before left (see the picture memory), as in the program.
//
//   build/bench/bench_drawtarget --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "platform/base/apptitle.h"
#include "platform/base/sysutils.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// The window's default target at the given side, with the ring spacing the
// window derives from the side: Round(side / step / 2 * 0.9).
renderer::Target scaledDefault(std::int32_t side)
{
    renderer::Target target;
    target.side = side;
    target.spacing = platform::Round32(side / static_cast<long double>(target.step) / 2.0L * 0.9L);
    return target;
}

void BM_DrawTarget(benchmark::State& state)
{
    const auto side = static_cast<std::int32_t>(state.range(0));
    const renderer::Target target = scaledDefault(side);
    for (auto _ : state) {
        auto picture = renderer::DrawTarget(target);
        benchmark::DoNotOptimize(picture->Image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * side * side * 4);
}

void BM_AllocateAndFill(benchmark::State& state)
{
    const auto side = static_cast<std::size_t>(state.range(0));
    const std::size_t bytes = side * side * 4;
    for (auto _ : state) {
        auto* buffer = static_cast<unsigned char*>(std::malloc(bytes));
        std::memset(buffer, 0xFF, bytes);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
        std::free(buffer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The two side by side in each iteration, so that the machine's noise hits
// both alike: the counters give each one's mean and their ratio.
void BM_DrawTargetAgainstYardstick(benchmark::State& state)
{
    const auto side = static_cast<std::int32_t>(state.range(0));
    const renderer::Target target = scaledDefault(side);
    const std::size_t bytes = std::size_t(side) * std::size_t(side) * 4;
    double render = 0, yardstick = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            auto picture = renderer::DrawTarget(target);
            benchmark::DoNotOptimize(picture->Image().constBits());
        }
        const auto middle = std::chrono::steady_clock::now();
        auto* buffer = static_cast<unsigned char*>(std::malloc(bytes));
        std::memset(buffer, 0xFF, bytes);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
        std::free(buffer);
        const auto end = std::chrono::steady_clock::now();
        render += std::chrono::duration<double, std::milli>(middle - start).count();
        yardstick += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["render_ms"] = render / n;
    state.counters["yardstick_ms"] = yardstick / n;
    state.counters["ratio"] = render / yardstick;
}

} // namespace

BENCHMARK(BM_DrawTarget)->Arg(1000)->Arg(2400)->Arg(4800)->Arg(9600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AllocateAndFill)->Arg(1000)->Arg(2400)->Arg(4800)->Arg(9600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTargetAgainstYardstick)->Arg(4800)->Arg(9600)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
