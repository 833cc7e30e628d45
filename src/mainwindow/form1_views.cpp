// The grid view and the text editor view, and the editor's commands.
#include "mainwindow/form1.h"

#include "exchange/intake.h"
#include "platform/clipboard.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/shell.h"
#include "platform/text_editor_box.h"

#include <QRadioButton>

namespace {

bool EditorShown(const Form1& form)
{
    return !form.text_editor->isHidden();
}

// What the user copies out of the editor is the exact text, CR LF included; an empty selection leaves
// an empty text on the clipboard.
void CopyEditorSelection(const TextEditorBox& editor)
{
    Clipboard::Clear();
    Clipboard::SetText(editor.selText());
}

} // namespace

void Form1::menu_dvdprofiler_Click() { ProfilerMode(); }
void Form1::menu_editor_Click() { EditorMode(); }

// The reader itself returns to the grid only for the element form; a list read in either form is shown,
// and anything it could not read stays in the editor for the user to mend.
void Form1::menu_import2profiler_Click()
{
    shared.XmlBuffer = text_editor->text();
    if (ImportExport::ImportXml(*this) == ImportExport::ImportResult::Imported && EditorShown(*this))
        ProfilerMode();
}

void Form1::menu_cut_Click()
{
    if (EditorShown(*this)) {
        CopyEditorSelection(*text_editor);
        text_editor->setSelText(QString());
        return;
    }
    // Marked whatever the grid then makes of the cut.
    if (ob_cast->isChecked())
        shared.CastChanged = true;
    if (ob_crew->isChecked())
        shared.CrewChanged = true;
    ActiveListSheet().CutSelection();
}

void Form1::menu_copy_Click()
{
    if (EditorShown(*this))
        CopyEditorSelection(*text_editor);
    else
        ActiveListSheet().CopySelection();
}

void Form1::menu_paste_Click() { Paste(); }

void Form1::Paste()
{
    if (EditorShown(*this)) {
        // An empty clipboard deletes the selection.
        text_editor->setSelText(Clipboard::GetText());
        return;
    }
    const bool cast = shared.CastViewActive;
    // The localized credit column E is filled from the credits and takes no paste.
    const bool pastes = cast || SheetCrew->Selection().left < Sheets::LocalizedCreditColumn;
    if (pastes) {
        (cast ? SheetCast : SheetCrew)->PasteClipboard();
        // Pasted names take their colours, as on the release of Ctrl+V in a grid.
        ColorNames(menu_colornames->isChecked());
    }
    shared.Changed(cast) = true;
}

void Form1::menu_markall_Click()
{
    text_editor->setSelStart(0);
    text_editor->setSelLength(int(text_editor->text().size()));
}

// A second copy of the program with no file and no command-line word; this one goes on as it was.
void Form1::menu_newwindow_Click() { Shell::StartNewInstance({}); }

// Closing runs the ask-to-save check; a cancelled check keeps the window open.
void Form1::menu_exit_Click() { close(); }
