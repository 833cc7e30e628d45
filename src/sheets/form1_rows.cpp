// The main window's row commands: insert, delete, move, copy, mark, clear and sort rows of the active list,
// and the title taken from the other list. The rules are in row_commands.
#include "mainwindow/form1.h"

#include "mainwindow/functions.h"
#include "platform/grid_view.h"
#include "platform/text_editor_box.h"
#include "sheets/cell_rules.h"
#include "sheets/row_commands.h"

#include <QRadioButton>

namespace {

bool& ChangedFlagOf(Form1& form, const Grid::GridView& sheet) { return form.shared.Changed(&sheet == form.SheetCast); }

void MoveActiveLines(Form1& form, int delta)
{
    Grid::GridView& sheet = form.ActiveListSheet();
    const std::optional<Grid::Range> moved =
        Sheets::MoveLines(sheet.Model(), sheet.Selection(), sheet.ActiveCell().Column(), delta);
    if (!moved)
        return;
    sheet.Select(*moved);
    ChangedFlagOf(form, sheet) = true;
}

} // namespace

void Form1::ClearSheet(Grid::GridView& sheet)
{
    Sheets::EmptySheet(sheet.Model(), shared.TitlePlaceholder);
    sheet.Select(Grid::Range::Cell(Sheets::FirstDataRow, 1));
    sheet.Select(Sheets::TitleCell);
    functions::ApplyWindowTitle(*this);
}

void Form1::menu_insertline_Click()
{
    Grid::GridView& sheet = ActiveListSheet();
    if (Sheets::InsertLines(sheet.Model(), sheet.Selection()))
        ChangedFlagOf(*this, sheet) = true;
}

void Form1::menu_deleteline_Click()
{
    Grid::GridView& sheet = ActiveListSheet();
    if (Sheets::DeleteLines(sheet.Model(), sheet.Selection()))
        ChangedFlagOf(*this, sheet) = true;
}

void Form1::menu_moveup_Click() { MoveActiveLines(*this, -1); }
void Form1::menu_movedown_Click() { MoveActiveLines(*this, 1); }

void Form1::menu_copyabove_Click()
{
    Grid::GridView& sheet = ActiveListSheet();
    if (Sheets::CopyContentAbove(sheet.Model(), sheet.Selection()))
        ChangedFlagOf(*this, sheet) = true;
}

void Form1::menu_adopttitle_Click()
{
    Grid::GridModel& cast = SheetCast->Model();
    Grid::GridModel& crew = SheetCrew->Model();
    if (ob_crew->isChecked()) {
        Sheets::CopyTitleFields(cast, crew);
        shared.CrewChanged = true;
    }
    if (ob_cast->isChecked()) {
        Sheets::CopyTitleFields(crew, cast);
        shared.CastChanged = true;
    }
    // The same caption as after typing the title.
    setWindowTitle(Sheets::CaptionForTitle(cast.Value(Sheets::TitleCell), shared.DefaultWindowTitle));
}

// Marks are a reading aid, not part of the list: no changed flag.
void Form1::menu_markline_Click()
{
    Grid::GridView& sheet = ActiveListSheet();
    Sheets::ToggleLineMarks(sheet.Model(), sheet.Selection());
}

void Form1::menu_clear_Click()
{
    if (!text_editor->isHidden()) {
        text_editor->setText(QString());
        return;
    }
    if (ob_cast->isChecked()) {
        if (!functions::AskSaveChanges(*this, true, false))
            return;
        shared.CastChanged = false;
        ClearSheet(*SheetCast);
        // The next episode is the usual thing to enter into an emptied cast list.
        Sheets::StepEpisodeNumber(SheetCast->Model());
    }
    if (ob_crew->isChecked()) {
        if (!functions::AskSaveChanges(*this, false, true))
            return;
        shared.CrewChanged = false;
        ClearSheet(*SheetCrew);
    }
}

void Form1::menu_clearall_Click()
{
    // Nothing is emptied before the check has passed: Cancel keeps the editor's text as well.
    if (!functions::AskSaveChanges(*this, true, true))
        return;
    shared.XmlBuffer.clear();
    text_editor->setText(QString());
    ClearSheet(*SheetCast);
    shared.CastChanged = false;
    ClearSheet(*SheetCrew);
    shared.CrewChanged = false;
}

void Form1::menu_sortactors_Click()
{
    if (Sheets::SortByNames(SheetCast->Model(), SheetCast->Selection(), Sheets::CastOrderOf(shared.RoleSwitch)))
        shared.CastChanged = true;
}
