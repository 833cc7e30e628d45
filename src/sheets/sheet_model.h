#pragma once
// The layout of the cast and crew sheets: the named cells and rows, the two cast column orders, the crew
// credit columns, divider rows, the colours, the list-end rules, the start-up state and the list flags.

#include "platform/grid_model.h"

#include <QStringView>

namespace Grid {
class GridView;
}

namespace Sheets {

using Grid::Range;

inline constexpr Range TitleCell = Range::Cell(1, 2);          // B1
inline constexpr Range OriginalTitleCell = Range::Cell(1, 4);  // D1
inline constexpr Range EpisodeNoCell = Range::Cell(2, 2);      // B2
inline constexpr Range AirDateCell = Range::Cell(2, 4);        // D2
inline constexpr int ColumnHeaderRow = 3;
inline constexpr int FirstDataRow = 4;
inline constexpr int LastDataRow = 10000;
// The list rows as the block operations address them: A4:E10000.
inline constexpr Range DataArea = Range::Block(FirstDataRow, 1, LastDataRow, 5);

// Crew sheet: D the English credit subtype (exchanged), E the same in the crew-role language (display only).
inline constexpr int CreditSubtypeColumn = 4;
inline constexpr int LocalizedCreditColumn = 5;

// The role column's text that makes a data row a divider; its caption stands in the FirstName column.
inline constexpr QStringView Divider = u"Divider";

// The two column orders of the cast sheet; RoleSwitch tells which one stands.
enum CastColumnOrder { NameFirstOrder, RoleFirstOrder };

struct CastColumns {
    int firstName;
    int middleName;
    int lastName;
    int role;
};

constexpr CastColumnOrder CastOrderOf(bool roleSwitch)
{
    return roleSwitch ? RoleFirstOrder : NameFirstOrder;
}

constexpr CastColumns CastColumnsOf(CastColumnOrder order)
{
    return order == RoleFirstOrder ? CastColumns{2, 3, 4, 1} : CastColumns{1, 2, 3, 4};
}

// The crew sheet has one order.
inline constexpr CastColumns CrewNameColumns{1, 2, 3, CreditSubtypeColumn};

// True when the row's role column holds exactly "Divider".
bool DividerRow(const Grid::GridModel& sheet, int row, int roleColumn);

// Font colour indexes of the name colouring (palette: 5 blue, 3 red, 10 green, 0 plain).
struct NameColorIndexes {
    int firstName;
    int middleName;
    int lastName;
    int role;
};
inline constexpr NameColorIndexes NameColors{5, 3, 10, 0};
// Fill colour index of a marked row.
inline constexpr int MarkLineColor = 35;

// The row's first, middle and last name cells, in the given column order, are all empty.
bool NamesEmpty(const Grid::GridModel& sheet, int row, const CastColumns& names);

// List-end rules: a reader's list ends above the first data row for which its rule holds.
// Columns A, B and C are all empty (the XML writer, the reader's append position, the batch modes).
bool ListEndsAtEmptyNames(const Grid::GridModel& sheet, int row);
// Column A is empty (printing, trimming before export, the writer's duplicate search).
bool ListEndsAtEmptyColumnA(const Grid::GridModel& sheet, int row);
// Columns A and B are both empty (the role-order switch's apostrophe protection).
bool ListEndsAtEmptyColumnsAB(const Grid::GridModel& sheet, int row);
// The first row from FirstDataRow on for which the rule holds; LastDataRow + 1 when none does.
int ListEndRow(const Grid::GridModel& sheet, bool (*rule)(const Grid::GridModel&, int));

// The state both credit grids start in, as stored with the main window: worksheet name, title bar, frozen
// rows 1 to 3, B1 selected, the labels and headings of rows 1 to 3 with their bold and right alignment, the
// column widths (A to C 20, D 40 characters; crew E the default 8.43), and for the cast sheet black text in
// columns A to D.
void SetUpSheetCast(Grid::GridView& sheet);
void SetUpSheetCrew(Grid::GridView& sheet);

// The episode number one higher (a cleared list, an edit started on it); an empty one or one that is no
// number stays.
void StepEpisodeNumber(Grid::GridModel& sheet);

// The program-wide list flags, owned by the main window.
struct SheetState {
    // The list was changed since it was loaded, cleared or saved.
    bool CastChanged = false;
    bool CrewChanged = false;
    bool& Changed(bool cast) { return cast ? CastChanged : CrewChanged; }
    // True while the cast list is the active list; only the view switch writes it.
    bool CastViewActive = false;
};

} // namespace Sheets
