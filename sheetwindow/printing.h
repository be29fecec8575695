// Printing from the sheet window: the spooler's printers (the default
// first), each with its media, printable area and stored calibration; the
// sheet printed at true size through the same path as tarcza --print; the
// guided calibration of a printer.
#pragma once

#include "cli/calibration.h"
#include "cli/request.h"
#include "cli/sheets.h"
#include "platform/base/result.h"
#include "renderer/sheet.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace sheetwindow {

struct PrinterInfo {
    QString queue;
    bool isDefault = false;
    // The sheet the queue prints on, its printable area (in the sheet's mm,
    // the calibration applied) and the margin line's note: what the print
    // command lays the sheet out in. None when the queue's details cannot
    // be had.
    std::optional<cli::SheetPlace> place;
    std::optional<renderer::Paper> media;
    int xDpi = 0, yDpi = 0;
    std::optional<cli::Calibration> calibration;
};

// The spooler's printers, the default first; on failure, the spooler's
// reason in the window's words.
platform::Result<std::vector<PrinterInfo>> Printers();

// The printing row of the window: the printer, the copies, "Drukuj" (and
// Ctrl+P) and "Kalibracja drukarki…".
class PrintPanel : public QWidget {
    Q_OBJECT
public:
    explicit PrintPanel(QWidget* parent = nullptr);
    ~PrintPanel() override;

    // Asks the spooler again for its printers; `chosen` stays chosen when
    // it is there.
    void Refresh(const QString& chosen);
    // The chosen printer; none when the spooler has none.
    const PrinterInfo* Chosen() const;
    int Copies() const;
    void SetCopies(int copies);

    // Prints `options`' sheet on the chosen printer, as tarcza --print does,
    // showing progress; an error is shown in a message box with the
    // spooler's reason, and nothing is sent. True when the job was taken.
    bool Print(const cli::SheetOptions& options);

signals:
    void printerChanged();
    void copiesChanged();
    // "Drukuj" was clicked: the window answers with Print().
    void printRequested();

private:
    struct State;
    State* state_;
};

// "Kalibracja drukarki…": the calibration sheet printed on the printer, the
// bars as measured, stored in the command line's calibration.ini, a check
// print offered; the current correction shown, and reset.
class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(const QString& queue, QWidget* parent = nullptr);
    ~CalibrationDialog() override;

private:
    struct State;
    State* state_;
};

} // namespace sheetwindow
