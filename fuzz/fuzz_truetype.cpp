// The TrueType reader on arbitrary bytes: it never crashes or reads past its
// file, and a font it takes answers what the sheets ask of it (glyphs of
// characters, advances, a subset) within the font: a glyph it names is one
// the font has.
#include "fuzz/check.h"
#include "renderer/truetype.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The reader maps a file: the input is put in one made in memory, whose
// name through /proc reaches the same file every time.
int MemoryFile()
{
    static const int fd = ::memfd_create("fuzz-font", MFD_CLOEXEC);
    Check(fd >= 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = MemoryFile();
    Check(::ftruncate(fd, 0) == 0);
    Check(size == 0 || ::pwrite(fd, data, size, 0) == ssize_t(size));
    const auto font = renderer::TrueTypeFont::Load(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (!font)
        return 0;
    Check(font->UnitsPerEm() >= 16 && font->GlyphCount() > 0 && font->CapHeight() > 0);
    Check(!font->PostScriptName().isEmpty());
    const QString text = QStringLiteral("0123456789 HXŻółć mm ·×±") + QString::fromUcs4(U"\U0001F600");
    std::vector<std::uint16_t> glyphs{0};
    for (const char32_t c : text.toUcs4()) {
        const std::uint16_t glyph = font->GlyphOf(c);
        Check(glyph == 0 || glyph < font->GlyphCount());
        Check(font->Advance(glyph) >= 0);
        glyphs.push_back(glyph);
    }
    Check(std::isfinite(font->TextAdvance(text)));
    // Every glyph the font has, and one past them.
    for (int g = 0; g <= font->GlyphCount() && g < 4096; ++g)
        (void)font->Advance(std::uint16_t(g));
    const QByteArray subset = font->Subset(glyphs);
    Check(!subset.isEmpty());
    return 0;
}
