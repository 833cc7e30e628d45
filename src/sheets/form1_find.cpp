// The main window's find: the Find dialog and the character picker opened from the menus, Find Next, the
// search itself, and the both-sheets preset that the Find dialog's Cancel can switch on.
#include "mainwindow/form1.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "platform/window_registry.h"
#include "sheets/find_text.h"
#include "sheets/frm_chars.h"
#include "sheets/frm_find.h"

#include <QRadioButton>

void Form1::menu_find_Click() { WindowRegistry::Instance().show<frmFind>(); }

void Form1::menu_findNext_Click() { FindString(shared.LastFindText, true, shared.LastFindCaseSensitive); }

void Form1::menu_charset_Click() { WindowRegistry::Instance().show<frmChars>(); }

void Form1::FindString(QString& searchText, bool findNext, int caseFlag)
{
    const bool matchCase = caseFlag == 1;
    // Find Next never loads the dialog; only a search from the dialog takes its box.
    if (!findNext)
        if (const frmFind* dialog = WindowRegistry::Instance().ifLoaded<frmFind>())
            searchText = dialog->text_find->text();
    if (!text_editor->isHidden()) {
        Sheets::FindInEditor(*text_editor, searchText, matchCase);
        return;
    }
    for (Grid::GridView* grid : {ob_cast->isChecked() ? SheetCast : nullptr, ob_crew->isChecked() ? SheetCrew : nullptr})
        if (grid && grid->CommitEdit())
            grid->FindNext(searchText, matchCase);
}

void Form1::SwitchOnBothSheetsPreset()
{
    shared.BothSheetsPreset = true;
    menu_saveboth->setChecked(true);
    menu_twopaths->setChecked(true);
    menu_twosavepaths->setEnabled(true);
    menu_twosavepaths->setChecked(true);
    LoadCustomLayout(Sheets::BothSheetsLayout.toString());
}
