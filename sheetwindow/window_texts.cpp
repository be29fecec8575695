#include "sheetwindow/window_texts.h"

namespace sheetwindow {

QString WindowTitle() { return QStringLiteral("Arkusz tarcz"); }

QString FileMenuCaption() { return QStringLiteral("&Plik"); }

QString SaveCaption() { return QStringLiteral("&Zapisz…"); }

QString SaveTip() { return QStringLiteral("Zapisuje arkusz do pliku PDF, SVG albo PNG"); }

QString PrintCaption() { return QStringLiteral("&Drukuj…"); }

QString PrintTip() { return QStringLiteral("Drukuje arkusz w prawdziwym rozmiarze na wybranej drukarce"); }

QString CloseCaption() { return QStringLiteral("Za&mknij"); }

QString CloseTip() { return QStringLiteral("Zamyka okno; ustawienia arkusza zostają zapamiętane"); }

QString ViewMenuCaption() { return QStringLiteral("&Widok"); }

QString FitCaption() { return QStringLiteral("&Dopasuj"); }

QString FitTip() { return QStringLiteral("Pokazuje całą stronę dopasowaną do podglądu"); }

QString TrueSizeCaption() { return QStringLiteral("&100 %"); }

QString TrueSizeTip()
{
    return QStringLiteral("Pokazuje stronę w prawdziwym rozmiarze: milimetr na ekranie to milimetr");
}

QString HelpMenuCaption() { return QStringLiteral("Pomo&c"); }

QString ManualCaption() { return QStringLiteral("&Podręcznik"); }

QString ManualTip() { return QStringLiteral("Otwiera podręcznik okna „Arkusz tarcz”"); }

QString SettingsAreaTip() { return QStringLiteral("Ustawienia arkusza: papier, liczba tarcz, redukcja i oznaczenia"); }

QString SaveDialogTitle() { return QStringLiteral("Zapisz arkusz"); }

QString PdfFileType() { return QStringLiteral("Dokument PDF (*.pdf)"); }

QString SvgFileType() { return QStringLiteral("Rysunek SVG (*.svg)"); }

QString PngFileType() { return QStringLiteral("Obraz PNG (*.png)"); }

QString PictureDpiCaption() { return QStringLiteral("&Rozdzielczość PNG (dpi):"); }

QString PictureDpiTip() { return QStringLiteral("Ile punktów na cal ma obraz PNG"); }

QString ProposedFileName() { return QStringLiteral("arkusz.pdf"); }

QString NotSavedCaption() { return QStringLiteral("Nie zapisano arkusza"); }

QString NotSaved(const QString& reason) { return QStringLiteral("Nie zapisano arkusza: %1").arg(reason); }

QString Saved(const QString& fileName) { return QStringLiteral("Zapisano: %1").arg(fileName); }

QString NotPrintedCaption() { return QStringLiteral("Nie wydrukowano arkusza"); }

QString NoFaceChosen()
{
    return QStringLiteral("Nie wybrano tarczy: żadna tarcza z listy nie pasuje do wyszukiwania.");
}

QString NoCatalogue(const QString& reason) { return QStringLiteral("Nie można odczytać listy tarcz: %1").arg(reason); }

QString NotRememberedCaption() { return QStringLiteral("Nie zapamiętano ustawień"); }

QString NotRemembered(const QString& reason)
{
    return QStringLiteral("Nie zapamiętano ustawień arkusza: %1").arg(reason);
}

QString ManualTitle() { return QStringLiteral("Podręcznik – Arkusz tarcz"); }

QString ManualMissing(const QString& fileName)
{
    return QStringLiteral("Nie znaleziono podręcznika (%1) w folderach danych programu.").arg(fileName);
}

} // namespace sheetwindow
