/*
 * Finds the path for the timed copy, judges whether the main window is in front, and closes and
 * reopens a cell edit around the save. SuspendEdit fills an OpenEdit, which the caller hands to
 * ResumeEdit once the save is done.
 */
#include "exchange/autosave.h"

#include "platform/grid_view.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace Autosave {

namespace {

ForegroundQuery& Query()
{
    static ForegroundQuery query;
    return query;
}

const QWidget* ForegroundWindow()
{
    if (const ForegroundQuery& query = Query())
        return query();
    return QApplication::activeWindow();
}

} // namespace

QString FilePath(const QString& programFolder, bool castActive)
{
    return QDir(programFolder).filePath((castActive ? CastFileName : CrewFileName).toString());
}

void SetForegroundQuery(ForegroundQuery query) { Query() = std::move(query); }

bool MainWindowInFront(const QWidget& main)
{
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    if (!main.isVisible() || main.isMinimized())
        return false;
    // A null answer never equals the main window, so no known foreground window counts as not in
    // front.
    return ForegroundWindow() == main.window();
}

bool SuspendEdit(std::initializer_list<Grid::GridView*> grids, OpenEdit& edit)
{
    edit = OpenEdit{};
    for (Grid::GridView* grid : grids) {
        const QLineEdit* editor = grid ? grid->Editor() : nullptr;
        if (!editor)
            continue;
        // Caret and selection are read before CommitEdit, since the commit ends the editor that
        // holds them.
        OpenEdit open{grid, editor->cursorPosition()};
        if (editor->hasSelectedText()) {
            open.selectionStart = editor->selectionStart();
            open.selectionLength = editor->selectionLength();
        }
        if (!grid->CommitEdit())
            return false;
        edit = open;
        return true;
    }
    return true;
}

void ResumeEdit(const OpenEdit& edit)
{
    if (!edit.grid)
        return;
    edit.grid->EditActiveCell();
    QLineEdit* editor = edit.grid->Editor();
    if (!editor)
        return;
    const int length = int(editor->text().size());
    // The reopened text may be shorter than before; a selection that no longer fits is dropped and
    // only the caret is set, cut to the length. A selection at 2 of length 3 with the caret at 2
    // becomes setSelection(5, -3).
    if (edit.selectionStart >= 0 && edit.selectionStart + edit.selectionLength <= length) {
        // The caret goes back to the end of the selection it stood at.
        if (edit.cursor == edit.selectionStart)
            editor->setSelection(edit.selectionStart + edit.selectionLength, -edit.selectionLength);
        else
            editor->setSelection(edit.selectionStart, edit.selectionLength);
        return;
    }
    editor->setCursorPosition(std::min(edit.cursor, length));
}

} // namespace Autosave
