// The grid's keyboard, mouse and focus handling.
#include "platform/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace Grid {

namespace {

// Distance in pixels within which a press counts as being on a column's edge. For a column from x
// = 100 to 180, presses at 100 to 103 and from 177 on go to the header for resizing.
constexpr int HeaderHandleMargin = 3;

} // namespace

// --- keys ---

bool GridView::Claims(QKeyEvent* event) const
{
    // Key and modifier state form one lookup value, so claiming a key with Ctrl does not claim the
    // plain key.
    return m_claimedKeys.contains(KeyWithShift(KeyCodeOf(*event), ShiftStateOf(*event)));
}

bool GridView::event(QEvent* event)
{
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes a claimed key arrive
    // as an ordinary KeyPress instead of firing a menu shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Claims(key)) {
            key->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab are grid keys, not focus moves.
        auto* key = static_cast<QKeyEvent*>(event);
        // Has to be caught here, as the base event() would move the focus before keyPressEvent saw
        // the key. Qt reports Shift+Tab as Key_Backtab.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // An ignored press travels on to the parent widget, so the result of ProcessKeyPress decides
    // who else sees the key.
    if (ProcessKeyPress(event))
        event->accept();
    else
        event->ignore();
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    ProcessKeyRelease(event);
    event->accept();
}

// Shared by the grid and its open editor, so the key handlers run in the same order in both. A key
// without a code skips the handlers but is still acted on.
bool GridView::ProcessKeyPress(QKeyEvent* event)
{
    const int keyCode = KeyCodeOf(*event);
    const int shift = ShiftStateOf(*event);
    bool cancel = false;
    if (BeforeKeyDown && keyCode)
        BeforeKeyDown(keyCode, shift, cancel);
    // A cancelled key counts as handled: neither the grid nor the parent acts on it, and KeyDown
    // is not raised.
    if (cancel)
        return true;
    // The editing state is read after BeforeKeyDown, whose handler may itself have started or
    // ended an edit. KeyDown comes after the action, so its handler finds the cursor already
    // moved.
    const bool handled = IsEditing() ? HandleEditorKey(event, keyCode, shift) : HandleGridKey(event, keyCode, shift);
    if (KeyDown && keyCode)
        KeyDown(keyCode, shift);
    return handled;
}

void GridView::ProcessKeyRelease(QKeyEvent* event)
{
    // A held key produces a release for each repeat; dropping those leaves one BeforeKeyUp for the
    // real release.
    if (event->isAutoRepeat())
        return;
    const int keyCode = KeyCodeOf(*event);
    const int shift = ShiftStateOf(*event);
    bool cancel = false;
    if (BeforeKeyUp && keyCode)
        BeforeKeyUp(keyCode, shift, cancel);
}

// Returns true on every path, so a press during an edit never travels on to the parent widget.
// Moves out of the cell depend on CommitEdit: if the EndEdit handler refuses the value, the editor
// stays open and the cursor stays put.
bool GridView::HandleEditorKey(QKeyEvent* event, int keyCode, int shift)
{
    // The editor's own clipboard keys would reach the system clipboard past the program's service.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        CutSelection();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt+Enter ends the edit in place.
        if (CommitEdit() && !(shift & ShiftMask::Alt))
            MoveActive((shift & ShiftMask::Shift) ? -1 : 1, 0);
        return true;
    case Qt::Key_Tab:
        if (CommitEdit())
            MoveActive(0, 1);
        return true;
    case Qt::Key_Backtab:
        if (CommitEdit())
            MoveActive(0, -1);
        return true;
    case Qt::Key_Escape:
        AbandonEdit();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // An entry being typed ends and the cursor moves on; an edit of the cell's text moves the caret.
        if (!m_editTyped || (shift & ShiftMask::Alt))
            break;
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The edit must end before the cursor leaves its cell. The key then goes straight to
        // HandleGridKey rather than through ProcessKeyPress, which would raise the key handlers
        // twice for one press.
        if (CommitEdit())
            HandleGridKey(event, keyCode, shift);
        return true;
    default:
        break;
    }
    // Keys not taken above end here, including Left and Right when the cell's existing text is
    // being edited.
    if (m_editor)
        static_cast<GridCellEditor*>(m_editor.data())->TypeKey(event);
    return true;
}

// Arrow and page keys only set a step in rows or columns and share the code after the switch; the
// other keys finish in their own case. False leaves the key to the parent widget.
bool GridView::HandleGridKey(QKeyEvent* event, int keyCode, int shift)
{
    const bool withShift = shift & ShiftMask::Shift;
    const bool ctrl = shift & ShiftMask::Ctrl;
    const bool alt = shift & ShiftMask::Alt;
    int rows = 0, columns = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (alt)
            return false;
        MoveActive(withShift ? -1 : 1, 0);
        return true;
    case Qt::Key_Tab: MoveActive(0, 1); return true;
    case Qt::Key_Backtab: MoveActive(0, -1); return true;
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    case Qt::Key_Left: columns = -1; break;
    case Qt::Key_Right: columns = 1; break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // One row less than fits below the frozen rows, so a row of the old page stays in view. A
        // height of 400 with rows of 20 and 2 frozen rows gives 20 - 2 - 1 = 17. The inner max
        // prevents division by zero, the outer one keeps the step at one row or more.
        const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - m_frozenRows - 1);
        rows = event->key() == Qt::Key_PageUp ? -page : page;
        break;
    }
    case Qt::Key_Home:
        if (alt)
            return false;
        if (ctrl) {
            if (withShift)
                ExtendTo(1, 1);
            else
                ApplySelection(Range::Cell(1, 1), 1, 1, 1, 1);
            // A1 is always in view in the frozen rows; the list's top is to be in view too.
            verticalScrollBar()->setValue(0);
            horizontalScrollBar()->setValue(0);
        } else if (withShift) {
            // Only the column of the moving end changes; the row the selection had reached is
            // kept.
            ExtendTo(m_endRow, 1);
        } else {
            ApplySelection(Range::Cell(m_activeRow, 1), m_activeRow, 1, m_activeRow, 1);
        }
        return true;
    case Qt::Key_End: {
        if (alt)
            return false;
        const int column = LastListColumn();
        // Ctrl goes to the last filled row. Otherwise the row stays: that of the selection's
        // moving end with Shift, that of the active cell without.
        const int row = ctrl ? LastFilledRow() : (withShift ? m_endRow : m_activeRow);
        // With no column to go to, the key is used up and the selection stays as it is.
        if (column < 1)
            return true;
        if (withShift)
            ExtendTo(row, column);
        else
            ApplySelection(Range::Cell(row, column), row, column, row, column);
        return true;
    }
    case Qt::Key_F2:
        if (shift)
            return false;
        EditActiveCell();
        return true;
    case Qt::Key_Delete:
        if (shift)
            return false;
        ClearSelectedCells();
        return true;
    case Qt::Key_Backspace:
        // Starts a replacing edit, so the cell's old text is not loaded into the editor.
        BeginEdit(EditStart::Replace);
        return true;
    case Qt::Key_Escape: return true;
    default: {
        // Ctrl together with Alt is let through to the text test below, because Windows reports
        // AltGr that way and some layouts need it for characters such as @. Alt alone is no typing
        // and stays free for menu mnemonics.
        if (ctrl && !alt) {
            switch (event->key()) {
            case Qt::Key_A: selectAll(); return true;
            case Qt::Key_C: CopySelection(); return true;
            case Qt::Key_X: CutSelection(); return true;
            case Qt::Key_V: PasteClipboard(); return true;
            default: return false;
            }
        }
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(alt && !ctrl)) {
            // The typed character becomes the editor's first text; otherwise the key that opened
            // the edit would be lost.
            BeginEdit(EditStart::Replace, text);
            return true;
        }
        return false;
    }
    }
    if (alt)
        return false;
    // Ctrl with an arrow jumps. A page step of more than one row fails this test and moves as it
    // would without Ctrl.
    if (ctrl && (rows == 1 || rows == -1 || columns != 0)) {
        // With Shift the jump starts from the selection's moving end, so repeated jumps keep
        // extending it; otherwise from the active cell.
        int row = withShift ? m_endRow : m_activeRow;
        int column = withShift ? m_endColumn : m_activeColumn;
        JumpTarget(rows, columns, row, column);
        if (withShift)
            ExtendTo(row, column);
        else
            ApplySelection(Range::Cell(row, column), row, column, row, column);
        return true;
    }
    if (withShift) {
        // Steps over hidden columns: from column 3 with 4 hidden, Right extends to 5. If no
        // visible column is left in that direction, the end stays where it was.
        int column = m_endColumn + columns;
        while (columns != 0 && column >= 1 && column <= m_model->ColumnCount() && m_model->ColumnHidden(column))
            column += columns;
        if (column < 1 || column > m_model->ColumnCount())
            column = m_endColumn;
        ExtendTo(m_endRow + rows, column);
    } else {
        MoveActive(rows, columns);
    }
    return true;
}

// --- editor and header events ---

bool GridView::FilterEditorEvent(QObject* editor, QEvent* event)
{
    // Events from an editor that has already been let go are not treated as grid input.
    if (editor != m_editor.data())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (Claims(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        // Typing in the editor takes the grid's own key path, so BeforeKeyDown and KeyDown are
        // raised during an edit too.
        return ProcessKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        ProcessKeyRelease(static_cast<QKeyEvent*>(event));
        return false;
    default: return false;
    }
}

// Gives the row counted from 1, or 0 where there is none. It asks indexAt first, as CellAtPoint
// does, so a header press and a cell press at the same height agree on the row.
int GridView::RowAtHeaderPoint(int y) const
{
    const QModelIndex index = indexAt(QPoint(0, y));
    if (index.isValid())
        return index.row() + 1;
    const int row = rowAt(y);
    return row < 0 ? 0 : row + 1;
}

bool GridView::FilterHeaderEvent(QObject* headerViewport, QEvent* event)
{
    const bool columns = headerViewport == horizontalHeader()->viewport();
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove
        && event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only a release that ends a drag started here is kept back. The header needs the others,
        // for instance to finish resizing a column.
        const bool ours = m_draggingColumns || m_draggingRows;
        m_draggingColumns = m_draggingRows = false;
        return ours;
    }
    if (event->type() == QEvent::MouseMove) {
        if (!(mouse->buttons() & Qt::LeftButton) || !(m_draggingColumns || m_draggingRows))
            return false;
        if (m_draggingColumns) {
            // The active cell is the anchor and the block spans from it to the pointer. Anchored
            // in column 3, a drag over column 5 selects 3 to 5, and one over column 1 selects 1 to
            // 3. columnAt counts from 0, hence the + 1.
            const int c = columnAt(pos.x());
            if (c >= 0)
                ApplySelection(Range::Block(1, std::min(c + 1, m_activeColumn), m_model->RowCount(),
                                            std::max(c + 1, m_activeColumn)),
                               m_activeRow, m_activeColumn, m_model->RowCount(), c + 1, Reveal::Column);
        } else {
            const int r = RowAtHeaderPoint(pos.y());
            if (r > 0)
                ApplySelection(Range::Block(std::min(r, m_activeRow), 1, std::max(r, m_activeRow),
                                            m_model->ColumnCount()),
                               m_activeRow, m_activeColumn, r, m_model->ColumnCount(), Reveal::Row);
        }
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (columns) {
        // Presses on a section edge resize the column, as the header does.
        const int c = columnAt(pos.x());
        if (c < 0)
            return false;
        const int left = columnViewportPosition(c);
        const int right = left + columnWidth(c);
        if (pos.x() - left <= HeaderHandleMargin || right - pos.x() <= HeaderHandleMargin)
            return false;
        // The first press of the double click has already selected the column, so the second one
        // is only swallowed.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        // A header view takes no focus itself, so the press has to bring it to the grid for the
        // keys to work afterwards.
        setFocus(Qt::MouseFocusReason);
        ApplySelection(Range::Block(1, c + 1, m_model->RowCount(), c + 1), 1, c + 1, m_model->RowCount(), c + 1,
                       Reveal::Nothing);
        m_draggingColumns = true;
        return true;
    }
    // Unlike columns, rows leave no edge to the header: every left press here is used up, so
    // dragging selects rows and does not resize them.
    const int r = RowAtHeaderPoint(pos.y());
    if (r <= 0)
        return true;
    setFocus(Qt::MouseFocusReason);
    ApplySelection(Range::Block(r, 1, r, m_model->ColumnCount()), r, 1, r, m_model->ColumnCount(), Reveal::Nothing);
    m_draggingRows = true;
    return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress && MouseDown) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Header coordinates are mapped to the grid widget, so MouseDown gets the same origin
            // here as in mousePressEvent. It is raised before the selection changes.
            const QPoint p = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
            const int button = MouseButtonCode(mouse->button());
            if (button != MouseButton::None)
                MouseDown(button, ShiftState(mouse->modifiers()), p.x(), p.y());
        }
        return FilterHeaderEvent(watched, event);
    }
    return QTableView::eventFilter(watched, event);
}

// --- mouse ---

Range GridView::CellAtPoint(const QPoint& point) const
{
    // Model indexes count from 0, ranges from 1. A point outside the cells gives an empty Range,
    // which callers test with IsValid.
    const QModelIndex index = indexAt(point);
    return index.isValid() ? Range::Cell(index.row() + 1, index.column() + 1) : Range();
}

// The base class is not called, so Qt's own press selection does not compete with ApplySelection.
void GridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int button = MouseButtonCode(event->button());
    if (MouseDown && button != MouseButton::None) {
        const QPoint p = viewport()->mapTo(this, pos);
        MouseDown(button, ShiftState(event->modifiers()), p.x(), p.y());
    }
    event->accept();
    const Range cell = CellAtPoint(pos);
    if (!cell.IsValid())
        return;
    // A click elsewhere ends the edit first. If the value is refused, the selection stays on the
    // cell being edited and no drag starts.
    if (IsEditing() && !CommitEdit())
        return;
    if (button == MouseButton::Left) {
        if (event->modifiers() & Qt::ShiftModifier)
            ExtendTo(cell.top, cell.left);
        else
            ApplySelection(cell, cell.top, cell.left, cell.top, cell.left);
        m_dragging = true;
    } else if (button == MouseButton::Right && !m_selection.Contains(cell.top, cell.left)) {
        ApplySelection(cell, cell.top, cell.left, cell.top, cell.left);
    }
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    const QRect area = viewport()->rect();
    QPoint pos = event->position().toPoint();
    // The pointer is clamped into the viewport to find an edge cell, and this offset then goes one
    // row beyond it. With a bottom edge at 299, y = 320 finds the last visible row, say 15, and
    // extends to 16.
    const int below = pos.y() > area.bottom() ? 1 : pos.y() < 0 ? -1 : 0;
    pos.setX(std::clamp(pos.x(), 0, area.right()));
    pos.setY(std::clamp(pos.y(), 0, area.bottom()));
    Range cell = CellAtPoint(pos);
    if (cell.IsValid()) {
        // Dragging past the bottom or top edge scrolls on by a row.
        const int row = std::clamp(cell.top + below, 1, m_model->RowCount());
        // Moves within one cell would only apply the same selection again.
        if (row != m_endRow || cell.left != m_endColumn)
            ExtendTo(row, cell.left);
    }
    event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    event->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const Range cell = CellAtPoint(event->position().toPoint());
    // The first press normally made this cell active. If it could not, because the open edit
    // refused to end, or if Shift only extended the selection, the double click opens nothing.
    if (cell.IsValid() && cell.top == m_activeRow && cell.left == m_activeColumn)
        EditActiveCell();
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    const QPoint p = mapFromGlobal(event->globalPos());
    bool cancel = false;
    if (BeforeContextMenu)
        BeforeContextMenu(p.x(), p.y(), cancel);
}

// --- focus ---

bool GridView::Inside(const QWidget* widget) const
{
    // The viewport, the headers and an open editor count as the grid, so focus moving among them
    // is neither gained nor lost. A null widget is outside.
    return widget && (widget == this || isAncestorOf(widget));
}

void GridView::OnFocusChanged(QWidget* old, QWidget* now)
{
    const bool wasInside = Inside(old);
    const bool isInside = Inside(now);
    QWidget* const ownWindow = window();
    const bool oldInWindow = old && old->window() == ownWindow;
    const bool nowInWindow = now && now->window() == ownWindow;
    if (!wasInside && isInside) {
        // A move from another control of the window, or the first focus the window ever had; not the window
        // becoming active again, nor a dialog or pop-up giving the focus back.
        if ((oldInWindow || (!old && !m_windowHadFocus)) && GotFocus)
            GotFocus();
    } else if (wasInside && !isInside && nowInWindow) {
        // The focus has already gone, so a refused value cannot keep the editor open; it is
        // dropped. LostFocus follows once the edit is over.
        if (IsEditing() && !CommitEdit())
            DiscardEditor();
        if (LostFocus)
            LostFocus();
    }
    // Set last, because the test for the window's first focus above needs the earlier value.
    if (oldInWindow || nowInWindow)
        m_windowHadFocus = true;
}

// --- editing ---

bool GridView::BeginEdit(EditStart how, const QString& typed)
{
    if (IsEditing())
        return true;
    if (m_model->ColumnHidden(m_activeColumn))
        return false;
    scrollTo(m_model->index(m_activeRow - 1, m_activeColumn - 1));
    bool cancel = false;
    if (StartEdit)
        StartEdit(ActiveCell(), m_model->Value(m_activeRow, m_activeColumn), cancel);
    if (cancel)
        return false;
    // Read after StartEdit has run and kept apart from the active cell, so FinishEdit writes to
    // the cell the edit began in even if the cursor has moved since.
    m_editRow = m_activeRow;
    m_editColumn = m_activeColumn;
    m_editTyped = how == EditStart::Replace;
    const QModelIndex index = m_model->index(m_editRow - 1, m_editColumn - 1);
    if (!edit(index, AllEditTriggers, nullptr))
        return false;
    // The view creates the editor through its delegate; indexWidget is how to get hold of it
    // afterwards.
    auto* editor = qobject_cast<QLineEdit*>(indexWidget(index));
    if (!editor)
        return false;
    m_editor = editor;
    editor->setFont(font());
    if (how == EditStart::Replace) {
        editor->setText(typed);
    } else {
        editor->setText(m_model->Value(m_editRow, m_editColumn));
        // Nothing selected and the caret at the end, so the next character adds to the text
        // instead of replacing it.
        editor->deselect();
        editor->end(false);
    }
    LayoutOverlays();
    return true;
}

void GridView::EditActiveCell()
{
    BeginEdit(EditStart::CaretAtEnd);
}

// Returns false only when EndEdit refuses an accepted value and the editor is still open. An
// abandoned edit closes whatever the handler answers.
bool GridView::FinishEdit(bool accept)
{
    if (!IsEditing())
        return true;
    if (m_finishing)
        return true;  // asked again from inside the EndEdit handler: the running end finishes it
    m_finishing = true;
    QString value = m_editor->text();
    bool cancel = false;
    if (EndEdit)
        EndEdit(accept, value, cancel);
    m_finishing = false;
    // The editing state is tested again because the handler may have closed the editor itself,
    // leaving nothing to go back to.
    if (accept && cancel && IsEditing())
        return false;
    // Copied before the editor closes, as closing moves the focus and can run other code. The
    // value is stored only after that.
    const int row = m_editRow;
    const int column = m_editColumn;
    DiscardEditor();
    if (accept)
        m_model->SetValue(row, column, value);
    return true;
}

bool GridView::CommitEdit()
{
    return FinishEdit(true);
}

void GridView::AbandonEdit()
{
    FinishEdit(false);
}

void GridView::DiscardEditor()
{
    QLineEdit* editor = m_editor.data();
    // Cleared before closing, so that events raised while the editor closes no longer find it as
    // the current one.
    m_editor = nullptr;
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace Grid
