#include "sheetwindow/window_texts.h"

#include "platform/base/translation.h"

namespace sheetwindow {

// The texts in the user's language; the context is the layer's, "sheetwindow".
using platform::Translate;

QString WindowTitle() { return Translate("sheetwindow", "Arkusz tarcz"); }

QString FileMenuCaption() { return Translate("sheetwindow", "&Plik"); }

QString SaveCaption() { return Translate("sheetwindow", "&Zapisz…"); }

QString SaveTip() { return Translate("sheetwindow", "Zapisuje arkusz do pliku PDF, SVG albo PNG"); }

QString PrintCaption() { return Translate("sheetwindow", "&Drukuj…"); }

QString PrintTip() { return Translate("sheetwindow", "Drukuje arkusz w prawdziwym rozmiarze na wybranej drukarce"); }

QString CloseCaption() { return Translate("sheetwindow", "Za&mknij"); }

QString CloseTip() { return Translate("sheetwindow", "Zamyka okno; ustawienia arkusza zostają zapamiętane"); }

QString ViewMenuCaption() { return Translate("sheetwindow", "&Widok"); }

QString FitCaption() { return Translate("sheetwindow", "&Dopasuj"); }

QString FitTip() { return Translate("sheetwindow", "Pokazuje całą stronę dopasowaną do podglądu"); }

QString TrueSizeCaption() { return Translate("sheetwindow", "&100 %"); }

QString TrueSizeTip()
{
    return Translate("sheetwindow", "Pokazuje stronę w prawdziwym rozmiarze: milimetr na ekranie to milimetr");
}

QString HelpMenuCaption() { return Translate("sheetwindow", "Pomo&c"); }

QString ManualCaption() { return Translate("sheetwindow", "&Podręcznik"); }

QString ManualTip() { return Translate("sheetwindow", "Otwiera podręcznik okna „Arkusz tarcz”"); }

QString SettingsAreaTip()
{
    return Translate("sheetwindow", "Ustawienia arkusza: papier, liczba tarcz, redukcja i oznaczenia");
}

QString SaveDialogTitle() { return Translate("sheetwindow", "Zapisz arkusz"); }

QString PdfFileType() { return Translate("sheetwindow", "Dokument PDF (*.pdf)"); }

QString SvgFileType() { return Translate("sheetwindow", "Rysunek SVG (*.svg)"); }

QString PngFileType() { return Translate("sheetwindow", "Obraz PNG (*.png)"); }

QString PictureDpiCaption() { return Translate("sheetwindow", "&Rozdzielczość PNG (dpi):"); }

QString PictureDpiTip() { return Translate("sheetwindow", "Ile punktów na cal ma obraz PNG"); }

QString ProposedFileName() { return Translate("sheetwindow", "arkusz.pdf"); }

QString NotSavedCaption() { return Translate("sheetwindow", "Nie zapisano arkusza"); }

QString NotSaved(const QString& reason) { return Translate("sheetwindow", "Nie zapisano arkusza: %1").arg(reason); }

QString Saved(const QString& fileName) { return Translate("sheetwindow", "Zapisano: %1").arg(fileName); }

QString NotPrintedCaption() { return Translate("sheetwindow", "Nie wydrukowano arkusza"); }

QString NoFaceChosen()
{
    return Translate("sheetwindow", "Nie wybrano tarczy: żadna tarcza z listy nie pasuje do wyszukiwania.");
}

QString NoCatalogue(const QString& reason)
{
    return Translate("sheetwindow", "Nie można odczytać listy tarcz: %1").arg(reason);
}

QString NotRememberedCaption() { return Translate("sheetwindow", "Nie zapamiętano ustawień"); }

QString NotRemembered(const QString& reason)
{
    return Translate("sheetwindow", "Nie zapamiętano ustawień arkusza: %1").arg(reason);
}

QString ManualTitle() { return Translate("sheetwindow", "Podręcznik – Arkusz tarcz"); }

QString ManualMissing(const QString& fileName)
{
    return Translate("sheetwindow", "Nie znaleziono podręcznika (%1) w folderach danych programu.").arg(fileName);
}

} // namespace sheetwindow
