// The main window's handlers of the grids' editing, focus and selection events. The rules they apply (entry
// lengths, the episode number, the caption) are in cell_rules.
#include "mainwindow/form1.h"

#include "languages/message_catalog.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/cell_rules.h"
#include "sheets/sheet_model.h"

#include <QListWidget>

namespace {

// The end of an edit in either sheet; the value is stored as this leaves it.
void EndSheetEdit(Form1& form, bool cast, bool accept, QString& value)
{
    // Esc leaves the cell, the caption and the list's flag as they were, and tells nothing.
    if (!accept)
        return;
    Grid::GridView& sheet = cast ? *form.SheetCast : *form.SheetCrew;
    const Grid::Range cell = sheet.ActiveCell();
    const Sheets::TypedEntry entry =
        cast ? Sheets::CastEntry(sheet.Model(), cell, value, form.shared.RoleSwitch, form.mProfiler3Mode->isChecked())
             : Sheets::CrewEntry(cell, value);
    if (entry.toldLimit)
        Languages::ShowLocalizedMessage(QStringLiteral("ShortenEntry"), QString::number(*entry.toldLimit));
    if (entry.plainFont)
        sheet.Model().SetFontColor(cell, 0);
    value = entry.value;

    if (cell == Sheets::TitleCell)
        form.setWindowTitle(Sheets::CaptionForTitle(value, form.shared.DefaultWindowTitle));

    form.shared.Changed(cast) = true;
    form.ColorNames(form.menu_colornames->isChecked());
}

} // namespace

void Form1::WireSheetEdits()
{
    // The localized credit type shows what column D holds; a cut or paste must not write it.
    SheetCrew->SetDisplayOnlyColumns({Sheets::LocalizedCreditColumn});
    SheetCast->StartEdit = [this](const Grid::Range& cell, const QString& value, bool& cancel) {
        SheetCast_StartEdit(cell, value, cancel);
    };
    SheetCrew->StartEdit = [this](const Grid::Range& cell, const QString& value, bool& cancel) {
        SheetCrew_StartEdit(cell, value, cancel);
    };
    SheetCast->EndEdit = [this](bool accept, QString& value, bool&) { SheetCast_EndEdit(accept, value); };
    SheetCrew->EndEdit = [this](bool accept, QString& value, bool&) { SheetCrew_EndEdit(accept, value); };
    SheetCast->GotFocus = [this] { SheetCast_GotFocus(); };
    SheetCrew->GotFocus = [this] { SheetCrew_GotFocus(); };
    SheetCrew->LostFocus = [this] { SheetCrew_LostFocus(); };
    SheetCast->SelectionChanging = [this](const Grid::Range& range) { SheetCast_SelectionChanging(range); };
    SheetCrew->SelectionChanging = [this](const Grid::Range& range) { SheetCrew_SelectionChanging(range); };
}

void Form1::SheetCast_StartEdit(const Grid::Range&, const QString& initialValue, bool&)
{
    Sheets::RaiseEpisodeNumber(SheetCast->Model(), initialValue);
}

void Form1::SheetCrew_StartEdit(const Grid::Range& cell, const QString& initialValue, bool& cancel)
{
    Sheets::RaiseEpisodeNumber(SheetCrew->Model(), initialValue);
    if (!Sheets::CrewCellEditable(cell))
        cancel = true;
}

void Form1::SheetCast_EndEdit(bool accept, QString& finalValue) { EndSheetEdit(*this, true, accept, finalValue); }
void Form1::SheetCrew_EndEdit(bool accept, QString& finalValue) { EndSheetEdit(*this, false, accept, finalValue); }

// The episode number comes along only from the other list's grid: a focus given back to the same grid (by a
// command button, by a pick from the crew-role list) keeps what was just typed there.
void Form1::SheetCast_GotFocus()
{
    // The other grid's open cell ends first, as its losing the focus would: an episode number still being
    // typed there is the one to copy.
    SheetCrew->CommitEdit();
    const bool fromOtherGrid = LastFocusedSheet == SheetCrew;
    LastFocusedSheet = SheetCast;
    if (!SheetCast->isHidden())
        Change2Cast();
    if (fromOtherGrid)
        Sheets::CopyEpisodeNumber(SheetCrew->Model(), SheetCast->Model());
}

void Form1::SheetCrew_GotFocus()
{
    SheetCast->CommitEdit();
    const bool fromOtherGrid = LastFocusedSheet == SheetCast;
    LastFocusedSheet = SheetCrew;
    if (!SheetCrew->isHidden())
        Change2Crew();
    if (fromOtherGrid)
        Sheets::CopyEpisodeNumber(SheetCast->Model(), SheetCrew->Model());
}

void Form1::SheetCrew_LostFocus()
{
    // A click into the pop-up list takes the focus there: hiding the list then would lose the pick.
    if (Forms::HasFocusWithin(list_crewrolescontext))
        return;
    list_crewrolescontext->hide();
}

void Form1::SheetCast_SelectionChanging(const Grid::Range& newSelection)
{
    EditMenu(Sheets::InListRows(newSelection.Row()));
}

void Form1::SheetCrew_SelectionChanging(const Grid::Range& newSelection)
{
    EditMenu(Sheets::InListRows(newSelection.Row()));
    list_crewrolescontext->hide();
}
