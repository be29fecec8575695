// A sheet of 20 air rifle faces on A4 reaching the spooler: printed from the
// sheet window's printing row (PrintPanel::Print, in the process) against
// the command line printing the same sheet (tarcza --face issf-10m-air-rifle
// --count 20 --print, its start included), the two run by turns in one
// benchmark; the counters are the medians of each and their ratio. Each
// ends when the spooler has taken the job.
//
// The benchmark starts its own private spooler (scripts/testqueue) in a
// temporary directory and prints on its default A4 queue at 600 dpi:
//
//   build/cli/bench_sheet_print
#include "bench/bench_queue.h"
#include "cli/request.h"
#include "sheetwindow/printing.h"
#include "tests/support/services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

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

void BM_WindowPrintAgainstCommand(benchmark::State& state)
{
    testsupport::RecordedMessageBoxes boxes;
    cli::SheetOptions options;
    options.faceName = QStringLiteral("issf-10m-air-rifle");
    options.count = 20;
    // The printers are listed before the clock runs, as the window lists
    // them when it opens.
    sheetwindow::PrintPanel panel;
    if (!panel.Choose(QStringLiteral("tarcza"))) {
        state.SkipWithError("the test queue is not listed");
        return;
    }
    std::vector<double> window, command;
    for (auto _ : state) {
        window.push_back(millisecondsOf([&] {
            if (!panel.Print(options))
                state.SkipWithError(qPrintable(boxes->Texts().join(u'\n')));
        }));
        command.push_back(millisecondsOf([&] {
            QProcess tarcza;
            tarcza.start(QStringLiteral(TARCZA_CLI),
                         {QStringLiteral("--face"), QStringLiteral("issf-10m-air-rifle"), QStringLiteral("--count"),
                          QStringLiteral("20"), QStringLiteral("--print"), QStringLiteral("tarcza")});
            if (!tarcza.waitForFinished(120000) || tarcza.exitCode() != 0)
                state.SkipWithError(tarcza.readAllStandardError().constData());
        }));
    }
    const double byWindow = median(window), byCommand = median(command);
    state.counters["window_ms"] = byWindow;
    state.counters["command_ms"] = byCommand;
    state.counters["window_per_command"] = byWindow / byCommand;
}

} // namespace

BENCHMARK(BM_WindowPrintAgainstCommand)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No calibration of the machine's user is applied.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch().filePath(QStringLiteral("config"))));
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    const QString queue = scratch().path() + QStringLiteral("/queue");
    if (!bench::StartQueue(queue))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bench::StopQueue(queue);
    return 0;
}
