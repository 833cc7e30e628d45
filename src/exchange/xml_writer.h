#pragma once
// The writer of the cast/crew XML: turns the active list into DVD Profiler's exchange text, tidying the
// sheet on its way (edge blanks, merged duplicates, red cut roles) and reporting every data problem.

#include "exchange/list_sheets.h"

#include <QString>
#include <functional>

namespace Grid {
class GridModel;
}

namespace ImportExport {

// The check marks the writer reads.
struct ExportOptions {
    bool profiler3Mode = true;     // mProfiler3Mode: attribute form
    bool exportResetsFlag = true;  // menu_exportresetsflag: "No Warning after Export"
    bool removeSpaces = true;      // menu_removespaces
    bool colorNames = false;       // menu_colornames, for the order switch
};

// What the writer works on and the shared values it reads and writes.
struct ExportTarget : ListSheets {
    bool castViewActive = true;
    // True only while the batch window is open, visible and its voice box is ticked; it never opens it.
    std::function<bool()> batchVoiceHandling;
};

// Writes the active list into xmlBuffer, in the attribute form while profiler3Mode is set and the element
// form otherwise. Always writes; problems are shown as messages. On return the cast sheet stands in the
// order roleSwitch names and its screen updating is on, however the call ends.
void ExportXml(ExportTarget& target, const ExportOptions& options);

// Removes blanks at both edges of columns A to D, from the first data row down to the first row whose
// column A is empty. Only cells that change are written.
void TrimSheetSpaces(Grid::GridModel& sheet);

// Element form, cast: merges each person's later rows into the first one (roles joined with "/") and
// deletes the later rows. Divider rows are never merged.
void DuplicateMerge(Grid::GridModel& cast, bool voiceHandling);

// Element form, crew: deletes each row that repeats an earlier row of the same block in columns A to D.
// Divider rows stay.
void CrewDuplicatePass(Grid::GridModel& crew);

// The row's name as the messages show it: first, the middle name when there is one, then the last name,
// separated by blanks.
QString RowName(const QString& first, const QString& middle, const QString& last);

} // namespace ImportExport
