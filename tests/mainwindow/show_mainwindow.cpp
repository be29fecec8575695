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
    TMainForm form;
    MainForm = &form;
    form.DoCreate();
    if (argc > 2 && QByteArray(argv[2]) == "target") {
        const auto picture = renderer::DrawTarget(form.ReadTarget());
        form.Image1->Picture().Assign(*picture);
        form.Panel1->SetColor(form.Linie->Color);
        form.Panel2->SetColor(form.Tlo->Color);
        form.Panel3->SetColor(form.kolor_czcionki->Color);
    }
    form.show();
    if (argc > 1) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(1500, &form, [file] {
            QApplication::primaryScreen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    return application.exec();
}
