/*
 * Builds every text the command-line program shows, one function per message, from the pieces the
 * caller passes in. Each function fills a fixed Polish template with QString::arg or joins strings
 * directly, and returns the result. None prints anything or keeps state, so they can be called in
 * any order. Texts that stand as whole lines (the error and version lines and the calibration
 * reports) end in a newline. The rest are pieces that callers wrap or join, such as OptionsFault's
 * result passed on to ErrorLine.
 */
#include "cli/texts.h"

#include "platform/base/messagetext.h"

namespace cli::texts {

// The program-name prefix and the trailing newline make this the finished line, so the error given
// should carry neither. For example, "nieznana opcja: --x" becomes "tarcza: nieznana opcja:
// --x\n".
QString ErrorLine(const QString& error) { return QStringLiteral("tarcza: %1\n").arg(error); }

QString VersionLine(const QString& version) { return QStringLiteral("tarcza %1\n").arg(version); }

// Adds a second line naming --help but no trailing newline, so the result is meant to go through
// ErrorLine, which adds the prefix and the final newline. Joining the strings directly instead of
// using arg keeps a percent sign in the error from being read as a marker.
QString OptionsFault(const QString& error) { return error + QStringLiteral("\nOpis opcji: tarcza --help"); }

// The eleven defaults arrive already formatted as text and fill %1 to %11 in the order of the
// parameters.
QString Help(const QString& side, const QString& spacing, const QString& step, const QString& scoring,
             const QString& filled, const QString& background, const QString& lines, const QString& text,
             const QString& heading, const QString& output, const QString& dpi)
{
    // The variadic QString::arg fills all eleven markers in one pass. That is why %10 and %11 are
    // read as two-digit markers rather than %1 followed by a digit. It also means a heading that
    // itself contains something like "%2" is copied as typed instead of being replaced again.
    return QStringLiteral("Użycie: tarcza [OPCJE]\n"
                          "Rysuje tarczę strzelecką i zapisuje ją jako PNG, PDF albo SVG.\n"
                          "\n"
                          "Tarcza w pikselach, jak w oknie programu:\n"
                          "  --side N        bok obrazu w pikselach (domyślnie %1)\n"
                          "  --spacing N     odstęp pomiędzy liniami w pikselach (domyślnie %2)\n"
                          "  --step N        skok punktacji między pierścieniami (domyślnie %3)\n"
                          "  --scoring N     punktacja pierścienia środkowego (domyślnie %4)\n"
                          "  --filled N      liczba zapełnionych pierścieni wewnętrznych (domyślnie %5)\n"
                          "  --background C  kolor tła jako RRGGBB (domyślnie %6)\n"
                          "  --lines C       kolor linii jako RRGGBB (domyślnie %7)\n"
                          "  --text C        kolor czcionki jako RRGGBB (domyślnie %8)\n"
                          "  --heading TEKST nagłówek (domyślnie \"%9\")\n"
                          "\n"
                          "Tarcze w prawdziwym rozmiarze, na arkuszu:\n"
                          "  --face NAZWA       tarcza wbudowana, systemowa albo użytkownika, po nazwie\n"
                          "                     albo innej nazwie, np. ar10 (ich lista: --list-faces)\n"
                          "  --face-file PLIK   tarcza opisana w pliku JSON (- to standardowe wejście)\n"
                          "  --list-faces [SŁOWO...]\n"
                          "                     wypisuje tarcze według federacji: nazwy, średnice, czarne\n"
                          "                     pole, 10 i źródło; słowa zawężają listę (każde musi pasować\n"
                          "                     do nazwy, innej nazwy, opisu albo federacji), np. nra pistol\n"
                          "  --paper P          arkusz: A4, A3, A5, Letter, Legal albo SZERxWYSmm (domyślnie A4)\n"
                          "  --count N          liczba tarcz na arkuszu (domyślnie 1)\n"
                          "  --distance Z:NA    tarcza zredukowana z odległości Z m na NA m, np. 10:5\n"
                          "  --calibre D        kaliber w mm, wymagany przy --distance, np. 4.5\n"
                          "  --centre [R]       tylko środek tarczy do R mm od jej środka (bez R: największy,\n"
                          "                     jaki mieści się na arkuszu); pierścienie w prawdziwym\n"
                          "                     rozmiarze, cięcie zaznaczone cienkim okręgiem\n"
                          "  --no-marks         bez paska kontrolnego 100 mm i opisu na marginesie\n"
                          "  --sighters N       pierwsze N tarcz to tarcze próbne: czarny ukośny pasek\n"
                          "                     w prawym górnym rogu i napis PRÓBNA (od 0 do --count)\n"
                          "  --score-boxes      przy każdej tarczy pole na nazwisko, datę i wynik\n"
                          "  --number           tarcze ponumerowane (1, 2, ...; próbne pierwsze)\n"
                          "  --cut-lines        przerywane linie cięcia między tarczami\n"
                          "  --tile             tarcza większa niż arkusz na kilku arkuszach (z zakładką\n"
                          "                     10 mm): znaczniki cięcia, krzyżyki do łączenia i mapa\n"
                          "  --ink light        oszczędzanie tuszu: czarne pole szare (#999999), linie\n"
                          "                     i numery w nim ciemne, kolorowe pasy w połowie jaśniejsze\n"
                          "                     (domyślnie full: tarcza jak w przepisach)\n"
                          "\n"
                          "Drukowanie (przez CUPS, zamiast zapisu do pliku):\n"
                          "  --print [KOLEJKA]  drukuje na kolejce (bez nazwy: na domyślnej); tarcze z --face\n"
                          "                     w prawdziwym rozmiarze, w rozdzielczości drukarki, bez skalowania\n"
                          "  --copies N         liczba kopii wydruku (domyślnie 1)\n"
                          "  --calibration-sheet  arkusz kalibracji: pasek poziomy i pionowy, każdy najdłuższy,\n"
                          "                     jaki mieści się na arkuszu, w pełnych centymetrach\n"
                          "                     (z --print albo do pliku z -o)\n"
                          "  --calibrate KOLEJKA --measured SZERxWYS\n"
                          "                     zapisuje zmierzone długości pasków arkusza kalibracji tej\n"
                          "                     kolejki w mm (każda od 90 % do 110 % długości paska; z arkuszy\n"
                          "                     ze 100 mm paskami od 90 do 110); następne wydruki na tej\n"
                          "                     kolejce są poprawiane o X/SZER poziomo i Y/WYS pionowo\n"
                          "  --calibrate KOLEJKA --reset   usuwa kalibrację kolejki\n"
                          "\n"
                          "Wspólne:\n"
                          "  -o PLIK         plik wynikowy; .pdf daje PDF, .svg SVG, inne nazwy PNG;\n"
                          "                  - to standardowe wyjście (domyślnie %10)\n"
                          "  --format F      png, pdf albo svg zamiast końcówki nazwy (wymagany przy -o -)\n"
                          "  --dpi N         rozdzielczość PNG i PDF obrazu, także przeliczania mm i in na piksele\n"
                          "                  (domyślnie %11)\n"
                          "  -h, --help      ten opis\n"
                          "  --version       wersja programu\n"
                          "\n"
                          "Długości (--side, --spacing) przyjmują jednostkę: px (domyślnie), mm albo in,\n"
                          "np. --side 150mm --spacing 7mm --dpi 600.\n"
                          "Tarcza zawsze ma swój rozmiar: gdy tarcze nie mieszczą się na arkuszu,\n"
                          "nic nie jest zapisywane.\n"
                          "Własne tarcze (pliki NAZWA.json) leżą w $XDG_DATA_HOME/rysownik-tarcz/faces\n"
                          "(domyślnie ~/.local/share/rysownik-tarcz/faces) i zastępują tarcze systemowe\n"
                          "($XDG_DATA_DIRS/rysownik-tarcz/faces) oraz wbudowane o tej samej nazwie.\n"
                          "\n"
                          "Kod wyjścia: 0 gdy obraz zapisano lub wydrukowano, 1 przy błędzie rysowania,\n"
                          "zapisu lub drukowania, gdy tarcze nie mieszczą się na arkuszu albo gdy\n"
                          "--list-faces nie znajduje żadnej tarczy, 2 przy złych opcjach.\n")
        .arg(side, spacing, step, scoring, filled, background, lines, text, heading, output, dpi);
}

QString UnknownOption(const QString& option) { return QStringLiteral("nieznana opcja: %1").arg(option); }

QString TakesNoValue(const QString& option) { return QStringLiteral("opcja %1 nie przyjmuje wartości").arg(option); }

QString NeedsValue(const QString& option) { return QStringLiteral("opcja %1 wymaga wartości").arg(option); }

QString NeedsFileName() { return QStringLiteral("opcja -o wymaga nazwy pliku"); }

QString NeedsName(const QString& option) { return QStringLiteral("opcja %1 wymaga nazwy").arg(option); }

// quotedValue comes already quoted by the caller; the text adds no quotes of its own, as in every
// other text here that takes a quotedValue.
QString NotInteger(const QString& option, const QString& quotedValue)
{
    return QStringLiteral("wartość opcji %1 nie jest liczbą całkowitą: %2").arg(option, quotedValue);
}

// The two strings fill %1 and %2 in one pass, then the integer call fills %3, the lowest marker
// left. For example, ("--count", "'0'", 1) gives "... --count jest za mała: '0' (najmniej 1)".
// IntegerTooLarge follows the same pattern.
QString IntegerTooSmall(const QString& option, const QString& quotedValue, std::int32_t least)
{
    return QStringLiteral("wartość opcji %1 jest za mała: %2 (najmniej %3)").arg(option, quotedValue).arg(least);
}

QString IntegerTooLarge(const QString& option, const QString& quotedValue, std::int32_t most)
{
    return QStringLiteral("wartość opcji %1 jest za duża: %2 (najwyżej %3)").arg(option, quotedValue).arg(most);
}

QString NotLength(const QString& option, const QString& quotedValue)
{
    return QStringLiteral("wartość opcji %1 nie jest długością (liczba z px, mm albo in): %2").arg(option, quotedValue);
}

// Three chained single arg calls, each filling the lowest marker still present: option into %1,
// dpi into %2, then the value into %3. The parameter order (option, dpi, value) follows the
// markers.
QString LengthBeyondRange(const QString& option, std::int32_t dpi, const QString& quotedValue)
{
    return QStringLiteral("wartość opcji %1 przy %2 dpi przekracza zakres: %3").arg(option).arg(dpi).arg(quotedValue);
}

QString NotColour(const QString& option, const QString& quotedValue)
{
    return QStringLiteral("wartość opcji %1 nie jest kolorem RRGGBB: %2").arg(option, quotedValue);
}

// The accepted paper names and the 10 mm to 5 m side bounds are written into the text rather than
// passed in. Changing what --paper accepts means editing this text too. NotDistance, DpiRange and
// NotCalibre hold fixed bounds in the same way.
QString NotPaper(const QString& quotedValue)
{
    return QStringLiteral("arkusz --paper to A4, A3, A5, Letter, Legal albo SZERxWYSmm "
                          "(każdy bok od 10 mm do 5 m), nie %1")
        .arg(quotedValue);
}

QString NotDistance(const QString& quotedValue)
{
    return QStringLiteral("odległość --distance to Z:NA w metrach, obie powyżej 0 i najwyżej "
                          "10000, np. 10:5, nie %1")
        .arg(quotedValue);
}

QString NotFormat(const QString& quotedValue)
{
    return QStringLiteral("format --format to png, pdf albo svg, nie %1").arg(quotedValue);
}

QString NotInk(const QString& quotedValue)
{
    return QStringLiteral("tusz --ink to full albo light, nie %1").arg(quotedValue);
}

QString NotQueueName(const QString& quotedValue)
{
    return QStringLiteral("%1 nie jest nazwą kolejki wydruku").arg(quotedValue);
}

// Only the offending value is a parameter; the range 1 to 100000 is fixed wording.
QString DpiRange(std::int32_t dpi)
{
    return QStringLiteral("rozdzielczość --dpi musi leżeć między 1 a 100000, jest %1").arg(dpi);
}

QString OnlyWithCalibrate(const QString& option)
{
    return QStringLiteral("opcja %1 działa tylko z --calibrate KOLEJKA").arg(option);
}

QString NotWithCalibrate(const QString& option)
{
    return QStringLiteral("opcja %1 nie działa z --calibrate").arg(option);
}

QString MeasuredOrReset() { return QStringLiteral("opcje --measured i --reset wykluczają się: podaj jedną z nich"); }

QString CalibrateNeedsMeasurement()
{
    return QStringLiteral("--calibrate KOLEJKA wymaga --measured SZERxWYS albo --reset");
}

// QString::arg(double) with its default 'g' format drops trailing zeros, so 90.0 shows as "90".
// Because the markers have no L, the decimal separator is a dot whatever the locale. The bounds
// fill %1 and %2 through chained calls before the quoted value fills %3.
QString NotMeasurement(double shortest, double longest, const QString& quotedValue)
{
    return QStringLiteral("pomiar --measured to SZERxWYS w mm, długości pasków arkusza kalibracji "
                          "(np. 179.3x270.8; pasków 100 mm z arkuszy drukowanych wcześniej każda od 90 do 110), "
                          "każda od %1 do %2, nie %3")
        .arg(shortest)
        .arg(longest)
        .arg(quotedValue);
}

QString PrintNotFile(const QString& option)
{
    return QStringLiteral("--print drukuje zamiast zapisywać: bez %1").arg(option);
}

// The upper bound comes first in both the parameters and the text, followed by the value that
// missed it.
QString CopiesRange(std::int32_t most, std::int32_t copies)
{
    return QStringLiteral("liczba kopii --copies musi leżeć między 1 a %1, jest %2").arg(most).arg(copies);
}

QString CopiesOnlyWithPrint() { return QStringLiteral("opcja --copies działa tylko z --print"); }

QString NotWithCalibrationSheet(const QString& option)
{
    return QStringLiteral("opcja %1 nie działa z --calibration-sheet").arg(option);
}

QString PrintTakesQueuePaper() { return QStringLiteral("przy --print arkusz daje kolejka wydruku: bez --paper"); }

QString StandardOutputNeedsFormat()
{
    return QStringLiteral("wyjście -o - wymaga formatu: --format png, pdf albo svg");
}

QString OnlyWithFace(const QString& option)
{
    return QStringLiteral("opcja %1 dotyczy tarcz z --face albo --face-file").arg(option);
}

QString SvgOnlyForFaces()
{
    return QStringLiteral("SVG jest dostępny dla tarcz z --face albo --face-file; "
                          "tarcza w pikselach zapisuje się jako PNG albo PDF");
}

QString FaceOrFaceFile() { return QStringLiteral("podaj --face albo --face-file, nie obie"); }

QString OnlyForPixelTarget(const QString& option)
{
    return QStringLiteral("opcja %1 dotyczy tarczy w pikselach, nie tarczy z --face albo --face-file").arg(option);
}

QString PrintTakesPrinterDpi()
{
    return QStringLiteral("przy --print tarcze rysuje się w rozdzielczości drukarki: bez --dpi");
}

QString TileOrCentre()
{
    return QStringLiteral("--tile rozkłada na arkusze całą tarczę, a --centre drukuje tylko jej środek: "
                          "podaj jedną z tych opcji");
}

QString TileTakesOneFace(std::int32_t count)
{
    return QStringLiteral("--tile rozkłada na arkusze jedną tarczę, a --count wynosi %1").arg(count);
}

QString CountTooSmall(std::int32_t count)
{
    return QStringLiteral("liczba tarcz --count musi wynosić co najmniej 1, jest %1").arg(count);
}

// The count is the upper bound, since sighters run from 0 up to --count, and it comes before the
// offending sighters value.
QString SightersRange(std::int32_t count, std::int32_t sighters)
{
    return QStringLiteral("liczba tarcz próbnych --sighters musi leżeć między 0 a %1 (--count), jest %2")
        .arg(count)
        .arg(sighters);
}

QString DistanceNeedsCalibre() { return QStringLiteral("odległość --distance wymaga kalibru: --calibre, np. 4.5"); }

QString CalibreOnlyWithDistance() { return QStringLiteral("kaliber --calibre działa tylko z --distance"); }

QString NotCalibre(const QString& quotedValue)
{
    return QStringLiteral("kaliber --calibre to średnica w mm powyżej 0 i najwyżej 50, nie %1").arg(quotedValue);
}

QString NotCentreRadius(const QString& quotedValue)
{
    return QStringLiteral("promień --centre to długość w mm powyżej 0, nie %1").arg(quotedValue);
}

// Place and reason fill %1 and %2 in a single pass, so a reason containing a marker is copied as
// it is.
QString CannotLoadModule(const QString& place, const QString& reason)
{
    return QStringLiteral("nie można wczytać modułu rysowania %1: %2").arg(place, reason);
}

QString NotOurModule(const QString& place)
{
    return QStringLiteral("moduł rysowania %1 nie jest modułem tarczy").arg(place);
}

QString NoModule(const QString& places) { return QStringLiteral("nie ma modułu rysowania (%1)").arg(places); }

QString EmptyPicture(std::int32_t side)
{
    return QStringLiteral("obraz o boku %1 jest pusty, nie ma czego zapisać").arg(side);
}

// The paper text fills %1 and the integer dpi fills %2 through two chained calls.
QString SheetPictureTooLarge(const QString& paper, int dpi)
{
    return QStringLiteral("arkusz %1 przy %2 dpi to za duży obraz; wybierz mniejsze --dpi albo PDF")
        .arg(paper)
        .arg(dpi);
}

// CountText gets the page count and three forms of the word for a page, and its result fills %1.
// The format fills %2 upper-cased and %3 as given, with %3 used three times. For pages 3 and
// format "svg", the text reads "... a plik SVG ma jedną stronę ... -o NAZWA.svg zapisze
// NAZWA-1.svg, NAZWA-2.svg, ...", the same names PageFileName gives.
QString PagesToStandardOutput(qsizetype pages, const QString& format)
{
    return QStringLiteral("arkusz zajmuje %1, a plik %2 ma jedną stronę: na standardowe wyjście nie da się ich "
                          "zapisać; podaj nazwę pliku (-o NAZWA.%3 zapisze NAZWA-1.%3, NAZWA-2.%3, ...) albo PDF")
        .arg(platform::CountText(pages, QStringLiteral("stronę"), QStringLiteral("strony"), QStringLiteral("stron")),
             format.toUpper(), format);
}

QString CannotReadCalibrations(const QString& fileName, const QString& reason)
{
    return QStringLiteral("nie można odczytać pliku kalibracji %1: %2").arg(fileName, reason);
}

QString CalibrationsNotRegular(const QString& fileName)
{
    return QStringLiteral("plik kalibracji %1 nie jest zwykłym plikiem").arg(fileName);
}

QString CalibrationsTooLarge(const QString& fileName)
{
    return QStringLiteral("plik kalibracji %1 jest za duży (ponad 1 MiB)").arg(fileName);
}

// Chained single args put the file name into %1, the line number into %2 and the description into
// %3. The qsizetype line prints as a plain integer.
QString CalibrationsLineFault(const QString& fileName, qsizetype line, const QString& what)
{
    return QStringLiteral("plik kalibracji %1, wiersz %2: %3").arg(fileName).arg(line).arg(what);
}

QString QueueWithoutMeasurement(const QString& queue)
{
    return QStringLiteral("kolejka %1 nie ma wiersza measured=").arg(queue);
}

QString UnexpectedCalibrationLine(const QString& line)
{
    return QStringLiteral("oczekiwano [KOLEJKA] i w niej measured=SZERxWYS, a jest '%1'").arg(line);
}

QString BadStoredMeasurement(const QString& value, double shortest, double longest)
{
    return QStringLiteral("pomiar '%1' nie jest SZERxWYS w mm od %2 do %3").arg(value).arg(shortest).arg(longest);
}

QString CannotLockCalibrations(const QString& lockName, const QString& reason)
{
    return QStringLiteral("nie można zablokować pliku kalibracji %1: %2").arg(lockName, reason);
}

QString CannotMakeFolder(const QString& folder) { return QStringLiteral("nie można utworzyć folderu %1").arg(folder); }

// Ends in a newline, like CalibrationRemoved and CalibrationStored, because these are reports
// printed as complete lines rather than errors passed to ErrorLine.
QString NoStoredCalibration(const QString& queue)
{
    return QStringLiteral("kolejka %1 nie ma zapisanej kalibracji\n").arg(queue);
}

QString CalibrationRemoved(const QString& queue, const QString& fileName)
{
    return QStringLiteral("usunięto kalibrację kolejki %1 (%2)\n").arg(queue, fileName);
}

// Both factors arrive already formatted, so the caller sets the number of digits and the decimal
// comma (as in "X ×1,0040").
QString Correction(const QString& x, const QString& y) { return QStringLiteral("X ×%1, Y ×%2").arg(x, y); }

// The parameters start with the queue, but the text puts the measured lengths first. The
// single-pass arg maps measuredX to %1, measuredY to %2 and the queue to %3, then the bar lengths
// to %4 and %5 and the two ranges to %6 through %9. Reordering the arguments means renumbering the
// markers.
QString MeasurementFitsNeitherBars(const QString& queue, const QString& measuredX, const QString& measuredY,
                                   const QString& barX, const QString& barY, const QString& fromX, const QString& toX,
                                   const QString& fromY, const QString& toY)
{
    return QStringLiteral("pomiar %1x%2 mm nie pasuje do arkusza kalibracji kolejki %3: jego pasek X ma %4, "
                          "pasek Y %5, więc zmierzone długości to od %6 do %7 mm i od %8 do %9 mm; "
                          "paski 100 mm z arkuszy drukowanych wcześniej: każdy od 90 do 110 mm")
        .arg(measuredX, measuredY, queue, barX, barY, fromX, toX, fromY, toY);
}

// The same reordering on a smaller scale: measuredX and measuredY fill %1 and %2, and the queue
// fills %3.
QString MeasurementFitsNoBars(const QString& queue, const QString& measuredX, const QString& measuredY)
{
    return QStringLiteral("pomiar %1x%2 mm nie pasuje do pasków 100 mm arkusza kalibracji kolejki %3: "
                          "każdy od 90 do 110 mm")
        .arg(measuredX, measuredY, queue);
}

QString CalibrationStored(const QString& queue, const QString& correction, const QString& fileName)
{
    return QStringLiteral("zapisano kalibrację kolejki %1: %2 (%3)\n").arg(queue, correction, fileName);
}

// Joins caption and reason with ": " directly, so a percent sign in a reason from the print server
// is kept as it is. QueuePaper and MillimetreSize are built the same way.
QString PrintFailure(const QString& caption, const QString& reason) { return caption + QStringLiteral(": ") + reason; }

QString NoQueueNoneAtAll(const QString& queue)
{
    return QStringLiteral("nie ma kolejki wydruku %1: serwer wydruku nie ma żadnej kolejki").arg(queue);
}

QString NoQueue(const QString& queue, const QString& queues)
{
    return QStringLiteral("nie ma kolejki wydruku %1; są: %2").arg(queue, queues);
}

// For example, ("A4", "q1") gives "A4 kolejki q1": the media name, then the queue it belongs to.
QString QueuePaper(const QString& media, const QString& queue) { return media + QStringLiteral(" kolejki ") + queue; }

// Width and height arrive already formatted. For example, "210,0" and "297,0" give "210,0x297,0
// mm", joined by a Latin x as in the SZERxWYS forms of --paper and --measured.
QString MillimetreSize(const QString& width, const QString& height)
{
    return width + QLatin1Char('x') + height + QStringLiteral(" mm");
}

QString NoSheetSize(const QString& queue)
{
    return QStringLiteral("kolejka %1 nie podaje wymiarów arkusza").arg(queue);
}

QString PrinterCorrection(const QString& queue, const QString& correction)
{
    return QStringLiteral("korekta drukarki %1: %2").arg(queue, correction);
}

// Queue, resolution (as Resolution formats it) and media fill %1 to %3 in one pass, giving a
// one-line note that names all three.
QString CalibrationSheetNote(const QString& queue, const QString& resolution, const QString& media)
{
    return QStringLiteral("Kolejka %1, %2, arkusz %3").arg(queue, resolution, media);
}

// Six headings, one per column: name, other names, diameter, black area, 10 and description, in
// the order FaceList describes its columns.
QStringList FaceListColumns()
{
    return {QStringLiteral("nazwa"),       QStringLiteral("inne nazwy"), QStringLiteral("średnica"),
            QStringLiteral("czarne pole"), QStringLiteral("10"),         QStringLiteral("opis")};
}

// Only the five codes below get a long name, and the comparison is exact and case-sensitive.
// "ISSF" gives "ISSF — " followed by its full name, while "issf" or "XYZ" comes back unchanged. An
// empty code gives an empty heading.
QString FederationHeading(const QString& federation)
{
    QString name;
    if (federation == u"ISSF")
        name = QStringLiteral("International Shooting Sport Federation");
    else if (federation == u"NRA")
        name = QStringLiteral("National Rifle Association of America");
    else if (federation == u"DSB")
        name = QStringLiteral("Deutscher Schützenbund");
    else if (federation == u"BDS")
        name = QStringLiteral("Bund Deutscher Sportschützen");
    else if (federation == u"WA")
        name = QStringLiteral("World Archery");
    // An empty name means no code matched, so the code itself becomes the heading; otherwise an em
    // dash separates the code from the long name.
    return name.isEmpty() ? federation : QStringLiteral("%1 — %2").arg(federation, name);
}

QString NoFederationHeading() { return QStringLiteral("Tarcze bez federacji"); }

QString FaultyFacesHeading() { return QStringLiteral("Pliki tarcz z błędami (nie do użycia)"); }

// An en dash, different from the em dash in FederationHeading, fills a column that has nothing to
// show.
QString NoValue() { return QStringLiteral("–"); }

QString FaceSourceLine(const QString& source) { return QStringLiteral("źródło: %1").arg(source); }

QString SystemFaceLine(const QString& path) { return QStringLiteral("tarcza systemowa, plik %1").arg(path); }

QString UserFaceLine(const QString& path) { return QStringLiteral("tarcza użytkownika, plik %1").arg(path); }

// Starts with "; " because it is added straight after SystemFaceLine or UserFaceLine on the same
// line; ReplacesSystem works the same way.
QString ReplacesBuiltIn() { return QStringLiteral("; zastępuje tarczę wbudowaną o tej nazwie"); }

QString ReplacesSystem() { return QStringLiteral("; zastępuje tarczę systemową o tej nazwie"); }

// words holds the user's search words already joined. The text points to the unfiltered list as
// the way to see every face.
QString NoFaceMatches(const QString& words)
{
    return QStringLiteral("żadna tarcza nie pasuje do: %1 (wszystkie tarcze: tarcza --list-faces)").arg(words);
}

// For example, (600, 300) gives "600x300 dpi": two chained integer args fill %1 and then %2.
QString Resolution(int x, int y) { return QStringLiteral("%1x%2 dpi").arg(x).arg(y); }

QString Dpi(int dpi) { return QStringLiteral("%1 dpi").arg(dpi); }

// The chained calls put side into %1, queue into %2, width into %3 and height into %4. One pass
// then puts the two mm texts and the resolution into %5 to %7. largest replaces both occurrences
// of %8, the pixel size and the "--side" hint, and largestMm fills %9. For example, largest 2400
// ends the text "to 2400 px (... mm, --side 2400)".
QString TargetDoesNotFit(int side, const QString& queue, int width, int height, const QString& widthMm,
                         const QString& heightMm, const QString& resolution, int largest, const QString& largestMm)
{
    return QStringLiteral("tarcza o boku %1 px nie mieści się w obszarze wydruku kolejki %2: %3x%4 px "
                          "(%5x%6 mm przy %7); największy bok, który się mieści, to %8 px (%9 mm, --side %8)")
        .arg(side)
        .arg(queue)
        .arg(width)
        .arg(height)
        .arg(widthMm, heightMm, resolution)
        .arg(largest)
        .arg(largestMm);
}

} // namespace cli::texts
