/*
 * Each character is reduced to a one-byte code, combined with the key character whose turn it is,
 * and turned back into Unicode.
 */
#include "mainwindow/scramble.h"

#include "platform/codepage.h"

namespace TextScramble {

QString Scramble(QStringView text, QStringView key)
{
    if (key.isEmpty())
        return text.toString();
    QString result;
    result.reserve(text.size());
    qsizetype k = 0;
    for (const QChar ch : text) {
        const unsigned char c = CodePage::AnsiCode(ch.unicode());
        const unsigned char kc = CodePage::AnsiCode(key[k].unicode());
        unsigned char code = c;
        if (kc != c) {
            // "A" (65) with key "a" (97) gives 32, and 32 with 97 gives 65 again; "{" (123) would
            // give 26 and stays.
            code = static_cast<unsigned char>(c ^ kc);
            // Never produces code 26 (Ctrl+Z, the end of an old DOS text file).
            if (code == 26)
                code = c;
        }
        result += QChar(CodePage::AnsiToUnicode(code));
        if (++k == key.size())
            k = 0;
    }
    return result;
}

} // namespace TextScramble
