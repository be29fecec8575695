// tarcza: renders a shooting target without a window, as PNG, PDF or SVG,
// or prints it.
//
// The program itself needs only Qt Core: the options, the list of faces and
// the vector sheets (PDF, SVG) start and finish without Qt Gui. Everything
// painted (the pixel target, the pictures of sheets) is done by the painting
// module (paint_module.cpp), loaded only then, with Qt Gui and the font
// system behind it.
#include "cli/console.h"
#include "cli/options.h"
#include "cli/sheets.h"

#include "platform/base/messagetext.h"
#include "platform/files/output_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>

namespace {

// Where the painting module is: beside the program in the build tree, in
// the program's library folder once installed.
QStringList modulePlaces()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return {folder + QStringLiteral("/" TARCZA_PAINT_MODULE),
            folder + QStringLiteral("/../" TARCZA_MODULE_SUBDIR "/" TARCZA_PAINT_MODULE)};
}

int paint(int argc, char** argv)
{
    QString tried;
    for (const QString& place : modulePlaces()) {
        if (!QFileInfo::exists(place))
            continue;
        // Bound lazily: the libraries below Qt Gui that are not linked for
        // immediate binding (X11, xcb, fontconfig, EGL and others) then
        // bind a function on its first call, and a picture calls few of
        // theirs. The module itself is linked with --no-undefined.
        void* module = ::dlopen(QFile::encodeName(place).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (module == nullptr)
            return cli::Fail(1, QStringLiteral("nie można wczytać modułu rysowania %1: %2")
                                    .arg(place, QString::fromLocal8Bit(::dlerror())));
        using Entry = int (*)(int, char**);
        const auto entry = reinterpret_cast<Entry>(::dlsym(module, "tarcza_paint_main"));
        if (entry == nullptr)
            return cli::Fail(1, QStringLiteral("moduł rysowania %1 nie jest modułem tarczy").arg(place));
        return entry(argc, argv);
    }
    return cli::Fail(1, QStringLiteral("nie ma modułu rysowania (%1)").arg(modulePlaces().join(QStringLiteral(", "))));
}

// The names that lead to standard output itself.
bool namesStandardOutput(const QString& name)
{
    return name == QLatin1String("-") || name == QLatin1String("/dev/stdout") || name == QLatin1String("/dev/fd/1") ||
           name == QLatin1String("/proc/self/fd/1");
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything is opened: a closed 0, 1 or 2 is not taken by Qt's
    // own descriptors, and standard output, when closed, is not written.
    const bool outputClosed = platform::ReserveStandardDescriptors();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << platform::ArgumentText(argv[i]);
    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    switch (parsed.action) {
    case cli::ParseResult::Action::Help:
        cli::Print(stdout, cli::HelpText());
        return 0;
    case cli::ParseResult::Action::Version:
        cli::Print(stdout, QStringLiteral("tarcza " TARCZA_VERSION "\n"));
        return 0;
    case cli::ParseResult::Action::Error:
        return cli::Fail(2, parsed.error + QStringLiteral("\nOpis opcji: tarcza --help"));
    case cli::ParseResult::Action::Calibrate:
        // The queue is looked up on the spooler, which the module reaches.
        return paint(argc, argv);
    case cli::ParseResult::Action::ListFaces:
    case cli::ParseResult::Action::Render:
        break;
    }
    cli::QuietenRuntimeFolderNote();
    const cli::RenderOptions& o = parsed.options;
    if (parsed.action == cli::ParseResult::Action::Render && !o.print && outputClosed && namesStandardOutput(o.output))
        return cli::Fail(1, QStringLiteral("nie można zapisać pliku %1: %2")
                                .arg(o.output, QString::fromLocal8Bit(std::strerror(EBADF))));
    const bool vector = (o.sheet || o.calibrationSheet) && cli::FormatOf(o) != cli::OutputFormat::Png;
    if (parsed.action == cli::ParseResult::Action::Render && (o.print || !vector))
        return paint(argc, argv);

    int qtArgc = 1; // Qt's own options are not read from the command line
    QCoreApplication application(qtArgc, argv);
    QString error;
    if (parsed.action == cli::ParseResult::Action::ListFaces) {
        QString list;
        if (!cli::FaceList(list, error))
            return cli::Fail(1, error);
        cli::Print(stdout, list);
        return 0;
    }
    const int code =
        o.calibrationSheet ? cli::RenderVectorCalibrationSheet(o, error) : cli::RenderVectorSheet(o, error);
    if (code != 0)
        return cli::Fail(code, error);
    return 0;
}
