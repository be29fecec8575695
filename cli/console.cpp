#include "cli/console.h"

#include <QtGlobal>

namespace cli {
namespace {

QtMessageHandler qtHandler = nullptr;

void quietRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int Fail(int code, const QString& error)
{
    Print(stderr, QStringLiteral("tarcza: %1\n").arg(error));
    return code;
}

void QuietenRuntimeFolderNote()
{
    if (qtHandler == nullptr)
        qtHandler = qInstallMessageHandler(quietRuntimeFolder);
}

} // namespace cli
