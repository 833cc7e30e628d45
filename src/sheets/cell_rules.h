#pragma once
// The rules of a typed entry in the cast and crew sheets: the lengths DVD Profiler accepts per cell, trailing
// blanks, the episode number shared by both sheets, the caption that follows the title cell, and which cells
// the line commands and the editor take.

#include "platform/grid_model.h"
#include "sheets/sheet_model.h"

#include <QString>

#include <optional>

namespace Sheets {

// A typed entry as its sheet stores it.
struct TypedEntry {
    QString value;
    std::optional<int> toldLimit;  // set when the entry was cut: the length to tell the user of
    bool plainFont = false;        // a cut role loses its colour
};

// Trailing blanks dropped and the entry cut to the length DVD Profiler accepts in its cell: 25 for a name, 40
// for a divider's caption, 40 for a role beside room for " (voice)" and " (uncredited)" (the user is told of
// 40), 65 for the title (100 for the cast title in Profiler 3 Mode). A cut never splits a character that
// takes two UTF-16 units.
TypedEntry CastEntry(const Grid::GridModel& cast, const Grid::Range& cell, const QString& typed, bool roleSwitch,
                     bool profiler3);
TypedEntry CrewEntry(const Grid::Range& cell, const QString& typed);

// The caption while the title cell holds this title: the title itself, or the default title when it is empty.
QString CaptionForTitle(const QString& title, const QString& defaultWindowTitle);

// Starting to edit a cell that holds the episode number raises it by one; the episode cell itself is such a
// cell. An episode number that is no number stays as it is.
void RaiseEpisodeNumber(Grid::GridModel& sheet, const QString& startedValue);
void CopyEpisodeNumber(const Grid::GridModel& from, Grid::GridModel& to);

// Whether a cell lies in the list rows, below the column headings: only there do the line commands apply.
constexpr bool InListRows(int row)
{
    return row > ColumnHeaderRow;
}

// The crew sheet's localized credit type and the columns right of it are shown, not exchanged: not edited.
bool CrewCellEditable(const Grid::Range& cell);

} // namespace Sheets
