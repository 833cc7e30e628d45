// The main window's handlers of the cast and crew sheets: the view switch, the row and role tools, the crew
// roles, colouring, printing and the grids' own events.
#include "mainwindow/form1.h"

#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"

#include "platform/prompts.h"

#include <QCheckBox>
#include <QCursor>
#include <QRadioButton>

namespace {

// Keys of the grids that run menu commands. They need exactly the shift state given (1 Shift, 2 Ctrl,
// 4 Alt), and the grid takes them before the window's own shortcuts: Ctrl+F2 in a grid is "Standard".
struct GridKey {
    int keyCode;
    int shift;
    MenuItem* Form1::*command;
    bool castOnly;
};

constexpr int KeyF1 = 112, KeyF2 = 113, KeyF3 = 114, KeyF4 = 115, KeyF9 = 120;
constexpr int KeyUp = 38, KeyDown = 40, KeyInsert = 45, KeyDelete = 46, KeyE = 69, KeyI = 73;
constexpr int Shift = 1, Ctrl = 2, Alt = 4;

const GridKey kGridKeys[] = {
    {KeyF1, 0, &Form1::menu_help, false},
    {KeyF9, 0, &Form1::menu_markline, false},
    {KeyF2, Shift, &Form1::menu_appenduncredited, true},
    {KeyF3, Shift, &Form1::menu_appendvoice, true},
    {KeyF4, Shift, &Form1::menu_appendpuppeteer, true},
    {KeyUp, Ctrl, &Form1::menu_moveup, false},
    {KeyDown, Ctrl, &Form1::menu_movedown, false},
    {KeyInsert, Ctrl, &Form1::menu_insertline, false},
    {KeyDelete, Ctrl, &Form1::menu_deleteline, false},
    {KeyE, Ctrl, &Form1::menu_export, false},
    {KeyI, Ctrl, &Form1::menu_import, false},
    {KeyF2, Ctrl, &Form1::menu_layoutstandard, false},
    {KeyF3, Ctrl, &Form1::menu_layout1, false},
};

QSet<int> ClaimedKeys(bool cast)
{
    QSet<int> keys;
    for (const GridKey& key : kGridKeys)
        if (cast || !key.castOnly)
            keys.insert(Grid::KeyWithShift(key.keyCode, key.shift));
    if (cast)
        keys.insert(Grid::KeyWithShift(KeyDown, Alt));
    return keys;
}

// The Tab and Shift+Tab moves across row ends come with the grids' editing rules.
bool RunGridKey(Form1& form, bool cast, int keyCode, int shift)
{
    for (const GridKey& key : kGridKeys) {
        if (key.keyCode == keyCode && key.shift == shift && (cast || !key.castOnly)) {
            (form.*key.command)->click();
            return true;
        }
    }
    if (cast && keyCode == KeyDown && shift == Alt) {
        Prompts::PopupMenu(*form.PopupOf(form.menu_tools), QCursor::pos());
        return true;
    }
    return false;
}

} // namespace

void Form1::WireSheetKeys()
{
    SheetCast->SetClaimedKeys(ClaimedKeys(true));
    SheetCrew->SetClaimedKeys(ClaimedKeys(false));
}

void Form1::SheetCast_BeforeKeyDown(int keyCode, int shift, bool& cancel)
{
    if (RunGridKey(*this, true, keyCode, shift))
        cancel = true;
}

void Form1::SheetCrew_BeforeKeyDown(int keyCode, int shift, bool& cancel)
{
    if (RunGridKey(*this, false, keyCode, shift))
        cancel = true;
}

void Form1::ob_cast_Click() { Change2Cast(); }
void Form1::ob_crew_Click() { Change2Crew(); }

// The view switch and "Profiler 3 Mode" come with the XML writer's work.
void Form1::Change2Cast()
{
    shared.CastViewActive = true;
}

void Form1::Change2Crew()
{
    shared.CastViewActive = false;
}

void Form1::Profiler3Mode(bool) {}
void Form1::menu_viewcast_Click() {}
void Form1::menu_viewcrew_Click() {}
void Form1::menu_viewxml_Click() {}
void Form1::mProfiler3Mode_Click() {}

// The role-first order switch comes with the XML writer's work.
void Form1::RoleSwitchSub(bool, const QString&) {}
void Form1::menu_roleswitch_Click() {}

// Row commands come later.
void Form1::ClearSheet() {}
void Form1::EditMenu(bool) {}
void Form1::menu_insertline_Click() {}
void Form1::menu_deleteline_Click() {}
void Form1::menu_moveup_Click() {}
void Form1::menu_movedown_Click() {}
void Form1::menu_copyabove_Click() {}
void Form1::menu_adopttitle_Click() {}
void Form1::menu_markline_Click() {}
void Form1::menu_clear_Click() {}
void Form1::menu_clearall_Click() {}
void Form1::menu_sortactors_Click() {}

// Role suffix tools come later.
void Form1::menu_appenduncredited_Click() {}
void Form1::menu_appendvoice_Click() {}
void Form1::menu_appendlocalvoice_Click() {}
void Form1::menu_appendpuppeteer_Click() {}
void Form1::menu_appendvoicegerman_Click() {}
void Form1::menu_appendvoicedutch_Click() {}
void Form1::menu_appendvoiceportuguese_Click() {}
void Form1::menu_appendvoicebrazilportuguese_Click() {}
void Form1::menu_himself_Click() {}
void Form1::menu_herself_Click() {}
void Form1::menu_themselves_Click() {}
void Form1::menu_appendcustomized_Click() {}
void Form1::menu_setappendcustomized_Click() {}

// Name colouring comes later.
void Form1::ColorNames(bool) {}
void Form1::menu_colornames_Click() {}

// The crew-role lists and columns come with the main window's texts; until then the box only carries its
// state to the menu mark.
void Form1::check_crewroleslocalized_Click()
{
    menu_localizedcrew->setChecked(check_crewroleslocalized->isChecked());
}
void Form1::FillCrewRoleLists(int) {}
void Form1::menu_localizedcrew_Click() {}
void Form1::menu_CrewEnglish_Click() {}
void Form1::menu_CrewGerman_Click() {}
void Form1::menu_CrewDutch_Click() {}
void Form1::menu_CrewPortuguese_Click() {}
void Form1::menu_CrewBrazilPortuguese_Click() {}
void Form1::menu_CrewFrench_Click() {}
void Form1::menu_CrewItalian_Click() {}
void Form1::list_crewroles_Click() {}
void Form1::list_crewrolescontext_Click() {}

// Printing comes later.
void Form1::menu_printpreview_Click() {}
void Form1::menu_print_Click() {}
