/*
 * Paints whole column blocks in one font colour each without reading any cell, so the empty rows
 * below the list are painted too. Each colouring function opens its UpdateBatch before the first
 * colour call, so that the batch spans them all.
 */
#include "sheets/name_colors.h"

namespace Sheets {

using Grid::Range;

namespace {

// Starts at the first data row, so the title and heading cells keep their colours.
Range ListColumns(int left, int right)
{
    return Range::Block(FirstDataRow, left, LastDataRow, right);
}

} // namespace

void ColorCrewNames(Grid::GridModel& crew, bool enable)
{
    Grid::UpdateBatch batch(crew);
    if (!enable) {
        crew.SetFontColorIndex(ListColumns(1, LocalizedCreditColumn), 0);
        return;
    }
    crew.SetFontColorIndex(ListColumns(CrewNameColumns.firstName, CrewNameColumns.firstName), NameColors.firstName);
    crew.SetFontColorIndex(ListColumns(CrewNameColumns.middleName, CrewNameColumns.middleName), NameColors.middleName);
    crew.SetFontColorIndex(ListColumns(CrewNameColumns.lastName, CrewNameColumns.lastName), NameColors.lastName);
    crew.SetFontColorIndex(ListColumns(CreditSubtypeColumn, LocalizedCreditColumn), NameColors.role);
}

void ColorCastNames(Grid::GridModel& cast, bool enable, CastColumnOrder order)
{
    Grid::UpdateBatch batch(cast);
    if (!enable) {
        // Both column orders fill the same four columns, so clearing need not look at the order.
        cast.SetFontColorIndex(ListColumns(1, 4), 0);
        return;
    }
    // Name first puts the first name in column 1 and the role in 4; role first puts the role in 1
    // and the first name in 2.
    const CastColumns columns = CastColumnsOf(order);
    cast.SetFontColorIndex(ListColumns(columns.firstName, columns.firstName), NameColors.firstName);
    cast.SetFontColorIndex(ListColumns(columns.middleName, columns.middleName), NameColors.middleName);
    cast.SetFontColorIndex(ListColumns(columns.lastName, columns.lastName), NameColors.lastName);
    cast.SetFontColorIndex(ListColumns(columns.role, columns.role), NameColors.role);
}

} // namespace Sheets
