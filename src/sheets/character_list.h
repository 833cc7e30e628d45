#pragma once
// The entries of the character picker.

#include <QStringList>

namespace Grid {
class GridModel;
}

namespace Sheets {

// Column B of the character table from row 1 down to its first empty cell, in the order of a sorted list
// box: the user's locale, letter case ignored; letters equal but for their case come in the locale's case order.
QStringList SortedCharacters(const Grid::GridModel& charSet);

} // namespace Sheets
