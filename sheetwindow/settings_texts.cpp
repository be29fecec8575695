/*
 * Maps each panel control to its caption and tooltip, and builds the paper-list entries, the
 * face-part names and the messages about the settings file. Every text goes through
 * platform::Translate with the "sheetwindow" context, so a translation can replace the source
 * text. Nothing here keeps state, so the functions may be called in any order. Messages with
 * placeholders fill them with QString::arg, which fills %1 and %2 by number, so a translation may
 * reorder them but must keep both.
 */
#include "sheetwindow/settings_texts.h"

#include "platform/base/translation.h"

namespace sheetwindow::settingstexts {

// The texts in the user's language; the context is the layer's, "sheetwindow".
using platform::Translate;

// Gives the caption for `control`, with & before the letter Qt underlines as its mnemonic. Keeping
// these letters distinct lets each Alt key reach one control. The four group titles (PaperGroup,
// ReductionGroup, MatchGroup, PrintGroup) carry no & because they are titles and not controls to
// focus.
QString Caption(Control control)
{
    switch (control) {
    case Control::PaperGroup:
        return Translate("sheetwindow", "Arkusz");
    case Control::Paper:
        return Translate("sheetwindow", "&Papier:");
    case Control::CustomWidth:
        return Translate("sheetwindow", "Sz&erokość:");
    case Control::CustomHeight:
        return Translate("sheetwindow", "W&ysokość:");
    case Control::Count:
        return Translate("sheetwindow", "&Liczba tarcz:");
    case Control::FillPage:
        return Translate("sheetwindow", "&Cała strona");
    case Control::Part:
        return Translate("sheetwindow", "Tarcz&a większa od papieru:");
    case Control::CentreRadius:
        return Translate("sheetwindow", "P&romień środka:");
    case Control::ReductionGroup:
        return Translate("sheetwindow", "Zmniejszenie tarczy");
    case Control::Reduce:
        return Translate("sheetwindow", "&Zmniejsz na inną odległość");
    case Control::FromDistance:
        return Translate("sheetwindow", "Z o&dległości:");
    case Control::ToDistance:
        return Translate("sheetwindow", "&Na odległość:");
    case Control::Calibre:
        return Translate("sheetwindow", "&Kaliber:");
    case Control::MatchGroup:
        return Translate("sheetwindow", "Arkusz zawodów");
    case Control::Sighters:
        return Translate("sheetwindow", "&Tarcze próbne:");
    case Control::ScoreBoxes:
        return Translate("sheetwindow", "P&ola na wynik");
    case Control::Numbers:
        return Translate("sheetwindow", "N&umeracja tarcz");
    case Control::CutLines:
        return Translate("sheetwindow", "L&inie cięcia");
    case Control::PrintGroup:
        return Translate("sheetwindow", "Wydruk");
    case Control::InkSaving:
        return Translate("sheetwindow", "O&szczędzanie tuszu");
    case Control::Marks:
        return Translate("sheetwindow", "Pasek kontrolny i linia &marginesu");
    }
    // Reached only for a value outside the enum's named values; the empty string leaves that
    // control without a caption.
    return {};
}

// Gives one line of help per control. The limits quoted in these texts are plain literals, so
// changing a limit in other code leaves the text unchanged.
QString ToolTip(Control control)
{
    switch (control) {
    case Control::PaperGroup:
        return Translate("sheetwindow", "Papier i liczba tarcz na arkuszu.");
    case Control::Paper:
        return Translate("sheetwindow", "Papier, na którym arkusz zostanie wydrukowany lub zapisany.");
    case Control::CustomWidth:
        return Translate("sheetwindow", "Szerokość własnego papieru w milimetrach (od 10 do 5000).");
    case Control::CustomHeight:
        return Translate("sheetwindow", "Wysokość własnego papieru w milimetrach (od 10 do 5000).");
    case Control::Count:
        return Translate("sheetwindow", "Ile tarcz narysować; gdy nie mieszczą się na jednym arkuszu, zajmą kolejne.");
    case Control::FillPage:
        return Translate("sheetwindow", "Tyle tarcz, ile zmieści się na jednej stronie.");
    case Control::Part:
        return Translate("sheetwindow", "Co zrobić z tarczą większą od papieru.");
    case Control::CentreRadius:
        return Translate("sheetwindow", "Promień zachowanego środka tarczy w mm; 0 to największy, jaki się mieści.");
    case Control::ReductionGroup:
        return Translate("sheetwindow", "Tarcza zmniejszona do strzelania z krótszej odległości.");
    case Control::Reduce:
        return Translate("sheetwindow", "Zmniejsza (lub powiększa) tarczę do strzelania z innej odległości.");
    case Control::FromDistance:
        return Translate("sheetwindow", "Odległość, na którą tarcza jest przeznaczona, w metrach.");
    case Control::ToDistance:
        return Translate("sheetwindow", "Odległość, z której będzie się strzelać, w metrach.");
    case Control::Calibre:
        return Translate("sheetwindow",
                         "Kaliber pocisku w mm (powyżej 0, najwyżej 50): brzeg przestrzeliny liczy się do wyniku.");
    case Control::MatchGroup:
        return Translate("sheetwindow", "Oznaczenia arkusza do zawodów.");
    case Control::Sighters:
        return Translate("sheetwindow", "Ile pierwszych tarcz oznaczyć jako próbne.");
    case Control::ScoreBoxes:
        return Translate("sheetwindow", "Pole na nazwisko, datę i wynik obok każdej tarczy.");
    case Control::Numbers:
        return Translate("sheetwindow", "Numeruje tarcze po kolei.");
    case Control::CutLines:
        return Translate("sheetwindow", "Linie cięcia między tarczami.");
    case Control::PrintGroup:
        return Translate("sheetwindow", "Jak arkusz jest drukowany.");
    case Control::InkSaving:
        return Translate("sheetwindow", "Czerń jako szarość i ciemne linie pierścieni, by zużyć mniej tuszu.");
    case Control::Marks:
        return Translate("sheetwindow", "Pasek kontrolny do sprawdzenia wymiarów i linia opisu na marginesie.");
    }
    // As in Caption, a value outside the enum gets no tooltip.
    return {};
}

// Builds one paper-list entry from two strings: %1 takes `media` and %2 takes `printer`, so media
// "A4" and printer "P" give the entry with "A4" first and "P" last.
QString PrinterPaper(const QString& media, const QString& printer)
{
    return Translate("sheetwindow", "%1 – drukarka %2").arg(media, printer);
}

QString CustomPaper() { return Translate("sheetwindow", "Własny rozmiar…"); }

QString WholeFace() { return Translate("sheetwindow", "Cała tarcza"); }
QString TiledFace() { return Translate("sheetwindow", "Na kilku arkuszach"); }
QString CentreOnly() { return Translate("sheetwindow", "Tylko środek"); }
QString LargestCentre() { return Translate("sheetwindow", "największy"); }

// The unit suffixes skip Translate, so every language shows them unchanged; the leading space
// parts them from the number they follow.
QString MillimetreSuffix() { return QStringLiteral(" mm"); }
QString MetreSuffix() { return QStringLiteral(" m"); }

// %1 is the unreadable file and %2 the name it was moved to. The adjacent literals join into one
// string before Translate sees it, so the whole sentence is one translation entry.
QString DamagedFileSetAside(const QString& file, const QString& setAside)
{
    return Translate("sheetwindow",
                     "Nie można odczytać pliku ustawień %1; odłożono go jako %2, a ustawienia wróciły do "
                     "domyślnych.")
        .arg(file, setAside);
}

// %1 is the file and %2 the reason the caller gives for failing to move it; like the text above,
// it is one joined literal.
QString DamagedFileKept(const QString& file, const QString& reason)
{
    return Translate("sheetwindow", "Nie można odczytać pliku ustawień %1 ani go odłożyć (%2); ustawienia wróciły do "
                                    "domyślnych.")
        .arg(file, reason);
}

// %1 takes the folder that could not be created.
QString CannotMakeSettingsFolder(const QString& folder)
{
    return Translate("sheetwindow", "Nie można utworzyć folderu ustawień %1.").arg(folder);
}

// %1 is the file and %2 the caller's reason; the text also tells the user that the old file was
// left unchanged.
QString CannotWriteSettings(const QString& file, const QString& reason)
{
    return Translate("sheetwindow", "Nie można zapisać ustawień w pliku %1 (%2); został taki, jaki był.")
        .arg(file, reason);
}

} // namespace sheetwindow::settingstexts
