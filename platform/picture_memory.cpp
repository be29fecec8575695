// Picture memory. A target picture is large (4800 px is 92 MB) and drawn once,
// so most of the cost of a fresh picture is the kernel's first-touch page
// faults. The pixels are mapped directly, aligned for transparent huge pages
// and advised as such, which turns 22,500 faults into about 45.
//
// Qt allocates image memory lazily and would "succeed" for pictures far beyond
// the machine's memory, to be killed later when touched; such a picture is
// refused here, up front.
#include "platform/graphics.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>

namespace platform {
namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

struct Mapping {
    void* base;
    std::size_t length;
};

void unmapPicture(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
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

} // namespace

QImage AllocatePicture(std::int32_t width, std::int32_t height)
{
    const std::uint64_t bytesPerLine = std::uint64_t(width) * 4u;
    const std::uint64_t bytes = bytesPerLine * std::uint64_t(height);
    // Qt addresses a line with an int; the whole picture must fit in memory
    // that can be had now, with room left for the rest of the program.
    constexpr std::uint64_t reserve = std::uint64_t{256} << 20;
    if (bytesPerLine > std::uint64_t(INT32_MAX) || bytes + reserve > availableMemory())
        throw EOutOfResources();

    const std::size_t length = (bytes + hugePage - 1) / hugePage * hugePage;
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

    auto* mapping = new Mapping{pixels, length};
    QImage image(pixels, width, height, qsizetype(bytesPerLine), QImage::Format_RGB32, unmapPicture, mapping);
    if (image.isNull()) {
        unmapPicture(mapping);
        throw EOutOfResources();
    }
    return image;
}

} // namespace platform
