// The main window's view switch: which list is active and shown, the tools that follow it, the View menu's
// list items and Profiler 3 Mode.
#include "mainwindow/form1.h"

#include "exchange/export_xml.h"
#include "layouts/layouts.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/cell_rules.h"
#include "sheets/sheet_model.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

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

bool SwapsRoleSwitchAndCrewRoles(const SharedState& shared)
{
    return shared.Layout == Layouts::KindLayout1 || shared.Layout == Layouts::KindStandard;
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

    EditMenu(Sheets::InListRows(SheetCast->ActiveCell().Row()));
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

    EditMenu(Sheets::InListRows(SheetCrew->ActiveCell().Row()));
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

