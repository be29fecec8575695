// The main window's create and close handlers: the start cue, the swatches,
// the printer's page and the defaults derived from it; the closing cue.
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/base/events.h"
#include "platform/base/sysutils.h"
#include "platform/sound/sound.h"

#include <algorithm>

using namespace platform;

namespace mainwindow {

void MainWindow::WindowCreated(QObject* /*Sender*/)
{
    // 1. Let what is pending run; the window is not visible yet.
    platform::ProcessMessages();

    // 2. The start cue plays on while start-up continues.
    PlaySound(QStringLiteral("load0.wav"), Playback::Async);

    // 3. The swatches mirror their dialogs' colours.
    LineColourSwatch->SetColor(LineColourDialog->Color);
    BackgroundColourSwatch->SetColor(BackgroundColourDialog->Color);
    TextColourSwatch->SetColor(TextColourDialog->Color);

    // Without a printer object there is no page to derive anything from;
    // the window keeps its layout values.
    if (!TargetPrinter)
        return;
    platform::TPrinter& printer = *TargetPrinter;

    // 4. The page size, width first; this first query settles the default
    //    printer for the run. A printer failure ends the handler here.
    const std::int32_t width = printer.PageWidth();
    const std::int32_t height = printer.PageHeight();
    PageSizeValue->SetCaption(IntToStr(width) + QLatin1Char('x') + IntToStr(height));

    // 5. The side: half the shorter side of the page, asked again (height,
    //    then width), on 64-bit integers, kept as 32 bits.
    const std::int64_t pageHeight = printer.PageHeight();
    const std::int64_t pageWidth = printer.PageWidth();
    SideField->SetValue(static_cast<std::int32_t>(std::min(pageHeight, pageWidth) / 2));

    // 6. The ring spacing from the side as the field reads back and the step,
    //    in extended precision, rounded half to even.
    const long double side = SideField->Value();
    const long double step = StepField->Value();
    SpacingField->SetValue(Round32(Divide(Divide(side, step), 2.0L) * 0.9L));
}

void MainWindow::WindowClosing(QObject* /*Sender*/, TCloseAction& /*Action*/)
{
    // The closing cue plays to its end while the window stays on screen;
    // the proposed action is returned unchanged, so the program ends.
    PlaySound(QStringLiteral("load1.wav"), Playback::ToTheEnd);
}

} // namespace mainwindow
