#include "sheetwindow/settings_texts.h"

namespace sheetwindow::settingstexts {

QString Caption(Control control)
{
    switch (control) {
    case Control::PaperGroup:
        return QStringLiteral("Arkusz");
    case Control::Paper:
        return QStringLiteral("&Papier:");
    case Control::CustomWidth:
        return QStringLiteral("Sz&erokość:");
    case Control::CustomHeight:
        return QStringLiteral("W&ysokość:");
    case Control::Count:
        return QStringLiteral("&Liczba tarcz:");
    case Control::FillPage:
        return QStringLiteral("&Cała strona");
    case Control::Part:
        return QStringLiteral("Tarcz&a większa od papieru:");
    case Control::CentreRadius:
        return QStringLiteral("P&romień środka:");
    case Control::ReductionGroup:
        return QStringLiteral("Zmniejszenie tarczy");
    case Control::Reduce:
        return QStringLiteral("&Zmniejsz na inną odległość");
    case Control::FromDistance:
        return QStringLiteral("Z o&dległości:");
    case Control::ToDistance:
        return QStringLiteral("&Na odległość:");
    case Control::Calibre:
        return QStringLiteral("&Kaliber:");
    case Control::MatchGroup:
        return QStringLiteral("Arkusz zawodów");
    case Control::Sighters:
        return QStringLiteral("&Tarcze próbne:");
    case Control::ScoreBoxes:
        return QStringLiteral("P&ola na wynik");
    case Control::Numbers:
        return QStringLiteral("N&umeracja tarcz");
    case Control::CutLines:
        return QStringLiteral("L&inie cięcia");
    case Control::PrintGroup:
        return QStringLiteral("Wydruk");
    case Control::InkSaving:
        return QStringLiteral("O&szczędzanie tuszu");
    case Control::Marks:
        return QStringLiteral("Pasek kontrolny i linia &marginesu");
    }
    return {};
}

QString ToolTip(Control control)
{
    switch (control) {
    case Control::PaperGroup:
        return QStringLiteral("Papier i liczba tarcz na arkuszu.");
    case Control::Paper:
        return QStringLiteral("Papier, na którym arkusz zostanie wydrukowany lub zapisany.");
    case Control::CustomWidth:
        return QStringLiteral("Szerokość własnego papieru w milimetrach (od 10 do 5000).");
    case Control::CustomHeight:
        return QStringLiteral("Wysokość własnego papieru w milimetrach (od 10 do 5000).");
    case Control::Count:
        return QStringLiteral("Ile tarcz narysować; gdy nie mieszczą się na jednym arkuszu, zajmą kolejne.");
    case Control::FillPage:
        return QStringLiteral("Tyle tarcz, ile zmieści się na jednej stronie.");
    case Control::Part:
        return QStringLiteral("Co zrobić z tarczą większą od papieru.");
    case Control::CentreRadius:
        return QStringLiteral("Promień zachowanego środka tarczy w mm; 0 to największy, jaki się mieści.");
    case Control::ReductionGroup:
        return QStringLiteral("Tarcza zmniejszona do strzelania z krótszej odległości.");
    case Control::Reduce:
        return QStringLiteral("Zmniejsza (lub powiększa) tarczę do strzelania z innej odległości.");
    case Control::FromDistance:
        return QStringLiteral("Odległość, na którą tarcza jest przeznaczona, w metrach.");
    case Control::ToDistance:
        return QStringLiteral("Odległość, z której będzie się strzelać, w metrach.");
    case Control::Calibre:
        return QStringLiteral(
            "Kaliber pocisku w mm (powyżej 0, najwyżej 50): brzeg przestrzeliny liczy się do wyniku.");
    case Control::MatchGroup:
        return QStringLiteral("Oznaczenia arkusza do zawodów.");
    case Control::Sighters:
        return QStringLiteral("Ile pierwszych tarcz oznaczyć jako próbne.");
    case Control::ScoreBoxes:
        return QStringLiteral("Pole na nazwisko, datę i wynik obok każdej tarczy.");
    case Control::Numbers:
        return QStringLiteral("Numeruje tarcze po kolei.");
    case Control::CutLines:
        return QStringLiteral("Linie cięcia między tarczami.");
    case Control::PrintGroup:
        return QStringLiteral("Jak arkusz jest drukowany.");
    case Control::InkSaving:
        return QStringLiteral("Czerń jako szarość i ciemne linie pierścieni, by zużyć mniej tuszu.");
    case Control::Marks:
        return QStringLiteral("Pasek kontrolny do sprawdzenia wymiarów i linia opisu na marginesie.");
    }
    return {};
}

QString PrinterPaper(const QString& media, const QString& printer)
{
    return QStringLiteral("%1 – drukarka %2").arg(media, printer);
}

QString CustomPaper() { return QStringLiteral("Własny rozmiar…"); }

QString WholeFace() { return QStringLiteral("Cała tarcza"); }
QString TiledFace() { return QStringLiteral("Na kilku arkuszach"); }
QString CentreOnly() { return QStringLiteral("Tylko środek"); }
QString LargestCentre() { return QStringLiteral("największy"); }

QString MillimetreSuffix() { return QStringLiteral(" mm"); }
QString MetreSuffix() { return QStringLiteral(" m"); }

QString DamagedFileSetAside(const QString& file, const QString& setAside)
{
    return QStringLiteral("Nie można odczytać pliku ustawień %1; odłożono go jako %2, a ustawienia wróciły do "
                          "domyślnych.")
        .arg(file, setAside);
}

QString DamagedFileKept(const QString& file, const QString& reason)
{
    return QStringLiteral("Nie można odczytać pliku ustawień %1 ani go odłożyć (%2); ustawienia wróciły do "
                          "domyślnych.")
        .arg(file, reason);
}

QString CannotMakeSettingsFolder(const QString& folder)
{
    return QStringLiteral("Nie można utworzyć folderu ustawień %1.").arg(folder);
}

QString CannotWriteSettings(const QString& file, const QString& reason)
{
    return QStringLiteral("Nie można zapisać ustawień w pliku %1 (%2); został taki, jaki był.").arg(file, reason);
}

} // namespace sheetwindow::settingstexts
