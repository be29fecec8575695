// "Arkusz tarcz": the sheet designer. Faces of the catalogue at true size on
// a sheet: chosen by typing, set up, seen as they will print, printed on a
// calibrated printer and saved. It remembers its last sheet, printer and
// geometry (settings_file.h).
#pragma once

#include <QMainWindow>

namespace sheetwindow {

class SheetWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SheetWindow(QWidget* parent = nullptr);
    ~SheetWindow() override;

private:
    struct State;
    State* state_;
};

// Opens the window, or raises it when it is open already; it is made on the
// first call.
void OpenSheetWindow();

} // namespace sheetwindow
