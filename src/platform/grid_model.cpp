#include "platform/grid_model.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace Grid {

namespace {

constexpr double DefaultColumnWidth = 8.43;  // the spreadsheet default: 64 px, 48 pt
constexpr double MaxColumnWidth = 255.0;

// The standard palette, indexes 1 to 56, as RGB (0xRRGGBB) for reading.
constexpr int PaletteRgb[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

int RgbToBgr(int rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

QColor BgrToQColor(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int ParseRowNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 9)
        return 0;
    int n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// One side of an address: letters, digits or both, each with an optional "$".
struct AddressPart {
    int column = 0;
    int row = 0;
    bool ok = false;
};

AddressPart ParsePart(QStringView part)
{
    AddressPart result;
    int i = 0;
    if (i < part.size() && part[i] == u'$')
        ++i;
    int letterStart = i;
    while (i < part.size() && part[i].isLetter() && part[i].unicode() < 128)
        ++i;
    QStringView letters = part.mid(letterStart, i - letterStart);
    if (i < part.size() && part[i] == u'$')
        ++i;
    QStringView digits = part.mid(i);
    if (!letters.isEmpty()) {
        result.column = ColumnNumber(letters);
        if (result.column == 0)
            return result;
    }
    if (!digits.isEmpty()) {
        result.row = ParseRowNumber(digits);
        if (result.row == 0)
            return result;
    }
    result.ok = !letters.isEmpty() || !digits.isEmpty();
    return result;
}

// Sort key: case-blind, accents after their base letter. ASCII text needs no decomposition.
struct SortKey {
    QString primary;
    QString secondary;
    bool empty = false;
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
        return key;
    }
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

int ColumnNumber(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (QChar c : letters) {
        char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        n = n * 26 + (u - u'A' + 1);
    }
    return n;
}

QString ColumnName(int column)
{
    QString name;
    while (column > 0) {
        int rest = (column - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

std::optional<Range> ParseAddress(QStringView address, int rowCount, int columnCount)
{
    address = address.trimmed();
    if (address.isEmpty())
        return std::nullopt;
    const qsizetype colon = address.indexOf(u':');
    QStringView first = colon < 0 ? address : address.left(colon);
    QStringView second = colon < 0 ? address : address.mid(colon + 1);
    if (second.contains(u':'))
        return std::nullopt;
    AddressPart a = ParsePart(first);
    AddressPart b = ParsePart(second);
    if (!a.ok || !b.ok)
        return std::nullopt;
    Range r;
    const bool aWholeColumn = a.row == 0, bWholeColumn = b.row == 0;
    const bool aWholeRow = a.column == 0, bWholeRow = b.column == 0;
    if (aWholeColumn != bWholeColumn || aWholeRow != bWholeRow)
        return std::nullopt;
    if (aWholeColumn) {  // "D:D": whole columns
        if (colon < 0)
            return std::nullopt;
        r = Range::Block(1, std::min(a.column, b.column), rowCount, std::max(a.column, b.column));
    } else if (aWholeRow) {  // "3:3": whole rows
        if (colon < 0)
            return std::nullopt;
        r = Range::Block(std::min(a.row, b.row), 1, std::max(a.row, b.row), columnCount);
    } else {
        r = Range::Block(std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                         std::max(a.column, b.column));
    }
    if (r.bottom > rowCount || r.right > columnCount)
        return std::nullopt;
    return r;
}

QString AddressOf(const Range& range)
{
    if (!range.IsValid())
        return QString();
    QString first = ColumnName(range.left) + QString::number(range.top);
    if (range.IsSingleCell())
        return first;
    return first + u':' + ColumnName(range.right) + QString::number(range.bottom);
}

int PaletteColor(int index)
{
    if (index < 1 || index > 56)
        return -1;
    return RgbToBgr(PaletteRgb[index - 1]);
}

int PaletteIndexOf(int bgr)
{
    for (int i = 1; i <= 56; ++i)
        if (PaletteColor(i) == bgr)
            return i;
    return 0;
}

int CharsToPixels(double chars, int maxDigitWidth)
{
    if (!(chars > 0))
        return 0;
    return static_cast<int>(std::floor(chars * maxDigitWidth + 0.5)) + 5;
}

double PixelsToChars(int pixels, int maxDigitWidth)
{
    if (pixels <= 5 || maxDigitWidth <= 0)
        return 0;
    // Two decimals, as the width is shown and stored.
    return std::round((pixels - 5) * 100.0 / maxDigitWidth) / 100.0;
}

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

Range GridModel::Clip(const Range& range) const
{
    if (!range.IsValid())
        return Range();
    Range r{std::max(range.top, 1), std::max(range.left, 1), std::min(range.bottom, m_rowCount),
            std::min(range.right, m_columnCount)};
    return r.IsValid() ? r : Range();
}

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

GridModel::Cell& GridModel::MutableCell(int row, int column)
{
    Row& r = m_rows[row - 1];
    if (r.cells.size() < static_cast<size_t>(column))
        r.cells.resize(column);
    return r.cells[column - 1];
}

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
    m_screenUpdating = on;
    if (!on)
        return;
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
    if (!InSheet(row, column))
        return;
    MutableCell(row, column).text = text;
    Changed(Range::Cell(row, column));
}

void GridModel::SetValue(const Range& range, const QString& text)
{
    ForEachCell(range, [&](Cell& c) { c.text = text; });
}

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
    for (const QStringList& values : rows)
        right = std::max<int>(right, column + static_cast<int>(values.size()) - 1);
    const Range target = Clip(Range::Block(row, column, row + static_cast<int>(rows.size()) - 1, right));
    if (!target.IsValid())
        return;
    for (int r = target.top; r <= target.bottom; ++r) {
        const QStringList& values = rows[r - row];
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
    const int rowCount = static_cast<int>((values.size() + width - 1) / width);
    const Range target = Clip(Range::Block(row, column, row + rowCount - 1, column + width - 1));
    if (!target.IsValid())
        return;
    for (int r = target.top; r <= target.bottom; ++r) {
        const size_t first = size_t(r - row) * width;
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
    PutBlock(row, column, GetBlock(source));
}

// --- formats ---

FontColor GridModel::CellFontColor(int row, int column) const
{
    return CellAt(row, column).font;
}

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
    const FontColor f{FontColor::Rgb, bgr & 0xFFFFFF};
    ForEachCell(range, [&](Cell& c) { c.font = f; });
}

void GridModel::SetFontColorIndex(const Range& range, int index)
{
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
    count = std::min(count, m_rowCount - row + 1);
    if (m_cutCount > 0) {
        if (row <= m_cutRow)
            m_cutRow += count;
        else if (row < m_cutRow + m_cutCount)
            m_cutCount = 0;
        if (m_cutRow + m_cutCount - 1 > m_rowCount)
            m_cutCount = 0;
    }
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
        if (row + count <= m_cutRow)
            m_cutRow -= count;
        else if (row < m_cutRow + m_cutCount)
            m_cutCount = 0;
    }
    auto first = m_rows.begin() + (row - 1);
    std::rotate(first, first + count, m_rows.end());
    for (int i = m_rowCount - count; i < m_rowCount; ++i)
        m_rows[i] = Row();
    Changed(Range::Block(row, 1, m_rowCount, m_columnCount));
}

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
    const int count = std::min(m_cutCount, m_rowCount - row + 1);
    m_cutCount = 0;
    if (source == row)
        return true;
    std::vector<Row> moved(m_rows.begin() + (source - 1), m_rows.begin() + (source - 1 + count));
    for (int i = 0; i < count; ++i) {
        const int from = source + i;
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
    if (target < 1 || target + count - 1 > m_rowCount)
        return;
    m_cutCount = 0;
    auto base = m_rows.begin();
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
    for (int i = 0; i < count; ++i)
        m_rows[row - 1 + i] = Row();
    Changed(Range::Block(row, 1, row + count - 1, m_columnCount));
}

// --- sort, fill down, find ---

void GridModel::SortRows(int firstRow, int lastRow, int keyColumn, SortOrder order)
{
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, m_rowCount);
    if (firstRow >= lastRow || keyColumn < 1 || keyColumn > m_columnCount)
        return;
    m_cutCount = 0;
    const int n = lastRow - firstRow + 1;
    std::vector<SortKey> keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = MakeSortKey(Value(firstRow + i, keyColumn));
    std::vector<int> permutation(n);
    std::iota(permutation.begin(), permutation.end(), 0);
    const bool descending = order == SortOrder::Descending;
    std::stable_sort(permutation.begin(), permutation.end(), [&](int a, int b) {
        const SortKey& ka = keys[a];
        const SortKey& kb = keys[b];
        if (ka.empty || kb.empty)
            return !ka.empty && kb.empty;
        int cmp = ka.primary.compare(kb.primary);
        if (cmp == 0)
            cmp = ka.secondary.compare(kb.secondary);
        return descending ? cmp > 0 : cmp < 0;
    });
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
    if (r.RowCount() == 1) {
        sourceRow = r.top - 1;
        firstTarget = r.top;
        if (sourceRow < 1)
            return;
    }
    for (int column = r.left; column <= r.right; ++column) {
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
    if (!InSheet(afterRow, afterColumn)) {
        afterRow = m_rowCount;
        afterColumn = m_columnCount;
    }
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const long long total = static_cast<long long>(m_rowCount) * m_columnCount;
    const long long start = static_cast<long long>(afterRow - 1) * m_columnCount + (afterColumn - 1);
    // Row by row from the cell after the start, wrapping round, the start cell last; the unwritten end of a
    // row is passed over whole.
    for (long long step = 1; step <= total;) {
        const long long pos = (start + step) % total;
        const int row = static_cast<int>(pos / m_columnCount) + 1;
        const int column = static_cast<int>(pos % m_columnCount) + 1;
        const Row& data = m_rows[row - 1];
        if (static_cast<size_t>(column) > data.cells.size()) {
            step += m_columnCount - column + 1;
            continue;
        }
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
        return text.isEmpty() && role == Qt::DisplayRole ? QVariant() : QVariant(text);
    }
    case Qt::ForegroundRole: {
        const FontColor f = CellAt(row, column).font;
        if (f.kind == FontColor::Automatic)
            return QVariant();
        return BgrToQColor(FontColorRgb(row, column));
    }
    case Qt::BackgroundRole: {
        const int fill = RowFill(row);
        return fill ? QVariant(BgrToQColor(PaletteColor(fill))) : QVariant();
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
    return orientation == Qt::Horizontal ? QVariant(ColumnName(section + 1)) : QVariant(section + 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace Grid
