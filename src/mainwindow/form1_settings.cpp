// The window settings and the main window's closing.
#include "mainwindow/form1.h"

#include "mainwindow/functions.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/numbers.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"


namespace {

const QString kWindow = QStringLiteral("Settings\\Window");

// Halves go to the even neighbour: 20.5 is stored as 20, 21.5 as 22.
QString WholeNumber(double value)
{
    return QString::number(Numbers::RoundHalfEven(value));
}

} // namespace

void Form1::ResetWindowSettings()
{
    WindowTwips& window = *WindowTwips::Of(this);
    window.SetWidth(11580);
    window.SetHeight(9780);
    window.MoveTwips(window.Left(), 500);
    window.MoveTwips(2000, 500);
    SheetCast->Model().SetColumnWidth(2, 20);
    SheetCast->Model().SetColumnWidth(3, 20);
    SheetCast->Model().SetColumnWidth(1, shared.RoleSwitch ? 40 : 20);
    SheetCast->Model().SetColumnWidth(4, shared.RoleSwitch ? 20 : 40);
    for (int column = 1; column <= 3; ++column)
        SheetCrew->Model().SetColumnWidth(column, 20);
    SheetCrew->Model().SetColumnWidth(menu_localizedcrew->isChecked() ? 5 : 4, 40);
    menu_savewindowsettings_Click();
}

void Form1::menu_savewindowsettings_Click()
{
    SettingsStore::SaveSetting(ProgramInfo::Title(), kWindow, QStringLiteral("Width"), QString::number(WindowTwips::Of(this)->Width()));
    SettingsStore::SaveSetting(ProgramInfo::Title(), kWindow, QStringLiteral("Height"), QString::number(WindowTwips::Of(this)->Height()));
    // Cast widths are stored in name-first order, whatever the current order.
    const int castColumns[4] = {shared.RoleSwitch ? 2 : 1, shared.RoleSwitch ? 3 : 2, shared.RoleSwitch ? 4 : 3,
                                shared.RoleSwitch ? 1 : 4};
    for (int i = 0; i < 4; ++i)
        SettingsStore::SaveSetting(ProgramInfo::Title(), kWindow, QStringLiteral("ColumnWidth_Cast_%1").arg(i + 1),
                              WholeNumber(SheetCast->Model().ColumnWidth(castColumns[i])));
    const int crewColumns[4] = {1, 2, 3, menu_localizedcrew->isChecked() ? 5 : 4};
    for (int i = 0; i < 4; ++i)
        SettingsStore::SaveSetting(ProgramInfo::Title(), kWindow, QStringLiteral("ColumnWidth_Crew_%1").arg(i + 1),
                              WholeNumber(SheetCrew->Model().ColumnWidth(crewColumns[i])));
}

void Form1::menu_resetwindowsettings_Click()
{
    ResetWindowSettings();
}
