#pragma once
// The cells of one spreadsheet grid, without any widget: text exactly as put, font colours per cell, a fill
// colour per row, column widths in character units with a hidden flag kept apart from the width, block
// operations on A1 ranges (grid_address.h), whole-row moves, stable sort, fill down, find and batched updates.
//
// Rows and columns count from 1, as in A1 notation. Every bulk operation emits one change notification;
// with screen updating off, all changes up to switching it on again emit one.

#include "platform/grid_address.h"
#include "platform/grid_palette.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace Grid {

// Column width conversion, as spreadsheets draw it: pixels = chars * maxDigitWidth rounded, plus 5 of padding.
int CharsToPixels(double chars, int maxDigitWidth);
double PixelsToChars(int pixels, int maxDigitWidth);

// A cell's font colour as it was set: automatic, a palette index or an RGB number (0xBBGGRR).
struct FontColor {
    enum Kind : std::uint8_t { Automatic, Palette, Rgb };
    Kind kind = Automatic;
    int value = 0;
    bool operator==(const FontColor&) const = default;
};

// Data roles beyond Qt's: the cell's raw text (no conversion), for views and tests.
inline constexpr int TextRole = Qt::UserRole + 1;

// Sort order of SortRows. Keys compare case-blind, accents after their base letters; empty cells go last in
// both orders; rows with equal keys keep their order.
enum class SortOrder { Ascending, Descending };

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(int rowCount = MaxRows, int columnCount = MaxColumns, QObject* parent = nullptr);

    int RowCount() const { return m_rowCount; }
    int ColumnCount() const { return m_columnCount; }
    // The whole sheet as a range.
    Range All() const { return Range::Block(1, 1, m_rowCount, m_columnCount); }
    // An address of this sheet; an invalid range when it does not parse.
    Range At(QStringView address) const;

    QString SheetName() const { return m_sheetName; }
    void SetSheetName(const QString& name) { m_sheetName = name; }

    // --- values: text exactly as put; an empty or outside cell reads "" ---
    QString Value(int row, int column) const;
    QString Value(const Range& range) const { return Value(range.top, range.left); }
    void SetValue(int row, int column, const QString& text);
    // Every cell of the block takes the text.
    void SetValue(const Range& range, const QString& text);
    // Rows of values, row by row, left to right.
    std::vector<QStringList> GetBlock(const Range& range) const;
    // Puts rows of values with their first value at (row, column); what lies outside the sheet is dropped.
    void PutBlock(int row, int column, const std::vector<QStringList>& rows);
    // Puts values row by row, width of them a row, with the first at (row, column), taking them over: a
    // large block costs no copy and no list per row. What lies outside the sheet is dropped.
    void PutCells(int row, int column, int width, std::vector<QString>&& values);
    // Copies the values of a block to the block of the same size at (row, column); overlapping blocks are
    // copied as they stood before the copy.
    void CopyValues(const Range& source, int row, int column);

    // --- cell formats ---
    FontColor CellFontColor(int row, int column) const;
    // The font colour as 0xBBGGRR: automatic reads 0 (black), a palette index its colour.
    int FontColorRgb(int row, int column) const;
    // The font colour as a palette index: automatic reads 0, an RGB colour the first index holding it (0 when
    // none does).
    int FontColorIndex(int row, int column) const;
    void SetFontColor(const Range& range, int bgr);
    // Index 0 sets the automatic colour.
    void SetFontColorIndex(const Range& range, int index);
    bool Bold(int row, int column) const;
    void SetBold(const Range& range, bool bold);
    bool AlignRight(int row, int column) const;
    void SetAlignRight(const Range& range, bool right);
    // "@" (text) or "General"; the model keeps every value as text either way.
    QString NumberFormat(int row, int column) const;
    void SetNumberFormat(const Range& range, const QString& format);

    // --- fill colour index per whole row (palette index; 0 none) ---
    int RowFill(int row) const;
    // Fills the whole rows of the range.
    void SetFill(const Range& range, int index);

    // --- columns ---
    // The kept width in character units, also while the column is hidden.
    double ColumnWidth(int column) const;
    // 0 hides the column and keeps its width; a positive width is kept (clamped to 255) without changing
    // the hidden flag; a negative or non-finite width is ignored.
    void SetColumnWidth(int column, double chars);
    void SetColumnWidth(const Range& columns, double chars);
    bool ColumnHidden(int column) const;
    void SetColumnHidden(int column, bool hidden);
    void SetColumnHidden(const Range& columns, bool hidden);

    // --- whole rows; content pushed past the last row is dropped, rows freed at the bottom are empty ---
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);
    // Marks whole rows for a later PasteRows; inserting or deleting rows above them follows them, a change
    // that cuts through them ends the mark.
    void CutRows(int row, int count);
    bool HasCutRows() const { return m_cutCount > 0; }
    // Puts the marked rows, with their formats and fills, at row and empties the source rows that the
    // paste did not cover. False when no rows are marked.
    bool PasteRows(int row);
    // Moves count rows starting at row by delta rows; the rows passed over take their place.
    void MoveRows(int row, int count, int delta);
    // Clears values and formats of whole rows.
    void ClearRows(int row, int count);

    // --- sort, fill down, find ---
    // Stable sort of the whole rows first..last by the text of one column.
    void SortRows(int firstRow, int lastRow, int keyColumn, SortOrder order = SortOrder::Ascending);
    // The same by several columns, the first leading: one pass that gives what stable sorts by the last
    // key column first, the first key column last would give.
    void SortRows(int firstRow, int lastRow, const std::vector<int>& keyColumns, SortOrder order = SortOrder::Ascending);
    // The top row of the block is copied into the rest; a one-row block takes the row above it. Values and
    // cell formats; row fills stay.
    void FillDown(const Range& range);
    // The next cell after (afterRow, afterColumn), row by row, wrapping round to A1 and ending with the
    // start cell itself, whose text contains the text. Hidden columns are skipped. No value for an empty
    // text or when nothing holds it.
    std::optional<Range> Find(const QString& text, int afterRow, int afterColumn, bool matchCase) const;

    // --- batched updates ---
    bool ScreenUpdating() const { return m_screenUpdating; }
    // Off: changes are gathered; on again: one notification for all of them. Prefer UpdateBatch.
    void SetScreenUpdating(bool on);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // A column's width or hidden flag changed (with screen updating off, once per column when it goes on).
    void ColumnLayoutChanged(int column);

private:
    enum CellFlag : std::uint8_t { FlagBold = 1, FlagAlignRight = 2, FlagText = 4 };
    struct Cell {
        QString text;
        FontColor font;
        std::uint8_t flags = 0;
    };
    struct Row {
        std::vector<Cell> cells;  // only as many as have been written
        int fill = 0;
    };

    const Cell& CellAt(int row, int column) const;
    Cell& MutableCell(int row, int column);
    bool InSheet(int row, int column) const;
    Range Clip(const Range& range) const;
    template <typename F> void ForEachCell(const Range& range, F&& apply);
    void Changed(const Range& range);
    void ColumnChanged(int column);
    void SetFlag(const Range& range, std::uint8_t flag, bool on);

    int m_rowCount;
    int m_columnCount;
    QString m_sheetName;
    std::vector<Row> m_rows;  // index 0 is row 1
    std::vector<double> m_widths;
    std::vector<bool> m_hidden;
    bool m_screenUpdating = true;
    Range m_pending;
    std::vector<int> m_pendingColumns;
    int m_cutRow = 0;
    int m_cutCount = 0;
};

// Screen updating off for a scope. It puts back the state it found rather than switching updating on, so a
// batch inside another one leaves the outer batch gathering.
class UpdateBatch {
public:
    explicit UpdateBatch(GridModel& model) : m_model(&model), m_previous(model.ScreenUpdating())
    {
        model.SetScreenUpdating(false);
    }
    ~UpdateBatch() { Release(); }
    // The previous state back now rather than at the end of the scope; the end of the scope then does nothing.
    void Release()
    {
        if (m_model)
            m_model->SetScreenUpdating(m_previous);
        m_model = nullptr;
    }
    UpdateBatch(const UpdateBatch&) = delete;
    UpdateBatch& operator=(const UpdateBatch&) = delete;

private:
    GridModel* m_model;
    bool m_previous;
};

} // namespace Grid
