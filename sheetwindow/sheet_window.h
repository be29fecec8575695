// "Arkusz tarcz": the sheet designer. Faces of the catalogue at true size on
// a sheet: chosen by typing, set up, seen as they will print, printed on a
// calibrated printer and saved. It remembers its last sheet, printer and
// geometry (settings_file.h).
#pragma once

#include "cli/request.h"
#include "platform/base/result.h"
#include "renderer/sheet.h"
#include "sheetwindow/sheet_settings.h"

#include <QMainWindow>
#include <QString>

#include <vector>

class QAction;

namespace sheetwindow {

class FaceChooser;
class SettingsPanel;
class SheetPreview;
class PrintPanel;

class SheetWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads what the window remembers (a damaged file is reported in the
    // status bar). The catalogue of faces is read and the sheet laid out
    // once the event loop runs (or when the sheet is first asked for), the
    // printers asked for after that.
    explicit SheetWindow(QWidget* parent = nullptr);
    ~SheetWindow() override;

    FaceChooser* Chooser() const;
    SettingsPanel* Settings() const;
    SheetPreview* Preview() const;
    PrintPanel* Printing() const;

    // The menus' entries.
    QAction* SaveAction() const;
    QAction* PrintAction() const;
    QAction* CloseAction() const;
    QAction* FitAction() const;
    QAction* TrueSizeAction() const;
    QAction* ManualAction() const;

    // The sheet as the window is set now: the face chosen, the panel's
    // settings, the printer, the copies and the picture's resolution.
    SheetSettings CurrentSettings() const;
    // The pages the preview shows, or why there are none.
    const cli::Outcome<std::vector<renderer::SheetLayout>>& Pages() const;

    // Writes the sheet to `fileName` in `format` (PNG at `dpi`) as tarcza
    // -o writes the same sheet: laid out on the paper itself, not on a
    // printer's sheet. Whole or not at all; on failure, why.
    platform::Result<void> SaveTo(const QString& fileName, cli::OutputFormat format, int dpi);
    // "Zapisz…": asks where and how, then saves; a failure is shown with
    // its reason.
    void Save();
    // "Drukuj…": the sheet on the chosen printer.
    void Print();
    // "Podręcznik": the manual in a dialog.
    void ShowManual();

    // Stores what the window remembers; on failure, why.
    platform::Result<void> Remember();

signals:
    // The window was closed (what it remembers is stored by then).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Reads the catalogue of faces and lays out the first sheet, once.
    void loadFaces() const;
    void relayOut();
    void printerChanged();
    struct State;
    State* state_;
};

// The file of the window's manual in the program's data folders
// (platform::DataFolders), or empty when none has it.
QString ManualFile();

// Opens the window, or raises it when it is open already; it is made on the
// first call, and stays until the event loop ends, when what it remembers
// is stored.
SheetWindow* OpenSheetWindow();

} // namespace sheetwindow
