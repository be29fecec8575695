// The two commands: "Generuj" renders the target into the preview, "Drukuj"
// renders it again and prints it centred on the printable area, unscaled.
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "mainwindow/texts.h"
#include "platform/base/events.h"
#include "platform/base/sysutils.h"
#include "platform/sound/sound.h"
#include "platform/widgets/msgbox.h"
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
    printer.BeginDoc();

    TCanvas& canvas = printer.Canvas();
    canvas.Lock();
    bool locked = true;
    try {
        // Inside the job the page is the portrait page of the job's settings;
        // each half truncates on its own.
        const std::int32_t x = printer.PageWidth() / 2 - picture->Width() / 2;
        const std::int32_t y = printer.PageHeight() / 2 - picture->Height() / 2;
        canvas.Draw(x, y, *picture);
        canvas.Unlock();
        locked = false;
        printer.EndDoc();
    } catch (...) {
        // A failure inside the job must not leave it open, or every later
        // print would be refused as still in progress: the half-drawn page
        // is dropped, and the error goes on to the error box.
        if (locked)
            canvas.Unlock();
        if (printer.Printing())
            printer.Abort();
        throw;
    }
}

} // namespace mainwindow
