/*
 * Turns A1 text into a Range and back. Parsing splits the text at the colon, reads each side into
 * a column and a row with 0 for a half that is absent, requires both sides to have the same form,
 * and then orders and bounds the block. Printing writes the corners out again.
 */
#include "platform/grid_address.h"

#include <algorithm>

namespace Grid {

namespace {

int ParseRowNumber(QStringView digits)
{
    // Nine digits are at most 999999999, which fits an int, so the loop cannot overflow. 0 can
    // stand for failure because rows start at 1.
    if (digits.isEmpty() || digits.size() > 9)
        return 0;
    int n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// One side of an address: letters, digits or both, each with an optional "$".
struct AddressPart {
    int column = 0;
    int row = 0;
    bool ok = false;
};

AddressPart ParsePart(QStringView part)
{
    AddressPart result;
    int i = 0;
    if (i < part.size() && part[i] == u'$')
        ++i;
    int letterStart = i;
    while (i < part.size() && part[i].isLetter() && part[i].unicode() < 128)
        ++i;
    QStringView letters = part.mid(letterStart, i - letterStart);
    if (i < part.size() && part[i] == u'$')
        ++i;
    QStringView digits = part.mid(i);
    if (!letters.isEmpty()) {
        result.column = ColumnNumber(letters);
        if (result.column == 0)
            return result;
    }
    if (!digits.isEmpty()) {
        result.row = ParseRowNumber(digits);
        if (result.row == 0)
            return result;
    }
    result.ok = !letters.isEmpty() || !digits.isEmpty();
    return result;
}

} // namespace

int ColumnNumber(QStringView letters)
{
    // Three letters reach at most "ZZZ", 18278; the caller compares the result with the real sheet
    // width.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (QChar c : letters) {
        char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        // Base 26 with digits 1 to 26 and no zero: "AB" is 1 * 26 + 2 = 28.
        n = n * 26 + (u - u'A' + 1);
    }
    return n;
}

QString ColumnName(int column)
{
    QString name;
    while (column > 0) {
        // Taking 1 off first makes Z a digit of its own: 52 gives rest 25, "Z", then 51 / 26 = 1,
        // "A", so the name is "AZ".
        int rest = (column - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

std::optional<Range> ParseAddress(QStringView address, int rowCount, int columnCount)
{
    address = address.trimmed();
    if (address.isEmpty())
        return std::nullopt;
    const qsizetype colon = address.indexOf(u':');
    // Without a colon both sides are the whole address, so "B1" comes out as a block of one cell.
    QStringView first = colon < 0 ? address : address.left(colon);
    QStringView second = colon < 0 ? address : address.mid(colon + 1);
    if (second.contains(u':'))
        return std::nullopt;
    AddressPart a = ParsePart(first);
    AddressPart b = ParsePart(second);
    if (!a.ok || !b.ok)
        return std::nullopt;
    Range r;
    const bool aWholeColumn = a.row == 0, bWholeColumn = b.row == 0;
    const bool aWholeRow = a.column == 0, bWholeRow = b.column == 0;
    // Both sides must name the same kind of thing: "A:3" and "B2:D" are refused here.
    if (aWholeColumn != bWholeColumn || aWholeRow != bWholeRow)
        return std::nullopt;
    if (aWholeColumn) {  // "D:D": whole columns
        if (colon < 0)
            return std::nullopt;
        // Corners may come in either order, so "E:D" gives the same block as "D:E". It spans every
        // row, and AddressOf prints it with row numbers, such as "D1:E10000".
        r = Range::Block(1, std::min(a.column, b.column), rowCount, std::max(a.column, b.column));
    } else if (aWholeRow) {  // "3:3": whole rows
        if (colon < 0)
            return std::nullopt;
        r = Range::Block(std::min(a.row, b.row), 1, std::max(a.row, b.row), columnCount);
    } else {
        r = Range::Block(std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                         std::max(a.column, b.column));
    }
    if (r.bottom > rowCount || r.right > columnCount)
        return std::nullopt;
    return r;
}

QString AddressOf(const Range& range)
{
    if (!range.IsValid())
        return QString();
    QString first = ColumnName(range.left) + QString::number(range.top);
    if (range.IsSingleCell())
        return first;
    return first + u':' + ColumnName(range.right) + QString::number(range.bottom);
}

} // namespace Grid
