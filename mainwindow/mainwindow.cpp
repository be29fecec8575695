#include "mainwindow/mainwindow.h"

#include "mainwindow/texts.h"
#include "platform/base/shell.h"
#include "platform/base/sysutils.h"

namespace mainwindow {

MainWindow* TheWindow = nullptr;

std::function<void()> OpenSheets;

MainWindow::MainWindow(QWidget* parent) : TForm(parent) { BuildLayout(*this); }

void MainWindow::chooseColour(platform::TColorDialog* dialog, platform::TPanel* swatch)
{
    // The colour lives in the dialog; the swatch only mirrors it.
    if (dialog->Execute())
        swatch->SetColor(dialog->Color);
}

void MainWindow::ChooseLineColour(QObject*) { chooseColour(LineColourDialog, LineColourSwatch); }

void MainWindow::ChooseBackgroundColour(QObject*) { chooseColour(BackgroundColourDialog, BackgroundColourSwatch); }

void MainWindow::ChooseTextColour(QObject*) { chooseColour(TextColourDialog, TextColourSwatch); }

void MainWindow::OpenHomePage(QObject*)
{
    // If nothing opens the address, nothing is reported.
    platform::OpenWebAddress(HomePageAddress());
}

void MainWindow::OpenSheetWindow(QObject*)
{
    if (OpenSheets)
        OpenSheets();
}

renderer::Target MainWindow::ReadTarget()
{
    renderer::Target target; // the heading is the fixed one
    target.step = StepField->Value();
    // Only the selected entry counts, never the text in the field; with none
    // selected the empty text fails to convert.
    target.scoring = platform::StrToInt(ScoringBox->Items[ScoringBox->ItemIndex()]);
    target.filledRings = FilledRingsField->Value();
    target.backgroundColour = BackgroundColourDialog->Color;
    target.lineColour = LineColourDialog->Color;
    target.textColour = TextColourDialog->Color;
    target.spacing = SpacingField->Value();
    target.side = SideField->Value();
    return target;
}

std::int32_t MainWindow::ReadCopyCount() { return CopiesField->Value(); }

} // namespace mainwindow
