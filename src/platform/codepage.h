#pragma once
// The program's one single-byte code page, Windows-1252, for every text file it reads or writes.
// All 256 bytes map to distinct characters (the five bytes Windows leaves unassigned map to U+0081,
// U+008D, U+008F, U+0090 and U+009D), so reading and writing a file gives back the same bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace CodePage {

// The character a byte stands for.
char16_t AnsiToUnicode(unsigned char byte);

// The byte of a character, or 63 ("?") when the code page has none for it.
unsigned char AnsiCode(char16_t ch);
bool IsAnsiChar(char16_t ch);

QString FromAnsi(QByteArrayView bytes);

// A character outside the code page becomes "?"; a pair of surrogates (one character) becomes one "?".
QByteArray ToAnsi(QStringView text);

// Whether ToAnsi keeps every character, and if not, the index of the first one it cannot keep.
bool IsAnsiEncodable(QStringView text);
qsizetype FirstUnencodable(QStringView text);  // -1 when there is none

} // namespace CodePage
