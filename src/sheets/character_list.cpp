/*
 * Copies column B of the character table up to its first empty cell and sorts the copy, leaving
 * the table as it was.
 */
#include "sheets/character_list.h"

#include "platform/grid_model.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace Sheets {

QStringList SortedCharacters(const Grid::GridModel& charSet)
{
    QStringList characters;
    for (int row = 1; row <= charSet.RowCount() && !charSet.Value(row, 2).isEmpty(); ++row)
        characters.append(charSet.Value(row, 2));
    QCollator blind{QLocale()};
    blind.setCaseSensitivity(Qt::CaseInsensitive);
    QCollator cased{QLocale()};
    // Letters equal but for their case still come in one order, whatever the table's.
    std::sort(characters.begin(), characters.end(), [&](const QString& a, const QString& b) {
        if (const int order = blind.compare(a, b))
            return order < 0;
        if (const int order = cased.compare(a, b))
            return order < 0;
        // Strings that both collators call equal are told apart by their code units, so the result
        // does not depend on std::sort, which is not stable.
        return a < b;
    });
    return characters;
}

} // namespace Sheets
