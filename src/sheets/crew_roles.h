#pragma once
// The crew sheet's two credit columns: D the English credit subtype, E the same in the crew-role language.
// One of them is shown at a time. And the role picked from a crew-role list, written into both.

#include "platform/grid_address.h"

#include <QHash>
#include <QString>

namespace Grid {
class GridModel;
}

namespace Sheets {

// Shows the given credit column and hides the other; both keep their widths.
void ShowCreditColumn(Grid::GridModel& crew, int shown);

// Shows the given credit column in the place of the other. Only when the shown column changes does the new
// one take the width of the one shown until then; a column that stays shown, or stays hidden, keeps its own.
void SwitchCreditColumn(Grid::GridModel& crew, int shown);

// The table column of a crew-role language ("1" English to "7" Brazilian Portuguese, as CrewRoleColumn
// holds it): B to H; English for anything else.
int CrewRoleTableColumn(int roleLanguage);

// Writes crew-role table entry `index` (from 0, table row 2 + index) into the selected crew rows: D the
// English subtype, E the role in the role language. It writes only list rows: in a selection of several
// rows, those holding a name that are no divider; a single row also before its name is typed. An index
// outside the table writes nothing. Returns the number of rows written.
int WriteCrewRole(Grid::GridModel& crew, const Grid::GridModel& roles, const Grid::Range& selection, int index,
                  int roleLanguage);

// The crew-role table's subtypes with their texts in one role language (CrewRoleColumn's "1" to "7"), the
// first table row of a subtype first; a subtype the table lacks, or a language outside it, has "".
class CrewRoleTable {
public:
    CrewRoleTable(const Grid::GridModel& crewRoles, const QString& crewRoleColumn);
    QString Lookup(const QString& subtype) const { return localized_.value(subtype); }

private:
    QHash<QString, QString> localized_;
};

// Column E of rows top to bottom follows what column D holds, as an import fills it. For credits that
// reached D other than by a pick (a pasted or cleared block), so that the shown column never differs from
// what is exchanged.
void FillLocalizedCredits(Grid::GridModel& crew, const CrewRoleTable& roles, int top, int bottom);

} // namespace Sheets
