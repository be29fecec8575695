#include "platform/files/output_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString failure(const QString& fileName, const QString& reason)
{
    return QStringLiteral("nie można zapisać pliku %1: %2").arg(fileName, reason);
}

// The umask, read without changing it for longer than the call.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Runs `write` on `file` (open on `fd`) and flushes it; the reason on failure.
bool writeAll(QFile& file, const ContentWriter& write, QString& reason)
{
    QString error;
    const bool written = write(file, error);
    const bool flushed = written && file.flush();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (!written || !flushed) {
        reason = error.isEmpty() ? file.errorString() : error;
        return false;
    }
    return true;
}

bool writeToStandardOutput(const ContentWriter& write, QString& error)
{
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        error = failure(QStringLiteral("-"), out.errorString());
        return false;
    }
    QString reason;
    if (!writeAll(out, write, reason)) {
        error = failure(QStringLiteral("-"), reason);
        return false;
    }
    return true;
}

} // namespace

bool WriteWholeFile(const QString& fileName, const ContentWriter& write, QString& error)
{
    if (fileName == QLatin1String("-"))
        return writeToStandardOutput(write, error);

    // A link is followed: the file it names is the one replaced.
    const QFileInfo info(fileName);
    const QString destination = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    if (QFileInfo(destination).isDir()) {
        error = failure(fileName, systemReason(EISDIR));
        return false;
    }
    QByteArray pattern = QFile::encodeName(destination + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = failure(fileName, systemReason(errno));
        return false;
    }
    auto abandon = [&](const QString& reason) {
        ::unlink(pattern.constData());
        error = failure(fileName, reason);
        return false;
    };

    struct stat existing {};
    const mode_t mode = ::stat(QFile::encodeName(destination).constData(), &existing) == 0 ? existing.st_mode & 07777
                                                                                           : 0666 & ~currentUmask();
    if (::fchmod(fd, mode) != 0) {
        const int saved = errno;
        ::close(fd);
        return abandon(systemReason(saved));
    }

    QString reason;
    {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            ::close(fd);
            return abandon(file.errorString());
        }
        if (!writeAll(file, write, reason)) {
            file.close();
            ::close(fd);
            return abandon(reason);
        }
    }
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        return abandon(systemReason(saved));
    }
    if (::close(fd) != 0)
        return abandon(systemReason(errno));
    if (::rename(pattern.constData(), QFile::encodeName(destination).constData()) != 0)
        return abandon(systemReason(errno));
    // The rename itself is made lasting by syncing the folder; a folder that
    // cannot be opened for that still holds the whole new file.
    const int folder = ::open(QFile::encodeName(QFileInfo(destination).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace platform
