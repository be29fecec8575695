// tarcza: renders a shooting target without a window, as PNG or PDF.
#include "cli/options.h"
#include "cli/render.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    if (parsed.action == cli::ParseResult::Action::Help) {
        std::fputs(cli::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parsed.action == cli::ParseResult::Action::Error) {
        std::fprintf(stderr, "tarcza: %s\n%s\n", parsed.error.toLocal8Bit().constData(), "Opis opcji: tarcza --help");
        return 2;
    }
    // No window is ever shown: render without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // Qt's own options are not read from the command line
    QGuiApplication application(qtArgc, argv);
    QString error;
    if (!cli::RenderToFile(parsed.options, error)) {
        std::fprintf(stderr, "tarcza: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
