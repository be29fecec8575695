// The preview and the generate command, measured side by side:
// - a repaint of the preview holding a 4800 px picture at the design size
//   (703 x 675) against drawing an already reduced 675 px image the same way;
// - the first repaint after a new picture (the reduction itself);
// - the whole "Generuj" at side 4800 (render, hand-over, first repaint)
//   against the render alone, also interleaved in one benchmark whose
//   counters give the ratio.
//
//   build/bench/bench_preview --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "mainwindow/mainwindow.h"
#include "platform/base/apptitle.h"
#include "platform/sound/sound.h"
#include "platform/widgets/controls.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <chrono>

namespace {

// Shows a top-level widget and waits until the platform has exposed it, so
// that repaints really paint.
void ShowExposed(QWidget& widget)
{
    widget.show();
    for (int i = 0; i < 1000 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::unique_ptr<platform::TBitmap> Target(std::int32_t side)
{
    renderer::Target target;
    target.side = side;
    target.spacing = platform::Round32(side / 10.0L / 2.0L * 0.9L);
    return renderer::DrawTarget(target);
}

// A preview area of the design size, shown, holding the picture.
struct Preview {
    platform::TImage image;
    explicit Preview(const platform::TBitmap& picture)
    {
        image.Center = true;
        image.Proportional = true;
        image.resize(703, 675);
        image.Picture().Assign(picture);
        ShowExposed(image);
        image.repaint();
    }
};

// What a repaint costs at best: the reduced image drawn into the same area.
class PlainImage : public QWidget {
public:
    explicit PlainImage(QImage image) : image_(std::move(image)) { resize(703, 675); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), platform::ToQColor(platform::clBtnFace));
        painter.drawImage(QRect(14, 0, 675, 675), image_);
    }

private:
    QImage image_;
};

void BM_RepaintPreview4800(benchmark::State& state)
{
    const auto picture = Target(4800);
    Preview preview(*picture);
    for (auto _ : state)
        preview.image.repaint();
}

void BM_RepaintReduced675(benchmark::State& state)
{
    const QImage reduced = Target(4800)->Image().scaled(675, 675, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PlainImage widget(reduced.convertToFormat(QImage::Format_RGB32));
    ShowExposed(widget);
    widget.repaint();
    for (auto _ : state)
        widget.repaint();
}

void BM_FirstRepaintAfterAssign4800(benchmark::State& state)
{
    const auto picture = Target(4800);
    const auto other = Target(4800);
    Preview preview(*picture);
    bool flip = false;
    for (auto _ : state) {
        preview.image.Picture().Assign(flip ? *picture : *other);
        flip = !flip;
        preview.image.repaint();
    }
}

void BM_Render4800(benchmark::State& state)
{
    for (auto _ : state) {
        auto picture = Target(4800);
        benchmark::DoNotOptimize(picture->Image().constBits());
    }
}

// The generate command pressed on the window, with the start-up side and
// ring spacing of a page whose shorter side is 9600 printer pixels.
void BM_Generate4800(benchmark::State& state)
{
    mainwindow::MainWindow window;
    window.SideField->SetValue(4800);
    window.SpacingField->SetValue(216);
    ShowExposed(window);
    for (auto _ : state)
        window.GenerateButton->click();
}

// The two side by side in each iteration, so that the machine's noise hits
// both alike: the counters give each one's mean and their ratio.
void BM_GenerateAgainstRender4800(benchmark::State& state)
{
    mainwindow::MainWindow window;
    window.SideField->SetValue(4800);
    window.SpacingField->SetValue(216);
    ShowExposed(window);
    double render = 0, generate = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            auto picture = Target(4800);
            benchmark::DoNotOptimize(picture->Image().constBits());
        }
        auto middle = std::chrono::steady_clock::now();
        window.GenerateButton->click();
        auto end = std::chrono::steady_clock::now();
        render += std::chrono::duration<double, std::milli>(middle - start).count();
        generate += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["render_ms"] = render / n;
    state.counters["generate_ms"] = generate / n;
    state.counters["ratio"] = generate / render;
}

class Silent : public platform::SoundPlayer {
    void Play(const QString&, platform::Playback) override {}
};

} // namespace

BENCHMARK(BM_RepaintPreview4800)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintReduced675)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstRepaintAfterAssign4800)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render4800)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Generate4800)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GenerateAgainstRender4800)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    const platform::ServiceOverride<platform::SoundPlayer> silent(std::make_shared<Silent>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
