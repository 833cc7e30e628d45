/*
 * Edits whole rows of a grid sheet on behalf of a selection. The commands that return a result
 * check the selection first and refuse before anything changes; marking clips the selection
 * instead. The sheet model does the shifting, filling and sorting, and nothing is kept here
 * between calls.
 */
#include "sheets/row_commands.h"


#include <algorithm>

namespace Sheets {

using Grid::Range;

namespace {

bool StartsInList(const Range& selection)
{
    return selection.IsValid() && selection.top >= FirstDataRow;
}

bool RowsEmpty(const Grid::GridModel& sheet, int first, int last)
{
    for (int row = first; row <= last; ++row)
        for (int column = 1; column <= sheet.ColumnCount(); ++column)
            if (!sheet.Value(row, column).isEmpty())
                return false;
    return true;
}

} // namespace

bool InsertLines(Grid::GridModel& sheet, const Range& selection)
{
    if (!StartsInList(selection))
        return false;
    // The count is cut to the rows from the selection's top to the sheet's end. On a 100-row
    // sheet, a selection of rows 10 to 12 gives 3, so rows 98 to 100 must be empty.
    const int count = std::min(selection.RowCount(), sheet.RowCount() - selection.top + 1);
    // Rows pushed past the last row would be lost.
    if (!RowsEmpty(sheet, sheet.RowCount() - count + 1, sheet.RowCount()))
        return false;
    sheet.InsertRows(selection.top, count);
    return true;
}

bool DeleteLines(Grid::GridModel& sheet, const Range& selection)
{
    if (!StartsInList(selection))
        return false;
    sheet.DeleteRows(selection.top, selection.RowCount());
    return true;
}

std::optional<Range> MoveLines(Grid::GridModel& sheet, const Range& selection, int activeColumn, int delta)
{
    if (!StartsInList(selection) || (delta != 1 && delta != -1))
        return std::nullopt;
    const int top = selection.top + delta;
    const int bottom = selection.bottom + delta;
    // The row that changes places with the block is the new top (up) or new bottom (down), so this
    // check covers it too. Rows 4 to 6 moved up give top 3 and are refused.
    if (top < FirstDataRow || bottom > std::min(sheet.RowCount(), LastDataRow))
        return std::nullopt;
    Grid::UpdateBatch batch(sheet);
    sheet.MoveRows(selection.top, selection.RowCount(), delta);
    return Range::Block(top, activeColumn, bottom, activeColumn);
}

bool CopyContentAbove(Grid::GridModel& sheet, const Range& selection)
{
    if (!selection.IsValid())
        return false;
    // A single row is filled from the row above, so row 4 would take the headings of row 3. A
    // longer selection is filled from its own first row, so it may start at row 4.
    const int firstAllowed = selection.RowCount() == 1 ? FirstDataRow + 1 : FirstDataRow;
    if (selection.top < firstAllowed)
        return false;
    sheet.FillDown(selection);
    return true;
}

void ToggleLineMarks(Grid::GridModel& sheet, const Range& selection)
{
    if (!selection.IsValid())
        return;
    Grid::UpdateBatch batch(sheet);
    // Rows 2 to 5 toggle only 4 and 5. Each row is judged by its own fill, so a mixed selection is
    // inverted, not made uniform.
    for (int row = std::max(selection.top, FirstDataRow); row <= selection.bottom; ++row)
        sheet.SetFill(Range::Cell(row, 1), sheet.RowFill(row) == MarkLineColor ? 0 : MarkLineColor);
}

bool SortByNames(Grid::GridModel& cast, const Range& selection, CastColumnOrder order)
{
    if (!StartsInList(selection))
        return false;
    // The order must be the one the sheet stands in: the sort keys are columns 3, 1, 2 with names
    // first, but 4, 2, 3 with the role first.
    const CastColumns columns = CastColumnsOf(order);
    // As three stable sorts by middle, first and last name, in one pass.
    cast.SortRows(selection.top, selection.bottom, {columns.lastName, columns.firstName, columns.middleName});
    return true;
}

void CopyTitleFields(const Grid::GridModel& from, Grid::GridModel& to)
{
    for (const Range& cell : {TitleCell, OriginalTitleCell, AirDateCell})
        to.SetValue(cell, from.Value(cell));
}

void EmptySheet(Grid::GridModel& sheet, const QString& titlePlaceholder)
{
    Grid::UpdateBatch batch(sheet);
    sheet.SetValue(DataArea, QString());
    sheet.SetFill(DataArea, 0);
    sheet.SetFontColor(DataArea, 0);
    sheet.SetValue(TitleCell, titlePlaceholder);
    sheet.SetValue(OriginalTitleCell, QString());
}

} // namespace Sheets
