#pragma once
// The two read-only reference tables of the main window: the crew roles with their credit types and their
// names in seven languages, and the entity/character pairs of the cast/crew XML.

namespace Grid {
class GridModel;
}

namespace Sheets {

// SheetCrewRoles: row 1 names the languages in B to H, rows 2 to 29 hold the roles (A the credit type, B the
// English subtype, C to H German, Dutch, Portuguese, French, Italian, Brazilian Portuguese); row 30 is empty.
inline constexpr int CrewRoleCount = 28;
inline constexpr int CrewRoleLanguageCount = 7;
inline constexpr int FirstCrewRoleRow = 2;
// CharSet: rows 1 to 105, A the entity as written in the XML, B its character; row 106 is empty.
inline constexpr int CharSetCount = 105;

void FillSheetCrewRoles(Grid::GridModel& table);
void FillCharSet(Grid::GridModel& table);

} // namespace Sheets
