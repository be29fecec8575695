// One print job of a target on the test print queue, from BeginDoc to the
// return of EndDoc (the page written as PDF and uploaded to the spooler),
// against Qt writing the same picture as a PNG file, the two run by turns in
// one benchmark; the counters are the medians of each and their ratio.
//
// The benchmark starts its own private spooler (scripts/testqueue) in a
// temporary directory and prints on its A3 queue at 600 dpi, where a 4800 px
// picture fits on the page, and, for 9600 px, on an A3 queue at 1200 dpi that
// it adds (the default picture of such a printer is four times larger):
//
//   build/bench/bench_printer
//   build/bench/bench_printer --benchmark_filter=/4800
#include "bench/bench_queue.h"
#include "platform/base/apptitle.h"
#include "platform/printing/printers.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

const platform::TBitmap& picture(std::int32_t side)
{
    static std::map<std::int32_t, std::unique_ptr<platform::TBitmap>> rendered;
    std::unique_ptr<platform::TBitmap>& made = rendered[side];
    if (!made) {
        rendered.clear(); // one picture at a time
        renderer::Target target;
        target.side = side;
        target.spacing = platform::Round32(side / 10.0L / 2.0L * 0.9L);
        rendered[side] = renderer::DrawTarget(target);
    }
    return *rendered[side];
}

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The job and Qt's PNG save, by turns; the clock of the benchmark itself
// runs over both.
void BM_PrintJobAgainstQtPng(benchmark::State& state)
{
    const auto side = std::int32_t(state.range(0));
    qputenv("LPDEST", bench::QueueFor(side));
    const platform::TBitmap& target = picture(side);
    const QImage& image = target.Image();
    const QString file = QDir(scratch().path()).filePath(QStringLiteral("target.png"));
    platform::TPrinter printer;
    printer.Title = QStringLiteral("Tarcza strzelecka x1");
    // The printer is chosen and its context made before the clock runs.
    const std::int32_t x = printer.PageWidth() / 2 - target.Width() / 2;
    const std::int32_t y = printer.PageHeight() / 2 - target.Height() / 2;
    if (x < 0 || y < 0) {
        state.SkipWithError("the picture does not fit on the page");
        return;
    }
    std::vector<double> jobs, saves;
    for (auto _ : state) {
        jobs.push_back(millisecondsOf([&] {
            printer.BeginDoc();
            printer.Canvas().Draw(x, y, target);
            printer.EndDoc();
        }));
        saves.push_back(millisecondsOf([&] {
            if (!image.save(file, "PNG"))
                state.SkipWithError("the PNG could not be written");
        }));
    }
    const double job = median(jobs), save = median(saves);
    state.counters["job_ms"] = job;
    state.counters["qt_png_ms"] = save;
    state.counters["job_per_png"] = job / save;
}

} // namespace

BENCHMARK(BM_PrintJobAgainstQtPng)->Arg(4800)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintJobAgainstQtPng)->Arg(9600)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());

    const QString queue = scratch().path() + QStringLiteral("/queue");
    if (!bench::StartQueue(queue))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bench::StopQueue(queue);
    return 0;
}
