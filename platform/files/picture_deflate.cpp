#include "platform/files/picture_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <queue>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

constexpr std::uint32_t adlerBase = 65521;

// Adler-32 (RFC 1950) kept as the stream is made: bytes one by one, and a
// run of one pixel's bytes in closed form. Bytes one by one are summed
// without the modulo for as many as cannot overflow 32 bits (zlib's NMAX),
// then reduced.
class Adler {
public:
    void Byte(std::uint8_t value)
    {
        a += value;
        b += a;
        if (++pending >= unreduced - 2)
            Reduce();
    }

    // The three bytes of a pixel.
    void Pixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
    {
        b += 3 * a + 3 * red + 2 * green + blue;
        a += red + green + blue;
        pending += 3;
        if (pending >= unreduced - 2)
            Reduce();
    }

    void Reduce()
    {
        a %= adlerBase;
        b %= adlerBase;
        pending = 0;
    }

    std::uint32_t Value()
    {
        Reduce();
        return b << 16 | a;
    }

    // `count` pixels (r, g, b) in a row, 3 x count bytes. Byte i of n
    // (from 1) adds n - i + 1 times to b: the pixels' bytes add
    // (r + g + b) 3k(k + 1)/2 - k(g + 2b) over k pixels, and the old a adds
    // n times.
    void Run(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint64_t count)
    {
        const std::uint64_t m = adlerBase;
        const std::uint64_t sum = red + green + blue;
        if (count <= shortRun) {
            // Exact in 64 bits, even with a and b unreduced: one modulo each.
            const std::uint64_t triangle = count * (count + 1) / 2;
            b = std::uint32_t((b + 3 * count * a + 3 * sum * triangle - count * (green + 2 * blue)) % m);
            a = std::uint32_t((a + sum * count) % m);
            pending = 0;
            return;
        }
        Reduce();
        const std::uint64_t k = count % m;
        const std::uint64_t triangle =
            (count % 2 == 0 ? (count / 2) % m * ((count + 1) % m) : count % m * (((count + 1) / 2) % m)) % m;
        std::uint64_t added = (3 * (count % m) % m * a) % m;
        added += 3 * sum % m * triangle % m;
        added += m * 4 - k * ((green + 2 * blue) % m) % m;
        b = std::uint32_t((b + added) % m);
        a = std::uint32_t((a + sum % m * k) % m);
    }

private:
    // Runs of at most this many pixels are summed without reductions.
    static constexpr std::uint64_t shortRun = std::uint64_t{1} << 21;
    // Bytes summed before a reduction: at most this many (zlib's NMAX) cannot
    // overflow b; a pixel's three may come after 5549.
    static constexpr int unreduced = 5552;
    std::uint32_t a = 1, b = 0;
    int pending = 0;
};

// The deflate tables (RFC 1951): lengths 3 to 258 and distances 1 to 32768
// as a code, extra bits and their base.
struct LengthCode {
    std::uint16_t symbol;
    std::uint8_t extraBits;
    std::uint16_t base;
};

constexpr std::array<std::uint16_t, 29> lengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

int lengthIndex(int length)
{
    static const std::array<std::uint8_t, 259> index = [] {
        std::array<std::uint8_t, 259> table{};
        for (int value = 3, i = 0; value <= 258; ++value) {
            while (i < 28 && lengthBase[std::size_t(i) + 1] <= value)
                ++i;
            table[std::size_t(value)] = std::uint8_t(i);
        }
        return table;
    }();
    return index[std::size_t(length)];
}

int distanceIndex(int distance)
{
    int i = 29;
    while (distanceBase[std::size_t(i)] > distance)
        --i;
    return i;
}

// Code lengths of at most `limit` bits for the symbols' counts (a Huffman
// code, its deepest leaves lifted as zlib does); at least two symbols get a
// code, so that every decoder takes the code as complete.
std::vector<std::uint8_t> codeLengths(std::vector<std::uint32_t> counts, int limit)
{
    const std::size_t n = counts.size();
    std::vector<std::uint8_t> lengths(n, 0);
    for (std::size_t i = 0, used = std::size_t(std::count_if(counts.begin(), counts.end(), [](auto c) { return c; }));
         used < 2 && i < n; ++i)
        if (counts[i] == 0) {
            counts[i] = 1;
            ++used;
        }
    // The tree: leaves first, then inner nodes; each node's parent.
    using Node = std::pair<std::uint64_t, int>;
    std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
    std::vector<int> parent(2 * n, -1);
    for (std::size_t i = 0; i < n; ++i)
        if (counts[i] != 0)
            queue.push({counts[i], int(i)});
    int next = int(n);
    while (queue.size() > 1) {
        const Node x = queue.top();
        queue.pop();
        const Node y = queue.top();
        queue.pop();
        parent[std::size_t(x.second)] = parent[std::size_t(y.second)] = next;
        queue.push({x.first + y.first, next++});
    }
    std::vector<int> depth(std::size_t(next), 0);
    for (int node = next - 2; node >= 0; --node)
        if (parent[std::size_t(node)] >= 0)
            depth[std::size_t(node)] = depth[std::size_t(parent[std::size_t(node)])] + 1;
    // How many codes of each length, the deepest lifted to the limit and
    // the sum of 2^-length brought back to one.
    std::vector<int> perLength(64, 0);
    std::vector<int> symbols;
    for (std::size_t i = 0; i < n; ++i)
        if (counts[i] != 0) {
            ++perLength[std::size_t(std::min(depth[i], limit))];
            symbols.push_back(int(i));
        }
    std::uint64_t total = 0;
    for (int length = 1; length <= limit; ++length)
        total += std::uint64_t(perLength[std::size_t(length)]) << (limit - length);
    while (total > (std::uint64_t{1} << limit)) {
        --perLength[std::size_t(limit)];
        for (int length = limit - 1; length > 0; --length)
            if (perLength[std::size_t(length)] != 0) {
                --perLength[std::size_t(length)];
                perLength[std::size_t(length) + 1] += 2;
                break;
            }
        --total;
    }
    // The most frequent symbols get the shortest codes.
    std::stable_sort(symbols.begin(), symbols.end(),
                     [&](int x, int y) { return counts[std::size_t(x)] > counts[std::size_t(y)]; });
    std::size_t at = 0;
    for (int length = 1; length <= limit; ++length)
        for (int i = 0; i < perLength[std::size_t(length)]; ++i)
            lengths[std::size_t(symbols[at++])] = std::uint8_t(length);
    return lengths;
}

// The canonical codes of the lengths, bit-reversed for writing from the
// least significant bit.
std::vector<std::uint16_t> canonicalCodes(const std::vector<std::uint8_t>& lengths)
{
    std::array<std::uint16_t, 17> count{}, next{};
    for (const std::uint8_t length : lengths)
        ++count[length];
    count[0] = 0;
    std::uint16_t code = 0;
    for (std::size_t bits = 1; bits <= 16; ++bits) {
        code = std::uint16_t((code + count[bits - 1]) << 1);
        next[bits] = code;
    }
    std::vector<std::uint16_t> codes(lengths.size(), 0);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const int length = lengths[i];
        if (length == 0)
            continue;
        std::uint16_t value = next[std::size_t(length)]++, reversed = 0;
        for (int bit = 0; bit < length; ++bit, value >>= 1)
            reversed = std::uint16_t(reversed << 1 | (value & 1));
        codes[i] = reversed;
    }
    return codes;
}

// The stream being made: bits gathered from the least significant one,
// whole bytes handed to the sink a quarter MiB at a time. After each Put all
// whole bytes are in the buffer: the gathered bits are stored eight bytes at
// once and the end moves past the whole ones.
class BitWriter {
public:
    // The buffer is left unset: its pages are only touched as bytes come.
    explicit BitWriter(const ByteSink& sink) : sink_(sink), bytes_(new std::uint8_t[piece + slack]) {}

    // At most 56 bits; `value` has none above them.
    void Put(std::uint64_t value, int count)
    {
        bits_ |= std::uint64_t(value) << count_;
        count_ += count;
        store(bytes_.get() + size_, bits_);
        const int whole = count_ >> 3;
        size_ += std::size_t(whole);
        bits_ >>= 8 * whole; // at most 56: 7 bits were left and 56 put
        count_ &= 7;
        if (size_ >= piece)
            Flush();
    }
    // True when a Put cannot fill the piece: it hands nothing to the sink.
    bool Roomy() const { return size_ + 7 < piece; }
    // Pads to a whole byte.
    void Align()
    {
        if (count_ > 0)
            Put(0, 8 - count_);
    }
    void Flush()
    {
        if (ok_ && size_ != 0)
            ok_ = sink_(reinterpret_cast<const char*>(bytes_.get()), size_);
        size_ = 0;
    }
    bool Ok() const { return ok_; }

private:
    static constexpr std::size_t piece = std::size_t{1} << 18;
    // A Put adds at most 7 whole bytes past a piece less one, and stores 8.
    static constexpr std::size_t slack = 16;

    static void store(std::uint8_t* at, std::uint64_t bits)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &bits, sizeof bits);
        } else {
            for (int i = 0; i < 8; ++i, bits >>= 8)
                at[i] = std::uint8_t(bits);
        }
    }

    const ByteSink& sink_;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    bool ok_ = true;
};

// Deflate blocks of literals and matches with codes made for each block.
// Every match is of the last three bytes (distance 3). The symbols are
// counted as they come.
class Deflater {
public:
    explicit Deflater(const ByteSink& sink) : out_(sink)
    {
        tokens_.reserve(blockTokens + 300);
        clearCounts();
    }

    void Literal(std::uint8_t value)
    {
        tokens_.push_back(value);
        ++literalCounts_[value];
        adler_.Byte(value);
        if (tokens_.size() >= blockTokens)
            block(false);
    }

    // A pixel's three bytes as literals.
    void Pixel(std::uint32_t pixel)
    {
        const auto red = std::uint8_t(pixel >> 16), green = std::uint8_t(pixel >> 8), blue = std::uint8_t(pixel);
        if (tokens_.size() + 3 >= blockTokens) {
            // The block may end after any of them.
            Literal(red);
            Literal(green);
            Literal(blue);
            return;
        }
        for (const std::uint8_t value : {red, green, blue}) {
            tokens_.push_back(value);
            ++literalCounts_[value];
        }
        adler_.Pixel(red, green, blue);
    }

    // `count` more pixels of the colour just written (as literals or
    // matches): matches of the last three bytes.
    void Repeat(std::uint32_t pixel, std::uint64_t count)
    {
        adler_.Run((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, count);
        std::uint64_t bytes = count * 3;
        while (bytes != 0) {
            // 258 and the rest are multiples of 3, and every match at least 3.
            const auto length = std::uint32_t(std::min<std::uint64_t>(bytes, 258));
            tokens_.push_back(matchFlag | length);
            ++literalCounts_[std::size_t(257 + lengthIndex(int(length)))];
            ++matches_;
            bytes -= length;
            if (tokens_.size() >= blockTokens)
                block(false);
        }
    }

    bool Finish()
    {
        block(true);
        out_.Align();
        const std::uint32_t adler = adler_.Value();
        for (int shift = 24; shift >= 0; shift -= 8)
            out_.Put(adler >> shift & 0xFF, 8);
        out_.Flush();
        return out_.Ok();
    }

    void Header()
    {
        out_.Put(0x78, 8);
        out_.Put(0x01, 8);
    }
    bool Ok() const { return out_.Ok(); }

private:
    // A token is a literal byte, or a match's length with this flag.
    static constexpr std::uint32_t matchFlag = 0x80000000u;
    static constexpr std::size_t blockTokens = std::size_t{1} << 16;
    static constexpr int distance = 3;

    void clearCounts()
    {
        literalCounts_.assign(286, 0);
        literalCounts_[256] = 1; // the block's end
        matches_ = 0;
    }

    void block(bool last)
    {
        const std::vector<std::uint32_t>& literalCounts = literalCounts_;
        const int di = distanceIndex(distance);
        std::vector<std::uint32_t> distanceCounts(30, 0);
        distanceCounts[std::size_t(di)] = matches_;
        const std::vector<std::uint8_t> literalLengths = codeLengths(literalCounts, 15);
        const std::vector<std::uint8_t> distanceLengths = codeLengths(distanceCounts, 15);
        const std::vector<std::uint16_t> literalCodes = canonicalCodes(literalLengths);
        const std::vector<std::uint16_t> distanceCodes = canonicalCodes(distanceLengths);

        int literals = 286, distances = 30;
        while (literals > 257 && literalLengths[std::size_t(literals) - 1] == 0)
            --literals;
        while (distances > 1 && distanceLengths[std::size_t(distances) - 1] == 0)
            --distances;
        // The lengths themselves, run-length coded (16: repeat the last 3 to
        // 6 times, 17: 3 to 10 zeros, 18: 11 to 138 zeros).
        std::vector<std::uint8_t> all(literalLengths.begin(), literalLengths.begin() + literals);
        all.insert(all.end(), distanceLengths.begin(), distanceLengths.begin() + distances);
        struct Item {
            std::uint8_t symbol, extra;
        };
        std::vector<Item> items;
        for (std::size_t i = 0; i < all.size();) {
            std::size_t run = 1;
            while (i + run < all.size() && all[i + run] == all[i])
                ++run;
            if (all[i] == 0 && run >= 3) {
                const std::size_t taken = std::min<std::size_t>(run, 138);
                items.push_back(taken >= 11 ? Item{18, std::uint8_t(taken - 11)} : Item{17, std::uint8_t(taken - 3)});
                i += taken;
            } else if (all[i] != 0 && run >= 4) {
                items.push_back({all[i], 0});
                const std::size_t taken = std::min<std::size_t>(run - 1, 6);
                items.push_back({16, std::uint8_t(taken - 3)});
                i += 1 + taken;
            } else {
                items.push_back({all[i], 0});
                ++i;
            }
        }
        std::vector<std::uint32_t> itemCounts(19, 0);
        for (const Item& item : items)
            ++itemCounts[item.symbol];
        const std::vector<std::uint8_t> itemLengths = codeLengths(itemCounts, 7);
        const std::vector<std::uint16_t> itemCodes = canonicalCodes(itemLengths);
        static constexpr std::array<std::uint8_t, 19> order = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                               11, 4,  12, 3, 13, 2, 14, 1, 15};
        int itemsSent = 19;
        while (itemsSent > 4 && itemLengths[order[std::size_t(itemsSent) - 1]] == 0)
            --itemsSent;

        out_.Put(last ? 1 : 0, 1);
        out_.Put(2, 2); // dynamic codes
        out_.Put(std::uint32_t(literals - 257), 5);
        out_.Put(std::uint32_t(distances - 1), 5);
        out_.Put(std::uint32_t(itemsSent - 4), 4);
        for (int i = 0; i < itemsSent; ++i)
            out_.Put(itemLengths[order[std::size_t(i)]], 3);
        for (const Item& item : items) {
            out_.Put(itemCodes[item.symbol], itemLengths[item.symbol]);
            if (item.symbol == 16)
                out_.Put(item.extra, 2);
            else if (item.symbol == 17)
                out_.Put(item.extra, 3);
            else if (item.symbol == 18)
                out_.Put(item.extra, 7);
        }
        // Each token in one Put where that cannot end the piece, without
        // a branch on its kind: a match is its length's code and extra bits
        // (by length), then the distance's.
        const std::uint32_t distanceBits =
            distanceCodes[std::size_t(di)] | std::uint32_t(distance - distanceBase[std::size_t(di)])
                                                 << distanceLengths[std::size_t(di)];
        const int distanceCount = distanceLengths[std::size_t(di)] + distanceExtra[std::size_t(di)];
        std::array<std::uint64_t, 259> matchBits{};
        std::array<std::uint8_t, 259> matchCount{};
        for (int length = 3; length <= 258; ++length) {
            const std::size_t li = std::size_t(lengthIndex(length)), symbol = 257 + li;
            const int lengthCount = literalLengths[symbol] + lengthExtra[li];
            matchBits[std::size_t(length)] =
                (literalCodes[symbol] | std::uint64_t(length - lengthBase[li]) << literalLengths[symbol]) |
                std::uint64_t(distanceBits) << lengthCount;
            matchCount[std::size_t(length)] = std::uint8_t(lengthCount + distanceCount);
        }
        for (const std::uint32_t token : tokens_) {
            const bool match = (token & matchFlag) != 0;
            const std::size_t literal = token & 0xFF, length = match ? token & 0x1FF : 0;
            if (out_.Roomy()) {
                out_.Put(match ? matchBits[length] : literalCodes[literal],
                         match ? matchCount[length] : literalLengths[literal]);
                continue;
            }
            if (!match) {
                out_.Put(literalCodes[literal], literalLengths[literal]);
                continue;
            }
            const int li = lengthIndex(int(length));
            out_.Put(literalCodes[std::size_t(257 + li)], literalLengths[std::size_t(257 + li)]);
            out_.Put(std::uint32_t(int(length) - lengthBase[std::size_t(li)]), lengthExtra[std::size_t(li)]);
            out_.Put(distanceCodes[std::size_t(di)], distanceLengths[std::size_t(di)]);
            out_.Put(std::uint32_t(distance - distanceBase[std::size_t(di)]), distanceExtra[std::size_t(di)]);
        }
        out_.Put(literalCodes[256], literalLengths[256]);
        tokens_.clear();
        clearCounts();
    }

    BitWriter out_;
    Adler adler_;
    std::vector<std::uint32_t> tokens_;
    std::vector<std::uint32_t> literalCounts_;
    std::uint32_t matches_ = 0;
};

// Where the run of `pixel` that goes on at row[from] ends: the first x from
// `from` on (`width` at most) whose pixel differs. Whole pixels are compared
// four at a time, sixteen at a time along a long run.
int runEnd(const std::uint32_t* row, int from, int width, std::uint32_t pixel)
{
    int x = from;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(int(pixel));
    auto same = [&](int at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at)), want);
    };
    auto firstOther = [](__m128i equal) {
        // One bit a byte: four a pixel.
        const unsigned mask = unsigned(_mm_movemask_epi8(equal));
        return mask == 0xFFFFu ? 4 : std::countr_zero(~mask) / 4;
    };
    if (x + 4 <= width) {
        if (const int other = firstOther(same(x)); other < 4)
            return x + other;
        x += 4;
        while (x + 16 <= width) {
            const __m128i all =
                _mm_and_si128(_mm_and_si128(same(x), same(x + 4)), _mm_and_si128(same(x + 8), same(x + 12)));
            if (_mm_movemask_epi8(all) != 0xFFFF)
                break;
            x += 16;
        }
        while (x + 4 <= width) {
            if (const int other = firstOther(same(x)); other < 4)
                return x + other;
            x += 4;
        }
    }
#endif
    while (x < width && row[x] == pixel)
        ++x;
    return x;
}

} // namespace

bool DeflatePictureRows(const QImage& picture, const QRect& part, bool pngRows, const ByteSink& sink)
{
    const QImage image =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    Deflater deflater(sink);
    deflater.Header();
    const int left = part.left(), width = part.width();
    for (int y = part.top(); y < part.top() + part.height() && deflater.Ok(); ++y) {
        if (pngRows)
            deflater.Literal(0); // filter: none
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + left;
        // Each run of one colour: its first pixel as bytes, the rest as
        // copies of it.
        for (int x = 0; x < width;) {
            const std::uint32_t pixel = row[x];
            const int end = runEnd(row, x + 1, width, pixel);
            deflater.Pixel(pixel);
            if (end - x > 1)
                deflater.Repeat(pixel, std::uint64_t(end - x - 1));
            x = end;
        }
    }
    return deflater.Finish();
}

} // namespace platform
