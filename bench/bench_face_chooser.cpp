// The face chooser's answer to a keystroke: the list filtered by what is
// typed, one character more, over the built-in faces (found beside the
// command-line program); and the list made afresh from the catalogue.
//
//   build/cli/bench_face_chooser --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "renderer/face_library.h"
#include "sheetwindow/face_chooser.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cstdlib>
#include <optional>

namespace {

const renderer::FaceCatalogue& Catalogue()
{
    static const std::optional<renderer::FaceCatalogue> catalogue = [] {
        renderer::FaceFolders folders;
        folders.builtIn = renderer::DefaultFaceFolders().builtIn;
        platform::Result<renderer::FaceCatalogue> read = renderer::FaceCatalogue::Read(folders);
        if (!read)
            std::abort();
        return std::optional<renderer::FaceCatalogue>(std::move(*read));
    }();
    return *catalogue;
}

// Typing "nra b-8" a character at a time, then clearing the field: eight
// filterings, each moving or keeping the selection (a keystroke's share is
// an eighth of the time).
void BM_TypeAndClear(benchmark::State& state)
{
    sheetwindow::FaceChooser chooser;
    chooser.SetFaces(Catalogue());
    chooser.resize(400, 700);
    chooser.show();
    QApplication::processEvents();
    const QString typed = QStringLiteral("nra b-8");
    for (auto _ : state) {
        for (qsizetype n = 1; n <= typed.size(); ++n)
            chooser.SearchField()->setText(typed.left(n));
        chooser.SearchField()->clear();
        benchmark::DoNotOptimize(chooser.SelectedFace());
    }
}
BENCHMARK(BM_TypeAndClear)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetFaces(benchmark::State& state)
{
    sheetwindow::FaceChooser chooser;
    chooser.resize(400, 700);
    chooser.show();
    for (auto _ : state) {
        chooser.SetFaces(Catalogue());
        benchmark::DoNotOptimize(chooser.SelectedFace());
    }
}
BENCHMARK(BM_SetFaces)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
