// The two commands: "Generuj" renders the target into the preview, "Drukuj"
// renders it again and prints it centred on the printable area, unscaled.
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "mainwindow/texts.h"
#include "platform/base/events.h"
#include "platform/base/sysutils.h"
#include "platform/sound/sound.h"
#include "platform/widgets/msgbox.h"
#include "printouts/printout.h"
#include "renderer/drawtarget.h"

using namespace platform;

namespace mainwindow {

void MainWindow::Generate(QObject* /*Sender*/)
{
    // A settings or renderer error leaves here, before the cue and with the
    // preview as it was.
    std::unique_ptr<TBitmap> picture = renderer::DrawTarget(ReadTarget());
    PlaySound(QStringLiteral("shoot0.wav"), Playback::Async);
    Preview->Picture().Assign(*picture);
    picture.reset();
    updateSaveCommand();
    // The preview repaints, and input queued during the render runs, before
    // the command returns (a second click renders again, nested here).
    platform::ProcessMessages();
}

void MainWindow::Print(QObject* /*Sender*/)
{
    PlaySound(QStringLiteral("shoot1.wav"), Playback::Async);
    // The picture is released on every way out of the command.
    const std::unique_ptr<TBitmap> picture = renderer::DrawTarget(ReadTarget());

    if (!TargetPrinter) {
        MessageBox(this, NoPrinterText(), PrintErrorCaption());
        return;
    }
    TPrinter& printer = *TargetPrinter;

    printer.SetCopies(ReadCopyCount());
    printer.Title = JobTitle(printer.Copies());
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    printouts::PrintCentred(printer, *picture);
}

} // namespace mainwindow
