// tarcza: renders a shooting target without a window, as PNG, PDF or SVG.
#include "cli/options.h"
#include "cli/render.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Qt's note that a login session's runtime folder is missing (as under cron
// or sudo) is not the program's to report: it needs no such folder.
QtMessageHandler qtHandler = nullptr;
void quietRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int fail(int code, const QString& error)
{
    print(stderr, QStringLiteral("tarcza: %1\n").arg(error));
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    switch (parsed.action) {
    case cli::ParseResult::Action::Help:
        print(stdout, cli::HelpText());
        return 0;
    case cli::ParseResult::Action::Version:
        print(stdout, QStringLiteral("tarcza " TARCZA_VERSION "\n"));
        return 0;
    case cli::ParseResult::Action::Error:
        return fail(2, parsed.error + QStringLiteral("\nOpis opcji: tarcza --help"));
    case cli::ParseResult::Action::ListFaces:
    case cli::ParseResult::Action::Render:
        break;
    }
    qtHandler = qInstallMessageHandler(quietRuntimeFolder);
    int qtArgc = 1; // Qt's own options are not read from the command line
    // Pictures are painted, with the font system's typeface; the vector
    // sheets and the list of faces need only the data folders, and start
    // faster without Qt Gui's start-up.
    const cli::RenderOptions& o = parsed.options;
    const bool painted =
        parsed.action == cli::ParseResult::Action::Render && (!o.sheet || cli::FormatOf(o) == cli::OutputFormat::Png);
    std::unique_ptr<QCoreApplication> application;
    if (painted) {
        // No window is ever shown: render without a display unless told otherwise.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(qtArgc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(qtArgc, argv);
    }
    QString error;
    if (parsed.action == cli::ParseResult::Action::ListFaces) {
        QString list;
        if (!cli::FaceList(list, error))
            return fail(1, error);
        print(stdout, list);
        return 0;
    }
    if (const int code = cli::RenderToFile(parsed.options, error); code != 0)
        return fail(code, error);
    return 0;
}
