<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>cli</name>
    <message>
        <source>
Opis opcji: tarcza --help</source>
        <translation>
The options are described by: tarcza --help</translation>
    </message>
    <message>
        <source>nieznana opcja: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>opcja %1 nie przyjmuje wartości</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>opcja -o wymaga nazwy pliku</source>
        <translation>option -o needs a file name</translation>
    </message>
    <message>
        <source>opcja %1 wymaga nazwy</source>
        <translation>option %1 needs a name</translation>
    </message>
    <message>
        <source>wartość opcji %1 nie jest liczbą całkowitą: %2</source>
        <translation>the value of option %1 is not a whole number: %2</translation>
    </message>
    <message>
        <source>wartość opcji %1 jest za mała: %2 (najmniej %3)</source>
        <translation>the value of option %1 is too small: %2 (at least %3)</translation>
    </message>
    <message>
        <source>wartość opcji %1 jest za duża: %2 (najwyżej %3)</source>
        <translation>the value of option %1 is too large: %2 (at most %3)</translation>
    </message>
    <message>
        <source>wartość opcji %1 nie jest długością (liczba z px, mm albo in): %2</source>
        <translation>the value of option %1 is not a length (a number with px, mm or in): %2</translation>
    </message>
    <message>
        <source>wartość opcji %1 przy %2 dpi przekracza zakres: %3</source>
        <translation>the value of option %1 at %2 dpi is out of range: %3</translation>
    </message>
    <message>
        <source>wartość opcji %1 nie jest kolorem RRGGBB: %2</source>
        <translation>the value of option %1 is not an RRGGBB colour: %2</translation>
    </message>
    <message>
        <source>arkusz --paper to A4, A3, A5, Letter, Legal albo SZERxWYSmm (każdy bok od 10 mm do 5 m), nie %1</source>
        <translation>the sheet --paper is A4, A3, A5, Letter, Legal or WIDTHxHEIGHTmm (each side from 10 mm to 5 m), not %1</translation>
    </message>
    <message>
        <source>odległość --distance to Z:NA w metrach, obie powyżej 0 i najwyżej 10000, np. 10:5, nie %1</source>
        <translation>the distance --distance is D:AT in metres, both above 0 and at most 10000, e.g. 10:5, not %1</translation>
    </message>
    <message>
        <source>format --format to png, pdf albo svg, nie %1</source>
        <translation>the format --format is png, pdf or svg, not %1</translation>
    </message>
    <message>
        <source>tusz --ink to full albo light, nie %1</source>
        <translation>the ink --ink is full or light, not %1</translation>
    </message>
    <message>
        <source>%1 nie jest nazwą kolejki wydruku</source>
        <translation>%1 is not the name of a print queue</translation>
    </message>
    <message>
        <source>rozdzielczość --dpi musi leżeć między 1 a 100000, jest %1</source>
        <translation>the resolution --dpi must lie between 1 and 100000, it is %1</translation>
    </message>
    <message>
        <source>opcja %1 działa tylko z --calibrate KOLEJKA</source>
        <translation>option %1 works only with --calibrate QUEUE</translation>
    </message>
    <message>
        <source>opcja %1 nie działa z --calibrate</source>
        <translation>option %1 does not work with --calibrate</translation>
    </message>
    <message>
        <source>opcje --measured i --reset wykluczają się: podaj jedną z nich</source>
        <translation>options --measured and --reset exclude each other: give one of them</translation>
    </message>
    <message>
        <source>--calibrate KOLEJKA wymaga --measured SZERxWYS albo --reset</source>
        <translation>--calibrate QUEUE needs --measured WIDTHxHEIGHT or --reset</translation>
    </message>
    <message>
        <source>--print drukuje zamiast zapisywać: bez %1</source>
        <translation>--print prints instead of saving: without %1</translation>
    </message>
    <message>
        <source>liczba kopii --copies musi leżeć między 1 a %1, jest %2</source>
        <translation>the number of copies --copies must lie between 1 and %1, it is %2</translation>
    </message>
    <message>
        <source>opcja --copies działa tylko z --print</source>
        <translation>option --copies works only with --print</translation>
    </message>
    <message>
        <source>opcja %1 nie działa z --calibration-sheet</source>
        <translation>option %1 does not work with --calibration-sheet</translation>
    </message>
    <message>
        <source>przy --print arkusz daje kolejka wydruku: bez --paper</source>
        <translation>with --print the print queue gives the sheet: without --paper</translation>
    </message>
    <message>
        <source>wyjście -o - wymaga formatu: --format png, pdf albo svg</source>
        <translation>the output -o - needs a format: --format png, pdf or svg</translation>
    </message>
    <message>
        <source>opcja %1 dotyczy tarcz z --face albo --face-file</source>
        <translation>option %1 is for faces from --face or --face-file</translation>
    </message>
    <message>
        <source>SVG jest dostępny dla tarcz z --face albo --face-file; tarcza w pikselach zapisuje się jako PNG albo PDF</source>
        <translation>SVG is there for faces from --face or --face-file; the target in pixels is saved as PNG or PDF</translation>
    </message>
    <message>
        <source>podaj --face albo --face-file, nie obie</source>
        <translation>give --face or --face-file, not both</translation>
    </message>
    <message>
        <source>opcja %1 dotyczy tarczy w pikselach, nie tarczy z --face albo --face-file</source>
        <translation>option %1 is for the target in pixels, not for a face from --face or --face-file</translation>
    </message>
    <message>
        <source>przy --print tarcze rysuje się w rozdzielczości drukarki: bez --dpi</source>
        <translation>with --print the faces are drawn at the printer&apos;s resolution: without --dpi</translation>
    </message>
    <message>
        <source>--tile rozkłada na arkusze całą tarczę, a --centre drukuje tylko jej środek: podaj jedną z tych opcji</source>
        <translation>--tile spreads the whole face across sheets, and --centre prints only its centre: give one of these options</translation>
    </message>
    <message>
        <source>--tile rozkłada na arkusze jedną tarczę, a --count wynosi %1</source>
        <translation>--tile spreads one face across sheets, and --count is %1</translation>
    </message>
    <message>
        <source>liczba tarcz --count musi wynosić co najmniej 1, jest %1</source>
        <translation>the number of faces --count must be at least 1, it is %1</translation>
    </message>
    <message>
        <source>liczba tarcz próbnych --sighters musi leżeć między 0 a %1 (--count), jest %2</source>
        <translation>the number of sighters --sighters must lie between 0 and %1 (--count), it is %2</translation>
    </message>
    <message>
        <source>odległość --distance wymaga kalibru: --calibre, np. 4.5</source>
        <translation>the distance --distance needs a calibre: --calibre, e.g. 4.5</translation>
    </message>
    <message>
        <source>kaliber --calibre działa tylko z --distance</source>
        <translation>the calibre --calibre works only with --distance</translation>
    </message>
    <message>
        <source>kaliber --calibre to średnica w mm powyżej 0 i najwyżej 50, nie %1</source>
        <translation>the calibre --calibre is a diameter in mm above 0 and at most 50, not %1</translation>
    </message>
    <message>
        <source>promień --centre to długość w mm powyżej 0, nie %1</source>
        <translation>the radius --centre is a length in mm above 0, not %1</translation>
    </message>
    <message>
        <source>nie można wczytać modułu rysowania %1: %2</source>
        <translation>cannot load the painting module %1: %2</translation>
    </message>
    <message>
        <source>moduł rysowania %1 nie jest modułem tarczy</source>
        <translation>the painting module %1 is not tarcza&apos;s module</translation>
    </message>
    <message>
        <source>nie ma modułu rysowania (%1)</source>
        <translation>there is no painting module (%1)</translation>
    </message>
    <message>
        <source>obraz o boku %1 jest pusty, nie ma czego zapisać</source>
        <translation>the picture with side %1 is empty, there is nothing to save</translation>
    </message>
    <message>
        <source>arkusz %1 przy %2 dpi to za duży obraz; wybierz mniejsze --dpi albo PDF</source>
        <translation>the sheet %1 at %2 dpi is too large a picture; choose a smaller --dpi or PDF</translation>
    </message>
    <message>
        <source>arkusz zajmuje %1, a plik %2 ma jedną stronę: na standardowe wyjście nie da się ich zapisać; podaj nazwę pliku (-o NAZWA.%3 zapisze NAZWA-1.%3, NAZWA-2.%3, ...) albo PDF</source>
        <translation>the sheet takes %1, and a %2 file has one page: they cannot be written to standard output; give a file name (-o NAME.%3 writes NAME-1.%3, NAME-2.%3, ...) or PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n stronę</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>nie można odczytać pliku kalibracji %1: %2</source>
        <translation>cannot read the calibration file %1: %2</translation>
    </message>
    <message>
        <source>plik kalibracji %1 nie jest zwykłym plikiem</source>
        <translation>the calibration file %1 is not a regular file</translation>
    </message>
    <message>
        <source>plik kalibracji %1 jest za duży (ponad 1 MiB)</source>
        <translation>the calibration file %1 is too large (over 1 MiB)</translation>
    </message>
    <message>
        <source>plik kalibracji %1, wiersz %2: %3</source>
        <translation>calibration file %1, line %2: %3</translation>
    </message>
    <message>
        <source>kolejka %1 nie ma wiersza measured=</source>
        <translation>queue %1 has no measured= line</translation>
    </message>
    <message>
        <source>oczekiwano [KOLEJKA] i w niej measured=SZERxWYS, a jest &apos;%1&apos;</source>
        <translation>expected [QUEUE] and in it measured=WIDTHxHEIGHT, but found &apos;%1&apos;</translation>
    </message>
    <message>
        <source>pomiar &apos;%1&apos; nie jest SZERxWYS w mm od %2 do %3</source>
        <translation>the measurement &apos;%1&apos; is not WIDTHxHEIGHT in mm from %2 to %3</translation>
    </message>
    <message>
        <source>nie można zablokować pliku kalibracji %1: %2</source>
        <translation>cannot lock the calibration file %1: %2</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>kolejka %1 nie ma zapisanej kalibracji
</source>
        <translation>queue %1 has no stored calibration
</translation>
    </message>
    <message>
        <source>usunięto kalibrację kolejki %1 (%2)
</source>
        <translation>removed the calibration of queue %1 (%2)
</translation>
    </message>
    <message>
        <source>zapisano kalibrację kolejki %1: %2 (%3)
</source>
        <translation>stored the calibration of queue %1: %2 (%3)
</translation>
    </message>
    <message>
        <source>nie ma kolejki wydruku %1: serwer wydruku nie ma żadnej kolejki</source>
        <translation>there is no print queue %1: the print server has no queue at all</translation>
    </message>
    <message>
        <source>nie ma kolejki wydruku %1; są: %2</source>
        <translation>there is no print queue %1; there are: %2</translation>
    </message>
    <message>
        <source>%1 kolejki %2</source>
        <translation>%1 of queue %2</translation>
    </message>
    <message>
        <source>kolejka %1 nie podaje wymiarów arkusza</source>
        <translation>queue %1 does not give the size of its sheet</translation>
    </message>
    <message>
        <source>korekta drukarki %1: %2</source>
        <translation>printer correction %1: %2</translation>
    </message>
    <message>
        <source>Kolejka %1, %2, arkusz %3</source>
        <translation>Queue %1, %2, sheet %3</translation>
    </message>
    <message>
        <source>nazwa</source>
        <translation>name</translation>
    </message>
    <message>
        <source>inne nazwy</source>
        <translation>other names</translation>
    </message>
    <message>
        <source>średnica</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>czarne pole</source>
        <translation>black</translation>
    </message>
    <message>
        <source>opis</source>
        <translation>title</translation>
    </message>
    <message>
        <source>Tarcze bez federacji</source>
        <translation>Faces without a federation</translation>
    </message>
    <message>
        <source>Pliki tarcz z błędami (nie do użycia)</source>
        <translation>Face files with errors (not usable)</translation>
    </message>
    <message>
        <source>źródło: %1</source>
        <translation>source: %1</translation>
    </message>
    <message>
        <source>tarcza systemowa, plik %1</source>
        <translation>system face, file %1</translation>
    </message>
    <message>
        <source>tarcza użytkownika, plik %1</source>
        <translation>user face, file %1</translation>
    </message>
    <message>
        <source>; zastępuje tarczę wbudowaną o tej nazwie</source>
        <translation>; replaces the built-in face of this name</translation>
    </message>
    <message>
        <source>; zastępuje tarczę systemową o tej nazwie</source>
        <translation>; replaces the system face of this name</translation>
    </message>
    <message>
        <source>żadna tarcza nie pasuje do: %1 (wszystkie tarcze: tarcza --list-faces)</source>
        <translation>no face matches: %1 (all the faces: tarcza --list-faces)</translation>
    </message>
    <message>
        <source>tarcza o boku %1 px nie mieści się w obszarze wydruku kolejki %2: %3x%4 px (%5x%6 mm przy %7); największy bok, który się mieści, to %8 px (%9 mm, --side %8)</source>
        <translation>a target with side %1 px does not fit in the printable area of queue %2: %3x%4 px (%5x%6 mm at %7); the largest side that fits is %8 px (%9 mm, --side %8)</translation>
    </message>
    <message>
        <source>Użycie: tarcza [OPCJE]
Rysuje tarczę strzelecką i zapisuje ją jako PNG, PDF albo SVG.

Tarcza w pikselach, jak w oknie programu:
  --side N        bok obrazu w pikselach (domyślnie %1)
  --spacing N     odstęp pomiędzy liniami w pikselach (domyślnie %2)
  --step N        skok punktacji między pierścieniami (domyślnie %3)
  --scoring N     punktacja pierścienia środkowego (domyślnie %4)
  --filled N      liczba zapełnionych pierścieni wewnętrznych (domyślnie %5)
  --background C  kolor tła jako RRGGBB (domyślnie %6)
  --lines C       kolor linii jako RRGGBB (domyślnie %7)
  --text C        kolor czcionki jako RRGGBB (domyślnie %8)
  --heading TEKST nagłówek (domyślnie &quot;%9&quot;)

Tarcze w prawdziwym rozmiarze, na arkuszu:
  --face NAZWA       tarcza wbudowana, systemowa albo użytkownika, po nazwie
                     albo innej nazwie, np. ar10 (ich lista: --list-faces)
  --face-file PLIK   tarcza opisana w pliku JSON (- to standardowe wejście)
  --list-faces [SŁOWO...]
                     wypisuje tarcze według federacji: nazwy, średnice, czarne
                     pole, 10 i źródło; słowa zawężają listę (każde musi pasować
                     do nazwy, innej nazwy, opisu albo federacji), np. nra pistol
  --paper P          arkusz: A4, A3, A5, Letter, Legal albo SZERxWYSmm (domyślnie A4)
  --count N          liczba tarcz na arkuszu (domyślnie 1)
  --distance Z:NA    tarcza zredukowana z odległości Z m na NA m, np. 10:5
  --calibre D        kaliber w mm, wymagany przy --distance, np. 4.5
  --centre [R]       tylko środek tarczy do R mm od jej środka (bez R: największy,
                     jaki mieści się na arkuszu); pierścienie w prawdziwym
                     rozmiarze, cięcie zaznaczone cienkim okręgiem
  --no-marks         bez paska kontrolnego 100 mm i opisu na marginesie
  --sighters N       pierwsze N tarcz to tarcze próbne: czarny ukośny pasek
                     w prawym górnym rogu i napis PRÓBNA (od 0 do --count)
  --score-boxes      przy każdej tarczy pole na nazwisko, datę i wynik
  --number           tarcze ponumerowane (1, 2, ...; próbne pierwsze)
  --cut-lines        przerywane linie cięcia między tarczami
  --tile             tarcza większa niż arkusz na kilku arkuszach (z zakładką
                     10 mm): znaczniki cięcia, krzyżyki do łączenia i mapa
  --ink light        oszczędzanie tuszu: czarne pole szare (#999999), linie
                     i numery w nim ciemne, kolorowe pasy w połowie jaśniejsze
                     (domyślnie full: tarcza jak w przepisach)

Drukowanie (przez CUPS, zamiast zapisu do pliku):
  --print [KOLEJKA]  drukuje na kolejce (bez nazwy: na domyślnej); tarcze z --face
                     w prawdziwym rozmiarze, w rozdzielczości drukarki, bez skalowania
  --copies N         liczba kopii wydruku (domyślnie 1)
  --calibration-sheet  arkusz kalibracji: pasek poziomy i pionowy, każdy najdłuższy,
                     jaki mieści się na arkuszu, w pełnych centymetrach
                     (z --print albo do pliku z -o)
  --calibrate KOLEJKA --measured SZERxWYS
                     zapisuje zmierzone długości pasków arkusza kalibracji tej
                     kolejki w mm (każda od 90 % do 110 % długości paska; z arkuszy
                     ze 100 mm paskami od 90 do 110); następne wydruki na tej
                     kolejce są poprawiane o X/SZER poziomo i Y/WYS pionowo
  --calibrate KOLEJKA --reset   usuwa kalibrację kolejki

Wspólne:
  -o PLIK         plik wynikowy; .pdf daje PDF, .svg SVG, inne nazwy PNG;
                  - to standardowe wyjście (domyślnie %10)
  --format F      png, pdf albo svg zamiast końcówki nazwy (wymagany przy -o -)
  --dpi N         rozdzielczość PNG i PDF obrazu, także przeliczania mm i in na piksele
                  (domyślnie %11)
  -h, --help      ten opis
  --version       wersja programu

Długości (--side, --spacing) przyjmują jednostkę: px (domyślnie), mm albo in,
np. --side 150mm --spacing 7mm --dpi 600.
Tarcza zawsze ma swój rozmiar: gdy tarcze nie mieszczą się na arkuszu,
nic nie jest zapisywane.
Własne tarcze (pliki NAZWA.json) leżą w $XDG_DATA_HOME/rysownik-tarcz/faces
(domyślnie ~/.local/share/rysownik-tarcz/faces) i zastępują tarcze systemowe
($XDG_DATA_DIRS/rysownik-tarcz/faces) oraz wbudowane o tej samej nazwie.

Kod wyjścia: 0 gdy obraz zapisano lub wydrukowano, 1 przy błędzie rysowania,
zapisu lub drukowania, gdy tarcze nie mieszczą się na arkuszu albo gdy
--list-faces nie znajduje żadnej tarczy, 2 przy złych opcjach.
</source>
        <translation>Usage: tarcza [OPTIONS]
Draws a shooting target and saves it as PNG, PDF or SVG.

The target in pixels, as in the program&apos;s window:
  --side N        side of the picture in pixels (default %1)
  --spacing N     spacing between the lines in pixels (default %2)
  --step N        score step between the rings (default %3)
  --scoring N     score of the centre ring (default %4)
  --filled N      number of filled inner rings (default %5)
  --background C  background colour as RRGGBB (default %6)
  --lines C       line colour as RRGGBB (default %7)
  --text C        text colour as RRGGBB (default %8)
  --heading TEXT  heading (default &quot;%9&quot;)

Faces at true size, on a sheet:
  --face NAME        a built-in, system or user face, by its name
                     or another name, e.g. ar10 (the list of them: --list-faces)
  --face-file FILE   a face described in a JSON file (- is standard input)
  --list-faces [WORD...]
                     lists the faces by federation: names, diameters, black,
                     10 and source; words narrow the list (each must match
                     the name, another name, the title or the federation), e.g. nra pistol
  --paper P          sheet: A4, A3, A5, Letter, Legal or WIDTHxHEIGHTmm (default A4)
  --count N          number of faces on the sheet (default 1)
  --distance D:AT    the face reduced from a distance of D m to AT m, e.g. 10:5
  --calibre D        calibre in mm, required with --distance, e.g. 4.5
  --centre [R]       only the centre of the face, to R mm from its middle (without R:
                     the largest that fits on the sheet); rings at true
                     size, the cut marked by a thin circle
  --no-marks         without the 100 mm check bar and the margin line
  --sighters N       the first N faces are sighters: a black diagonal bar
                     in the top right corner and the word SIGHTER (0 to --count)
  --score-boxes      a box for the name, date and score by each face
  --number           the faces numbered (1, 2, ...; sighters first)
  --cut-lines        dashed cut lines between the faces
  --tile             a face larger than the sheet across several sheets (with a
                     10 mm overlap): cut marks, crosses for joining, and a map
  --ink light        saving ink: the black grey (#999999), its lines
                     and numbers dark, coloured bands half as light
                     (default full: the face as the rules have it)

Printing (through CUPS, instead of saving a file):
  --print [QUEUE]    prints on the queue (without a name: the default one); faces from --face
                     at true size, at the printer&apos;s resolution, without scaling
  --copies N         number of printed copies (default 1)
  --calibration-sheet  calibration sheet: a bar across and one down, each the longest
                     that fits the sheet, in whole centimetres
                     (with --print, or to a file with -o)
  --calibrate QUEUE --measured WIDTHxHEIGHT
                     stores the measured lengths of the bars of this queue&apos;s calibration
                     sheet in mm (each from 90 % to 110 % of the bar&apos;s length; from sheets
                     with 100 mm bars from 90 to 110); the following prints on that
                     queue are corrected by X/WIDTH across and Y/HEIGHT down
  --calibrate QUEUE --reset   removes the queue&apos;s calibration

Common:
  -o FILE         output file; .pdf gives PDF, .svg SVG, other names PNG;
                  - is standard output (default %10)
  --format F      png, pdf or svg instead of the name&apos;s ending (required with -o -)
  --dpi N         resolution of the PNG and PDF picture, also for converting mm and in to pixels
                  (default %11)
  -h, --help      this description
  --version       the program&apos;s version

Lengths (--side, --spacing) take a unit: px (default), mm or in,
e.g. --side 150mm --spacing 7mm --dpi 600.
A face always has its true size: when the faces do not fit on the sheet,
nothing is saved.
Your own faces (files NAME.json) lie in $XDG_DATA_HOME/rysownik-tarcz/faces
(by default ~/.local/share/rysownik-tarcz/faces) and replace the system faces
($XDG_DATA_DIRS/rysownik-tarcz/faces) and the built-in ones of the same name.

Exit status: 0 when the picture was saved or printed, 1 on an error in drawing,
saving or printing, when the faces do not fit on the sheet, or when
--list-faces finds no face, 2 on bad options.
</translation>
    </message>
    <message>
        <source>pomiar --measured to SZERxWYS w mm, długości pasków arkusza kalibracji (np. 179.3x270.8; pasków 100 mm z arkuszy drukowanych wcześniej każda od 90 do 110), każda od %1 do %2, nie %3</source>
        <translation>the measurement --measured is WIDTHxHEIGHT in mm, the lengths of the calibration sheet&apos;s bars (e.g. 179.3x270.8; of 100 mm bars from sheets printed before each from 90 to 110), each from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>pomiar %1x%2 mm nie pasuje do arkusza kalibracji kolejki %3: jego pasek X ma %4, pasek Y %5, więc zmierzone długości to od %6 do %7 mm i od %8 do %9 mm; paski 100 mm z arkuszy drukowanych wcześniej: każdy od 90 do 110 mm</source>
        <translation>the measurement %1x%2 mm does not fit the calibration sheet of queue %3: its X bar is %4, its Y bar %5, so the measured lengths are from %6 to %7 mm and from %8 to %9 mm; 100 mm bars from sheets printed before: each from 90 to 110 mm</translation>
    </message>
    <message>
        <source>pomiar %1x%2 mm nie pasuje do pasków 100 mm arkusza kalibracji kolejki %3: każdy od 90 do 110 mm</source>
        <translation>the measurement %1x%2 mm does not fit the 100 mm bars of the calibration sheet of queue %3: each from 90 to 110 mm</translation>
    </message>
</context>
<context>
    <name>faces</name>
    <message>
        <source>DSB, ruchoma tarcza 50 m (dzik): same pierścienie, bez sylwetki dzika</source>
        <translation>DSB, 50 m running target (boar): the rings only, without the boar&apos;s outline</translation>
    </message>
    <message>
        <source>ISSF, pistolet pneumatyczny 10 m</source>
        <translation>ISSF, 10 m air pistol</translation>
    </message>
    <message>
        <source>ISSF, karabin pneumatyczny 10 m</source>
        <translation>ISSF, 10 m air rifle</translation>
    </message>
    <message>
        <source>ISSF, pistolet 25 m (tarcza precyzyjna) i pistolet 50 m</source>
        <translation>ISSF, 25 m pistol (precision target) and 50 m pistol</translation>
    </message>
    <message>
        <source>ISSF, pistolet szybkostrzelny 25 m</source>
        <translation>ISSF, 25 m rapid fire pistol</translation>
    </message>
    <message>
        <source>ISSF, karabin 300 m</source>
        <translation>ISSF, 300 m rifle</translation>
    </message>
    <message>
        <source>ISSF, pistolet 50 m</source>
        <translation>ISSF, 50 m pistol</translation>
    </message>
    <message>
        <source>ISSF, karabin 50 m</source>
        <translation>ISSF, 50 m rifle</translation>
    </message>
    <message>
        <source>NRA A-50, karabin małokalibrowy 50 m (tarcza ISSF 50 m)</source>
        <translation>NRA A-50, 50 m smallbore rifle (ISSF 50 m target)</translation>
    </message>
    <message>
        <source>NRA A-51, tarcza ISSF 50 m zmniejszona na 50 jardów</source>
        <translation>NRA A-51, ISSF 50 m target reduced for 50 yards</translation>
    </message>
    <message>
        <source>NRA B-6, pistolet 50 jardów, ogień powolny</source>
        <translation>NRA B-6, 50 yard pistol, slow fire</translation>
    </message>
    <message>
        <source>NRA B-8, pistolet 25 jardów, ogień na czas i szybki</source>
        <translation>NRA B-8, 25 yard pistol, timed and rapid fire</translation>
    </message>
    <message>
        <source>NRA LR, karabin high power, długi dystans (800–1000 jardów)</source>
        <translation>NRA LR, high power rifle, long range (800–1000 yards)</translation>
    </message>
    <message>
        <source>NRA MR-63, karabin high power 300 jardów</source>
        <translation>NRA MR-63, high power rifle, 300 yards</translation>
    </message>
    <message>
        <source>NRA SR, karabin high power 200 jardów</source>
        <translation>NRA SR, high power rifle, 200 yards</translation>
    </message>
    <message>
        <source>World Archery, tarcza 122 cm</source>
        <translation>World Archery, 122 cm face</translation>
    </message>
    <message>
        <source>World Archery, tarcza 40 cm</source>
        <translation>World Archery, 40 cm face</translation>
    </message>
    <message>
        <source>World Archery, tarcza 60 cm</source>
        <translation>World Archery, 60 cm face</translation>
    </message>
    <message>
        <source>World Archery, tarcza 80 cm, 6 stref (10–5)</source>
        <translation>World Archery, 80 cm face, 6 zones (10–5)</translation>
    </message>
    <message>
        <source>World Archery, tarcza 80 cm</source>
        <translation>World Archery, 80 cm face</translation>
    </message>
</context>
<context>
    <name>mainwindow</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Odstęp pomiędzy liniami:</source>
        <translation>Spacing between lines:</translation>
    </message>
    <message>
        <source>Bok:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Rozdzielczość drukarki:</source>
        <translation>Printer resolution:</translation>
    </message>
    <message>
        <source>&lt;brak danych&gt;</source>
        <translation>&lt;no data&gt;</translation>
    </message>
    <message>
        <source>Punktacja:</source>
        <translation>Scoring:</translation>
    </message>
    <message>
        <source>Skok:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Rozmiar pola zapełnionego:</source>
        <translation>Size of the filled field:</translation>
    </message>
    <message>
        <source>Kolor linii:</source>
        <translation>Line colour:</translation>
    </message>
    <message>
        <source>Kolor tła:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Kolor czcionki:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>Liczba kopii</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Generuj</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Rysownik tarcz strzeleckich</source>
        <translation>Shooting target drawer</translation>
    </message>
    <message>
        <source>Pisz: tarcze@example.org</source>
        <translation>Mail: tarcze@example.org</translation>
    </message>
    <message>
        <source>Utworzenie drukarki nie powiodło się - funkcja zwróciła pusty uchwyt do urządzenia.</source>
        <translation>Creating the printer failed - the function returned an empty device handle.</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Zapisz tarczę jako</source>
        <translation>Save the target as</translation>
    </message>
    <message>
        <source>Obraz PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Dokument PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>tarcza.png</source>
        <translation>target.png</translation>
    </message>
    <message>
        <source>Wystąpił błąd przy próbie zapisu</source>
        <translation>An error occurred while saving</translation>
    </message>
    <message>
        <source>Arkusz tarcz w prawdziwym rozmiarze…</source>
        <translation>Target sheet at true size…</translation>
    </message>
</context>
<context>
    <name>renderer</name>
    <message>
        <source>Wystąpił błąd przy próbie drukowania</source>
        <translation>An error occurred while printing</translation>
    </message>
    <message>
        <source>nie można zapisać pliku %1: %2</source>
        <translation>cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>plik </source>
        <translation>file </translation>
    </message>
    <message>
        <source>standardowe wejście</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>wartości logicznej</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>liczby</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>tekstu</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>listy</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>obiektu</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>wartość logiczna</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>liczba</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>tekst</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>lista</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>obiekt</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>niezamknięty obiekt</source>
        <translation>unterminated object</translation>
    </message>
    <message>
        <source>brak dwukropka po kluczu</source>
        <translation>missing colon after a key</translation>
    </message>
    <message>
        <source>niezamknięta lista</source>
        <translation>unterminated list</translation>
    </message>
    <message>
        <source>brak przecinka między wartościami</source>
        <translation>missing comma between values</translation>
    </message>
    <message>
        <source>niedozwolona wartość</source>
        <translation>illegal value</translation>
    </message>
    <message>
        <source>tekst urywa się na liczbie</source>
        <translation>the text ends in a number</translation>
    </message>
    <message>
        <source>niepoprawna liczba</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>niepoprawna sekwencja ucieczki</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>niepoprawny znak UTF-8</source>
        <translation>invalid UTF-8 character</translation>
    </message>
    <message>
        <source>niezamknięty tekst</source>
        <translation>unterminated text</translation>
    </message>
    <message>
        <source>brak obiektu</source>
        <translation>missing object</translation>
    </message>
    <message>
        <source>zbyt głębokie zagnieżdżenie</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>dokument jest za duży</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>nadmiarowe znaki na końcu</source>
        <translation>extra characters at the end</translation>
    </message>
    <message>
        <source>błąd składni</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>to nie jest poprawny JSON: %1 (%2)</source>
        <translation>this is not valid JSON: %1 (%2)</translation>
    </message>
    <message>
        <source>to nie jest obiekt JSON</source>
        <translation>this is not a JSON object</translation>
    </message>
    <message>
        <source>%1klucz %2 występuje dwa razy (%3)</source>
        <translation>%1the key %2 occurs twice (%3)</translation>
    </message>
    <message>
        <source>nieznany klucz %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>brak klucza &apos;%1&apos;</source>
        <translation>missing key &apos;%1&apos;</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos;: oczekiwano %2, jest %3</source>
        <translation>key &apos;%1&apos;: expected %2, found %3</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; jest pusty</source>
        <translation>key &apos;%1&apos; is empty</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; jest za długi: %2 (najwyżej %3)</source>
        <translation>key &apos;%1&apos; is too long: %2 (at most %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n znak</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; zawiera znak sterujący %2 (znak %3)</source>
        <translation>key &apos;%1&apos; holds the control character %2 (character %3)</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; zawiera niesparowany surogat %2 (znak %3)</source>
        <translation>key &apos;%1&apos; holds the unpaired surrogate %2 (character %3)</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; zawiera niedozwolony znak %2 (znak %3)</source>
        <translation>key &apos;%1&apos; holds the disallowed character %2 (character %3)</translation>
    </message>
    <message>
        <source>nazwa tarczy %1 może mieć tylko małe litery a–z, cyfry i &apos;-&apos;</source>
        <translation>the face&apos;s name %1 may have only the lower-case letters a–z, digits and &apos;-&apos;</translation>
    </message>
    <message>
        <source>klucz &apos;federation&apos;: nieznana federacja %1 (znane: %2)</source>
        <translation>key &apos;federation&apos;: unknown federation %1 (known: %2)</translation>
    </message>
    <message>
        <source>nazwa %1 listy &apos;aliases&apos;</source>
        <translation>name %1 of the list &apos;aliases&apos;</translation>
    </message>
    <message>
        <source>lista &apos;aliases&apos; ma za dużo nazw: %1 (najwyżej %2)</source>
        <translation>the list &apos;aliases&apos; has too many names: %1 (at most %2)</translation>
    </message>
    <message>
        <source>%1: oczekiwano tekstu, jest %2</source>
        <translation>%1: expected a text, found %2</translation>
    </message>
    <message>
        <source>%1 jest pusta</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 jest za długa: %2 (najwyżej %3)</source>
        <translation>%1 is too long: %2 (at most %3)</translation>
    </message>
    <message>
        <source>nazwa %1 z listy &apos;aliases&apos; może mieć tylko małe litery a–z, cyfry i &apos;-&apos;</source>
        <translation>the name %1 of the list &apos;aliases&apos; may have only the lower-case letters a–z, digits and &apos;-&apos;</translation>
    </message>
    <message>
        <source>nazwa %1 z listy &apos;aliases&apos; jest nazwą samej tarczy</source>
        <translation>the name %1 of the list &apos;aliases&apos; is the face&apos;s own name</translation>
    </message>
    <message>
        <source>nazwa %1 występuje w liście &apos;aliases&apos; dwa razy</source>
        <translation>the name %1 occurs twice in the list &apos;aliases&apos;</translation>
    </message>
    <message>
        <source>wartość klucza &apos;%1&apos;</source>
        <translation>the value of key &apos;%1&apos;</translation>
    </message>
    <message>
        <source>strefa %1</source>
        <translation>zone %1</translation>
    </message>
    <message>
        <source>średnica strefy %1</source>
        <translation>the diameter of zone %1</translation>
    </message>
    <message>
        <source>klucz &apos;points&apos;</source>
        <translation>key &apos;points&apos;</translation>
    </message>
    <message>
        <source>pierścień %1 listy &apos;numbered&apos;</source>
        <translation>ring %1 of the list &apos;numbered&apos;</translation>
    </message>
    <message>
        <source>%1 nie może być ujemna: %2</source>
        <translation>%1 cannot be negative: %2</translation>
    </message>
    <message>
        <source>%1 przekracza 2 m: %2</source>
        <translation>%1 exceeds 2 m: %2</translation>
    </message>
    <message>
        <source>%1: oczekiwano liczby, jest %2</source>
        <translation>%1: expected a number, found %2</translation>
    </message>
    <message>
        <source>%1 musi być liczbą całkowitą od 0 do %2: %3</source>
        <translation>%1 must be a whole number from 0 to %2: %3</translation>
    </message>
    <message>
        <source>%1: oczekiwano obiektu, jest %2</source>
        <translation>%1: expected an object, found %2</translation>
    </message>
    <message>
        <source>brak strefy: lista &apos;zones&apos; jest pusta</source>
        <translation>no zone: the list &apos;zones&apos; is empty</translation>
    </message>
    <message>
        <source>za dużo stref: %1 (najwyżej %2)</source>
        <translation>too many zones: %1 (at most %2)</translation>
    </message>
    <message>
        <source>średnica strefy %1 musi być większa od zera: %2</source>
        <translation>the diameter of zone %1 must be above zero: %2</translation>
    </message>
    <message>
        <source>średnice stref nie rosną na zewnątrz: %1 po %2 (strefa %3)</source>
        <translation>the zones&apos; diameters do not grow outwards: %1 after %2 (zone %3)</translation>
    </message>
    <message>
        <source>wartości stref nie maleją na zewnątrz: %1 po %2 (strefa %3)</source>
        <translation>the zones&apos; values do not fall outwards: %1 after %2 (zone %3)</translation>
    </message>
    <message>
        <source>lista &apos;numbered&apos; ma więcej pierścieni (%1) niż tarcza stref (%2)</source>
        <translation>the list &apos;numbered&apos; has more rings (%1) than the face has zones (%2)</translation>
    </message>
    <message>
        <source>pierścień %1 z listy &apos;numbered&apos; nie jest strefą tarczy</source>
        <translation>ring %1 of the list &apos;numbered&apos; is not a zone of the face</translation>
    </message>
    <message>
        <source>pierścień %1 występuje w liście &apos;numbered&apos; dwa razy</source>
        <translation>ring %1 occurs twice in the list &apos;numbered&apos;</translation>
    </message>
    <message>
        <source>czarne pole (%1) jest większe niż tarcza (%2)</source>
        <translation>the black (%1) is larger than the face (%2)</translation>
    </message>
    <message>
        <source>grubość linii musi być większa od zera: %1</source>
        <translation>the line width must be above zero: %1</translation>
    </message>
    <message>
        <source>wysokość numerów musi być większa od zera: %1</source>
        <translation>the numbers&apos; height must be above zero: %1</translation>
    </message>
    <message>
        <source>grubość linii (%1) jest mniejsza niż %2: tak cienkiej linii drukarka nie położy na papierze</source>
        <translation>the line width (%1) is less than %2: a printer does not put so thin a line on paper</translation>
    </message>
    <message>
        <source>wysokość numerów (%1) jest mniejsza niż %2: tak małych numerów drukarka nie położy na papierze</source>
        <translation>the numbers&apos; height (%1) is less than %2: a printer does not put such small numbers on paper</translation>
    </message>
    <message>
        <source>wysokość numerów (%1) jest większa niż tarcza (%2)</source>
        <translation>the numbers&apos; height (%1) is larger than the face (%2)</translation>
    </message>
    <message>
        <source>linia (%1) nie mieści się w strefie %2 (szerokość %3)</source>
        <translation>the line (%1) does not fit in zone %2 (width %3)</translation>
    </message>
    <message>
        <source>średnica wewnętrznej dziesiątki musi być większa od zera: %1</source>
        <translation>the inner ten&apos;s diameter must be above zero: %1</translation>
    </message>
    <message>
        <source>wewnętrzna dziesiątka (%1) nie jest mniejsza od najmniejszej strefy (%2)</source>
        <translation>the inner ten (%1) is not smaller than the smallest zone (%2)</translation>
    </message>
    <message>
        <source>linia (%1) nie mieści się w wewnętrznej dziesiątce (%2)</source>
        <translation>the line (%1) does not fit in the inner ten (%2)</translation>
    </message>
    <message>
        <source>; mieszczą się numery najwyżej %1 wysokości</source>
        <translation>; numbers at most %1 high fit</translation>
    </message>
    <message>
        <source>; nie mieści się w nim żaden numer</source>
        <translation>; no number fits in it</translation>
    </message>
    <message>
        <source>numery pierścienia %1 (wysokość %2) nie mieszczą się w jego pasie między liniami (%3)%4</source>
        <translation>the numbers of ring %1 (height %2) do not fit in its band between the lines (%3)%4</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; musi mieć wartość %2: %3</source>
        <translation>key &apos;%1&apos; must have the value %2: %3</translation>
    </message>
    <message>
        <source>%1 albo %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>klucz &apos;%1&apos; musi być kolorem w postaci #rrggbb: %2</source>
        <translation>key &apos;%1&apos; must be a colour in the form #rrggbb: %2</translation>
    </message>
    <message>
        <source>średnica pierścienia X musi być większa od zera: %1</source>
        <translation>the X ring&apos;s diameter must be above zero: %1</translation>
    </message>
    <message>
        <source>pierścień X (%1) nie jest mniejszy od najmniejszej strefy (%2)</source>
        <translation>the X ring (%1) is not smaller than the smallest zone (%2)</translation>
    </message>
    <message>
        <source>linia (%1) nie mieści się w pierścieniu X (%2)</source>
        <translation>the line (%1) does not fit in the X ring (%2)</translation>
    </message>
    <message>
        <source>tarcza ma albo wewnętrzną dziesiątkę (&apos;innerTen&apos;), albo pierścień X (&apos;xRing&apos;), nie oba</source>
        <translation>a face has either an inner ten (&apos;innerTen&apos;) or an X ring (&apos;xRing&apos;), not both</translation>
    </message>
    <message>
        <source>dekoracja %1</source>
        <translation>decoration %1</translation>
    </message>
    <message>
        <source>tarcza %1 listy &apos;spots&apos;</source>
        <translation>face %1 of the list &apos;spots&apos;</translation>
    </message>
    <message>
        <source>karta</source>
        <translation>card</translation>
    </message>
    <message>
        <source>za dużo dekoracji: %1 (najwyżej %2)</source>
        <translation>too many decorations: %1 (at most %2)</translation>
    </message>
    <message>
        <source>za dużo tarcz w liście &apos;spots&apos;: %1 (najwyżej %2)</source>
        <translation>too many faces in the list &apos;spots&apos;: %1 (at most %2)</translation>
    </message>
    <message>
        <source>%1 musi być większa od zera: %2</source>
        <translation>%1 must be above zero: %2</translation>
    </message>
    <message>
        <source>%1 leży dalej niż 2 m od środka: %2</source>
        <translation>%1 lies further than 2 m from the centre: %2</translation>
    </message>
    <message>
        <source>%1 wystaje poza kartę (%2 na %3)</source>
        <translation>%1 reaches past the card (%2 by %3)</translation>
    </message>
    <message>
        <source>tarcza (%1) nie mieści się na karcie (%2 na %3)</source>
        <translation>the face (%1) does not fit on the card (%2 by %3)</translation>
    </message>
    <message>
        <source>%1: nie można odczytać: %2</source>
        <translation>%1: cannot read: %2</translation>
    </message>
    <message>
        <source>%1: to nie jest zwykły plik</source>
        <translation>%1: not a regular file</translation>
    </message>
    <message>
        <source>%1: jest za duży (ponad 1 MiB)</source>
        <translation>%1: too large (over 1 MiB)</translation>
    </message>
    <message>
        <source>nie znaleziono wbudowanych tarcz: żaden z folderów %1 nie ma podfolderu faces</source>
        <translation>the built-in faces were not found: none of the folders %1 has a folder faces</translation>
    </message>
    <message>
        <source>nie znaleziono wbudowanych tarcz: folder %1 nie ma żadnego pliku .json</source>
        <translation>the built-in faces were not found: the folder %1 has no .json file</translation>
    </message>
    <message>
        <source>%1: nazwa tarczy &apos;%2&apos; nie zgadza się z nazwą pliku</source>
        <translation>%1: the face&apos;s name &apos;%2&apos; does not match the file&apos;s name</translation>
    </message>
    <message>
        <source>nieznana tarcza %1; najbliższe nazwy: %2 (wszystkie tarcze: --list-faces)</source>
        <translation>unknown face %1; the nearest names: %2 (all the faces: --list-faces)</translation>
    </message>
    <message>
        <source>nazwa %1 jest inną nazwą kilku tarcz: %2; podaj nazwę tarczy</source>
        <translation>the name %1 is another name of several faces: %2; give the face&apos;s name</translation>
    </message>
    <message>
        <source>%1: środek przestrzeliny najwyżej %2 od środka tarczy</source>
        <translation>%1: the shot hole&apos;s centre at most %2 from the face&apos;s centre</translation>
    </message>
    <message>
        <source>wewnętrzna dziesiątka</source>
        <translation>inner ten</translation>
    </message>
    <message>
        <source>wewnętrznej dziesiątki</source>
        <translation>inner ten</translation>
    </message>
    <message>
        <source>średnica zewnętrzna </source>
        <translation>outer diameter </translation>
    </message>
    <message>
        <source>zredukowana z %1 na %2, kaliber %3 (oryginał %4)</source>
        <translation>reduced from %1 to %2, calibre %3 (original %4)</translation>
    </message>
    <message>
        <source>tarcza %1 zredukowana z %2 na %3 przy kalibrze %4</source>
        <translation>the face %1 reduced from %2 to %3 with calibre %4</translation>
    </message>
    <message>
        <source>%1: linie pierścieni %2 i %3 zlewają się (odstęp %4, potrzeba co najmniej %5)</source>
        <translation>%1: the lines of rings %2 and %3 merge (gap %4, at least %5 needed)</translation>
    </message>
    <message>
        <source>%1 nie ma ani jednego pierścienia, który da się narysować</source>
        <translation>%1 has not a single ring that can be drawn</translation>
    </message>
    <message>
        <source>; najbliższa odległość, na której da się ją narysować: %1 (--distance %2:%3)</source>
        <translation>; the nearest distance at which it can be drawn: %1 (--distance %2:%3)</translation>
    </message>
    <message>
        <source>pasek kontrolny %1 nie mieści się na arkuszu %2; bez znaczników: --no-marks</source>
        <translation>the check bar %1 does not fit on the sheet %2; without the marks: --no-marks</translation>
    </message>
    <message>
        <source>%1 z polem na wynik</source>
        <translation>%1 with a score box</translation>
    </message>
    <message>
        <source>tarcza %1 nie mieści się na arkuszu %2</source>
        <translation>the face %1 does not fit on the sheet %2</translation>
    </message>
    <message>
        <source>środek tarczy, %1 z %2</source>
        <translation>centre of the face, %1 of %2</translation>
    </message>
    <message>
        <source>środek tarczy do pierścienia %1, %2 z %3</source>
        <translation>centre of the face to ring %1, %2 of %3</translation>
    </message>
    <message>
        <source>--centre działa tylko z tarczą o jednym polu, a %1 ma ich kilka</source>
        <translation>--centre works only with a face of one field, and %1 has several</translation>
    </message>
    <message>
        <source>promień --centre to więcej niż 0 i mniej niż promień tarczy %1 (%2), nie %3</source>
        <translation>the radius --centre is more than 0 and less than the radius of the face %1 (%2), not %3</translation>
    </message>
    <message>
        <source>środek tarczy %1 nie mieści się na arkuszu %2</source>
        <translation>the centre of the face %1 does not fit on the sheet %2</translation>
    </message>
    <message>
        <source>środek tarczy %1 o promieniu %2 nie mieści się na arkuszu %3; największy, który się mieści: %4 (--centre %5)</source>
        <translation>the centre of the face %1 with radius %2 does not fit on the sheet %3; the largest that fits: %4 (--centre %5)</translation>
    </message>
    <message>
        <source>; zmieści się na arkuszu %1 (--paper %1)</source>
        <translation>; it fits on the sheet %1 (--paper %1)</translation>
    </message>
    <message>
        <source>; potrzebny arkusz co najmniej %1 mm (--paper %1mm)</source>
        <translation>; a sheet of at least %1 mm is needed (--paper %1mm)</translation>
    </message>
    <message numerus="yes">
        <source>na arkuszu %1 mieści się najwyżej %n tarcz %2, a zamówiono %3</source>
        <translation>
            <numerusform>at most %n face %2 fits on the sheet %1, and %3 were ordered</numerusform>
            <numerusform>at most %n faces %2 fit on the sheet %1, and %3 were ordered</numerusform>
        </translation>
    </message>
    <message>
        <source>PRÓBNA</source>
        <translation>SIGHTER</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1 %2 to %3 arkusza %4, a dokument ma najwyżej %5 stron</source>
        <translation>%1 %2 take %3 of the sheet %4, and a document has at most %5 pages</translation>
    </message>
    <message numerus="yes">
        <source>%n tarcza</source>
        <translation>
            <numerusform>%n face</numerusform>
            <numerusform>%n faces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n strona</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>strona %1/%2</source>
        <translation>page %1/%2</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1/%2: łączyć z %3</source>
        <translation>%1/%2: join with %3</translation>
    </message>
    <message>
        <source>kafelki %1x%2, zakładka %3, ciąć w jej połowie</source>
        <translation>tiles %1x%2, overlap %3, cut in its middle</translation>
    </message>
    <message>
        <source>tarczy %1 nie da się rozłożyć na arkusze %2: są węższe niż dwie zakładki %3</source>
        <translation>the face %1 cannot be spread across sheets %2: they are narrower than two overlaps of %3</translation>
    </message>
    <message>
        <source>tarcza %1 zajęłaby %2 arkusza %3, a dokument ma najwyżej %4 stron</source>
        <translation>the face %1 would take %2 of the sheet %3, and a document has at most %4 pages</translation>
    </message>
    <message>
        <source>arkusz kalibracji nie mieści się na arkuszu %1: paski potrzebują %2 na %3</source>
        <translation>the calibration sheet does not fit on the sheet %1: the bars need %2 by %3</translation>
    </message>
    <message>
        <source>Arkusz kalibracji drukarki</source>
        <translation>Printer calibration sheet</translation>
    </message>
    <message>
        <source>Wydrukowany bez korekty, bez skalowania.</source>
        <translation>Printed without correction, without scaling.</translation>
    </message>
    <message>
        <source>Każdy następny wydruk na tej kolejce (tarcza --print)</source>
        <translation>Every following print on this queue (tarcza --print)</translation>
    </message>
    <message>
        <source>jest wtedy poprawiany w obu kierunkach.</source>
        <translation>is then corrected in both directions.</translation>
    </message>
    <message>
        <source>nie ma czcionki DejaVu Sans (pakiet fonts-dejavu-core)</source>
        <translation>the DejaVu Sans font is missing (package fonts-dejavu-core)</translation>
    </message>
    <message>
        <source>Wydruk sprawdzający z korektą %1,</source>
        <translation>A check print with the correction %1,</translation>
    </message>
    <message>
        <source>bez skalowania. Każdy pasek ma teraz długość podaną</source>
        <translation>without scaling. Each bar now has the length given</translation>
    </message>
    <message>
        <source>przy nim, od zewnętrznej krawędzi jednej kreski końcowej</source>
        <translation>beside it, from the outer edge of one end line</translation>
    </message>
    <message>
        <source>do zewnętrznej krawędzi drugiej. Jeśli linijka pokazuje</source>
        <translation>to the outer edge of the other. If the ruler shows</translation>
    </message>
    <message>
        <source>inaczej, zmierz go i zapisz pomiar jeszcze raz.</source>
        <translation>otherwise, measure it and store the measurement again.</translation>
    </message>
    <message>
        <source>Pasek poziomy (X) ma %1, a pionowy (Y) %2,</source>
        <translation>The horizontal bar (X) is %1, the vertical one (Y) %2,</translation>
    </message>
    <message>
        <source>każdy od zewnętrznej krawędzi jednej kreski końcowej</source>
        <translation>each from the outer edge of one end line</translation>
    </message>
    <message>
        <source>do zewnętrznej krawędzi drugiej. Zmierz oba, a wynik</source>
        <translation>to the outer edge of the other. Measure both, and store</translation>
    </message>
    <message>
        <source>zapisz dla tej drukarki w oknie „Kalibracja drukarki…”</source>
        <translation>the result for this printer in the window &quot;Printer calibration…&quot;</translation>
    </message>
    <message>
        <source>albo poleceniem, np.:</source>
        <translation>or with the command, e.g.:</translation>
    </message>
    <message>
        <source>tarcza --calibrate KOLEJKA --measured %1</source>
        <translation>tarcza --calibrate QUEUE --measured %1</translation>
    </message>
</context>
<context>
    <name>sheetwindow</name>
    <message>
        <source>&amp;Szukaj tarczy:</source>
        <translation>&amp;Search faces:</translation>
    </message>
    <message>
        <source>nazwa, opis lub federacja, np. B-8</source>
        <translation>name, description or federation, e.g. B-8</translation>
    </message>
    <message>
        <source>Zawęża listę do tarcz pasujących do każdego wpisanego słowa; strzałki wybierają, Enter bierze tarczę, Esc czyści pole</source>
        <translation>Narrows the list to the faces that match every word typed; the arrow keys choose, Enter takes the face, Esc clears the field</translation>
    </message>
    <message>
        <source>Lista tarcz</source>
        <translation>Face list</translation>
    </message>
    <message>
        <source>Tarcze według federacji; Enter lub dwuklik bierze zaznaczoną</source>
        <translation>Faces by federation; Enter or a double click takes the selected one</translation>
    </message>
    <message>
        <source>&amp;Dodaj plik tarczy…</source>
        <translation>&amp;Add face file…</translation>
    </message>
    <message>
        <source>Dodaje do listy tarczę z własnego pliku JSON</source>
        <translation>Adds a face from your own JSON file to the list</translation>
    </message>
    <message>
        <source>zewn. %1 · czerń %2 · %3</source>
        <translation>outer %1 · black %2 · %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Pliki użytkownika</source>
        <translation>User files</translation>
    </message>
    <message>
        <source>plik: %1</source>
        <translation>file: %1</translation>
    </message>
    <message>
        <source>Dodaj plik tarczy</source>
        <translation>Add face file</translation>
    </message>
    <message>
        <source>Pliki tarcz (*.json);;Wszystkie pliki (*)</source>
        <translation>Face files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Plik tarczy z błędem</source>
        <translation>Face file with an error</translation>
    </message>
    <message>
        <source>Nie dodano pliku tarczy:
%1</source>
        <translation>The face file was not added:
%1</translation>
    </message>
    <message>
        <source>Arkusz</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Sz&amp;erokość:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>W&amp;ysokość:</source>
        <translation>H&amp;eight:</translation>
    </message>
    <message>
        <source>&amp;Liczba tarcz:</source>
        <translation>&amp;Number of faces:</translation>
    </message>
    <message>
        <source>&amp;Cała strona</source>
        <translation>Fu&amp;ll page</translation>
    </message>
    <message>
        <source>Tarcz&amp;a większa od papieru:</source>
        <translation>Face la&amp;rger than the paper:</translation>
    </message>
    <message>
        <source>P&amp;romień środka:</source>
        <translation>Centre ra&amp;dius:</translation>
    </message>
    <message>
        <source>Zmniejszenie tarczy</source>
        <translation>Reduced face</translation>
    </message>
    <message>
        <source>&amp;Zmniejsz na inną odległość</source>
        <translation>Red&amp;uce for another distance</translation>
    </message>
    <message>
        <source>Z o&amp;dległości:</source>
        <translation>From dis&amp;tance:</translation>
    </message>
    <message>
        <source>&amp;Na odległość:</source>
        <translation>T&amp;o distance:</translation>
    </message>
    <message>
        <source>&amp;Kaliber:</source>
        <translation>&amp;Calibre:</translation>
    </message>
    <message>
        <source>Arkusz zawodów</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>&amp;Tarcze próbne:</source>
        <translation>Si&amp;ghters:</translation>
    </message>
    <message>
        <source>P&amp;ola na wynik</source>
        <translation>Score bo&amp;xes</translation>
    </message>
    <message>
        <source>N&amp;umeracja tarcz</source>
        <translation>Face num&amp;bers</translation>
    </message>
    <message>
        <source>L&amp;inie cięcia</source>
        <translation>Cut l&amp;ines</translation>
    </message>
    <message>
        <source>Wydruk</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>O&amp;szczędzanie tuszu</source>
        <translation>Save in&amp;k</translation>
    </message>
    <message>
        <source>Pasek kontrolny i linia &amp;marginesu</source>
        <translation>Check bar and &amp;margin line</translation>
    </message>
    <message>
        <source>Papier i liczba tarcz na arkuszu.</source>
        <translation>The paper and the number of faces on the sheet.</translation>
    </message>
    <message>
        <source>Papier, na którym arkusz zostanie wydrukowany lub zapisany.</source>
        <translation>The paper the sheet will be printed or saved on.</translation>
    </message>
    <message>
        <source>Szerokość własnego papieru w milimetrach (od 10 do 5000).</source>
        <translation>The width of your own paper in millimetres (from 10 to 5000).</translation>
    </message>
    <message>
        <source>Wysokość własnego papieru w milimetrach (od 10 do 5000).</source>
        <translation>The height of your own paper in millimetres (from 10 to 5000).</translation>
    </message>
    <message>
        <source>Ile tarcz narysować; gdy nie mieszczą się na jednym arkuszu, zajmą kolejne.</source>
        <translation>How many faces to draw; when they do not fit on one sheet, they go on to the next.</translation>
    </message>
    <message>
        <source>Tyle tarcz, ile zmieści się na jednej stronie.</source>
        <translation>As many faces as fit on one page.</translation>
    </message>
    <message>
        <source>Co zrobić z tarczą większą od papieru.</source>
        <translation>What to do with a face larger than the paper.</translation>
    </message>
    <message>
        <source>Promień zachowanego środka tarczy w mm; 0 to największy, jaki się mieści.</source>
        <translation>The radius of the face&apos;s centre that is kept, in mm; 0 is the largest that fits.</translation>
    </message>
    <message>
        <source>Tarcza zmniejszona do strzelania z krótszej odległości.</source>
        <translation>A face reduced for shooting at a shorter distance.</translation>
    </message>
    <message>
        <source>Zmniejsza (lub powiększa) tarczę do strzelania z innej odległości.</source>
        <translation>Reduces (or enlarges) the face for shooting at another distance.</translation>
    </message>
    <message>
        <source>Odległość, na którą tarcza jest przeznaczona, w metrach.</source>
        <translation>The distance the face is made for, in metres.</translation>
    </message>
    <message>
        <source>Odległość, z której będzie się strzelać, w metrach.</source>
        <translation>The distance you will shoot at, in metres.</translation>
    </message>
    <message>
        <source>Kaliber pocisku w mm (powyżej 0, najwyżej 50): brzeg przestrzeliny liczy się do wyniku.</source>
        <translation>The calibre of the bullet in mm (above 0, at most 50): the edge of the shot hole counts for the score.</translation>
    </message>
    <message>
        <source>Oznaczenia arkusza do zawodów.</source>
        <translation>The marks of a sheet for a match.</translation>
    </message>
    <message>
        <source>Ile pierwszych tarcz oznaczyć jako próbne.</source>
        <translation>How many of the first faces to mark as sighters.</translation>
    </message>
    <message>
        <source>Pole na nazwisko, datę i wynik obok każdej tarczy.</source>
        <translation>A box for the name, the date and the score beside each face.</translation>
    </message>
    <message>
        <source>Numeruje tarcze po kolei.</source>
        <translation>Numbers the faces in order.</translation>
    </message>
    <message>
        <source>Linie cięcia między tarczami.</source>
        <translation>Cut lines between the faces.</translation>
    </message>
    <message>
        <source>Jak arkusz jest drukowany.</source>
        <translation>How the sheet is printed.</translation>
    </message>
    <message>
        <source>Czerń jako szarość i ciemne linie pierścieni, by zużyć mniej tuszu.</source>
        <translation>The black as grey with dark ring lines, to use less ink.</translation>
    </message>
    <message>
        <source>Pasek kontrolny do sprawdzenia wymiarów i linia opisu na marginesie.</source>
        <translation>A check bar to verify the sizes, and a line describing the sheet in the margin.</translation>
    </message>
    <message>
        <source>%1 – drukarka %2</source>
        <translation>%1 – printer %2</translation>
    </message>
    <message>
        <source>Własny rozmiar…</source>
        <translation>Custom size…</translation>
    </message>
    <message>
        <source>Cała tarcza</source>
        <translation>Whole face</translation>
    </message>
    <message>
        <source>Na kilku arkuszach</source>
        <translation>Across several sheets</translation>
    </message>
    <message>
        <source>Tylko środek</source>
        <translation>Centre only</translation>
    </message>
    <message>
        <source>największy</source>
        <translation>largest</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku ustawień %1; odłożono go jako %2, a ustawienia wróciły do domyślnych.</source>
        <translation>The settings file %1 cannot be read; it was set aside as %2, and the settings are back to their defaults.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku ustawień %1 ani go odłożyć (%2); ustawienia wróciły do domyślnych.</source>
        <translation>The settings file %1 can be neither read nor set aside (%2); the settings are back to their defaults.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu ustawień %1.</source>
        <translation>The settings folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień w pliku %1 (%2); został taki, jaki był.</source>
        <translation>The settings cannot be saved in the file %1 (%2); it is left as it was.</translation>
    </message>
    <message>
        <source>Dr&amp;ukarka:</source>
        <translation>P&amp;rinter:</translation>
    </message>
    <message>
        <source>Drukarka, na której arkusz zostanie wydrukowany</source>
        <translation>The printer the sheet will be printed on</translation>
    </message>
    <message>
        <source>%1 (domyślna)</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>brak drukarek</source>
        <translation>no printers</translation>
    </message>
    <message>
        <source>Nie można pobrać listy drukarek: %1</source>
        <translation>The list of printers cannot be fetched: %1</translation>
    </message>
    <message>
        <source>Ko&amp;pie:</source>
        <translation>C&amp;opies:</translation>
    </message>
    <message>
        <source>Liczba drukowanych kopii arkusza</source>
        <translation>The number of copies of the sheet to print</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Drukuje arkusz w prawdziwym rozmiarze na wybranej drukarce (Ctrl+P)</source>
        <translation>Prints the sheet at true size on the chosen printer (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Kalibracja drukarki…</source>
        <translation>&amp;Calibrate printer…</translation>
    </message>
    <message>
        <source>Mierzy i zapisuje korektę długości wybranej drukarki</source>
        <translation>Measures and stores the length correction of the chosen printer</translation>
    </message>
    <message>
        <source>bez korekty</source>
        <translation>no correction</translation>
    </message>
    <message>
        <source>korekta %1</source>
        <translation>correction %1</translation>
    </message>
    <message>
        <source>korekta nieznana</source>
        <translation>correction unknown</translation>
    </message>
    <message>
        <source>Drukowanie arkusza</source>
        <translation>Printing the sheet</translation>
    </message>
    <message>
        <source>Wysyłanie arkusza do drukarki %1…</source>
        <translation>Sending the sheet to the printer %1…</translation>
    </message>
    <message>
        <source>Nie wydrukowano arkusza: nie ma żadnej drukarki.</source>
        <translation>The sheet was not printed: there is no printer.</translation>
    </message>
    <message>
        <source>Nie wydrukowano arkusza na drukarce %1; nic nie zostało wysłane.

%2</source>
        <translation>The sheet was not printed on the printer %1; nothing was sent.

%2</translation>
    </message>
    <message>
        <source>Kalibracja drukarki %1</source>
        <translation>Calibrating the printer %1</translation>
    </message>
    <message>
        <source>Drukarki często drukują o promil lub dwa za dużo albo za mało w jednym kierunku. Kalibracja mierzy to dla drukarki %1, a każdy następny wydruk jest poprawiany.</source>
        <translation>Printers often print a tenth or two of a percent too long or too short in one direction. Calibration measures this for the printer %1, and every print after it is corrected.</translation>
    </message>
    <message>
        <source>Korekty drukarek:</source>
        <translation>Printer corrections:</translation>
    </message>
    <message>
        <source>1. Wydrukuj arkusz kalibracji na tej drukarce. Ma pasek poziomy (X) %1 i pionowy (Y) %2, drukowane bez korekty.</source>
        <translation>1. Print the calibration sheet on this printer. It has a horizontal bar (X) of %1 and a vertical bar (Y) of %2, printed without correction.</translation>
    </message>
    <message>
        <source>1. Arkusza kalibracji nie można ułożyć dla tej drukarki: %1</source>
        <translation>1. The calibration sheet cannot be laid out for this printer: %1</translation>
    </message>
    <message>
        <source>&amp;Wydrukuj arkusz kalibracji</source>
        <translation>&amp;Print the calibration sheet</translation>
    </message>
    <message>
        <source>Drukuje arkusz z dwoma paskami do zmierzenia, bez korekty</source>
        <translation>Prints a sheet with two bars to measure, without correction</translation>
    </message>
    <message>
        <source>2. Zmierz linijką każdy pasek od zewnętrznej krawędzi jednej kreski końcowej do zewnętrznej krawędzi drugiej i wpisz, co pokazuje, w mm:</source>
        <translation>2. With a ruler, measure each bar from the outer edge of one end mark to the outer edge of the other, and enter what it reads, in mm:</translation>
    </message>
    <message>
        <source>Pasek &amp;X (%1):</source>
        <translation>Bar &amp;X (%1):</translation>
    </message>
    <message>
        <source>Pasek &amp;Y (%1):</source>
        <translation>Bar &amp;Y (%1):</translation>
    </message>
    <message>
        <source>Długość paska %1 zmierzona na wydruku, w mm</source>
        <translation>The length of the %1 bar measured on the print, in mm</translation>
    </message>
    <message>
        <source>3. Zapisz pomiar jako korektę tej drukarki.</source>
        <translation>3. Store the measurement as this printer&apos;s correction.</translation>
    </message>
    <message>
        <source>&amp;Zapisz korektę</source>
        <translation>&amp;Store the correction</translation>
    </message>
    <message>
        <source>Zapisuje korektę drukarki w pliku kalibracji, wspólnym z poleceniem tarcza</source>
        <translation>Stores the printer&apos;s correction in the calibration file, shared with the tarcza command</translation>
    </message>
    <message>
        <source>4. Wydrukuj arkusz sprawdzający: ten sam arkusz, teraz z korektą; każdy pasek powinien mieć podaną przy nim długość.</source>
        <translation>4. Print the check sheet: the same sheet, now with the correction; each bar should have the length given beside it.</translation>
    </message>
    <message>
        <source>Wydruk &amp;sprawdzający</source>
        <translation>Chec&amp;k print</translation>
    </message>
    <message>
        <source>Drukuje arkusz kalibracji z zapisaną korektą, do sprawdzenia linijką</source>
        <translation>Prints the calibration sheet with the stored correction, to check with a ruler</translation>
    </message>
    <message>
        <source>&amp;Usuń korektę</source>
        <translation>&amp;Remove the correction</translation>
    </message>
    <message>
        <source>Usuwa zapisaną korektę tej drukarki: wydruki znów bez korekty</source>
        <translation>Removes this printer&apos;s stored correction: prints are again without correction</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zamyka okno kalibracji</source>
        <translation>Closes the calibration window</translation>
    </message>
    <message>
        <source>Arkusz kalibracji wysłano do drukarki %1. Zmierz paski i wpisz pomiar.</source>
        <translation>The calibration sheet was sent to the printer %1. Measure the bars and enter the measurement.</translation>
    </message>
    <message>
        <source>Wydruk sprawdzający wysłano do drukarki %1.</source>
        <translation>The check print was sent to the printer %1.</translation>
    </message>
    <message>
        <source>Zapisano korektę %1 (%2).</source>
        <translation>Stored the correction %1 (%2).</translation>
    </message>
    <message>
        <source>Usunięto korektę drukarki %1.</source>
        <translation>Removed the correction of the printer %1.</translation>
    </message>
    <message>
        <source>Pomiar nie pasuje do pasków %1 i %2: każdy od 90 % do 110 % długości paska.</source>
        <translation>The measurement does not fit the bars of %1 and %2: each from 90% to 110% of the bar&apos;s length.</translation>
    </message>
    <message>
        <source>Kalibracja drukarki</source>
        <translation>Printer calibration</translation>
    </message>
    <message>
        <source>Dopasu&amp;j</source>
        <translation>Fi&amp;t</translation>
    </message>
    <message>
        <source>Pokazuje cały arkusz w oknie (Ctrl+0)</source>
        <translation>Shows the whole sheet in the window (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>Prawdziwy rozmiar: milimetr na ekranie to milimetr (Ctrl+1)</source>
        <translation>True size: a millimetre on the screen is a millimetre (Ctrl+1)</translation>
    </message>
    <message>
        <source>P&amp;oprzednia</source>
        <translation>P&amp;revious</translation>
    </message>
    <message>
        <source>Pokazuje poprzednią stronę arkusza (PageUp)</source>
        <translation>Shows the previous page of the sheet (PageUp)</translation>
    </message>
    <message>
        <source>Nas&amp;tępna</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Pokazuje następną stronę arkusza (PageDown)</source>
        <translation>Shows the next page of the sheet (PageDown)</translation>
    </message>
    <message>
        <source>Strona %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Która strona arkusza jest pokazana i ile ich jest</source>
        <translation>Which page of the sheet is shown, and how many there are</translation>
    </message>
    <message>
        <source>Arkusz tak, jak zostanie wydrukowany; szare brzegi są poza zasięgiem drukarki</source>
        <translation>The sheet as it will be printed; the grey edges are beyond the printer&apos;s reach</translation>
    </message>
    <message>
        <source>Ekran nie podaje swojego rozmiaru: skalę pokazuje miarka</source>
        <translation>The screen does not report its size: the scale bar shows the scale</translation>
    </message>
    <message>
        <source>System nie zna fizycznego rozmiaru ekranu, więc 100 % jest tylko przybliżeniem</source>
        <translation>The system does not know the physical size of the screen, so 100% is only an approximation</translation>
    </message>
    <message>
        <source>Miarka: tyle na ekranie ma pokazana długość arkusza</source>
        <translation>Scale bar: the length of the sheet it names, as long as it is on the screen</translation>
    </message>
    <message>
        <source>Arkusz jest za duży, by go pokazać w tej skali.</source>
        <translation>The sheet is too large to show at this scale.</translation>
    </message>
    <message>
        <source>Arkusz tarcz</source>
        <translation>Target sheet</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zapisz…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Zapisuje arkusz do pliku PDF, SVG albo PNG</source>
        <translation>Saves the sheet to a PDF, SVG or PNG file</translation>
    </message>
    <message>
        <source>&amp;Drukuj…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Drukuje arkusz w prawdziwym rozmiarze na wybranej drukarce</source>
        <translation>Prints the sheet at true size on the chosen printer</translation>
    </message>
    <message>
        <source>Zamyka okno; ustawienia arkusza zostają zapamiętane</source>
        <translation>Closes the window; the sheet&apos;s settings are remembered</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Dopasuj</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>Pokazuje całą stronę dopasowaną do podglądu</source>
        <translation>Shows the whole page fitted to the preview</translation>
    </message>
    <message>
        <source>Pokazuje stronę w prawdziwym rozmiarze: milimetr na ekranie to milimetr</source>
        <translation>Shows the page at true size: a millimetre on the screen is a millimetre</translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Podręcznik</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Otwiera podręcznik okna „Arkusz tarcz”</source>
        <translation>Opens the manual of the “Target sheet” window</translation>
    </message>
    <message>
        <source>Ustawienia arkusza: papier, liczba tarcz, redukcja i oznaczenia</source>
        <translation>The sheet&apos;s settings: paper, number of faces, reduction and marks</translation>
    </message>
    <message>
        <source>Zapisz arkusz</source>
        <translation>Save sheet</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Rysunek SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>&amp;Rozdzielczość PNG (dpi):</source>
        <translation>PNG &amp;resolution (dpi):</translation>
    </message>
    <message>
        <source>Ile punktów na cal ma obraz PNG</source>
        <translation>How many dots per inch the PNG image has</translation>
    </message>
    <message>
        <source>arkusz.pdf</source>
        <translation>sheet.pdf</translation>
    </message>
    <message>
        <source>Nie zapisano arkusza</source>
        <translation>Sheet not saved</translation>
    </message>
    <message>
        <source>Nie zapisano arkusza: %1</source>
        <translation>The sheet was not saved: %1</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Nie wydrukowano arkusza</source>
        <translation>Sheet not printed</translation>
    </message>
    <message>
        <source>Nie wybrano tarczy: żadna tarcza z listy nie pasuje do wyszukiwania.</source>
        <translation>No face chosen: no face in the list matches the search.</translation>
    </message>
    <message>
        <source>Nie można odczytać listy tarcz: %1</source>
        <translation>The list of faces cannot be read: %1</translation>
    </message>
    <message>
        <source>Nie zapamiętano ustawień</source>
        <translation>Settings not remembered</translation>
    </message>
    <message>
        <source>Nie zapamiętano ustawień arkusza: %1</source>
        <translation>The sheet&apos;s settings were not remembered: %1</translation>
    </message>
    <message>
        <source>Podręcznik – Arkusz tarcz</source>
        <translation>Manual – Target sheet</translation>
    </message>
    <message>
        <source>Nie znaleziono podręcznika (%1) w folderach danych programu.</source>
        <translation>The manual (%1) was not found in the program&apos;s data folders.</translation>
    </message>
</context>
</TS>
