#include "cli/calibration.h"

#include "cli/output.h"
#include "cli/texts.h"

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

using platform::Fail;
using platform::Ok;
using platform::Result;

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

bool parseLength(const QString& text, double& mm, double longest = longestMeasuredMm)
{
    bool ok = false;
    mm = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && mm >= shortestMeasuredMm && mm <= longest;
}

const QRegularExpression& measuredForm()
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)\\s*[xX×]\\s*"
                                                        "([0-9]+(?:[.,][0-9]+)?)\\s*(?:mm)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form;
}

QString measuredText(const Calibration& c)
{
    return QString::number(c.measuredXmm, 'g', 10) + QLatin1Char('x') + QString::number(c.measuredYmm, 'g', 10);
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The bytes of the file, which must be a regular file of at most 1 MiB: a
// device, a FIFO or a folder of that name is refused, without waiting on it
// or reading it without end. A missing file is empty.
Result<QByteArray> readFile(const QString& name)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        return Fail(texts::CannotReadCalibrations(name, systemReason(errno)));
    }
    const auto done = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Fail(texts::CannotReadCalibrations(name, systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        return Fail(texts::CalibrationsNotRegular(name));
    if (info.st_size > largestFile)
        return Fail(texts::CalibrationsTooLarge(name));
    // Read to its end, but no further than the bound, whatever it grows to.
    QByteArray bytes(largestFile + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(texts::CannotReadCalibrations(name, systemReason(errno)));
        if (n == 0)
            break;
        got += n;
    }
    if (got > largestFile)
        return Fail(texts::CalibrationsTooLarge(name));
    bytes.truncate(got);
    return bytes;
}

// Every entry of the file; a missing file has none.
Result<Contents> readEntries()
{
    const QString name = CalibrationFile();
    const Result<QByteArray> bytes = readFile(name);
    if (!bytes)
        return bytes.Failed();
    Contents contents;
    if (bytes->isEmpty())
        return contents;
    contents.lines = bytes->split('\n');
    std::vector<Entry>& entries = contents.entries;
    const auto fault = [&](qsizetype line, const QString& what) {
        return Result<Contents>(Fail(texts::CalibrationsLineFault(name, line + 1, what)));
    };
    bool inSection = false, measured = false;
    for (qsizetype i = 0; i < contents.lines.size(); ++i) {
        const QString line = QString::fromUtf8(contents.lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() > 2) {
            if (inSection && !measured)
                return fault(i, texts::QueueWithoutMeasurement(entries.back().queue));
            entries.push_back(Entry{line.mid(1, line.size() - 2), Calibration{}, i, -1});
            inSection = true;
            measured = false;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0 || line.left(equals).trimmed() != u"measured" || measured)
            return fault(i, texts::UnexpectedCalibrationLine(line));
        const std::optional<Calibration> value = ParseMeasured(line.mid(equals + 1).trimmed());
        if (!value)
            return fault(
                i, texts::BadStoredMeasurement(line.mid(equals + 1).trimmed(), shortestMeasuredMm, longestMeasuredMm));
        entries.back().calibration = *value;
        entries.back().measuredLine = i;
        measured = true;
    }
    if (inSection && !measured)
        return fault(contents.lines.size() - 1, texts::QueueWithoutMeasurement(entries.back().queue));
    return contents;
}

// The file's text with the queue's section set to `calibration` (nothing:
// removed); every other line as it was. A queue's first section is
// rewritten where it stands, any later ones for it go.
QByteArray updatedText(const Contents& contents, const QString& queue, const std::optional<Calibration>& calibration)
{
    QList<QByteArray> lines = contents.lines;
    if (lines.isEmpty())
        lines = {"# Rysownik tarcz: the bars of the calibration sheet as measured on each print",
                 "# queue, across x down, in mm of a 100 mm bar (tarcza --calibrate QUEUE",
                 "# --measured WxH takes the lengths measured and keeps them so).", ""};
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
    explicit StoreLock(const QString& name)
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
            failure_ = texts::CannotLockCalibrations(lockName, systemReason(errno));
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
    // Why it is not held.
    const QString& Failure() const { return failure_; }

private:
    int fd_ = -1;
    bool locked_ = false;
    QString failure_;
};

} // namespace

std::optional<Calibration> ParseMeasured(const QString& text)
{
    const QRegularExpressionMatch match = measuredForm().match(text);
    Calibration c;
    if (!match.hasMatch() || !parseLength(match.captured(1), c.measuredXmm) ||
        !parseLength(match.captured(2), c.measuredYmm))
        return std::nullopt;
    return c;
}

std::optional<QSizeF> ParseMeasuredLengths(const QString& text)
{
    const QRegularExpressionMatch match = measuredForm().match(text);
    double across = 0, down = 0;
    if (!match.hasMatch() || !parseLength(match.captured(1), across, longestBarMeasuredMm) ||
        !parseLength(match.captured(2), down, longestBarMeasuredMm))
        return std::nullopt;
    return QSizeF(across, down);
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

Result<std::optional<Calibration>> StoredCalibration(const QString& queue)
{
    const Result<Contents> contents = readEntries();
    if (!contents)
        return contents.Failed();
    std::optional<Calibration> calibration;
    for (const Entry& entry : contents->entries)
        if (entry.queue.compare(queue, Qt::CaseInsensitive) == 0)
            calibration = entry.calibration;
    return calibration;
}

Result<void> StoreCalibration(const QString& queue, const std::optional<Calibration>& calibration)
{
    const QString name = CalibrationFile();
    const QString folder = QFileInfo(name).path();
    if (!QDir().mkpath(folder))
        return Fail(texts::CannotMakeFolder(folder));
    const StoreLock lock(name);
    if (!lock.Locked())
        return Fail(lock.Failure());
    const Result<Contents> contents = readEntries();
    if (!contents)
        return contents.Failed();
    const QByteArray text = updatedText(*contents, queue, calibration);
    return WriteOutput(name, text);
}

QString CorrectionText(const Calibration& c)
{
    const QLocale polish(QLocale::Polish);
    return texts::Correction(polish.toString(c.ScaleX(), 'f', 4), polish.toString(c.ScaleY(), 'f', 4));
}

} // namespace cli
