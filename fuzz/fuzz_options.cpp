// The command-line renderer's option parsing on arbitrary argument lists
// (the input split at zero bytes): it renders, prints, calibrates, helps or
// refuses with a message, and what it works with is in range.
#include "cli/calibration.h"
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
    const platform::Result<cli::Request> request = cli::ParseRequest(arguments);
    if (!request) {
        if (request.Error().isEmpty())
            std::abort();
        return 0;
    }
    if (const auto* file = std::get_if<cli::FileDestination>(&request->where))
        if (file->dpi < 1 || file->dpi > 100000 || file->name.isEmpty())
            std::abort();
    if (const auto* queue = std::get_if<cli::QueueDestination>(&request->where))
        if (queue->copies < 1 || queue->copies > cli::mostCopies)
            std::abort();
    if (const auto* reset = std::get_if<cli::CalibrationReset>(&request->what); reset && reset->queue.isEmpty())
        std::abort();
    if (const auto* store = std::get_if<cli::CalibrationToStore>(&request->what)) {
        const QSizeF& m = store->measuredMm;
        // Each length against the longest bar a sheet can have: which bars
        // it was measured on is told once the queue's sheet is known.
        const auto inRange = [](double mm) { return mm >= cli::shortestMeasuredMm && mm <= cli::longestBarMeasuredMm; };
        if (store->queue.isEmpty() || !(inRange(m.width()) && inRange(m.height())))
            std::abort();
    }
    // A pixel target's lengths resolve at its file's resolution, or are
    // refused by the reading.
    if (const auto* target = std::get_if<cli::PixelTarget>(&request->what))
        if (const auto* file = std::get_if<cli::FileDestination>(&request->where))
            if (!cli::ResolveTarget(*target, file->dpi))
                std::abort();
    return 0;
}
