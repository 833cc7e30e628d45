// The main window's grid keys and mouse: the keys of the two grids that run menu commands, the moves across
// row ends, the pop-ups at the mouse, and the edit menu's line commands that follow the active cell.
#include "mainwindow/form1.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "sheets/cell_rules.h"
#include "sheets/crew_roles.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QCursor>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {

namespace Key = Grid::Key;
namespace ShiftMask = Grid::ShiftMask;
using Grid::GridView;
using Grid::Range;

// Keys of the grids that run menu commands. They need exactly the shift state given, and the grid takes
// them before the window's own shortcuts: Ctrl+F2 in a grid is "Standard", whatever the menu shows.
struct GridKey {
    int keyCode;
    int shift;
    MenuItem* Form1::*command;
    bool castOnly;
};

const GridKey kGridKeys[] = {
    {Key::F1, ShiftMask::None, &Form1::menu_help, false},
    {Key::F9, ShiftMask::None, &Form1::menu_markline, false},
    {Key::F2, ShiftMask::Shift, &Form1::menu_appenduncredited, true},
    {Key::F3, ShiftMask::Shift, &Form1::menu_appendvoice, true},
    {Key::F4, ShiftMask::Shift, &Form1::menu_appendpuppeteer, true},
    {Key::Up, ShiftMask::Ctrl, &Form1::menu_moveup, false},
    {Key::Down, ShiftMask::Ctrl, &Form1::menu_movedown, false},
    {Key::Insert, ShiftMask::Ctrl, &Form1::menu_insertline, false},
    {Key::Delete, ShiftMask::Ctrl, &Form1::menu_deleteline, false},
    {Key::Letter('E'), ShiftMask::Ctrl, &Form1::menu_export, false},
    {Key::Letter('I'), ShiftMask::Ctrl, &Form1::menu_import, false},
    {Key::F2, ShiftMask::Ctrl, &Form1::menu_layoutstandard, false},
    {Key::F3, ShiftMask::Ctrl, &Form1::menu_layout1, false},
};

// Both column orders end a list row in column D.
constexpr int CastRowEndColumn = 4;
// The crew-role pop-up list's size in twips.
constexpr int RoleListWidthTwips = 2500;
constexpr int RoleListHeightTwips = 4000;

QSet<int> ClaimedKeys(bool cast)
{
    QSet<int> keys;
    for (const GridKey& key : kGridKeys)
        if (cast || !key.castOnly)
            keys.insert(Grid::KeyWithShift(key.keyCode, key.shift));
    if (cast)
        keys.insert(Grid::KeyWithShift(Key::Down, ShiftMask::Alt));
    // The grid's own cut, copy and paste. The Edit menu's commands deliver these keys to the grid, and a key
    // delivered by code meets the window's shortcuts too: handed back to the menu it would never arrive.
    for (char letter : {'X', 'C', 'V'})
        keys.insert(Grid::KeyWithShift(Key::Letter(letter), ShiftMask::Ctrl));
    return keys;
}

bool RunGridKey(Form1& form, GridView& sheet, bool cast, int keyCode, int shift)
{
    for (const GridKey& key : kGridKeys) {
        if (key.keyCode == keyCode && key.shift == shift && (cast || !key.castOnly)) {
            // The command sees what is being typed.
            sheet.CommitEdit();
            (form.*key.command)->click();
            return true;
        }
    }
    if (cast && keyCode == Key::Down && shift == ShiftMask::Alt) {
        sheet.CommitEdit();
        Prompts::PopupMenu(*form.PopupOf(form.menu_tools), QCursor::pos());
        return true;
    }
    return false;
}

// Tab at a row's end goes on in column A of the next row, Shift+Tab in column A back to the end of the row
// above; true when the cursor moved. Row 1 has no row above, the last row none below.
bool WrapAcrossRowEnds(const Form1& form, GridView& sheet, bool cast, int keyCode, int shift)
{
    if (keyCode != Key::Tab)
        return false;
    const Range active = sheet.ActiveCell();
    if (shift == ShiftMask::None) {
        const bool rowEnd =
            cast ? active.Column() == CastRowEndColumn : active.Column() >= Sheets::CreditSubtypeColumn;
        if (!rowEnd || active.Row() >= sheet.Model().RowCount())
            return false;
        sheet.Select(Range::Cell(active.Row() + 1, 1));
        return true;
    }
    if (shift == ShiftMask::Shift) {
        if (active.Column() != 1 || active.Row() <= 1)
            return false;
        // The credit column shown: a role language other than English shows E without the localized box.
        const int rowEnd = !cast && sheet.Model().ColumnHidden(Sheets::CreditSubtypeColumn)
                               ? Sheets::LocalizedCreditColumn
                               : CastRowEndColumn;
        sheet.Select(Range::Cell(active.Row() - 1, rowEnd));
        return true;
    }
    return false;
}

// After the grid's own move: Enter ends in column A, in the title block at A4; with "Skip MiddleName on Tab"
// Tab passes over the middle-name column, and Shift+Tab passes over it leftwards.
void FollowGridMove(const Form1& form, GridView& sheet, int middleNameColumn, int keyCode, int shift)
{
    const Range active = sheet.ActiveCell();
    if (keyCode == Key::Enter && shift == ShiftMask::None) {
        sheet.Select(Range::Cell(std::max(active.Row(), Sheets::FirstDataRow), 1));
        return;
    }
    if (keyCode != Key::Tab || !form.menu_skipmiddlename->isChecked() || active.Row() < Sheets::FirstDataRow
        || active.Column() != middleNameColumn)
        return;
    if (shift == ShiftMask::None)
        sheet.Select(Range::Cell(active.Row(), middleNameColumn + 1));
    else if (shift == ShiftMask::Shift)
        sheet.Select(Range::Cell(active.Row(), middleNameColumn - 1));
}

// Ctrl+V, the grid's paste.
bool IsPasteKey(int keyCode, int shift)
{
    return keyCode == Key::Letter('V') && shift == ShiftMask::Ctrl;
}

// In design mode a left press hands the grid to the layout tools.
void PressInDesignMode(Form1& form, GridView& sheet, int button)
{
    if (button == Grid::MouseButton::Left && form.DesignMode)
        form.DesignModePress(&sheet);
}

} // namespace

void Form1::WireSheetKeys()
{
    SheetCast->SetClaimedKeys(ClaimedKeys(true));
    SheetCrew->SetClaimedKeys(ClaimedKeys(false));
    SheetCast->KeyDown = [this](int key, int shift) { SheetCast_KeyDown(key, shift); };
    SheetCrew->KeyDown = [this](int key, int shift) { SheetCrew_KeyDown(key, shift); };
    SheetCast->BeforeKeyUp = [this](int key, int shift, bool&) { SheetCast_BeforeKeyUp(key, shift); };
    SheetCrew->BeforeKeyUp = [this](int key, int shift, bool&) { SheetCrew_BeforeKeyUp(key, shift); };
    SheetCast->MouseDown = [this](int button, int shift, int x, int y) { SheetCast_MouseDown(button, shift, x, y); };
    SheetCrew->MouseDown = [this](int button, int shift, int x, int y) { SheetCrew_MouseDown(button, shift, x, y); };
    SheetCast->CellsWritten = [this](const Grid::Range& cells) { SheetCast_CellsWritten(cells); };
    SheetCrew->CellsWritten = [this](const Grid::Range& cells) { SheetCrew_CellsWritten(cells); };
}

void Form1::SheetCast_BeforeKeyDown(int keyCode, int shift, bool& cancel)
{
    if (WrapAcrossRowEnds(*this, *SheetCast, true, keyCode, shift) || RunGridKey(*this, *SheetCast, true, keyCode, shift))
        cancel = true;
}

void Form1::SheetCrew_BeforeKeyDown(int keyCode, int shift, bool& cancel)
{
    if (WrapAcrossRowEnds(*this, *SheetCrew, false, keyCode, shift) || RunGridKey(*this, *SheetCrew, false, keyCode, shift))
        cancel = true;
}

// A block the grid pasted or cleared itself (keys or Edit menu): the list has changed.
void Form1::SheetCast_CellsWritten(const Grid::Range&)
{
    shared.CastChanged = true;
}

// The localized credits follow column D too.
void Form1::SheetCrew_CellsWritten(const Grid::Range& cells)
{
    shared.CrewChanged = true;
    if (cells.left <= Sheets::CreditSubtypeColumn && cells.right >= Sheets::CreditSubtypeColumn)
        Sheets::FillLocalizedCredits(SheetCrew->Model(), Sheets::CrewRoleTable(*SheetCrewRoles, shared.CrewRoleColumn),
                                     cells.top, cells.bottom);
}

void Form1::SheetCast_KeyDown(int keyCode, int shift)
{
    FollowGridMove(*this, *SheetCast, Sheets::CastColumnsOf(Sheets::CastOrderOf(shared.RoleSwitch)).middleName,
                   keyCode, shift);
}

void Form1::SheetCrew_KeyDown(int keyCode, int shift)
{
    FollowGridMove(*this, *SheetCrew, Sheets::CrewNameColumns.middleName, keyCode, shift);
}

// Pasted names take their columns' colours once Ctrl+V is let go.
void Form1::SheetCast_BeforeKeyUp(int keyCode, int shift)
{
    if (IsPasteKey(keyCode, shift))
        ColorNames(menu_colornames->isChecked());
}

void Form1::SheetCrew_BeforeKeyUp(int keyCode, int shift)
{
    if (IsPasteKey(keyCode, shift))
        ColorNames(menu_colornames->isChecked());
}

void Form1::SheetCast_MouseDown(int button, int shift, int, int)
{
    PressInDesignMode(*this, *SheetCast, button);
    if (button == Grid::MouseButton::Middle)
        Prompts::PopupMenu(*PopupOf(shift == ShiftMask::Ctrl ? menu_append : menu_tools), QCursor::pos());
}

void Form1::SheetCrew_MouseDown(int button, int, int x, int y)
{
    PressInDesignMode(*this, *SheetCrew, button);
    if (button != Grid::MouseButton::Middle || !Sheets::InListRows(SheetCrew->ActiveCell().Row()))
        return;
    // At the mouse, kept inside the window so that no role is cut off.
    const QWidget* area = ClientArea();
    const int width = std::min(Twips::TwipsToPixelsX(RoleListWidthTwips, list_crewrolescontext), area->width());
    const int height = std::min(Twips::TwipsToPixelsY(RoleListHeightTwips, list_crewrolescontext), area->height());
    const QPoint at = SheetCrew->mapTo(area, QPoint(x, y));
    list_crewrolescontext->setGeometry(std::clamp(at.x(), 0, area->width() - width),
                                       std::clamp(at.y(), 0, area->height() - height), width, height);
    list_crewrolescontext->show();
    list_crewrolescontext->raise();
}

void Form1::EditMenu(bool enable)
{
    for (MenuItem* item : {menu_insertline, menu_deleteline, menu_markline, menu_moveup, menu_movedown})
        item->setEnabled(enable);
    cb_movedown->setEnabled(enable);
    cb_moveup->setEnabled(enable);
    if (!ob_cast->isChecked()) {
        list_crewroles->setEnabled(enable);
        return;
    }
    for (MenuItem* item : {menu_append, menu_appenduncredited, menu_appendvoice, menu_appendpuppeteer, menu_sortactors})
        item->setEnabled(enable);
    for (QPushButton* button : {cb_appenduncredited, cb_appendvoice, cb_appendpuppeteer, cb_sortactors})
        button->setEnabled(enable);
    // The localized voice suffixes belong to the element form: Profiler 3 Mode keeps them as it set them.
    if (!mProfiler3Mode->isChecked()) {
        for (MenuItem* item : {menu_appendlocalvoice, menu_appendvoicegerman, menu_appendvoiceportuguese,
                               menu_appendvoicedutch, menu_appendvoicebrazilportuguese})
            item->setEnabled(enable);
        for (QPushButton* button : {cb_appendvoicegerman, cb_appendvoiceportuguese, cb_appendvoicedutch})
            button->setEnabled(enable);
    }
    for (MenuItem* item : {menu_himself, menu_herself, menu_themselves, menu_appendcustomized})
        item->setEnabled(enable);
    for (QPushButton* button : {cb_himself, cb_herself, cb_themselves, cb_appendcustom})
        button->setEnabled(enable);
}
