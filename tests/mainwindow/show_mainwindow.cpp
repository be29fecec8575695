// Shows the main window as it opens, for looking at it (not a test).
// With a file name as its argument it saves a picture of the screen there
// once the window is up, and ends; with "target" after it, the preview
// first gets a target rendered from the settings as they stand.
#include "mainwindow/mainwindow.h"
#include "platform/base/apptitle.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    // Qt's own options are not read from the command line.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    mainwindow::MainWindow window;
    mainwindow::TheWindow = &window;
    window.DoCreate();
    if (argc > 2 && QByteArray(argv[2]) == "target") {
        const auto picture = renderer::DrawTarget(window.ReadTarget());
        window.Preview->Picture().Assign(*picture);
        window.LineColourSwatch->SetColor(window.LineColourDialog->Color);
        window.BackgroundColourSwatch->SetColor(window.BackgroundColourDialog->Color);
        window.TextColourSwatch->SetColor(window.TextColourDialog->Color);
    }
    window.show();
    if (argc > 1) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(1500, &window, [file] {
            QApplication::primaryScreen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    return application.exec();
}
