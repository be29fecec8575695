#include "cli/calibration.h"

#include "platform/files/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <vector>

namespace cli {
namespace {

constexpr qint64 largestFile = 1 << 20;

struct Entry {
    QString queue;
    Calibration calibration;
};

bool parseLength(const QString& text, double& mm)
{
    bool ok = false;
    mm = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && mm >= shortestMeasuredMm && mm <= longestMeasuredMm;
}

QString measuredText(const Calibration& c)
{
    return QString::number(c.measuredXmm, 'g', 10) + QLatin1Char('x') + QString::number(c.measuredYmm, 'g', 10);
}

// Every entry of the file; a missing file has none.
bool readEntries(std::vector<Entry>& entries, QString& error)
{
    const QString name = CalibrationFile();
    QFile file(name);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("nie można odczytać pliku kalibracji %1: %2").arg(name, file.errorString());
        return false;
    }
    if (file.size() > largestFile) {
        error = QStringLiteral("plik kalibracji %1 jest za duży (ponad 1 MiB)").arg(name);
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const auto fault = [&](qsizetype line, const QString& what) {
        error = QStringLiteral("plik kalibracji %1, wiersz %2: %3").arg(name).arg(line + 1).arg(what);
        return false;
    };
    bool inSection = false, measured = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() > 2) {
            if (inSection && !measured)
                return fault(i, QStringLiteral("kolejka %1 nie ma wiersza measured=").arg(entries.back().queue));
            entries.push_back(Entry{line.mid(1, line.size() - 2), Calibration{}});
            inSection = true;
            measured = false;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0 || line.left(equals).trimmed() != u"measured" || measured)
            return fault(i, QStringLiteral("oczekiwano [KOLEJKA] i w niej measured=SZERxWYS, a jest '%1'").arg(line));
        const std::optional<Calibration> value = ParseMeasured(line.mid(equals + 1).trimmed());
        if (!value)
            return fault(i, QStringLiteral("pomiar '%1' nie jest SZERxWYS w mm od %2 do %3")
                                .arg(line.mid(equals + 1).trimmed())
                                .arg(shortestMeasuredMm)
                                .arg(longestMeasuredMm));
        entries.back().calibration = *value;
        measured = true;
    }
    if (inSection && !measured)
        return fault(lines.size() - 1, QStringLiteral("kolejka %1 nie ma wiersza measured=").arg(entries.back().queue));
    return true;
}

} // namespace

std::optional<Calibration> ParseMeasured(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)\\s*[xX×]\\s*"
                                                        "([0-9]+(?:[.,][0-9]+)?)\\s*(?:mm)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    Calibration c;
    if (!match.hasMatch() || !parseLength(match.captured(1), c.measuredXmm) ||
        !parseLength(match.captured(2), c.measuredYmm))
        return std::nullopt;
    return c;
}

QString CalibrationFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/rysownik-tarcz/calibration.ini");
}

bool StoredCalibration(const QString& queue, std::optional<Calibration>& calibration, QString& error)
{
    std::vector<Entry> entries;
    if (!readEntries(entries, error))
        return false;
    calibration.reset();
    for (const Entry& entry : entries)
        if (entry.queue.compare(queue, Qt::CaseInsensitive) == 0)
            calibration = entry.calibration;
    return true;
}

bool StoreCalibration(const QString& queue, const std::optional<Calibration>& calibration, QString& error)
{
    std::vector<Entry> entries;
    if (!readEntries(entries, error))
        return false;
    std::erase_if(entries, [&](const Entry& e) { return e.queue.compare(queue, Qt::CaseInsensitive) == 0; });
    if (calibration)
        entries.push_back(Entry{queue, *calibration});
    const QString name = CalibrationFile();
    const QString folder = QFileInfo(name).path();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("nie można utworzyć folderu %1").arg(folder);
        return false;
    }
    QByteArray text = "# Rysownik tarcz: the 100 mm bars of the calibration sheet as measured on each\n"
                      "# print queue, across x down, in mm (tarcza --calibrate QUEUE --measured WxH).\n";
    for (const Entry& entry : entries)
        text += "\n[" + entry.queue.toUtf8() + "]\nmeasured=" + measuredText(entry.calibration).toUtf8() + '\n';
    return platform::WriteWholeFile(
        name,
        [&](QIODevice& out, QString& why) {
            if (out.write(text) == text.size())
                return true;
            why = out.errorString();
            return false;
        },
        error);
}

QString CorrectionText(const Calibration& c)
{
    const QLocale polish(QLocale::Polish);
    return QStringLiteral("X ×%1, Y ×%2").arg(polish.toString(c.ScaleX(), 'f', 4), polish.toString(c.ScaleY(), 'f', 4));
}

} // namespace cli
