// One print job of a 4800 px target on the test print queue, from BeginDoc
// to the return of EndDoc (the page written as PDF and uploaded to the
// spooler), against Qt writing the same picture as a PNG file.
//
// The benchmark starts its own private spooler (scripts/testqueue) in a
// temporary directory and prints on its A3 queue at 600 dpi, where the whole
// picture fits on the page:
//
//   build/bench/bench_printer --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "platform/base/apptitle.h"
#include "platform/printing/printers.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr std::int32_t side = 4800;

const platform::TBitmap& picture()
{
    static const std::unique_ptr<platform::TBitmap> rendered = [] {
        renderer::Target target;
        target.side = side;
        target.spacing = platform::Round32(side / 10.0L / 2.0L * 0.9L);
        return renderer::DrawTarget(target);
    }();
    return *rendered;
}

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_PrintJob(benchmark::State& state)
{
    const platform::TBitmap& target = picture();
    platform::TPrinter printer;
    printer.Title = QStringLiteral("Tarcza strzelecka x1");
    // The printer is chosen and its context made before the clock runs.
    const std::int32_t x = printer.PageWidth() / 2 - target.Width() / 2;
    const std::int32_t y = printer.PageHeight() / 2 - target.Height() / 2;
    if (x < 0 || y < 0)
        state.SkipWithError("the picture does not fit on the page");
    for (auto _ : state) {
        printer.BeginDoc();
        printer.Canvas().Draw(x, y, target);
        printer.EndDoc();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(side) * side * 4);
}

void BM_SavePng(benchmark::State& state)
{
    const QImage& image = picture().Image();
    const QString file = QDir(scratch().path()).filePath(QStringLiteral("target.png"));
    for (auto _ : state) {
        if (!image.save(file, "PNG"))
            state.SkipWithError("the PNG could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(side) * side * 4);
}

} // namespace

BENCHMARK(BM_PrintJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());

    const QString queue = scratch().path() + QStringLiteral("/queue");
    QProcess start;
    start.start(QStringLiteral(TARCZA_TESTQUEUE_SCRIPT), {QStringLiteral("start"), queue});
    if (!start.waitForFinished(60000) || start.exitCode() != 0) {
        std::fprintf(stderr, "the test print queue did not start: %s\n", start.readAllStandardError().constData());
        return 1;
    }
    for (const QByteArray& line : start.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
    }
    qputenv("LPDEST", "tarcza-a3");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QProcess::execute(QStringLiteral(TARCZA_TESTQUEUE_SCRIPT), {QStringLiteral("stop"), queue});
    return 0;
}
