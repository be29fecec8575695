#include "mainwindow/mainwindow.h"

#include "mainwindow/texts.h"
#include "platform/base/shell.h"
#include "platform/base/sysutils.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : TForm(parent)
{
    BuildMainFormLayout(*this);
}

void TMainForm::chooseColour(platform::TColorDialog* dialog, platform::TPanel* swatch)
{
    // The colour lives in the dialog; the swatch only mirrors it.
    if (dialog->Execute())
        swatch->SetColor(dialog->Color);
}

void TMainForm::Panel1Click(QObject*)
{
    chooseColour(Linie, Panel1);
}

void TMainForm::Panel2Click(QObject*)
{
    chooseColour(Tlo, Panel2);
}

void TMainForm::Panel3Click(QObject*)
{
    chooseColour(kolor_czcionki, Panel3);
}

void TMainForm::Label12Click(QObject*)
{
    // If nothing opens the address, nothing is reported.
    platform::ShellExecute(this, QStringLiteral("open"), mainwindow::HomePageAddress(), QString(), QString(),
                           platform::SW_SHOW);
}

void TMainForm::noteRead(QObject* source)
{
    if (OnSettingRead)
        OnSettingRead(source);
}

renderer::Target TMainForm::ReadTarget()
{
    renderer::Target target; // the heading is the fixed one
    noteRead(SpinEdit3);
    target.step = SpinEdit3->Value();
    // Only the selected entry counts, never the text in the field; with none
    // selected the empty text fails to convert.
    noteRead(ComboBox1);
    target.scoring = platform::StrToInt(ComboBox1->Items[ComboBox1->ItemIndex()]);
    noteRead(SpinEdit4);
    target.filledRings = SpinEdit4->Value();
    noteRead(Tlo);
    target.backgroundColour = Tlo->Color;
    noteRead(Linie);
    target.lineColour = Linie->Color;
    noteRead(kolor_czcionki);
    target.textColour = kolor_czcionki->Color;
    noteRead(SpinEdit1);
    target.spacing = SpinEdit1->Value();
    noteRead(SpinEdit2);
    target.side = SpinEdit2->Value();
    return target;
}

std::int32_t TMainForm::ReadCopyCount()
{
    noteRead(SpinEdit5);
    return SpinEdit5->Value();
}
