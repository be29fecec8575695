// The texts of the sheet window's printing row and of the calibration
// dialog.
#pragma once

#include <QString>

namespace sheetwindow::texts {

// --- The printing row ---------------------------------------------------
QString PrinterLabel();
// Each function below returns a new translated text; the ones taking arguments fill the
// placeholders in the order of their parameters.
QString PrinterTip();
// The queue name with the default printer's note after it.
QString DefaultPrinterName(const QString& queue);
QString NoPrinters();
// The reason is put in as given, so it must already be in the user's words.
QString PrintersUnavailable(const QString& reason);
QString CopiesLabel();
QString CopiesTip();
QString PrintButton();
QString PrintTip();
QString CalibrateButton();
QString CalibrateTip();
QString NoCorrection();
QString CorrectionNote(const QString& correction);
QString CorrectionUnknown();
QString PrintCaption();
QString SendingJob(const QString& queue);
QString NoPrinterChosen();
// The queue first, then the spooler's reason, in one arg call.
QString PrintFailed(const QString& queue, const QString& reason);

// --- The calibration dialog ---------------------------------------------
QString CalibrationTitle(const QString& queue);
QString CalibrationIntro(const QString& queue);
QString CorrectionsHeading();
// Untranslated: the queue and its correction joined by a colon.
QString PrinterCorrectionLine(const QString& queue, const QString& correction);
// Both lengths already formatted: the bar across, then the bar down.
QString StepPrint(const QString& barX, const QString& barY);
QString StepPrintUnknown(const QString& reason);
QString PrintSheetButton();
QString PrintSheetTip();
QString StepMeasure();
QString MeasuredXLabel(const QString& bar);
QString MeasuredYLabel(const QString& bar);
QString MeasuredTip(const QString& bar);
QString StepStore();
QString StoreButton();
QString StoreTip();
QString StepCheck();
QString CheckButton();
QString CheckTip();
QString ResetButton();
QString ResetTip();
QString CloseButton();
QString CloseTip();
QString SheetSent(const QString& queue);
QString CheckSent(const QString& queue);
// The correction text, then the file it was stored in.
QString Stored(const QString& correction, const QString& file);
QString Removed(const QString& queue);
// The bar across, then the bar down; the percentages are fixed words.
QString MeasurementFitsNot(const QString& barX, const QString& barY);
QString CalibrationCaption();

} // namespace sheetwindow::texts
