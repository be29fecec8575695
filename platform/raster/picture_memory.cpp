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
// A picture about to be asked for can be prepared ahead: its memory is mapped
// and becomes the spare, and a thread of its own faults its pages in (the
// kernel zeroes them there) while the caller goes on with other work. The
// picture that takes the memory over helps fault in what is left and waits
// for the thread, so the pixels are never touched by two threads. Faulting
// in is only writing zeros over zeros.
//
// Qt allocates image memory lazily and would "succeed" for pictures far beyond
// the machine's memory, to be killed later when touched; such a picture is
// refused here, up front.
#include "platform/raster/picture_memory.h"

#include "platform/base/sysutils.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

struct Mapping {
    void* base;
    std::size_t length;
};

// The faulting in of a prepared picture's memory: its huge pages are taken
// one at a time, in order, by whichever thread comes next.
struct FaultingIn {
    explicit FaultingIn(Mapping memory) : mapping(memory), pages(memory.length / hugePage) {}
    // Leaves the pages no thread has taken yet as they are.
    void Stop() { next.store(pages, std::memory_order_relaxed); }

    const Mapping mapping;
    const std::size_t pages;
    std::atomic<std::size_t> next{0};
};

// The one spare mapping; pictures may be freed on any thread, and after
// the program's statics are gone, so the slot is never destroyed.
struct SpareSlot {
    std::mutex lock;
    Mapping mapping{nullptr, 0};
    // A prepared picture's memory being faulted in, and the thread at it.
    std::shared_ptr<FaultingIn> faultingIn;
    std::thread faulting;
};

SpareSlot& spareSlot()
{
    static auto* slot = new SpareSlot;
    return *slot;
}

// Faults in the huge pages of the memory that no thread has taken yet,
// writing a zero to each small page of each.
void faultIn(FaultingIn& memory)
{
    static const auto smallPage = std::size_t(std::max(4096L, sysconf(_SC_PAGESIZE)));
    auto* base = static_cast<volatile unsigned char*>(memory.mapping.base);
    for (std::size_t page = 0; (page = memory.next.fetch_add(1, std::memory_order_relaxed)) < memory.pages;)
        for (std::size_t at = page * hugePage, end = at + hugePage; at < end; at += smallPage)
            base[at] = 0;
}

// Ends the faulting in of `mapping`, where it is going on: with `help`, this
// thread faults in what is left alongside; without, what is left is dropped.
// Either way the faulting thread is done on return.
void settle(Mapping mapping, bool help)
{
    std::shared_ptr<FaultingIn> memory;
    std::thread faulting;
    {
        SpareSlot& slot = spareSlot();
        const std::lock_guard lock(slot.lock);
        if (slot.faultingIn == nullptr || slot.faultingIn->mapping.base != mapping.base)
            return;
        memory = std::move(slot.faultingIn);
        faulting = std::move(slot.faulting);
    }
    if (help)
        faultIn(*memory);
    else
        memory->Stop();
    if (faulting.joinable())
        faulting.join();
}

void unmap(Mapping mapping)
{
    if (mapping.base != nullptr) {
        settle(mapping, false);
        munmap(mapping.base, mapping.length);
    }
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

// The bytes of a picture's pixels and of its mapping (whole huge pages);
// false when a line is longer than Qt can address (with an int).
bool pictureBytes(std::int32_t width, std::int32_t height, std::uint64_t& bytes, std::uint64_t& length)
{
    const std::uint64_t bytesPerLine = std::uint64_t(width) * 4u;
    bytes = bytesPerLine * std::uint64_t(height);
    length = (bytes + hugePage - 1) / hugePage * hugePage;
    return bytesPerLine <= std::uint64_t(INT32_MAX);
}

// The whole picture must fit in the memory that can be had, with room left
// for the rest of the program.
bool fits(std::uint64_t bytes)
{
    constexpr std::uint64_t reserve = std::uint64_t{256} << 20;
    return bytes + reserve <= availableMemory();
}

} // namespace

void PreparePicture(std::int32_t width, std::int32_t height)
{
    // The pages of a smaller picture are faulted in about as fast as a
    // thread starts.
    constexpr std::uint64_t smallest = std::uint64_t{16} << 20;
    std::uint64_t bytes = 0, length = 0;
    if (width <= 0 || height <= 0 || !pictureBytes(width, height, bytes, length) || bytes < smallest)
        return;
    SpareSlot& slot = spareSlot();
    {
        // A picture of this size was freed: its memory is there already.
        const std::lock_guard lock(slot.lock);
        if (slot.mapping.length == length)
            return;
    }
    unmap(takeSpare());
    if (!fits(bytes))
        return;
    Mapping memory{nullptr, 0};
    try {
        memory = mapPicture(std::size_t(length));
    } catch (const EOutOfResources&) {
        return;
    }
    auto faultingIn = std::make_shared<FaultingIn>(memory);
    std::thread faulting;
    try {
        faulting = std::thread([faultingIn] { faultIn(*faultingIn); });
    } catch (const std::system_error&) {
        // No thread to be had: the picture faults its pages in itself.
        faultingIn = nullptr;
    }
    // Another thread may have left a spare, or prepared one, meanwhile.
    Mapping previous{nullptr, 0};
    std::shared_ptr<FaultingIn> previousFaultingIn;
    std::thread previousFaulting;
    {
        const std::lock_guard lock(slot.lock);
        previous = std::exchange(slot.mapping, memory);
        previousFaultingIn = std::exchange(slot.faultingIn, std::move(faultingIn));
        previousFaulting = std::exchange(slot.faulting, std::move(faulting));
    }
    if (previousFaultingIn != nullptr)
        previousFaultingIn->Stop();
    if (previousFaulting.joinable())
        previousFaulting.join();
    unmap(previous);
}

QImage AllocatePicture(std::int32_t width, std::int32_t height)
{
    std::uint64_t bytes = 0, length = 0;
    if (!pictureBytes(width, height, bytes, length))
        throw EOutOfResources();
    const std::uint64_t bytesPerLine = std::uint64_t(width) * 4u;

    Mapping memory = takeSpare();
    if (memory.length == length) {
        // Prepared memory is faulted in to the end first.
        settle(memory, true);
    } else {
        // The spare is of another size: it goes back to the system before
        // the memory that can be had is looked at.
        unmap(memory);
        if (!fits(bytes))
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
