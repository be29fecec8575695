// Peak memory of the main window before and after one "Generuj", or one
// "Drukuj" (the picture rendered and printed), at side 4800 or another, in a
// fresh process (the kernel's high-water mark of resident memory). Printing
// goes to a private spooler (scripts/testqueue) started for the run, on a
// queue whose page has room for the picture.
//
//   build/bench/peak_memory [generate|print] [SIDE]
#include "bench/bench_queue.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/base/apptitle.h"
#include "platform/sound/sound.h"
#include "renderer/texts.h"
#include "tests/support/services.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A field of /proc/self/status in kB.
long StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

class Silent : public platform::SoundPlayer {
    void Play(const QString&, platform::Playback) override {}
};

} // namespace

int main(int argc, char** argv)
{
    const bool print = argc > 1 && std::strcmp(argv[1], "print") == 0;
    const long side = argc > 2 ? std::atol(argv[2]) : 4800;
    if (side < 1 || side > 40000) {
        std::fprintf(stderr, "usage: peak_memory [generate|print] [SIDE]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    const QString queue = scratch.path() + QStringLiteral("/queue");
    // The spooler is there before the window looks for its printer.
    if (print) {
        if (!bench::StartQueue(queue))
            return 1;
        qputenv("LPDEST", bench::QueueFor(int(side)));
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    const platform::ServiceOverride<platform::SoundPlayer> silent(std::make_shared<Silent>());
    // A failure is reported, not shown in a box that waits for a click.
    const testsupport::RecordedErrors errors;
    const testsupport::RecordedMessageBoxes boxes;
    long idle = 0, after = 0;
    mainwindow::InitializeModule();
    {
        mainwindow::MainWindow window;
        window.show();
        for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
        idle = StatusKb("VmHWM:");
        window.SideField->SetValue(std::int32_t(side));
        window.SpacingField->SetValue(std::int32_t(side * 216 / 4800));
        (print ? window.PrintButton : window.GenerateButton)->click();
        after = StatusKb("VmHWM:");
    }
    mainwindow::FinalizeModule();
    if (print)
        bench::StopQueue(queue);
    const QStringList failures = errors->messages + boxes->Texts();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(failures.join(QStringLiteral("; "))));
        return 1;
    }
    const long picture = side * side * 4L / 1024L;
    std::printf("idle peak: %ld kB\nafter %s at %ld: %ld kB\none picture: %ld kB\n", idle, print ? "Drukuj" : "Generuj",
                side, after, picture);
    std::printf("growth: %.3f pictures; after / (idle + picture): %.3f\n", double(after - idle) / double(picture),
                double(after) / double(idle + picture));
    return 0;
}
