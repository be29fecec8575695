// Picture memory. A target picture is large (4800 px is 92 MB) and drawn once,
// so most of the cost of a fresh picture is the kernel's first-touch page
// faults. The pixels are mapped directly, aligned for transparent huge pages
// and advised as such, which turns 22,500 faults into about 45.
//
// The kernel zeroes every fresh page, which is most of what a fresh picture
// still costs with huge pages. The commands make a picture of the same size
// press after press, so the memory of the last picture freed is kept as a
// spare and the next picture of its size takes it over. The spare is advised
// MADV_FREE: the kernel may take it back at any time under memory pressure
// (the pages then come back zeroed), and it is given up as soon as a picture
// of another size is asked for. It never raises the peak: while a picture is
// being drawn, the one it replaces is still on show.
//
// Qt allocates image memory lazily and would "succeed" for pictures far beyond
// the machine's memory, to be killed later when touched; such a picture is
// refused here, up front.
#include "platform/raster/picture_memory.h"

#include "platform/base/sysutils.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

struct Mapping {
    void* base;
    std::size_t length;
};

// The one spare mapping; pictures may be freed on any thread, and after
// the program's statics are gone, so the slot is never destroyed.
struct SpareSlot {
    std::mutex lock;
    Mapping mapping{nullptr, 0};
};

SpareSlot& spareSlot()
{
    static auto* slot = new SpareSlot;
    return *slot;
}

void unmap(Mapping mapping)
{
    if (mapping.base != nullptr)
        munmap(mapping.base, mapping.length);
}

// The spare, taken out of its slot (null when there is none).
Mapping takeSpare()
{
    SpareSlot& slot = spareSlot();
    const std::lock_guard lock(slot.lock);
    return std::exchange(slot.mapping, Mapping{nullptr, 0});
}

// The picture's memory becomes the spare; the spare it replaces is unmapped.
void releasePicture(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    madvise(mapping->base, mapping->length, MADV_FREE);
    Mapping previous{nullptr, 0};
    {
        SpareSlot& slot = spareSlot();
        const std::lock_guard lock(slot.lock);
        previous = std::exchange(slot.mapping, *mapping);
    }
    delete mapping;
    unmap(previous);
}

// Memory the system can still give without swapping, in bytes.
std::uint64_t availableMemory()
{
    std::uint64_t available = UINT64_MAX;
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        // A /proc file reports a size of 0, so atEnd() holds before the
        // first read: read it to its real end instead.
        for (const QByteArray& line : meminfo.readAll().split('\n')) {
            if (line.startsWith("MemAvailable:")) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() >= 2)
                    available = fields[1].toULongLong() * 1024u;
                break;
            }
        }
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        available = std::min<std::uint64_t>(available, limit.rlim_cur);
    return available;
}

// A fresh mapping of `length` bytes (a whole number of huge pages) that
// starts on a huge-page boundary.
Mapping mapPicture(std::size_t length)
{
    // Over-map by one huge page so the pixels can start on a huge-page boundary.
    const std::size_t mapped = length + hugePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        if (errno == ENOMEM)
            throw EOutOfResources();
        throw EOutOfResources(QString::fromLocal8Bit(std::strerror(errno)));
    }
    auto* start = static_cast<unsigned char*>(raw);
    const std::uintptr_t misalign = reinterpret_cast<std::uintptr_t>(start) % hugePage;
    const std::size_t head = misalign == 0 ? 0 : hugePage - misalign;
    if (head != 0)
        munmap(start, head);
    const std::size_t tail = mapped - head - length;
    if (tail != 0)
        munmap(start + head + length, tail);
    auto* pixels = start + head;
    madvise(pixels, length, MADV_HUGEPAGE);
    return Mapping{pixels, length};
}

} // namespace

QImage AllocatePicture(std::int32_t width, std::int32_t height)
{
    const std::uint64_t bytesPerLine = std::uint64_t(width) * 4u;
    const std::uint64_t bytes = bytesPerLine * std::uint64_t(height);
    // Qt addresses a line with an int.
    if (bytesPerLine > std::uint64_t(INT32_MAX))
        throw EOutOfResources();
    const std::uint64_t length = (bytes + hugePage - 1) / hugePage * hugePage;

    Mapping memory = takeSpare();
    if (memory.length != length) {
        // The spare is of another size: it goes back to the system before
        // the memory that can be had is looked at. The whole picture must
        // fit in it, with room left for the rest of the program.
        unmap(memory);
        constexpr std::uint64_t reserve = std::uint64_t{256} << 20;
        if (bytes + reserve > availableMemory())
            throw EOutOfResources();
        memory = mapPicture(std::size_t(length));
    }

    auto* mapping = new Mapping{memory};
    QImage image(static_cast<uchar*>(mapping->base), width, height, qsizetype(bytesPerLine), QImage::Format_RGB32,
                 releasePicture, mapping);
    if (image.isNull()) {
        unmap(*mapping);
        delete mapping;
        throw EOutOfResources();
    }
    return image;
}

} // namespace platform
