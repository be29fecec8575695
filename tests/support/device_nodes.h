// Character devices for tests that write to them. Root gets a node of the
// same device made in the test's own folder, so that a writer that replaced
// its destination would replace that node and never the machine's
// /dev/null; anyone else gets the machine's node, which only root could
// replace.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testsupport {

inline QString DeviceNode(const QString& device, const QString& folder)
{
    struct stat info {};
    if (::geteuid() != 0 || ::stat(QFile::encodeName(device).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return device;
    const QString node = folder + QLatin1Char('/') + device.section(QLatin1Char('/'), -1);
    const QByteArray name = QFile::encodeName(node);
    if (::mknod(name.constData(), S_IFCHR | 0666, info.st_rdev) != 0)
        return device;
    // A container may refuse to open what it lets root make.
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(name.constData());
        return device;
    }
    ::close(fd);
    return node;
}

// Whether the machine's node is still the character device it was.
inline bool StillDevice(const QString& device, dev_t number)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(device).constData(), &info) == 0 && S_ISCHR(info.st_mode) &&
           info.st_rdev == number;
}

} // namespace testsupport
