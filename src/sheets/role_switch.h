#pragma once
// The cast sheet's two column orders: name first (First, Middle, Last, Role) and role first (Role, First,
// Middle, Last), and the rotation between them.

#include <QString>

namespace Grid {
class GridModel;
}

namespace Sheets {

// The order the cast sheet actually stands in. It is kept with the sheet itself, so that a rotation into
// the order already in place is recognised and changes nothing.
bool IsRoleFirstOrder(const Grid::GridModel& cast);

// Rotates columns A to D of rows 3 to the last data row, with their widths, into the given order; repaints
// the name colours when colorNames is set. Values move, row fills and cell fonts stay. Returns whether it
// moved anything (false when the sheet already stands in that order).
bool RotateCastColumns(Grid::GridModel& cast, bool intoRoleFirst, bool colorNames);

// The order switch as the main window runs it. mode "Yes" asks for role first, otherwise the direction
// follows roleSwitch: role first while it is False, name first while it is True. With changeFlag,
// roleSwitch takes the order asked for.
void RoleSwitchSub(Grid::GridModel& cast, bool& roleSwitch, bool changeFlag, const QString& mode, bool colorNames);

// Puts the cast sheet into name-first order for the time it lives and back into the order the user chose
// when it ends, however the scope is left.
class NameFirstScope {
public:
    NameFirstScope(Grid::GridModel& cast, bool& roleSwitch, bool colorNames);
    ~NameFirstScope();
    NameFirstScope(const NameFirstScope&) = delete;
    NameFirstScope& operator=(const NameFirstScope&) = delete;

private:
    Grid::GridModel& cast_;
    bool& roleSwitch_;
    bool colorNames_;
};

} // namespace Sheets
