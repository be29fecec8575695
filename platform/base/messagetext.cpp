#include "platform/base/messagetext.h"

namespace platform {

namespace {

// The lone surrogates that stand for the bytes 0x80 to 0xFF of an argument
// that was not UTF-8.
constexpr char32_t keptByteFirst = 0xDC80, keptByteLast = 0xDCFF;

QString hexByte(unsigned value) { return QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0')); }
QString codePoint(char32_t value) { return QStringLiteral("\\u{%1}").arg(static_cast<unsigned>(value), 0, 16); }

// Appends one code point as UTF-16.
void append(QString& text, char32_t c)
{
    if (c >= 0x10000) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(static_cast<char16_t>(c));
    }
}

// The length of the valid UTF-8 sequence at `i` (1 to 4), 0 when there is
// none; `c` is its code point.
int utf8Sequence(const QByteArray& bytes, qsizetype i, char32_t& c)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    int length = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (at(i + k) & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString PluralForm(std::int64_t n, const QString& one, const QString& few, const QString& many)
{
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (magnitude == 1)
        return one;
    const std::uint64_t units = magnitude % 10, tens = magnitude % 100;
    if (units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14))
        return few;
    return many;
}

QString CountText(std::int64_t n, const QString& one, const QString& few, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + PluralForm(n, one, few, many);
}

QString Shown(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            shown += text[i];
            shown += text[++i];
            continue;
        }
        switch (unit) {
        case 0x07:
            shown += QStringLiteral("\\a");
            continue;
        case 0x08:
            shown += QStringLiteral("\\b");
            continue;
        case 0x09:
            shown += QStringLiteral("\\t");
            continue;
        case 0x0A:
            shown += QStringLiteral("\\n");
            continue;
        case 0x0B:
            shown += QStringLiteral("\\v");
            continue;
        case 0x0C:
            shown += QStringLiteral("\\f");
            continue;
        case 0x0D:
            shown += QStringLiteral("\\r");
            continue;
        default:
            break;
        }
        if (unit < 0x20 || unit == 0x7F)
            shown += hexByte(unit);
        else if (unit >= keptByteFirst && unit <= keptByteLast)
            shown += hexByte(unit - 0xDC00);
        else if ((unit >= 0x80 && unit <= 0x9F) || QChar::isSurrogate(unit) || (unit >= 0x202A && unit <= 0x202E) ||
                 (unit >= 0x2066 && unit <= 0x2069) || unit == 0x2028 || unit == 0x2029)
            shown += codePoint(unit);
        else
            shown += text[i];
    }
    return shown;
}

QString ArgumentText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t c = 0;
        const int length = utf8Sequence(bytes, i, c);
        if (length == 0) {
            append(text, keptByteFirst + (static_cast<unsigned char>(bytes[i]) - 0x80));
            ++i;
        } else {
            append(text, c);
            i += length;
        }
    }
    return text;
}

QByteArray ArgumentBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool kept =
            unit >= keptByteFirst && unit <= keptByteLast && !(i > 0 && QChar::isHighSurrogate(text[i - 1].unicode()));
        if (!kept)
            continue;
        bytes += QStringView(text).mid(from, i - from).toUtf8();
        bytes += static_cast<char>(unit - 0xDC00);
        from = i + 1;
    }
    bytes += QStringView(text).mid(from).toUtf8();
    return bytes;
}

} // namespace platform
