#include "cli/options.h"

#include "cli/calibration.h"
#include "platform/base/messagetext.h"
#include "platform/base/sysutils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cli {

bool ParseHexColour(const QString& text, platform::TColor& colour)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (digits.size() != 6)
        return false;
    for (QChar c : digits)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))))
            return false;
    const std::uint32_t rgb = digits.toUInt(nullptr, 16);
    // RRGGBB on the command line, 0x00BBGGRR inside.
    colour = ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
    return true;
}

namespace {

// A colour as the command line writes it: RRGGBB in capitals.
QString HexColour(platform::TColor colour)
{
    const std::uint32_t rgb = ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

enum class Unit { Pixel, Millimetre, Inch };

// A number and its unit: "150mm", "7,5 mm", "2in", "45". Decimals with a
// point or a comma. False when it is not one; `unit` is `otherwise` when the
// text names none.
bool splitLength(const QString& text, Unit otherwise, double& value, Unit& unit, QString& number)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+))\\s*(px|mm|in)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    number = match.captured(1);
    const QString name = match.captured(2).toLower();
    unit = name.isEmpty() ? otherwise : name == u"px" ? Unit::Pixel : name == u"mm" ? Unit::Millimetre : Unit::Inch;
    bool ok = false;
    value = QString(number).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value);
}

// The pixel-target options that mean nothing for a face.
const char* const targetOptions[] = {"--side",       "--spacing", "--step", "--scoring", "--filled",
                                     "--background", "--lines",   "--text", "--heading"};
// The sheet options that mean nothing without a face.
const char* const sheetOptions[] = {"--paper", "--count", "--no-marks", "--distance", "--calibre"};
// The options that take no value.
const char* const flags[] = {"--no-marks", "--list-faces", "--version", "--calibration-sheet", "--reset"};
// The options of --calibrate.
const char* const calibrateOptions[] = {"--calibrate", "--measured", "--reset"};

// A queue name as CUPS allows them: up to 127 printable characters, none of
// them a space, / \ ? ' " or # (and, for the calibration file's sake, no
// brackets).
bool isQueueName(const QString& name)
{
    if (name.isEmpty() || name.size() > 127)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return !c.isPrint() || c.isSpace() || QStringLiteral("/\\?'\"#[]").contains(c);
    });
}

bool isOneOf(const QString& name, const auto& names)
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* x) { return name == QLatin1String(x); });
}

// "FROM:TO" in metres, both above zero and at most 10 km.
bool parseDistance(const QString& text, double& from, double& to)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    Unit unit;
    QString number;
    if (!splitLength(parts[0], Unit::Pixel, from, unit, number) || unit != Unit::Pixel ||
        !splitLength(parts[1], Unit::Pixel, to, unit, number) || unit != Unit::Pixel)
        return false;
    return from > 0 && to > 0 && from <= 10000 && to <= 10000;
}

// A value typed on the command line, as a message quotes it.
QString quoted(const QString& value) { return QLatin1Char('\'') + platform::Shown(value) + QLatin1Char('\''); }

// Why `text` is not a 32-bit integer value of `option`: a whole number
// (`digits`, the text less any unit) beyond the range is too large or too
// small, anything else is not an integer.
QString integerFault(const QString& option, const QString& text, const QString& digits)
{
    static const QRegularExpression whole(QStringLiteral("^ *([+-]?)[0-9]+$"));
    const QRegularExpressionMatch match = whole.match(digits);
    if (!match.hasMatch())
        return QStringLiteral("wartość opcji %1 nie jest liczbą całkowitą: %2").arg(option, quoted(text));
    if (match.captured(1) == u"-")
        return QStringLiteral("wartość opcji %1 jest za mała: %2 (najmniej %3)")
            .arg(option, quoted(text))
            .arg(std::numeric_limits<std::int32_t>::min());
    return QStringLiteral("wartość opcji %1 jest za duża: %2 (najwyżej %3)")
        .arg(option, quoted(text))
        .arg(std::numeric_limits<std::int32_t>::max());
}

} // namespace

bool ParsePixelLength(const QString& name, const QString& text, std::int32_t dpi, std::int32_t& pixels, QString& error)
{
    // A count of pixels reads as it always has.
    if (platform::TryStrToInt(text, pixels))
        return true;
    double value = 0;
    Unit unit;
    QString number;
    if (!splitLength(text, Unit::Pixel, value, unit, number)) {
        error =
            QStringLiteral("wartość opcji %1 nie jest długością (liczba z px, mm albo in): %2").arg(name, quoted(text));
        return false;
    }
    if (unit == Unit::Pixel) {
        if (!platform::TryStrToInt(number, pixels)) {
            error = integerFault(name, text, number);
            return false;
        }
        return true;
    }
    const double inches = unit == Unit::Inch ? value : value / 25.4;
    const double exact = inches * dpi;
    if (!(std::abs(exact) < 2147483647.0)) {
        error =
            QStringLiteral("wartość opcji %1 przy %2 dpi przekracza zakres: %3").arg(name).arg(dpi).arg(quoted(text));
        return false;
    }
    pixels = static_cast<std::int32_t>(std::lround(exact));
    return true;
}

bool ParseMillimetres(const QString& text, double& mm)
{
    double value = 0;
    Unit unit;
    QString number;
    if (!splitLength(text, Unit::Millimetre, value, unit, number) || unit == Unit::Pixel)
        return false;
    mm = unit == Unit::Inch ? value * 25.4 : value;
    return true;
}

std::optional<renderer::Paper> ParsePaper(const QString& text)
{
    for (const renderer::Paper& paper : renderer::NamedPapers())
        if (text.compare(paper.name, Qt::CaseInsensitive) == 0)
            return paper;
    static const QRegularExpression size(QStringLiteral("^\\s*([0-9.,]+)\\s*[xX×]\\s*([0-9.,]+)\\s*(mm|in)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(3).isEmpty() ? QStringLiteral("mm") : match.captured(3).toLower();
    double width = 0, height = 0;
    if (!ParseMillimetres(match.captured(1) + unit, width) || !ParseMillimetres(match.captured(2) + unit, height))
        return std::nullopt;
    if (!(width >= 10 && height >= 10 && width <= 5000 && height <= 5000))
        return std::nullopt;
    return renderer::Paper{text.trimmed(), width, height};
}

OutputFormat FormatOf(const RenderOptions& options)
{
    if (options.format)
        return *options.format;
    if (options.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return OutputFormat::Pdf;
    if (options.output.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return OutputFormat::Svg;
    return OutputFormat::Png;
}

QString HelpText()
{
    const RenderOptions defaults;
    const renderer::Target& target = defaults.target;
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
                          "  --face NAZWA       tarcza wbudowana (ich lista: --list-faces)\n"
                          "  --face-file PLIK   tarcza opisana w pliku JSON (- to standardowe wejście)\n"
                          "  --list-faces       wypisuje tarcze wbudowane z ich średnicą i źródłem\n"
                          "  --paper P          arkusz: A4, A3, A5, Letter, Legal albo SZERxWYSmm (domyślnie A4)\n"
                          "  --count N          liczba tarcz na arkuszu (domyślnie 1)\n"
                          "  --distance Z:NA    tarcza zredukowana z odległości Z m na NA m, np. 10:5\n"
                          "  --calibre D        kaliber w mm, wymagany przy --distance, np. 4.5\n"
                          "  --no-marks         bez paska kontrolnego 100 mm i opisu na marginesie\n"
                          "\n"
                          "Drukowanie (przez CUPS, zamiast zapisu do pliku):\n"
                          "  --print [KOLEJKA]  drukuje na kolejce (bez nazwy: na domyślnej); tarcze z --face\n"
                          "                     w prawdziwym rozmiarze, w rozdzielczości drukarki, bez skalowania\n"
                          "  --copies N         liczba kopii wydruku (domyślnie 1)\n"
                          "  --calibration-sheet  arkusz kalibracji: paski 100 mm poziomo i pionowo\n"
                          "                     (z --print albo do pliku z -o)\n"
                          "  --calibrate KOLEJKA --measured SZERxWYS\n"
                          "                     zapisuje zmierzone długości pasków arkusza kalibracji w mm\n"
                          "                     (każda od 90 do 110); następne wydruki na tej kolejce są\n"
                          "                     poprawiane o 100/SZER poziomo i 100/WYS pionowo\n"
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
                          "\n"
                          "Kod wyjścia: 0 gdy obraz zapisano lub wydrukowano, 1 przy błędzie rysowania,\n"
                          "zapisu lub drukowania albo gdy tarcze nie mieszczą się na arkuszu,\n"
                          "2 przy złych opcjach.\n")
        .arg(platform::IntToStr(target.side), platform::IntToStr(target.spacing), platform::IntToStr(target.step),
             platform::IntToStr(target.scoring), platform::IntToStr(target.filledRings),
             HexColour(target.backgroundColour), HexColour(target.lineColour), HexColour(target.textColour),
             target.heading, defaults.output, platform::IntToStr(defaults.dpi));
}

ParseResult ParseOptions(const QStringList& arguments)
{
    ParseResult result;
    RenderOptions& o = result.options;
    auto fail = [&](const QString& message) {
        result.action = ParseResult::Action::Error;
        result.error = message;
        return result;
    };
    SheetOptions sheet;
    QString side, spacing, calibre;
    bool listFaces = false, version = false, reset = false;
    QString calibrateQueue, measured;
    std::optional<PrintRequest> print;
    std::int32_t copies = 1;
    QStringList targetOptionsGiven, sheetOptionsGiven, given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString value;
        bool inlineValue = false;
        if (name.startsWith(QLatin1String("--")) && name.contains(QLatin1Char('='))) {
            value = name.mid(name.indexOf(QLatin1Char('=')) + 1);
            name = name.left(name.indexOf(QLatin1Char('=')));
            inlineValue = true;
        }
        if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            result.action = ParseResult::Action::Help;
            return result;
        }
        if (name == QLatin1String("--print")) {
            // The queue is optional: the next argument, unless it is an option.
            given << name;
            print = PrintRequest{};
            if (inlineValue)
                print->queue = value;
            else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')))
                print->queue = arguments[++i];
            if ((inlineValue || !print->queue.isEmpty()) && !isQueueName(print->queue))
                return fail(QStringLiteral("%1 nie jest nazwą kolejki wydruku").arg(quoted(print->queue)));
            continue;
        }
        struct IntegerOption {
            const char* name;
            std::int32_t* target;
        };
        renderer::Target& t = o.target;
        const IntegerOption integers[] = {{"--step", &t.step}, {"--scoring", &t.scoring}, {"--filled", &t.filledRings},
                                          {"--dpi", &o.dpi},   {"--count", &sheet.count}, {"--copies", &copies}};
        struct ColourOption {
            const char* name;
            platform::TColor* target;
        };
        const ColourOption colours[] = {
            {"--background", &t.backgroundColour}, {"--lines", &t.lineColour}, {"--text", &t.textColour}};
        struct TextOption {
            const char* name;
            QString* target;
        };
        QString paper, distance, format;
        const TextOption texts[] = {{"--heading", &t.heading},
                                    {"-o", &o.output},
                                    {"--side", &side},
                                    {"--spacing", &spacing},
                                    {"--face", &sheet.faceName},
                                    {"--face-file", &sheet.faceFile},
                                    {"--paper", &paper},
                                    {"--distance", &distance},
                                    {"--calibre", &calibre},
                                    {"--format", &format},
                                    {"--calibrate", &calibrateQueue},
                                    {"--measured", &measured}};
        const bool known = isOneOf(name, flags) ||
                           std::any_of(std::begin(texts), std::end(texts),
                                       [&](const TextOption& x) { return name == QLatin1String(x.name); }) ||
                           std::any_of(std::begin(integers), std::end(integers),
                                       [&](const IntegerOption& x) { return name == QLatin1String(x.name); }) ||
                           std::any_of(std::begin(colours), std::end(colours),
                                       [&](const ColourOption& x) { return name == QLatin1String(x.name); });
        if (!known)
            return fail(QStringLiteral("nieznana opcja: %1").arg(platform::Shown(arguments[i])));
        given << name;
        if (isOneOf(name, targetOptions))
            targetOptionsGiven << name;
        if (isOneOf(name, sheetOptions))
            sheetOptionsGiven << name;
        if (isOneOf(name, flags)) {
            if (inlineValue)
                return fail(QStringLiteral("opcja %1 nie przyjmuje wartości").arg(name));
            if (name == QLatin1String("--no-marks"))
                sheet.marks = false;
            else if (name == QLatin1String("--list-faces"))
                listFaces = true;
            else if (name == QLatin1String("--calibration-sheet"))
                o.calibrationSheet = true;
            else if (name == QLatin1String("--reset"))
                reset = true;
            else
                version = true;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("opcja %1 wymaga wartości").arg(name));
            value = arguments[++i];
        }
        for (const TextOption& option : texts)
            if (name == QLatin1String(option.name))
                *option.target = value;
        // The heading is drawn, not named to the system: bytes that are not
        // UTF-8 are drawn as the replacement character, as they always were.
        if (name == QLatin1String("--heading"))
            t.heading = QString::fromUtf8(platform::ArgumentBytes(value));
        if (name == QLatin1String("-o") && value.isEmpty())
            return fail(QStringLiteral("opcja -o wymaga nazwy pliku"));
        if ((name == QLatin1String("--face") || name == QLatin1String("--face-file")) && value.isEmpty())
            return fail(QStringLiteral("opcja %1 wymaga nazwy").arg(name));
        if (name == QLatin1String("--paper")) {
            const auto parsed = ParsePaper(value);
            if (!parsed)
                return fail(QStringLiteral("arkusz --paper to A4, A3, A5, Letter, Legal albo SZERxWYSmm "
                                           "(każdy bok od 10 mm do 5 m), nie %1")
                                .arg(quoted(value)));
            sheet.paper = *parsed;
        }
        if (name == QLatin1String("--distance")) {
            renderer::Reduction reduction = sheet.reduction.value_or(renderer::Reduction{});
            if (!parseDistance(value, reduction.fromM, reduction.toM))
                return fail(QStringLiteral("odległość --distance to Z:NA w metrach, obie powyżej 0 i najwyżej "
                                           "10000, np. 10:5, nie %1")
                                .arg(quoted(value)));
            sheet.reduction = reduction;
        }
        if (name == QLatin1String("--format")) {
            const QString lower = value.toLower();
            if (lower == u"png")
                o.format = OutputFormat::Png;
            else if (lower == u"pdf")
                o.format = OutputFormat::Pdf;
            else if (lower == u"svg")
                o.format = OutputFormat::Svg;
            else
                return fail(QStringLiteral("format --format to png, pdf albo svg, nie %1").arg(quoted(value)));
        }
        for (const IntegerOption& option : integers) {
            if (name != QLatin1String(option.name))
                continue;
            if (!platform::TryStrToInt(value, *option.target))
                return fail(integerFault(name, value, value));
        }
        for (const ColourOption& option : colours) {
            if (name != QLatin1String(option.name))
                continue;
            if (!ParseHexColour(value, *option.target))
                return fail(QStringLiteral("wartość opcji %1 nie jest kolorem RRGGBB: %2").arg(name, quoted(value)));
        }
    }
    if (o.dpi < 1 || o.dpi > 100000)
        return fail(QStringLiteral("rozdzielczość --dpi musi leżeć między 1 a 100000, jest %1").arg(o.dpi));
    if (version) {
        result.action = ParseResult::Action::Version;
        return result;
    }
    if (listFaces) {
        result.action = ParseResult::Action::ListFaces;
        return result;
    }
    const bool hasMeasured = given.contains(QLatin1String("--measured"));
    const bool calibrating = given.contains(QLatin1String("--calibrate")) || hasMeasured || reset;
    if (calibrating) {
        if (!given.contains(QLatin1String("--calibrate")))
            return fail(QStringLiteral("opcja %1 działa tylko z --calibrate KOLEJKA")
                            .arg(hasMeasured ? QStringLiteral("--measured") : QStringLiteral("--reset")));
        for (const QString& option : given)
            if (!isOneOf(option, calibrateOptions))
                return fail(QStringLiteral("opcja %1 nie działa z --calibrate").arg(option));
        if (!isQueueName(calibrateQueue))
            return fail(QStringLiteral("%1 nie jest nazwą kolejki wydruku").arg(quoted(calibrateQueue)));
        if (hasMeasured && reset)
            return fail(QStringLiteral("opcje --measured i --reset wykluczają się: podaj jedną z nich"));
        if (!hasMeasured && !reset)
            return fail(QStringLiteral("--calibrate KOLEJKA wymaga --measured SZERxWYS albo --reset"));
        result.calibrate.queue = calibrateQueue;
        if (!reset) {
            const std::optional<Calibration> c = ParseMeasured(measured);
            if (!c)
                return fail(QStringLiteral("pomiar --measured to SZERxWYS w mm, każdy od %1 do %2 "
                                           "(pasek ma 100 mm), np. 99.6x100.3, nie %3")
                                .arg(shortestMeasuredMm)
                                .arg(longestMeasuredMm)
                                .arg(quoted(measured)));
            result.calibrate.measuredMm = QSizeF(c->measuredXmm, c->measuredYmm);
        }
        result.action = ParseResult::Action::Calibrate;
        return result;
    }
    if (print) {
        for (const char* fileOption : {"-o", "--format"})
            if (given.contains(QLatin1String(fileOption)))
                return fail(QStringLiteral("--print drukuje zamiast zapisywać: bez %1").arg(fileOption));
        if (copies < 1 || copies > mostCopies)
            return fail(
                QStringLiteral("liczba kopii --copies musi leżeć między 1 a %1, jest %2").arg(mostCopies).arg(copies));
        print->copies = copies;
        o.print = print;
    } else if (given.contains(QLatin1String("--copies"))) {
        return fail(QStringLiteral("opcja --copies działa tylko z --print"));
    }
    if (o.calibrationSheet) {
        for (const QString& option : given)
            if (isOneOf(option, targetOptions) || option == u"--face" || option == u"--face-file" ||
                (isOneOf(option, sheetOptions) && option != u"--paper"))
                return fail(QStringLiteral("opcja %1 nie działa z --calibration-sheet").arg(option));
        if (print && given.contains(QLatin1String("--paper")))
            return fail(QStringLiteral("przy --print arkusz daje kolejka wydruku: bez --paper"));
        if (o.output == QLatin1String("-") && !o.format)
            return fail(QStringLiteral("wyjście -o - wymaga formatu: --format png, pdf albo svg"));
        o.calibrationPaper = sheet.paper;
        return result;
    }
    QString error;
    o.sideText = side;
    o.spacingText = spacing;
    o.dpiGiven = given.contains(QLatin1String("--dpi"));
    if (!side.isEmpty() && !ParsePixelLength(QStringLiteral("--side"), side, o.dpi, o.target.side, error))
        return fail(error);
    if (!spacing.isEmpty() && !ParsePixelLength(QStringLiteral("--spacing"), spacing, o.dpi, o.target.spacing, error))
        return fail(error);
    if (o.output == QLatin1String("-") && !o.format)
        return fail(QStringLiteral("wyjście -o - wymaga formatu: --format png, pdf albo svg"));

    const bool face = !sheet.faceName.isEmpty() || !sheet.faceFile.isEmpty();
    if (!face) {
        if (!sheetOptionsGiven.isEmpty())
            return fail(QStringLiteral("opcja %1 dotyczy tarcz z --face albo --face-file").arg(sheetOptionsGiven[0]));
        if (FormatOf(o) == OutputFormat::Svg)
            return fail(QStringLiteral("SVG jest dostępny dla tarcz z --face albo --face-file; "
                                       "tarcza w pikselach zapisuje się jako PNG albo PDF"));
        return result;
    }
    if (!sheet.faceName.isEmpty() && !sheet.faceFile.isEmpty())
        return fail(QStringLiteral("podaj --face albo --face-file, nie obie"));
    if (!targetOptionsGiven.isEmpty())
        return fail(QStringLiteral("opcja %1 dotyczy tarczy w pikselach, nie tarczy z --face albo --face-file")
                        .arg(targetOptionsGiven[0]));
    if (print && given.contains(QLatin1String("--paper")))
        return fail(QStringLiteral("przy --print arkusz daje kolejka wydruku: bez --paper"));
    if (print && given.contains(QLatin1String("--dpi")))
        return fail(QStringLiteral("przy --print tarcze rysuje się w rozdzielczości drukarki: bez --dpi"));
    if (sheet.count < 1)
        return fail(QStringLiteral("liczba tarcz --count musi wynosić co najmniej 1, jest %1").arg(sheet.count));
    if (sheet.reduction.has_value() != !calibre.isEmpty())
        return fail(sheet.reduction ? QStringLiteral("odległość --distance wymaga kalibru: --calibre, np. 4.5")
                                    : QStringLiteral("kaliber --calibre działa tylko z --distance"));
    if (sheet.reduction) {
        double mm = 0;
        if (!ParseMillimetres(calibre, mm) || !(mm > 0 && mm <= 50))
            return fail(QStringLiteral("kaliber --calibre to średnica w mm powyżej 0 i najwyżej 50, nie %1")
                            .arg(quoted(calibre)));
        sheet.reduction->calibreMm = mm;
    }
    o.sheet = sheet;
    return result;
}

} // namespace cli
