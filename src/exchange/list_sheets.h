#pragma once
// The sheets and shared values that the XML writer and reader both work on.

#include <QString>

namespace Grid {
class GridModel;
}

namespace ImportExport {

struct ListSheets {
    Grid::GridModel& cast;
    Grid::GridModel& crew;
    const Grid::GridModel& crewRoles;  // SheetCrewRoles
    QString& xmlBuffer;
    bool& castChanged;
    bool& crewChanged;
    bool& roleSwitch;
};

} // namespace ImportExport
