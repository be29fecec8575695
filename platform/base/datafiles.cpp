#include "platform/base/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// The folder of the running program, also without an application object.
QString ExecutableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QStringList DataFolders()
{
    const QString exeDir = ExecutableDir();
    return {exeDir, QDir::cleanPath(exeDir + QStringLiteral("/../" TARCZA_DATA_SUBDIR)), QDir::currentPath()};
}

} // namespace platform
