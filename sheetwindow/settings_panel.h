// The sheet window's settings of its sheet, below the face list: the paper,
// the count or a full page, tiling or centre only, the reduction, the match
// sheet's marks, ink saving and the marks. Each has a mnemonic and a
// tooltip; every change is told at once.
#pragma once

#include "renderer/sheet.h"
#include "sheetwindow/sheet_settings.h"

#include <QWidget>

#include <optional>

namespace sheetwindow {

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent = nullptr);
    ~SettingsPanel() override;

    // Shows `settings` (its face, printer, copies and dpi are not the
    // panel's and are ignored) without telling a change.
    void SetSettings(const SheetSettings& settings);
    // `base` with the panel's settings in place of its own.
    SheetSettings Settings(const SheetSettings& base) const;
    // The chosen printer's media, offered first among the papers; none
    // when there is no printer.
    void SetPrinterMedia(const std::optional<renderer::Paper>& media, const QString& printer);

signals:
    void changed();

private:
    struct State;
    State* state_;
};

} // namespace sheetwindow
