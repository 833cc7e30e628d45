#include "sheets/role_switch.h"

#include "platform/grid_model.h"
#include "sheets/name_colors.h"
#include "sheets/sheet_model.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

namespace Sheets {

namespace {

// The order lives on the model object, the one thing that moves with the sheet it describes.
constexpr char OrderProperty[] = "roleFirstOrder";

// The width that passes through the scratch column is held as a 16-bit whole number.
double WholeWidth(double chars)
{
    return std::clamp(std::nearbyint(chars), -32768.0, 32767.0);
}

} // namespace

bool IsRoleFirstOrder(const Grid::GridModel& cast)
{
    return cast.property(OrderProperty).toBool();
}

bool RotateCastColumns(Grid::GridModel& cast, bool intoRoleFirst, bool colorNames)
{
    if (IsRoleFirstOrder(cast) == intoRoleFirst)
        return false;

    Grid::UpdateBatch batch(cast);

    // Headings move with the data; the title rows stay. With screen updating off this is one update.
    for (int row = ColumnHeaderRow; row <= LastDataRow; ++row) {
        QString cells[4] = {cast.Value(row, 1), cast.Value(row, 2), cast.Value(row, 3), cast.Value(row, 4)};
        if (cells[0].isEmpty() && cells[1].isEmpty() && cells[2].isEmpty() && cells[3].isEmpty())
            continue;
        if (intoRoleFirst)
            std::rotate(cells, cells + 3, cells + 4);  // Role, First, Middle, Last
        else
            std::rotate(cells, cells + 1, cells + 4);  // First, Middle, Last, Role
        for (int column = 1; column <= 4; ++column)
            cast.SetValue(row, column, cells[column - 1]);
    }

    const double a = cast.ColumnWidth(1), b = cast.ColumnWidth(2), c = cast.ColumnWidth(3), d = cast.ColumnWidth(4);
    const double widths[4] = {intoRoleFirst ? d : b, intoRoleFirst ? WholeWidth(a) : c, intoRoleFirst ? b : d,
                              intoRoleFirst ? c : WholeWidth(a)};
    for (int column = 1; column <= 4; ++column)
        cast.SetColumnWidth(column, widths[column - 1]);

    if (colorNames)
        ColorCastNames(cast, true, CastOrderOf(intoRoleFirst));

    cast.setProperty(OrderProperty, intoRoleFirst);
    return true;
}

void RoleSwitchSub(Grid::GridModel& cast, bool& roleSwitch, bool changeFlag, const QString& mode, bool colorNames)
{
    const bool intoRoleFirst = mode == u"Yes" || !roleSwitch;
    if (changeFlag)
        roleSwitch = intoRoleFirst;
    RotateCastColumns(cast, intoRoleFirst, colorNames);
}

NameFirstScope::NameFirstScope(Grid::GridModel& cast, bool& roleSwitch, bool colorNames)
    : cast_(cast), roleSwitch_(roleSwitch), colorNames_(colorNames)
{
    if (roleSwitch_)
        RoleSwitchSub(cast_, roleSwitch_, false, QStringLiteral("No"), colorNames_);
}

NameFirstScope::~NameFirstScope()
{
    if (roleSwitch_)
        RoleSwitchSub(cast_, roleSwitch_, false, QStringLiteral("Yes"), colorNames_);
}

} // namespace Sheets
