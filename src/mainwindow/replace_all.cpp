/*
 * Matches are found from left to right and the result is assembled from the untouched stretches
 * between them, with the length checked before each piece is added.
 */
#include "mainwindow/replace_all.h"

#include <algorithm>
#include <new>

namespace ReplaceAll {

QString ReplaceFun(const QString& source, qsizetype fromPos, qsizetype length, const QString& replacement)
{
    // With "abcdef", fromPos 3 and length 2, start is 2 and end is 4, so "X" gives "abXef".
    const qsizetype start = std::clamp<qsizetype>(fromPos - 1, 0, source.size());
    const qsizetype end = std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), start, source.size());
    return source.left(start) + replacement + source.mid(end);
}

std::optional<QString> ReplaceAllIn(const QString& text, const QString& search, const QString& replacement,
                                    bool caseSensitive, qsizetype maxLength)
{
    // An empty search text would be found at from again and again, and the loop would never end.
    if (search.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    try {
        // Built in one piece rather than by ReplaceFun on each match, which would copy the whole text each time.
        QString result;
        qsizetype from = 0;
        for (qsizetype found = text.indexOf(search, from, cs); found >= 0; found = text.indexOf(search, from, cs)) {
            const qsizetype grown = result.size() + (found - from) + replacement.size();
            if (grown > maxLength)
                return std::nullopt;
            result += QStringView(text).mid(from, found - from);
            result += replacement;
            // Going on behind the whole match keeps matches from overlapping: "aa" in "aaa" is
            // replaced once and the last "a" stays.
            from = found + search.size();
        }
        if (result.size() + (text.size() - from) > maxLength)
            return std::nullopt;
        result += QStringView(text).mid(from);
        return result;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace ReplaceAll
