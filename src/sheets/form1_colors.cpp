// The main window's name colouring: first, middle and last names in their own colours. The rule is in
// name_colors.
#include "mainwindow/form1.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/name_colors.h"

void Form1::ColorNames(bool colorize)
{
    Sheets::ColorCrewNames(SheetCrew->Model(), colorize);
    Sheets::ColorCastNames(SheetCast->Model(), colorize, Sheets::CastOrderOf(shared.RoleSwitch));
}

void Form1::menu_colornames_Click()
{
    menu_colornames->setChecked(!menu_colornames->isChecked());
    ColorNames(menu_colornames->isChecked());
}
