// Printing from the sheet window: the spooler's printers (the default
// first), each with its media, printable area and stored calibration; the
// sheet printed at true size through the same path as tarcza --print; the
// guided calibration of a printer.
#pragma once

#include "cli/calibration.h"
#include "cli/print.h"
#include "cli/request.h"
#include "cli/sheets.h"
#include "platform/base/result.h"
#include "renderer/sheet.h"

#include <QDialog>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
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

// Sends a job to `queue` as `send` does it, with a busy progress box owned
// by `owner` while it goes (the spooler's hand-over lets the window repaint);
// a failure is shown in a message box in the window's words with the
// system's reason. True when the job was taken.
bool SendWithProgress(QWidget* owner, const QString& queue, const std::function<cli::Outcome<void>()>& send);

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
    // Chooses the queue (letter case ignored) when the list has it.
    bool Choose(const QString& queue);
    // The printers listed, the default first.
    const std::vector<PrinterInfo>& Listed() const;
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
    void showChosen();
    void calibrate();

    struct State;
    State* state_;
};

// "Kalibracja drukarki…": the calibration sheet printed on the printer, the
// bars as measured, stored in the command line's calibration.ini, a check
// print offered; the current correction shown, and reset.
//
// Its controls, by object name, in the order a person takes them:
// "printSheet", "measuredX", "measuredY", "store", "check", "reset";
// "status" says what was done last, "corrections" each printer's correction.
class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(const QString& queue, QWidget* parent = nullptr);
    ~CalibrationDialog() override;

    // The lengths of the bars of the calibration sheet this printer
    // prints, across and down; empty when its sheet cannot be laid out.
    QSizeF Bars() const;

    // The steps, as the buttons take them. Each true when it was done.
    bool PrintSheet();
    bool Store();
    bool PrintCheck();
    bool Reset();

signals:
    // A correction was stored or removed.
    void calibrationChanged();

private:
    void showCorrections();

    struct State;
    State* state_;
};

} // namespace sheetwindow
