#include "renderer/texts.h"

#include "platform/base/messagetext.h"
#include "platform/base/sysutils.h"
#include "platform/base/translation.h"

namespace renderer {

// The texts in the user's language; the context is the layer's, "renderer".
using platform::Translate;

QString ApplicationTitleText() { return QStringLiteral("Brovik - rysownik tarcz"); }

QString HeadingText() { return QStringLiteral("TARCZA STRZELECKA"); }

QString CreditText(const QString& title)
{
    return QStringLiteral("Tarcza strzelecka wygenerowana przez ") + QLatin1Char('"') + title + QLatin1Char('"');
}

QString PrintErrorCaption() { return Translate("renderer", "Wystąpił błąd przy próbie drukowania"); }

QString CannotWriteFileText(const QString& fileName, const QString& reason)
{
    return Translate("renderer", "nie można zapisać pliku %1: %2").arg(fileName, reason);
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

QString FileOriginText(const QString& shownPath) { return Translate("renderer", "plik ") + shownPath; }

QString StandardInputOriginText() { return Translate("renderer", "standardowe wejście"); }

QString FaceFaultText(const QString& origin, const QString& fault)
{
    return QStringLiteral("%1: %2").arg(origin, fault);
}

QString ExpectedKindText(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool:
        return Translate("renderer", "wartości logicznej");
    case QJsonValue::Double:
        return Translate("renderer", "liczby");
    case QJsonValue::String:
        return Translate("renderer", "tekstu");
    case QJsonValue::Array:
        return Translate("renderer", "listy");
    default:
        return Translate("renderer", "obiektu");
    }
}

QString FoundKindText(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return Translate("renderer", "wartość logiczna");
    case QJsonValue::Double:
        return Translate("renderer", "liczba");
    case QJsonValue::String:
        return Translate("renderer", "tekst");
    case QJsonValue::Array:
        return Translate("renderer", "lista");
    case QJsonValue::Object:
        return Translate("renderer", "obiekt");
    default:
        return Translate("renderer", "nic");
    }
}

QString JsonSyntaxFaultText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return Translate("renderer", "niezamknięty obiekt");
    case QJsonParseError::MissingNameSeparator:
        return Translate("renderer", "brak dwukropka po kluczu");
    case QJsonParseError::UnterminatedArray:
        return Translate("renderer", "niezamknięta lista");
    case QJsonParseError::MissingValueSeparator:
        return Translate("renderer", "brak przecinka między wartościami");
    case QJsonParseError::IllegalValue:
        return Translate("renderer", "niedozwolona wartość");
    case QJsonParseError::TerminationByNumber:
        return Translate("renderer", "tekst urywa się na liczbie");
    case QJsonParseError::IllegalNumber:
        return Translate("renderer", "niepoprawna liczba");
    case QJsonParseError::IllegalEscapeSequence:
        return Translate("renderer", "niepoprawna sekwencja ucieczki");
    case QJsonParseError::IllegalUTF8String:
        return Translate("renderer", "niepoprawny znak UTF-8");
    case QJsonParseError::UnterminatedString:
        return Translate("renderer", "niezamknięty tekst");
    case QJsonParseError::MissingObject:
        return Translate("renderer", "brak obiektu");
    case QJsonParseError::DeepNesting:
        return Translate("renderer", "zbyt głębokie zagnieżdżenie");
    case QJsonParseError::DocumentTooLarge:
        return Translate("renderer", "dokument jest za duży");
    case QJsonParseError::GarbageAtEnd:
        return Translate("renderer", "nadmiarowe znaki na końcu");
    default:
        return Translate("renderer", "błąd składni");
    }
}

QString JsonPlaceText(qsizetype line, qsizetype column)
{
    return Translate("renderer", "wiersz %1, kolumna %2").arg(line).arg(column);
}

QString NotJsonText(const QString& fault, const QString& place)
{
    return Translate("renderer", "to nie jest poprawny JSON: %1 (%2)").arg(fault, place);
}

QString NotJsonObjectText() { return Translate("renderer", "to nie jest obiekt JSON"); }

QString DuplicateKeyText(const QString& place, const QString& quotedKey, const QString& where)
{
    return Translate("renderer", "%1klucz %2 występuje dwa razy (%3)").arg(place, quotedKey, where);
}

QString UnknownKeyText(const QString& quotedKey) { return Translate("renderer", "nieznany klucz %1").arg(quotedKey); }

QString MissingKeyText(const QString& key) { return Translate("renderer", "brak klucza '%1'").arg(key); }

QString KeyKindText(const QString& key, const QString& expected, const QString& found)
{
    return Translate("renderer", "klucz '%1': oczekiwano %2, jest %3").arg(key, expected, found);
}

QString EmptyKeyText(const QString& key) { return Translate("renderer", "klucz '%1' jest pusty").arg(key); }

QString KeyTooLongText(const QString& key, qsizetype characters, qsizetype longest)
{
    return Translate("renderer", "klucz '%1' jest za długi: %2 (najwyżej %3)")
        .arg(key, platform::CountedText(characters, Translate("renderer", "%n znak", nullptr, characters),
                                        QStringLiteral("znak"), QStringLiteral("znaki"), QStringLiteral("znaków")))
        .arg(longest);
}

QString ControlCharacterText(const QString& key, const QString& codePoint, qsizetype position)
{
    return Translate("renderer", "klucz '%1' zawiera znak sterujący %2 (znak %3)").arg(key, codePoint).arg(position);
}

QString LoneSurrogateText(const QString& key, const QString& codePoint, qsizetype position)
{
    return Translate("renderer", "klucz '%1' zawiera niesparowany surogat %2 (znak %3)")
        .arg(key, codePoint)
        .arg(position);
}

QString NoncharacterText(const QString& key, const QString& codePoint, qsizetype position)
{
    return Translate("renderer", "klucz '%1' zawiera niedozwolony znak %2 (znak %3)").arg(key, codePoint).arg(position);
}

QString FaceNameCharactersText(const QString& quotedName)
{
    return Translate("renderer", "nazwa tarczy %1 może mieć tylko małe litery a–z, cyfry i '-'").arg(quotedName);
}

QString UnknownFederationText(const QString& quotedValue, const QString& known)
{
    return Translate("renderer", "klucz 'federation': nieznana federacja %1 (znane: %2)").arg(quotedValue, known);
}

QString AliasText(qsizetype alias) { return Translate("renderer", "nazwa %1 listy 'aliases'").arg(alias); }

QString TooManyAliasesText(qsizetype aliases, qsizetype most)
{
    return Translate("renderer", "lista 'aliases' ma za dużo nazw: %1 (najwyżej %2)").arg(aliases).arg(most);
}

QString TextExpectedText(const QString& what, const QString& found)
{
    return Translate("renderer", "%1: oczekiwano tekstu, jest %2").arg(what, found);
}

QString EmptyAliasText(const QString& what) { return Translate("renderer", "%1 jest pusta").arg(what); }

QString AliasTooLongText(const QString& what, qsizetype characters, qsizetype longest)
{
    return Translate("renderer", "%1 jest za długa: %2 (najwyżej %3)")
        .arg(what, platform::CountedText(characters, Translate("renderer", "%n znak", nullptr, characters),
                                         QStringLiteral("znak"), QStringLiteral("znaki"), QStringLiteral("znaków")))
        .arg(longest);
}

QString AliasCharactersText(const QString& quotedAlias)
{
    return Translate("renderer", "nazwa %1 z listy 'aliases' może mieć tylko małe litery a–z, cyfry i '-'")
        .arg(quotedAlias);
}

QString AliasIsTheNameText(const QString& quotedAlias)
{
    return Translate("renderer", "nazwa %1 z listy 'aliases' jest nazwą samej tarczy").arg(quotedAlias);
}

QString AliasTwiceText(const QString& quotedAlias)
{
    return Translate("renderer", "nazwa %1 występuje w liście 'aliases' dwa razy").arg(quotedAlias);
}

QString KeyValueText(const QString& key) { return Translate("renderer", "wartość klucza '%1'").arg(key); }

QString ZoneText(qsizetype zone) { return Translate("renderer", "strefa %1").arg(zone); }

QString ZoneDiameterText(qsizetype zone) { return Translate("renderer", "średnica strefy %1").arg(zone); }

QString PointsKeyText() { return Translate("renderer", "klucz 'points'"); }

QString NumberedRingText(qsizetype ring) { return Translate("renderer", "pierścień %1 listy 'numbered'").arg(ring); }

QString NegativeLengthText(const QString& what, const QString& mm)
{
    return Translate("renderer", "%1 nie może być ujemna: %2").arg(what, mm);
}

QString LengthAbove2mText(const QString& what, const QString& mm)
{
    return Translate("renderer", "%1 przekracza 2 m: %2").arg(what, mm);
}

QString NumberExpectedText(const QString& what, const QString& found)
{
    return Translate("renderer", "%1: oczekiwano liczby, jest %2").arg(what, found);
}

QString PointsRangeText(const QString& what, int highest, const QString& number)
{
    return Translate("renderer", "%1 musi być liczbą całkowitą od 0 do %2: %3").arg(what).arg(highest).arg(number);
}

QString ObjectExpectedText(const QString& what, const QString& found)
{
    return Translate("renderer", "%1: oczekiwano obiektu, jest %2").arg(what, found);
}

QString NoZoneText() { return Translate("renderer", "brak strefy: lista 'zones' jest pusta"); }

QString TooManyZonesText(qsizetype zones, qsizetype most)
{
    return Translate("renderer", "za dużo stref: %1 (najwyżej %2)").arg(zones).arg(most);
}

QString ZoneDiameterNotPositiveText(qsizetype zone, const QString& mm)
{
    return Translate("renderer", "średnica strefy %1 musi być większa od zera: %2").arg(zone).arg(mm);
}

QString DiametersNotIncreasingText(const QString& diameter, const QString& previous, qsizetype zone)
{
    return Translate("renderer", "średnice stref nie rosną na zewnątrz: %1 po %2 (strefa %3)")
        .arg(diameter, previous)
        .arg(zone);
}

QString PointsNotDecreasingText(int points, int previous, qsizetype zone)
{
    return Translate("renderer", "wartości stref nie maleją na zewnątrz: %1 po %2 (strefa %3)")
        .arg(points)
        .arg(previous)
        .arg(zone);
}

QString TooManyNumberedText(qsizetype rings, std::size_t zones)
{
    return Translate("renderer", "lista 'numbered' ma więcej pierścieni (%1) niż tarcza stref (%2)")
        .arg(rings)
        .arg(zones);
}

QString NumberedNotAZoneText(int points)
{
    return Translate("renderer", "pierścień %1 z listy 'numbered' nie jest strefą tarczy").arg(points);
}

QString NumberedTwiceText(int points)
{
    return Translate("renderer", "pierścień %1 występuje w liście 'numbered' dwa razy").arg(points);
}

QString BlackLargerThanFaceText(const QString& black, const QString& outer)
{
    return Translate("renderer", "czarne pole (%1) jest większe niż tarcza (%2)").arg(black, outer);
}

QString LineWidthNotPositiveText(const QString& width)
{
    return Translate("renderer", "grubość linii musi być większa od zera: %1").arg(width);
}

QString LabelSizeNotPositiveText(const QString& size)
{
    return Translate("renderer", "wysokość numerów musi być większa od zera: %1").arg(size);
}

QString LineTooThinText(const QString& width, const QString& thinnest)
{
    return Translate("renderer", "grubość linii (%1) jest mniejsza niż %2: tak cienkiej linii drukarka nie "
                                 "położy na papierze")
        .arg(width, thinnest);
}

QString LabelsTooSmallText(const QString& size, const QString& smallest)
{
    return Translate("renderer", "wysokość numerów (%1) jest mniejsza niż %2: tak małych numerów drukarka nie "
                                 "położy na papierze")
        .arg(size, smallest);
}

QString LabelsLargerThanFaceText(const QString& size, const QString& outer)
{
    return Translate("renderer", "wysokość numerów (%1) jest większa niż tarcza (%2)").arg(size, outer);
}

QString LineWiderThanZoneText(const QString& width, std::size_t zone, const QString& band)
{
    return Translate("renderer", "linia (%1) nie mieści się w strefie %2 (szerokość %3)")
        .arg(width)
        .arg(zone)
        .arg(band);
}

QString InnerTenNotPositiveText(const QString& diameter)
{
    return Translate("renderer", "średnica wewnętrznej dziesiątki musi być większa od zera: %1").arg(diameter);
}

QString InnerTenNotInsideText(const QString& diameter, const QString& innermost)
{
    return Translate("renderer", "wewnętrzna dziesiątka (%1) nie jest mniejsza od najmniejszej strefy (%2)")
        .arg(diameter, innermost);
}

QString LineWiderThanInnerTenText(const QString& width, const QString& diameter)
{
    return Translate("renderer", "linia (%1) nie mieści się w wewnętrznej dziesiątce (%2)").arg(width, diameter);
}

QString LabelsDoNotFitText(int points, const QString& size, const QString& band, const QString& largest)
{
    const QString most = !largest.isEmpty()
                             ? Translate("renderer", "; mieszczą się numery najwyżej %1 wysokości").arg(largest)
                             : Translate("renderer", "; nie mieści się w nim żaden numer");
    return Translate("renderer", "numery pierścienia %1 (wysokość %2) nie mieszczą się w jego pasie między "
                                 "liniami (%3)%4")
        .arg(points)
        .arg(size, band, most);
}

QString ChoiceText(const QString& key, const QString& choices, const QString& quotedValue)
{
    return Translate("renderer", "klucz '%1' musi mieć wartość %2: %3").arg(key, choices, quotedValue);
}

QString ChoicesText(const QStringList& quotedValues)
{
    if (quotedValues.size() < 2)
        return quotedValues.value(0);
    return Translate("renderer", "%1 albo %2")
        .arg(quotedValues.mid(0, quotedValues.size() - 1).join(QStringLiteral(", ")), quotedValues.back());
}

QString ColourText(const QString& key, const QString& quotedValue)
{
    return Translate("renderer", "klucz '%1' musi być kolorem w postaci #rrggbb: %2").arg(key, quotedValue);
}

QString XRingNotPositiveText(const QString& diameter)
{
    return Translate("renderer", "średnica pierścienia X musi być większa od zera: %1").arg(diameter);
}

QString XRingNotInsideText(const QString& diameter, const QString& innermost)
{
    return Translate("renderer", "pierścień X (%1) nie jest mniejszy od najmniejszej strefy (%2)")
        .arg(diameter, innermost);
}

QString LineWiderThanXRingText(const QString& width, const QString& diameter)
{
    return Translate("renderer", "linia (%1) nie mieści się w pierścieniu X (%2)").arg(width, diameter);
}

QString XRingWithInnerTenText()
{
    return Translate("renderer",
                     "tarcza ma albo wewnętrzną dziesiątkę ('innerTen'), albo pierścień X ('xRing'), nie oba");
}

QString DecorationText(qsizetype decoration) { return Translate("renderer", "dekoracja %1").arg(decoration); }

QString SpotText(qsizetype spot) { return Translate("renderer", "tarcza %1 listy 'spots'").arg(spot); }

QString CardText() { return Translate("renderer", "karta"); }

QString TooManyDecorationsText(qsizetype decorations, qsizetype most)
{
    return Translate("renderer", "za dużo dekoracji: %1 (najwyżej %2)").arg(decorations).arg(most);
}

QString TooManySpotsText(qsizetype spots, qsizetype most)
{
    return Translate("renderer", "za dużo tarcz w liście 'spots': %1 (najwyżej %2)").arg(spots).arg(most);
}

QString LengthNotPositiveText(const QString& what, const QString& mm)
{
    return Translate("renderer", "%1 musi być większa od zera: %2").arg(what, mm);
}

QString PositionBeyond2mText(const QString& what, const QString& mm)
{
    return Translate("renderer", "%1 leży dalej niż 2 m od środka: %2").arg(what, mm);
}

QString SpotOutsideCardText(const QString& spot, const QString& width, const QString& height)
{
    return Translate("renderer", "%1 wystaje poza kartę (%2 na %3)").arg(spot, width, height);
}

QString FaceOutsideCardText(const QString& outer, const QString& width, const QString& height)
{
    return Translate("renderer", "tarcza (%1) nie mieści się na karcie (%2 na %3)").arg(outer, width, height);
}

QString FaceTitleText(const QString& title)
{
    // The built-in faces' titles are translated in the context "faces"
    // (translations/face_titles.cmake lists them).
    const QByteArray source = title.toUtf8();
    return Translate("faces", source.constData());
}

QString UnreadableText(const QString& origin, const QString& reason)
{
    return Translate("renderer", "%1: nie można odczytać: %2").arg(origin, reason);
}

QString NotAPlainFileText(const QString& origin)
{
    return Translate("renderer", "%1: to nie jest zwykły plik").arg(origin);
}

QString FileTooLargeText(const QString& origin)
{
    return Translate("renderer", "%1: jest za duży (ponad 1 MiB)").arg(origin);
}

QString NoFacesFolderText(const QString& shownFolders)
{
    return Translate("renderer", "nie znaleziono wbudowanych tarcz: żaden z folderów %1 nie ma podfolderu faces")
        .arg(shownFolders);
}

QString NoFaceFilesText(const QString& shownFolder)
{
    return Translate("renderer", "nie znaleziono wbudowanych tarcz: folder %1 nie ma żadnego pliku .json")
        .arg(shownFolder);
}

QString NameNotTheFilesText(const QString& origin, const QString& name)
{
    return Translate("renderer", "%1: nazwa tarczy '%2' nie zgadza się z nazwą pliku").arg(origin, name);
}

QString UnknownFaceText(const QString& quotedName, const QStringList& nearest)
{
    return Translate("renderer", "nieznana tarcza %1; najbliższe nazwy: %2 (wszystkie tarcze: --list-faces)")
        .arg(quotedName, nearest.join(QStringLiteral(", ")));
}

QString AmbiguousAliasText(const QString& quotedAlias, const QStringList& faces)
{
    return Translate("renderer", "nazwa %1 jest inną nazwą kilku tarcz: %2; podaj nazwę tarczy")
        .arg(quotedAlias, faces.join(QStringLiteral(", ")));
}

// --- Laying out a sheet.

QString MarkScoresText(const QString& ring, const QString& reach)
{
    return Translate("renderer", "%1: środek przestrzeliny najwyżej %2 od środka tarczy").arg(ring, reach);
}

QString InnerTenName() { return Translate("renderer", "wewnętrzna dziesiątka"); }

QString InnerTenGenitive() { return Translate("renderer", "wewnętrznej dziesiątki"); }

QString XRingName() { return QStringLiteral("X"); }

QString OuterDiameterText(const QString& diameter) { return Translate("renderer", "średnica zewnętrzna ") + diameter; }

QString ReducedFromText(const QString& from, const QString& to, const QString& calibre, const QString& original)
{
    return Translate("renderer", "zredukowana z %1 na %2, kaliber %3 (oryginał %4)").arg(from, to, calibre, original);
}

QString ReducedFaceText(const QString& face, const QString& from, const QString& to, const QString& calibre)
{
    return Translate("renderer", "tarcza %1 zredukowana z %2 na %3 przy kalibrze %4").arg(face, from, to, calibre);
}

QString RingLinesMergeText(const QString& reduced, const QString& inner, const QString& outer, const QString& gap,
                           const QString& least)
{
    return Translate("renderer", "%1: linie pierścieni %2 i %3 zlewają się (odstęp %4, potrzeba co najmniej %5)")
        .arg(reduced, inner, outer, gap, least);
}

QString NoRingLeftText(const QString& reduced)
{
    return Translate("renderer", "%1 nie ma ani jednego pierścienia, który da się narysować").arg(reduced);
}

QString NearestDistanceText(const QString& distance, const QString& fromOption, const QString& toOption)
{
    return Translate("renderer", "; najbliższa odległość, na której da się ją narysować: %1 (--distance %2:%3)")
        .arg(distance, fromOption, toOption);
}

QString MarksDoNotFitText(const QString& bar, const QString& paper)
{
    return Translate("renderer", "pasek kontrolny %1 nie mieści się na arkuszu %2; bez znaczników: --no-marks")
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

QString WithScoreBoxText(const QString& face) { return Translate("renderer", "%1 z polem na wynik").arg(face); }

QString FaceDoesNotFitText(const QString& face, const QString& paper)
{
    return Translate("renderer", "tarcza %1 nie mieści się na arkuszu %2").arg(face, paper);
}

QString CentreCutText(const QString& ring, const QString& cut, const QString& full)
{
    if (ring.isEmpty())
        return Translate("renderer", "środek tarczy, %1 z %2").arg(cut, full);
    return Translate("renderer", "środek tarczy do pierścienia %1, %2 z %3").arg(ring, cut, full);
}

QString CentreOfCardText(const QString& face)
{
    return Translate("renderer", "--centre działa tylko z tarczą o jednym polu, a %1 ma ich kilka").arg(face);
}

QString CentreRadiusRangeText(const QString& radius, const QString& face, const QString& outer)
{
    return Translate("renderer", "promień --centre to więcej niż 0 i mniej niż promień tarczy %1 (%2), nie %3")
        .arg(face, outer, radius);
}

QString CentreDoesNotFitText(const QString& face, const QString& paper)
{
    return Translate("renderer", "środek tarczy %1 nie mieści się na arkuszu %2").arg(face, paper);
}

QString CentreTooLargeText(const QString& radius, const QString& face, const QString& paper, const QString& largest,
                           const QString& option)
{
    return Translate("renderer", "środek tarczy %1 o promieniu %2 nie mieści się na arkuszu %3; największy, który się "
                                 "mieści: %4 (--centre %5)")
        .arg(face, radius, paper, largest, option);
}

QString FitsOnPaperText(const QString& paper)
{
    return Translate("renderer", "; zmieści się na arkuszu %1 (--paper %1)").arg(paper);
}

QString PaperNeededText(const QString& size)
{
    return Translate("renderer", "; potrzebny arkusz co najmniej %1 mm (--paper %1mm)").arg(size);
}

QString TooManyFacesText(const QString& paper, int most, const QString& face, int count)
{
    // The verb agrees with the count; a translation says the whole with it.
    if (platform::TextsTranslated())
        return Translate("renderer", "na arkuszu %1 mieści się najwyżej %n tarcz %2, a zamówiono %3", nullptr, most)
            .arg(paper, face)
            .arg(count);
    return QStringLiteral("na arkuszu %1 %2 najwyżej %3 %4, a zamówiono %5")
        .arg(paper,
             platform::PluralForm(most, QStringLiteral("mieści się"), QStringLiteral("mieszczą się"),
                                  QStringLiteral("mieści się")),
             platform::CountText(most, QStringLiteral("tarcza"), QStringLiteral("tarcze"), QStringLiteral("tarcz")),
             face)
        .arg(count);
}

QString SighterText() { return Translate("renderer", "PRÓBNA"); }

QStringList ScoreBoxLabels()
{
    return {Translate("renderer", "Nazwisko"), Translate("renderer", "Data"), Translate("renderer", "Wynik")};
}

QString TooManyPagesText(int count, const QString& face, std::int64_t pages, const QString& paper, int most)
{
    return Translate("renderer", "%1 %2 to %3 arkusza %4, a dokument ma najwyżej %5 stron")
        .arg(platform::CountedText(count, Translate("renderer", "%n tarcza", nullptr, count), QStringLiteral("tarcza"),
                                   QStringLiteral("tarcze"), QStringLiteral("tarcz")),
             face,
             platform::CountedText(pages, Translate("renderer", "%n strona", nullptr, pages), QStringLiteral("strona"),
                                   QStringLiteral("strony"), QStringLiteral("stron")),
             paper)
        .arg(most);
}

QString PageOfText(int page, int pages) { return Translate("renderer", "strona %1/%2").arg(page).arg(pages); }

QString TilePageText(int page, int pages, const std::vector<int>& joins)
{
    QStringList numbers;
    for (const int join : joins)
        numbers << QString::number(join);
    QString listed = numbers.value(0);
    if (numbers.size() > 1)
        listed = Translate("renderer", "%1 i %2")
                     .arg(numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")), numbers.back());
    return Translate("renderer", "%1/%2: łączyć z %3").arg(page).arg(pages).arg(listed);
}

QString TilingText(int across, int down, const QString& overlap)
{
    return Translate("renderer", "kafelki %1x%2, zakładka %3, ciąć w jej połowie").arg(across).arg(down).arg(overlap);
}

QString TilesTooSmallText(const QString& face, const QString& paper, const QString& overlap)
{
    return Translate("renderer", "tarczy %1 nie da się rozłożyć na arkusze %2: są węższe niż dwie zakładki %3")
        .arg(face, paper, overlap);
}

QString TooManyTilesText(const QString& face, const QString& paper, std::int64_t pages, int most)
{
    return Translate("renderer", "tarcza %1 zajęłaby %2 arkusza %3, a dokument ma najwyżej %4 stron")
        .arg(face,
             platform::CountedText(pages, Translate("renderer", "%n strona", nullptr, pages), QStringLiteral("strona"),
                                   QStringLiteral("strony"), QStringLiteral("stron")),
             paper)
        .arg(most);
}

QString CalibrationDoesNotFitText(const QString& paper, const QString& width, const QString& height)
{
    return Translate("renderer", "arkusz kalibracji nie mieści się na arkuszu %1: paski potrzebują %2 na %3")
        .arg(paper, width, height);
}

QString CalibrationHeading() { return Translate("renderer", "Arkusz kalibracji drukarki"); }

QString CalibrationUncorrectedText() { return Translate("renderer", "Wydrukowany bez korekty, bez skalowania."); }

QStringList CalibrationCheckText(const QString& correction)
{
    return {Translate("renderer", "Wydruk sprawdzający z korektą %1,").arg(correction),
            Translate("renderer", "bez skalowania. Każdy pasek ma teraz długość podaną"),
            Translate("renderer", "przy nim, od zewnętrznej krawędzi jednej kreski końcowej"),
            Translate("renderer", "do zewnętrznej krawędzi drugiej. Jeśli linijka pokazuje"),
            Translate("renderer", "inaczej, zmierz go i zapisz pomiar jeszcze raz.")};
}

QStringList CalibrationInstructions(const QString& across, const QString& down, const QString& example)
{
    return {Translate("renderer", "Pasek poziomy (X) ma %1, a pionowy (Y) %2,").arg(across, down),
            Translate("renderer", "każdy od zewnętrznej krawędzi jednej kreski końcowej"),
            Translate("renderer", "do zewnętrznej krawędzi drugiej. Zmierz oba, a wynik"),
            Translate("renderer", "zapisz dla tej drukarki w oknie „Kalibracja drukarki…”"),
            Translate("renderer", "albo poleceniem, np.:"),
            Translate("renderer", "tarcza --calibrate KOLEJKA --measured %1").arg(example),
            Translate("renderer", "Każdy następny wydruk na tej kolejce (tarcza --print)"),
            Translate("renderer", "jest wtedy poprawiany w obu kierunkach.")};
}

QString TypefaceMissingText()
{
    return Translate("renderer", "nie ma czcionki DejaVu Sans (pakiet fonts-dejavu-core)");
}

} // namespace renderer
