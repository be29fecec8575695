#include "renderer/truetype.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace renderer {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Big-endian numbers; 0 for any part of them past the end, so that a cut
// table reads as empty rather than past its bytes.
std::uint32_t be(Bytes bytes, std::size_t offset, int size)
{
    if (offset > bytes.size() || bytes.size() - offset < std::size_t(size))
        return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | bytes[offset + i];
    return value;
}
std::uint16_t u16(Bytes bytes, std::size_t offset) { return static_cast<std::uint16_t>(be(bytes, offset, 2)); }
std::int16_t s16(Bytes bytes, std::size_t offset) { return static_cast<std::int16_t>(be(bytes, offset, 2)); }
std::uint32_t u32(Bytes bytes, std::size_t offset) { return be(bytes, offset, 4); }

Bytes part(Bytes bytes, std::size_t offset, std::size_t length)
{
    if (offset > bytes.size())
        return {};
    return bytes.subspan(offset, std::min(length, bytes.size() - offset));
}

constexpr std::uint32_t tagOf(const char* tag)
{
    return std::uint32_t(std::uint8_t(tag[0])) << 24 | std::uint32_t(std::uint8_t(tag[1])) << 16 |
           std::uint32_t(std::uint8_t(tag[2])) << 8 | std::uint32_t(std::uint8_t(tag[3]));
}

void put16(QByteArray& out, std::uint32_t value)
{
    out += char(value >> 8 & 0xff);
    out += char(value & 0xff);
}
void put32(QByteArray& out, std::uint32_t value)
{
    put16(out, value >> 16);
    put16(out, value & 0xffff);
}
void set16(QByteArray& out, qsizetype at, std::uint32_t value)
{
    out[at] = char(value >> 8 & 0xff);
    out[at + 1] = char(value & 0xff);
}
void set32(QByteArray& out, qsizetype at, std::uint32_t value)
{
    set16(out, at, value >> 16);
    set16(out, at + 2, value & 0xffff);
}
QByteArray copy(Bytes bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}
void pad4(QByteArray& out)
{
    while (out.size() % 4)
        out += '\0';
}

std::uint32_t checksum(const QByteArray& table)
{
    std::uint32_t sum = 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(table.constData());
    for (qsizetype i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (qsizetype j = 0; j < 4; ++j)
            word = word << 8 | (i + j < table.size() ? p[i + j] : 0);
        sum += word;
    }
    return sum;
}

// The flags of a composite glyph's components.
constexpr std::uint16_t argsAreWords = 0x0001;
constexpr std::uint16_t haveScale = 0x0008;
constexpr std::uint16_t moreComponents = 0x0020;
constexpr std::uint16_t haveXYScale = 0x0040;
constexpr std::uint16_t haveTwoByTwo = 0x0080;

// The places of a composite glyph's component glyph numbers in its data;
// empty when the data is cut short.
std::vector<std::size_t> componentPlaces(Bytes glyph)
{
    std::vector<std::size_t> places;
    std::size_t at = 10;
    for (;;) {
        if (at + 4 > glyph.size())
            return {};
        const std::uint16_t flags = u16(glyph, at);
        places.push_back(at + 2);
        at += 4 + (flags & argsAreWords ? 4 : 2);
        if (flags & haveScale)
            at += 2;
        else if (flags & haveXYScale)
            at += 4;
        else if (flags & haveTwoByTwo)
            at += 8;
        if (!(flags & moreComponents))
            break;
    }
    return at <= glyph.size() ? places : std::vector<std::size_t>{};
}

} // namespace

std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const QString& path)
{
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont);
    font->file_.setFileName(path);
    if (!font->file_.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = font->file_.size();
    const uchar* mapped = size > 0 ? font->file_.map(0, size) : nullptr;
    if (!mapped)
        return nullptr;
    font->bytes_ = Bytes(mapped, std::size_t(size));
    if (!font->read())
        return nullptr;
    return font;
}

std::span<const std::uint8_t> TrueTypeFont::table(const char* tag) const
{
    const std::uint32_t wanted = tagOf(tag);
    for (const Table& t : tables_)
        if (t.tag == wanted)
            return bytes_.subspan(t.offset, t.length);
    return {};
}

bool TrueTypeFont::read()
{
    const std::uint32_t version = u32(bytes_, 0);
    if (version != 0x00010000 && version != tagOf("true"))
        return false;
    const int count = u16(bytes_, 4);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 12 + 16 * std::size_t(i);
        const Table t{u32(bytes_, at), u32(bytes_, at + 8), u32(bytes_, at + 12)};
        if (at + 16 > bytes_.size() || t.offset > bytes_.size() || bytes_.size() - t.offset < t.length)
            return false;
        tables_.push_back(t);
    }
    const Bytes head = table("head"), hhea = table("hhea"), maxp = table("maxp");
    glyf_ = table("glyf");
    loca_ = table("loca");
    hmtx_ = table("hmtx");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || glyf_.empty() || hmtx_.empty())
        return false;
    unitsPerEm_ = u16(head, 18);
    for (int i = 0; i < 4; ++i)
        box_[i] = s16(head, 36 + 2 * std::size_t(i));
    longOffsets_ = s16(head, 50) == 1;
    ascender_ = s16(hhea, 4);
    descender_ = s16(hhea, 6);
    horizontalMetrics_ = u16(hhea, 34);
    glyphCount_ = u16(maxp, 4);
    if (unitsPerEm_ < 16 || glyphCount_ == 0 || horizontalMetrics_ == 0 || horizontalMetrics_ > glyphCount_ ||
        loca_.size() < std::size_t(glyphCount_ + 1) * (longOffsets_ ? 4 : 2) ||
        hmtx_.size() < std::size_t(horizontalMetrics_) * 4 + std::size_t(glyphCount_ - horizontalMetrics_) * 2)
        return false;

    // The character map: all of Unicode if the font has one for it, else
    // its first plane.
    const Bytes cmap = table("cmap");
    const int subtables = u16(cmap, 2);
    int bestRank = 0;
    for (int i = 0; i < subtables; ++i) {
        const std::size_t at = 4 + 8 * std::size_t(i);
        const int platform = u16(cmap, at), encoding = u16(cmap, at + 2);
        const Bytes sub = part(cmap, u32(cmap, at + 4), cmap.size());
        const int format = u16(sub, 0);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const int rank = !unicode ? 0 : format == 12 ? 2 : format == 4 ? 1 : 0;
        if (rank > bestRank) {
            bestRank = rank;
            cmapFormat_ = format;
            cmap_ = part(sub, 0, format == 12 ? u32(sub, 4) : u16(sub, 2));
        }
    }
    if (!cmapFormat_)
        return false;

    // Cap height: the OS/2 table's from its version 2 on, else the height of "H".
    const Bytes os2 = table("OS/2");
    if (u16(os2, 0) >= 2 && os2.size() >= 90)
        capHeight_ = s16(os2, 88);
    else if (const Bytes h = glyphData(GlyphOf(U'H')); h.size() >= 10)
        capHeight_ = s16(h, 8);
    if (capHeight_ <= 0)
        return false;

    const Bytes name = table("name");
    const int names = u16(name, 2);
    const std::size_t strings = u16(name, 4);
    for (int i = 0; i < names && postScriptName_.isEmpty(); ++i) {
        const std::size_t at = 6 + 12 * std::size_t(i);
        if (u16(name, at + 6) != 6)
            continue;
        const int platform = u16(name, at);
        const Bytes text = part(name, strings + u16(name, at + 10), u16(name, at + 8));
        if (platform == 3 || platform == 0)
            for (std::size_t j = 0; j + 1 < text.size(); j += 2)
                postScriptName_ += QChar(u16(text, j));
        else if (platform == 1)
            for (const std::uint8_t c : text)
                postScriptName_ += QLatin1Char(char(c));
    }
    // A PostScript name is printable ASCII without delimiters.
    postScriptName_.removeIf(
        [](QChar c) { return c.unicode() <= 32 || c.unicode() >= 127 || QStringLiteral("[](){}<>/%").contains(c); });
    if (postScriptName_.isEmpty())
        postScriptName_ = QStringLiteral("Font");
    return true;
}

std::uint16_t TrueTypeFont::GlyphOf(char32_t c) const
{
    std::uint32_t glyph = 0;
    if (cmapFormat_ == 12) {
        const std::uint32_t groups = std::min<std::uint32_t>(u32(cmap_, 12), std::uint32_t(cmap_.size() / 12));
        std::uint32_t low = 0, high = groups;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const std::size_t at = 16 + 12 * std::size_t(middle);
            if (c > u32(cmap_, at + 4))
                low = middle + 1;
            else if (c < u32(cmap_, at))
                high = middle;
            else {
                glyph = u32(cmap_, at + 8) + (c - u32(cmap_, at));
                break;
            }
        }
    } else if (c <= 0xffff) {
        const std::size_t segments = u16(cmap_, 6) / 2;
        const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                          ranges = deltas + 2 * segments;
        std::size_t low = 0, high = segments;
        while (low < high) { // the first segment whose end is at or past c
            const std::size_t middle = (low + high) / 2;
            if (u16(cmap_, ends + 2 * middle) < c)
                low = middle + 1;
            else
                high = middle;
        }
        if (low < segments && u16(cmap_, starts + 2 * low) <= c) {
            const std::uint16_t delta = u16(cmap_, deltas + 2 * low), range = u16(cmap_, ranges + 2 * low);
            if (range == 0)
                glyph = (c + delta) & 0xffff;
            else if (const std::uint16_t g =
                         u16(cmap_, ranges + 2 * low + range + 2 * (c - u16(cmap_, starts + 2 * low)))) {
                glyph = (g + delta) & 0xffff;
            }
        }
    }
    return glyph < std::uint32_t(glyphCount_) ? static_cast<std::uint16_t>(glyph) : 0;
}

int TrueTypeFont::Advance(std::uint16_t glyph) const
{
    const int metric = std::min<int>(glyph, horizontalMetrics_ - 1);
    return u16(hmtx_, 4 * std::size_t(metric));
}

double TrueTypeFont::TextAdvance(const QString& text) const
{
    double units = 0;
    for (const char32_t c : text.toUcs4())
        units += Advance(GlyphOf(c));
    return units / unitsPerEm_;
}

std::span<const std::uint8_t> TrueTypeFont::glyphData(std::uint16_t glyph) const
{
    if (glyph >= glyphCount_)
        return {};
    const std::size_t start =
        longOffsets_ ? u32(loca_, 4 * std::size_t(glyph)) : 2 * std::size_t(u16(loca_, 2 * std::size_t(glyph)));
    const std::size_t end = longOffsets_ ? u32(loca_, 4 * (std::size_t(glyph) + 1))
                                         : 2 * std::size_t(u16(loca_, 2 * (std::size_t(glyph) + 1)));
    if (start > end || end > glyf_.size())
        return {};
    return glyf_.subspan(start, end - start);
}

QByteArray TrueTypeFont::Subset(std::span<const std::uint16_t> glyphs) const
{
    // The new numbers of the old glyphs, components added as they are met.
    std::vector<std::uint16_t> kept(glyphs.begin(), glyphs.end());
    std::vector<int> newNumber(std::size_t(glyphCount_), -1);
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] < glyphCount_ && newNumber[kept[i]] < 0)
            newNumber[kept[i]] = int(i);
    QByteArray glyf, loca, hmtx;
    for (std::size_t i = 0; i < kept.size() && i < 0xffff; ++i) {
        put32(loca, std::uint32_t(glyf.size()));
        const std::uint16_t old = kept[i];
        put16(hmtx, Advance(old));
        put16(hmtx, old < horizontalMetrics_
                        ? u16(hmtx_, 4 * std::size_t(old) + 2)
                        : u16(hmtx_, 4 * std::size_t(horizontalMetrics_) + 2 * std::size_t(old - horizontalMetrics_)));
        const Bytes data = glyphData(old);
        if (data.size() < 10)
            continue; // an empty glyph (a space)
        QByteArray glyph = copy(data);
        if (s16(data, 0) < 0) {
            const std::vector<std::size_t> places = componentPlaces(data);
            if (places.empty())
                continue; // cut short: drawn as nothing
            for (const std::size_t at : places) {
                const std::uint16_t component = u16(data, at);
                if (component >= glyphCount_)
                    continue;
                if (newNumber[component] < 0) {
                    newNumber[component] = int(kept.size());
                    kept.push_back(component);
                }
                set16(glyph, qsizetype(at), std::uint32_t(newNumber[component]));
            }
        }
        glyf += glyph;
        pad4(glyf);
    }
    const std::uint32_t count = std::uint32_t(std::min<std::size_t>(kept.size(), 0xffff));
    put32(loca, std::uint32_t(glyf.size()));

    QByteArray head = copy(table("head"));
    set32(head, 8, 0); // the whole font's checksum, set below
    set16(head, 50, 1); // long offsets
    QByteArray hhea = copy(table("hhea"));
    set16(hhea, 34, count);
    QByteArray maxp = copy(table("maxp"));
    set16(maxp, 4, count);
    QByteArray post = copy(part(table("post"), 0, 32));
    post.resize(32, '\0');
    set32(post, 0, 0x00030000); // no glyph names

    // The names that say what the font is and whose it is.
    const Bytes oldName = table("name");
    QByteArray nameRecords, nameStrings;
    int nameCount = 0;
    const std::size_t oldStrings = u16(oldName, 4);
    for (int i = 0, n = u16(oldName, 2); i < n; ++i) {
        const std::size_t at = 6 + 12 * std::size_t(i);
        if (u16(oldName, at) != 3 || u16(oldName, at + 6) > 6)
            continue;
        const Bytes text = part(oldName, oldStrings + u16(oldName, at + 10), u16(oldName, at + 8));
        for (int j = 0; j < 4; ++j)
            put16(nameRecords, u16(oldName, at + 2 * std::size_t(j)));
        put16(nameRecords, std::uint32_t(text.size()));
        put16(nameRecords, std::uint32_t(nameStrings.size()));
        nameStrings += copy(text);
        ++nameCount;
    }
    QByteArray name;
    put16(name, 0);
    put16(name, std::uint32_t(nameCount));
    put16(name, std::uint32_t(6 + nameRecords.size()));
    name += nameRecords + nameStrings;

    struct Out {
        const char* tag;
        QByteArray data;
    };
    std::vector<Out> out = {{"OS/2", copy(table("OS/2"))},
                            {"cvt ", copy(table("cvt "))},
                            {"fpgm", copy(table("fpgm"))},
                            {"glyf", glyf},
                            {"head", head},
                            {"hhea", hhea},
                            {"hmtx", hmtx},
                            {"loca", loca},
                            {"maxp", maxp},
                            {"name", name},
                            {"post", post},
                            {"prep", copy(table("prep"))}};
    std::erase_if(out, [](const Out& t) { return t.data.isEmpty(); });
    const std::uint16_t tables = std::uint16_t(out.size());
    std::uint16_t power = 1, log = 0;
    while (power * 2 <= tables) {
        power *= 2;
        ++log;
    }
    QByteArray font;
    put32(font, 0x00010000);
    put16(font, tables);
    put16(font, power * 16u);
    put16(font, log);
    put16(font, tables * 16u - power * 16u);
    std::uint32_t offset = 12 + 16 * std::uint32_t(tables);
    qsizetype headAt = 0;
    for (const Out& t : out) { // sorted by tag
        put32(font, tagOf(t.tag));
        put32(font, checksum(t.data));
        put32(font, offset);
        put32(font, std::uint32_t(t.data.size()));
        if (std::strcmp(t.tag, "head") == 0)
            headAt = offset;
        offset += (std::uint32_t(t.data.size()) + 3) & ~3u;
    }
    for (const Out& t : out) {
        font += t.data;
        pad4(font);
    }
    set32(font, headAt + 8, 0xB1B0AFBAu - checksum(font));
    return font;
}

} // namespace renderer
