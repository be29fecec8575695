// Basic runtime services of the platform layer: the error classes, integer
// conversions, the real-to-integer rounding and the checked real division.
//
// Failures are exceptions derived from Exception. Their messages are the
// platform's own English texts, reproduced exactly: the error box shows them.
#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A text that is not an integer ("'%s' is not a valid integer value").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Base of the real-arithmetic faults.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// A non-zero real divided by zero: "Floating point division by zero".
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

// An invalid real operation (0 / 0, a real out of the integer range):
// "Invalid floating point operation".
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

// Memory or graphics resources exhausted. Without a system text the
// message is "Out of system resources".
class EOutOfResources : public Exception {
public:
    EOutOfResources();
    using Exception::Exception;
};

// A canvas without a drawing surface: "Canvas does not allow drawing".
class EInvalidCanvas : public Exception {
public:
    EInvalidCanvas();
};

// An operating-system call that failed: "System Error.  Code: %d." followed
// by CR LF and the system's description, or "A call to an OS function failed"
// when there is no error number.
class EOSError : public Exception {
public:
    explicit EOSError(int errorCode);
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

// Converts a decimal text: leading U+0020 spaces are skipped, then an
// optional "+" or "-" and one or more ASCII digits must run to the end of
// the text, and the value must lie within the signed 32-bit range.
// Anything else raises EConvertError.
std::int32_t StrToInt(const QString& text);

// The same rule without the error: false when the text does not convert.
bool TryStrToInt(const QString& text, std::int32_t& value);

QString IntToStr(std::int64_t value);

// Rounds to the nearest integer, halves to the even neighbour, computed on
// extended precision. A value outside the 64-bit range (or not a number)
// raises EInvalidOp.
std::int64_t Round(long double value);

// Round() stored into a 32-bit field: the low 32 bits of the 64-bit result.
std::int32_t Round32(long double value);

// Real division with the platform's faults: a non-zero value divided by zero
// raises EZeroDivide, zero divided by zero raises EInvalidOp.
long double Divide(long double dividend, long double divisor);

// 32-bit signed arithmetic that wraps on overflow (two's complement), as
// the platform's unchecked integer arithmetic does.
constexpr std::int32_t Wrap32(std::int64_t value) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::int32_t Add32(std::int32_t a, std::int32_t b) noexcept
{
    return Wrap32(static_cast<std::int64_t>(a) + b);
}
constexpr std::int32_t Sub32(std::int32_t a, std::int32_t b) noexcept
{
    return Wrap32(static_cast<std::int64_t>(a) - b);
}
constexpr std::int32_t Mul32(std::int32_t a, std::int32_t b) noexcept
{
    return Wrap32(static_cast<std::int64_t>(a) * b);
}
// Integer division truncating toward zero; the one overflowing case
// (-2147483648 div -1) wraps like the multiplication does.
constexpr std::int32_t Div32(std::int32_t a, std::int32_t b) noexcept
{
    return Wrap32(static_cast<std::int64_t>(a) / b);
}

} // namespace platform
