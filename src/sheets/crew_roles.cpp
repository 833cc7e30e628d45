/*
 * Keeps the crew sheet's two credit columns in step, both in which one is shown and in what they
 * hold. WriteCrewRole fills the two from one table row, while FillLocalizedCredits derives E from
 * the subtype already in D, through a CrewRoleTable built beforehand. Both writers stay within the
 * sheet's data rows.
 */
#include "sheets/crew_roles.h"

#include "platform/grid_model.h"
#include "sheets/reference_tables.h"
#include "sheets/sheet_model.h"

#include <algorithm>

namespace Sheets {

namespace {

int OtherCreditColumn(int column)
{
    return column == CreditSubtypeColumn ? LocalizedCreditColumn : CreditSubtypeColumn;
}

} // namespace

void ShowCreditColumn(Grid::GridModel& crew, int shown)
{
    crew.SetColumnHidden(OtherCreditColumn(shown), true);
    crew.SetColumnHidden(shown, false);
}

void SwitchCreditColumn(Grid::GridModel& crew, int shown)
{
    const int other = OtherCreditColumn(shown);
    // A copy from a column that is not on screen would hand on a width the user never saw.
    if (crew.ColumnHidden(shown) && !crew.ColumnHidden(other)) {
        const double width = crew.ColumnWidth(other);
        // A width of 0 is not passed on: the column to be shown then keeps its own.
        if (width > 0)
            crew.SetColumnWidth(shown, width);
    }
    ShowCreditColumn(crew, shown);
}

int CrewRoleTableColumn(int roleLanguage)
{
    // Language 7 gives column 8, which is H; 0 or 9 falls back to 1 and so to column 2.
    return 1 + (roleLanguage >= 1 && roleLanguage <= CrewRoleLanguageCount ? roleLanguage : 1);
}

int WriteCrewRole(Grid::GridModel& crew, const Grid::GridModel& roles, const Grid::Range& selection, int index,
                  int roleLanguage)
{
    if (!selection.IsValid() || index < 0 || index >= CrewRoleCount)
        return 0;
    const int tableRow = FirstCrewRoleRow + index;
    const QString subtype = roles.Value(tableRow, 2);
    const QString localized = roles.Value(tableRow, CrewRoleTableColumn(roleLanguage));
    const bool oneRow = selection.RowCount() == 1;
    Grid::UpdateBatch batch(crew);
    int written = 0;
    const int last = std::min(selection.bottom, std::min(crew.RowCount(), LastDataRow));
    for (int row = std::max(selection.top, FirstDataRow); row <= last; ++row) {
        // A skipped row does not end the loop, so names below a gap still get the role.
        if (!oneRow && (ListEndsAtEmptyNames(crew, row) || DividerRow(crew, row, CreditSubtypeColumn)))
            continue;
        crew.SetValue(row, CreditSubtypeColumn, subtype);
        crew.SetValue(row, LocalizedCreditColumn, localized);
        ++written;
    }
    return written;
}

CrewRoleTable::CrewRoleTable(const Grid::GridModel& crewRoles, const QString& crewRoleColumn)
{
    // A text that is no number becomes 0, and each subtype then maps to an empty text.
    const int offset = crewRoleColumn.toInt();
    for (int row = FirstCrewRoleRow; !crewRoles.Value(row, 2).isEmpty(); ++row) {
        const QString subtype = crewRoles.Value(row, 2);
        if (!localized_.contains(subtype))
            localized_.insert(subtype, offset >= 1 ? crewRoles.Value(row, 1 + offset) : QString());
    }
}

void FillLocalizedCredits(Grid::GridModel& crew, const CrewRoleTable& roles, int top, int bottom)
{
    Grid::UpdateBatch batch(crew);
    const int last = std::min(bottom, std::min(crew.RowCount(), LastDataRow));
    // A subtype the table lacks empties E, so no earlier text stays beside it.
    for (int row = std::max(top, FirstDataRow); row <= last; ++row)
        crew.SetValue(row, LocalizedCreditColumn, roles.Lookup(crew.Value(row, CreditSubtypeColumn)));
}

} // namespace Sheets
