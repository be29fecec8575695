// The sheet window's settings: laying out a full page of air rifle faces on
// A4 (done again at every change while "Cała strona" is on), beside a count
// of 20 laid out the same way; and reading and writing sheets.ini, done
// when the window opens and closes.
//
//   build/cli/bench_settings --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "renderer/face_library.h"
#include "sheetwindow/settings_file.h"
#include "sheetwindow/sheet_settings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

renderer::Face airRifle()
{
    const auto face = renderer::BuiltInFace(QStringLiteral("issf-10m-air-rifle"));
    if (!face)
        std::abort();
    return *face;
}

void layPages(benchmark::State& state, const sheetwindow::SheetSettings& settings)
{
    const renderer::Face face = airRifle();
    for (auto _ : state) {
        const auto pages = sheetwindow::LayPages(face, settings, std::nullopt);
        if (!pages)
            std::abort();
        benchmark::DoNotOptimize(pages->size());
    }
}

void BM_LayPagesFullPage(benchmark::State& state)
{
    sheetwindow::SheetSettings settings;
    settings.fillPage = true;
    layPages(state, settings);
}
BENCHMARK(BM_LayPagesFullPage)->Unit(benchmark::kMillisecond);

void BM_LayPagesCount20(benchmark::State& state)
{
    sheetwindow::SheetSettings settings;
    settings.count = 20;
    layPages(state, settings);
}
BENCHMARK(BM_LayPagesCount20)->Unit(benchmark::kMillisecond);

void BM_WriteRemembered(benchmark::State& state)
{
    const QByteArray geometry(66, '\x01');
    for (auto _ : state)
        if (!sheetwindow::WriteRemembered(sheetwindow::SheetSettings{}, geometry))
            std::abort();
}
BENCHMARK(BM_WriteRemembered)->Unit(benchmark::kMillisecond);

void BM_ReadRemembered(benchmark::State& state)
{
    if (!sheetwindow::WriteRemembered(sheetwindow::SheetSettings{}, QByteArray(66, '\x01')))
        std::abort();
    for (auto _ : state) {
        const sheetwindow::Remembered read = sheetwindow::ReadRemembered();
        if (!read.problem.isEmpty())
            std::abort();
        benchmark::DoNotOptimize(read.settings.count);
    }
}
BENCHMARK(BM_ReadRemembered)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The settings go to a folder of their own, not the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
