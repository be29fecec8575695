#include "sheetwindow/face_chooser_texts.h"

namespace sheetwindow::texts {

QString SearchCaption() { return QStringLiteral("&Szukaj tarczy:"); }

QString SearchPlaceholder() { return QStringLiteral("nazwa, opis lub federacja, np. B-8"); }

QString SearchTip()
{
    return QStringLiteral("Zawęża listę do tarcz pasujących do każdego wpisanego słowa; strzałki wybierają, Enter "
                          "bierze tarczę, Esc czyści pole");
}

QString FaceListName() { return QStringLiteral("Lista tarcz"); }

QString FaceListTip() { return QStringLiteral("Tarcze według federacji; Enter lub dwuklik bierze zaznaczoną"); }

QString AddFaceFileCaption() { return QStringLiteral("&Dodaj plik tarczy…"); }

QString AddFaceFileTip() { return QStringLiteral("Dodaje do listy tarczę z własnego pliku JSON"); }

QString FaceTitleLine(const QString& title, const QString& name) { return QStringLiteral("%1 (%2)").arg(title, name); }

QString FaceSizesLine(const QString& outer, const QString& black, const QString& origin)
{
    return QStringLiteral("zewn. %1 · czerń %2 · %3").arg(outer, black, origin);
}

QString NoBlack() { return QStringLiteral("brak"); }

QString UserFilesHeading() { return QStringLiteral("Pliki użytkownika"); }

QString FaceFileTip(const QString& path) { return QStringLiteral("plik: %1").arg(path); }

QString FaceFileDialogTitle() { return QStringLiteral("Dodaj plik tarczy"); }

QString FaceFileFilter() { return QStringLiteral("Pliki tarcz (*.json);;Wszystkie pliki (*)"); }

QString FaceFileRefusedTitle() { return QStringLiteral("Plik tarczy z błędem"); }

QString FaceFileRefused(const QString& fault) { return QStringLiteral("Nie dodano pliku tarczy:\n%1").arg(fault); }

} // namespace sheetwindow::texts
