/*
 * Every text here comes from platform::Translate under the context "sheetwindow", so a translation
 * can replace the Polish text given. Placeholders are filled by QString::arg after translating, so
 * a translated text has to keep its %1, %2 and %3. The mnemonic marked by "&" in the captions goes
 * through the translation too.
 */
#include "sheetwindow/face_chooser_texts.h"

#include "platform/base/translation.h"

namespace sheetwindow::texts {

// The texts in the user's language; the context is the layer's, "sheetwindow".
using platform::Translate;

QString SearchCaption() { return Translate("sheetwindow", "&Szukaj tarczy:"); }

QString SearchPlaceholder() { return Translate("sheetwindow", "nazwa, opis lub federacja, np. B-8"); }

QString SearchTip()
{
    return Translate("sheetwindow",
                     "Zawęża listę do tarcz pasujących do każdego wpisanego słowa; strzałki wybierają, Enter "
                     "bierze tarczę, Esc czyści pole");
}

QString FaceListName() { return Translate("sheetwindow", "Lista tarcz"); }

QString FaceListTip()
{
    return Translate("sheetwindow", "Tarcze według federacji; Enter lub dwuklik bierze zaznaczoną");
}

QString AddFaceFileCaption() { return Translate("sheetwindow", "&Dodaj plik tarczy…"); }

QString AddFaceFileTip() { return Translate("sheetwindow", "Dodaje do listy tarczę z własnego pliku JSON"); }

// Not translated: only the pattern is fixed here. For example, title "Sport" and name "X1" give
// "Sport (X1)".
QString FaceTitleLine(const QString& title, const QString& name) { return QStringLiteral("%1 (%2)").arg(title, name); }

QString FaceSizesLine(const QString& outer, const QString& black, const QString& origin)
{
    // One arg call with three strings fills %1, %2 and %3 in a single pass. So an outer size,
    // black or origin that itself holds "%2" is not substituted again.
    return Translate("sheetwindow", "zewn. %1 · czerń %2 · %3").arg(outer, black, origin);
}

QString NoBlack() { return Translate("sheetwindow", "brak"); }

QString UserFilesHeading() { return Translate("sheetwindow", "Pliki użytkownika"); }

QString FaceFileTip(const QString& path) { return Translate("sheetwindow", "plik: %1").arg(path); }

QString FaceFileDialogTitle() { return Translate("sheetwindow", "Dodaj plik tarczy"); }

// The ";;" separates the file dialog's filters: the JSON files come first and are chosen, and all
// files come second.
QString FaceFileFilter() { return Translate("sheetwindow", "Pliki tarcz (*.json);;Wszystkie pliki (*)"); }

QString FaceFileRefusedTitle() { return Translate("sheetwindow", "Plik tarczy z błędem"); }

QString FaceFileRefused(const QString& fault)
{
    // The "\n" puts the fault on a line of its own under the refusal.
    return Translate("sheetwindow", "Nie dodano pliku tarczy:\n%1").arg(fault);
}

} // namespace sheetwindow::texts
