// The two views of the main window's client area: the grid of the active list, or the text editor over
// the whole area. Each view sets the menu items that belong to it, in a fixed order.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QRadioButton>

namespace {

void SetShown(std::initializer_list<MenuItem*> items, bool shown)
{
    for (MenuItem* item : items)
        item->setVisible(shown);
}

} // namespace

void Form1::ProfilerMode()
{
    SetShown({menu_dvdprofiler, menu_import2profiler}, false);
    SetShown({dash8, dash9}, true);
    text_editor->setVisible(false);
    menu_export->setVisible(true);
    menu_crypt->setEnabled(false);
    menu_findreplace->setEnabled(false);
    SetShown({menu_editor, menu_viewxml}, true);
    SetShown({menu_adopttitle, menu_twosavepaths, menu_roleswitch, menu_printpreview}, true);
    SetShown({menu_moveup, menu_movedown, menu_insertline, menu_deleteline, menu_copyabove}, true);
    menu_markall->setVisible(false);
    menu_layout->setVisible(true);
    menu_styleconfigurator->setVisible(shared.HiddenFeaturesEnabled);
    if (Languages::Language != Languages::LanguageName(Languages::LangEnglish))
        menu_localizedcrew->setVisible(true);
    if (ob_cast->isChecked()) {
        menu_viewcast->setEnabled(false);
        menu_viewcrew->setEnabled(true);
    }
    if (ob_crew->isChecked()) {
        menu_viewcast->setEnabled(true);
        menu_viewcrew->setEnabled(false);
    }
    menu_find->setVisible(true);
    menu_findreplace->setVisible(false);
    // The keys go on to what the user now sees, not to the hidden editor.
    if (Forms::HasFocusWithin(text_editor))
        FocusActiveGrid();
}

void Form1::EditorMode()
{
    SetShown({menu_dvdprofiler, menu_import2profiler}, true);
    SetShown({dash8, dash9}, false);
    text_editor->setVisible(true);
    // It covers the grids but not the buttons, which work in this view too.
    SheetCast->stackUnder(text_editor);
    SheetCrew->stackUnder(text_editor);
    menu_export->setVisible(false);
    menu_crypt->setEnabled(true);
    menu_findreplace->setEnabled(true);
    menu_findreplace->setVisible(shared.HiddenFeaturesEnabled);
    SetShown({menu_editor, menu_viewxml}, false);
    SetShown({menu_adopttitle, menu_twosavepaths, menu_roleswitch, menu_printpreview}, false);
    SetShown({menu_moveup, menu_movedown, menu_insertline, menu_deleteline, menu_copyabove}, false);
    menu_markall->setVisible(true);
    menu_layout->setVisible(false);
    menu_styleconfigurator->setVisible(false);
    menu_localizedcrew->setVisible(false);
    menu_viewcast->setEnabled(false);
    menu_viewcrew->setEnabled(false);
    EditMenu(false);
    // Keys typed next would otherwise edit the hidden grid.
    if (Forms::HasFocusWithin(SheetCast) || Forms::HasFocusWithin(SheetCrew))
        text_editor->setFocus(Qt::OtherFocusReason);
}
