// Option marks, "Always on top", and the menu items that open the program's other windows.
#include "mainwindow/form1.h"

#include "platform/forms.h"
#include "platform/menu_item.h"

#include <QCheckBox>
#include <QTimer>

namespace {

void Flip(MenuItem* item) { item->setChecked(!item->isChecked()); }

} // namespace

// A plain mark is the option itself; its readers look at it when they need it.
void Form1::menu_twosavepaths_Click() { Flip(menu_twosavepaths); }
void Form1::menu_exportresetsflag_Click() { Flip(menu_exportresetsflag); }
void Form1::menu_skipmiddlename_Click() { Flip(menu_skipmiddlename); }
void Form1::menu_removespaces_Click() { Flip(menu_removespaces); }
void Form1::menu_saveboth_Click() { Flip(menu_saveboth); }
void Form1::m_AppendtoFilename_Click() { Flip(m_AppendtoFilename); }

// The reader looks at the box, so the box and the mark move together whichever the user takes; setting
// the box runs its Click, which finds the mark already as it should be.
void Form1::menu_appendcast_Click()
{
    const bool append = !menu_appendcast->isChecked();
    menu_appendcast->setChecked(append);
    Forms::SetCheck(check_append, append);
}

void Form1::check_append_Click() { menu_appendcast->setChecked(check_append->isChecked()); }

// Separate cast and crew save paths only mean something while load and save paths are apart.
void Form1::menu_twopaths_Click()
{
    if (menu_twopaths->isChecked()) {
        menu_twopaths->setChecked(false);
        menu_twosavepaths->setChecked(false);
        menu_twosavepaths->setEnabled(false);
    } else {
        menu_twopaths->setChecked(true);
        menu_twosavepaths->setEnabled(true);
    }
}

void Form1::menu_alwaysontop_Click()
{
    Flip(menu_alwaysontop);
    SetTopmost(menu_alwaysontop->isChecked());
}

void Form1::menu_autosave_Click()
{
    Flip(menu_autosave);
    UpdateAutosaveTimer();
}
