// Shows the main window as it opens, for looking at it (not a test).
// With a file name as its argument it saves a picture of the screen there
// once the window is up, and ends.
#include "kodMainForm/mainform.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    // Qt's own options are not read from the command line.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    TMainForm form;
    MainForm = &form;
    form.DoCreate();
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
