#pragma once
// The spreadsheet grid widget over a GridModel: one rectangular selection with an active cell inside it,
// Enter that commits and moves down, Tab and Shift+Tab moves, F2 that edits with the caret at the end,
// typing that replaces the cell, frozen top rows, no horizontal scroll bar, a title bar, and the events of
// a spreadsheet control delivered to handlers the owner installs. The columns headed in the last frozen row
// are the list: they stay in view together, the last one drawn up to the right edge.
//
// Clipboard text goes through the program's Clipboard service.

#include "platform/grid_keys.h"
#include "platform/grid_model.h"

#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <functional>

class QLabel;
class QHeaderView;

namespace Grid {

// The in-cell editor, framed as the active cell; the grid hands it the keys it does not take itself.
class GridCellEditor : public QLineEdit {
public:
    explicit GridCellEditor(QWidget* parent);
    void TypeKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    // The view creates and owns its model.
    explicit GridView(QWidget* parent = nullptr, int rowCount = MaxRows, int columnCount = MaxColumns);
    ~GridView() override;

    GridModel& Model() { return *m_model; }
    const GridModel& Model() const { return *m_model; }

    // --- events; each handler is optional. A bool& is the event's cancel flag. ---
    std::function<void(int keyCode, int shift, bool& cancel)> BeforeKeyDown;
    std::function<void(int keyCode, int shift)> KeyDown;
    std::function<void(int keyCode, int shift, bool& cancel)> BeforeKeyUp;
    // Before the editor opens; the editor then shows the cell as the handler left it. Cancel: no edit.
    std::function<void(const Range& cell, const QString& initialValue, bool& cancel)> StartEdit;
    // accept is false for Esc. On accept the final value, as the handler left it, is stored; cancel keeps
    // the editor open and stores nothing.
    std::function<void(bool accept, QString& finalValue, bool& cancel)> EndEdit;
    // button (MouseButton: 1 left, 2 right, 4 middle), shift (ShiftMask); x, y in pixels from the grid's
    // top left corner.
    std::function<void(int button, int shift, int x, int y)> MouseDown;
    // Cancel drops the grid's own menu (the grid has none, so nothing shows either way).
    std::function<void(int x, int y, bool& cancel)> BeforeContextMenu;
    // The selection about to be made.
    std::function<void(const Range& newSelection)> SelectionChanging;
    // Only for a real move of the focus into (out of) the grid from (to) another control of the window.
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // After a pasted block or cleared cells (Delete, Cut) were written, with the block's range.
    std::function<void(const Range& cells)> CellsWritten;

    // Keys (KeyWithShift) that the grid takes before the window's shortcuts while it has the focus.
    void SetClaimedKeys(const QSet<int>& keys) { m_claimedKeys = keys; }
    const QSet<int>& ClaimedKeys() const { return m_claimedKeys; }

    // --- selection ---
    Range Selection() const { return m_selection; }
    Range ActiveCell() const { return Range::Cell(m_activeRow, m_activeColumn); }
    // Selects the block; its first cell becomes the active cell.
    void Select(const Range& range);
    // A cell inside the selection becomes the active cell; any other cell is selected alone.
    void Activate(const Range& cell);
    // The block with the active cell at (row, column), which must lie inside it.
    void SelectWithActiveCell(const Range& range, int row, int column);

    // --- editing ---
    bool IsEditing() const { return !m_editor.isNull(); }
    // Ends an open edit as Enter would, without moving; false when the EndEdit handler kept it open.
    bool CommitEdit();
    // Ends an open edit as Esc would.
    void AbandonEdit();
    // F2: edits the active cell with the caret at the end and nothing selected.
    void EditActiveCell();
    // The open editor, for tests and callers that type into it.
    QLineEdit* Editor() const;

    // --- clipboard: rows by CR LF, cells by TAB, as spreadsheets write them ---
    void CopySelection();
    // Copies, then empties the selected cells.
    void CutSelection();
    // Puts the clipboard text at the selection's first cell, clipped at the list's last column (the sheet's
    // last column when the paste starts right of the list) and at the last row; the pasted block is selected.
    void PasteClipboard();
    // Columns whose cells show what others hold: the grid's own cut, paste and Delete leave them as they are.
    void SetDisplayOnlyColumns(const QSet<int>& columns) { m_displayOnlyColumns = columns; }
    const QSet<int>& DisplayOnlyColumns() const { return m_displayOnlyColumns; }

    // Find after the active cell, forward; the found cell becomes the active cell. False when none holds it.
    bool FindNext(const QString& text, bool matchCase);

    // --- look ---
    // The display text (the control's default property): held and read back as written.
    QString DisplayText() const { return m_displayText; }
    void SetDisplayText(const QString& text) { m_displayText = text; }
    // The title bar above the cells; an empty text removes the bar.
    QString TitleBar() const { return m_titleBarText; }
    void SetTitleBar(const QString& text);
    // Rows 1 to n stay in place while the rest scrolls (0 to 3).
    void SetFrozenRows(int rows);
    int FrozenRows() const { return m_frozenRows; }
    // The width of one digit in the grid's font, the unit of column widths in pixels.
    int MaxDigitWidth() const;
    // The last column of the list: the last shown column headed in the last frozen row; without frozen
    // rows or headings, the last shown column.
    int LastListColumn() const;

    // QAbstractItemView
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

public Q_SLOTS:
    // The corner button and Ctrl+A select the whole sheet through the grid's own selection.
    void selectAll() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Hiding the focused grid asks it for the next child; the item view would move the active cell.
    bool focusNextPrevChild(bool next) override;

private:
    friend class GridDelegate;
    friend class FrozenBand;
    enum class EditStart { Replace, CaretAtEnd };
    // What a new selection brings into view: its moving corner, only that corner's row or column, or
    // nothing (header clicks and select-all leave the view where it is).
    enum class Reveal { End, Row, Column, Nothing };

    bool IsActiveIndex(const QModelIndex& index) const;
    // Runs a key press through BeforeKeyDown, the grid's own handling and KeyDown. True when consumed.
    bool ProcessKeyPress(QKeyEvent* event);
    bool FilterEditorEvent(QObject* editor, QEvent* event);
    bool FilterHeaderEvent(QObject* headerViewport, QEvent* event);
    bool HandleGridKey(QKeyEvent* event, int keyCode, int shift);
    bool HandleEditorKey(QKeyEvent* event, int keyCode, int shift);
    void ProcessKeyRelease(QKeyEvent* event);
    bool Claims(QKeyEvent* event) const;
    bool BeginEdit(EditStart how, const QString& typed = QString());
    bool FinishEdit(bool accept);
    void DiscardEditor();
    // Empties the selected cells outside the display-only columns.
    void ClearSelectedCells();
    void ApplySelection(const Range& range, int activeRow, int activeColumn, int endRow, int endColumn,
                        Reveal reveal = Reveal::End);
    void RevealCell(int row, int column, Reveal reveal);
    int LastFilledRow() const;
    void MoveActive(int rows, int columns);
    void ExtendTo(int row, int column);
    void JumpTarget(int rows, int columns, int& row, int& column) const;
    // What the width of each column drawn depends on.
    struct ColumnFit {
        int lastListColumn = 0;
        int digitWidth = 1;
        int listLeft = 0;  // the stored widths of the shown columns left of the list's last one
    };
    ColumnFit CurrentColumnFit() const;
    void SyncColumn(int column, const ColumnFit& fit);
    void SyncAllColumns();
    int StoredColumnPixels(int column, int digitWidth) const;
    int DrawnColumnWidth(int column, const ColumnFit& fit) const;
    void FitListColumns();
    void SyncBandOffset();
    void LayoutOverlays();
    int FrozenBandHeight() const;
    bool FrozenBandShown() const;
    Range CellAtPoint(const QPoint& viewportPoint) const;
    int RowAtHeaderPoint(int y) const;
    void OnFocusChanged(QWidget* old, QWidget* now);
    bool Inside(const QWidget* widget) const;

    GridModel* m_model;
    class GridDelegate* m_delegate;
    class FrozenBand* m_frozen = nullptr; // the frozen rows, drawn over the top of the cells
    QHeaderView* m_frozenHeader = nullptr; // their row numbers, over the row header
    QLabel* m_titleBar = nullptr;
    QString m_titleBarText;
    QString m_displayText;
    int m_frozenRows = 0;
    QSet<int> m_claimedKeys;
    QSet<int> m_displayOnlyColumns;

    Range m_selection = Range::Cell(1, 1);
    int m_activeRow = 1;
    int m_activeColumn = 1;
    int m_endRow = 1;  // the moving corner of a Shift or drag extension
    int m_endColumn = 1;
    bool m_dragging = false;
    bool m_draggingRows = false;
    bool m_draggingColumns = false;

    QPointer<QLineEdit> m_editor;
    int m_editRow = 0;
    int m_editColumn = 0;
    bool m_editTyped = false;  // started by typing: the arrow keys end it and move on
    bool m_finishing = false;
    bool m_settingCurrent = false;
    bool m_syncingWidths = false;
    bool m_windowHadFocus = false;
};

} // namespace Grid
