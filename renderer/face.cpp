#include "renderer/face.h"

#include "platform/base/messagetext.h"
#include "platform/base/translation.h"
#include "renderer/texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace renderer {

namespace {

// Bounds of what a face may hold: every size is in millimetres, and the
// strings and lists are short enough for a listing and a drawing.
constexpr double kLargestDiameterMm = 2000;
constexpr int kHighestPoints = 999;
constexpr qsizetype kMostZones = 100;
constexpr qsizetype kLongestName = 64;
constexpr qsizetype kLongestTitle = 200;
constexpr qsizetype kLongestSource = 500;
constexpr qsizetype kLongestTolerance = 200;
constexpr qsizetype kMostAliases = 16;
constexpr qint64 kLargestFile = 1024 * 1024;
constexpr qsizetype kMostDecorations = 100;
constexpr qsizetype kMostSpots = 100;
// A length given in inches, in millimetres: exactly 25.4.
constexpr double kMmPerInch = 25.4;
// Lengths this close count as equal: a spot that reaches the card's edge
// exactly is inside it.
constexpr double kSlackMm = 1e-6;
// The thinnest line and the smallest numbers a printer puts on paper.
constexpr double kThinnestMm = 0.05;

const QStringList kFaceKeys = {
    QStringLiteral("name"),      QStringLiteral("title"),        QStringLiteral("source"),
    QStringLiteral("tolerance"), QStringLiteral("lineWidth"),    QStringLiteral("labelSize"),
    QStringLiteral("black"),     QStringLiteral("innerTen"),     QStringLiteral("centreDot"),
    QStringLiteral("numbered"),  QStringLiteral("zones"),        QStringLiteral("unit"),
    QStringLiteral("xRing"),     QStringLiteral("numberPlaces"), QStringLiteral("decorations"),
    QStringLiteral("spots"),     QStringLiteral("card"),         QStringLiteral("federation"),
    QStringLiteral("aliases"),
};
const QStringList kZoneKeys = {QStringLiteral("points"), QStringLiteral("diameter"), QStringLiteral("fill"),
                               QStringLiteral("line"), QStringLiteral("number")};
const QStringList kDecorationKeys = {QStringLiteral("kind"),  QStringLiteral("x"),      QStringLiteral("y"),
                                     QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("colour")};
const QStringList kSpotKeys = {QStringLiteral("x"), QStringLiteral("y")};
const QStringList kCardKeys = {QStringLiteral("width"), QStringLiteral("height")};

// A length or a value as the messages give it: the language's decimal
// point (a comma in Polish), no trailing zeros.
QString Number(double value)
{
    return QString::number(value, 'g', 10).replace(QLatin1Char('.'), platform::TextLocale().decimalPoint());
}
QString Mm(double value) { return Number(value) + QStringLiteral(" mm"); }

// A key or a name of the file as a message quotes it: control characters
// escaped, a long one cut short.
QString Quoted(const QString& key)
{
    QString shown = platform::Shown(key.left(40));
    if (key.size() > 40)
        shown += QStringLiteral("…");
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

// A character as the messages name it: "U+FFFE".
QString CodePoint(char32_t c)
{
    return QStringLiteral("U+") +
           QString::number(static_cast<unsigned>(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// The line and column (in characters) of a byte offset in UTF-8 text.
QString Place(const QByteArray& text, int offset)
{
    const qsizetype end = std::clamp<qsizetype>(offset, 0, text.size());
    qsizetype line = 1, column = 1;
    for (qsizetype i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return JsonPlaceText(line, column);
}

// The text of the JSON string whose opening quote is at `i`; `i` ends after
// its closing quote. The text is known to be valid JSON.
QString JsonString(const QByteArray& json, qsizetype& i)
{
    QString text;
    QByteArray run; // raw UTF-8 since the last escape
    const auto flush = [&] {
        text += QString::fromUtf8(run);
        run.clear();
    };
    for (++i; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\') {
            run += json[i];
            continue;
        }
        flush();
        const char escape = ++i < json.size() ? json[i] : '"';
        switch (escape) {
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'u': {
            bool ok = false;
            const char16_t unit = static_cast<char16_t>(json.mid(i + 1, 4).toUShort(&ok, 16));
            text += QChar(unit);
            i += 4;
            break;
        }
        default: // " \ /
            text += QLatin1Char(escape);
        }
    }
    flush();
    ++i;
    return text;
}

// A key given twice in one object, anywhere in the (valid) JSON text: the
// reader of QJsonDocument keeps the last one silently. The message names
// the key, the zone it is in (when it is in one) and its second place.
std::optional<QString> DuplicateKey(const QByteArray& json)
{
    struct Container {
        bool object = false;
        std::set<QString> keys;
        bool expectingKey = false;
        QString lastKey; // of an object: the key whose value comes next
        int index = 0; // of a list: the element being read
        QString place; // before the messages of its keys ("strefa 2: ")
    };
    std::vector<Container> open;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            Container container;
            container.object = c == '{';
            container.expectingKey = container.object;
            // The zones, the decorations and the spots are the objects of
            // the face's lists of those names; the card is its own object.
            if (open.size() == 2 && open[0].object && !open[1].object && container.object) {
                const qsizetype n = open[1].index + 1;
                if (open[0].lastKey == u"zones")
                    container.place = ZoneText(n) + QStringLiteral(": ");
                else if (open[0].lastKey == u"decorations")
                    container.place = DecorationText(n) + QStringLiteral(": ");
                else if (open[0].lastKey == u"spots")
                    container.place = SpotText(n) + QStringLiteral(": ");
            } else if (open.size() == 1 && open[0].object && open[0].lastKey == u"card" && container.object) {
                container.place = CardText() + QStringLiteral(": ");
            }
            open.push_back(std::move(container));
            ++i;
        } else if (c == '}' || c == ']') {
            if (!open.empty())
                open.pop_back();
            ++i;
        } else if (c == ',') {
            if (!open.empty()) {
                if (open.back().object)
                    open.back().expectingKey = true;
                else
                    ++open.back().index;
            }
            ++i;
        } else if (c == '"') {
            const qsizetype start = i;
            const QString text = JsonString(json, i);
            if (!open.empty() && open.back().object && open.back().expectingKey) {
                Container& object = open.back();
                object.expectingKey = false;
                object.lastKey = text;
                if (!object.keys.insert(text).second)
                    return DuplicateKeyText(object.place, Quoted(text), Place(json, static_cast<int>(start)));
            }
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

// Where a face was read from, as its messages begin: "plik NAME", or for
// "-" standard input.
QString Origin(const QString& path)
{
    if (path == u"-")
        return StandardInputOriginText();
    return FileOriginText(platform::Shown(path));
}

// Reads one face's object, stopping at the first fault.
class FaceReader {
public:
    explicit FaceReader(const QString& origin) : origin_(origin) {}

    QString Error() const { return error_; }

    std::optional<Face> Read(const QByteArray& json)
    {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
        if (parse.error != QJsonParseError::NoError)
            return Fail(NotJsonText(JsonSyntaxFaultText(parse.error), Place(json, parse.offset)));
        if (!document.isObject())
            return Fail(NotJsonObjectText());
        if (const std::optional<QString> duplicate = DuplicateKey(json))
            return Fail(*duplicate);
        const QJsonObject object = document.object();
        if (!KnownKeys(object, kFaceKeys))
            return std::nullopt;

        Face face;
        // The unit comes first: every length after it is read in it.
        if (!Unit(object, face))
            return std::nullopt;
        if (!Text(object, QStringLiteral("name"), kLongestName, true, face.name) || !SafeName(face.name) ||
            !Text(object, QStringLiteral("title"), kLongestTitle, true, face.title) ||
            !Text(object, QStringLiteral("source"), kLongestSource, true, face.source) ||
            !Text(object, QStringLiteral("tolerance"), kLongestTolerance, false, face.tolerance) ||
            !Federation(object, face.federation) || !Aliases(object, face) || !Zones(object, face.zones))
            return std::nullopt;
        const double outer = face.OuterDiameterMm();
        const double innermost = face.zones.front().diameterMm;

        double innerTen = 0, xRing = 0;
        bool hasInnerTen = false, hasXRing = false;
        int places = 0;
        if (!Length(object, QStringLiteral("black"), true, face.blackDiameterMm) ||
            !Length(object, QStringLiteral("lineWidth"), true, face.lineWidthMm) ||
            !Length(object, QStringLiteral("labelSize"), true, face.labelSizeMm) ||
            !Length(object, QStringLiteral("innerTen"), false, innerTen, &hasInnerTen) ||
            !Length(object, QStringLiteral("xRing"), false, xRing, &hasXRing) ||
            !Flag(object, QStringLiteral("centreDot"), face.centreDot) || !Numbered(object, face) ||
            !Choice(object, QStringLiteral("numberPlaces"), {QStringLiteral("axes"), QStringLiteral("diagonals")},
                    places))
            return std::nullopt;
        face.numberPlaces = places == 0 ? NumberPlaces::Axes : NumberPlaces::Diagonals;

        if (face.blackDiameterMm > outer)
            return Fail(BlackLargerThanFaceText(Mm(face.blackDiameterMm), Mm(outer)));
        if (face.lineWidthMm <= 0)
            return Fail(LineWidthNotPositiveText(Mm(face.lineWidthMm)));
        if (face.labelSizeMm <= 0)
            return Fail(LabelSizeNotPositiveText(Mm(face.labelSizeMm)));
        if (face.lineWidthMm < kThinnestMm)
            return Fail(LineTooThinText(Mm(face.lineWidthMm), Mm(kThinnestMm)));
        if (face.labelSizeMm < kThinnestMm)
            return Fail(LabelsTooSmallText(Mm(face.labelSizeMm), Mm(kThinnestMm)));
        if (face.labelSizeMm > outer)
            return Fail(LabelsLargerThanFaceText(Mm(face.labelSizeMm), Mm(outer)));
        // Each ring's line lies inside its diameter, so it must fit within
        // the zone's band (for the innermost zone, its radius).
        for (std::size_t i = 0; i < face.zones.size(); ++i) {
            const double band = (face.zones[i].diameterMm - (i == 0 ? 0 : face.zones[i - 1].diameterMm)) / 2;
            if (face.lineWidthMm > band)
                return Fail(LineWiderThanZoneText(Mm(face.lineWidthMm), i + 1, Mm(band)));
        }
        if (hasInnerTen) {
            if (innerTen <= 0)
                return Fail(InnerTenNotPositiveText(Mm(innerTen)));
            if (innerTen >= innermost)
                return Fail(InnerTenNotInsideText(Mm(innerTen), Mm(innermost)));
            if (face.lineWidthMm > innerTen / 2)
                return Fail(LineWiderThanInnerTenText(Mm(face.lineWidthMm), Mm(innerTen)));
            face.innerTenMm = innerTen;
        }
        // The X ring is drawn as the inner ten is, and a face has one or
        // the other.
        if (hasXRing) {
            if (hasInnerTen)
                return Fail(XRingWithInnerTenText());
            if (xRing <= 0)
                return Fail(XRingNotPositiveText(Mm(xRing)));
            if (xRing >= innermost)
                return Fail(XRingNotInsideText(Mm(xRing), Mm(innermost)));
            if (face.lineWidthMm > xRing / 2)
                return Fail(LineWiderThanXRingText(Mm(face.lineWidthMm), Mm(xRing)));
            face.xRingMm = xRing;
        }
        if (!Decorations(object, face.decorations) || !Spots(object, face.spotsMm) || !Card(object, face))
            return std::nullopt;
        for (std::size_t i = 0; i < face.zones.size(); ++i) {
            const int points = face.zones[i].points;
            if (std::find(face.numberedRings.begin(), face.numberedRings.end(), points) == face.numberedRings.end() ||
                LabelFitsBand(face, i, face.labelSizeMm))
                continue;
            const double band =
                face.zones[i].diameterMm / 2 - face.lineWidthMm -
                (i > 0 ? face.zones[i - 1].diameterMm / 2 : face.innerTenMm.value_or(face.xRingMm.value_or(0)) / 2);
            // Said to the hundredth below, so that the size named fits.
            const double largest = std::floor(LargestLabelSizeMm(face, i) * 100) / 100;
            return Fail(LabelsDoNotFitText(points, Mm(face.labelSizeMm), Mm(std::max(band, 0.0)),
                                           largest > 0 ? Mm(largest) : QString()));
        }
        return face;
    }

private:
    std::nullopt_t Fail(const QString& message)
    {
        error_ = FaceFaultText(Origin(origin_), place_ + message);
        return std::nullopt;
    }

    bool KnownKeys(const QJsonObject& object, const QStringList& known)
    {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known.contains(it.key())) {
                Fail(UnknownKeyText(Quoted(it.key())));
                return false;
            }
        return true;
    }

    // The value of `key` of the given kind; a missing required key and a
    // value of another kind are faults. `present` tells whether it is there.
    bool Value(const QJsonObject& object, const QString& key, QJsonValue::Type type, bool required, QJsonValue& value,
               bool& present)
    {
        const auto it = object.constFind(key);
        present = it != object.constEnd();
        if (!present) {
            if (required)
                Fail(MissingKeyText(key));
            return !required;
        }
        value = it.value();
        if (value.type() != type) {
            Fail(KeyKindText(key, ExpectedKindText(type), FoundKindText(value.type())));
            return false;
        }
        return true;
    }

    bool Text(const QJsonObject& object, const QString& key, qsizetype longest, bool required, QString& text)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::String, required, value, present))
            return false;
        if (!present)
            return true;
        text = value.toString();
        if (required && text.trimmed().isEmpty()) {
            Fail(EmptyKeyText(key));
            return false;
        }
        if (text.size() > longest) {
            Fail(KeyTooLongText(key, text.size(), longest));
            return false;
        }
        // The texts go into the sheets' SVG and PDF and onto the terminal:
        // only what XML 1.0 allows, and no control character (a text is
        // one line).
        qsizetype position = 0; // in characters, from 1
        for (qsizetype i = 0; i < text.size(); ++i) {
            ++position;
            const char16_t unit = text[i].unicode();
            if (unit < 0x20 || unit == 0x7F || (unit >= 0x80 && unit <= 0x9F)) {
                Fail(ControlCharacterText(key, CodePoint(unit), position));
                return false;
            }
            char32_t c = unit;
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
                c = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            else if (QChar::isSurrogate(unit)) {
                Fail(LoneSurrogateText(key, CodePoint(unit), position));
                return false;
            }
            if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
                Fail(NoncharacterText(key, CodePoint(c), position));
                return false;
            }
            if (c >= 0x10000)
                ++i;
        }
        return true;
    }

    bool SafeName(const QString& name)
    {
        if (!IsFaceName(name)) {
            Fail(FaceNameCharactersText(Quoted(name)));
            return false;
        }
        return true;
    }

    // One of the federations a face may name.
    bool Federation(const QJsonObject& object, QString& federation)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, QStringLiteral("federation"), QJsonValue::String, false, value, present))
            return false;
        if (!present)
            return true;
        const QStringList& known = FaceFederations();
        if (!known.contains(value.toString())) {
            Fail(UnknownFederationText(Quoted(value.toString()), known.join(QStringLiteral(", "))));
            return false;
        }
        federation = value.toString();
        return true;
    }

    // The other names of the face: each by the rule of its name, none of
    // them the name itself, none given twice.
    bool Aliases(const QJsonObject& object, Face& face)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, QStringLiteral("aliases"), QJsonValue::Array, false, value, present))
            return false;
        const QJsonArray list = value.toArray();
        if (list.size() > kMostAliases) {
            Fail(TooManyAliasesText(list.size(), kMostAliases));
            return false;
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString what = AliasText(i + 1);
            if (!list[i].isString()) {
                Fail(TextExpectedText(what, FoundKindText(list[i].type())));
                return false;
            }
            const QString alias = list[i].toString();
            if (alias.isEmpty()) {
                Fail(EmptyAliasText(what));
                return false;
            }
            if (alias.size() > kLongestName) {
                Fail(AliasTooLongText(what, alias.size(), kLongestName));
                return false;
            }
            if (!IsFaceName(alias)) {
                Fail(AliasCharactersText(Quoted(alias)));
                return false;
            }
            if (alias == face.name) {
                Fail(AliasIsTheNameText(Quoted(alias)));
                return false;
            }
            if (face.aliases.contains(alias)) {
                Fail(AliasTwiceText(Quoted(alias)));
                return false;
            }
            face.aliases.push_back(alias);
        }
        return true;
    }

    // A length in millimetres: finite, not below zero, at most 2 m.
    bool Length(const QJsonObject& object, const QString& key, bool required, double& mm, bool* given = nullptr)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::Double, required, value, present))
            return false;
        if (given)
            *given = present;
        if (!present)
            return true;
        mm = value.toDouble() * scale_;
        return CheckLength(KeyValueText(key), mm);
    }

    // A length that must be above zero: a decoration's or the card's size.
    bool Size(const QJsonObject& object, const QString& key, double& mm)
    {
        if (!Length(object, key, true, mm))
            return false;
        if (mm <= 0) {
            Fail(LengthNotPositiveText(KeyValueText(key), Mm(mm)));
            return false;
        }
        return true;
    }

    // A place from a centre, in either direction: at most 2 m from it.
    bool Position(const QJsonObject& object, const QString& key, double& mm)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::Double, true, value, present))
            return false;
        mm = value.toDouble() * scale_;
        if (!(std::abs(mm) <= kLargestDiameterMm)) {
            Fail(PositionBeyond2mText(KeyValueText(key), Mm(mm)));
            return false;
        }
        return true;
    }

    // A text that must be one of `choices`: `index` is the one given, left
    // as it is when the key is not there.
    bool Choice(const QJsonObject& object, const QString& key, const QStringList& choices, int& index,
                bool required = false)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::String, required, value, present))
            return false;
        if (!present)
            return true;
        const qsizetype found = choices.indexOf(value.toString());
        if (found < 0) {
            QStringList quoted;
            for (const QString& choice : choices)
                quoted << QLatin1Char('\'') + choice + QLatin1Char('\'');
            Fail(ChoiceText(key, ChoicesText(quoted), Quoted(value.toString())));
            return false;
        }
        index = static_cast<int>(found);
        return true;
    }

    // A colour as "#rrggbb", nothing else.
    bool Colour(const QJsonObject& object, const QString& key, std::optional<QRgb>& colour)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::String, false, value, present))
            return false;
        if (!present)
            return true;
        const QString text = value.toString();
        bool ok = text.size() == 7 && text[0] == QLatin1Char('#');
        for (qsizetype i = 1; ok && i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            ok = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        }
        if (!ok) {
            Fail(ColourText(key, Quoted(text)));
            return false;
        }
        colour = 0xFF000000u | text.mid(1).toUInt(nullptr, 16);
        return true;
    }

    // "mm" or "in": the unit of every length of the face.
    bool Unit(const QJsonObject& object, Face& face)
    {
        int unit = 0;
        if (!Choice(object, QStringLiteral("unit"), {QStringLiteral("mm"), QStringLiteral("in")}, unit))
            return false;
        face.inches = unit == 1;
        scale_ = face.inches ? kMmPerInch : 1.0;
        return true;
    }

    // The objects of the list under `key`, at most `most` of them, each read
    // by `read` with its place ("dekoracja 2: ") before its messages.
    template <class Read>
    bool ObjectList(const QJsonObject& object, const QString& key, qsizetype most,
                    QString (*tooMany)(qsizetype, qsizetype), QString (*itemText)(qsizetype), Read read)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::Array, false, value, present))
            return false;
        const QJsonArray list = value.toArray();
        if (list.size() > most) {
            Fail(tooMany(list.size(), most));
            return false;
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString what = itemText(i + 1);
            if (!list[i].isObject()) {
                Fail(ObjectExpectedText(what, FoundKindText(list[i].type())));
                return false;
            }
            place_ = what + QStringLiteral(": ");
            const bool ok = read(list[i].toObject());
            place_.clear();
            if (!ok)
                return false;
        }
        return true;
    }

    bool Decorations(const QJsonObject& object, std::vector<Decoration>& decorations)
    {
        return ObjectList(object, QStringLiteral("decorations"), kMostDecorations, TooManyDecorationsText,
                          DecorationText, [&](const QJsonObject& entry) {
                              Decoration d;
                              int kind = 0;
                              std::optional<QRgb> colour;
                              if (!(KnownKeys(entry, kDecorationKeys) &&
                                    Choice(entry, QStringLiteral("kind"),
                                           {QStringLiteral("bar"), QStringLiteral("cross")}, kind, true) &&
                                    Position(entry, QStringLiteral("x"), d.xMm) &&
                                    Position(entry, QStringLiteral("y"), d.yMm) &&
                                    Size(entry, QStringLiteral("width"), d.widthMm) &&
                                    Size(entry, QStringLiteral("height"), d.heightMm) &&
                                    Colour(entry, QStringLiteral("colour"), colour)))
                                  return false;
                              d.kind = kind == 0 ? Decoration::Kind::Bar : Decoration::Kind::Cross;
                              if (colour)
                                  d.colour = *colour;
                              decorations.push_back(d);
                              return true;
                          });
    }

    bool Spots(const QJsonObject& object, std::vector<QPointF>& spots)
    {
        return ObjectList(object, QStringLiteral("spots"), kMostSpots, TooManySpotsText, SpotText,
                          [&](const QJsonObject& entry) {
                              double x = 0, y = 0;
                              if (!(KnownKeys(entry, kSpotKeys) && Position(entry, QStringLiteral("x"), x) &&
                                    Position(entry, QStringLiteral("y"), y)))
                                  return false;
                              spots.emplace_back(x, y);
                              return true;
                          });
    }

    // The card, and every spot's outer ring inside it (the face's own when
    // it has no spots).
    bool Card(const QJsonObject& object, Face& face)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, QStringLiteral("card"), QJsonValue::Object, false, value, present))
            return false;
        if (!present)
            return true;
        const QJsonObject card = value.toObject();
        place_ = CardText() + QStringLiteral(": ");
        double width = 0, height = 0;
        const bool ok = KnownKeys(card, kCardKeys) && Size(card, QStringLiteral("width"), width) &&
                        Size(card, QStringLiteral("height"), height);
        place_.clear();
        if (!ok)
            return false;
        const double radius = face.OuterDiameterMm() / 2;
        const auto inside = [&](QPointF spot) {
            return std::abs(spot.x()) + radius <= width / 2 + kSlackMm &&
                   std::abs(spot.y()) + radius <= height / 2 + kSlackMm;
        };
        if (face.spotsMm.empty() && !inside(QPointF())) {
            Fail(FaceOutsideCardText(Mm(face.OuterDiameterMm()), Mm(width), Mm(height)));
            return false;
        }
        for (std::size_t i = 0; i < face.spotsMm.size(); ++i)
            if (!inside(face.spotsMm[i])) {
                Fail(SpotOutsideCardText(SpotText(static_cast<qsizetype>(i) + 1), Mm(width), Mm(height)));
                return false;
            }
        face.cardMm = QSizeF(width, height);
        return true;
    }

    // `what` names the length: "średnica strefy 3", "wartość klucza 'black'".
    bool CheckLength(const QString& what, double mm)
    {
        if (!(mm >= 0)) {
            Fail(NegativeLengthText(what, Mm(mm)));
            return false;
        }
        if (!(mm <= kLargestDiameterMm)) {
            Fail(LengthAbove2mText(what, Mm(mm)));
            return false;
        }
        return true;
    }

    bool Flag(const QJsonObject& object, const QString& key, bool& flag)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, key, QJsonValue::Bool, false, value, present))
            return false;
        if (present)
            flag = value.toBool();
        return true;
    }

    // A zone's points or a numbered ring: a whole number from 0 to 999.
    bool Points(const QJsonValue& value, const QString& what, int& points)
    {
        if (!value.isDouble()) {
            Fail(NumberExpectedText(what, FoundKindText(value.type())));
            return false;
        }
        const double number = value.toDouble();
        if (!(number >= 0 && number <= kHighestPoints) || number != std::floor(number)) {
            Fail(PointsRangeText(what, kHighestPoints, Number(number)));
            return false;
        }
        points = static_cast<int>(number);
        return true;
    }

    bool Zones(const QJsonObject& object, std::vector<Zone>& zones)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, QStringLiteral("zones"), QJsonValue::Array, true, value, present))
            return false;
        const QJsonArray list = value.toArray();
        if (list.isEmpty()) {
            Fail(NoZoneText());
            return false;
        }
        if (list.size() > kMostZones) {
            Fail(TooManyZonesText(list.size(), kMostZones));
            return false;
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString zone = ZoneText(i + 1);
            if (!list[i].isObject()) {
                Fail(ObjectExpectedText(zone, FoundKindText(list[i].type())));
                return false;
            }
            const QJsonObject entry = list[i].toObject();
            place_ = zone + QStringLiteral(": ");
            Zone z;
            bool ok = KnownKeys(entry, kZoneKeys);
            QJsonValue field;
            ok = ok && Value(entry, QStringLiteral("points"), QJsonValue::Double, true, field, present) &&
                 Points(field, PointsKeyText(), z.points);
            ok = ok && Value(entry, QStringLiteral("diameter"), QJsonValue::Double, true, field, present);
            z.diameterMm = ok ? field.toDouble() * scale_ : 0;
            ok = ok && Colour(entry, QStringLiteral("fill"), z.colours.fill) &&
                 Colour(entry, QStringLiteral("line"), z.colours.line) &&
                 Colour(entry, QStringLiteral("number"), z.colours.number);
            place_.clear();
            if (!ok)
                return false;
            if (!CheckLength(ZoneDiameterText(i + 1), z.diameterMm))
                return false;
            if (z.diameterMm <= 0) {
                Fail(ZoneDiameterNotPositiveText(i + 1, Mm(z.diameterMm)));
                return false;
            }
            if (!zones.empty() && z.diameterMm <= zones.back().diameterMm) {
                Fail(DiametersNotIncreasingText(Mm(z.diameterMm), Mm(zones.back().diameterMm), i + 1));
                return false;
            }
            if (!zones.empty() && z.points >= zones.back().points) {
                Fail(PointsNotDecreasingText(z.points, zones.back().points, i + 1));
                return false;
            }
            zones.push_back(z);
        }
        return true;
    }

    bool Numbered(const QJsonObject& object, Face& face)
    {
        QJsonValue value;
        bool present = false;
        if (!Value(object, QStringLiteral("numbered"), QJsonValue::Array, true, value, present))
            return false;
        const QJsonArray list = value.toArray();
        if (list.size() > static_cast<qsizetype>(face.zones.size())) {
            Fail(TooManyNumberedText(list.size(), face.zones.size()));
            return false;
        }
        std::set<int> seen;
        for (qsizetype i = 0; i < list.size(); ++i) {
            int points = 0;
            if (!Points(list[i], NumberedRingText(i + 1), points))
                return false;
            const bool isZone = std::any_of(face.zones.begin(), face.zones.end(),
                                            [&](const Zone& zone) { return zone.points == points; });
            if (!isZone) {
                Fail(NumberedNotAZoneText(points));
                return false;
            }
            if (!seen.insert(points).second) {
                Fail(NumberedTwiceText(points));
                return false;
            }
            face.numberedRings.push_back(points);
        }
        return true;
    }

    QString origin_;
    QString place_; // the zone (decoration, spot, card) being read, before its messages
    double scale_ = 1; // millimetres a unit of the file's lengths
    QString error_;
};

} // namespace

const QStringList& FaceFederations()
{
    static const QStringList federations = {QStringLiteral("ISSF"), QStringLiteral("NRA"), QStringLiteral("DSB"),
                                            QStringLiteral("BDS"), QStringLiteral("WA")};
    return federations;
}

bool IsFaceName(const QString& name)
{
    if (name.isEmpty() || name.size() > kLongestName)
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               c == QLatin1Char('-');
    });
}

QSizeF Face::ExtentMm() const
{
    if (cardMm)
        return *cardMm;
    const double radius = OuterDiameterMm() / 2;
    if (spotsMm.empty())
        return QSizeF(2 * radius, 2 * radius);
    double left = 0, right = 0, top = 0, bottom = 0;
    for (std::size_t i = 0; i < spotsMm.size(); ++i) {
        const QPointF& spot = spotsMm[i];
        left = i == 0 ? spot.x() : std::min(left, spot.x());
        right = i == 0 ? spot.x() : std::max(right, spot.x());
        top = i == 0 ? spot.y() : std::min(top, spot.y());
        bottom = i == 0 ? spot.y() : std::max(bottom, spot.y());
    }
    // Centred on the card's centre: as wide as its farthest spot on either side.
    const double across = std::max(std::abs(left), std::abs(right)) + radius;
    const double down = std::max(std::abs(top), std::abs(bottom)) + radius;
    return QSizeF(2 * across, 2 * down);
}

LabelBand LabelBandOf(const Face& face, std::size_t zone)
{
    const double black = face.blackDiameterMm / 2;
    LabelBand band;
    band.outer = face.zones[zone].diameterMm / 2 - face.lineWidthMm;
    band.inner = zone == 0 ? (face.centreMarks.empty() ? 0.0 : centreMarkReachMm) : face.zones[zone - 1].diameterMm / 2;
    // A band that the black area's edge crosses (the 50 m rifle's 3)
    // carries its number in the wider of its two parts.
    if (black > band.inner && black < band.outer) {
        if (black - band.inner > band.outer - black)
            band.outer = black;
        else
            band.inner = black;
    }
    return band;
}

bool LabelFitsBand(const Face& face, std::size_t zone, double labelSizeMm)
{
    if (zone >= face.zones.size() || !(labelSizeMm > 0))
        return false;
    const LabelBand band = LabelBandOf(face, zone);
    const double middle = (band.inner + band.outer) / 2;
    // Inside the innermost zone the inner ten's (or the X ring's) line is
    // the nearest one in.
    const double innerRing = face.innerTenMm.value_or(face.xRingMm.value_or(0)) / 2;
    const double innerLine = zone == 0 ? std::max(band.inner, innerRing) : band.inner;
    const double high = labelSizeMm * labelBoxHeight;
    const double wide = labelSizeMm * digitWidth * double(QString::number(face.zones[zone].points).size());
    if (face.numberPlaces == NumberPlaces::Diagonals) {
        // Centred on the band's middle at 45 degrees: the box's corner
        // nearest the centre (or its side, where the box reaches across an
        // axis) and its farthest corner.
        const double at = middle / std::sqrt(2.0);
        const double nearest = std::hypot(std::max(0.0, at - wide / 2), std::max(0.0, at - high / 2));
        const double farthest = std::hypot(at + wide / 2, at + high / 2);
        return nearest >= innerLine + labelClearanceMm && farthest <= band.outer - labelClearanceMm;
    }
    // On the horizontal axis the number's width lies along the radius, on
    // the vertical one its height; its outer corners reach the farthest.
    for (const auto& [along, across] : {std::pair{wide, high}, std::pair{high, wide}}) {
        if (middle - along / 2 < innerLine + labelClearanceMm)
            return false;
        if (std::hypot(middle + along / 2, across / 2) > band.outer - labelClearanceMm)
            return false;
    }
    return true;
}

double LargestLabelSizeMm(const Face& face, std::size_t zone)
{
    if (zone >= face.zones.size())
        return 0;
    double fits = 0, fails = face.zones[zone].diameterMm;
    if (LabelFitsBand(face, zone, fails))
        return fails;
    for (int i = 0; i < 60; ++i) {
        const double size = (fits + fails) / 2;
        (LabelFitsBand(face, zone, size) ? fits : fails) = size;
    }
    return fits;
}

platform::Result<Face> ParseFace(const QByteArray& json, const QString& origin)
{
    FaceReader reader(origin);
    std::optional<Face> face = reader.Read(json);
    if (!face)
        return platform::Fail(reader.Error());
    return std::move(*face);
}

platform::Result<Face> LoadFaceFile(const QString& path)
{
    const QString origin = Origin(path);
    QFile file;
    if (path == u"-") {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            return platform::Fail(UnreadableText(origin, file.errorString()));
        }
    } else {
        // Opened by the name's own bytes (a name typed in another encoding
        // is found too), without waiting for a pipe's writer; only a plain
        // file is read by name: a folder, a device or a pipe could block or
        // never end.
        const int fd = ::open(platform::ArgumentBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return platform::Fail(UnreadableText(origin, QString::fromLocal8Bit(std::strerror(errno))));
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return platform::Fail(NotAPlainFileText(origin));
        }
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return platform::Fail(UnreadableText(origin, file.errorString()));
        }
    }
    // Standard input may come in pieces: read to its end, or to one byte
    // past the largest face.
    QByteArray json;
    while (json.size() <= kLargestFile) {
        const QByteArray piece = file.read(kLargestFile + 1 - json.size());
        if (piece.isEmpty())
            break;
        json += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        return platform::Fail(UnreadableText(origin, file.errorString()));
    }
    if (json.size() > kLargestFile) {
        return platform::Fail(FileTooLargeText(origin));
    }
    return ParseFace(json, path);
}

} // namespace renderer
