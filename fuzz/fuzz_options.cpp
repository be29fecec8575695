// The command-line renderer's option parsing on arbitrary argument lists
// (the input split at zero bytes): it renders, prints, calibrates, helps or
// refuses with a message, and what it works with is in range.
#include "cli/options.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    if (!bytes.isEmpty())
        for (const QByteArray& part : bytes.split('\0'))
            arguments << QString::fromUtf8(part);
    const cli::ParseResult result = cli::ParseOptions(arguments);
    switch (result.action) {
    case cli::ParseResult::Action::Error:
        if (result.error.isEmpty())
            std::abort();
        break;
    case cli::ParseResult::Action::Render:
        if (result.options.dpi < 1 || result.options.dpi > 100000 || result.options.output.isEmpty())
            std::abort();
        if (result.options.print &&
            (result.options.print->copies < 1 || result.options.print->copies > cli::mostCopies))
            std::abort();
        break;
    case cli::ParseResult::Action::Calibrate:
        if (result.calibrate.queue.isEmpty())
            std::abort();
        if (const auto& m = result.calibrate.measuredMm;
            m && !(m->width() >= 90 && m->width() <= 110 && m->height() >= 90 && m->height() <= 110))
            std::abort();
        break;
    case cli::ParseResult::Action::Help:
    case cli::ParseResult::Action::Version:
    case cli::ParseResult::Action::ListFaces:
        break;
    }
    return 0;
}
