#pragma once
// Replace All of the text editor: every occurrence of a search text, in one pass from left to right that
// never searches inside a replacement it has just put in.

#include <QString>
#include <limits>
#include <optional>

namespace ReplaceAll {

// The first fromPos - 1 characters of source, then replacement, then what follows the length characters from
// fromPos on (positions count from 1). A span that leaves the source is cut to it.
QString ReplaceFun(const QString& source, qsizetype fromPos, qsizetype length, const QString& replacement);

// The text with every occurrence replaced; case-blind matching folds character by character, so a match is
// as long as the search text. An empty search text changes nothing. No value when the result would not
// fit in maxLength characters or memory runs out: the caller reports that and keeps its text.
std::optional<QString> ReplaceAllIn(const QString& text, const QString& search, const QString& replacement,
                                    bool caseSensitive,
                                    qsizetype maxLength = std::numeric_limits<qsizetype>::max());

} // namespace ReplaceAll
