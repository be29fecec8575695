#include "cli/options.h"

#include "cli/calibration.h"
#include "cli/texts.h"
#include "platform/base/messagetext.h"
#include "platform/base/sysutils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace cli {

using platform::Fail;
using platform::Ok;
using platform::Result;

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

// A number and its unit: "150mm", "7,5 mm", "2in", "45". Decimals with a
// point or a comma. False when it is not one; `unit` is `otherwise` when the
// text names none.
bool splitLength(const QString& text, LengthUnit otherwise, double& value, LengthUnit& unit, QString& number)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+))\\s*(px|mm|in)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    number = match.captured(1);
    const QString name = match.captured(2).toLower();
    unit = name.isEmpty()  ? otherwise
           : name == u"px" ? LengthUnit::Pixel
           : name == u"mm" ? LengthUnit::Millimetre
                           : LengthUnit::Inch;
    bool ok = false;
    value = QString(number).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value);
}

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

// "FROM:TO" in metres, both above zero and at most 10 km.
bool parseDistance(const QString& text, double& from, double& to)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    LengthUnit unit;
    QString number;
    if (!splitLength(parts[0], LengthUnit::Pixel, from, unit, number) || unit != LengthUnit::Pixel ||
        !splitLength(parts[1], LengthUnit::Pixel, to, unit, number) || unit != LengthUnit::Pixel)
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
        return texts::NotInteger(option, quoted(text));
    if (match.captured(1) == u"-")
        return texts::IntegerTooSmall(option, quoted(text), std::numeric_limits<std::int32_t>::min());
    return texts::IntegerTooLarge(option, quoted(text), std::numeric_limits<std::int32_t>::max());
}

// --- The options, as read one by one ------------------------------------

// What the options said, before their relations are weighed.
struct Given {
    renderer::Target target;
    SheetOptions sheet;
    FileDestination file;
    std::optional<OutputFormat> format;
    QString side, spacing, calibre, calibrateQueue, measured;
    std::optional<QString> printQueue; // with --print: the queue, empty for the default
    std::int32_t copies = 1;
    bool listFaces = false, version = false, reset = false, calibrationSheet = false;
    QStringList names; // every option given, in order
    QStringList listWords; // the free arguments after --list-faces
};

// How each option relates to the kinds of work: the refusals below are
// stated by these groups.
enum Group : unsigned {
    PixelOption = 1u << 0, // the pixel target's
    FaceOption = 1u << 1, // --face, --face-file
    PaperOption = 1u << 2, // --paper
    SheetOption = 1u << 3, // the rest of a sheet of faces'
    CalibrateOption = 1u << 4, // --calibrate and its companions
    FileOption = 1u << 5, // -o, --format
    OtherOption = 1u << 6,
};

enum class Arity { None, Value, OptionalValue };

using Reader = Result<void> (*)(Given&, const QString& name, const QString& value);

struct OptionRule {
    const char* name;
    Arity arity;
    unsigned groups;
    Reader read;
};

Result<void> readInteger(std::int32_t& target, const QString& name, const QString& value)
{
    if (!platform::TryStrToInt(value, target))
        return Fail(integerFault(name, value, value));
    return Ok();
}

Result<void> readColour(platform::TColor& target, const QString& name, const QString& value)
{
    if (!ParseHexColour(value, target))
        return Fail(texts::NotColour(name, quoted(value)));
    return Ok();
}

Result<void> readName(QString& target, const QString& name, const QString& value)
{
    if (value.isEmpty())
        return Fail(texts::NeedsName(name));
    target = value;
    return Ok();
}

const OptionRule optionRules[] = {
    {"--side", Arity::Value, PixelOption,
     [](Given& g, const QString&, const QString& v) {
         g.side = v;
         return Result<void>(Ok());
     }},
    {"--spacing", Arity::Value, PixelOption,
     [](Given& g, const QString&, const QString& v) {
         g.spacing = v;
         return Result<void>(Ok());
     }},
    {"--step", Arity::Value, PixelOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.target.step, n, v); }},
    {"--scoring", Arity::Value, PixelOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.target.scoring, n, v); }},
    {"--filled", Arity::Value, PixelOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.target.filledRings, n, v); }},
    {"--background", Arity::Value, PixelOption,
     [](Given& g, const QString& n, const QString& v) { return readColour(g.target.backgroundColour, n, v); }},
    {"--lines", Arity::Value, PixelOption,
     [](Given& g, const QString& n, const QString& v) { return readColour(g.target.lineColour, n, v); }},
    {"--text", Arity::Value, PixelOption,
     [](Given& g, const QString& n, const QString& v) { return readColour(g.target.textColour, n, v); }},
    // The heading is drawn, not named to the system: bytes that are not
    // UTF-8 are drawn as the replacement character, as they always were.
    {"--heading", Arity::Value, PixelOption,
     [](Given& g, const QString&, const QString& v) {
         g.target.heading = QString::fromUtf8(platform::ArgumentBytes(v));
         return Result<void>(Ok());
     }},
    {"--face", Arity::Value, FaceOption,
     [](Given& g, const QString& n, const QString& v) { return readName(g.sheet.faceName, n, v); }},
    {"--face-file", Arity::Value, FaceOption,
     [](Given& g, const QString& n, const QString& v) { return readName(g.sheet.faceFile, n, v); }},
    {"--list-faces", Arity::None, OtherOption,
     [](Given& g, const QString&, const QString&) {
         g.listFaces = true;
         return Result<void>(Ok());
     }},
    {"--paper", Arity::Value, PaperOption,
     [](Given& g, const QString&, const QString& v) {
         const auto paper = ParsePaper(v);
         if (!paper)
             return Result<void>(Fail(texts::NotPaper(quoted(v))));
         g.sheet.paper = *paper;
         return Result<void>(Ok());
     }},
    {"--count", Arity::Value, SheetOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.sheet.count, n, v); }},
    {"--distance", Arity::Value, SheetOption,
     [](Given& g, const QString&, const QString& v) {
         renderer::Reduction reduction = g.sheet.reduction.value_or(renderer::Reduction{});
         if (!parseDistance(v, reduction.fromM, reduction.toM))
             return Result<void>(Fail(texts::NotDistance(quoted(v))));
         g.sheet.reduction = reduction;
         return Result<void>(Ok());
     }},
    {"--calibre", Arity::Value, SheetOption,
     [](Given& g, const QString&, const QString& v) {
         g.calibre = v;
         return Result<void>(Ok());
     }},
    {"--centre", Arity::OptionalValue, SheetOption,
     [](Given& g, const QString&, const QString& v) {
         SheetOptions::Centre centre;
         if (!v.isEmpty()) {
             const std::optional<double> mm = ParseMillimetres(v);
             if (!mm || !(*mm > 0 && *mm <= 5000))
                 return Result<void>(Fail(texts::NotCentreRadius(quoted(v))));
             centre.radiusMm = *mm;
         }
         g.sheet.centre = centre;
         return Result<void>(Ok());
     }},
    {"--no-marks", Arity::None, SheetOption,
     [](Given& g, const QString&, const QString&) {
         g.sheet.marks = false;
         return Result<void>(Ok());
     }},
    {"--sighters", Arity::Value, SheetOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.sheet.match.sighters, n, v); }},
    {"--score-boxes", Arity::None, SheetOption,
     [](Given& g, const QString&, const QString&) {
         g.sheet.match.scoreBoxes = true;
         return Result<void>(Ok());
     }},
    {"--number", Arity::None, SheetOption,
     [](Given& g, const QString&, const QString&) {
         g.sheet.match.numbers = true;
         return Result<void>(Ok());
     }},
    {"--cut-lines", Arity::None, SheetOption,
     [](Given& g, const QString&, const QString&) {
         g.sheet.match.cutLines = true;
         return Result<void>(Ok());
     }},
    {"--tile", Arity::None, SheetOption,
     [](Given& g, const QString&, const QString&) {
         g.sheet.tile = true;
         return Result<void>(Ok());
     }},
    {"--ink", Arity::Value, SheetOption,
     [](Given& g, const QString&, const QString& v) {
         if (v == u"full")
             g.sheet.ink = renderer::Ink::Full;
         else if (v == u"light")
             g.sheet.ink = renderer::Ink::Light;
         else
             return Result<void>(Fail(texts::NotInk(quoted(v))));
         return Result<void>(Ok());
     }},
    {"--print", Arity::OptionalValue, OtherOption,
     [](Given& g, const QString&, const QString& v) {
         g.printQueue = v;
         return Result<void>(Ok());
     }},
    {"--copies", Arity::Value, OtherOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.copies, n, v); }},
    {"--calibration-sheet", Arity::None, OtherOption,
     [](Given& g, const QString&, const QString&) {
         g.calibrationSheet = true;
         return Result<void>(Ok());
     }},
    {"--calibrate", Arity::Value, CalibrateOption,
     [](Given& g, const QString&, const QString& v) {
         g.calibrateQueue = v;
         return Result<void>(Ok());
     }},
    {"--measured", Arity::Value, CalibrateOption,
     [](Given& g, const QString&, const QString& v) {
         g.measured = v;
         return Result<void>(Ok());
     }},
    {"--reset", Arity::None, CalibrateOption,
     [](Given& g, const QString&, const QString&) {
         g.reset = true;
         return Result<void>(Ok());
     }},
    {"-o", Arity::Value, FileOption,
     [](Given& g, const QString&, const QString& v) {
         if (v.isEmpty())
             return Result<void>(Fail(texts::NeedsFileName()));
         g.file.name = v;
         return Result<void>(Ok());
     }},
    {"--format", Arity::Value, FileOption,
     [](Given& g, const QString&, const QString& v) {
         const QString lower = v.toLower();
         if (lower == u"png")
             g.format = OutputFormat::Png;
         else if (lower == u"pdf")
             g.format = OutputFormat::Pdf;
         else if (lower == u"svg")
             g.format = OutputFormat::Svg;
         else
             return Result<void>(Fail(texts::NotFormat(quoted(v))));
         return Result<void>(Ok());
     }},
    {"--dpi", Arity::Value, OtherOption,
     [](Given& g, const QString& n, const QString& v) { return readInteger(g.file.dpi, n, v); }},
    {"--version", Arity::None, OtherOption,
     [](Given& g, const QString&, const QString&) {
         g.version = true;
         return Result<void>(Ok());
     }},
};

const OptionRule* ruleOf(const QString& name)
{
    const auto rule = std::find_if(std::begin(optionRules), std::end(optionRules),
                                   [&](const OptionRule& r) { return name == QLatin1String(r.name); });
    return rule == std::end(optionRules) ? nullptr : rule;
}

// The kinds of work whose options are weighed against each other.
enum class Kind { Calibrating, Printing, CalibrationSheet, PixelTarget, FaceSheet };

// The options each kind of work refuses, and how it says so. The first
// refused option given is named.
struct Refusal {
    Kind kind;
    unsigned refused;
    QString (*message)(const QString& option);
};

const Refusal refusals[] = {
    {Kind::Calibrating, ~unsigned(CalibrateOption), texts::NotWithCalibrate},
    {Kind::Printing, FileOption, texts::PrintNotFile},
    {Kind::CalibrationSheet, PixelOption | FaceOption | SheetOption, texts::NotWithCalibrationSheet},
    {Kind::PixelTarget, PaperOption | SheetOption, texts::OnlyWithFace},
    {Kind::FaceSheet, PixelOption, texts::OnlyForPixelTarget},
};

// The first refusal of `kind` among the options given: by the order they
// were given in, or (printing) by the order of the table.
Result<void> refuse(const Given& given, Kind kind)
{
    for (const Refusal& refusal : refusals) {
        if (refusal.kind != kind)
            continue;
        if (kind == Kind::Printing) {
            for (const OptionRule& rule : optionRules)
                if ((rule.groups & refusal.refused) && given.names.contains(QLatin1String(rule.name)))
                    return Fail(refusal.message(QString::fromLatin1(rule.name)));
            continue;
        }
        for (const QString& name : given.names)
            if (ruleOf(name)->groups & refusal.refused)
                return Fail(refusal.message(name));
    }
    return Ok();
}

// Reads the options one by one; every value is checked as it is read.
// Help is what it asks for whatever follows it.
Result<std::optional<Given>> readOptions(const QStringList& arguments)
{
    Given given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString value;
        bool inlineValue = false;
        if (name.startsWith(QLatin1String("--")) && name.contains(QLatin1Char('='))) {
            value = name.mid(name.indexOf(QLatin1Char('=')) + 1);
            name = name.left(name.indexOf(QLatin1Char('=')));
            inlineValue = true;
        }
        if (name == QLatin1String("-h") || name == QLatin1String("--help"))
            return std::optional<Given>();
        // After --list-faces, what is not an option is a word of the list.
        if (given.listFaces && !name.startsWith(QLatin1Char('-'))) {
            given.listWords << name;
            continue;
        }
        const OptionRule* rule = ruleOf(name);
        if (rule == nullptr)
            return Fail(texts::UnknownOption(platform::Shown(arguments[i])));
        given.names << name;
        switch (rule->arity) {
        case Arity::None:
            if (inlineValue)
                return Fail(texts::TakesNoValue(name));
            break;
        case Arity::Value:
            if (!inlineValue) {
                if (i + 1 >= arguments.size())
                    return Fail(texts::NeedsValue(name));
                value = arguments[++i];
            }
            break;
        case Arity::OptionalValue:
            // The next argument, unless it is an option. A value given is a
            // queue's name.
            if (!inlineValue && i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')))
                value = arguments[++i];
            if (name == QLatin1String("--print") && (inlineValue || !value.isEmpty()) && !isQueueName(value))
                return Fail(texts::NotQueueName(quoted(value)));
            break;
        }
        if (auto read = rule->read(given, name, value); !read)
            return read.Failed();
    }
    return std::optional<Given>(std::move(given));
}

OutputFormat formatOf(const Given& given)
{
    if (given.format)
        return *given.format;
    if (given.file.name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return OutputFormat::Pdf;
    if (given.file.name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return OutputFormat::Svg;
    return OutputFormat::Png;
}

Result<Work> calibration(const Given& given)
{
    const bool hasMeasured = given.names.contains(QLatin1String("--measured"));
    if (!given.names.contains(QLatin1String("--calibrate")))
        return Fail(texts::OnlyWithCalibrate(hasMeasured ? QStringLiteral("--measured") : QStringLiteral("--reset")));
    if (auto refused = refuse(given, Kind::Calibrating); !refused)
        return refused.Failed();
    if (!isQueueName(given.calibrateQueue))
        return Fail(texts::NotQueueName(quoted(given.calibrateQueue)));
    if (hasMeasured && given.reset)
        return Fail(texts::MeasuredOrReset());
    if (!hasMeasured && !given.reset)
        return Fail(texts::CalibrateNeedsMeasurement());
    if (given.reset)
        return Work(CalibrationReset{given.calibrateQueue});
    // The lengths are those of the queue's bars, checked when it is known.
    const std::optional<QSizeF> measured = ParseMeasuredLengths(given.measured);
    if (!measured)
        return Fail(texts::NotMeasurement(shortestMeasuredMm, longestBarMeasuredMm, quoted(given.measured)));
    return Work(CalibrationToStore{given.calibrateQueue, *measured});
}

Result<Destination> destination(const Given& given)
{
    if (given.printQueue) {
        if (auto refused = refuse(given, Kind::Printing); !refused)
            return refused.Failed();
        if (given.copies < 1 || given.copies > mostCopies)
            return Fail(texts::CopiesRange(mostCopies, given.copies));
        std::optional<std::int32_t> dpi;
        if (given.names.contains(QLatin1String("--dpi")))
            dpi = given.file.dpi;
        return Destination(QueueDestination{*given.printQueue, given.copies, dpi});
    }
    if (given.names.contains(QLatin1String("--copies")))
        return Fail(texts::CopiesOnlyWithPrint());
    return Destination(FileDestination{given.file.name, formatOf(given), given.file.dpi});
}

Result<void> checkStandardOutput(const Given& given)
{
    if (given.file.name == QLatin1String("-") && !given.format)
        return Fail(texts::StandardOutputNeedsFormat());
    return Ok();
}

Result<Work> calibrationSheet(const Given& given)
{
    if (auto refused = refuse(given, Kind::CalibrationSheet); !refused)
        return refused.Failed();
    if (given.printQueue && given.names.contains(QLatin1String("--paper")))
        return Fail(texts::PrintTakesQueuePaper());
    if (auto checked = checkStandardOutput(given); !checked)
        return checked.Failed();
    return Work(CalibrationSheet{given.sheet.paper});
}

Result<Work> sheetOfFaces(const Given& given)
{
    SheetOptions sheet = given.sheet;
    if (!sheet.faceName.isEmpty() && !sheet.faceFile.isEmpty())
        return Fail(texts::FaceOrFaceFile());
    if (auto refused = refuse(given, Kind::FaceSheet); !refused)
        return refused.Failed();
    if (given.printQueue && given.names.contains(QLatin1String("--paper")))
        return Fail(texts::PrintTakesQueuePaper());
    if (given.printQueue && given.names.contains(QLatin1String("--dpi")))
        return Fail(texts::PrintTakesPrinterDpi());
    if (sheet.count < 1)
        return Fail(texts::CountTooSmall(sheet.count));
    if (sheet.match.sighters < 0 || sheet.match.sighters > sheet.count)
        return Fail(texts::SightersRange(sheet.count, sheet.match.sighters));
    if (sheet.tile && sheet.count > 1)
        return Fail(texts::TileTakesOneFace(sheet.count));
    if (sheet.tile && sheet.centre)
        return Fail(texts::TileOrCentre());
    if (sheet.reduction.has_value() != !given.calibre.isEmpty())
        return Fail(sheet.reduction ? texts::DistanceNeedsCalibre() : texts::CalibreOnlyWithDistance());
    if (sheet.reduction) {
        const std::optional<double> mm = ParseMillimetres(given.calibre);
        if (!mm || !(*mm > 0 && *mm <= 50))
            return Fail(texts::NotCalibre(quoted(given.calibre)));
        sheet.reduction->calibreMm = *mm;
    }
    return Work(sheet);
}

Result<Work> pixelTarget(const Given& given)
{
    if (auto refused = refuse(given, Kind::PixelTarget); !refused)
        return refused.Failed();
    if (formatOf(given) == OutputFormat::Svg)
        return Fail(texts::SvgOnlyForFaces());
    return Work(PixelTarget{given.target, std::nullopt, std::nullopt});
}

// --side and --spacing, each read and taken at --dpi (the printer's
// resolution may take them again): a length that does not fit there is
// refused with the options.
Result<std::pair<std::optional<Length>, std::optional<Length>>> lengths(const Given& given)
{
    std::optional<Length> read[2];
    const QString* typed[2] = {&given.side, &given.spacing};
    const QString names[2] = {QStringLiteral("--side"), QStringLiteral("--spacing")};
    for (int i = 0; i < 2; ++i) {
        if (typed[i]->isEmpty())
            continue;
        Result<Length> length = ParseLength(names[i], *typed[i]);
        if (!length)
            return length.Failed();
        if (auto pixels = ResolvePixels(names[i], *length, given.file.dpi); !pixels)
            return Fail(pixels.Error().message);
        read[i] = *length;
    }
    return std::pair(read[0], read[1]);
}

} // namespace

Result<Length> ParseLength(const QString& option, const QString& text)
{
    // A count of pixels reads as it always has.
    std::int32_t pixels = 0;
    if (platform::TryStrToInt(text, pixels))
        return Length{double(pixels), LengthUnit::Pixel, text};
    double value = 0;
    LengthUnit unit;
    QString number;
    if (!splitLength(text, LengthUnit::Pixel, value, unit, number))
        return Fail(texts::NotLength(option, quoted(text)));
    if (unit == LengthUnit::Pixel) {
        if (!platform::TryStrToInt(number, pixels))
            return Fail(integerFault(option, text, number));
        return Length{double(pixels), LengthUnit::Pixel, text};
    }
    return Length{value, unit, text};
}

Outcome<std::int32_t> ResolvePixels(const QString& option, const Length& length, std::int32_t dpi)
{
    if (length.unit == LengthUnit::Pixel)
        return static_cast<std::int32_t>(length.value);
    const double inches = length.unit == LengthUnit::Inch ? length.value : length.value / 25.4;
    const double exact = inches * dpi;
    if (!(std::abs(exact) < 2147483647.0))
        return Fail(Failure{2, texts::LengthBeyondRange(option, dpi, quoted(length.text))});
    return static_cast<std::int32_t>(std::lround(exact));
}

Outcome<renderer::Target> ResolveTarget(const PixelTarget& work, std::int32_t dpi)
{
    renderer::Target target = work.target;
    if (work.side) {
        const Outcome<std::int32_t> side = ResolvePixels(QStringLiteral("--side"), *work.side, dpi);
        if (!side)
            return side.Failed();
        target.side = *side;
    }
    if (work.spacing) {
        const Outcome<std::int32_t> spacing = ResolvePixels(QStringLiteral("--spacing"), *work.spacing, dpi);
        if (!spacing)
            return spacing.Failed();
        target.spacing = *spacing;
    }
    return target;
}

std::optional<double> ParseMillimetres(const QString& text)
{
    double value = 0;
    LengthUnit unit;
    QString number;
    if (!splitLength(text, LengthUnit::Millimetre, value, unit, number) || unit == LengthUnit::Pixel)
        return std::nullopt;
    return unit == LengthUnit::Inch ? value * 25.4 : value;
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
    const std::optional<double> width = ParseMillimetres(match.captured(1) + unit);
    const std::optional<double> height = ParseMillimetres(match.captured(2) + unit);
    if (!width || !height)
        return std::nullopt;
    if (!(*width >= 10 && *height >= 10 && *width <= 5000 && *height <= 5000))
        return std::nullopt;
    return renderer::Paper{text.trimmed(), *width, *height};
}

QString HelpText()
{
    const renderer::Target target;
    const FileDestination file;
    return texts::Help(platform::IntToStr(target.side), platform::IntToStr(target.spacing),
                       platform::IntToStr(target.step), platform::IntToStr(target.scoring),
                       platform::IntToStr(target.filledRings), HexColour(target.backgroundColour),
                       HexColour(target.lineColour), HexColour(target.textColour), target.heading, file.name,
                       platform::IntToStr(file.dpi));
}

Result<Request> ParseRequest(const QStringList& arguments)
{
    Result<std::optional<Given>> read = readOptions(arguments);
    if (!read)
        return read.Failed();
    if (!*read)
        return Request{ShowHelp{}, Terminal{}};
    const Given& given = **read;
    if (given.file.dpi < 1 || given.file.dpi > 100000)
        return Fail(texts::DpiRange(given.file.dpi));
    if (given.version)
        return Request{ShowVersion{}, Terminal{}};
    if (given.listFaces)
        return Request{ListFaces{given.listWords}, Terminal{}};
    if (given.names.contains(QLatin1String("--calibrate")) || given.names.contains(QLatin1String("--measured")) ||
        given.reset) {
        Result<Work> work = calibration(given);
        if (!work)
            return work.Failed();
        return Request{std::move(*work), Terminal{}};
    }
    Result<Destination> where = destination(given);
    if (!where)
        return where.Failed();
    Result<Work> what = Fail(QString());
    if (given.calibrationSheet) {
        what = calibrationSheet(given);
    } else {
        auto typed = lengths(given);
        if (!typed)
            return typed.Failed();
        if (auto checked = checkStandardOutput(given); !checked)
            return checked.Failed();
        const bool face = !given.sheet.faceName.isEmpty() || !given.sheet.faceFile.isEmpty();
        what = face ? sheetOfFaces(given) : pixelTarget(given);
        if (what && !face) {
            std::get<PixelTarget>(*what).side = typed->first;
            std::get<PixelTarget>(*what).spacing = typed->second;
        }
    }
    if (!what)
        return what.Failed();
    return Request{std::move(*what), std::move(*where)};
}

} // namespace cli
