// The integer conversion on arbitrary text, against a reference reading of
// its rule: leading U+0020 spaces, an optional sign, ASCII decimal digits to
// the end, and a value within the signed 32-bit range.
#include "platform/base/sysutils.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

bool ReferenceRead(const QString& text, std::int32_t& value)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > 2147483648LL)
            return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > 2147483647LL)
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both readings of the bytes: as UTF-8 and one character per byte.
    const QString texts[] = {QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                             QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))};
    for (const QString& text : texts) {
        std::int32_t expected = 0;
        const bool expectedOk = ReferenceRead(text, expected);
        std::int32_t value = 0;
        const bool ok = platform::TryStrToInt(text, value);
        if (ok != expectedOk || (ok && value != expected))
            std::abort();
        try {
            const std::int32_t converted = platform::StrToInt(text);
            if (!ok || converted != expected)
                std::abort();
        } catch (const platform::EConvertError& error) {
            if (ok || error.Message() != QStringLiteral("'%1' is not a valid integer value").arg(text))
                std::abort();
        }
        if (ok && platform::StrToInt(platform::IntToStr(value)) != value)
            std::abort();
    }
    return 0;
}
