#include "mainwindow/texts.h"

#include "platform/base/translation.h"

namespace mainwindow {

// The texts in the user's language; the context is the layer's, "mainwindow".
using platform::Translate;

QString GroupCaption() { return Translate("mainwindow", "Ustawienia"); }

QString SpacingCaption() { return Translate("mainwindow", "Odstęp pomiędzy liniami:"); }

QString SideCaption() { return Translate("mainwindow", "Bok:"); }

QString PrinterResolutionCaption() { return Translate("mainwindow", "Rozdzielczość drukarki:"); }

QString NoPageSize() { return Translate("mainwindow", "<brak danych>"); }

QString ScoringCaption() { return Translate("mainwindow", "Punktacja:"); }

QString StepCaption() { return Translate("mainwindow", "Skok:"); }

QString FilledRingsCaption() { return Translate("mainwindow", "Rozmiar pola zapełnionego:"); }

QString LineColourCaption() { return Translate("mainwindow", "Kolor linii:"); }

QString BackgroundColourCaption() { return Translate("mainwindow", "Kolor tła:"); }

QString TextColourCaption() { return Translate("mainwindow", "Kolor czcionki:"); }

QString CopiesCaption() { return Translate("mainwindow", "Liczba kopii"); }

QString GenerateCaption() { return Translate("mainwindow", "Generuj"); }

QString PrintCaption() { return Translate("mainwindow", "Drukuj"); }

QString CreditAuthor() { return Translate("mainwindow", "Rysownik tarcz strzeleckich"); }

QString CreditContact() { return Translate("mainwindow", "Pisz: tarcze@example.org"); }

QString HomePageAddress() { return QStringLiteral("https://tarcze.example.org/"); }

QString NoPrinterText()
{
    return Translate("mainwindow",
                     "Utworzenie drukarki nie powiodło się - funkcja zwróciła pusty uchwyt do urządzenia.");
}

QString SaveAsCaption() { return Translate("mainwindow", "Zapisz jako…"); }

QString SheetsCaption() { return Translate("mainwindow", "Arkusz tarcz w prawdziwym rozmiarze…"); }

QString SaveDialogTitle() { return Translate("mainwindow", "Zapisz tarczę jako"); }

QString PngFileType() { return Translate("mainwindow", "Obraz PNG"); }

QString PdfFileType() { return Translate("mainwindow", "Dokument PDF"); }

QString ProposedFileName() { return Translate("mainwindow", "tarcza.png"); }

QString SaveErrorCaption() { return Translate("mainwindow", "Wystąpił błąd przy próbie zapisu"); }

} // namespace mainwindow
