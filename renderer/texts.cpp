#include "renderer/texts.h"

#include "platform/base/messagetext.h"
#include "platform/base/sysutils.h"

namespace renderer {

QString ApplicationTitleText() { return QStringLiteral("Brovik - rysownik tarcz"); }

QString HeadingText() { return QStringLiteral("TARCZA STRZELECKA"); }

QString CreditText(const QString& title)
{
    return QStringLiteral("Tarcza strzelecka wygenerowana przez ") + QLatin1Char('"') + title + QLatin1Char('"');
}

QString PrintErrorCaption() { return QStringLiteral("Wystąpił błąd przy próbie drukowania"); }

QString CannotWriteFileText(const QString& fileName, const QString& reason)
{
    return QStringLiteral("nie można zapisać pliku %1: %2").arg(fileName, reason);
}

QString JobTitle(std::int32_t copies)
{
    return QStringLiteral("Tarcza strzelecka x") + platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

QString FaceJobTitle(const QString& face, std::int32_t copies)
{
    return QStringLiteral("Tarcza strzelecka ") + face + QStringLiteral(" x") +
           platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

QString CalibrationJobTitle(std::int32_t copies)
{
    return QStringLiteral("Arkusz kalibracji x") + platform::IntToStr(static_cast<std::int64_t>(copies) + 1);
}

// --- Reading a face.

QString FileOriginText(const QString& shownPath) { return QStringLiteral("plik ") + shownPath; }

QString StandardInputOriginText() { return QStringLiteral("standardowe wejście"); }

QString FaceFaultText(const QString& origin, const QString& fault)
{
    return QStringLiteral("%1: %2").arg(origin, fault);
}

QString ExpectedKindText(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool:
        return QStringLiteral("wartości logicznej");
    case QJsonValue::Double:
        return QStringLiteral("liczby");
    case QJsonValue::String:
        return QStringLiteral("tekstu");
    case QJsonValue::Array:
        return QStringLiteral("listy");
    default:
        return QStringLiteral("obiektu");
    }
}

QString FoundKindText(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("wartość logiczna");
    case QJsonValue::Double:
        return QStringLiteral("liczba");
    case QJsonValue::String:
        return QStringLiteral("tekst");
    case QJsonValue::Array:
        return QStringLiteral("lista");
    case QJsonValue::Object:
        return QStringLiteral("obiekt");
    default:
        return QStringLiteral("nic");
    }
}

QString JsonSyntaxFaultText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("niezamknięty obiekt");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("brak dwukropka po kluczu");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("niezamknięta lista");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("brak przecinka między wartościami");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("niedozwolona wartość");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("tekst urywa się na liczbie");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("niepoprawna liczba");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("niepoprawna sekwencja ucieczki");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("niepoprawny znak UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("niezamknięty tekst");
    case QJsonParseError::MissingObject:
        return QStringLiteral("brak obiektu");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("zbyt głębokie zagnieżdżenie");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("dokument jest za duży");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("nadmiarowe znaki na końcu");
    default:
        return QStringLiteral("błąd składni");
    }
}

QString JsonPlaceText(qsizetype line, qsizetype column)
{
    return QStringLiteral("wiersz %1, kolumna %2").arg(line).arg(column);
}

QString NotJsonText(const QString& fault, const QString& place)
{
    return QStringLiteral("to nie jest poprawny JSON: %1 (%2)").arg(fault, place);
}

QString NotJsonObjectText() { return QStringLiteral("to nie jest obiekt JSON"); }

QString DuplicateKeyText(const QString& place, const QString& quotedKey, const QString& where)
{
    return QStringLiteral("%1klucz %2 występuje dwa razy (%3)").arg(place, quotedKey, where);
}

QString UnknownKeyText(const QString& quotedKey) { return QStringLiteral("nieznany klucz %1").arg(quotedKey); }

QString MissingKeyText(const QString& key) { return QStringLiteral("brak klucza '%1'").arg(key); }

QString KeyKindText(const QString& key, const QString& expected, const QString& found)
{
    return QStringLiteral("klucz '%1': oczekiwano %2, jest %3").arg(key, expected, found);
}

QString EmptyKeyText(const QString& key) { return QStringLiteral("klucz '%1' jest pusty").arg(key); }

QString KeyTooLongText(const QString& key, qsizetype characters, qsizetype longest)
{
    return QStringLiteral("klucz '%1' jest za długi: %2 (najwyżej %3)")
        .arg(key,
             platform::CountText(characters, QStringLiteral("znak"), QStringLiteral("znaki"), QStringLiteral("znaków")))
        .arg(longest);
}

QString ControlCharacterText(const QString& key, const QString& codePoint, qsizetype position)
{
    return QStringLiteral("klucz '%1' zawiera znak sterujący %2 (znak %3)").arg(key, codePoint).arg(position);
}

QString LoneSurrogateText(const QString& key, const QString& codePoint, qsizetype position)
{
    return QStringLiteral("klucz '%1' zawiera niesparowany surogat %2 (znak %3)").arg(key, codePoint).arg(position);
}

QString NoncharacterText(const QString& key, const QString& codePoint, qsizetype position)
{
    return QStringLiteral("klucz '%1' zawiera niedozwolony znak %2 (znak %3)").arg(key, codePoint).arg(position);
}

QString FaceNameCharactersText(const QString& quotedName)
{
    return QStringLiteral("nazwa tarczy %1 może mieć tylko małe litery a–z, cyfry i '-'").arg(quotedName);
}

QString UnknownFederationText(const QString& quotedValue, const QString& known)
{
    return QStringLiteral("klucz 'federation': nieznana federacja %1 (znane: %2)").arg(quotedValue, known);
}

QString AliasText(qsizetype alias) { return QStringLiteral("nazwa %1 listy 'aliases'").arg(alias); }

QString TooManyAliasesText(qsizetype aliases, qsizetype most)
{
    return QStringLiteral("lista 'aliases' ma za dużo nazw: %1 (najwyżej %2)").arg(aliases).arg(most);
}

QString TextExpectedText(const QString& what, const QString& found)
{
    return QStringLiteral("%1: oczekiwano tekstu, jest %2").arg(what, found);
}

QString EmptyAliasText(const QString& what) { return QStringLiteral("%1 jest pusta").arg(what); }

QString AliasTooLongText(const QString& what, qsizetype characters, qsizetype longest)
{
    return QStringLiteral("%1 jest za długa: %2 (najwyżej %3)")
        .arg(what,
             platform::CountText(characters, QStringLiteral("znak"), QStringLiteral("znaki"), QStringLiteral("znaków")))
        .arg(longest);
}

QString AliasCharactersText(const QString& quotedAlias)
{
    return QStringLiteral("nazwa %1 z listy 'aliases' może mieć tylko małe litery a–z, cyfry i '-'").arg(quotedAlias);
}

QString AliasIsTheNameText(const QString& quotedAlias)
{
    return QStringLiteral("nazwa %1 z listy 'aliases' jest nazwą samej tarczy").arg(quotedAlias);
}

QString AliasTwiceText(const QString& quotedAlias)
{
    return QStringLiteral("nazwa %1 występuje w liście 'aliases' dwa razy").arg(quotedAlias);
}

QString KeyValueText(const QString& key) { return QStringLiteral("wartość klucza '%1'").arg(key); }

QString ZoneText(qsizetype zone) { return QStringLiteral("strefa %1").arg(zone); }

QString ZoneDiameterText(qsizetype zone) { return QStringLiteral("średnica strefy %1").arg(zone); }

QString PointsKeyText() { return QStringLiteral("klucz 'points'"); }

QString NumberedRingText(qsizetype ring) { return QStringLiteral("pierścień %1 listy 'numbered'").arg(ring); }

QString NegativeLengthText(const QString& what, const QString& mm)
{
    return QStringLiteral("%1 nie może być ujemna: %2").arg(what, mm);
}

QString LengthAbove2mText(const QString& what, const QString& mm)
{
    return QStringLiteral("%1 przekracza 2 m: %2").arg(what, mm);
}

QString NumberExpectedText(const QString& what, const QString& found)
{
    return QStringLiteral("%1: oczekiwano liczby, jest %2").arg(what, found);
}

QString PointsRangeText(const QString& what, int highest, const QString& number)
{
    return QStringLiteral("%1 musi być liczbą całkowitą od 0 do %2: %3").arg(what).arg(highest).arg(number);
}

QString ObjectExpectedText(const QString& what, const QString& found)
{
    return QStringLiteral("%1: oczekiwano obiektu, jest %2").arg(what, found);
}

QString NoZoneText() { return QStringLiteral("brak strefy: lista 'zones' jest pusta"); }

QString TooManyZonesText(qsizetype zones, qsizetype most)
{
    return QStringLiteral("za dużo stref: %1 (najwyżej %2)").arg(zones).arg(most);
}

QString ZoneDiameterNotPositiveText(qsizetype zone, const QString& mm)
{
    return QStringLiteral("średnica strefy %1 musi być większa od zera: %2").arg(zone).arg(mm);
}

QString DiametersNotIncreasingText(const QString& diameter, const QString& previous, qsizetype zone)
{
    return QStringLiteral("średnice stref nie rosną na zewnątrz: %1 po %2 (strefa %3)")
        .arg(diameter, previous)
        .arg(zone);
}

QString PointsNotDecreasingText(int points, int previous, qsizetype zone)
{
    return QStringLiteral("wartości stref nie maleją na zewnątrz: %1 po %2 (strefa %3)")
        .arg(points)
        .arg(previous)
        .arg(zone);
}

QString TooManyNumberedText(qsizetype rings, std::size_t zones)
{
    return QStringLiteral("lista 'numbered' ma więcej pierścieni (%1) niż tarcza stref (%2)").arg(rings).arg(zones);
}

QString NumberedNotAZoneText(int points)
{
    return QStringLiteral("pierścień %1 z listy 'numbered' nie jest strefą tarczy").arg(points);
}

QString NumberedTwiceText(int points)
{
    return QStringLiteral("pierścień %1 występuje w liście 'numbered' dwa razy").arg(points);
}

QString BlackLargerThanFaceText(const QString& black, const QString& outer)
{
    return QStringLiteral("czarne pole (%1) jest większe niż tarcza (%2)").arg(black, outer);
}

QString LineWidthNotPositiveText(const QString& width)
{
    return QStringLiteral("grubość linii musi być większa od zera: %1").arg(width);
}

QString LabelSizeNotPositiveText(const QString& size)
{
    return QStringLiteral("wysokość numerów musi być większa od zera: %1").arg(size);
}

QString LineTooThinText(const QString& width, const QString& thinnest)
{
    return QStringLiteral("grubość linii (%1) jest mniejsza niż %2: tak cienkiej linii drukarka nie "
                          "położy na papierze")
        .arg(width, thinnest);
}

QString LabelsTooSmallText(const QString& size, const QString& smallest)
{
    return QStringLiteral("wysokość numerów (%1) jest mniejsza niż %2: tak małych numerów drukarka nie "
                          "położy na papierze")
        .arg(size, smallest);
}

QString LabelsLargerThanFaceText(const QString& size, const QString& outer)
{
    return QStringLiteral("wysokość numerów (%1) jest większa niż tarcza (%2)").arg(size, outer);
}

QString LineWiderThanZoneText(const QString& width, std::size_t zone, const QString& band)
{
    return QStringLiteral("linia (%1) nie mieści się w strefie %2 (szerokość %3)").arg(width).arg(zone).arg(band);
}

QString InnerTenNotPositiveText(const QString& diameter)
{
    return QStringLiteral("średnica wewnętrznej dziesiątki musi być większa od zera: %1").arg(diameter);
}

QString InnerTenNotInsideText(const QString& diameter, const QString& innermost)
{
    return QStringLiteral("wewnętrzna dziesiątka (%1) nie jest mniejsza od najmniejszej strefy (%2)")
        .arg(diameter, innermost);
}

QString LineWiderThanInnerTenText(const QString& width, const QString& diameter)
{
    return QStringLiteral("linia (%1) nie mieści się w wewnętrznej dziesiątce (%2)").arg(width, diameter);
}

QString LabelsDoNotFitText(int points, const QString& size, const QString& band, const QString& largest)
{
    const QString most = !largest.isEmpty() ? QStringLiteral("; mieszczą się numery najwyżej %1 wysokości").arg(largest)
                                            : QStringLiteral("; nie mieści się w nim żaden numer");
    return QStringLiteral("numery pierścienia %1 (wysokość %2) nie mieszczą się w jego pasie między "
                          "liniami (%3)%4")
        .arg(points)
        .arg(size, band, most);
}

QString ChoiceText(const QString& key, const QString& choices, const QString& quotedValue)
{
    return QStringLiteral("klucz '%1' musi mieć wartość %2: %3").arg(key, choices, quotedValue);
}

QString ColourText(const QString& key, const QString& quotedValue)
{
    return QStringLiteral("klucz '%1' musi być kolorem w postaci #rrggbb: %2").arg(key, quotedValue);
}

QString XRingNotPositiveText(const QString& diameter)
{
    return QStringLiteral("średnica pierścienia X musi być większa od zera: %1").arg(diameter);
}

QString XRingNotInsideText(const QString& diameter, const QString& innermost)
{
    return QStringLiteral("pierścień X (%1) nie jest mniejszy od najmniejszej strefy (%2)").arg(diameter, innermost);
}

QString LineWiderThanXRingText(const QString& width, const QString& diameter)
{
    return QStringLiteral("linia (%1) nie mieści się w pierścieniu X (%2)").arg(width, diameter);
}

QString XRingWithInnerTenText()
{
    return QStringLiteral("tarcza ma albo wewnętrzną dziesiątkę ('innerTen'), albo pierścień X ('xRing'), nie oba");
}

QString DecorationText(qsizetype decoration) { return QStringLiteral("dekoracja %1").arg(decoration); }

QString SpotText(qsizetype spot) { return QStringLiteral("tarcza %1 listy 'spots'").arg(spot); }

QString CardText() { return QStringLiteral("karta"); }

QString TooManyDecorationsText(qsizetype decorations, qsizetype most)
{
    return QStringLiteral("za dużo dekoracji: %1 (najwyżej %2)").arg(decorations).arg(most);
}

QString TooManySpotsText(qsizetype spots, qsizetype most)
{
    return QStringLiteral("za dużo tarcz w liście 'spots': %1 (najwyżej %2)").arg(spots).arg(most);
}

QString LengthNotPositiveText(const QString& what, const QString& mm)
{
    return QStringLiteral("%1 musi być większa od zera: %2").arg(what, mm);
}

QString PositionBeyond2mText(const QString& what, const QString& mm)
{
    return QStringLiteral("%1 leży dalej niż 2 m od środka: %2").arg(what, mm);
}

QString SpotOutsideCardText(const QString& spot, const QString& width, const QString& height)
{
    return QStringLiteral("%1 wystaje poza kartę (%2 na %3)").arg(spot, width, height);
}

QString FaceOutsideCardText(const QString& outer, const QString& width, const QString& height)
{
    return QStringLiteral("tarcza (%1) nie mieści się na karcie (%2 na %3)").arg(outer, width, height);
}

QString UnreadableText(const QString& origin, const QString& reason)
{
    return QStringLiteral("%1: nie można odczytać: %2").arg(origin, reason);
}

QString NotAPlainFileText(const QString& origin) { return QStringLiteral("%1: to nie jest zwykły plik").arg(origin); }

QString FileTooLargeText(const QString& origin) { return QStringLiteral("%1: jest za duży (ponad 1 MiB)").arg(origin); }

QString NoFacesFolderText(const QString& shownFolders)
{
    return QStringLiteral("nie znaleziono wbudowanych tarcz: żaden z folderów %1 nie ma podfolderu faces")
        .arg(shownFolders);
}

QString NoFaceFilesText(const QString& shownFolder)
{
    return QStringLiteral("nie znaleziono wbudowanych tarcz: folder %1 nie ma żadnego pliku .json").arg(shownFolder);
}

QString NameNotTheFilesText(const QString& origin, const QString& name)
{
    return QStringLiteral("%1: nazwa tarczy '%2' nie zgadza się z nazwą pliku").arg(origin, name);
}

QString UnknownFaceText(const QString& quotedName, const QStringList& nearest)
{
    return QStringLiteral("nieznana tarcza %1; najbliższe nazwy: %2 (wszystkie tarcze: --list-faces)")
        .arg(quotedName, nearest.join(QStringLiteral(", ")));
}

QString AmbiguousAliasText(const QString& quotedAlias, const QStringList& faces)
{
    return QStringLiteral("nazwa %1 jest inną nazwą kilku tarcz: %2; podaj nazwę tarczy")
        .arg(quotedAlias, faces.join(QStringLiteral(", ")));
}

// --- Laying out a sheet.

QString MarkScoresText(const QString& ring, const QString& reach)
{
    return QStringLiteral("%1: środek przestrzeliny najwyżej %2 od środka tarczy").arg(ring, reach);
}

QString InnerTenName() { return QStringLiteral("wewnętrzna dziesiątka"); }

QString InnerTenGenitive() { return QStringLiteral("wewnętrznej dziesiątki"); }

QString XRingName() { return QStringLiteral("X"); }

QString OuterDiameterText(const QString& diameter) { return QStringLiteral("średnica zewnętrzna ") + diameter; }

QString ReducedFromText(const QString& from, const QString& to, const QString& calibre, const QString& original)
{
    return QStringLiteral("zredukowana z %1 na %2, kaliber %3 (oryginał %4)").arg(from, to, calibre, original);
}

QString ReducedFaceText(const QString& face, const QString& from, const QString& to, const QString& calibre)
{
    return QStringLiteral("tarcza %1 zredukowana z %2 na %3 przy kalibrze %4").arg(face, from, to, calibre);
}

QString RingLinesMergeText(const QString& reduced, const QString& inner, const QString& outer, const QString& gap,
                           const QString& least)
{
    return QStringLiteral("%1: linie pierścieni %2 i %3 zlewają się (odstęp %4, potrzeba co najmniej %5)")
        .arg(reduced, inner, outer, gap, least);
}

QString NoRingLeftText(const QString& reduced)
{
    return QStringLiteral("%1 nie ma ani jednego pierścienia, który da się narysować").arg(reduced);
}

QString NearestDistanceText(const QString& distance, const QString& fromOption, const QString& toOption)
{
    return QStringLiteral("; najbliższa odległość, na której da się ją narysować: %1 (--distance %2:%3)")
        .arg(distance, fromOption, toOption);
}

QString MarksDoNotFitText(const QString& bar, const QString& paper)
{
    return QStringLiteral("pasek kontrolny %1 nie mieści się na arkuszu %2; bez znaczników: --no-marks")
        .arg(bar, paper);
}

QString FaceOnPaperText(const QString& face, const QString& diameter)
{
    return QStringLiteral("%1 (%2)").arg(face, diameter);
}

QString CardSizeText(const QString& width, const QString& height)
{
    return QStringLiteral("%1x%2 mm").arg(width, height);
}

QString WithScoreBoxText(const QString& face) { return QStringLiteral("%1 z polem na wynik").arg(face); }

QString FaceDoesNotFitText(const QString& face, const QString& paper)
{
    return QStringLiteral("tarcza %1 nie mieści się na arkuszu %2").arg(face, paper);
}

QString CentreCutText(const QString& ring, const QString& cut, const QString& full)
{
    if (ring.isEmpty())
        return QStringLiteral("środek tarczy, %1 z %2").arg(cut, full);
    return QStringLiteral("środek tarczy do pierścienia %1, %2 z %3").arg(ring, cut, full);
}

QString CentreOfCardText(const QString& face)
{
    return QStringLiteral("--centre działa tylko z tarczą o jednym polu, a %1 ma ich kilka").arg(face);
}

QString CentreRadiusRangeText(const QString& radius, const QString& face, const QString& outer)
{
    return QStringLiteral("promień --centre to więcej niż 0 i mniej niż promień tarczy %1 (%2), nie %3")
        .arg(face, outer, radius);
}

QString CentreDoesNotFitText(const QString& face, const QString& paper)
{
    return QStringLiteral("środek tarczy %1 nie mieści się na arkuszu %2").arg(face, paper);
}

QString CentreTooLargeText(const QString& radius, const QString& face, const QString& paper, const QString& largest,
                           const QString& option)
{
    return QStringLiteral("środek tarczy %1 o promieniu %2 nie mieści się na arkuszu %3; największy, który się "
                          "mieści: %4 (--centre %5)")
        .arg(face, radius, paper, largest, option);
}

QString FitsOnPaperText(const QString& paper)
{
    return QStringLiteral("; zmieści się na arkuszu %1 (--paper %1)").arg(paper);
}

QString PaperNeededText(const QString& size)
{
    return QStringLiteral("; potrzebny arkusz co najmniej %1 mm (--paper %1mm)").arg(size);
}

QString TooManyFacesText(const QString& paper, int most, const QString& face, int count)
{
    return QStringLiteral("na arkuszu %1 %2 najwyżej %3 %4, a zamówiono %5")
        .arg(paper,
             platform::PluralForm(most, QStringLiteral("mieści się"), QStringLiteral("mieszczą się"),
                                  QStringLiteral("mieści się")),
             platform::CountText(most, QStringLiteral("tarcza"), QStringLiteral("tarcze"), QStringLiteral("tarcz")),
             face)
        .arg(count);
}

QString SighterText() { return QStringLiteral("PRÓBNA"); }

QStringList ScoreBoxLabels() { return {QStringLiteral("Nazwisko"), QStringLiteral("Data"), QStringLiteral("Wynik")}; }

QString TooManyPagesText(int count, const QString& face, std::int64_t pages, const QString& paper, int most)
{
    return QStringLiteral("%1 %2 to %3 arkusza %4, a dokument ma najwyżej %5 stron")
        .arg(platform::CountText(count, QStringLiteral("tarcza"), QStringLiteral("tarcze"), QStringLiteral("tarcz")),
             face,
             platform::CountText(pages, QStringLiteral("strona"), QStringLiteral("strony"), QStringLiteral("stron")),
             paper)
        .arg(most);
}

QString PageOfText(int page, int pages) { return QStringLiteral("strona %1/%2").arg(page).arg(pages); }

QString TilePageText(int page, int pages, const std::vector<int>& joins)
{
    QStringList numbers;
    for (const int join : joins)
        numbers << QString::number(join);
    QString listed = numbers.value(0);
    if (numbers.size() > 1)
        listed = numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" i ") + numbers.back();
    return QStringLiteral("%1/%2: łączyć z %3").arg(page).arg(pages).arg(listed);
}

QString TilingText(int across, int down, const QString& overlap)
{
    return QStringLiteral("kafelki %1x%2, zakładka %3, ciąć w jej połowie").arg(across).arg(down).arg(overlap);
}

QString TilesTooSmallText(const QString& face, const QString& paper, const QString& overlap)
{
    return QStringLiteral("tarczy %1 nie da się rozłożyć na arkusze %2: są węższe niż dwie zakładki %3")
        .arg(face, paper, overlap);
}

QString TooManyTilesText(const QString& face, const QString& paper, std::int64_t pages, int most)
{
    return QStringLiteral("tarcza %1 zajęłaby %2 arkusza %3, a dokument ma najwyżej %4 stron")
        .arg(face,
             platform::CountText(pages, QStringLiteral("strona"), QStringLiteral("strony"), QStringLiteral("stron")),
             paper)
        .arg(most);
}

QString CalibrationDoesNotFitText(const QString& paper, const QString& width, const QString& height)
{
    return QStringLiteral("arkusz kalibracji nie mieści się na arkuszu %1: paski potrzebują %2 na %3")
        .arg(paper, width, height);
}

QString CalibrationHeading() { return QStringLiteral("Arkusz kalibracji drukarki"); }

QString CalibrationUncorrectedText() { return QStringLiteral("Wydrukowany bez korekty, bez skalowania."); }

QStringList CalibrationCheckText(const QString& correction)
{
    return {QStringLiteral("Wydruk sprawdzający z korektą %1,").arg(correction),
            QStringLiteral("bez skalowania. Każdy pasek ma teraz długość podaną"),
            QStringLiteral("przy nim, od zewnętrznej krawędzi jednej kreski końcowej"),
            QStringLiteral("do zewnętrznej krawędzi drugiej. Jeśli linijka pokazuje"),
            QStringLiteral("inaczej, zmierz go i zapisz pomiar jeszcze raz.")};
}

QStringList CalibrationInstructions(const QString& across, const QString& down, const QString& example)
{
    return {QStringLiteral("Pasek poziomy (X) ma %1, a pionowy (Y) %2,").arg(across, down),
            QStringLiteral("każdy od zewnętrznej krawędzi jednej kreski końcowej"),
            QStringLiteral("do zewnętrznej krawędzi drugiej. Zmierz oba, a wynik"),
            QStringLiteral("zapisz dla tej drukarki w oknie „Kalibracja drukarki…”"),
            QStringLiteral("albo poleceniem, np.:"),
            QStringLiteral("tarcza --calibrate KOLEJKA --measured %1").arg(example),
            QStringLiteral("Każdy następny wydruk na tej kolejce (tarcza --print)"),
            QStringLiteral("jest wtedy poprawiany w obu kierunkach.")};
}

QString TypefaceMissingText() { return QStringLiteral("nie ma czcionki DejaVu Sans (pakiet fonts-dejavu-core)"); }

} // namespace renderer
