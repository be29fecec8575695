// The main window: the settings column, the preview with its menu, and the
// settings mapping that both commands read the window through.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/forms.h"
#include "platform/widgets/menus.h"
#include "renderer/target.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace mainwindow {

// The program's one window: the settings column on the left, the preview
// taking the rest.
class MainWindow : public platform::TForm {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Components, owned by the window.
    platform::TGroupBox* SettingsGroup = nullptr;
    platform::TButton* GenerateButton = nullptr;
    platform::TSpinEdit* SpacingField = nullptr;
    platform::TLabel* SpacingLabel = nullptr;
    platform::TSpinEdit* SideField = nullptr;
    platform::TLabel* SideLabel = nullptr;
    platform::TPanel* LineColourSwatch = nullptr;
    platform::TLabel* LineColourLabel = nullptr;
    platform::TPanel* BackgroundColourSwatch = nullptr;
    platform::TLabel* BackgroundColourLabel = nullptr;
    platform::TColorDialog* LineColourDialog = nullptr;
    platform::TColorDialog* BackgroundColourDialog = nullptr;
    platform::TLabel* ScoringLabel = nullptr;
    platform::TComboBox* ScoringBox = nullptr;
    platform::TImage* Preview = nullptr;
    platform::TLabel* StepLabel = nullptr;
    platform::TSpinEdit* StepField = nullptr;
    platform::TLabel* FilledRingsLabel = nullptr;
    platform::TSpinEdit* FilledRingsField = nullptr;
    platform::TLabel* TextColourLabel = nullptr;
    platform::TPanel* TextColourSwatch = nullptr;
    platform::TColorDialog* TextColourDialog = nullptr;
    platform::TButton* PrintButton = nullptr;
    platform::TSpinEdit* CopiesField = nullptr;
    platform::TLabel* CopiesLabel = nullptr;
    platform::TLabel* AuthorCreditLabel = nullptr;
    platform::TLabel* ContactCreditLabel = nullptr;
    platform::TLabel* HomePageLink = nullptr;
    platform::TLabel* PrinterResolutionLabel = nullptr;
    platform::TLabel* PageSizeValue = nullptr;
    // The preview's menu, its entries "Zapisz jako…" (Ctrl+S anywhere in
    // the window) and "Arkusz tarcz w prawdziwym rozmiarze…" (Ctrl+T), and
    // the dialog that asks where to save.
    platform::TPopupMenu* PreviewMenu = nullptr;
    platform::TMenuItem* SaveItem = nullptr;
    platform::TMenuItem* SheetsItem = nullptr;
    platform::TSaveDialog* SaveDialog = nullptr;

    // Handlers, bound by the layout.
    // "Generuj": renders the target into the preview.
    void Generate(QObject* Sender);
    // The swatches: each opens its colour's dialog.
    void ChooseLineColour(QObject* Sender);
    void ChooseBackgroundColour(QObject* Sender);
    void ChooseTextColour(QObject* Sender);
    // The window's create event: the start cue, the swatches, and the side
    // and spacing derived from the printer's page.
    void WindowCreated(QObject* Sender);
    // "Drukuj": renders the target and prints it.
    void Print(QObject* Sender);
    // The window's close event: the closing cue.
    void WindowClosing(QObject* Sender, platform::TCloseAction& Action);
    // The link: opens the home page.
    void OpenHomePage(QObject* Sender);
    // "Zapisz jako…": writes the picture last generated to a file, PNG or
    // PDF, at the printer's resolution.
    void SavePicture(QObject* Sender);
    // "Arkusz tarcz w prawdziwym rozmiarze…": opens the sheet window
    // through OpenSheets.
    void OpenSheetWindow(QObject* Sender);

    // The target as both commands read it from the settings: the fixed
    // heading, and the controls read in the order step, scoring, filled
    // rings, background, line and text colour, spacing, side. A scoring
    // without a selected entry raises the conversion error, and nothing after
    // it is read.
    renderer::Target ReadTarget();
    // The number of copies to print.
    std::int32_t ReadCopyCount();

private:
    void chooseColour(platform::TColorDialog* dialog, platform::TPanel* swatch);
    // The save command can be chosen when the preview holds a picture and
    // no file is being written.
    void updateSaveCommand();
    bool saving_ = false;
};

// Builds the window's controls from its layout and binds its events.
void BuildLayout(MainWindow& window);

// The program's main window while it exists (the application object
// creates it at start-up and destroys it at the end).
extern MainWindow* TheWindow;

// What opens the sheet window, a window of a layer above this one: the
// program sets it at start-up. Unset, the entry does nothing.
extern std::function<void()> OpenSheets;

} // namespace mainwindow
