// The main window's role-first order switch of the cast sheet.
#include "mainwindow/form1.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/role_switch.h"

void Form1::RoleSwitchSub(bool changeFlag, const QString& mode)
{
    Sheets::RoleSwitchSub(SheetCast->Model(), shared.RoleSwitch, changeFlag, mode, menu_colornames->isChecked());
}

void Form1::menu_roleswitch_Click() { RoleSwitchSub(true, QString()); }
