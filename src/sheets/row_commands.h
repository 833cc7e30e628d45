#pragma once
// The row commands of a cast or crew sheet: insert, delete, move, fill down, mark and sort whole rows of the
// selection, the title fields one sheet takes from the other, and emptying a sheet. None of them touches the
// title rows and headings (rows 1 to 3): a selection that starts there is refused.

#include "platform/grid_model.h"
#include "sheets/sheet_model.h"

#include <QString>

#include <optional>

namespace Sheets {

// Inserts as many empty whole rows above the selection as it has rows. Refused (false) for a selection
// starting in rows 1 to 3, and when the rows pushed off the bottom of the sheet hold anything.
bool InsertLines(Grid::GridModel& sheet, const Grid::Range& selection);
// Deletes the selection's whole rows; the rows below move up. Refused for a selection starting in rows 1 to 3.
bool DeleteLines(Grid::GridModel& sheet, const Grid::Range& selection);

// Moves the selection's whole rows, with their values, fills and fonts, one row up (delta -1) or down
// (delta 1); the neighbour row crosses to the other side. Returns the moved rows in the active column, to
// be selected, or no value when refused: up from row 4 or less, down from row 3 or less or off the sheet.
std::optional<Grid::Range> MoveLines(Grid::GridModel& sheet, const Grid::Range& selection, int activeColumn,
                                     int delta);

// Fills the selection down from its first row, values and fonts; one row takes the row above it. Refused for
// a one-row selection above row 5 and a longer one starting above row 4, so no heading is copied.
bool CopyContentAbove(Grid::GridModel& sheet, const Grid::Range& selection);

// Toggles the mark fill of each selected list row: marked rows lose it, the others get it.
void ToggleLineMarks(Grid::GridModel& sheet, const Grid::Range& selection);

// Sorts the selection's whole rows of the cast sheet by last, first and middle name, stable. Refused for a
// selection starting in rows 1 to 3.
bool SortByNames(Grid::GridModel& cast, const Grid::Range& selection, CastColumnOrder order);

// The title, original title and air date of one sheet into the other; the episode number stays.
void CopyTitleFields(const Grid::GridModel& from, Grid::GridModel& to);

// The list rows emptied of values, fills and font colours in three block assignments; the title cell takes
// the placeholder and the original title is emptied. The episode number and air date stay.
void EmptySheet(Grid::GridModel& sheet, const QString& titlePlaceholder);

} // namespace Sheets
