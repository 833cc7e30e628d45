#pragma once
// A1 addresses of a grid: the Range they name, column letters and the parse and print of "B1", "A4:E10000",
// "D:D" and "3:3".

#include <QString>
#include <QStringView>
#include <optional>

namespace Grid {

inline constexpr int MaxRows = 10000;
inline constexpr int MaxColumns = 26;  // A to Z

// A block of cells, 1-based, inclusive. A default Range is invalid; operations ignore invalid ranges.
struct Range {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    static constexpr Range Cell(int row, int column) { return {row, column, row, column}; }
    static constexpr Range Block(int top, int left, int bottom, int right) { return {top, left, bottom, right}; }

    constexpr bool IsValid() const { return top >= 1 && left >= 1 && bottom >= top && right >= left; }
    // Row and column of the first cell.
    constexpr int Row() const { return top; }
    constexpr int Column() const { return left; }
    constexpr int RowCount() const { return IsValid() ? bottom - top + 1 : 0; }
    constexpr int ColumnCount() const { return IsValid() ? right - left + 1 : 0; }
    constexpr bool Contains(int row, int column) const
    {
        return IsValid() && row >= top && row <= bottom && column >= left && column <= right;
    }
    constexpr bool IsSingleCell() const { return IsValid() && top == bottom && left == right; }
    // The block moved by rows and columns; may leave the sheet (then invalid).
    constexpr Range Offset(int rows, int columns) const
    {
        return {top + rows, left + columns, bottom + rows, right + columns};
    }
    // The first cell alone.
    constexpr Range FirstCell() const { return Cell(top, left); }
    constexpr bool operator==(const Range&) const = default;
};

// "A" -> 1, "Z" -> 26, "AA" -> 27; 0 for anything else.
int ColumnNumber(QStringView letters);
// 1 -> "A", 27 -> "AA"; "" for 0 or less.
QString ColumnName(int column);

// "B1", "A4:E10000", "D:D", "D:E", "3:3", "4:10", "$B$1"; checked against the given size. No value for
// anything else.
std::optional<Range> ParseAddress(QStringView address, int rowCount = MaxRows, int columnCount = MaxColumns);
// The A1 text of a range: "B1" for one cell, "A4:E10000" otherwise.
QString AddressOf(const Range& range);

} // namespace Grid
