#include "sheetwindow/printing_texts.h"

namespace sheetwindow::texts {

QString PrinterLabel() { return QStringLiteral("Dr&ukarka:"); }
QString PrinterTip() { return QStringLiteral("Drukarka, na której arkusz zostanie wydrukowany"); }
QString DefaultPrinterName(const QString& queue) { return QStringLiteral("%1 (domyślna)").arg(queue); }
QString NoPrinters() { return QStringLiteral("brak drukarek"); }
QString PrintersUnavailable(const QString& reason)
{
    return QStringLiteral("Nie można pobrać listy drukarek: %1").arg(reason);
}
QString CopiesLabel() { return QStringLiteral("Ko&pie:"); }
QString CopiesTip() { return QStringLiteral("Liczba drukowanych kopii arkusza"); }
QString PrintButton() { return QStringLiteral("&Drukuj"); }
QString PrintTip() { return QStringLiteral("Drukuje arkusz w prawdziwym rozmiarze na wybranej drukarce (Ctrl+P)"); }
QString CalibrateButton() { return QStringLiteral("&Kalibracja drukarki…"); }
QString CalibrateTip() { return QStringLiteral("Mierzy i zapisuje korektę długości wybranej drukarki"); }
QString NoCorrection() { return QStringLiteral("bez korekty"); }
QString CorrectionNote(const QString& correction) { return QStringLiteral("korekta %1").arg(correction); }
QString CorrectionUnknown() { return QStringLiteral("korekta nieznana"); }
QString PrintCaption() { return QStringLiteral("Drukowanie arkusza"); }
QString SendingJob(const QString& queue) { return QStringLiteral("Wysyłanie arkusza do drukarki %1…").arg(queue); }
QString NoPrinterChosen() { return QStringLiteral("Nie wydrukowano arkusza: nie ma żadnej drukarki."); }
QString PrintFailed(const QString& queue, const QString& reason)
{
    return QStringLiteral("Nie wydrukowano arkusza na drukarce %1; nic nie zostało wysłane.\n\n%2").arg(queue, reason);
}

QString CalibrationTitle(const QString& queue) { return QStringLiteral("Kalibracja drukarki %1").arg(queue); }
QString CalibrationIntro(const QString& queue)
{
    return QStringLiteral("Drukarki często drukują o promil lub dwa za dużo albo za mało w jednym kierunku. "
                          "Kalibracja mierzy to dla drukarki %1, a każdy następny wydruk jest poprawiany.")
        .arg(queue);
}
QString CorrectionsHeading() { return QStringLiteral("Korekty drukarek:"); }
QString PrinterCorrectionLine(const QString& queue, const QString& correction)
{
    return QStringLiteral("%1: %2").arg(queue, correction);
}
QString StepPrint(const QString& barX, const QString& barY)
{
    return QStringLiteral("1. Wydrukuj arkusz kalibracji na tej drukarce. Ma pasek poziomy (X) %1 "
                          "i pionowy (Y) %2, drukowane bez korekty.")
        .arg(barX, barY);
}
QString StepPrintUnknown(const QString& reason)
{
    return QStringLiteral("1. Arkusza kalibracji nie można ułożyć dla tej drukarki: %1").arg(reason);
}
QString PrintSheetButton() { return QStringLiteral("&Wydrukuj arkusz kalibracji"); }
QString PrintSheetTip() { return QStringLiteral("Drukuje arkusz z dwoma paskami do zmierzenia, bez korekty"); }
QString StepMeasure()
{
    return QStringLiteral("2. Zmierz linijką każdy pasek od zewnętrznej krawędzi jednej kreski końcowej "
                          "do zewnętrznej krawędzi drugiej i wpisz, co pokazuje, w mm:");
}
QString MeasuredXLabel(const QString& bar) { return QStringLiteral("Pasek &X (%1):").arg(bar); }
QString MeasuredYLabel(const QString& bar) { return QStringLiteral("Pasek &Y (%1):").arg(bar); }
QString MeasuredTip(const QString& bar)
{
    return QStringLiteral("Długość paska %1 zmierzona na wydruku, w mm").arg(bar);
}
QString StepStore() { return QStringLiteral("3. Zapisz pomiar jako korektę tej drukarki."); }
QString StoreButton() { return QStringLiteral("&Zapisz korektę"); }
QString StoreTip()
{
    return QStringLiteral("Zapisuje korektę drukarki w pliku kalibracji, wspólnym z poleceniem tarcza");
}
QString StepCheck()
{
    return QStringLiteral("4. Wydrukuj arkusz sprawdzający: ten sam arkusz, teraz z korektą; "
                          "każdy pasek powinien mieć podaną przy nim długość.");
}
QString CheckButton() { return QStringLiteral("Wydruk &sprawdzający"); }
QString CheckTip() { return QStringLiteral("Drukuje arkusz kalibracji z zapisaną korektą, do sprawdzenia linijką"); }
QString ResetButton() { return QStringLiteral("&Usuń korektę"); }
QString ResetTip() { return QStringLiteral("Usuwa zapisaną korektę tej drukarki: wydruki znów bez korekty"); }
QString CloseButton() { return QStringLiteral("Za&mknij"); }
QString CloseTip() { return QStringLiteral("Zamyka okno kalibracji"); }
QString SheetSent(const QString& queue)
{
    return QStringLiteral("Arkusz kalibracji wysłano do drukarki %1. Zmierz paski i wpisz pomiar.").arg(queue);
}
QString CheckSent(const QString& queue)
{
    return QStringLiteral("Wydruk sprawdzający wysłano do drukarki %1.").arg(queue);
}
QString Stored(const QString& correction, const QString& file)
{
    return QStringLiteral("Zapisano korektę %1 (%2).").arg(correction, file);
}
QString Removed(const QString& queue) { return QStringLiteral("Usunięto korektę drukarki %1.").arg(queue); }
QString MeasurementFitsNot(const QString& barX, const QString& barY)
{
    return QStringLiteral("Pomiar nie pasuje do pasków %1 i %2: każdy od 90 % do 110 % długości paska.")
        .arg(barX, barY);
}
QString CalibrationCaption() { return QStringLiteral("Kalibracja drukarki"); }

} // namespace sheetwindow::texts
