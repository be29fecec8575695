#include "cli/calibration.h"

#include "platform/files/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

constexpr qint64 largestFile = 1 << 20;

// A queue's section of the file: the lines of its header and of its
// measurement.
struct Entry {
    QString queue;
    Calibration calibration;
    qsizetype header = 0, measuredLine = 0;
};

// The file as read: its lines, kept as they are when it is written again
// (comments and blank lines too), and the sections in them.
struct Contents {
    QList<QByteArray> lines;
    std::vector<Entry> entries;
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

QString readFailure(const QString& name, const QString& reason)
{
    return QStringLiteral("nie można odczytać pliku kalibracji %1: %2").arg(name, reason);
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The bytes of the file, which must be a regular file of at most 1 MiB: a
// device, a FIFO or a folder of that name is refused, without waiting on it
// or reading it without end. A missing file is empty.
bool readFile(const QString& name, QByteArray& bytes, QString& error)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        error = readFailure(name, systemReason(errno));
        return false;
    }
    const auto done = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = readFailure(name, systemReason(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = QStringLiteral("plik kalibracji %1 nie jest zwykłym plikiem").arg(name);
        return false;
    }
    const QString tooLarge = QStringLiteral("plik kalibracji %1 jest za duży (ponad 1 MiB)").arg(name);
    if (info.st_size > largestFile) {
        error = tooLarge;
        return false;
    }
    // Read to its end, but no further than the bound, whatever it grows to.
    bytes.resize(largestFile + 1);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = readFailure(name, systemReason(errno));
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > largestFile) {
        error = tooLarge;
        return false;
    }
    bytes.truncate(got);
    return true;
}

// Every entry of the file; a missing file has none.
bool readEntries(Contents& contents, QString& error)
{
    const QString name = CalibrationFile();
    QByteArray bytes;
    if (!readFile(name, bytes, error))
        return false;
    if (bytes.isEmpty())
        return true;
    contents.lines = bytes.split('\n');
    std::vector<Entry>& entries = contents.entries;
    const auto fault = [&](qsizetype line, const QString& what) {
        error = QStringLiteral("plik kalibracji %1, wiersz %2: %3").arg(name).arg(line + 1).arg(what);
        return false;
    };
    bool inSection = false, measured = false;
    for (qsizetype i = 0; i < contents.lines.size(); ++i) {
        const QString line = QString::fromUtf8(contents.lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() > 2) {
            if (inSection && !measured)
                return fault(i, QStringLiteral("kolejka %1 nie ma wiersza measured=").arg(entries.back().queue));
            entries.push_back(Entry{line.mid(1, line.size() - 2), Calibration{}, i, -1});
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
        entries.back().measuredLine = i;
        measured = true;
    }
    if (inSection && !measured)
        return fault(contents.lines.size() - 1,
                     QStringLiteral("kolejka %1 nie ma wiersza measured=").arg(entries.back().queue));
    return true;
}

// The file's text with the queue's section set to `calibration` (nothing:
// removed); every other line as it was. A queue's first section is
// rewritten where it stands, any later ones for it go.
QByteArray updatedText(const Contents& contents, const QString& queue, const std::optional<Calibration>& calibration)
{
    QList<QByteArray> lines = contents.lines;
    if (lines.isEmpty())
        lines = {"# Rysownik tarcz: the 100 mm bars of the calibration sheet as measured on each",
                 "# print queue, across x down, in mm (tarcza --calibrate QUEUE --measured WxH).", ""};
    std::vector<qsizetype> removed;
    bool placed = false;
    for (const Entry& entry : contents.entries) {
        if (entry.queue.compare(queue, Qt::CaseInsensitive) != 0)
            continue;
        if (calibration && !placed) {
            lines[entry.header] = '[' + queue.toUtf8() + ']';
            lines[entry.measuredLine] = "measured=" + measuredText(*calibration).toUtf8();
            placed = true;
        } else {
            removed.push_back(entry.header);
            removed.push_back(entry.measuredLine);
        }
    }
    std::sort(removed.begin(), removed.end(), std::greater<>());
    for (const qsizetype line : removed)
        lines.removeAt(line);
    if (calibration && !placed) {
        // After the last line, the file's last newline kept at the end.
        const bool endsLine = lines.back().isEmpty();
        if (endsLine)
            lines.removeLast();
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + queue.toUtf8() + ']');
        lines.append("measured=" + measuredText(*calibration).toUtf8());
        lines.append(QByteArray());
    }
    return lines.join('\n');
}

// Holds the lock of the calibrations for its scope: calibrations stored at
// the same time, of one queue or of several, are read and written one
// after the other, so that each finds the others' entries.
class StoreLock {
public:
    StoreLock(const QString& name, QString& error)
    {
        const QString lockName = name + QStringLiteral(".lock");
        fd_ =
            ::open(QFile::encodeName(lockName).constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
            errno = EINVAL;
        }
        int result = fd_ < 0 ? -1 : 0;
        while (result == 0 && (result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR)
            result = 0;
        if (fd_ < 0 || result != 0)
            error = QStringLiteral("nie można zablokować pliku kalibracji %1: %2").arg(lockName, systemReason(errno));
        else
            locked_ = true;
    }
    ~StoreLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool Locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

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
    // $XDG_CONFIG_HOME counts only as an absolute path; a relative one is
    // ignored, as the XDG rules have it (Qt would take it relative to the
    // working folder).
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!folder.startsWith(QLatin1Char('/')))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/rysownik-tarcz/calibration.ini");
}

bool StoredCalibration(const QString& queue, std::optional<Calibration>& calibration, QString& error)
{
    Contents contents;
    if (!readEntries(contents, error))
        return false;
    calibration.reset();
    for (const Entry& entry : contents.entries)
        if (entry.queue.compare(queue, Qt::CaseInsensitive) == 0)
            calibration = entry.calibration;
    return true;
}

bool StoreCalibration(const QString& queue, const std::optional<Calibration>& calibration, QString& error)
{
    const QString name = CalibrationFile();
    const QString folder = QFileInfo(name).path();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("nie można utworzyć folderu %1").arg(folder);
        return false;
    }
    const StoreLock lock(name, error);
    if (!lock.Locked())
        return false;
    Contents contents;
    if (!readEntries(contents, error))
        return false;
    const QByteArray text = updatedText(contents, queue, calibration);
    return platform::WriteWholeFile(name, text, error);
}

QString CorrectionText(const Calibration& c)
{
    const QLocale polish(QLocale::Polish);
    return QStringLiteral("X ×%1, Y ×%2").arg(polish.toString(c.ScaleX(), 'f', 4), polish.toString(c.ScaleY(), 'f', 4));
}

} // namespace cli
