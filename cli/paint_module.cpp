// tarcza's painting module: the pixel target, the pictures of sheets and
// printing, with Qt Gui and the spooler. The program loads it for those
// only (main.cpp).
#include "cli/console.h"
#include "cli/options.h"
#include "cli/print.h"
#include "cli/render.h"

#include "platform/base/messagetext.h"
#include "platform/raster/picture_memory.h"

#include <QGuiApplication>
#include <QSemaphore>
#include <QThreadPool>

namespace {

// Renders and writes on a thread of Qt's global pool, and waits for it.
// Qt's raster engine hands the spans of a large fill to that pool in
// pieces and waits for them, unless it runs on one of the pool's threads.
// Large texts reach it a batch of spans at a time: drawn on this thread, a
// 4800 px target cost hundreds of thread switches, dearer than the filling
// they shared out. On a pool thread each batch is filled at once, with the
// same pixels. Where the pool has no thread to give, it is all done here.
int renderOnPoolThread(const cli::RenderOptions& options, QString& error)
{
    int code = 1;
    QSemaphore done;
    if (!QThreadPool::globalInstance()->tryStart([&] {
            code = cli::RenderToFile(options, error);
            done.release();
        }))
        return cli::RenderToFile(options, error);
    done.acquire();
    return code;
}

} // namespace

// Renders what the arguments (those of the program, as main() has them) ask
// for; the program's exit code.
extern "C" __attribute__((visibility("default"))) int tarcza_paint_main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << platform::ArgumentText(argv[i]);
    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    if (parsed.action != cli::ParseResult::Action::Render && parsed.action != cli::ParseResult::Action::Calibrate)
        return cli::Fail(2, parsed.error);
    cli::QuietenRuntimeFolderNote();
    // The target's memory is faulted in while Qt Gui starts.
    const cli::RenderOptions& o = parsed.options;
    if (parsed.action == cli::ParseResult::Action::Render && !o.sheet && !o.calibrationSheet && !o.print)
        platform::PreparePicture(parsed.options.target.side, parsed.options.target.side);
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
    // Printing stays on this thread: the upload runs pending messages.
    const int code =
        parsed.options.print ? cli::PrintToQueue(parsed.options, error) : renderOnPoolThread(parsed.options, error);
    if (code != 0)
        return cli::Fail(code, error);
    return 0;
}
