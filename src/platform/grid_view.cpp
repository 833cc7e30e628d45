#include "platform/grid_view.h"


#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace Grid {

namespace {

// The active cell's frame, also around the open editor.
void DrawActiveFrame(QPainter* painter, const QRect& cell)
{
    painter->save();
    painter->setPen(QPen(Qt::black, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(cell.adjusted(1, 1, -1, -1));
    painter->restore();
}

// A light tint of the highlight over the cell's own fill, so that selected names keep their colours.
QColor SelectionTint(const QColor& fill, const QColor& highlight)
{
    constexpr double share = 0.25;
    return QColor::fromRgbF(float(fill.redF() * (1 - share) + highlight.redF() * share),
                            float(fill.greenF() * (1 - share) + highlight.greenF() * share),
                            float(fill.blueF() * (1 - share) + highlight.blueF() * share));
}

} // namespace

GridCellEditor::GridCellEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(1, 0, 1, 0);  // clear of the frame
    // A right click shows the grid's menu, as it does on the cells.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void GridCellEditor::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawActiveFrame(&painter, rect());
}

// Draws the cells as a spreadsheet does and routes the editor's events to the view; values pass through the
// view only.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new GridCellEditor(parent);
    }
    // The view fills the editor when it opens; a model change while editing must not overwrite the typing.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    // The view stores the value after its EndEdit event.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (m_view->IsActiveIndex(index))
            DrawActiveFrame(painter, option.rect);
    }

    // The option a cell is drawn with: its font, colour, alignment and its fill with the selection's tint.
    void CellOption(QStyleOptionViewItem* option, const QModelIndex& index) const { initStyleOption(option, index); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        return m_view && m_view->FilterEditorEvent(object, event);
    }
    // The editor still has events while the view's base classes tear down.
    void Detach() { m_view = nullptr; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state & QStyle::State_Selected;
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (!selected)
            return;
        // Over the view's highlight of the selected cells; the active cell shows unselected inside them.
        const QColor fill = option->backgroundBrush.style() != Qt::NoBrush ? option->backgroundBrush.color()
                                                                           : option->palette.color(QPalette::Base);
        option->backgroundBrush = m_view->IsActiveIndex(index)
                                      ? fill
                                      : SelectionTint(fill, option->palette.color(QPalette::Highlight));
    }

private:
    GridView* m_view;
};

// The frozen rows, drawn over the top of the cells. Its columns follow the grid's at every scroll position:
// its own scrolling never moves them.
class FrozenBand : public QTableView {
public:
    explicit FrozenBand(GridView* grid) : QTableView(grid->viewport()), m_grid(grid) {}

protected:
    void scrollContentsBy(int, int) override { m_grid->SyncBandOffset(); }
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        m_grid->SyncBandOffset();
    }
    void paintEvent(QPaintEvent* event) override;

private:
    GridView* m_grid;
};

namespace {

// Text that does not fit its cell runs on into the empty cells to its right, over their grid lines, as in
// spreadsheets; right-aligned text keeps to its cell.
void PaintOverflowingText(QTableView& view, const GridView& grid, const GridDelegate& delegate, QPainter& painter,
                          const QRect& area, const QStyleOptionViewItem& baseOption)
{
    const QAbstractItemModel* model = view.model();
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    if (rows == 0 || columns == 0)
        return;
    const int firstRow = std::max(0, view.rowAt(area.top()));
    int lastRow = view.rowAt(area.bottom());
    if (lastRow < 0)
        lastRow = rows - 1;
    int firstColumn = view.columnAt(0);
    if (firstColumn < 0)
        return;
    int lastColumn = view.columnAt(view.viewport()->width() - 1);
    if (lastColumn < 0)
        lastColumn = columns - 1;
    const int gridLine = view.showGrid() ? 1 : 0;
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const Range active = grid.ActiveCell();

    auto cellRect = [&](int row, int column) {
        return QRect(view.columnViewportPosition(column), view.rowViewportPosition(row),
                     view.columnWidth(column) - gridLine, view.rowHeight(row) - gridLine);
    };
    auto optionOf = [&](const QModelIndex& index, const QRect& rect) {
        QStyleOptionViewItem option = baseOption;
        option.rect = rect;
        option.state |= QStyle::State_Enabled;
        if (view.selectionModel() && view.selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        delegate.CellOption(&option, index);
        return option;
    };

    painter.save();
    painter.setClipRect(area);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (view.isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // Text runs on only into an empty neighbour: a full list mostly has none, so look there first.
            int neighbour = column + 1;
            while (neighbour < columns && view.isColumnHidden(neighbour))
                ++neighbour;
            if (neighbour >= columns || !model->index(row, neighbour).data(Qt::DisplayRole).toString().isEmpty())
                continue;
            const QRect own = cellRect(row, column);
            const QStyleOptionViewItem option = optionOf(index, own);
            if (!(option.displayAlignment & Qt::AlignLeft))
                continue;
            const int needed = QFontMetrics(option.font).horizontalAdvance(text) + 2 * margin;
            if (needed <= own.width())
                continue;
            int last = column;
            for (int next = column + 1; next < columns && cellRect(row, last).right() - own.left() + 1 < needed;
                 ++next) {
                if (view.isColumnHidden(next))
                    continue;
                if (!model->index(row, next).data(Qt::DisplayRole).toString().isEmpty())
                    break;
                last = next;
            }
            if (last == column)
                continue;
            // The cells it runs over, with the grid lines between them, take their own fill again.
            for (int c = column; c <= last; ++c) {
                if (view.isColumnHidden(c))
                    continue;
                QRect rect = cellRect(row, c);
                if (c < last)
                    rect.setRight(rect.right() + gridLine);
                const QStyleOptionViewItem cell = optionOf(model->index(row, c), rect);
                painter.fillRect(rect, cell.backgroundBrush.style() != Qt::NoBrush ? cell.backgroundBrush
                                                                                   : option.palette.base());
            }
            const QRect span(own.topLeft(), cellRect(row, last).bottomRight());
            painter.save();
            painter.setClipRect(span.intersected(area));
            painter.setFont(option.font);
            painter.setPen(option.palette.color(QPalette::Text));
            painter.drawText(span.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             text);
            painter.restore();
            if (active.Row() == row + 1 && active.Column() - 1 >= column && active.Column() - 1 <= last)
                DrawActiveFrame(&painter, cellRect(row, active.Column() - 1));
            column = last;
        }
    }
    painter.restore();
}

} // namespace

void FrozenBand::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    PaintOverflowingText(*this, *m_grid, *m_grid->m_delegate, painter, event->rect(), option);
}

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

    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    m_frozen = new FrozenBand(this);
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
    m_frozenHeader->setDefaultAlignment(Qt::AlignCenter);
    m_frozenHeader->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frozenHeader->hide();

    m_titleBar = new QLabel(this);
    m_titleBar->setAlignment(Qt::AlignCenter);
    m_titleBar->setAutoFillBackground(true);
    m_titleBar->setBackgroundRole(QPalette::Mid);
    m_titleBar->hide();

    connect(m_model, &GridModel::ColumnLayoutChanged, this, &GridView::FitListColumns);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        // The headings decide which columns are the list.
        if (m_frozenRows > 0 && topLeft.row() < m_frozenRows && bottomRight.row() >= m_frozenRows - 1)
            FitListColumns();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (m_syncingWidths)
            return;
        // A width dragged by the user; dragging it shut hides the column as a width of 0 does.
        m_model->SetColumnWidth(logical + 1, newSize <= 5 ? 0.0 : PixelsToChars(newSize, MaxDigitWidth()));
        FitListColumns();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { LayoutOverlays(); });
    connect(qApp, &QApplication::focusChanged, this, &GridView::OnFocusChanged);

    SyncAllColumns();
    ApplySelection(Range::Cell(1, 1), 1, 1, 1, 1);
}

GridView::~GridView()
{
    m_delegate->Detach();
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

int GridView::StoredColumnPixels(int column, int digitWidth) const
{
    return CharsToPixels(m_model->ColumnWidth(column), digitWidth);
}

int GridView::LastListColumn() const
{
    int lastShown = 0;
    for (int c = m_model->ColumnCount(); c >= 1; --c) {
        if (m_model->ColumnHidden(c))
            continue;
        if (!lastShown)
            lastShown = c;
        if (m_frozenRows > 0 && !m_model->Value(m_frozenRows, c).isEmpty())
            return c;
    }
    return lastShown;
}

GridView::ColumnFit GridView::CurrentColumnFit() const
{
    ColumnFit fit;
    fit.lastListColumn = LastListColumn();
    fit.digitWidth = MaxDigitWidth();
    for (int c = 1; c < fit.lastListColumn; ++c)
        if (!m_model->ColumnHidden(c))
            fit.listLeft += StoredColumnPixels(c, fit.digitWidth);
    return fit;
}

// The list's last column reaches the right edge, narrower or wider than its stored width, so that the
// whole list is in view; when that would leave it less than half its width it keeps its width.
int GridView::DrawnColumnWidth(int column, const ColumnFit& fit) const
{
    const int stored = StoredColumnPixels(column, fit.digitWidth);
    if (column != fit.lastListColumn)
        return stored;
    const int room = viewport()->width() - fit.listLeft;
    return room >= (stored + 1) / 2 ? room : stored;
}

void GridView::SyncColumn(int column, const ColumnFit& fit)
{
    m_syncingWidths = true;
    const bool hidden = m_model->ColumnHidden(column);
    const int pixels = DrawnColumnWidth(column, fit);
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(m_frozen)}) {
        view->setColumnHidden(column - 1, hidden);
        if (!hidden && view->columnWidth(column - 1) != pixels)
            view->setColumnWidth(column - 1, pixels);
    }
    m_syncingWidths = false;
    if (hidden && column == m_activeColumn)
        viewport()->update();
}

void GridView::SyncAllColumns()
{
    // Syncing a column changes none of these: found once for all of them.
    const ColumnFit fit = CurrentColumnFit();
    for (int c = 1; c <= m_model->ColumnCount(); ++c)
        SyncColumn(c, fit);
}

// Any column may have been the list's last one, or may have become it.
void GridView::FitListColumns()
{
    if (m_frozen)
        SyncAllColumns();
}

void GridView::SyncBandOffset()
{
    if (!m_frozen)
        return;
    m_frozen->horizontalHeader()->setOffset(horizontalHeader()->offset());
    m_frozen->verticalHeader()->setOffset(0);
    m_frozen->viewport()->update();
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    SyncBandOffset();
}

void GridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    PaintOverflowingText(*this, *this, *m_delegate, painter, event->rect(), option);
}

bool GridView::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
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
    FitListColumns();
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
    const bool titled = m_titleBar && !m_titleBarText.isEmpty();
    // Room for the title bar above the column header, and a list area of whole rows, so that at the end of
    // the list the last row ends at the bottom edge and no part row shows under the frozen rows.
    const int bar = titled ? fontMetrics().height() + 6 : 0;
    const int headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const QMargins m = viewportMargins();
    const int area = viewport()->height() + m.top() + m.bottom() - headerHeight - bar;
    const int row = verticalHeader()->defaultSectionSize();
    const int slack = row > 0 && area > row ? area % row : 0;
    const QMargins wanted(m.left(), headerHeight + bar, m.right(), slack);
    if (wanted != m)
        setViewportMargins(wanted);
    if (titled || slack) {
        const QRect vg = viewport()->geometry();
        const int headerWidth = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
        horizontalHeader()->setGeometry(vg.left(), vg.top() - headerHeight, vg.width(), headerHeight);
        verticalHeader()->setGeometry(vg.left() - headerWidth, vg.top(), headerWidth, vg.height());
        for (QAbstractButton* corner : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->setGeometry(vg.left() - headerWidth, vg.top() - headerHeight, headerWidth, headerHeight);
    }
    if (titled)
        m_titleBar->setGeometry(frameWidth(), frameWidth(), width() - 2 * frameWidth(), bar);
    FitListColumns();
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
        m_frozenHeader->setGeometry(0, 0, verticalHeader()->width(), band);
    }
    m_frozen->setVisible(shown);
    m_frozenHeader->setVisible(shown && !verticalHeader()->isHidden());
    SyncBandOffset();
    // An editor of a list row that scrolls under the band is covered by it; one of a frozen row lies on it.
    if (m_editor) {
        if (m_editRow <= m_frozenRows)
            m_editor->raise();
        else
            m_frozen->raise();
    }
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
    if (!index.isValid() || m_settingCurrent)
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

void GridView::ApplySelection(const Range& wanted, int activeRow, int activeColumn, int endRow, int endColumn,
                              Reveal reveal)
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
    // The view's own scrolling to the current cell would undo a selection that keeps the view.
    m_settingCurrent = true;
    selectionModel()->setCurrentIndex(m_model->index(activeRow - 1, activeColumn - 1), QItemSelectionModel::NoUpdate);
    m_settingCurrent = false;
    RevealCell(m_endRow, m_endColumn, reveal);
    viewport()->update();
    m_frozen->viewport()->update();
}

void GridView::RevealCell(int row, int column, Reveal reveal)
{
    if (reveal == Reveal::Nothing)
        return;
    const int across = horizontalScrollBar()->value();
    const int down = verticalScrollBar()->value();
    scrollTo(m_model->index(row - 1, column - 1));
    if (reveal == Reveal::Row)
        horizontalScrollBar()->setValue(across);
    else if (reveal == Reveal::Column)
        verticalScrollBar()->setValue(down);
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
    ApplySelection(m_model->All(), 1, 1, m_model->RowCount(), m_model->ColumnCount(), Reveal::Nothing);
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

// The last row holding something in the list's columns; row 1 on an empty sheet.
int GridView::LastFilledRow() const
{
    const int lastColumn = std::max(1, LastListColumn());
    for (int row = m_model->RowCount(); row > 1; --row)
        for (int column = 1; column <= lastColumn; ++column)
            if (!m_model->Value(row, column).isEmpty())
                return row;
    return 1;
}

} // namespace Grid
