// Shows the main window as it opens, for looking at it (not a test).
// With a file name as its argument it saves a picture of the screen there
// once the window is up, and ends; with "target" after it, the preview
// first gets a target rendered from the settings as they stand, with
// "save" or "colour" the save dialog or the line colour's dialog is open
// over the window. Its texts and Qt's are in the locale's language, as the
// program's are (run it in build/app, where the translations lie).
#include "mainwindow/mainwindow.h"
#include "mainwindow/texts.h"
#include "platform/base/apptitle.h"
#include "platform/base/translation.h"
#include "platform/widgets/dialogs.h"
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
    platform::InstallToolkitTranslation();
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
    const QByteArray dialog = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (argc > 1) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(1500, &window, [file] {
            QApplication::primaryScreen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    if (dialog == "save") {
        QTimer::singleShot(100, &window, [&window] {
            platform::TSaveDialog save(&window);
            save.Title = mainwindow::SaveDialogTitle();
            save.Filter = mainwindow::PngFileType() + QStringLiteral("|*.png|") + mainwindow::PdfFileType() +
                          QStringLiteral("|*.pdf");
            save.FileName = mainwindow::ProposedFileName();
            save.Execute();
        });
    } else if (dialog == "colour") {
        QTimer::singleShot(100, &window, [&window] { window.LineColourDialog->Execute(); });
    }
    return application.exec();
}
