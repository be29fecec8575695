#include "cli/options.h"

namespace cli {

bool ParseHexColor(const QString& text, platform::TColor& color)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (digits.size() != 6)
        return false;
    for (QChar c : digits)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))))
            return false;
    const std::uint32_t rgb = digits.toUInt(nullptr, 16);
    // RRGGBB on the command line, 0x00BBGGRR inside.
    color = ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
    return true;
}

QString HelpText()
{
    return QStringLiteral(
        "Użycie: tarcza [OPCJE]\n"
        "Rysuje tarczę strzelecką i zapisuje ją jako PNG albo PDF.\n"
        "\n"
        "  --side N        bok obrazu w pikselach (domyślnie 1000)\n"
        "  --spacing N     odstęp pomiędzy liniami w pikselach (domyślnie 45)\n"
        "  --step N        skok punktacji między pierścieniami (domyślnie 10)\n"
        "  --scoring N     punktacja pierścienia środkowego (domyślnie 100)\n"
        "  --filled N      liczba zapełnionych pierścieni wewnętrznych (domyślnie 3)\n"
        "  --background C  kolor tła jako RRGGBB (domyślnie FFFFFF)\n"
        "  --lines C       kolor linii jako RRGGBB (domyślnie 000000)\n"
        "  --text C        kolor czcionki jako RRGGBB (domyślnie 000000)\n"
        "  --heading TEKST nagłówek (domyślnie \"TARCZA STRZELECKA\")\n"
        "  -o PLIK         plik wynikowy; .pdf daje PDF, inne nazwy PNG (domyślnie tarcza.png)\n"
        "  --dpi N         rozdzielczość strony PDF, by wydruk miał prawdziwy rozmiar (domyślnie 300)\n"
        "  -h, --help      ten opis\n"
        "\n"
        "Kod wyjścia: 0 gdy obraz zapisano, 1 przy błędzie rysowania lub zapisu, 2 przy złych opcjach.\n");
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
        const IntegerOption integers[] = {{"--side", &o.side},         {"--spacing", &o.spacing},
                                          {"--step", &o.step},         {"--scoring", &o.scoring},
                                          {"--filled", &o.filled},     {"--dpi", &o.dpi}};
        struct ColorOption {
            const char* name;
            platform::TColor* target;
        };
        const ColorOption colors[] = {{"--background", &o.background}, {"--lines", &o.lines}, {"--text", &o.text}};
        const bool known = name == QLatin1String("--heading") || name == QLatin1String("-o") ||
                           std::any_of(std::begin(integers), std::end(integers),
                                       [&](const IntegerOption& x) { return name == QLatin1String(x.name); }) ||
                           std::any_of(std::begin(colors), std::end(colors),
                                       [&](const ColorOption& x) { return name == QLatin1String(x.name); });
        if (!known)
            return fail(QStringLiteral("nieznana opcja: %1").arg(arguments[i]));
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("opcja %1 wymaga wartości").arg(name));
            value = arguments[++i];
        }
        if (name == QLatin1String("--heading")) {
            o.heading = value;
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
        for (const ColorOption& option : colors) {
            if (name != QLatin1String(option.name))
                continue;
            if (!ParseHexColor(value, *option.target))
                return fail(QStringLiteral("wartość opcji %1 nie jest kolorem RRGGBB: '%2'").arg(name, value));
        }
    }
    if (o.dpi < 1 || o.dpi > 100000)
        return fail(QStringLiteral("rozdzielczość --dpi musi leżeć między 1 a 100000, jest %1").arg(o.dpi));
    return result;
}

} // namespace cli
