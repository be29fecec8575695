#include "platform/files/picture_deflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <queue>
#include <vector>

namespace platform {
namespace {

constexpr std::uint32_t adlerBase = 65521;

// Adler-32 (RFC 1950) kept as the stream is made: bytes one by one, and a
// run of one pixel's bytes in closed form.
struct Adler {
    std::uint32_t a = 1, b = 0;

    void Byte(std::uint8_t value)
    {
        a += value;
        if (a >= adlerBase)
            a -= adlerBase;
        b += a;
        if (b >= adlerBase)
            b -= adlerBase;
    }

    // `count` pixels (r, g, b) in a row, 3 x count bytes. Byte i of n
    // (from 1) adds n - i + 1 times to b: the pixels' bytes add
    // (r + g + b) 3k(k + 1)/2 - k(g + 2b) over k pixels, and the old a adds
    // n times.
    void Run(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint64_t count)
    {
        const std::uint64_t m = adlerBase;
        const std::uint64_t k = count % m;
        const std::uint64_t triangle =
            (count % 2 == 0 ? (count / 2) % m * ((count + 1) % m) : count % m * (((count + 1) / 2) % m)) % m;
        const std::uint64_t sum = red + green + blue;
        std::uint64_t added = (3 * (count % m) % m * a) % m;
        added += 3 * sum % m * triangle % m;
        added += m * 4 - k * ((green + 2 * blue) % m) % m;
        b = std::uint32_t((b + added) % m);
        a = std::uint32_t((a + sum % m * k) % m);
    }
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
// whole bytes handed to the sink a quarter MiB at a time.
class BitWriter {
public:
    explicit BitWriter(const ByteSink& sink) : sink_(sink) { bytes_.reserve(piece + 16); }

    void Put(std::uint32_t value, int count)
    {
        bits_ |= std::uint64_t(value) << count_;
        count_ += count;
        while (count_ >= 8) {
            bytes_.push_back(std::uint8_t(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
        if (bytes_.size() >= piece)
            Flush();
    }
    // Pads to a whole byte.
    void Align()
    {
        if (count_ > 0)
            Put(0, 8 - count_);
    }
    void Flush()
    {
        if (ok_ && !bytes_.empty())
            ok_ = sink_(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
        bytes_.clear();
    }
    bool Ok() const { return ok_; }

private:
    static constexpr std::size_t piece = std::size_t{1} << 18;
    const ByteSink& sink_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    bool ok_ = true;
};

// Deflate blocks of literals and matches with codes made for each block.
class Deflater {
public:
    explicit Deflater(const ByteSink& sink) : out_(sink) { tokens_.reserve(blockTokens + 300); }

    void Literal(std::uint8_t value)
    {
        tokens_.push_back(value);
        adler_.Byte(value);
        if (tokens_.size() >= blockTokens)
            block(false);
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
            tokens_.push_back(matchFlag | length << 15 | (3 - 1));
            bytes -= length;
            if (tokens_.size() >= blockTokens)
                block(false);
        }
    }

    bool Finish()
    {
        block(true);
        out_.Align();
        for (int shift = 24; shift >= 0; shift -= 8)
            out_.Put((adler_.b << 16 | adler_.a) >> shift & 0xFF, 8);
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
    static constexpr std::uint32_t matchFlag = 0x80000000u;
    static constexpr std::size_t blockTokens = std::size_t{1} << 16;

    void block(bool last)
    {
        // The matches' distances are few: the last one's code is kept.
        int lastDistance = 0, lastIndex = 0;
        auto indexOf = [&](int distance) {
            if (distance != lastDistance) {
                lastDistance = distance;
                lastIndex = distanceIndex(distance);
            }
            return lastIndex;
        };
        std::vector<std::uint32_t> literalCounts(286, 0), distanceCounts(30, 0);
        for (const std::uint32_t token : tokens_) {
            if (token & matchFlag) {
                ++literalCounts[std::size_t(257 + lengthIndex(int(token >> 15 & 0x1FF)))];
                ++distanceCounts[std::size_t(indexOf(int(token & 0x7FFF) + 1))];
            } else {
                ++literalCounts[token];
            }
        }
        literalCounts[256] = 1;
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
        for (const std::uint32_t token : tokens_) {
            if (!(token & matchFlag)) {
                out_.Put(literalCodes[token], literalLengths[token]);
                continue;
            }
            const int length = int(token >> 15 & 0x1FF), distance = int(token & 0x7FFF) + 1;
            const int li = lengthIndex(length), di = indexOf(distance);
            out_.Put(literalCodes[std::size_t(257 + li)], literalLengths[std::size_t(257 + li)]);
            out_.Put(std::uint32_t(length - lengthBase[std::size_t(li)]), lengthExtra[std::size_t(li)]);
            out_.Put(distanceCodes[std::size_t(di)], distanceLengths[std::size_t(di)]);
            out_.Put(std::uint32_t(distance - distanceBase[std::size_t(di)]), distanceExtra[std::size_t(di)]);
        }
        out_.Put(literalCodes[256], literalLengths[256]);
        tokens_.clear();
    }

    BitWriter out_;
    Adler adler_;
    std::vector<std::uint32_t> tokens_;
};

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
            int end = x + 1;
            while (end < width && row[end] == pixel)
                ++end;
            deflater.Literal(std::uint8_t(pixel >> 16));
            deflater.Literal(std::uint8_t(pixel >> 8));
            deflater.Literal(std::uint8_t(pixel));
            if (end - x > 1)
                deflater.Repeat(pixel, std::uint64_t(end - x - 1));
            x = end;
        }
    }
    return deflater.Finish();
}

} // namespace platform
