// The main window: the settings column, the preview, and the settings
// mapping that both commands read the window through.
#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/forms.h"
#include "platform/graphics/graphics.h"
#include "renderer/target.h"

#include <QString>

#include <cstdint>
#include <functional>

class TMainForm : public platform::TForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Components, owned by the window.
    platform::TGroupBox* GroupBox1 = nullptr;
    platform::TButton* Button1 = nullptr;
    platform::TSpinEdit* SpinEdit1 = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TSpinEdit* SpinEdit2 = nullptr;
    platform::TLabel* Label2 = nullptr;
    platform::TPanel* Panel1 = nullptr;
    platform::TLabel* Label4 = nullptr;
    platform::TPanel* Panel2 = nullptr;
    platform::TLabel* Label5 = nullptr;
    platform::TColorDialog* Linie = nullptr;
    platform::TColorDialog* Tlo = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TComboBox* ComboBox1 = nullptr;
    platform::TImage* Image1 = nullptr;
    platform::TLabel* Label6 = nullptr;
    platform::TSpinEdit* SpinEdit3 = nullptr;
    platform::TLabel* Label7 = nullptr;
    platform::TSpinEdit* SpinEdit4 = nullptr;
    platform::TLabel* Label8 = nullptr;
    platform::TPanel* Panel3 = nullptr;
    platform::TColorDialog* kolor_czcionki = nullptr;
    platform::TButton* Button2 = nullptr;
    platform::TSpinEdit* SpinEdit5 = nullptr;
    platform::TLabel* Label9 = nullptr;
    platform::TLabel* Label10 = nullptr;
    platform::TLabel* Label11 = nullptr;
    platform::TLabel* Label12 = nullptr;
    platform::TLabel* Label13 = nullptr;
    platform::TLabel* Label14 = nullptr;

    // Handlers, bound by the layout.
    void Button1Click(QObject* Sender);
    void Panel1Click(QObject* Sender);
    void Panel2Click(QObject* Sender);
    void Panel3Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void Button2Click(QObject* Sender);
    void FormClose(QObject* Sender, platform::TCloseAction& Action);
    void Label12Click(QObject* Sender);

    // The target as both commands read it from the settings: the fixed
    // heading, and the controls read in the order step, scoring, filled
    // rings, background, line and text colour, spacing, side. A scoring
    // without a selected entry raises the conversion error, and nothing after
    // it is read.
    renderer::Target ReadTarget();
    // The number of copies to print.
    std::int32_t ReadCopyCount();

    // Told of every control or dialog the settings are read from, as it is
    // read (for tests of the order of reading).
    std::function<void(QObject* Source)> OnSettingRead;

private:
    void chooseColour(platform::TColorDialog* dialog, platform::TPanel* swatch);
    void noteRead(QObject* source);
};

// Builds the window's controls from its layout and binds its events.
void BuildMainFormLayout(TMainForm& form);

extern TMainForm* MainForm;
