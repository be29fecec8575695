#include "mainwindow/mainwindow.h"

#include "mainwindow/texts.h"
#include "platform/base/shell.h"
#include "platform/base/sysutils.h"
#include "renderer/texts.h"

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
    platform::OpenWebAddress(mainwindow::HomePageAddress());
}

void TMainForm::noteRead(QObject* source)
{
    if (OnSettingRead)
        OnSettingRead(source);
}

TargetSettings TMainForm::ReadTargetSettings()
{
    TargetSettings settings;
    settings.Heading = renderer::HeadingText();
    noteRead(SpinEdit3);
    settings.Step = SpinEdit3->Value();
    // Only the selected entry counts, never the text in the field; with none
    // selected the empty text fails to convert.
    noteRead(ComboBox1);
    settings.Scoring = platform::StrToInt(ComboBox1->Items[ComboBox1->ItemIndex()]);
    noteRead(SpinEdit4);
    settings.FilledRings = SpinEdit4->Value();
    noteRead(Tlo);
    settings.BackColor = Tlo->Color;
    noteRead(Linie);
    settings.LineColor = Linie->Color;
    noteRead(kolor_czcionki);
    settings.FontColor = kolor_czcionki->Color;
    noteRead(SpinEdit1);
    settings.Spacing = SpinEdit1->Value();
    noteRead(SpinEdit2);
    settings.Side = SpinEdit2->Value();
    return settings;
}

std::int32_t TMainForm::ReadCopyCount()
{
    noteRead(SpinEdit5);
    return SpinEdit5->Value();
}
