// The window settings: "Save Window Settings" and "Reset Window Settings".
#include "mainwindow/form1.h"

#include "mainwindow/stored_settings.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/numbers.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"

#include <algorithm>

namespace {

using StoredSettings::Entry;
using StoredSettings::Item;

// Halves go to the even neighbour: 20.5 is stored as 20, 21.5 as 22. A stored 0 would hide the column at
// the next start, so a column narrower than half a unit is stored as 1.
QString StoredWidth(double width)
{
    return QString::number(std::max(1, Numbers::RoundHalfEven(width)));
}

} // namespace

void Form1::ResetWindowSettings()
{
    WindowTwips& window = *WindowTwips::Of(this);
    window.SetWidth(11580);
    window.SetHeight(9780);
    window.MoveTwips(window.Left(), 500);
    window.MoveTwips(2000, 500);
    Grid::GridModel& cast = SheetCast->Model();
    cast.SetColumnWidth(2, 20);
    cast.SetColumnWidth(3, 20);
    cast.SetColumnWidth(1, shared.RoleSwitch ? 40 : 20);
    cast.SetColumnWidth(4, shared.RoleSwitch ? 20 : 40);
    Grid::GridModel& crew = SheetCrew->Model();
    for (int column = 1; column <= 3; ++column)
        crew.SetColumnWidth(column, 20);
    crew.SetColumnWidth(menu_localizedcrew->isChecked() ? 5 : 4, 40);
    // The place is stored when the window closes.
    menu_savewindowsettings_Click();
}

void Form1::menu_savewindowsettings_Click()
{
    const WindowTwips& window = *WindowTwips::Of(this);
    QList<SettingsStore::Setting> settings = {
        Entry(Item::Width, QString::number(window.Width())),
        Entry(Item::Height, QString::number(window.Height())),
    };
    // In the logical order first, middle, last name, role, whatever the order on screen, because the next
    // start begins in name-first order.
    const Grid::GridModel& cast = SheetCast->Model();
    const int castColumns[4] = {shared.RoleSwitch ? 2 : 1, shared.RoleSwitch ? 3 : 2, shared.RoleSwitch ? 4 : 3,
                                shared.RoleSwitch ? 1 : 4};
    for (int i = 0; i < 4; ++i)
        settings.append(Entry(StoredSettings::CastColumnWidth(i + 1), StoredWidth(cast.ColumnWidth(castColumns[i]))));
    // The kept width, also of a hidden credit column: never the 0 a hidden column shows on screen.
    const Grid::GridModel& crew = SheetCrew->Model();
    const int crewColumns[4] = {1, 2, 3, menu_localizedcrew->isChecked() ? 5 : 4};
    for (int i = 0; i < 4; ++i)
        settings.append(Entry(StoredSettings::CrewColumnWidth(i + 1), StoredWidth(crew.ColumnWidth(crewColumns[i]))));
    // A store that cannot be written keeps what it had; the window goes on as it is.
    SettingsStore::SaveSettings(ProgramInfo::Title(), settings);
}

void Form1::menu_resetwindowsettings_Click()
{
    ResetWindowSettings();
}
