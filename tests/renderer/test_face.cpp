// Target faces as data: the built-in faces against the published figures of
// the shooting rules, the reading of a face file and the fault each kind of
// faulty file is reported with.
#include "renderer/face.h"
#include "renderer/face_library.h"

#include "platform/base/messagetext.h"
#include "renderer/sheet.h"
#include "renderer/svg_sheet_canvas.h"
#include "renderer/truetype.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

using renderer::Face;
using renderer::Zone;
using testsupport::WorkingFolder;

// Registers Face with Qt's meta-type system so that a whole Face can be a column of QTest data, as
// the expected value in extendedFaceLoads_data is.
Q_DECLARE_METATYPE(renderer::Face)

namespace {

// What a load or a layout was refused with; empty when it has its value.
template <class T>
QString refusalOf(const platform::Result<T>& result)
{
    // A Result tests true only when it holds a value, and only then is its error left unread. A
    // successful load therefore gives an empty string, which is what the QCOMPARE checks against
    // QString() below rely on.
    return result ? QString() : result.Error();
}

// A user's face, as the format's description shows it.
const char* const kUserFace = R"({
  "name": "moja-tarcza",
  "title": "Tarcza treningowa 10 m",
  "source": "własny projekt, 2024",
  "tolerance": "±0,1 mm",
  "lineWidth": 0.2,
  "labelSize": 4,
  "black": 59.5,
  "innerTen": 5.0,
  "numbered": [1, 9],
  "zones": [
    {"points": 10, "diameter": 11.5},
    {"points": 9, "diameter": 27.5},
    {"points": 1, "diameter": 155.5}
  ]
})";

// Parsed afresh on every call, so each helper starts from the unchanged user's face and no row's
// change can reach another row.
QJsonObject UserFace() { return QJsonDocument::fromJson(kUserFace).object(); }

// The user's face with one change made to its JSON.
QByteArray Changed(const std::function<void(QJsonObject&)>& change)
{
    // The change is made on a fresh object and written back out as JSON text. The keys come out in
    // QJsonObject's sorted order, not in kUserFace's, so faults that give a row and column are
    // built with Edited, which keeps the original text.
    QJsonObject face = UserFace();
    change(face);
    return QJsonDocument(face).toJson();
}

// A face whose black area's edge crosses the band of the 8 (from 13.75 to
// 21.75 mm), its numbers `labelSize` high on that ring alone.
QByteArray CrossedBand(double labelSize)
{
    // Four zones give ring 8 a band from 27.5/2 = 13.75 mm to 43.5/2 = 21.75 mm. A black of 30 mm
    // puts its edge at 15 mm, inside that band, which leaves 1.25 mm on the inner side and 6.75 mm
    // on the outer side.
    return Changed([&](QJsonObject& f) {
        f[QStringLiteral("zones")] =
            QJsonArray{QJsonObject{{"points", 10}, {"diameter", 11.5}}, QJsonObject{{"points", 9}, {"diameter", 27.5}},
                       QJsonObject{{"points", 8}, {"diameter", 43.5}}, QJsonObject{{"points", 1}, {"diameter", 155.5}}};
        // Only ring 8 is numbered, so the label size is tested against the crossed band alone.
        // Numbers 6 mm high are refused there and 5.3 mm are accepted, both in its wider outer
        // part.
        f[QStringLiteral("numbered")] = QJsonArray{8};
        f[QStringLiteral("black")] = 30;
        f[QStringLiteral("labelSize")] = labelSize;
    });
}

// The same with a change to its `index`th zone.
QByteArray ZoneChanged(int index, const std::function<void(QJsonObject&)>& change)
{
    return Changed([&](QJsonObject& face) {
        // toArray and toObject return copies. The zones list and the chosen zone are therefore
        // changed as copies and written back level by level; without the two assignments below the
        // change would be lost.
        QJsonArray zones = face[QStringLiteral("zones")].toArray();
        // The index must name an existing zone of the user's face: 0, 1 or 2, counted from the
        // centre.
        QJsonObject zone = zones[index].toObject();
        change(zone);
        zones[index] = zone;
        face[QStringLiteral("zones")] = zones;
    });
}

// Sets any top-level key to any JSON value, including one of the wrong type, which is how the
// type-fault rows are made.
QByteArray Set(const char* key, const QJsonValue& value)
{
    return Changed([&](QJsonObject& face) { face[QLatin1String(key)] = value; });
}

// The user's face with its inner ten taken out and `key` set.
QByteArray WithoutInnerTen(const char* key, const QJsonValue& value)
{
    return Changed([&](QJsonObject& face) {
        // innerTen comes out first because a face may have an inner ten or an X ring but not both.
        // Without this, an X-ring row would fail on that rule instead of the one it tests.
        face.remove(QStringLiteral("innerTen"));
        face[QLatin1String(key)] = value;
    });
}

// A decoration, as the format's description shows one, with one key
// changed (a null value takes the key out).
QJsonObject Bar(const char* key = nullptr, const QJsonValue& value = QJsonValue())
{
    // A complete bar with every key it takes, colour included, so that removing or changing one
    // key tests that key alone.
    QJsonObject bar{{"kind", "bar"}, {"x", 40}, {"y", 0}, {"width", 30}, {"height", 2}, {"colour", "#ffffff"}};
    // A default QJsonValue is null, so Bar("kind") with no value removes the key, while any other
    // value replaces it. With no key at all the bar is returned whole.
    if (key && value.isNull())
        bar.remove(QLatin1String(key));
    else if (key)
        bar[QLatin1String(key)] = value;
    return bar;
}

// The user's face (155.5 mm across) as spots on a card.
QByteArray Card(const QJsonArray& spots, const QJsonValue& card)
{
    // Either argument may be of a wrong JSON type; the card-not-an-object row, for one, passes a
    // list as the card.
    return Changed([&](QJsonObject& face) {
        face[QStringLiteral("spots")] = spots;
        face[QStringLiteral("card")] = card;
    });
}

// The user's face's text with `from` replaced by `to`: for what a JSON
// object cannot hold, such as a key given twice.
QByteArray Edited(const char* from, const char* to)
{
    // Works on the raw text, so it can produce what a QJsonObject would lose, such as a repeated
    // key or a key spelt with a unicode escape.
    QByteArray json = kUserFace;
    const qsizetype at = json.indexOf(from);
    // Only the first occurrence of `from` is replaced. If `from` is absent the result is empty,
    // and the parser then refuses it as empty input rather than with the fault the row names.
    return at < 0 ? QByteArray() : json.replace(at, qstrlen(from), to);
}

// A face's sheet alone on A4 without the marks, as SVG.
QByteArray SheetSvg(const Face& face)
{
    renderer::SheetRequest request;
    // A 1200 by 1200 mm sheet is larger than any face whose figures are shown here, the 300 m
    // rifle's 1000 mm being the largest. Layout is therefore not refused for want of paper, and
    // with the marks off only the face is drawn.
    request.paper = {QStringLiteral("1200x1200mm"), 1200, 1200};
    request.marks = false;
    const auto laidOut = renderer::LayOutSheet(face, request);
    const platform::Result<const renderer::TrueTypeFont*> font = renderer::SheetTypefaceFile();
    // Either failure gives an empty document. NumbersTouchingLines reports that as a fault, never
    // as an empty string, so a failed layout cannot pass as clear.
    if (!laidOut || !font)
        return {};
    const renderer::SheetLayout& layout = *laidOut;
    // The canvas takes its size from the laid-out paper rather than the request, and draws with
    // the sheet's own typeface, the same one used below to measure the numbers.
    renderer::SvgSheetCanvas canvas(layout.paper.widthMm, layout.paper.heightMm, **font);
    renderer::DrawSheet(layout, canvas);
    return canvas.Document();
}

// What stands nearer a ring line than the numbers may: "" when nothing.
// Reads the SVG (which must be well-formed) and measures each number's box
// (its advance wide, the cap height high, as DejaVu Sans gives them)
// against every ring line of its spot (the one whose centre is nearest),
// as distances from the spot's centre.
QString NumbersTouchingLines(const QByteArray& svg, const renderer::TrueTypeFont& font)
{
    // A ring line's stroke. The centre is the circle's, and `from` and `to` are the radii of the
    // stroke's inner and outer edges, r − w/2 and r + w/2.
    struct Line {
        QPointF centre;
        double from, to;
    };
    // A number's rectangle on the sheet, with its text kept for the message.
    struct Box {
        QRectF rect;
        QString text;
    };
    std::vector<Line> lines;
    std::vector<Box> boxes;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // Only start elements carry the attributes read here; end tags, character data and other
        // tokens are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // An attribute that is missing or not a number reads as 0.
        const auto number = [&](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == u"circle") {
            // Only circles with a stroke-width are taken as ring lines; a circle drawn without one
            // is not measured.
            if (a.hasAttribute(QLatin1String("stroke-width"))) {
                const double r = number("r"), w = number("stroke-width");
                // For a ring of r = 13.75 with a 0.2 mm stroke, the line spans 13.65 to 13.85 mm
                // from its centre.
                lines.push_back({QPointF(number("cx"), number("cy")), r - w / 2, r + w / 2});
            }
        } else if (xml.name() == u"text") {
            // readElementText moves the reader past the element's end tag, so the label's text is
            // taken whole and the loop resumes after it.
            const QString text = xml.readElementText();
            const double em = number("font-size");
            // The advance is multiplied by the font size, so it is read here as a width per unit
            // of font size. The cap height comes in font units and is divided by units per em
            // before the same scaling.
            const double width = font.TextAdvance(text) * em;
            const double height = double(font.CapHeight()) / font.UnitsPerEm() * em;
            // The box is centred on x and has y as its baseline: it runs up from y by the cap
            // height, so anything below the baseline is not part of it.
            boxes.push_back({QRectF(number("x") - width / 2, number("y") - height, width, height), text});
        }
    }
    // A malformed document is reported before any measuring, because the lines and boxes gathered
    // so far may be incomplete.
    if (xml.hasError())
        return QStringLiteral("not well-formed: ") + xml.errorString();
    // With no lines nothing would be measured and a broken sheet would pass, so this counts as a
    // fault too.
    if (lines.empty())
        return QStringLiteral("no ring lines");
    for (const Box& box : boxes) {
        const auto distance = [&](const Line& line) { return QLineF(line.centre, box.rect.center()).length(); };
        // A number belongs to the spot whose line centre is nearest the box's centre. On a card of
        // several spots, each number is thus measured only against its own spot's rings.
        const QPointF centre = std::min_element(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
                                   return distance(a) < distance(b);
                               })->centre;
        // From here on the box is expressed relative to its spot's centre.
        const QRectF r = box.rect.translated(-centre);
        // Clamping the origin into the box's extent on each axis gives the box's point nearest the
        // centre, or 0 on an axis the box straddles. A box from x 2 to 5 and y −3 to −1 gives nx =
        // 2 and ny = −1, so nearest = √5 ≈ 2.24.
        const double nx = std::clamp(0.0, r.left(), r.right()), ny = std::clamp(0.0, r.top(), r.bottom());
        const double nearest = std::hypot(nx, ny);
        // The farthest point is the corner with the larger absolute x and the larger absolute y.
        // For the same box that is x 5 and y 3, so farthest = √34 ≈ 5.83. The box is judged only
        // by this span of distances from the centre.
        const double farthest = std::hypot(std::max(std::abs(r.left()), std::abs(r.right())),
                                           std::max(std::abs(r.top()), std::abs(r.bottom())));
        for (const Line& line : lines) {
            // Lines of other spots are skipped; centres that agree within a millionth of a
            // millimetre count as the same spot.
            if (QLineF(line.centre, centre).length() > 1e-6)
                continue;
            // A box clears a line when it lies wholly inside the line's inner edge or wholly
            // outside its outer edge. The larger of the two gaps is the clearance, and it is
            // negative when the box's span overlaps the stroke. For the line at 13.65–13.85 mm and
            // the box spanning 2.24–5.83 mm, clear = 13.65 − 5.83 = 7.82 mm.
            const double clear = std::max(line.from - farthest, nearest - line.to);
            // The thousandth of a millimetre lets a number placed exactly at the clearance pass
            // despite floating-point error. The first number found too near ends the search, and
            // the message names it.
            if (clear < renderer::labelClearanceMm - 1e-3)
                return QStringLiteral("number %1 within %2 mm of the line at %3 mm")
                    .arg(box.text)
                    .arg(clear)
                    .arg(line.to);
        }
    }
    // A sheet with lines but no numbers is reported too, so a face that should number its rings
    // cannot pass by drawing none.
    return boxes.empty() ? QStringLiteral("no numbers") : QString();
}

// Returns true only when the file opened and every byte was written. The file is closed when the
// QFile goes out of scope.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each `_data` slot fills the rows for the test slot of the same name without the suffix, and
// QTest runs the test once per row. The built-in tests read their faces from the folder named by
// TARCZA_FACE_DIR, and the rest parse JSON built by the helpers above.
class TestFace : public QObject {
    Q_OBJECT

private slots:
    // Every built-in face has the published figures of the ISSF rules: the
    // 10 ring, the ring width, the outer ring, the black and the inner ten,
    // every ring n at d10 + 2·w·(10 − n), a ring line as thin as the rules
    // allow, and numbers on the rings the rules number (never the innermost).
    void builtInFacesHaveThePublishedFigures_data()
    {
        // ten is the 10 ring's diameter and ringWidth the radial width of each band. outerPoints
        // is the value of the outermost zone, thinnestLine and thickestLine bound the line width
        // with both ends allowed, and rule is the number the face's source must cite.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("ten");
        QTest::addColumn<double>("ringWidth");
        QTest::addColumn<int>("outerPoints");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("black");
        QTest::addColumn<double>("innerTen"); // 0: none
        QTest::addColumn<bool>("centreDot");
        QTest::addColumn<double>("thinnestLine");
        QTest::addColumn<double>("thickestLine");
        QTest::addColumn<QList<int>>("numbered");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("aliases");

        const QList<int> oneToEight{1, 2, 3, 4, 5, 6, 7, 8};
        const QList<int> oneToNine{1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Here the 10 ring of 0.5 mm and bands of 2.5 mm give ring 1 at 0.5 + 2·2.5·9 = 45.5 mm,
        // which is the outer figure in the same row.
        QTest::newRow("10 m air rifle") << "issf-10m-air-rifle" << 0.5 << 2.5 << 1 << 45.5 << 30.5 << 0.0 << true << 0.1
                                        << 0.2 << oneToEight << "6.3.4.3" << QStringList{"ar10"};
        // For the air pistol, 11.5 + 2·8·9 = 155.5 mm. It also has two aliases, and each must
        // resolve to a face.
        QTest::newRow("10 m air pistol") << "issf-10m-air-pistol" << 11.5 << 8.0 << 1 << 155.5 << 59.5 << 5.0 << false
                                         << 0.2 << 0.3 << oneToEight << "6.3.4.6" << QStringList{"ap10", "b40"};
        // 10.4 + 2·8·9 = 154.4 mm, the outer figure.
        QTest::newRow("50 m rifle") << "issf-50m-rifle" << 10.4 << 8.0 << 1 << 154.4 << 112.4 << 5.0 << false << 0.2
                                    << 0.3 << oneToEight << "6.3.4.2" << QStringList{};
        QTest::newRow("25 m precision") << "issf-25m-precision" << 50.0 << 25.0 << 1 << 500.0 << 200.0 << 25.0 << false
                                        << 0.5 << 1.0 << oneToNine << "6.3.4.4" << QStringList{};
        // Rapid fire scores only down to 5, so it has six zones, 10 to 5, and its outer ring is
        // 100 + 2·40·5 = 500 mm, the same as its black.
        QTest::newRow("25 m rapid fire") << "issf-25m-rapid" << 100.0 << 40.0 << 5 << 500.0 << 500.0 << 50.0 << false
                                         << 0.5 << 1.0 << QList<int>{5, 6, 7, 8, 9} << "6.3.4.5" << QStringList{};
        // 100 + 2·50·9 = 1000 mm, the largest face in this table.
        QTest::newRow("300 m rifle") << "issf-300m-rifle" << 100.0 << 50.0 << 1 << 1000.0 << 600.0 << 50.0 << false
                                     << 1.0 << 2.0 << oneToNine << "6.3.4.1" << QStringList{};
        // The same figures and rule as the 25 m precision face; only the name differs.
        QTest::newRow("50 m pistol") << "issf-50m-pistol" << 50.0 << 25.0 << 1 << 500.0 << 200.0 << 25.0 << false << 0.5
                                     << 1.0 << oneToNine << "6.3.4.4" << QStringList{};
    }
    void builtInFacesHaveThePublishedFigures()
    {
        QFETCH(QString, name);
        QFETCH(double, ten);
        QFETCH(double, ringWidth);
        QFETCH(int, outerPoints);
        QFETCH(double, outer);
        QFETCH(double, black);
        QFETCH(double, innerTen);
        QFETCH(bool, centreDot);
        QFETCH(double, thinnestLine);
        QFETCH(double, thickestLine);
        QFETCH(QList<int>, numbered);
        QFETCH(QString, rule);
        QFETCH(QStringList, aliases);

        // The built-in faces are looked up with the folder named by TARCZA_FACE_DIR as the working
        // folder, for as long as this object lives.
        const WorkingFolder builtIn(qEnvironmentVariable("TARCZA_FACE_DIR"));
        // Looked up by name here; the aliases are looked up the same way at the end of the test.
        const platform::Result<Face> face = renderer::BuiltInFace(name);
        QVERIFY2(face, qPrintable(refusalOf(face)));
        QCOMPARE(face->name, name);

        // One zone for each value from 10 down to outerPoints, so the count is 10 − outerPoints +
        // 1: ten zones for most faces and six for rapid fire.
        QCOMPARE(face->zones.size(), std::size_t(10 - outerPoints + 1));
        for (std::size_t i = 0; i < face->zones.size(); ++i) {
            // Zone i, counted from the centre, scores 10 − i. Its expected diameter adds one ring
            // width on each side for every step out from the ten.
            const int ring = 10 - static_cast<int>(i);
            QCOMPARE(face->zones[i].points, ring);
            const double expected = ten + 2 * ringWidth * (10 - ring);
            // Compared within 1e-9 mm rather than exactly, allowing for floating-point error in
            // sums of decimal figures.
            QVERIFY2(std::abs(face->zones[i].diameterMm - expected) < 1e-9,
                     qPrintable(QStringLiteral("ring %1: %2 mm, not %3 mm")
                                    .arg(ring)
                                    .arg(face->zones[i].diameterMm)
                                    .arg(expected)));
        }
        // front() is the innermost zone, the 10 ring.
        QCOMPARE(face->zones.front().diameterMm, ten);
        QCOMPARE(face->OuterDiameterMm(), outer);
        QCOMPARE(face->blackDiameterMm, black);
        // A 0 in the table means no inner ten, so the optional must be empty exactly in those
        // rows.
        QCOMPARE(face->innerTenMm.has_value(), innerTen > 0);
        if (innerTen > 0)
            QCOMPARE(*face->innerTenMm, innerTen);
        QCOMPARE(face->centreDot, centreDot);
        // The line width may lie anywhere in the range the rules give, both ends included.
        QVERIFY(face->lineWidthMm >= thinnestLine && face->lineWidthMm <= thickestLine);
        // Numbers stand within a band, so they may be no higher than one ring width.
        QVERIFY(face->labelSizeMm > 0 && face->labelSizeMm <= ringWidth);

        // A sorted copy, so the order in which the face holds its numbered rings does not matter.
        QList<int> rings(face->numberedRings.begin(), face->numberedRings.end());
        std::sort(rings.begin(), rings.end());
        QCOMPARE(rings, numbered);
        QVERIFY(!rings.contains(10));

        // On failure the message shows the source text that lacks "ISSF" or the rule's number.
        QVERIFY2(face->source.contains(QStringLiteral("ISSF")) && face->source.contains(rule),
                 qPrintable(face->source));
        QVERIFY(!face->title.isEmpty());
        QVERIFY(!face->tolerance.isEmpty());
        QCOMPARE(face->federation, QStringLiteral("ISSF"));
        QCOMPARE(face->aliases, aliases);
        // An alias resolves when BuiltInFace refuses nothing for it.
        for (const QString& alias : aliases)
            QCOMPARE(refusalOf(renderer::BuiltInFace(alias)), QString());
    }

    // The built-in faces are exactly these, in the order of their names;
    // a name that is none of them is refused with the nearest names.
    void builtInFacesByName()
    {
        const WorkingFolder builtIn(qEnvironmentVariable("TARCZA_FACE_DIR"));
        // Read from the same folder as the previous test, as the surrounding WorkingFolder gives
        // it.
        const auto faces = renderer::BuiltInFaces();
        QVERIFY2(faces, qPrintable(refusalOf(faces)));
        QStringList names;
        for (const Face& face : *faces)
            names.push_back(face.name);
        // Plain character order: "issf-300m-rifle" comes before "issf-50m-pistol" because '3'
        // sorts before '5', and "wa-80" comes before "wa-80-6ring" because it is that name's
        // prefix.
        const QStringList expected{"dsb-50m-running-target",
                                   "issf-10m-air-pistol",
                                   "issf-10m-air-rifle",
                                   "issf-25m-precision",
                                   "issf-25m-rapid",
                                   "issf-300m-rifle",
                                   "issf-50m-pistol",
                                   "issf-50m-rifle",
                                   "nra-a50",
                                   "nra-a51",
                                   "nra-b6",
                                   "nra-b8",
                                   "nra-lr",
                                   "nra-mr63",
                                   "nra-sr",
                                   "wa-122",
                                   "wa-40",
                                   "wa-60",
                                   "wa-80",
                                   "wa-80-6ring"};
        QCOMPARE(names, expected);

        // A name that is only a prefix of face names is refused. The message lists three names,
        // and "issf-50m-rifle" among them shows that the list is not limited to names beginning
        // with the one asked for.
        QCOMPARE(refusalOf(renderer::BuiltInFace(QStringLiteral("issf-10m"))),
                 QStringLiteral("nieznana tarcza 'issf-10m'; najbliższe nazwy: issf-10m-air-rifle, "
                                "issf-10m-air-pistol, issf-50m-rifle (wszystkie tarcze: --list-faces)"));
    }

    // A user's face file is read whole, every member as written.
    void userFaceLoads()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("moja.json"));
        // Written to a real file, so the test goes through LoadFaceFile's reading as well as its
        // parsing.
        QVERIFY(WriteFile(path, kUserFace));
        const platform::Result<Face> face = renderer::LoadFaceFile(path);
        QVERIFY2(face, qPrintable(refusalOf(face)));

        // Starts from a default Face, so every member the file does not give must keep its
        // default, and an unexpected value anywhere fails the comparison.
        Face expected;
        expected.name = QStringLiteral("moja-tarcza");
        expected.title = QStringLiteral("Tarcza treningowa 10 m");
        expected.source = QStringLiteral("własny projekt, 2024");
        expected.tolerance = QStringLiteral("±0,1 mm");
        // Each zone as its points and then its diameter in mm, in the file's order from the centre
        // outward.
        expected.zones = {{10, 11.5}, {9, 27.5}, {1, 155.5}};
        expected.blackDiameterMm = 59.5;
        expected.innerTenMm = 5.0;
        expected.numberedRings = {1, 9};
        expected.lineWidthMm = 0.2;
        expected.labelSizeMm = 4;
        QCOMPARE(*face, expected);

        // A federation and aliases, as given.
        for (const QString& federation : QStringList{"ISSF", "NRA", "DSB", "BDS", "WA"}) {
            // Covers all five federations the parser knows, as the unknown-federation message
            // lists them.
            const platform::Result<Face> named =
                renderer::ParseFace(Changed([&](QJsonObject& f) {
                                        f[QStringLiteral("federation")] = federation;
                                        f[QStringLiteral("aliases")] = QJsonArray{"mt10", "moja-2"};
                                    }),
                                    QStringLiteral("x.json"));
            QVERIFY2(named, qPrintable(refusalOf(named)));
            QCOMPARE(named->federation, federation);
            QCOMPARE(named->aliases, (QStringList{"mt10", "moja-2"}));
        }

        // What may be left out: the tolerance, the inner ten, the black.
        QVERIFY(renderer::ParseFace(Changed([](QJsonObject& f) {
                                        f.remove(QStringLiteral("tolerance"));
                                        f.remove(QStringLiteral("innerTen"));
                                        // A black of 0 and an empty numbered list are accepted;
                                        // this check asks only that parsing succeed.
                                        f[QStringLiteral("black")] = 0;
                                        f[QStringLiteral("numbered")] = QJsonArray();
                                    }),
                                    QStringLiteral("x.json")));
    }

    // The keys a face may add to the rings: its unit, the X ring, the
    // places of its numbers, its zones' colours, its decorations, its spots
    // and its card, each read as written; inches at exactly 25.4 mm.
    void extendedFaceLoads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Face>("expected");

        // Each row compares against the user's face as parsed, changed only in the members its key
        // sets, so each row tests that one key.
        Face plain = *renderer::ParseFace(kUserFace, QStringLiteral("x.json"));
        // Saying "mm" gives the same face as saying nothing.
        QTest::newRow("millimetres said") << Set("unit", "mm") << plain;

        Face diagonals = plain;
        diagonals.numberPlaces = renderer::NumberPlaces::Diagonals;
        QTest::newRow("numbers on the diagonals") << Set("numberPlaces", "diagonals") << diagonals;
        // "axes" is the default: saying it changes nothing.
        QTest::newRow("numbers on the axes said") << Set("numberPlaces", "axes") << plain;

        Face xRing = plain;
        xRing.innerTenMm.reset();
        // The X ring is kept in mm and the inner ten emptied, matching the text with innerTen
        // removed.
        xRing.xRingMm = 5.0;
        QTest::newRow("X ring") << WithoutInnerTen("xRing", 5.0) << xRing;

        // An archery face: no black, its bands and lines coloured.
        Face coloured = plain;
        coloured.blackDiameterMm = 0;
        // Each triple holds fill, line and number colour, as the rows' keys show. Every "#rrggbb"
        // becomes ARGB with alpha 0xFF whatever the case of its letters, and a key left out gives
        // nullopt.
        coloured.zones[0].colours = {0xFFFFE552, 0xFF000000, std::nullopt};
        coloured.zones[1].colours = {0xFFE62320, std::nullopt, 0xFFFFFFFF};
        coloured.zones[2].colours = {std::nullopt, 0xFF00A3E0, 0xFFabcdef};
        QTest::newRow("coloured zones") << Changed([](QJsonObject& f) {
            f[QStringLiteral("black")] = 0;
            f[QStringLiteral("zones")] =
                QJsonArray{QJsonObject{{"points", 10}, {"diameter", 11.5}, {"fill", "#ffe552"}, {"line", "#000000"}},
                           QJsonObject{{"points", 9}, {"diameter", 27.5}, {"fill", "#E62320"}, {"number", "#ffffff"}},
                           QJsonObject{{"points", 1}, {"diameter", 155.5}, {"line", "#00a3e0"}, {"number", "#AbCdEf"}}};
        }) << coloured;

        Face decorated = plain;
        // The cross gives no colour and reads as opaque black, 0xFF000000, while the bar's
        // "#ffffff" gives 0xFFFFFFFF.
        decorated.decorations = {{renderer::Decoration::Kind::Bar, 40, 0, 30, 2, 0xFFFFFFFF},
                                 {renderer::Decoration::Kind::Cross, -1.5, 2.5, 10, 0.5, 0xFF000000}};
        QTest::newRow("decorations")
            << Set("decorations",
                   QJsonArray{Bar(),
                              QJsonObject{{"kind", "cross"}, {"x", -1.5}, {"y", 2.5}, {"width", 10}, {"height", 0.5}}})
            << decorated;

        Face card = plain;
        // Spot centres are taken from the card's centre. At x 2.25 the ring's edge is at 2.25 +
        // 155.5/2 = 80 mm, exactly half the card's 160 mm width, and that is accepted.
        card.spotsMm = {{0, -80}, {0, 80}, {2.25, 0}};
        card.cardMm = QSizeF(160, 330);
        QTest::newRow("spots on a card") << Card(QJsonArray{QJsonObject{{"x", 0}, {"y", -80}},
                                                            QJsonObject{{"x", 0}, {"y", 80}},
                                                            QJsonObject{{"x", 2.25}, {"y", 0}}},
                                                 QJsonObject{{"width", 160}, {"height", 330}})
                                         << card;
        // A card as large as its spot: the ring reaches its edge, not past it.
        Face edge = plain;
        // The card is exactly the face's diameter on both sides, so the outer ring touches all
        // four edges.
        edge.cardMm = QSizeF(155.5, 155.5);
        QTest::newRow("card as large as its face")
            << Set("card", QJsonObject{{"width", 155.5}, {"height", 155.5}}) << edge;
        Face spotsAlone = plain;
        // Spots are accepted without any card, and cardMm then stays at its default.
        spotsAlone.spotsMm = {{-100, 0}, {100, 0}};
        QTest::newRow("spots without a card")
            << Set("spots", QJsonArray{QJsonObject{{"x", -100}, {"y", 0}}, QJsonObject{{"x", 100}, {"y", 0}}})
            << spotsAlone;

        // Inches: every length, the decorations, spots and card with them.
        Face inches;
        inches.name = QStringLiteral("cal");
        inches.title = QStringLiteral("t");
        inches.source = QStringLiteral("s");
        inches.inches = true;
        // Every length is multiplied by exactly 25.4 when read: the zones, black, X ring, line,
        // labels, decorations, spots and card. The face keeps inches set.
        inches.zones = {{10, 0.5 * 25.4}, {9, 1 * 25.4}, {8, 2 * 25.4}};
        inches.blackDiameterMm = 1.5 * 25.4;
        inches.xRingMm = 0.25 * 25.4;
        inches.lineWidthMm = 0.01 * 25.4;
        inches.labelSizeMm = 0.2 * 25.4;
        inches.numberedRings = {8};
        inches.decorations = {{renderer::Decoration::Kind::Bar, 0.5 * 25.4, -0.25 * 25.4, 1 * 25.4, 0.05 * 25.4}};
        inches.spotsMm = {{0, -1.25 * 25.4}, {0, 1.25 * 25.4}};
        inches.cardMm = QSizeF(2.5 * 25.4, 4.5 * 25.4);
        // A face written wholly in inches, giving every length the unit applies to.
        QTest::newRow("inches") << QByteArray(R"({"name": "cal", "title": "t", "source": "s", "unit": "in",
            "lineWidth": 0.01, "labelSize": 0.2, "black": 1.5, "xRing": 0.25, "numbered": [8],
            "zones": [{"points": 10, "diameter": 0.5}, {"points": 9, "diameter": 1}, {"points": 8, "diameter": 2}],
            "decorations": [{"kind": "bar", "x": 0.5, "y": -0.25, "width": 1, "height": 0.05}],
            "spots": [{"x": 0, "y": -1.25}, {"x": 0, "y": 1.25}], "card": {"width": 2.5, "height": 4.5}})")
                                << inches;
    }
    void extendedFaceLoads()
    {
        QFETCH(QByteArray, json);
        QFETCH(Face, expected);
        // The second argument is the file name that messages begin with; nothing is read from
        // disk.
        const platform::Result<Face> face = renderer::ParseFace(json, QStringLiteral("x.json"));
        QVERIFY2(face, qPrintable(refusalOf(face)));
        QCOMPARE(*face, expected);
    }

    // Each fault of a face file is named in its message, after the file.
    void faultyFaceIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fault");

        // The comma between the two members is missing; the parser's reason and the row and column
        // are given in the message.
        QTest::newRow("not JSON") << QByteArray("{\n  \"name\": \"x\"\n  \"title\": \"y\"}")
                                  << "to nie jest poprawny JSON: niezamknięty obiekt (wiersz 3, kolumna 4)";
        // Empty input is refused as not JSON, with no further detail required.
        QTest::newRow("empty") << QByteArray() << "to nie jest poprawny JSON";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "to nie jest obiekt JSON";
        QTest::newRow("unknown key") << Set("foo", 1) << "nieznany klucz 'foo'";
        // "colour" is a decoration's key and not a zone's; zones take fill, line and number.
        QTest::newRow("unknown zone key") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("colour")] = 1; })
                                          << "strefa 1: nieznany klucz 'colour'";
        QTest::newRow("missing key") << Changed([](QJsonObject& f) { f.remove(QStringLiteral("black")); })
                                     << "brak klucza 'black'";
        QTest::newRow("missing zone key")
            << ZoneChanged(1, [](QJsonObject& z) { z.remove(QStringLiteral("diameter")); })
            << "strefa 2: brak klucza 'diameter'";
        QTest::newRow("text for a number") << Set("black", "59.5") << "klucz 'black': oczekiwano liczby, jest tekst";
        QTest::newRow("number for text") << Set("title", 5) << "klucz 'title': oczekiwano tekstu, jest liczba";
        QTest::newRow("zones not a list")
            << Set("zones", QJsonObject()) << "klucz 'zones': oczekiwano listy, jest obiekt";
        // Zones are counted from 1 in messages.
        QTest::newRow("zone not an object")
            << Set("zones", QJsonArray{5}) << "strefa 1: oczekiwano obiektu, jest liczba";
        QTest::newRow("flag not a flag") << Set("centreDot", 1)
                                         << "klucz 'centreDot': oczekiwano wartości logicznej, jest liczba";
        QTest::newRow("no zone") << Set("zones", QJsonArray()) << "brak strefy";
        QJsonArray many;
        // 101 zones, each valid on its own: points fall from 500 to 400 and diameters grow from 1
        // to 101 mm. Only the count fails, against the limit of 100.
        for (int i = 0; i < 101; ++i)
            many.append(QJsonObject{{"points", 500 - i}, {"diameter", 1 + i}});
        QTest::newRow("too many zones") << Set("zones", many) << "za dużo stref: 101 (najwyżej 100)";
        // Numbers in messages are written with a decimal comma, as in 9,5.
        QTest::newRow("fractional points") << ZoneChanged(1, [](QJsonObject& z) { z[QStringLiteral("points")] = 9.5; })
                                           << "strefa 2: klucz 'points' musi być liczbą całkowitą od 0 do 999: 9,5";
        QTest::newRow("negative points") << ZoneChanged(2, [](QJsonObject& z) { z[QStringLiteral("points")] = -1; })
                                         << "strefa 3: klucz 'points' musi być liczbą całkowitą od 0 do 999: -1";
        // 1e300 is far beyond any int, and the message shows it in exponent form rather than as a
        // converted value.
        QTest::newRow("huge points") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("points")] = 1e300; })
                                     << "musi być liczbą całkowitą od 0 do 999: 1e+300";
        // An equal diameter is refused as well as a smaller one, so diameters must grow strictly
        // outward.
        QTest::newRow("diameters not increasing")
            << ZoneChanged(1, [](QJsonObject& z) { z[QStringLiteral("diameter")] = 11.5; })
            << "średnice stref nie rosną na zewnątrz: 11,5 mm po 11,5 mm (strefa 2)";
        QTest::newRow("diameters decreasing")
            << ZoneChanged(2, [](QJsonObject& z) { z[QStringLiteral("diameter")] = 20; })
            << "średnice stref nie rosną na zewnątrz: 20 mm po 27,5 mm (strefa 3)";
        // Points likewise must fall strictly outward: 10 after 10 is refused.
        QTest::newRow("points not decreasing")
            << ZoneChanged(1, [](QJsonObject& z) { z[QStringLiteral("points")] = 10; })
            << "wartości stref nie maleją na zewnątrz: 10 po 10 (strefa 2)";
        // A zero diameter and a negative one get different messages.
        QTest::newRow("zero diameter") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("diameter")] = 0; })
                                       << "średnica strefy 1 musi być większa od zera: 0 mm";
        QTest::newRow("negative diameter") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("diameter")] = -3; })
                                           << "średnica strefy 1 nie może być ujemna: -3 mm";
        // 2000.5 mm is just over the 2 m limit.
        QTest::newRow("diameter above 2 m")
            << ZoneChanged(2, [](QJsonObject& z) { z[QStringLiteral("diameter")] = 2000.5; })
            << "średnica strefy 3 przekracza 2 m: 2000,5 mm";
        // The black is compared with the outermost zone, 155.5 mm.
        QTest::newRow("black above the face")
            << Set("black", 160) << "czarne pole (160 mm) jest większe niż tarcza (155,5 mm)";
        QTest::newRow("black negative") << Set("black", -1) << "wartość klucza 'black' nie może być ujemna: -1 mm";
        // 1e308 is caught by the 2 m limit on its own.
        QTest::newRow("line width above 2 m") << Set("lineWidth", 1e308) << "wartość klucza 'lineWidth' przekracza 2 m";
        // The inner ten must be strictly smaller than the smallest zone; an equal diameter is
        // refused.
        QTest::newRow("inner ten not inside the ten")
            << Set("innerTen", 11.5)
            << "wewnętrzna dziesiątka (11,5 mm) nie jest mniejsza od najmniejszej strefy (11,5 mm)";
        QTest::newRow("inner ten zero") << Set("innerTen", 0)
                                        << "średnica wewnętrznej dziesiątki musi być większa od zera";
        QTest::newRow("inner ten too small for its line")
            << Set("innerTen", 0.3) << "linia (0,2 mm) nie mieści się w wewnętrznej dziesiątce (0,3 mm)";
        // Ring 8 is not among the user's face's zones, which score 10, 9 and 1.
        QTest::newRow("numbered ring not a zone")
            << Set("numbered", QJsonArray{1, 8}) << "pierścień 8 z listy 'numbered' nie jest strefą tarczy";
        QTest::newRow("numbered ring twice")
            << Set("numbered", QJsonArray{9, 9}) << "pierścień 9 występuje w liście 'numbered' dwa razy";
        QTest::newRow("numbered ring fractional")
            << Set("numbered", QJsonArray{1.5})
            << "pierścień 1 listy 'numbered' musi być liczbą całkowitą od 0 do 999: 1,5";
        QTest::newRow("numbered ring text")
            << Set("numbered", QJsonArray{"1"}) << "pierścień 1 listy 'numbered': oczekiwano liczby, jest tekst";
        QTest::newRow("no line") << Set("lineWidth", 0) << "grubość linii musi być większa od zera: 0 mm";
        // Zone 1 is the ten, whose band is its radius, 11.5/2 = 5.75 mm, and a 5.8 mm line is
        // wider than that.
        QTest::newRow("line wider than a band")
            << Set("lineWidth", 5.8) << "linia (5,8 mm) nie mieści się w strefie 1 (szerokość 5,75 mm)";
        QTest::newRow("no label height") << Set("labelSize", 0) << "wysokość numerów musi być większa od zera: 0 mm";
        QTest::newRow("label above the face")
            << Set("labelSize", 156) << "wysokość numerów (156 mm) jest większa niż tarcza (155,5 mm)";
        // Capitals and a space are refused.
        QTest::newRow("unsafe name") << Set("name", "Moja tarcza")
                                     << "nazwa tarczy 'Moja tarcza' może mieć tylko małe litery a–z, cyfry i '-'";
        // The same rule keeps '.' and '/' out of a name, and with them any path.
        QTest::newRow("name with a path") << Set("name", "../x") << "nazwa tarczy '../x' może mieć tylko";
        QTest::newRow("empty name") << Set("name", "") << "klucz 'name' jest pusty";
        // 65 characters is one over the limit of 64.
        QTest::newRow("long name") << Set("name", QString(65, QLatin1Char('a')))
                                   << "klucz 'name' jest za długi: 65 znaków (najwyżej 64)";
        // A text of spaces alone counts as empty.
        QTest::newRow("blank source") << Set("source", "  ") << "klucz 'source' jest pusty";
        // Counts of 201, 202, 504 and 512 fix the Polish plural form. A count ending in 2 to 4,
        // but not in 12 to 14, takes one form (202, 504); the others take another (201, 512).
        QTest::newRow("long title") << Set("title", QString(201, QLatin1Char('t')))
                                    << "klucz 'title' jest za długi: 201 znaków (najwyżej 200)";
        QTest::newRow("title of 202") << Set("title", QString(202, QLatin1Char('t')))
                                      << "klucz 'title' jest za długi: 202 znaki (najwyżej 200)";
        QTest::newRow("source of 504") << Set("source", QString(504, QLatin1Char('s')))
                                       << "klucz 'source' jest za długi: 504 znaki (najwyżej 500)";
        QTest::newRow("source of 512") << Set("source", QString(512, QLatin1Char('s')))
                                       << "klucz 'source' jest za długi: 512 znaków (najwyżej 500)";
        QTest::newRow("unknown federation")
            << Set("federation", "issf")
            << "klucz 'federation': nieznana federacja 'issf' (znane: ISSF, NRA, DSB, BDS, WA)";
        // Federations are compared as written, letter case included, so "issf" is unknown, and so
        // is an empty text.
        QTest::newRow("empty federation") << Set("federation", "") << "nieznana federacja ''";
        QTest::newRow("federation not a text")
            << Set("federation", QJsonArray{"ISSF"}) << "klucz 'federation': oczekiwano tekstu, jest lista";
        QTest::newRow("aliases not a list")
            << Set("aliases", "ar10") << "klucz 'aliases': oczekiwano listy, jest tekst";
        QTest::newRow("alias not a text")
            << Set("aliases", QJsonArray{"a", 10}) << "nazwa 2 listy 'aliases': oczekiwano tekstu, jest liczba";
        QTest::newRow("empty alias") << Set("aliases", QJsonArray{""}) << "nazwa 1 listy 'aliases' jest pusta";
        QTest::newRow("long alias") << Set("aliases", QJsonArray{"a", QString(65, QLatin1Char('a'))})
                                    << "nazwa 2 listy 'aliases' jest za długa: 65 znaków (najwyżej 64)";
        QTest::newRow("alias in capitals")
            << Set("aliases", QJsonArray{"AR10"})
            << "nazwa 'AR10' z listy 'aliases' może mieć tylko małe litery a–z, cyfry i '-'";
        QTest::newRow("alias with a space") << Set("aliases", QJsonArray{"ar 10"}) << "nazwa 'ar 10' z listy";
        // The control character is shown escaped, as \x1b, in the message.
        QTest::newRow("alias with a control character")
            << Set("aliases", QJsonArray{"a\x1b"}) << "nazwa 'a\\x1b' z listy 'aliases' może mieć tylko";
        // An alias may not repeat the face's own name.
        QTest::newRow("alias the name itself") << Set("aliases", QJsonArray{"mt", "moja-tarcza"})
                                               << "nazwa 'moja-tarcza' z listy 'aliases' jest nazwą samej tarczy";
        QTest::newRow("alias twice") << Set("aliases", QJsonArray{"mt", "m", "mt"})
                                     << "nazwa 'mt' występuje w liście 'aliases' dwa razy";
        QJsonArray manyAliases;
        // Seventeen aliases, a0 to a16, against the limit of 16.
        for (int i = 0; i < 17; ++i)
            manyAliases.append(QStringLiteral("a%1").arg(i));
        QTest::newRow("too many aliases")
            << Set("aliases", manyAliases) << "lista 'aliases' ma za dużo nazw: 17 (najwyżej 16)";
        // Positions are counted from 1: the line break is the fourth character of "dwa\nwiersze".
        QTest::newRow("line break in a title")
            << Set("title", "dwa\nwiersze") << "klucz 'title' zawiera znak sterujący U+000A (znak 4)";

        // A key twice anywhere: the reader would keep the last silently.
        QTest::newRow("key twice") << Edited("\"black\": 59.5,", "\"black\": 59.5, \"black\": 30,")
                                   << "klucz 'black' występuje dwa razy (wiersz 8, kolumna 18)";
        QTest::newRow("key twice, once escaped") << Edited("\"black\": 59.5,", "\"black\": 59.5, \"bl\\u0061ck\": 30,")
                                                 << "klucz 'black' występuje dwa razy";
        QTest::newRow("zone key twice") << Edited("{\"points\": 9, ", "{\"points\": 9, \"points\": 8, ")
                                        << "strefa 2: klucz 'points' występuje dwa razy (wiersz 13, kolumna 19)";
        // The repeated key sits inside a list under the unknown key "x", yet the repetition is
        // what gets reported. Repeated keys are therefore found before keys are checked against
        // the format.
        QTest::newRow("key twice deeper") << Edited("\"name\"", "\"x\": [{\"a\": 1, \"a\": 2}], \"name\"")
                                          << "klucz 'a' występuje dwa razy (wiersz 2, kolumna 18)";

        // What XML 1.0 does not allow, and the noncharacters, in any text.
        // clang-format off
        const struct {
            const char* name;
            const char* key;
            const char* escaped; // as JSON writes it
            // Appended to a prefix naming the key, built from each entry below.
            const char* fault;
        } characters[] = {
            {"U+FFFF in the title",     "title",     "a\\uffff",       "niedozwolony znak U+FFFF (znak 2)"},
            {"U+FFFE in the source",    "source",    "\\ufffe",        "niedozwolony znak U+FFFE (znak 1)"},
            {"U+FDD0 in the tolerance", "tolerance", "\\ufdd0",        "niedozwolony znak U+FDD0"},
            {"U+FDEF in the title",     "title",     "x\\ufdefy",      "niedozwolony znak U+FDEF (znak 2)"},
            {"U+1FFFF in the title",    "title",     "\\ud83f\\udfff", "niedozwolony znak U+1FFFF (znak 1)"},
            {"U+10FFFE in the title",   "title",     "ab\\udbff\\udffe", "niedozwolony znak U+10FFFE (znak 3)"},
            {"lone high surrogate",     "title",     "\\ud800x",       "niesparowany surogat U+D800 (znak 1)"},
            {"lone low surrogate",      "source",    "\\udc00",        "niesparowany surogat U+DC00"},
            {"NUL",                     "title",     "\\u0000",        "znak sterujący U+0000"},
            {"ESC in the name",         "name",      "a\\u001b",       "znak sterujący U+001B (znak 2)"},
            {"DEL",                     "title",     "\\u007f",        "znak sterujący U+007F"},
            {"C1 control",              "tolerance", "\\u0085",        "znak sterujący U+0085"},
            {"tab",                     "title",     "a\\tb",          "znak sterujący U+0009"},
        };
        // clang-format on
        for (const auto& c : characters) {
            // The value is first set to "PLACE" and, after writing, replaced in the text by the
            // table's escape. The document then carries exactly that escape text, lone surrogates
            // included.
            QJsonObject face = UserFace();
            face[QLatin1String(c.key)] = QStringLiteral("PLACE");
            QByteArray json = QJsonDocument(face).toJson();
            json.replace("PLACE", c.escaped);
            QTest::newRow(c.name) << json << QStringLiteral("klucz '%1' zawiera ").arg(QLatin1String(c.key)) + c.fault;
        }

        // The unit, the X ring, the places of the numbers and the colours.
        QTest::newRow("unknown unit") << Set("unit", "cm") << "klucz 'unit' musi mieć wartość 'mm' albo 'in': 'cm'";
        QTest::newRow("unit not a text") << Set("unit", 25.4) << "klucz 'unit': oczekiwano tekstu, jest liczba";
        // The user's face read in inches puts zone 3 at 155.5 × 25.4 = 3949.7 mm, over 2 m, while
        // zones 1 and 2, at 292.1 and 698.5 mm, are within it. The message names zone 3.
        QTest::newRow("inches beyond 2 m") << Set("unit", "in") << "średnica strefy 3 przekracza 2 m: 3949,7 mm";
        QTest::newRow("unknown number places")
            << Set("numberPlaces", "corners")
            << "klucz 'numberPlaces' musi mieć wartość 'axes' albo 'diagonals': 'corners'";
        // The user's face already has an inner ten, so adding an X ring gives both.
        QTest::newRow("X ring with the inner ten")
            << Set("xRing", 3)
            << "tarcza ma albo wewnętrzną dziesiątkę ('innerTen'), albo pierścień X ('xRing'), nie oba";
        QTest::newRow("X ring not inside the ten")
            << WithoutInnerTen("xRing", 11.5)
            << "pierścień X (11,5 mm) nie jest mniejszy od najmniejszej strefy (11,5 mm)";
        QTest::newRow("X ring zero") << WithoutInnerTen("xRing", 0)
                                     << "średnica pierścienia X musi być większa od zera: 0 mm";
        QTest::newRow("X ring negative") << WithoutInnerTen("xRing", -1)
                                         << "wartość klucza 'xRing' nie może być ujemna: -1 mm";
        QTest::newRow("X ring too small for its line")
            << WithoutInnerTen("xRing", 0.3) << "linia (0,2 mm) nie mieści się w pierścieniu X (0,3 mm)";
        // A 5 mm X ring leaves ring 10 a band from 2.5 to 5.75 mm, which is 3.25 mm. Less half of
        // each 0.2 mm line on either side that is 3.05 mm, too narrow for numbers 4 mm high.
        QTest::newRow("numbers across the X ring's line") << Changed([](QJsonObject& f) {
            f.remove(QStringLiteral("innerTen"));
            f[QStringLiteral("xRing")] = 5;
            f[QStringLiteral("numbered")] = QJsonArray{10};
        }) << "numery pierścienia 10 (wysokość 4 mm) nie mieszczą się w jego pasie między liniami (3,05 mm)";
        // Only the #rrggbb form is taken: a colour name, the three-digit form, a non-hex digit, a
        // sign and an alpha pair are each refused.
        QTest::newRow("colour by name") << ZoneChanged(1, [](QJsonObject& z) { z[QStringLiteral("fill")] = "red"; })
                                        << "strefa 2: klucz 'fill' musi być kolorem w postaci #rrggbb: 'red'";
        QTest::newRow("colour too short") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("line")] = "#fff"; })
                                          << "strefa 1: klucz 'line' musi być kolorem w postaci #rrggbb: '#fff'";
        QTest::newRow("colour not hexadecimal")
            << ZoneChanged(2, [](QJsonObject& z) { z[QStringLiteral("number")] = "#12345g"; })
            << "strefa 3: klucz 'number' musi być kolorem w postaci #rrggbb: '#12345g'";
        QTest::newRow("colour signed") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("fill")] = "#+12345"; })
                                       << "strefa 1: klucz 'fill' musi być kolorem";
        QTest::newRow("colour with alpha")
            << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("fill")] = "#ffffff00"; })
            << "strefa 1: klucz 'fill' musi być kolorem w postaci #rrggbb: '#ffffff00'";
        // 0xffffff is written into the JSON as a number, and a number is refused where text is
        // expected.
        QTest::newRow("colour a number") << ZoneChanged(0, [](QJsonObject& z) { z[QStringLiteral("fill")] = 0xffffff; })
                                         << "strefa 1: klucz 'fill': oczekiwano tekstu, jest liczba";

        // The decorations.
        QTest::newRow("decorations not a list")
            << Set("decorations", QJsonObject()) << "klucz 'decorations': oczekiwano listy, jest obiekt";
        // Decorations are counted from 1, and a faulty second one is named even after a valid
        // first.
        QTest::newRow("decoration not an object")
            << Set("decorations", QJsonArray{Bar(), 5}) << "dekoracja 2: oczekiwano obiektu, jest liczba";
        QTest::newRow("decoration's unknown key")
            << Set("decorations", QJsonArray{Bar("size", 3)}) << "dekoracja 1: nieznany klucz 'size'";
        // Bar("kind") with no value removes the kind.
        QTest::newRow("decoration without a kind")
            << Set("decorations", QJsonArray{Bar("kind")}) << "dekoracja 1: brak klucza 'kind'";
        QTest::newRow("decoration without a place")
            << Set("decorations", QJsonArray{Bar(), Bar("y")}) << "dekoracja 2: brak klucza 'y'";
        QTest::newRow("decoration of an unknown kind")
            << Set("decorations", QJsonArray{Bar("kind", "circle")})
            << "dekoracja 1: klucz 'kind' musi mieć wartość 'bar' albo 'cross': 'circle'";
        // A zero width and a negative height get different messages.
        QTest::newRow("decoration of no width") << Set("decorations", QJsonArray{Bar(), Bar("width", 0)})
                                                << "dekoracja 2: wartość klucza 'width' musi być większa od zera: 0 mm";
        QTest::newRow("decoration of a negative height")
            << Set("decorations", QJsonArray{Bar("height", -1)})
            << "dekoracja 1: wartość klucza 'height' nie może być ujemna: -1 mm";
        QTest::newRow("decoration above 2 m") << Set("decorations", QJsonArray{Bar("height", 2000.5)})
                                              << "dekoracja 1: wartość klucza 'height' przekracza 2 m: 2000,5 mm";
        // Positions may be negative, as the cross's x of −1.5 is, but not more than 2 m from the
        // centre.
        QTest::newRow("decoration beyond 2 m")
            << Set("decorations", QJsonArray{Bar("x", -2001)})
            << "dekoracja 1: wartość klucza 'x' leży dalej niż 2 m od środka: -2001 mm";
        QTest::newRow("decoration's colour")
            << Set("decorations", QJsonArray{Bar("colour", "white")})
            << "dekoracja 1: klucz 'colour' musi być kolorem w postaci #rrggbb: 'white'";
        QTest::newRow("decoration's place a text")
            << Set("decorations", QJsonArray{Bar("y", "0")}) << "dekoracja 1: klucz 'y': oczekiwano liczby, jest tekst";
        QJsonArray bars;
        for (int i = 0; i < 101; ++i)
            bars.append(Bar());
        // 101 identical valid bars, so only the count fails.
        QTest::newRow("too many decorations") << Set("decorations", bars) << "za dużo dekoracji: 101 (najwyżej 100)";
        QTest::newRow("decoration's key twice")
            << Edited("\"numbered\"", "\"decorations\": [{\"kind\": \"bar\", \"kind\": \"cross\"}], \"numbered\"")
            << "dekoracja 1: klucz 'kind' występuje dwa razy (wiersz 10, kolumna 35)";

        // The spots and the card.
        const QJsonObject card{{"width", 160}, {"height", 330}};
        // With spots at y = ±80 on a 330 mm card, 80 + 77.75 = 157.75 mm, within half the height,
        // 165 mm.
        const QJsonArray twoSpots{QJsonObject{{"x", 0}, {"y", -80}}, QJsonObject{{"x", 0}, {"y", 80}}};
        QTest::newRow("spots not a list") << Set("spots", 1) << "klucz 'spots': oczekiwano listy, jest liczba";
        QTest::newRow("spot not an object")
            << Set("spots", QJsonArray{QJsonArray{0, 0}}) << "tarcza 1 listy 'spots': oczekiwano obiektu, jest lista";
        QTest::newRow("spot's unknown key") << Set("spots", QJsonArray{QJsonObject{{"x", 0}, {"y", 0}, {"z", 0}}})
                                            << "tarcza 1 listy 'spots': nieznany klucz 'z'";
        QTest::newRow("spot without y") << Set("spots",
                                               QJsonArray{QJsonObject{{"x", 0}, {"y", 0}}, QJsonObject{{"x", 0}}})
                                        << "tarcza 2 listy 'spots': brak klucza 'y'";
        // 2000.5 mm is just past 2 m from the centre.
        QTest::newRow("spot beyond 2 m")
            << Set("spots", QJsonArray{QJsonObject{{"x", 0}, {"y", 2000.5}}})
            << "tarcza 1 listy 'spots': wartość klucza 'y' leży dalej niż 2 m od środka: 2000,5 mm";
        QTest::newRow("spot's place a text") << Set("spots", QJsonArray{QJsonObject{{"x", "0"}, {"y", 0}}})
                                             << "tarcza 1 listy 'spots': klucz 'x': oczekiwano liczby, jest tekst";
        QJsonArray manySpots;
        for (int i = 0; i < 101; ++i)
            manySpots.append(QJsonObject{{"x", i}, {"y", 0}});
        QTest::newRow("too many spots") << Set("spots", manySpots)
                                        << "za dużo tarcz w liście 'spots': 101 (najwyżej 100)";
        QTest::newRow("spot's key twice")
            << Edited("\"numbered\"", "\"spots\": [{\"x\": 1, \"y\": 2}, {\"x\": 1, \"x\": 2}], \"numbered\"")
            << "tarcza 2 listy 'spots': klucz 'x' występuje dwa razy";
        QTest::newRow("card not an object")
            << Card(twoSpots, QJsonArray{160, 330}) << "klucz 'card': oczekiwano obiektu, jest lista";
        QTest::newRow("card's unknown key")
            << Card(twoSpots, QJsonObject{{"width", 160}, {"height", 330}, {"depth", 1}})
            << "karta: nieznany klucz 'depth'";
        QTest::newRow("card without a height")
            << Card(twoSpots, QJsonObject{{"width", 160}}) << "karta: brak klucza 'height'";
        QTest::newRow("card of no width") << Card(twoSpots, QJsonObject{{"width", 0}, {"height", 330}})
                                          << "karta: wartość klucza 'width' musi być większa od zera: 0 mm";
        QTest::newRow("card above 2 m") << Card(twoSpots, QJsonObject{{"width", 160}, {"height", 2001}})
                                        << "karta: wartość klucza 'height' przekracza 2 m: 2001 mm";
        QTest::newRow("card's key twice")
            << Edited("\"numbered\"", "\"card\": {\"width\": 1, \"width\": 2}, \"numbered\"")
            << "karta: klucz 'width' występuje dwa razy";
        // The user's 155.5 mm face on a card only 150 mm wide.
        QTest::newRow("face larger than its card") << Changed([](QJsonObject& f) {
            f[QStringLiteral("card")] = QJsonObject{{"width", 150}, {"height", 200}};
        }) << "tarcza (155,5 mm) nie mieści się na karcie (150 mm na 200 mm)";
        // A spot at y = 90 reaches 90 + 77.75 = 167.75 mm, past half the card's 330 mm height.
        QTest::newRow("spot past the card's edge")
            << Card(QJsonArray{twoSpots[0], QJsonObject{{"x", 0}, {"y", 90}}}, card)
            << "tarcza 2 listy 'spots' wystaje poza kartę (160 mm na 330 mm)";
        // A spot at x = −3 reaches −3 − 77.75 = −80.75 mm, past half the card's 160 mm width.
        QTest::newRow("spot past the card's side") << Card(QJsonArray{QJsonObject{{"x", -3}, {"y", 0}}}, card)
                                                   << "tarcza 1 listy 'spots' wystaje poza kartę (160 mm na 330 mm)";

        // Lines and numbers a printer cannot put on paper.
        QTest::newRow("line too thin") << Set("lineWidth", 0.049)
                                       << "grubość linii (0,049 mm) jest mniejsza niż 0,05 mm";
        // 1e-300 is refused by the same 0.05 mm limit that refuses 0.049, and is shown in exponent
        // form.
        QTest::newRow("line vanishing") << Set("lineWidth", 1e-300)
                                        << "grubość linii (1e-300 mm) jest mniejsza niż 0,05 mm";
        QTest::newRow("numbers too small")
            << Set("labelSize", 0.049) << "wysokość numerów (0,049 mm) jest mniejsza niż 0,05 mm";

        // Numbers too large for their ring's band, between its line and the
        // next line in: the most that fits is named.
        QTest::newRow("numbers burying the face")
            << Set("labelSize", 40)
            << "numery pierścienia 9 (wysokość 40 mm) nie mieszczą się w jego pasie między liniami (7,8 mm); "
               "mieszczą się numery najwyżej 6,69 mm wysokości";
        // Ring 9's band runs from 5.75 to 13.75 mm, 8 mm wide, or 7.8 mm between its lines. The
        // largest label that fits there is 6.69 mm, which the accepted rows use, so 6.75 mm just
        // fails.
        QTest::newRow("numbers just too large") << Set("labelSize", 6.75) << "numery pierścienia 9 (wysokość 6,75 mm)";
        // With the inner ten of 5 mm, ring 10's band is 5.75 − 2.5 = 3.25 mm, or 3.05 mm between
        // lines, and it holds numbers of at most 0.2 mm.
        QTest::newRow("numbers across the inner ten's line")
            << Set("numbered", QJsonArray{10})
            << "numery pierścienia 10 (wysokość 4 mm) nie mieszczą się w jego pasie "
               "między liniami (3,05 mm); mieszczą się numery najwyżej 0,2 mm wysokości";
        // Where the black area's edge crosses a band, the numbers stand in its
        // wider part, which here leaves them too near the ring's line.
        QTest::newRow("numbers in the wider part of a band")
            << CrossedBand(6) << "numery pierścienia 8 (wysokość 6 mm) nie mieszczą się";
        // On the diagonals a number reaches farther across its band than on
        // the axes: what fits there does not fit here.
        QTest::newRow("numbers too large for the diagonals")
            << Changed([](QJsonObject& f) {
                   // The same 6.69 mm that fits ring 9 on the axes is refused on the diagonals.
                   // Only "5," of the largest size is checked, so the exact figure for the
                   // diagonals is left open.
                   f[QStringLiteral("numberPlaces")] = "diagonals";
                   f[QStringLiteral("labelSize")] = 6.69;
               })
            << "numery pierścienia 9 (wysokość 6,69 mm) nie mieszczą się w jego pasie między liniami (7,8 mm); "
               "mieszczą się numery najwyżej 5,";
    }
    void faultyFaceIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, fault);
        const QString error = refusalOf(renderer::ParseFace(json, QStringLiteral("test.json")));
        // Every message begins with the file name and then gives the fault, and contains() lets a
        // row give only the start of its fault.
        QVERIFY2(error.startsWith(QStringLiteral("plik test.json: ")), qPrintable(error));
        QVERIFY2(error.contains(fault), qPrintable(error));
    }

    // What may stand in a face: a key in each of several objects, the
    // smallest line and numbers a printer puts on paper, numbers as large as
    // their band takes, and any character XML allows (the last before and
    // the first after each refused range). Each face's sheet is well-formed
    // XML with its title in it, and no number stands nearer a ring line than
    // the clearance: "fits" is what the canvas draws.
    void acceptedFaceMakesAWellFormedSheet_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        // The second column is text the sheet's margin must contain.
        QTest::newRow("the user's face") << QByteArray(kUserFace) << "Tarcza treningowa 10 m";
        // The thinnest line and the smallest numbers, 0.05 mm, sit exactly at the limit refused
        // just below it.
        QTest::newRow("thinnest line") << Set("lineWidth", 0.05) << "Tarcza treningowa 10 m";
        QTest::newRow("smallest numbers") << Set("labelSize", 0.05) << "Tarcza treningowa 10 m";
        // The largest size the refusal message names for ring 9 is accepted.
        QTest::newRow("largest numbers of ring 9") << Set("labelSize", 6.69) << "Tarcza treningowa 10 m";
        // The outer ring's band is wide: numbers 40 mm high fit there.
        QTest::newRow("large numbers on ring 1 alone") << Changed([](QJsonObject& f) {
            // With only ring 1 numbered, its band runs from 13.75 to 77.75 mm, 64 mm wide, so
            // numbers 40 mm high fit.
            f[QStringLiteral("labelSize")] = 40;
            f[QStringLiteral("numbered")] = QJsonArray{1};
        }) << "Tarcza treningowa 10 m";
        // Numbers 5.3 mm high fit in ring 8's wider part, from 15 to 21.75 mm, where 6 mm numbers
        // are refused.
        QTest::newRow("numbers in the wider part of a band") << CrossedBand(5.3) << "Tarcza treningowa 10 m";
        QTest::newRow("numbers on the diagonals") << Set("numberPlaces", "diagonals") << "Tarcza treningowa 10 m";
        // An immediately called lambda: CrossedBand's text is read back, given diagonal number
        // places and written out again.
        QTest::newRow("numbers on the diagonals, beside the black's edge") << [] {
            QJsonObject f = QJsonDocument::fromJson(CrossedBand(3)).object();
            f[QStringLiteral("numberPlaces")] = "diagonals";
            return QJsonDocument(f).toJson();
        }() << "Tarcza treningowa 10 m";
        // Each spot's numbers against its own rings.
        QTest::newRow("spots on a card") << Changed([](QJsonObject& f) {
            // With spots at x = ±80 on a 320 mm card, 80 + 77.75 = 157.75 ≤ 160 mm. The spot at y
            // = 10 on a 180 mm height gives 10 + 77.75 = 87.75 ≤ 90 mm.
            f[QStringLiteral("spots")] =
                QJsonArray{QJsonObject{{"x", -80}, {"y", 0}}, QJsonObject{{"x", 80}, {"y", 10}}};
            f[QStringLiteral("card")] = QJsonObject{{"width", 320}, {"height", 180}};
        }) << "Tarcza treningowa 10 m";
        // A 2 mm X ring gives ring 10 a band from 1 to 5.75 mm, 4.55 mm between lines, room for
        // numbers 1 mm high. Ring 9 is numbered as well.
        QTest::newRow("numbers of the ten around the X ring") << Changed([](QJsonObject& f) {
            f.remove(QStringLiteral("innerTen"));
            f[QStringLiteral("xRing")] = 2;
            f[QStringLiteral("labelSize")] = 1;
            f[QStringLiteral("numbered")] = QJsonArray{10, 9};
        }) << "Tarcza treningowa 10 m";
        // Each character sits at an edge of a refused range. U+0020 follows the C0 controls and
        // U+00A0 the C1 controls. U+D7FF and U+E000 flank the surrogates, U+FDCF and U+FDF0 flank
        // U+FDD0–U+FDEF, and U+FFFD comes before U+FFFE. U+10000, U+1FFFD and U+10FFFD lie beside
        // the higher planes' noncharacters, and an emoji lies outside the basic plane.
        const QString allowed = QString(QChar(0x20)) + QChar(0xD7FF) + QChar(0xE000) + QChar(0xFDCF) + QChar(0xFDF0) +
                                QChar(0xFFFD) + QChar(0xA0) + QString::fromUcs4(U"\U00010000\U0001FFFD\U0010FFFD😀");
        QTest::newRow("every allowed edge") << Set("title", allowed) << allowed;
        // Characters that mean something in XML must be escaped on the sheet and read back
        // unchanged.
        QTest::newRow("markup in the title") << Set("title", "<a> & \"b\" ]]>") << "<a> & \"b\" ]]>";
    }
    void acceptedFaceMakesAWellFormedSheet()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        const platform::Result<Face> face = renderer::ParseFace(json, QStringLiteral("x.json"));
        QVERIFY2(face, qPrintable(refusalOf(face)));
        // The typeface used for measuring is the same file the sheet draws with.
        const platform::Result<const renderer::TrueTypeFont*> typeface = renderer::SheetTypefaceFile();
        // Error() is read only on failure; on success an empty message is passed.
        QVERIFY2(typeface, typeface ? "" : qPrintable(typeface.Error()));
        const renderer::TrueTypeFont* font = *typeface;
        const QByteArray svg = SheetSvg(*face);
        QVERIFY(!svg.isEmpty());
        const QString touching = NumbersTouchingLines(svg, *font);
        QVERIFY2(touching.isEmpty(), qPrintable(touching));
        // The same with the largest numbers the parser lets every numbered
        // ring have.
        Face largest = *face;
        // 1e9 starts the minimum. Each numbered ring's own largest size lowers it, so the result
        // is the one size every numbered ring accepts.
        largest.labelSizeMm = 1e9;
        // A zone counts as numbered when its points appear in numberedRings.
        for (std::size_t i = 0; i < face->zones.size(); ++i)
            if (std::count(face->numberedRings.begin(), face->numberedRings.end(), face->zones[i].points))
                largest.labelSizeMm = std::min(largest.labelSizeMm, renderer::LargestLabelSizeMm(*face, i));
        // The face's own size must be no larger than what the parser allows.
        QVERIFY(largest.labelSizeMm >= face->labelSizeMm);
        // Drawn at that limit, the numbers must still keep the clearance, so the parser's
        // reckoning and the drawing agree.
        const QString touchingAtMost = NumbersTouchingLines(SheetSvg(largest), *font);
        QVERIFY2(touchingAtMost.isEmpty(), qPrintable(touchingAtMost));
        // The margin line's title, read back as XML.
        Face titled = *face;
        // No numbered rings, so the texts read back below are the margin's alone.
        titled.numberedRings.clear();
        renderer::SheetRequest request;
        request.paper = {QStringLiteral("1200x1200mm"), 1200, 1200};
        // Unlike SheetSvg, this layout leaves the marks at their default.
        const auto laidOut = renderer::LayOutSheet(titled, request);
        QVERIFY2(laidOut, qPrintable(refusalOf(laidOut)));
        renderer::SvgSheetCanvas canvas(1200, 1200, *font);
        renderer::DrawSheet(*laidOut, canvas);
        // The margin's texts are gathered as parsed XML, so escaping is undone before the title is
        // looked for.
        QXmlStreamReader xml(canvas.Document());
        QStringList texts;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                texts << xml.readElementText();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // On failure every text found is shown, one per line.
        QVERIFY2(texts.join(QLatin1Char('\n')).contains(title), qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // Every built-in face loads, and its numbers stand clear of its lines
    // as its sheet draws them (a face without numbered rings draws none);
    // the digits' width the parser reckons with is the typeface's own.
    void builtInFacesNumbersStandClear()
    {
        const WorkingFolder builtIn(qEnvironmentVariable("TARCZA_FACE_DIR"));
        const auto faces = renderer::BuiltInFaces();
        QVERIFY2(faces, qPrintable(refusalOf(faces)));
        // One face per .json file in the "faces" folder of the working folder, so no file is
        // skipped or counted twice.
        QCOMPARE(faces->size(),
                 std::size_t(QDir(QStringLiteral("faces")).entryList({QStringLiteral("*.json")}).size()));
        const platform::Result<const renderer::TrueTypeFont*> typeface = renderer::SheetTypefaceFile();
        QVERIFY2(typeface, typeface ? "" : qPrintable(typeface.Error()));
        const renderer::TrueTypeFont* font = *typeface;
        // The cap height in ems, the unit the advances are divided by.
        const double capHeight = double(font->CapHeight()) / font->UnitsPerEm();
        // Each digit's advance divided by the cap height must equal renderer::digitWidth exactly.
        // All ten digits are therefore equally wide in this typeface, and the parser's figure is
        // that width.
        for (char digit = '0'; digit <= '9'; ++digit)
            QCOMPARE(font->TextAdvance(QString(QLatin1Char(digit))) / capHeight, renderer::digitWidth);
        for (const Face& face : *faces) {
            if (face.numberedRings.empty())
                continue; // an archery face: nothing to stand clear
            // The numbered face's sheet is drawn and each of its numbers is measured against its
            // own spot's lines.
            const QString touching = NumbersTouchingLines(SheetSvg(face), *font);
            // A face that numbers no ring draws no numbers at all.
            const QString expected = face.numberedRings.empty() ? QStringLiteral("no numbers") : QString();
            // The face's name leads the failure message.
            QVERIFY2(touching == expected, qPrintable(face.name + QStringLiteral(": ") + touching));
        }
    }

    // A file that cannot be read is refused with the system's reason; only
    // plain files of at most 1 MiB are read, and a fault names the path.
    void unreadableFileIsRefused()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("brak.json"));
        // The reason is the C library's text for ENOENT, in the local encoding, after the path.
        QCOMPARE(refusalOf(renderer::LoadFaceFile(missing)),
                 QStringLiteral("plik %1: nie można odczytać: %2")
                     .arg(missing, QString::fromLocal8Bit(std::strerror(ENOENT))));

        // A folder is refused as not being a plain file before any reading is tried.
        QCOMPARE(refusalOf(renderer::LoadFaceFile(folder.path())),
                 QStringLiteral("plik %1: to nie jest zwykły plik").arg(folder.path()));

        const QString large = folder.filePath(QStringLiteral("duzy.json"));
        QByteArray padded = kUserFace;
        // Padded with spaces, which JSON allows, to exactly 1024 × 1024 bytes: that size is
        // accepted, and one byte more is refused.
        padded += QByteArray(1024 * 1024 - padded.size(), ' ');
        QVERIFY(WriteFile(large, padded));
        QCOMPARE(refusalOf(renderer::LoadFaceFile(large)), QString());
        QVERIFY(WriteFile(large, padded + ' '));
        QCOMPARE(refusalOf(renderer::LoadFaceFile(large)),
                 QStringLiteral("plik %1: jest za duży (ponad 1 MiB)").arg(large));

        const QString faulty = folder.filePath(QStringLiteral("zla.json"));
        QVERIFY(WriteFile(faulty, Set("foo", 1)));
        // Parser faults from a file are prefixed with its path, just as ParseFace's are with the
        // given name.
        QCOMPARE(refusalOf(renderer::LoadFaceFile(faulty)),
                 QStringLiteral("plik %1: nieznany klucz 'foo'").arg(faulty));
    }

    // A file's name in a message shows its control characters escaped, and
    // a name that is not UTF-8 is found by its bytes and shown with them.
    void fileNamesAreShownSafely_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        // ESC is shown as \x1b and the bell as \a; the other characters stay as they are.
        QTest::newRow("escape and bell") << QByteArray("a\x1b[2Jb\a.json") << "a\\x1b[2Jb\\a.json";
        QTest::newRow("line break") << QByteArray("dwa\nwiersze.json") << "dwa\\nwiersze.json";
        QTest::newRow("C1 control") << QByteArray("x\xc2\x9b"
                                                  "2J.json")
                                    << "x\\u{9b}2J.json";
        // The byte E9 alone is not valid UTF-8 and is shown as \xe9.
        QTest::newRow("Latin-1 name") << QByteArray("caf\xe9.json") << "caf\\xe9.json";
    }
    void fileNamesAreShownSafely()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        // The path is built as bytes, so the name reaches the file system as given, whatever its
        // encoding.
        const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
        {
            // C stdio takes the byte path as it stands, with no conversion of the name to text.
            FILE* out = std::fopen(path.constData(), "wb");
            QVERIFY(out != nullptr);
            const QByteArray faulty = Set("foo", 1);
            QCOMPARE(std::fwrite(faulty.constData(), 1, faulty.size(), out), std::size_t(faulty.size()));
            std::fclose(out);
        }
        // The file must be found through the text that ArgumentText makes of the bytes, and the
        // message must show the name escaped.
        QCOMPARE(refusalOf(renderer::LoadFaceFile(platform::ArgumentText(path))),
                 QStringLiteral("plik %1/%2: nieznany klucz 'foo'").arg(folder.path(), shown));
        // Once the file is removed, the missing-file message must show the name the same way.
        QVERIFY(std::remove(path.constData()) == 0);
        QCOMPARE(refusalOf(renderer::LoadFaceFile(platform::ArgumentText(path))),
                 QStringLiteral("plik %1/%2: nie można odczytać: %3")
                     .arg(folder.path(), shown, QString::fromLocal8Bit(std::strerror(ENOENT))));
    }

    // The built-in faces are read from a "faces" folder in the data folders;
    // no such folder, no face in it, a faulty face or one whose name is not
    // its file's are faults.
    void faultyBuiltInFolderIsRefused_data()
    {
        QTest::addColumn<QString>("file"); // in the faces folder; none: no folder
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fault");
        // With no faces folder, the message begins by saying that none of the searched folders has
        // one.
        QTest::newRow("no faces folder") << QString() << QByteArray()
                                         << "nie znaleziono wbudowanych tarcz: żaden z folderów";
        // Only .json files count, so a folder holding uwagi.txt alone has no face.
        QTest::newRow("no face") << "uwagi.txt" << QByteArray("{}")
                                 << "nie znaleziono wbudowanych tarcz: folder FACES nie ma żadnego pliku .json";
        QTest::newRow("faulty face") << "moja-tarcza.json" << Set("black", -1)
                                     << "plik FACES/moja-tarcza.json: wartość klucza 'black' nie może być ujemna";
        // A face's name must match its file's name without the .json extension.
        QTest::newRow("name not the file's")
            << "inna.json" << QByteArray(kUserFace)
            << "plik FACES/inna.json: nazwa tarczy 'moja-tarcza' nie zgadza się z nazwą pliku";
    }
    void faultyBuiltInFolderIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, fault);
        QTemporaryDir data;
        // With no file given, no faces folder is made at all.
        if (!file.isEmpty()) {
            QVERIFY(QDir(data.path()).mkdir(QStringLiteral("faces")));
            QVERIFY(WriteFile(data.filePath(QStringLiteral("faces/") + file), content));
        }
        // The temporary folder becomes the working folder, whose faces subfolder BuiltInFaces
        // looks in.
        const WorkingFolder working(data.path());
        const QString error = refusalOf(renderer::BuiltInFaces());
        QVERIFY2(error.contains(fault.replace(QStringLiteral("FACES"), data.filePath(QStringLiteral("faces")))),
                 qPrintable(error));
        // With the folder refused, BuiltInFace refuses the name too.
        QVERIFY(!renderer::BuiltInFace(QStringLiteral("moja-tarcza")));
    }
};

// Runs the tests without a GUI application object; the moc file included below supplies the
// meta-data the slots need.
QTEST_GUILESS_MAIN(TestFace)
#include "test_face.moc"
