#include "mainwindow/texts.h"

namespace mainwindow {

QString GroupCaption() { return QStringLiteral("Ustawienia"); }

QString SpacingCaption() { return QStringLiteral("Odstęp pomiędzy liniami:"); }

QString SideCaption() { return QStringLiteral("Bok:"); }

QString PrinterResolutionCaption() { return QStringLiteral("Rozdzielczość drukarki:"); }

QString NoPageSize() { return QStringLiteral("<brak danych>"); }

QString ScoringCaption() { return QStringLiteral("Punktacja:"); }

QString StepCaption() { return QStringLiteral("Skok:"); }

QString FilledRingsCaption() { return QStringLiteral("Rozmiar pola zapełnionego:"); }

QString LineColourCaption() { return QStringLiteral("Kolor linii:"); }

QString BackgroundColourCaption() { return QStringLiteral("Kolor tła:"); }

QString TextColourCaption() { return QStringLiteral("Kolor czcionki:"); }

QString CopiesCaption() { return QStringLiteral("Liczba kopii"); }

QString GenerateCaption() { return QStringLiteral("Generuj"); }

QString PrintCaption() { return QStringLiteral("Drukuj"); }

QString CreditAuthor() { return QStringLiteral("Rysownik tarcz strzeleckich"); }

QString CreditContact() { return QStringLiteral("Pisz: tarcze@example.org"); }

QString HomePageAddress() { return QStringLiteral("https://tarcze.example.org/"); }

QString NoPrinterText()
{
    return QStringLiteral("Utworzenie drukarki nie powiodło się - funkcja zwróciła pusty uchwyt do urządzenia.");
}

QString SaveAsCaption() { return QStringLiteral("Zapisz jako…"); }

QString SheetsCaption() { return QStringLiteral("Arkusz tarcz w prawdziwym rozmiarze…"); }

QString SaveDialogTitle() { return QStringLiteral("Zapisz tarczę jako"); }

QString PngFileType() { return QStringLiteral("Obraz PNG"); }

QString PdfFileType() { return QStringLiteral("Dokument PDF"); }

QString ProposedFileName() { return QStringLiteral("tarcza.png"); }

QString SaveErrorCaption() { return QStringLiteral("Wystąpił błąd przy próbie zapisu"); }

} // namespace mainwindow
