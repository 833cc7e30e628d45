/*
 * Converts text between UTF-16 and one byte per character, with a small table for 32 of the bytes
 * and the plain number for the rest. Reading indexes the table directly, while writing and the
 * encodability tests share one reverse lookup, so a character counts as encodable exactly when
 * that lookup finds a byte for it.
 */
#include "platform/codepage.h"

#include <array>

namespace CodePage {

namespace {

// Bytes 0x80-0x9F; every other byte is the Latin-1 character of the same number.
constexpr std::array<char16_t, 32> kHighRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Searches the table backwards: U+20AC sits at index 0 and gives 0x80. U+0080 is in neither range
// nor table, so it gives -1, which no byte value can equal.
int ByteOf(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (size_t i = 0; i < kHighRow.size(); ++i)
        if (kHighRow[i] == ch)
            return int(0x80 + i);
    return -1;
}

} // namespace

char16_t AnsiToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighRow[byte - 0x80] : char16_t(byte);
}

unsigned char AnsiCode(char16_t ch)
{
    const int b = ByteOf(ch);
    return b < 0 ? '?' : static_cast<unsigned char>(b);
}

bool IsAnsiChar(char16_t ch) { return ByteOf(ch) >= 0; }

QString FromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(AnsiToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray ToAnsi(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // Steps over the low half so that the pair adds one byte; ch still holds the high half,
        // which has no byte. A lone surrogate adds one "?" too.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(char(AnsiCode(ch)));
    }
    return bytes;
}

qsizetype FirstUnencodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!IsAnsiChar(text[i].unicode()))
            return i;
    return -1;
}

bool IsAnsiEncodable(QStringView text) { return FirstUnencodable(text) < 0; }

} // namespace CodePage
