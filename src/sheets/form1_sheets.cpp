// The main window's handlers of the cast and crew sheets: the view switch, the row and role tools, the crew
// roles, colouring, printing and the grids' own events.
#include "mainwindow/form1.h"

#include "exchange/export_xml.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/prompts.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QCursor>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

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

namespace {

// The localized voice suffixes, which only the element form allows.
void EnableLocalizedVoice(Form1& form, bool enabled)
{
    form.menu_appendlocalvoice->setEnabled(enabled);
    for (MenuItem* item : {form.menu_appendvoicegerman, form.menu_appendvoicedutch, form.menu_appendvoiceportuguese,
                           form.menu_appendvoicebrazilportuguese})
        item->setEnabled(enabled);
    for (QPushButton* button : {form.cb_appendvoicegerman, form.cb_appendvoicedutch, form.cb_appendvoiceportuguese})
        button->setEnabled(enabled);
}

// Selects the option button of the active list without running its Click again.
void SelectActiveList(QRadioButton* option)
{
    const QSignalBlocker blocker(option);
    option->setChecked(true);
}

// Whether a grid's active cell lies in the list rows.
bool ActiveCellInList(const Grid::GridView& sheet)
{
    return sheet.ActiveCell().Row() > Sheets::ColumnHeaderRow;
}

bool SwapsRoleSwitchAndCrewRoles(const SharedState& shared)
{
    return shared.Layout == u"Layout1" || shared.Layout == u"Standard";
}

} // namespace

void Form1::Change2Cast()
{
    SelectActiveList(ob_cast);
    shared.CastViewActive = true;
    menu_roleswitch->setEnabled(true);
    cb_roleswitch->setEnabled(true);
    if (!shared.DisplayBothSheets) {
        SheetCrew->CommitEdit();
        SheetCast->setVisible(true);
        SheetCrew->setVisible(false);
        if (SwapsRoleSwitchAndCrewRoles(shared)) {
            cb_roleswitch->setVisible(true);
            list_crewroles->setVisible(false);
        }
    }
    list_crewroles->setEnabled(false);
    menu_viewcast->setEnabled(false);
    menu_viewcrew->setEnabled(true);

    const bool profiler3 = mProfiler3Mode->isChecked();
    for (MenuItem* item : {menu_appenduncredited, menu_appendvoice, menu_appendpuppeteer, menu_append, menu_sortactors})
        item->setEnabled(true);
    if (!profiler3)
        menu_appendlocalvoice->setEnabled(true);
    for (QPushButton* button : {cb_appenduncredited, cb_appendvoice, cb_appendpuppeteer})
        button->setEnabled(true);
    for (MenuItem* item : {menu_appendvoicegerman, menu_appendvoicedutch, menu_appendvoiceportuguese,
                           menu_appendvoicebrazilportuguese})
        item->setEnabled(!profiler3);
    for (QPushButton* button : {cb_appendvoicegerman, cb_appendvoicedutch, cb_appendvoiceportuguese})
        button->setEnabled(!profiler3);
    for (QPushButton* button : {cb_sortactors, cb_himself, cb_herself, cb_themselves, cb_appendcustom})
        button->setEnabled(true);

    EditMenu(ActiveCellInList(*SheetCast));
}

void Form1::Change2Crew()
{
    SelectActiveList(ob_crew);
    shared.CastViewActive = false;
    if (shared.DisplayBothSheets) {
        menu_roleswitch->setEnabled(true);
        cb_roleswitch->setEnabled(true);
    } else {
        SheetCast->CommitEdit();
        SheetCast->setVisible(false);
        SheetCrew->setVisible(true);
        menu_roleswitch->setEnabled(false);
        cb_roleswitch->setEnabled(false);
        if (SwapsRoleSwitchAndCrewRoles(shared)) {
            cb_roleswitch->setVisible(false);
            list_crewroles->setVisible(true);
        }
    }
    list_crewroles->setEnabled(true);
    menu_viewcast->setEnabled(true);
    menu_viewcrew->setEnabled(false);

    for (MenuItem* item : {menu_appenduncredited, menu_appendvoice, menu_appendpuppeteer, menu_append, menu_sortactors})
        item->setEnabled(false);
    for (QPushButton* button : {cb_appenduncredited, cb_appendvoice, cb_appendpuppeteer, cb_sortactors, cb_himself,
                                cb_herself, cb_themselves, cb_appendcustom})
        button->setEnabled(false);
    EnableLocalizedVoice(*this, false);

    EditMenu(ActiveCellInList(*SheetCrew));
}

void Form1::Profiler3Mode(bool on)
{
    for (MenuItem* item : {menu_batchappend, menu_getdata, menu_putdata})
        item->setEnabled(!on);
    // The labels of the values only the element form carries: A2, C1 and C2.
    const int labelColor = on ? 16777215 : 0;
    for (Grid::GridView* sheet : {SheetCast, SheetCrew}) {
        for (const char* label : {"C2", "C1", "A2"})
            sheet->Model().SetFontColor(sheet->Model().At(QString::fromLatin1(label)), labelColor);
    }
    EnableLocalizedVoice(*this, !on);
}

void Form1::mProfiler3Mode_Click()
{
    mProfiler3Mode->setChecked(!mProfiler3Mode->isChecked());
    Profiler3Mode(mProfiler3Mode->isChecked());
}

void Form1::menu_viewcast_Click()
{
    Change2Cast();
    SheetCast->setFocus(Qt::OtherFocusReason);
}

void Form1::menu_viewcrew_Click()
{
    Change2Crew();
    SheetCrew->setFocus(Qt::OtherFocusReason);
}

void Form1::menu_viewxml_Click()
{
    // Looking at the text delivers nothing anywhere: the list keeps counting as changed, so closing still
    // offers to save it. The writer's tidying of the sheet stays.
    const bool castChanged = shared.CastChanged;
    const bool crewChanged = shared.CrewChanged;
    ImportExport::ExportXml(*this);
    shared.CastChanged = castChanged;
    shared.CrewChanged = crewChanged;
    Forms::SetText(text_editor, shared.XmlBuffer);
    menu_editor->click();
}

void Form1::RoleSwitchSub(bool changeFlag, const QString& mode)
{
    Sheets::RoleSwitchSub(SheetCast->Model(), shared.RoleSwitch, changeFlag, mode, menu_colornames->isChecked());
}

void Form1::menu_roleswitch_Click() { RoleSwitchSub(true, QString()); }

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
