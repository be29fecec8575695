/*
 * Reads and writes the sheet window's remembered settings as an INI file kept in the folder of the
 * command line's calibration file. Reading first checks the raw bytes (a size cap, valid UTF-8, no
 * control characters, lines shaped as sections, comments or keys). It then hands a temporary copy
 * of those bytes to QSettings and takes each key through Reader, which keeps the default wherever
 * a value is missing, of the wrong type or out of range. A file that fails those checks or
 * QSettings is renamed aside under a name not already in use. Writing lets QSettings build the
 * text in a scratch file, then replaces the real file with those bytes in a single WriteWholeFile
 * call.
 */
#include "sheetwindow/settings_file.h"

#include "cli/calibration.h"
#include "cli/request.h"
#include "platform/files/output_file.h"
#include "sheetwindow/settings_texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace sheetwindow {

namespace {

// A settings file larger than this is not one this program wrote.
constexpr qint64 largestFile = 1 << 20;

// The keys, by group.
namespace key {
// The part before the slash is the group, so QSettings writes these under the [sheet], [printing],
// [saving] and [window] sections; a Mm or M at the end names the unit of the stored number.
const QString face = QStringLiteral("sheet/face");
const QString faceFile = QStringLiteral("sheet/faceFile");
const QString addedFaceFiles = QStringLiteral("sheet/addedFaceFiles");
const QString paper = QStringLiteral("sheet/paper");
const QString customWidth = QStringLiteral("sheet/customWidthMm");
const QString customHeight = QStringLiteral("sheet/customHeightMm");
const QString fillPage = QStringLiteral("sheet/fillPage");
const QString count = QStringLiteral("sheet/count");
const QString part = QStringLiteral("sheet/part");
const QString centreRadius = QStringLiteral("sheet/centreRadiusMm");
const QString reduce = QStringLiteral("sheet/reduce");
const QString fromDistance = QStringLiteral("sheet/fromDistanceM");
const QString toDistance = QStringLiteral("sheet/toDistanceM");
const QString calibre = QStringLiteral("sheet/calibreMm");
const QString sighters = QStringLiteral("sheet/sighters");
const QString scoreBoxes = QStringLiteral("sheet/scoreBoxes");
const QString numbers = QStringLiteral("sheet/numbers");
const QString cutLines = QStringLiteral("sheet/cutLines");
const QString ink = QStringLiteral("sheet/ink");
const QString marks = QStringLiteral("sheet/marks");
const QString printer = QStringLiteral("printing/printer");
const QString copies = QStringLiteral("printing/copies");
const QString pictureDpi = QStringLiteral("saving/pictureDpi");
const QString geometry = QStringLiteral("window/geometry");
} // namespace key

// The exact texts the face part and the ink are stored as; readSettings accepts no other spelling.
const QString wholeName = QStringLiteral("whole"), tileName = QStringLiteral("tile"),
              centreName = QStringLiteral("centre");
const QString fullInk = QStringLiteral("full"), lightInk = QStringLiteral("light");

// Text as the file keeps it: none of the control characters but the tab.
bool plainText(const QString& text)
{
    // Newline and carriage return count as control characters, so a value spread over lines is
    // refused; only the tab is let through.
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; });
}

// The file's bytes read as an INI file: UTF-8 text of sections, comments
// and keys with their values. QSettings passes over much that is not.
bool looksLikeIni(const QByteArray& bytes)
{
    // Invalid UTF-8 is replaced in the decoded text but still flagged by hasError, and that flag
    // is what rejects the file.
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError())
        return false;
    // Splitting on \n and dropping one trailing \r accepts both Unix and Windows line ends; the
    // control check runs before trimming, so a \r left inside a line still fails the file.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!plainText(line.toString()))
            return false;
        line = line.trimmed();
        // A byte-order mark at the start of a line is dropped so the line is judged by what
        // follows it.
        if (line.startsWith(u'\xfeff'))
            line = line.mid(1);
        // Blank lines and lines opened by ; or # are comments and always pass.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // Any other line must be a whole section header or contain an equals sign: "[sheet" or a
        // bare "count" fails the whole file.
        if (line.startsWith(u'[') ? !line.endsWith(u']') : !line.contains(u'='))
            return false;
    }
    return true;
}

// A queue name as CUPS allows them (and the calibration file takes them).
bool queueName(const QString& name)
{
    if (name.size() > 127)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return !c.isPrint() || c.isSpace() || QStringLiteral("/\\?'\"#[]").contains(c);
    });
}

// Reads the values, each checked on its own: one that is not there, of
// the wrong type or out of range leaves its default.
class Reader {
public:
    // Keeps only a reference, so the QSettings has to outlive the Reader.
    explicit Reader(const QSettings& settings) : settings_(settings) {}

    void Text(const QString& name, QString& value, const std::function<bool(const QString&)>& fits) const
    {
        // The value is taken only when it is a string, has no control characters and also
        // satisfies `fits`; otherwise `value` is left untouched.
        const QVariant v = settings_.value(name);
        if (v.typeId() == QMetaType::QString && plainText(v.toString()) && fits(v.toString()))
            value = v.toString();
    }

    void Texts(const QString& name, QStringList& value) const
    {
        // A single string is taken as a one-item list.
        const QVariant v = settings_.value(name);
        if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QStringList)
            return;
        QStringList texts = v.toStringList();
        // Empty entries are dropped before the check. One entry with a control character rejects
        // the whole list and keeps the default.
        texts.removeAll(QString());
        if (std::all_of(texts.begin(), texts.end(), plainText))
            value = texts;
    }

    void Flag(const QString& name, bool& value) const
    {
        // Values read from an INI file come back as strings, so "true" and "false" are matched by
        // exact text; "1", "True" or anything else keeps the default.
        const QVariant v = settings_.value(name);
        if (v.typeId() == QMetaType::Bool)
            value = v.toBool();
        else if (v.typeId() == QMetaType::QString && v.toString() == u"true")
            value = true;
        else if (v.typeId() == QMetaType::QString && v.toString() == u"false")
            value = false;
    }

    // A whole number from `least` to `most`.
    void Whole(const QString& name, int& value, int least, int most) const
    {
        const QVariant v = settings_.value(name);
        if (!number(v))
            return;
        bool ok = false;
        // Read as a 64-bit number first, so a stored 3000000000 fails the range test instead of
        // wrapping into an int.
        const qlonglong read = v.toLongLong(&ok);
        if (ok && read >= least && read <= most)
            value = int(read);
    }

    // A number above `above` (or from it, when `from` is true) and at most
    // `most`.
    bool Real(const QString& name, double& value, double above, double most, bool from = false) const
    {
        const QVariant v = settings_.value(name);
        if (!number(v))
            return false;
        bool ok = false;
        const double read = v.toDouble(&ok);
        // By default the lower bound is exclusive, and with `from` it is inclusive. Custom width
        // (10, from) takes 10 but not 9.99, and a distance (above 0) refuses 0 but takes 0.01. NaN
        // and the infinities are always refused. The result is true only when `value` was set,
        // which readSettings uses to fill an optional.
        if (!ok || !std::isfinite(read) || read > most || (from ? read < above : read <= above))
            return false;
        value = read;
        return true;
    }

private:
    static bool number(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            return true;
        default:
            return false;
        }
    }

    const QSettings& settings_;
};

SheetSettings readSettings(const QSettings& file)
{
    const Reader read(file);
    SheetSettings s;
    // A face name is 1 to 200 characters; a face file is either empty (none) or an absolute path.
    const auto anyName = [](const QString& text) { return !text.isEmpty() && text.size() <= 200; };
    const auto anyPath = [](const QString& text) { return text.isEmpty() || QDir::isAbsolutePath(text); };
    read.Text(key::face, s.face, anyName);
    read.Text(key::faceFile, s.faceFile, anyPath);
    read.Texts(key::addedFaceFiles, s.addedFaceFiles);
    // Each added path that is not absolute is dropped on its own and the rest are kept; empty
    // entries are already gone in Texts.
    s.addedFaceFiles.removeIf([&](const QString& path) { return !anyPath(path); });
    // The paper must be the printer's paper, the custom size or a name from renderer::NamedPapers;
    // any other name keeps the default.
    read.Text(key::paper, s.paper, [](const QString& text) {
        if (text == printerPaper || text == customPaper)
            return true;
        return std::any_of(renderer::NamedPapers().begin(), renderer::NamedPapers().end(),
                           [&](const renderer::Paper& paper) { return paper.name == text; });
    });
    // The range --paper WxH takes.
    read.Real(key::customWidth, s.customWidthMm, 10, 5000, true);
    read.Real(key::customHeight, s.customHeightMm, 10, 5000, true);
    read.Flag(key::fillPage, s.fillPage);
    read.Whole(key::count, s.count, 1, std::numeric_limits<std::int32_t>::max());
    // Read into an empty local: when the key is missing or does not fit, it stays empty and s.part
    // keeps its default.
    QString part;
    read.Text(key::part, part,
              [](const QString& text) { return text == wholeName || text == tileName || text == centreName; });
    if (!part.isEmpty())
        s.part = part == wholeName ? FacePart::Whole : part == tileName ? FacePart::Tile : FacePart::Centre;
    double radius = 0;
    // The radius is assigned only when a value above 0 and up to 5000 is read; 0, a missing key or
    // a bad value leave s.centreRadiusMm as it was.
    if (read.Real(key::centreRadius, radius, 0, 5000))
        s.centreRadiusMm = radius;
    read.Flag(key::reduce, s.reduce);
    // The ranges of --distance and --calibre.
    read.Real(key::fromDistance, s.reduction.fromM, 0, 10000);
    read.Real(key::toDistance, s.reduction.toM, 0, 10000);
    read.Real(key::calibre, s.reduction.calibreMm, 0, 50);
    // The sighters' limit comes from the count and fillPage just read, so those two have to be
    // read first. With count 3 and no full page, a stored 5 keeps the default.
    read.Whole(key::sighters, s.match.sighters, 0, s.fillPage ? std::numeric_limits<std::int32_t>::max() : s.count);
    read.Flag(key::scoreBoxes, s.match.scoreBoxes);
    read.Flag(key::numbers, s.match.numbers);
    read.Flag(key::cutLines, s.match.cutLines);
    QString ink;
    // Only "full" or "light" pass; an empty result keeps the default ink.
    read.Text(key::ink, ink, [](const QString& text) { return text == fullInk || text == lightInk; });
    if (!ink.isEmpty())
        s.ink = ink == lightInk ? renderer::Ink::Light : renderer::Ink::Full;
    read.Flag(key::marks, s.marks);
    read.Text(key::printer, s.printer, queueName);
    // The copies are bounded by the command line's own cli::mostCopies.
    read.Whole(key::copies, s.copies, 1, cli::mostCopies);
    read.Whole(key::pictureDpi, s.pictureDpi, 1, 100000);
    return s;
}

// Where a damaged `file` goes: beside it, never over an earlier one.
QString setAsideName(const QString& file)
{
    // A dangling link counts as taken: exists() follows it and says no, isSymLink says yes, so the
    // rename never lands on it.
    const auto taken = [](const QString& name) {
        const QFileInfo info(name);
        return info.exists() || info.isSymLink();
    };
    const QString plain = file + QStringLiteral(".uszkodzony");
    if (!taken(plain))
        return plain;
    // When the plain name is taken, the local time in yyyyMMdd-HHmmss form is added, then -2, -3
    // and so on until a free name is found.
    const QString stamped =
        plain + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stamped;
    for (int n = 2; taken(name); ++n)
        name = stamped + QLatin1Char('-') + QString::number(n);
    return name;
}

// The bytes of `file`, when it is a regular file that can be read as ours.
std::optional<QByteArray> ownBytes(const QString& file)
{
    const QFileInfo info(file);
    // Refuses anything but a readable regular file (links followed) of at most largestFile bytes,
    // before any byte is read.
    if (!info.isFile() || !info.isReadable() || info.size() > largestFile)
        return std::nullopt;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = in.read(largestFile + 1);
    // A read error or bytes that fail looksLikeIni give no bytes, and ReadRemembered then treats
    // the file as damaged.
    if (in.error() != QFileDevice::NoError || !looksLikeIni(bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

QString SettingsFile()
{
    // Beside the printers' calibrations, found as the command line finds them.
    return QFileInfo(cli::CalibrationFile()).path() + QStringLiteral("/sheets.ini");
}

Remembered ReadRemembered()
{
    Remembered remembered;
    const QString file = SettingsFile();
    const QFileInfo info(file);
    // No file and no link under its name is a first run: the defaults, with no problem to report.
    if (!info.exists() && !info.isSymLink())
        return remembered;
    if (const std::optional<QByteArray> bytes = ownBytes(file)) {
        // QSettings reads the bytes checked, from a copy of a name of its
        // own: what it keeps of the file from an earlier reading is not
        // taken for it.
        QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/rysownik-tarcz-XXXXXX.ini"));
        // If the copy cannot be made, QSettings reads the file itself instead; the bytes were
        // checked either way.
        const bool copied = copy.open() && copy.write(*bytes) == bytes->size() && copy.flush();
        const QSettings settings(copied ? copy.fileName() : file, QSettings::IniFormat);
        // Only a reading without error is used; a QSettings format error falls through to setting
        // the file aside, like bytes that fail ownBytes.
        if (settings.status() == QSettings::NoError) {
            remembered.settings = readSettings(settings);
            const QVariant geometry = settings.value(key::geometry);
            // QSettings turns the stored @ByteArray value back into a QByteArray; any other type
            // leaves the geometry empty.
            if (geometry.typeId() == QMetaType::QByteArray)
                remembered.geometry = geometry.toByteArray();
            return remembered;
        }
    }
    const QString aside = setAsideName(file);
    // When the rename fails the file stays where it is, and the message gives the system's reason
    // instead of the new name.
    if (QDir().rename(file, aside))
        remembered.problem = settingstexts::DamagedFileSetAside(file, aside);
    else
        remembered.problem = settingstexts::DamagedFileKept(file, qt_error_string(errno));
    return remembered;
}

platform::Result<void> WriteRemembered(const SheetSettings& s, const QByteArray& geometry)
{
    const QString file = SettingsFile();
    const QString folder = QFileInfo(file).path();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return platform::Fail(settingstexts::CannotMakeSettingsFolder(folder));
    // QSettings makes the text in a scratch file of its own (what it keeps
    // of a file it failed to write would stay in its cache, and come back
    // when the file is read again), and the file is then replaced whole or
    // not at all.
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/rysownik-tarcz-XXXXXX.ini"));
    // Opened only so the scratch file gets its unique name, then closed so QSettings can write to
    // that path; the QTemporaryFile still removes it when the function returns.
    if (!scratch.open())
        return platform::Fail(settingstexts::CannotWriteSettings(file, scratch.errorString()));
    scratch.close();
    {
        // The inner scope ends the QSettings before its file is read back.
        QSettings settings(scratch.fileName(), QSettings::IniFormat);
        settings.setValue(key::face, s.face);
        settings.setValue(key::faceFile, s.faceFile);
        settings.setValue(key::addedFaceFiles, s.addedFaceFiles);
        settings.setValue(key::paper, s.paper);
        settings.setValue(key::customWidth, s.customWidthMm);
        settings.setValue(key::customHeight, s.customHeightMm);
        settings.setValue(key::fillPage, s.fillPage);
        settings.setValue(key::count, s.count);
        // The part is stored by the same names readSettings accepts.
        settings.setValue(key::part, s.part == FacePart::Whole  ? wholeName
                                     : s.part == FacePart::Tile ? tileName
                                                                : centreName);
        // An unset radius writes no key, so a later reading leaves it unset too.
        if (s.centreRadiusMm)
            settings.setValue(key::centreRadius, *s.centreRadiusMm);
        settings.setValue(key::reduce, s.reduce);
        settings.setValue(key::fromDistance, s.reduction.fromM);
        settings.setValue(key::toDistance, s.reduction.toM);
        settings.setValue(key::calibre, s.reduction.calibreMm);
        settings.setValue(key::sighters, s.match.sighters);
        settings.setValue(key::scoreBoxes, s.match.scoreBoxes);
        settings.setValue(key::numbers, s.match.numbers);
        settings.setValue(key::cutLines, s.match.cutLines);
        settings.setValue(key::ink, s.ink == renderer::Ink::Light ? lightInk : fullInk);
        settings.setValue(key::marks, s.marks);
        settings.setValue(key::printer, s.printer);
        settings.setValue(key::copies, s.copies);
        settings.setValue(key::pictureDpi, s.pictureDpi);
        settings.setValue(key::geometry, geometry);
        // sync writes the file now, so status() reports a failed write here, before any bytes are
        // copied.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return platform::Fail(settingstexts::CannotWriteSettings(file, scratch.fileName()));
    }
    QFile made(scratch.fileName());
    if (!made.open(QIODevice::ReadOnly))
        return platform::Fail(settingstexts::CannotWriteSettings(file, made.errorString()));
    const QByteArray text = made.readAll();
    // The real file is touched only here, with bytes QSettings wrote successfully; WriteWholeFile
    // replaces it whole or not at all.
    if (const platform::Result<void> written = platform::WriteWholeFile(file, text); !written)
        return platform::Fail(settingstexts::CannotWriteSettings(file, written.Error()));
    return platform::Ok();
}

} // namespace sheetwindow
