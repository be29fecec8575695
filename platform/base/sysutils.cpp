#include "platform/base/sysutils.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstring>

namespace platform {

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

EZeroDivide::EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}

EInvalidOp::EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}

EOutOfResources::EOutOfResources() : Exception(QStringLiteral("Out of system resources")) {}

EInvalidCanvas::EInvalidCanvas() : Exception(QStringLiteral("Canvas does not allow drawing")) {}

namespace {
QString osErrorMessage(int errorCode)
{
    if (errorCode == 0)
        return QStringLiteral("A call to an OS function failed");
    return QStringLiteral("System Error.  Code: %1.\r\n%2")
        .arg(errorCode)
        .arg(QString::fromLocal8Bit(std::strerror(errorCode)));
}
} // namespace

EOSError::EOSError(int errorCode) : Exception(osErrorMessage(errorCode)), errorCode_(errorCode) {}

bool TryStrToInt(const QString& text, std::int32_t& value)
{
    const qsizetype length = text.size();
    qsizetype pos = 0;
    while (pos < length && text[pos] == QLatin1Char(' '))
        ++pos;
    bool negative = false;
    if (pos < length && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    if (pos == length)
        return false;
    // Accumulate the magnitude on 64 bits; any number of leading zeros is fine.
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = std::int64_t{1} << 31; // |INT32_MIN|
    for (; pos < length; ++pos) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return false;
    }
    if (!negative && magnitude == limit)
        return false;
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::int32_t StrToInt(const QString& text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString IntToStr(std::int64_t value) { return QString::number(value); }

std::int64_t Round(long double value)
{
    // 2^63 is exactly representable; the valid range is [-2^63, 2^63).
    constexpr long double two63 = 9223372036854775808.0L;
    if (std::isnan(value))
        throw EInvalidOp();
    // Ties to even: the default rounding mode of the process is never changed.
    const long double rounded = std::nearbyintl(value);
    if (rounded >= two63 || rounded < -two63)
        throw EInvalidOp();
    return static_cast<std::int64_t>(rounded);
}

std::int32_t Round32(long double value) { return Wrap32(Round(value)); }

long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0.0L) {
        if (dividend == 0.0L || std::isnan(dividend))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double quotient = dividend / divisor;
    if (std::isinf(quotient))
        throw EMathError(QStringLiteral("Floating point overflow"));
    return quotient;
}

} // namespace platform
