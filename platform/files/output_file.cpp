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

// Writes straight to a file descriptor: every byte, or a failure with the
// system's reason. (QFile takes a short write, the last bytes that fit on a
// full disk, for a success, and then reports the failure that follows
// without its reason.)
class DescriptorDevice final : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool Failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t written = ::write(fd_, data + done, std::size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                failed_ = true;
                setErrorString(systemReason(written < 0 ? errno : EIO));
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    int fd_;
    bool failed_ = false;
};

// Runs `write` on `fd`; the reason on failure.
bool writeAll(int fd, const ContentWriter& write, QString& reason)
{
    DescriptorDevice device(fd);
    QString error;
    const bool written = write(device, error);
    if (device.Failed()) {
        reason = device.errorString();
        return false;
    }
    if (!written) {
        reason = error.isEmpty() ? device.errorString() : error;
        return false;
    }
    return true;
}

bool writeToStandardOutput(const ContentWriter& write, QString& error)
{
    QString reason;
    if (!writeAll(STDOUT_FILENO, write, reason)) {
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
    if (!writeAll(fd, write, reason)) {
        ::close(fd);
        return abandon(reason);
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
