// The sheet window's preview redrawn after a change: the pages laid out from
// the settings (sheetwindow::LayPages), handed to the preview, and the page
// shown painted, for a sheet of 20 air rifle faces on A4 and for the 300 m
// rifle face tiled across the 24 pages of A4 and the 12 of A3, the paper
// 1000 px high (Fit).
// Each redraw is timed alone; the counters give the median and the 90th
// percentile of them, in milliseconds. Also the page switched to (its
// picture made anew), and the laying out alone.
//
//   build/cli/bench_sheet_preview --benchmark_repetitions=5
#include "renderer/face_library.h"
#include "sheetwindow/sheet_preview.h"
#include "sheetwindow/sheet_settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

// The height the paper is shown at.
constexpr double paperHeight = 1000;

void showExposed(QWidget& widget)
{
    widget.show();
    for (int i = 0; i < 1000 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Sheet {
    renderer::Face face;
    sheetwindow::SheetSettings settings;
};

Sheet sheetOf(const QString& faceName, int count)
{
    const auto face = renderer::BuiltInFace(faceName);
    if (!face)
        std::abort();
    Sheet sheet{*face, {}};
    sheet.settings.face = faceName;
    sheet.settings.count = count;
    sheet.settings.part = sheetwindow::FacePart::Tile;
    return sheet;
}

std::vector<renderer::SheetLayout> laid(const Sheet& sheet)
{
    auto pages = sheetwindow::LayPages(sheet.face, sheet.settings, std::nullopt);
    if (!pages)
        std::abort();
    return std::move(*pages);
}

// A preview shown with the sheet, sized so that its paper at Fit is
// paperHeight pixels high.
struct Shown {
    sheetwindow::SheetPreview preview;
    explicit Shown(const Sheet& sheet)
    {
        preview.SetPages(laid(sheet));
        preview.resize(900, 1100);
        showExposed(preview);
        // Grown by what the paper lacks of its height.
        for (int i = 0; i < 3; ++i) {
            preview.repaint();
            const double short_ = paperHeight - preview.ShownPaper().height();
            preview.resize(preview.width(), preview.height() + int(std::lround(short_)));
            QApplication::processEvents();
        }
        preview.repaint();
    }
};

using Clock = std::chrono::steady_clock;

// The median and the 90th percentile of `times` (seconds) as counters, in ms.
void report(benchmark::State& state, std::vector<double> times, const Shown& shown)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const auto at = [&](double fraction) { return times[std::size_t(fraction * double(times.size() - 1) + 0.5)]; };
    state.counters["median_ms"] = at(0.5) * 1e3;
    state.counters["p90_ms"] = at(0.9) * 1e3;
    state.counters["paper_px"] = shown.preview.ShownPaper().height();
    state.counters["pages"] = shown.preview.PageCount();
}

// What the window does at a change: lays the pages out, hands them over,
// paints.
void redrawAfterChange(benchmark::State& state, const Sheet& sheet)
{
    Shown shown(sheet);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        shown.preview.SetPages(laid(sheet));
        shown.preview.repaint();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    report(state, std::move(times), shown);
}

void BM_RedrawTwentyAirRifleFaces(benchmark::State& state)
{
    redrawAfterChange(state, sheetOf(QStringLiteral("issf-10m-air-rifle"), 20));
}
BENCHMARK(BM_RedrawTwentyAirRifleFaces)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_RedrawTiled300mRifle(benchmark::State& state)
{
    redrawAfterChange(state, sheetOf(QStringLiteral("issf-300m-rifle"), 1));
}
BENCHMARK(BM_RedrawTiled300mRifle)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The same face on A3: 12 pages.
void BM_RedrawTiled300mRifleA3(benchmark::State& state)
{
    Sheet sheet = sheetOf(QStringLiteral("issf-300m-rifle"), 1);
    sheet.settings.paper = QStringLiteral("A3");
    redrawAfterChange(state, sheet);
}
BENCHMARK(BM_RedrawTiled300mRifleA3)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The laying out alone, of which the redraws above take their part.
void BM_LayPages(benchmark::State& state, const Sheet& sheet)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(laid(sheet).size());
}
BENCHMARK_CAPTURE(BM_LayPages, twentyAirRifleFaces, sheetOf(QStringLiteral("issf-10m-air-rifle"), 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayPages, tiled300mRifle, sheetOf(QStringLiteral("issf-300m-rifle"), 1))
    ->Unit(benchmark::kMillisecond);

// Going from page to page of the tiled face: each page painted anew.
void BM_SwitchTiledPage(benchmark::State& state)
{
    Shown shown(sheetOf(QStringLiteral("issf-300m-rifle"), 1));
    std::vector<double> times;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % shown.preview.PageCount();
        const auto start = Clock::now();
        shown.preview.SetCurrentPage(page);
        shown.preview.repaint();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    report(state, std::move(times), shown);
}
BENCHMARK(BM_SwitchTiledPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
