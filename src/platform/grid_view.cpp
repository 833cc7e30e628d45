#include "platform/grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace Grid {

// Draws the active cell and routes the editor's events to the view; values pass through the view only.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new GridCellEditor(parent);
        editor->setFrame(false);
        return editor;
    }
    // The view fills the editor when it opens; a model change while editing must not overwrite the typing.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    // The view stores the value after its EndEdit event.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        opt.state &= ~QStyle::State_HasFocus;
        const bool active = m_view->IsActiveIndex(index);
        if (active) {
            // The active cell shows unselected inside its selection; the view has painted the row's highlight.
            opt.state &= ~QStyle::State_Selected;
            const QVariant fill = index.data(Qt::BackgroundRole);
            painter->fillRect(option.rect, fill.isValid() ? fill.value<QColor>() : option.palette.color(QPalette::Base));
        }
        QStyledItemDelegate::paint(painter, opt, index);
        if (active) {
            painter->save();
            painter->setPen(QPen(Qt::black, 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override { return m_view->FilterEditorEvent(object, event); }

private:
    GridView* m_view;
};

GridView::GridView(QWidget* parent, int rowCount, int columnCount)
    : QTableView(parent), m_model(new GridModel(rowCount, columnCount, this)), m_delegate(new GridDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(true);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);

    QFont gridFont(QStringLiteral("Arial"), 10);
    gridFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    setFont(gridFont);

    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(6);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);

    m_frozen = new QTableView(viewport());
    m_frozen->setModel(m_model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setItemDelegate(m_delegate);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setWordWrap(false);
    m_frozen->horizontalHeader()->hide();
    m_frozen->verticalHeader()->hide();
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setHorizontalScrollMode(ScrollPerItem);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frozen->setAutoScroll(false);  // it shares the current cell, but always shows the top rows
    m_frozen->hide();

    m_frozenHeader = new QHeaderView(Qt::Vertical, verticalHeader()->viewport());
    m_frozenHeader->setModel(m_model);
    m_frozenHeader->setSectionResizeMode(QHeaderView::Fixed);
    m_frozenHeader->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozenHeader->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frozenHeader->hide();

    m_titleBar = new QLabel(this);
    m_titleBar->setAlignment(Qt::AlignCenter);
    m_titleBar->setAutoFillBackground(true);
    m_titleBar->setBackgroundRole(QPalette::Mid);
    m_titleBar->hide();

    connect(m_model, &GridModel::ColumnLayoutChanged, this, &GridView::SyncColumn);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (m_syncingWidths)
            return;
        // A width dragged by the user; dragging it shut hides the column as a width of 0 does.
        m_model->SetColumnWidth(logical + 1, newSize <= 5 ? 0.0 : PixelsToChars(newSize, MaxDigitWidth()));
        SyncColumn(logical + 1);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_frozen->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { LayoutOverlays(); });
    connect(qApp, &QApplication::focusChanged, this, &GridView::OnFocusChanged);

    SyncAllColumns();
    ApplySelection(Range::Cell(1, 1), 1, 1, 1, 1);
}

GridView::~GridView()
{
    disconnect(qApp, &QApplication::focusChanged, this, &GridView::OnFocusChanged);
}

QLineEdit* GridView::Editor() const
{
    return m_editor.data();
}

bool GridView::IsActiveIndex(const QModelIndex& index) const
{
    return index.isValid() && index.row() + 1 == m_activeRow && index.column() + 1 == m_activeColumn;
}

int GridView::MaxDigitWidth() const
{
    const QFontMetrics fm(font());
    int widest = 1;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        widest = std::max(widest, fm.horizontalAdvance(QChar(d)));
    return widest;
}

// --- columns ---

void GridView::SyncColumn(int column)
{
    if (column < 1 || column > m_model->ColumnCount())
        return;
    m_syncingWidths = true;
    const bool hidden = m_model->ColumnHidden(column);
    const int pixels = CharsToPixels(m_model->ColumnWidth(column), MaxDigitWidth());
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) {
        view->setColumnHidden(column - 1, hidden);
        if (!hidden)
            view->setColumnWidth(column - 1, pixels);
    }
    m_syncingWidths = false;
    if (hidden && column == m_activeColumn)
        viewport()->update();
}

void GridView::SyncAllColumns()
{
    for (int c = 1; c <= m_model->ColumnCount(); ++c)
        SyncColumn(c);
}

void GridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        const int height = fontMetrics().height() + 4;
        verticalHeader()->setDefaultSectionSize(height);
        if (m_frozen) {
            m_frozen->setFont(font());
            m_frozen->verticalHeader()->setDefaultSectionSize(height);
            m_frozenHeader->setDefaultSectionSize(height);
            SyncAllColumns();
        }
    }
}

// --- geometry: title bar and frozen rows ---

void GridView::SetTitleBar(const QString& text)
{
    m_titleBarText = text;
    m_titleBar->setText(text);
    m_titleBar->setVisible(!text.isEmpty());
    updateGeometries();
}

void GridView::SetFrozenRows(int rows)
{
    m_frozenRows = std::clamp(rows, 0, std::min(3, m_model->RowCount() - 1));
    LayoutOverlays();
    viewport()->update();
}

int GridView::FrozenBandHeight() const
{
    int height = 0;
    for (int r = 0; r < m_frozenRows; ++r)
        height += rowHeight(r);
    return height;
}

bool GridView::FrozenBandShown() const
{
    return m_frozenRows > 0 && verticalScrollBar()->value() > 0;
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_titleBar && !m_titleBarText.isEmpty()) {
        // Room for the title bar above the column header.
        const int bar = fontMetrics().height() + 6;
        const int headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
        const QMargins m = viewportMargins();
        if (m.top() != headerHeight + bar)
            setViewportMargins(m.left(), headerHeight + bar, m.right(), m.bottom());
        const QRect vg = viewport()->geometry();
        const int headerWidth = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
        horizontalHeader()->setGeometry(vg.left(), vg.top() - headerHeight, vg.width(), headerHeight);
        verticalHeader()->setGeometry(vg.left() - headerWidth, vg.top(), headerWidth, vg.height());
        for (QAbstractButton* corner : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->setGeometry(vg.left() - headerWidth, vg.top() - headerHeight, headerWidth, headerHeight);
        m_titleBar->setGeometry(frameWidth(), frameWidth(), width() - 2 * frameWidth(), bar);
    }
    LayoutOverlays();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    LayoutOverlays();
}

void GridView::LayoutOverlays()
{
    if (!m_frozen)
        return;
    const bool shown = FrozenBandShown();
    const int band = FrozenBandHeight();
    if (shown) {
        m_frozen->setGeometry(0, 0, viewport()->width(), band);
        m_frozen->verticalScrollBar()->setValue(0);
        m_frozen->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        m_frozenHeader->setGeometry(0, 0, verticalHeader()->width(), band);
    }
    m_frozen->setVisible(shown);
    m_frozenHeader->setVisible(shown && !verticalHeader()->isHidden());
    if (m_editor)
        m_editor->raise();
}

QModelIndex GridView::indexAt(const QPoint& point) const
{
    if (FrozenBandShown() && point.y() >= 0 && point.y() < FrozenBandHeight()) {
        int y = point.y();
        int row = 0;
        while (row < m_frozenRows - 1 && y >= rowHeight(row)) {
            y -= rowHeight(row);
            ++row;
        }
        const int column = columnAt(point.x());
        return column < 0 ? QModelIndex() : m_model->index(row, column);
    }
    return QTableView::indexAt(point);
}

QRect GridView::visualRect(const QModelIndex& index) const
{
    QRect rect = QTableView::visualRect(index);
    if (index.isValid() && index.row() < m_frozenRows && FrozenBandShown()) {
        int y = 0;
        for (int r = 0; r < index.row(); ++r)
            y += rowHeight(r);
        rect.moveTop(y);
    }
    return rect;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int before = verticalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (m_frozenRows <= 0)
        return;
    if (index.row() < m_frozenRows) {
        // A frozen row is always in view; only the columns may scroll.
        verticalScrollBar()->setValue(before);
        return;
    }
    // Keep the row out from under the frozen band.
    const int first = verticalScrollBar()->value();
    if (first > 0 && index.row() < first + m_frozenRows)
        verticalScrollBar()->setValue(std::max(0, index.row() - m_frozenRows));
}

// --- selection ---

void GridView::ApplySelection(const Range& wanted, int activeRow, int activeColumn, int endRow, int endColumn)
{
    const Range all = m_model->All();
    const Range range{std::max(wanted.top, 1), std::max(wanted.left, 1), std::min(wanted.bottom, all.bottom),
                      std::min(wanted.right, all.right)};
    if (!range.IsValid() || !range.Contains(activeRow, activeColumn))
        return;
    if (IsEditing() && !m_finishing && !CommitEdit())
        DiscardEditor();
    if (range != m_selection && SelectionChanging)
        SelectionChanging(range);
    m_selection = range;
    m_activeRow = activeRow;
    m_activeColumn = activeColumn;
    m_endRow = std::clamp(endRow, range.top, range.bottom);
    m_endColumn = std::clamp(endColumn, range.left, range.right);
    const QItemSelection selection(m_model->index(range.top - 1, range.left - 1),
                                   m_model->index(range.bottom - 1, range.right - 1));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(m_model->index(activeRow - 1, activeColumn - 1), QItemSelectionModel::NoUpdate);
    scrollTo(m_model->index(m_endRow - 1, m_endColumn - 1));
    viewport()->update();
    m_frozen->viewport()->update();
}

void GridView::Select(const Range& range)
{
    ApplySelection(range, range.top, range.left, range.bottom, range.right);
}

void GridView::Activate(const Range& cell)
{
    if (m_selection.Contains(cell.top, cell.left))
        ApplySelection(m_selection, cell.top, cell.left, m_endRow, m_endColumn);
    else
        ApplySelection(cell.FirstCell(), cell.top, cell.left, cell.top, cell.left);
}

void GridView::SelectWithActiveCell(const Range& range, int row, int column)
{
    ApplySelection(range, row, column, row == range.top ? range.bottom : range.top,
                   column == range.left ? range.right : range.left);
}

void GridView::selectAll()
{
    ApplySelection(m_model->All(), m_activeRow, m_activeColumn, m_model->RowCount(), m_model->ColumnCount());
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base view would hand the editor to the delegate; the grid ends its edits itself.
    if (IsEditing() && !m_finishing && !(current.row() + 1 == m_editRow && current.column() + 1 == m_editColumn)
        && !CommitEdit())
        DiscardEditor();
    QTableView::currentChanged(current, previous);
}

void GridView::MoveActive(int rows, int columns)
{
    const int row = std::clamp(m_activeRow + rows, 1, m_model->RowCount());
    int column = m_activeColumn;
    for (int step = columns; step != 0;) {
        const int dir = step > 0 ? 1 : -1;
        int next = column + dir;
        while (next >= 1 && next <= m_model->ColumnCount() && m_model->ColumnHidden(next))
            next += dir;
        if (next < 1 || next > m_model->ColumnCount())
            break;
        column = next;
        step -= dir;
    }
    ApplySelection(Range::Cell(row, column), row, column, row, column);
}

void GridView::ExtendTo(int row, int column)
{
    row = std::clamp(row, 1, m_model->RowCount());
    column = std::clamp(column, 1, m_model->ColumnCount());
    const Range range{std::min(row, m_activeRow), std::min(column, m_activeColumn), std::max(row, m_activeRow),
                      std::max(column, m_activeColumn)};
    ApplySelection(range, m_activeRow, m_activeColumn, row, column);
}

// Ctrl+arrow: to the edge of the filled block, or to the next filled cell, or to the sheet's edge.
void GridView::JumpTarget(int rows, int columns, int& row, int& column) const
{
    auto inside = [&](int r, int c) { return r >= 1 && r <= m_model->RowCount() && c >= 1 && c <= m_model->ColumnCount(); };
    auto filled = [&](int r, int c) { return !m_model->Value(r, c).isEmpty(); };
    if (!inside(row + rows, column + columns))
        return;
    if (filled(row, column) && filled(row + rows, column + columns)) {
        while (inside(row + rows, column + columns) && filled(row + rows, column + columns)) {
            row += rows;
            column += columns;
        }
        return;
    }
    do {
        row += rows;
        column += columns;
    } while (inside(row + rows, column + columns) && !filled(row, column));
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
    m_editRow = m_activeRow;
    m_editColumn = m_activeColumn;
    const QModelIndex index = m_model->index(m_editRow - 1, m_editColumn - 1);
    if (!edit(index, AllEditTriggers, nullptr))
        return false;
    auto* editor = qobject_cast<QLineEdit*>(indexWidget(index));
    if (!editor)
        return false;
    m_editor = editor;
    editor->setFont(font());
    if (how == EditStart::Replace) {
        editor->setText(typed);
    } else {
        editor->setText(m_model->Value(m_editRow, m_editColumn));
        editor->deselect();
        editor->end(false);
    }
    editor->raise();
    return true;
}

void GridView::EditActiveCell()
{
    BeginEdit(EditStart::CaretAtEnd);
}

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
    if (accept && cancel && IsEditing())
        return false;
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
    m_editor = nullptr;
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// --- clipboard and find ---

void GridView::CopySelection()
{
    if (IsEditing()) {
        m_editor->copy();
        return;
    }
    QString text;
    for (const QStringList& row : m_model->GetBlock(m_selection))
        text += row.join(u'\t') + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(text);
}

void GridView::CutSelection()
{
    if (IsEditing()) {
        m_editor->cut();
        return;
    }
    CopySelection();
    m_model->SetValue(m_selection, QString());
}

void GridView::PasteClipboard()
{
    if (IsEditing()) {
        m_editor->paste();
        return;
    }
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    std::vector<QStringList> rows;
    for (const QString& line : text.split(u'\n'))
        rows.push_back(line.split(u'\t'));
    int width = 0;
    for (const QStringList& row : rows)
        width = std::max<int>(width, static_cast<int>(row.size()));
    const int top = m_selection.top;
    const int left = m_selection.left;
    m_model->PutBlock(top, left, rows);
    const Range pasted{top, left, std::min(top + static_cast<int>(rows.size()) - 1, m_model->RowCount()),
                       std::min(left + width - 1, m_model->ColumnCount())};
    ApplySelection(pasted, top, left, pasted.bottom, pasted.right);
}

bool GridView::FindNext(const QString& text, bool matchCase)
{
    const std::optional<Range> found = m_model->Find(text, m_activeRow, m_activeColumn, matchCase);
    if (!found)
        return false;
    Activate(*found);
    return true;
}

} // namespace Grid
