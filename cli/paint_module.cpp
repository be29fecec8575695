// tarcza's painting module: the pixel target, the pictures of sheets and
// printing, with Qt Gui and the spooler. The program loads it for those
// only (main.cpp).
#include "cli/console.h"
#include "cli/options.h"
#include "cli/print.h"
#include "cli/render.h"

#include <QGuiApplication>

// Renders what the arguments (those of the program, as main() has them) ask
// for; the program's exit code.
extern "C" __attribute__((visibility("default"))) int tarcza_paint_main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    if (parsed.action != cli::ParseResult::Action::Render && parsed.action != cli::ParseResult::Action::Calibrate)
        return cli::Fail(2, parsed.error);
    cli::QuietenRuntimeFolderNote();
    // No window is ever shown: render without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // Qt's own options are not read from the command line
    QGuiApplication application(qtArgc, argv);
    QString error;
    if (parsed.action == cli::ParseResult::Action::Calibrate) {
        QString report;
        if (const int code = cli::Calibrate(parsed.calibrate, report, error); code != 0)
            return cli::Fail(code, error);
        cli::Print(stdout, report);
        return 0;
    }
    const int code = parsed.options.print ? cli::PrintToQueue(parsed.options, error)
                                          : cli::RenderToFile(parsed.options, error);
    if (code != 0)
        return cli::Fail(code, error);
    return 0;
}
