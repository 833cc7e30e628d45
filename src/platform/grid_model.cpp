/*
 * Stores a sheet of fixed size and serves it to Qt's table views. The sheet's own methods count
 * rows and columns from 1, while storage and Qt's overrides count from 0. An edit is cut to the
 * sheet, applied, and then reported through Changed, which signals at once or gathers the area
 * while screen updating is off. Rows hold cells only as far right as they were written, and reads
 * beyond that see a shared empty cell. Cut rows are remembered by position alone, so operations
 * that shift rows must move or drop that mark.
 */
#include "platform/grid_model.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace Grid {

namespace {

constexpr double DefaultColumnWidth = 8.43;  // the spreadsheet default: 64 px, 48 pt
constexpr double MaxColumnWidth = 255.0;

// Sort key: case-blind, accents after their base letter. ASCII text needs no decomposition.
struct SortKey {
    // Case-folded text without its accents; it decides the order first.
    QString primary;
    // Case-folded text with its accents, compared only when the primaries are equal.
    QString secondary;
    // Kept apart from the text because empty cells sort last in both directions.
    bool empty = false;
    bool ascii = false;  // secondary equals primary
};

SortKey MakeSortKey(const QString& text)
{
    SortKey key;
    key.empty = text.isEmpty();
    if (key.empty)
        return key;
    bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    key.secondary = text.toCaseFolded();
    if (ascii) {
        key.primary = key.secondary;
        key.ascii = true;
        return key;
    }
    // Splits an accented letter into its base letter and combining marks, so that the marks can be
    // dropped: "Été" gets the primary "ete" and keeps "été" as its secondary.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString base;
    base.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            base.append(c);
    key.primary = base.toCaseFolded();
    return key;
}

} // namespace

// Rounds to whole pixels and adds 5 pixels of padding: 8.43 characters at 7 pixels a digit make
// 59.01, so 59 + 5 = 64. The negated test also turns NaN into 0.
int CharsToPixels(double chars, int maxDigitWidth)
{
    if (!(chars > 0))
        return 0;
    return static_cast<int>(std::floor(chars * maxDigitWidth + 0.5)) + 5;
}

// Takes the padding off again: 64 pixels at 7 a digit give 59 / 7 = 8.43. Widths that are all
// padding give 0.
double PixelsToChars(int pixels, int maxDigitWidth)
{
    if (pixels <= 5 || maxDigitWidth <= 0)
        return 0;
    // Two decimals, as the width is shown and stored.
    return std::round((pixels - 5) * 100.0 / maxDigitWidth) / 100.0;
}

// A sheet has at least one row and one column, which Find relies on when it divides by the column
// count. 702 columns end at "ZZ" (26 * 26 + 26). The vectors are sized from the counts, so the
// counts must be declared before them in the class.
GridModel::GridModel(int rowCount, int columnCount, QObject* parent)
    : QAbstractTableModel(parent),
      m_rowCount(std::max(1, rowCount)),
      m_columnCount(std::clamp(columnCount, 1, 702)),
      m_rows(m_rowCount),
      m_widths(m_columnCount, DefaultColumnWidth),
      m_hidden(m_columnCount, false)
{
}

Range GridModel::At(QStringView address) const
{
    return ParseAddress(address, m_rowCount, m_columnCount).value_or(Range());
}

bool GridModel::InSheet(int row, int column) const
{
    return row >= 1 && row <= m_rowCount && column >= 1 && column <= m_columnCount;
}

// A range wholly outside ends up reversed: rows 20 to 30 on a 10-row sheet become top 20, bottom
// 10. That is invalid, so the default Range is returned.
Range GridModel::Clip(const Range& range) const
{
    if (!range.IsValid())
        return Range();
    Range r{std::max(range.top, 1), std::max(range.left, 1), std::min(range.bottom, m_rowCount),
            std::min(range.right, m_columnCount)};
    return r.IsValid() ? r : Range();
}

// The reference points into the row or to the shared empty cell; it must not be kept across a
// write, which may grow the row and move its cells.
const GridModel::Cell& GridModel::CellAt(int row, int column) const
{
    static const Cell empty;
    if (!InSheet(row, column))
        return empty;
    const Row& r = m_rows[row - 1];
    if (static_cast<size_t>(column) > r.cells.size())
        return empty;
    return r.cells[column - 1];
}

// Does no bounds check, so callers must clip or test first. Growing the row creates empty cells up
// to this column and may invalidate references to its other cells.
GridModel::Cell& GridModel::MutableCell(int row, int column)
{
    Row& r = m_rows[row - 1];
    if (r.cells.size() < static_cast<size_t>(column))
        r.cells.resize(column);
    return r.cells[column - 1];
}

// Grows each row once to the right edge, then applies the change cell by cell. It reports the
// whole range itself, so callers must not call Changed again.
template <typename F> void GridModel::ForEachCell(const Range& range, F&& apply)
{
    const Range r = Clip(range);
    if (!r.IsValid())
        return;
    for (int row = r.top; row <= r.bottom; ++row) {
        Row& data = m_rows[row - 1];
        if (data.cells.size() < static_cast<size_t>(r.right))
            data.cells.resize(r.right);
        for (int column = r.left; column <= r.right; ++column)
            apply(data.cells[column - 1]);
    }
    Changed(r);
}

void GridModel::Changed(const Range& range)
{
    if (!range.IsValid())
        return;
    if (!m_screenUpdating) {
        // Pending areas merge into the one block that encloses them: B2 and D5 become B2:D5, so
        // untouched cells in between are repainted too.
        if (!m_pending.IsValid())
            m_pending = range;
        else
            m_pending = {std::min(m_pending.top, range.top), std::min(m_pending.left, range.left),
                         std::max(m_pending.bottom, range.bottom), std::max(m_pending.right, range.right)};
        return;
    }
    Q_EMIT dataChanged(index(range.top - 1, range.left - 1), index(range.bottom - 1, range.right - 1));
}

void GridModel::ColumnChanged(int column)
{
    if (!m_screenUpdating) {
        // Each column is remembered once, however often it changes while updating is off.
        if (std::find(m_pendingColumns.begin(), m_pendingColumns.end(), column) == m_pendingColumns.end())
            m_pendingColumns.push_back(column);
        return;
    }
    Q_EMIT ColumnLayoutChanged(column);
}

void GridModel::SetScreenUpdating(bool on)
{
    if (on == m_screenUpdating)
        return;
    // Set before anything is reported, or Changed below would store the area again and not signal
    // it. Calls do not nest: one call with true ends several with false.
    m_screenUpdating = on;
    if (!on)
        return;
    // Both stores are emptied before the first signal, so a receiver that switches updating off
    // again starts with a fresh record.
    const Range pending = m_pending;
    m_pending = Range();
    std::vector<int> columns;
    columns.swap(m_pendingColumns);
    for (int column : columns)
        Q_EMIT ColumnLayoutChanged(column);
    Changed(pending);
}

// --- values ---

QString GridModel::Value(int row, int column) const
{
    return CellAt(row, column).text;
}

void GridModel::SetValue(int row, int column, const QString& text)
{
    // MutableCell needs a position inside the sheet, so a write elsewhere is dropped here without
    // a signal.
    if (!InSheet(row, column))
        return;
    MutableCell(row, column).text = text;
    Changed(Range::Cell(row, column));
}

void GridModel::SetValue(const Range& range, const QString& text)
{
    ForEachCell(range, [&](Cell& c) { c.text = text; });
}

// The range is not clipped: positions outside the sheet read as empty strings, so the block keeps
// the size asked for.
std::vector<QStringList> GridModel::GetBlock(const Range& range) const
{
    std::vector<QStringList> rows;
    if (!range.IsValid())
        return rows;
    rows.reserve(range.RowCount());
    for (int row = range.top; row <= range.bottom; ++row) {
        QStringList values;
        values.reserve(range.ColumnCount());
        for (int column = range.left; column <= range.right; ++column)
            values.append(Value(row, column));
        rows.push_back(std::move(values));
    }
    return rows;
}

void GridModel::PutBlock(int row, int column, const std::vector<QStringList>& rows)
{
    if (rows.empty())
        return;
    int right = column;
    // Rows may differ in length, so the widest one sets the reported area. Cells beyond the end of
    // a shorter row keep their text.
    for (const QStringList& values : rows)
        right = std::max<int>(right, column + static_cast<int>(values.size()) - 1);
    const Range target = Clip(Range::Block(row, column, row + static_cast<int>(rows.size()) - 1, right));
    if (!target.IsValid())
        return;
    for (int r = target.top; r <= target.bottom; ++r) {
        const QStringList& values = rows[r - row];
        // The start may lie left of or above the sheet: with column 0 and three values, the first
        // is dropped and the second lands in column 1. An empty row gives last = column - 1 and is
        // skipped.
        const int last = std::min(column + static_cast<int>(values.size()) - 1, m_columnCount);
        if (last < std::max(column, 1))
            continue;
        // One resize for the row rather than one per cell.
        MutableCell(r, last);
        std::vector<Cell>& cells = m_rows[r - 1].cells;
        for (int c = std::max(column, 1); c <= last; ++c)
            cells[c - 1].text = values[c - column];
    }
    Changed(target);
}

void GridModel::PutCells(int row, int column, int width, std::vector<QString>&& values)
{
    if (width <= 0 || values.empty())
        return;
    // Rounds up so that a partly filled last row counts: 7 values at width 3 make (7 + 2) / 3 = 3
    // rows.
    const int rowCount = static_cast<int>((values.size() + width - 1) / width);
    const Range target = Clip(Range::Block(row, column, row + rowCount - 1, column + width - 1));
    if (!target.IsValid())
        return;
    for (int r = target.top; r <= target.bottom; ++r) {
        // Values lie row after row, so this is the index of the row's first value, counted from
        // the requested row even when the top was clipped.
        const size_t first = size_t(r - row) * width;
        // The last row may hold fewer than width values; the inner minimum stops at the end of the
        // list.
        const int last = std::min<int>(column + static_cast<int>(std::min<size_t>(width, values.size() - first)) - 1,
                                       target.right);
        if (last < target.left)
            continue;
        MutableCell(r, last);
        std::vector<Cell>& cells = m_rows[r - 1].cells;
        for (int c = target.left; c <= last; ++c)
            cells[c - 1].text = std::move(values[first + (c - column)]);
    }
    Changed(target);
}

void GridModel::CopyValues(const Range& source, int row, int column)
{
    if (!source.IsValid())
        return;
    // GetBlock copies the source in full before anything is written, so source and target may
    // overlap. Formats stay behind, as only text is copied.
    PutBlock(row, column, GetBlock(source));
}

// --- formats ---

FontColor GridModel::CellFontColor(int row, int column) const
{
    return CellAt(row, column).font;
}

// Automatic reads as 0, which is black; the maximum keeps a negative palette result from reaching
// the caller.
int GridModel::FontColorRgb(int row, int column) const
{
    const FontColor f = CellAt(row, column).font;
    switch (f.kind) {
    case FontColor::Automatic: return 0;
    case FontColor::Palette: return std::max(0, PaletteColor(f.value));
    case FontColor::Rgb: return f.value;
    }
    return 0;
}

int GridModel::FontColorIndex(int row, int column) const
{
    const FontColor f = CellAt(row, column).font;
    switch (f.kind) {
    case FontColor::Automatic: return 0;
    case FontColor::Palette: return f.value;
    case FontColor::Rgb: return PaletteIndexOf(f.value);
    }
    return 0;
}

void GridModel::SetFontColor(const Range& range, int bgr)
{
    // Only the low 24 bits count as colour.
    const FontColor f{FontColor::Rgb, bgr & 0xFFFFFF};
    ForEachCell(range, [&](Cell& c) { c.font = f; });
}

void GridModel::SetFontColorIndex(const Range& range, int index)
{
    // An index outside 1 to 56 puts the font back to automatic.
    const FontColor f = (index >= 1 && index <= 56) ? FontColor{FontColor::Palette, index} : FontColor{};
    ForEachCell(range, [&](Cell& c) { c.font = f; });
}

void GridModel::SetFlag(const Range& range, std::uint8_t flag, bool on)
{
    ForEachCell(range, [&](Cell& c) {
        if (on)
            c.flags |= flag;
        else
            c.flags &= static_cast<std::uint8_t>(~flag);
    });
}

bool GridModel::Bold(int row, int column) const
{
    return CellAt(row, column).flags & FlagBold;
}

void GridModel::SetBold(const Range& range, bool bold)
{
    SetFlag(range, FlagBold, bold);
}

bool GridModel::AlignRight(int row, int column) const
{
    return CellAt(row, column).flags & FlagAlignRight;
}

void GridModel::SetAlignRight(const Range& range, bool right)
{
    SetFlag(range, FlagAlignRight, right);
}

QString GridModel::NumberFormat(int row, int column) const
{
    return (CellAt(row, column).flags & FlagText) ? QStringLiteral("@") : QStringLiteral("General");
}

// A single flag stands for the format, so any string other than "@" reads back as "General".
void GridModel::SetNumberFormat(const Range& range, const QString& format)
{
    SetFlag(range, FlagText, format == u"@");
}

int GridModel::RowFill(int row) const
{
    if (row < 1 || row > m_rowCount)
        return 0;
    return m_rows[row - 1].fill;
}

void GridModel::SetFill(const Range& range, int index)
{
    const Range r = Clip(range);
    if (!r.IsValid())
        return;
    // The fill belongs to the row, not to its cells: filling B3:C4 colours rows 3 and 4 from end
    // to end, which is why whole rows are reported. An index outside 1 to 56 removes the fill.
    const int fill = (index >= 1 && index <= 56) ? index : 0;
    for (int row = r.top; row <= r.bottom; ++row)
        m_rows[row - 1].fill = fill;
    Changed(Range::Block(r.top, 1, r.bottom, m_columnCount));
}

// --- columns ---

double GridModel::ColumnWidth(int column) const
{
    if (column < 1 || column > m_columnCount)
        return 0;
    return m_widths[column - 1];
}

void GridModel::SetColumnWidth(int column, double chars)
{
    if (column < 1 || column > m_columnCount || !std::isfinite(chars) || chars < 0)
        return;
    // Width 0 hides the column but keeps its stored width, so showing it again brings the old
    // width back. Setting another width on a hidden column does not show it.
    if (chars == 0) {
        if (!m_hidden[column - 1]) {
            m_hidden[column - 1] = true;
            ColumnChanged(column);
        }
        return;
    }
    chars = std::min(chars, MaxColumnWidth);
    if (m_widths[column - 1] != chars) {
        m_widths[column - 1] = chars;
        ColumnChanged(column);
    }
}

void GridModel::SetColumnWidth(const Range& columns, double chars)
{
    if (!columns.IsValid())
        return;
    // Each call checks its own column, so the part of the range outside the sheet is passed over.
    for (int c = columns.left; c <= columns.right; ++c)
        SetColumnWidth(c, chars);
}

bool GridModel::ColumnHidden(int column) const
{
    if (column < 1 || column > m_columnCount)
        return false;
    return m_hidden[column - 1];
}

void GridModel::SetColumnHidden(int column, bool hidden)
{
    if (column < 1 || column > m_columnCount || m_hidden[column - 1] == hidden)
        return;
    m_hidden[column - 1] = hidden;
    ColumnChanged(column);
}

void GridModel::SetColumnHidden(const Range& columns, bool hidden)
{
    if (!columns.IsValid())
        return;
    for (int c = columns.left; c <= columns.right; ++c)
        SetColumnHidden(c, hidden);
}

// --- whole rows ---

void GridModel::InsertRows(int row, int count)
{
    if (row < 1 || row > m_rowCount || count <= 0)
        return;
    // The sheet keeps its row count, so at most the rows from here to the bottom can be replaced.
    count = std::min(count, m_rowCount - row + 1);
    // The cut mark follows its rows: with 5 to 7 cut, inserting 2 rows at 5 moves the mark to 7 to
    // 9. An insertion inside the block would split it, so the mark is dropped, as it is when part
    // of the block falls off the bottom.
    if (m_cutCount > 0) {
        if (row <= m_cutRow)
            m_cutRow += count;
        else if (row < m_cutRow + m_cutCount)
            m_cutCount = 0;
        if (m_cutRow + m_cutCount - 1 > m_rowCount)
            m_cutCount = 0;
    }
    // On a 10-row sheet, inserting 2 rows at 4 brings rows 9 and 10 to positions 4 and 5 and moves
    // the old 4 to 8 down to 6 to 10.
    auto first = m_rows.begin() + (row - 1);
    // Rotate the dropped bottom rows up to the insert point and empty them.
    std::rotate(first, m_rows.end() - count, m_rows.end());
    for (int i = 0; i < count; ++i)
        m_rows[row - 1 + i] = Row();
    Changed(Range::Block(row, 1, m_rowCount, m_columnCount));
}

void GridModel::DeleteRows(int row, int count)
{
    if (row < 1 || row > m_rowCount || count <= 0)
        return;
    count = std::min(count, m_rowCount - row + 1);
    if (m_cutCount > 0) {
        // Deleting wholly above the cut block moves the mark up: with 5 to 7 cut, deleting 2 rows
        // at 3 leaves it at 3 to 5. Any overlap with the block drops it.
        if (row + count <= m_cutRow)
            m_cutRow -= count;
        else if (row < m_cutRow + m_cutCount)
            m_cutCount = 0;
    }
    auto first = m_rows.begin() + (row - 1);
    // The rows below move up and the deleted ones end up at the bottom, where they are emptied for
    // reuse.
    std::rotate(first, first + count, m_rows.end());
    for (int i = m_rowCount - count; i < m_rowCount; ++i)
        m_rows[i] = Row();
    Changed(Range::Block(row, 1, m_rowCount, m_columnCount));
}

// Only marks the rows; they stay in place until PasteRows, so edits made in between travel with
// them. A request outside the sheet cancels an earlier cut.
void GridModel::CutRows(int row, int count)
{
    if (row < 1 || row > m_rowCount || count <= 0) {
        m_cutCount = 0;
        return;
    }
    m_cutRow = row;
    m_cutCount = std::min(count, m_rowCount - row + 1);
}

bool GridModel::PasteRows(int row)
{
    if (m_cutCount <= 0 || row < 1 || row > m_rowCount)
        return false;
    const int source = m_cutRow;
    // Only rows that fit from the target down are moved: on a 10-row sheet, a cut of 5 to 7 pasted
    // at 9 moves two rows.
    const int count = std::min(m_cutCount, m_rowCount - row + 1);
    // A cut can be pasted once; a second paste returns false.
    m_cutCount = 0;
    if (source == row)
        return true;
    // Source and target may overlap, so the rows are copied out before either place is touched.
    std::vector<Row> moved(m_rows.begin() + (source - 1), m_rows.begin() + (source - 1 + count));
    for (int i = 0; i < count; ++i) {
        const int from = source + i;
        // Source rows inside the target are about to be overwritten, so only the others are
        // emptied: a cut of 5 to 7 pasted at 6 empties row 5. What the target rows held before is
        // replaced, not pushed down.
        if (from < row || from >= row + count)
            m_rows[from - 1] = Row();
    }
    for (int i = 0; i < count; ++i)
        m_rows[row - 1 + i] = std::move(moved[i]);
    Changed(Range::Block(std::min(source, row), 1, std::max(source, row) + count - 1, m_columnCount));
    return true;
}

void GridModel::MoveRows(int row, int count, int delta)
{
    if (row < 1 || count <= 0 || delta == 0 || row + count - 1 > m_rowCount)
        return;
    const int target = row + delta;
    // The move is all or nothing: a block that would not fit whole at its target stays where it
    // is.
    if (target < 1 || target + count - 1 > m_rowCount)
        return;
    m_cutCount = 0;
    auto base = m_rows.begin();
    // The rows passed over move to the other side of the block, so none is lost: moving rows 3 and
    // 4 by 2 turns 3, 4, 5, 6 into 5, 6, 3, 4.
    if (delta > 0)
        std::rotate(base + (row - 1), base + (row - 1 + count), base + (target - 1 + count));
    else
        std::rotate(base + (target - 1), base + (row - 1), base + (row - 1 + count));
    Changed(Range::Block(std::min(row, target), 1, std::max(row, target) + count - 1, m_columnCount));
}

void GridModel::ClearRows(int row, int count)
{
    if (row < 1 || row > m_rowCount || count <= 0)
        return;
    count = std::min(count, m_rowCount - row + 1);
    // A new Row drops text, cell formats and fill alike. No row changes position, so a cut mark
    // stays valid.
    for (int i = 0; i < count; ++i)
        m_rows[row - 1 + i] = Row();
    Changed(Range::Block(row, 1, row + count - 1, m_columnCount));
}

// --- sort, fill down, find ---

void GridModel::SortRows(int firstRow, int lastRow, int keyColumn, SortOrder order)
{
    SortRows(firstRow, lastRow, std::vector<int>{keyColumn}, order);
}

void GridModel::SortRows(int firstRow, int lastRow, const std::vector<int>& keyColumns, SortOrder order)
{
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, m_rowCount);
    if (firstRow >= lastRow || keyColumns.empty())
        return;
    // One key column outside the sheet cancels the whole sort.
    for (int column : keyColumns)
        if (column < 1 || column > m_columnCount)
            return;
    // Sorting scatters rows, so a remembered position would no longer name the rows that were cut.
    m_cutCount = 0;
    const int n = lastRow - firstRow + 1;
    const size_t levels = keyColumns.size();
    const bool descending = order == SortOrder::Descending;

    // Each key column becomes a rank per row, so the sort itself compares numbers. Lists repeat names a
    // lot: each distinct text is folded and compared once.
    std::vector<int> ranks(size_t(n) * levels);
    for (size_t k = 0; k < levels; ++k) {
        QHash<QString, int> ids;
        std::vector<SortKey> distinct;
        std::vector<int> rowIds(n);
        for (int i = 0; i < n; ++i) {
            const QString& text = CellAt(firstRow + i, keyColumns[k]).text;
            auto it = ids.constFind(text);
            if (it == ids.constEnd()) {
                it = ids.insert(text, int(distinct.size()));
                distinct.push_back(MakeSortKey(text));
            }
            // Links the row to its distinct text by number, so the later steps need not touch the
            // strings of every row.
            rowIds[i] = *it;
        }
        const auto compare = [&](int a, int b) {
            const SortKey& ka = distinct[a];
            const SortKey& kb = distinct[b];
            int cmp = ka.primary.compare(kb.primary);
            // Two ASCII keys that match in the first compare match in the second.
            if (cmp == 0 && !(ka.ascii && kb.ascii))
                cmp = ka.secondary.compare(kb.secondary);
            return cmp;
        };
        std::vector<int> sortedIds(distinct.size());
        std::iota(sortedIds.begin(), sortedIds.end(), 0);
        // The test for empty texts comes before the direction is applied, which keeps them last in
        // descending order too.
        std::sort(sortedIds.begin(), sortedIds.end(), [&](int a, int b) {
            if (distinct[a].empty || distinct[b].empty)
                return !distinct[a].empty && distinct[b].empty;
            const int cmp = compare(a, b);
            return descending ? cmp > 0 : cmp < 0;
        });
        std::vector<int> rankOf(distinct.size());
        int rank = 0;
        // Texts that compare equal share a rank even when spelled differently: for "b", "a", "B"
        // and an empty cell, ascending, "a" gets 0, "b" and "B" get 1 and the empty cell 2.
        for (size_t s = 0; s < sortedIds.size(); ++s) {
            if (s > 0 && (distinct[sortedIds[s]].empty != distinct[sortedIds[s - 1]].empty ||
                          compare(sortedIds[s], sortedIds[s - 1]) != 0))
                ++rank;
            rankOf[sortedIds[s]] = rank;
        }
        // The ranks of one row lie side by side, earlier key columns first, as the comparison
        // below reads them.
        for (int i = 0; i < n; ++i)
            ranks[size_t(i) * levels + k] = rankOf[rowIds[i]];
    }

    std::vector<int> permutation(n);
    std::iota(permutation.begin(), permutation.end(), 0);
    // The ranks already include the direction, so the comparison is always ascending. Stability
    // keeps rows with equal keys in their present order, in a descending sort as well.
    std::stable_sort(permutation.begin(), permutation.end(), [&](int a, int b) {
        const int* ra = &ranks[size_t(a) * levels];
        const int* rb = &ranks[size_t(b) * levels];
        return std::lexicographical_compare(ra, ra + levels, rb, rb + levels);
    });
    // Whole rows are moved, so fill and cell formats travel with the text. The second vector is
    // needed because rows cannot be overwritten while others still wait to be read.
    std::vector<Row> sorted;
    sorted.reserve(n);
    for (int i : permutation)
        sorted.push_back(std::move(m_rows[firstRow - 1 + i]));
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + (firstRow - 1));
    Changed(Range::Block(firstRow, 1, lastRow, m_columnCount));
}

void GridModel::FillDown(const Range& range)
{
    Range r = Clip(range);
    if (!r.IsValid())
        return;
    int sourceRow = r.top;
    int firstTarget = r.top + 1;
    // A single row is filled from the row above it; a taller range is filled from its own first
    // row. Row 1 alone has no source and is left as it is.
    if (r.RowCount() == 1) {
        sourceRow = r.top - 1;
        firstTarget = r.top;
        if (sourceRow < 1)
            return;
    }
    for (int column = r.left; column <= r.right; ++column) {
        // Copies the entire cell, so font colour and flags are filled down together with the text.
        const Cell source = CellAt(sourceRow, column);
        for (int row = firstTarget; row <= r.bottom; ++row)
            MutableCell(row, column) = source;
    }
    Changed(Range::Block(firstTarget, r.left, r.bottom, r.right));
}

std::optional<Range> GridModel::Find(const QString& text, int afterRow, int afterColumn, bool matchCase) const
{
    if (text.isEmpty())
        return std::nullopt;
    // A start outside the sheet is replaced by the last cell, so the search begins at A1.
    if (!InSheet(afterRow, afterColumn)) {
        afterRow = m_rowCount;
        afterColumn = m_columnCount;
    }
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const long long total = static_cast<long long>(m_rowCount) * m_columnCount;
    // Cells are numbered from 0 along the rows; on a sheet 3 columns wide, B1 is 1 and step 1
    // leads to 2, which is C1.
    const long long start = static_cast<long long>(afterRow - 1) * m_columnCount + (afterColumn - 1);
    // Row by row from the cell after the start, wrapping round, the start cell last; the unwritten end of a
    // row is passed over whole.
    for (long long step = 1; step <= total;) {
        const long long pos = (start + step) % total;
        const int row = static_cast<int>(pos / m_columnCount) + 1;
        const int column = static_cast<int>(pos % m_columnCount) + 1;
        const Row& data = m_rows[row - 1];
        if (static_cast<size_t>(column) > data.cells.size()) {
            // Jumps to column A of the next row: from column 5 of 26 the step grows by 22.
            step += m_columnCount - column + 1;
            continue;
        }
        // Text in a hidden column is never reported as a match.
        if (!m_hidden[column - 1]) {
            const QString& value = data.cells[column - 1].text;
            if (!value.isEmpty() && value.contains(text, cs))
                return Range::Cell(row, column);
        }
        ++step;
    }
    return std::nullopt;
}

// --- QAbstractTableModel ---

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child items, so any valid parent has no rows.
    return parent.isValid() ? 0 : m_rowCount;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case TextRole: {
        const QString& text = CellAt(row, column).text;
        // An empty cell has nothing to display, but the other two roles still get a string, if an
        // empty one.
        return text.isEmpty() && role == Qt::DisplayRole ? QVariant() : QVariant(text);
    }
    case Qt::ForegroundRole: {
        const FontColor f = CellAt(row, column).font;
        if (f.kind == FontColor::Automatic)
            return QVariant();
        return ColorFromBgr(FontColorRgb(row, column));
    }
    case Qt::BackgroundRole: {
        const int fill = RowFill(row);
        // Fill 0 means none, and no value leaves the background to the view.
        return fill ? QVariant(ColorFromBgr(PaletteColor(fill))) : QVariant();
    }
    case Qt::FontRole: {
        if (!(CellAt(row, column).flags & FlagBold))
            return QVariant();
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(
            ((CellAt(row, column).flags & FlagAlignRight) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    default: return QVariant();
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Sections count from 0: section 0 is headed "A" across the top and 1 down the side.
    return orientation == Qt::Horizontal ? QVariant(ColumnName(section + 1)) : QVariant(section + 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace Grid
