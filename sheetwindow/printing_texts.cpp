/*
 * Builds each text of the printing row and the calibration dialog by passing a fixed source text,
 * written in Polish, through platform::Translate in the "sheetwindow" context and then filling its
 * %1 and %2 places with QString::arg. The functions keep no state and return a new string on each
 * call. An ampersand in a label or button marks the letter of its keyboard shortcut.
 */
#include "sheetwindow/printing_texts.h"

#include "platform/base/translation.h"

namespace sheetwindow::texts {

// The texts in the user's language; the context is the layer's, "sheetwindow".
using platform::Translate;

QString PrinterLabel() { return Translate("sheetwindow", "Dr&ukarka:"); }
QString PrinterTip() { return Translate("sheetwindow", "Drukarka, na której arkusz zostanie wydrukowany"); }
// The queue goes into %1 after translation, so a translation may place the note before or after
// the name but has to keep the placeholder.
QString DefaultPrinterName(const QString& queue) { return Translate("sheetwindow", "%1 (domyślna)").arg(queue); }
QString NoPrinters() { return Translate("sheetwindow", "brak drukarek"); }
// The reason is put in unchanged, so it has to be in the user's words already.
QString PrintersUnavailable(const QString& reason)
{
    return Translate("sheetwindow", "Nie można pobrać listy drukarek: %1").arg(reason);
}
QString CopiesLabel() { return Translate("sheetwindow", "Ko&pie:"); }
QString CopiesTip() { return Translate("sheetwindow", "Liczba drukowanych kopii arkusza"); }
QString PrintButton() { return Translate("sheetwindow", "&Drukuj"); }
QString PrintTip()
{
    // The tip only names Ctrl+P in its text; nothing here binds the key.
    return Translate("sheetwindow", "Drukuje arkusz w prawdziwym rozmiarze na wybranej drukarce (Ctrl+P)");
}
QString CalibrateButton() { return Translate("sheetwindow", "&Kalibracja drukarki…"); }
QString CalibrateTip() { return Translate("sheetwindow", "Mierzy i zapisuje korektę długości wybranej drukarki"); }
QString NoCorrection() { return Translate("sheetwindow", "bez korekty"); }
QString CorrectionNote(const QString& correction) { return Translate("sheetwindow", "korekta %1").arg(correction); }
QString CorrectionUnknown() { return Translate("sheetwindow", "korekta nieznana"); }
QString PrintCaption() { return Translate("sheetwindow", "Drukowanie arkusza"); }
QString SendingJob(const QString& queue)
{
    return Translate("sheetwindow", "Wysyłanie arkusza do drukarki %1…").arg(queue);
}
QString NoPrinterChosen() { return Translate("sheetwindow", "Nie wydrukowano arkusza: nie ma żadnej drukarki."); }
// arg(queue, reason) fills %1 with the queue and %2 with the reason in one pass, so a percent sign
// inside the queue name is never taken as a placeholder for the reason.
QString PrintFailed(const QString& queue, const QString& reason)
{
    return Translate("sheetwindow", "Nie wydrukowano arkusza na drukarce %1; nic nie zostało wysłane.\n\n%2")
        .arg(queue, reason);
}

QString CalibrationTitle(const QString& queue) { return Translate("sheetwindow", "Kalibracja drukarki %1").arg(queue); }
QString CalibrationIntro(const QString& queue)
{
    return Translate("sheetwindow", "Drukarki często drukują o promil lub dwa za dużo albo za mało w jednym kierunku. "
                                    "Kalibracja mierzy to dla drukarki %1, a każdy następny wydruk jest poprawiany.")
        .arg(queue);
}
QString CorrectionsHeading() { return Translate("sheetwindow", "Korekty drukarek:"); }
// Not translated: the line is only the queue and its correction joined by a colon, the same in
// every language.
QString PrinterCorrectionLine(const QString& queue, const QString& correction)
{
    return QStringLiteral("%1: %2").arg(queue, correction);
}
// Both bar lengths arrive already formatted, unit included; %1 is the bar across and %2 the bar
// down.
QString StepPrint(const QString& barX, const QString& barY)
{
    return Translate("sheetwindow", "1. Wydrukuj arkusz kalibracji na tej drukarce. Ma pasek poziomy (X) %1 "
                                    "i pionowy (Y) %2, drukowane bez korekty.")
        .arg(barX, barY);
}
// The reason is given as its caller wrote it; the text only puts the step number and the lead-in
// before it.
QString StepPrintUnknown(const QString& reason)
{
    return Translate("sheetwindow", "1. Arkusza kalibracji nie można ułożyć dla tej drukarki: %1").arg(reason);
}
QString PrintSheetButton() { return Translate("sheetwindow", "&Wydrukuj arkusz kalibracji"); }
QString PrintSheetTip()
{
    return Translate("sheetwindow", "Drukuje arkusz z dwoma paskami do zmierzenia, bez korekty");
}
QString StepMeasure()
{
    return Translate("sheetwindow", "2. Zmierz linijką każdy pasek od zewnętrznej krawędzi jednej kreski końcowej "
                                    "do zewnętrznej krawędzi drugiej i wpisz, co pokazuje, w mm:");
}
QString MeasuredXLabel(const QString& bar) { return Translate("sheetwindow", "Pasek &X (%1):").arg(bar); }
QString MeasuredYLabel(const QString& bar) { return Translate("sheetwindow", "Pasek &Y (%1):").arg(bar); }
// %1 is the bar's expected length, the same text the label shows in its brackets.
QString MeasuredTip(const QString& bar)
{
    return Translate("sheetwindow", "Długość paska %1 zmierzona na wydruku, w mm").arg(bar);
}
QString StepStore() { return Translate("sheetwindow", "3. Zapisz pomiar jako korektę tej drukarki."); }
QString StoreButton() { return Translate("sheetwindow", "&Zapisz korektę"); }
QString StoreTip()
{
    return Translate("sheetwindow", "Zapisuje korektę drukarki w pliku kalibracji, wspólnym z poleceniem tarcza");
}
QString StepCheck()
{
    return Translate("sheetwindow", "4. Wydrukuj arkusz sprawdzający: ten sam arkusz, teraz z korektą; "
                                    "każdy pasek powinien mieć podaną przy nim długość.");
}
QString CheckButton() { return Translate("sheetwindow", "Wydruk &sprawdzający"); }
QString CheckTip()
{
    return Translate("sheetwindow", "Drukuje arkusz kalibracji z zapisaną korektą, do sprawdzenia linijką");
}
QString ResetButton() { return Translate("sheetwindow", "&Usuń korektę"); }
QString ResetTip() { return Translate("sheetwindow", "Usuwa zapisaną korektę tej drukarki: wydruki znów bez korekty"); }
QString CloseButton() { return Translate("sheetwindow", "Za&mknij"); }
QString CloseTip() { return Translate("sheetwindow", "Zamyka okno kalibracji"); }
QString SheetSent(const QString& queue)
{
    return Translate("sheetwindow", "Arkusz kalibracji wysłano do drukarki %1. Zmierz paski i wpisz pomiar.")
        .arg(queue);
}
QString CheckSent(const QString& queue)
{
    return Translate("sheetwindow", "Wydruk sprawdzający wysłano do drukarki %1.").arg(queue);
}
// %1 is the correction as text and %2 the file it was stored in.
QString Stored(const QString& correction, const QString& file)
{
    return Translate("sheetwindow", "Zapisano korektę %1 (%2).").arg(correction, file);
}
QString Removed(const QString& queue) { return Translate("sheetwindow", "Usunięto korektę drukarki %1.").arg(queue); }
// The 90 % to 110 % is plain words, not computed from any limit, so if the accepted range changes,
// this text has to change with it.
QString MeasurementFitsNot(const QString& barX, const QString& barY)
{
    return Translate("sheetwindow", "Pomiar nie pasuje do pasków %1 i %2: każdy od 90 % do 110 % długości paska.")
        .arg(barX, barY);
}
// Unlike CalibrationTitle, this caption names no queue.
QString CalibrationCaption() { return Translate("sheetwindow", "Kalibracja drukarki"); }

} // namespace sheetwindow::texts
