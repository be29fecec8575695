#include "cli/options.h"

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

} // namespace

QString HelpText()
{
    const RenderOptions defaults;
    const renderer::Target& target = defaults.target;
    return QStringLiteral(
               "Użycie: tarcza [OPCJE]\n"
               "Rysuje tarczę strzelecką i zapisuje ją jako PNG albo PDF.\n"
               "\n"
               "  --side N        bok obrazu w pikselach (domyślnie %1)\n"
               "  --spacing N     odstęp pomiędzy liniami w pikselach (domyślnie %2)\n"
               "  --step N        skok punktacji między pierścieniami (domyślnie %3)\n"
               "  --scoring N     punktacja pierścienia środkowego (domyślnie %4)\n"
               "  --filled N      liczba zapełnionych pierścieni wewnętrznych (domyślnie %5)\n"
               "  --background C  kolor tła jako RRGGBB (domyślnie %6)\n"
               "  --lines C       kolor linii jako RRGGBB (domyślnie %7)\n"
               "  --text C        kolor czcionki jako RRGGBB (domyślnie %8)\n"
               "  --heading TEKST nagłówek (domyślnie \"%9\")\n"
               "  -o PLIK         plik wynikowy; .pdf daje PDF, inne nazwy PNG (domyślnie %10)\n"
               "  --dpi N         rozdzielczość strony PDF, by wydruk miał prawdziwy rozmiar (domyślnie %11)\n"
               "  -h, --help      ten opis\n"
               "\n"
               "Kod wyjścia: 0 gdy obraz zapisano, 1 przy błędzie rysowania lub zapisu, 2 przy złych opcjach.\n")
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
        struct IntegerOption {
            const char* name;
            std::int32_t* target;
        };
        renderer::Target& t = o.target;
        const IntegerOption integers[] = {{"--side", &t.side},       {"--spacing", &t.spacing},    {"--step", &t.step},
                                          {"--scoring", &t.scoring}, {"--filled", &t.filledRings}, {"--dpi", &o.dpi}};
        struct ColourOption {
            const char* name;
            platform::TColor* target;
        };
        const ColourOption colours[] = {
            {"--background", &t.backgroundColour}, {"--lines", &t.lineColour}, {"--text", &t.textColour}};
        const bool known = name == QLatin1String("--heading") || name == QLatin1String("-o") ||
                           std::any_of(std::begin(integers), std::end(integers),
                                       [&](const IntegerOption& x) { return name == QLatin1String(x.name); }) ||
                           std::any_of(std::begin(colours), std::end(colours),
                                       [&](const ColourOption& x) { return name == QLatin1String(x.name); });
        if (!known)
            return fail(QStringLiteral("nieznana opcja: %1").arg(arguments[i]));
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("opcja %1 wymaga wartości").arg(name));
            value = arguments[++i];
        }
        if (name == QLatin1String("--heading")) {
            t.heading = value;
            continue;
        }
        if (name == QLatin1String("-o")) {
            if (value.isEmpty())
                return fail(QStringLiteral("opcja -o wymaga nazwy pliku"));
            o.output = value;
            continue;
        }
        for (const IntegerOption& option : integers) {
            if (name != QLatin1String(option.name))
                continue;
            if (!platform::TryStrToInt(value, *option.target))
                return fail(QStringLiteral("wartość opcji %1 nie jest liczbą całkowitą: '%2'").arg(name, value));
        }
        for (const ColourOption& option : colours) {
            if (name != QLatin1String(option.name))
                continue;
            if (!ParseHexColour(value, *option.target))
                return fail(QStringLiteral("wartość opcji %1 nie jest kolorem RRGGBB: '%2'").arg(name, value));
        }
    }
    if (o.dpi < 1 || o.dpi > 100000)
        return fail(QStringLiteral("rozdzielczość --dpi musi leżeć między 1 a 100000, jest %1").arg(o.dpi));
    return result;
}

} // namespace cli
