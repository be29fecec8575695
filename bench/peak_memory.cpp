// Peak memory of the main window before and after one "Generuj" at side
// 4800, in a fresh process (the kernel's high-water mark of resident memory).
//
//   build/bench/peak_memory
#include "mainwindow/mainwindow.h"
#include "platform/base/apptitle.h"
#include "platform/sound/sound.h"
#include "renderer/texts.h"

#include <QApplication>
#include <QFile>
#include <QWindow>

#include <cstdio>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    const platform::ServiceOverride<platform::SoundPlayer> silent(std::make_shared<Silent>());
    mainwindow::MainWindow window;
    window.show();
    for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    const long idle = StatusKb("VmHWM:");
    window.SideField->SetValue(4800);
    window.SpacingField->SetValue(216);
    window.GenerateButton->click();
    const long after = StatusKb("VmHWM:");
    const long picture = 4800L * 4800L * 4L / 1024L;
    std::printf("idle peak: %ld kB\nafter Generuj at 4800: %ld kB\none picture: %ld kB\n", idle, after, picture);
    std::printf("growth: %.3f pictures; after / (idle + picture): %.3f\n", double(after - idle) / double(picture),
                double(after) / double(idle + picture));
    return 0;
}
