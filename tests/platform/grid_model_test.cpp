#include "platform/grid_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using Grid::GridModel;
using Grid::Range;

namespace {

// Column A of rows first..last, joined by "|".
QString ColumnText(const GridModel& m, int column, int first, int last)
{
    QStringList values;
    for (int r = first; r <= last; ++r)
        values << m.Value(r, column);
    return values.join(u'|');
}

} // namespace

TEST(GridModel, StoresTextExactlyAndReadsEmptyAndOutsideCellsAsEmpty)
{
    GridModel m;
    const QString texts[] = {"'t Hooft", "''double", "=A1", "=1+1", "007", "1.5e3", "  lead", "trail  ", "Zoë 😀"};
    int row = 1;
    for (const QString& t : texts)
        m.SetValue(row++, 1, t);
    row = 1;
    for (const QString& t : texts)
        EXPECT_EQ(m.Value(row++, 1), t);
    EXPECT_EQ(m.Value(500, 3), "");
    EXPECT_EQ(m.Value(0, 1), "");
    EXPECT_EQ(m.Value(10001, 1), "");
    EXPECT_EQ(m.Value(1, 27), "");
    m.SetValue(10001, 1, "dropped");  // outside: ignored
    EXPECT_EQ(m.Value(10000, 1), "");
}

TEST(GridModel, BlockPutFillsGetReadsAndCopyHandlesOverlap)
{
    GridModel m;
    m.SetValue(m.At(u"A4:C6"), "x");
    EXPECT_EQ(ColumnText(m, 3, 3, 7), "|x|x|x|");
    m.PutBlock(9999, 25, {{"a", "b", "c"}, {"d", "e"}, {"lost"}});  // clipped at the sheet's edges
    EXPECT_EQ(m.Value(9999, 25), "a");
    EXPECT_EQ(m.Value(9999, 26), "b");
    EXPECT_EQ(m.Value(10000, 25), "d");
    const auto block = m.GetBlock(m.At(u"Y9999:Z10000"));
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(block[1], QStringList({"d", "e"}));

    // Cells a fixed number a row, clipped the same way; a short last row writes what it has.
    m.PutCells(9999, 25, 3, {"p", "q", "r", "s", "t"});
    EXPECT_EQ(m.GetBlock(m.At(u"Y9999:Z10000")), std::vector<QStringList>({{"p", "q"}, {"s", "t"}}));
    m.PutCells(30, 1, 2, {"u", "v", "w"});
    EXPECT_EQ(m.GetBlock(m.At(u"A30:B31")), std::vector<QStringList>({{"u", "v"}, {"w", ""}}));

    // Rotating columns one to the right through an overlapping copy keeps the old values.
    m.PutBlock(20, 1, {{"1", "2", "3", "4"}});
    m.CopyValues(m.At(u"A20:C20"), 20, 2);
    EXPECT_EQ(m.GetBlock(m.At(u"A20:D20"))[0], QStringList({"1", "1", "2", "3"}));
}

TEST(GridModel, EveryBulkOperationIsOneNotificationAndScreenUpdatingBatchesThem)
{
    GridModel m;
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    m.SetValue(m.At(u"A4:E10000"), "v");
    m.SetFontColorIndex(m.At(u"A4:A10000"), 5);
    m.SortRows(4, 10000, 1);
    m.InsertRows(4, 1);
    EXPECT_EQ(spy.count(), 4);

    spy.clear();
    m.SetScreenUpdating(false);
    m.SetValue(2, 2, "b");
    m.DeleteRows(7, 3);
    m.SetFill(m.At(u"A9:A9"), 35);
    EXPECT_EQ(spy.count(), 0);
    m.SetScreenUpdating(true);
    ASSERT_EQ(spy.count(), 1);
    const QModelIndex topLeft = spy[0][0].toModelIndex();
    const QModelIndex bottomRight = spy[0][1].toModelIndex();
    EXPECT_EQ(topLeft.row(), 1);  // row 2
    EXPECT_EQ(topLeft.column(), 0);
    EXPECT_EQ(bottomRight.row(), 9999);
}

TEST(GridModel, UpdateBatchNestsAndPutsBackTheStateItFound)
{
    GridModel m;
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    {
        Grid::UpdateBatch outer(m);
        {
            Grid::UpdateBatch inner(m);
            m.SetValue(4, 1, "a");
        }
        EXPECT_FALSE(m.ScreenUpdating());  // the inner batch leaves the outer one gathering
        m.SetValue(9, 2, "b");
        EXPECT_EQ(spy.count(), 0);
    }
    EXPECT_TRUE(m.ScreenUpdating());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toModelIndex(), m.index(3, 0));
    EXPECT_EQ(spy[0][1].toModelIndex(), m.index(8, 1));

    // Released early, the state is back at once and the end of the scope changes nothing more.
    spy.clear();
    {
        Grid::UpdateBatch batch(m);
        m.SetValue(5, 5, "c");
        batch.Release();
        EXPECT_TRUE(m.ScreenUpdating());
        EXPECT_EQ(spy.count(), 1);
        m.SetScreenUpdating(false);
    }
    EXPECT_FALSE(m.ScreenUpdating());
}

TEST(GridModel, FontColoursKeepHowTheyWereSet)
{
    GridModel m;
    EXPECT_EQ(m.FontColorIndex(4, 1), 0);
    EXPECT_EQ(m.FontColorRgb(4, 1), 0);
    m.SetFontColorIndex(m.At(u"A4:A5"), 5);
    EXPECT_EQ(m.FontColorIndex(4, 1), 5);
    EXPECT_EQ(m.FontColorRgb(5, 1), 0xFF0000);  // palette blue as 0xBBGGRR
    m.SetFontColor(m.At(u"C1"), 16777215);
    EXPECT_EQ(m.FontColorRgb(1, 3), 16777215);
    EXPECT_EQ(m.FontColorIndex(1, 3), 2);
    m.SetFontColor(m.At(u"D4"), 255);
    EXPECT_EQ(m.FontColorIndex(4, 4), 3);
    m.SetFontColorIndex(m.At(u"A4"), 0);
    EXPECT_EQ(m.CellFontColor(4, 1).kind, Grid::FontColor::Automatic);
    EXPECT_EQ(Grid::PaletteColor(10), 0x008000);
    EXPECT_EQ(Grid::PaletteColor(35), 0xCCFFCC);
    EXPECT_EQ(Grid::PaletteColor(0), -1);
}

TEST(GridModel, HiddenColumnKeepsItsWidthAndWidthsReadBackExactly)
{
    GridModel m;
    m.SetColumnWidth(4, 20.5);
    EXPECT_DOUBLE_EQ(m.ColumnWidth(4), 20.5);
    m.SetColumnWidth(5, 40);
    m.SetColumnWidth(5, 0);  // hides, keeps 40
    EXPECT_TRUE(m.ColumnHidden(5));
    EXPECT_DOUBLE_EQ(m.ColumnWidth(5), 40);
    // Copying the hidden column's width into the shown one, then swapping them, loses no width.
    m.SetColumnWidth(4, m.ColumnWidth(5));
    m.SetColumnHidden(4, true);
    m.SetColumnHidden(5, false);
    EXPECT_DOUBLE_EQ(m.ColumnWidth(5), 40);
    EXPECT_DOUBLE_EQ(m.ColumnWidth(4), 40);
    // A width put on a hidden column is kept; the column stays hidden until shown.
    m.SetColumnWidth(4, 25);
    EXPECT_TRUE(m.ColumnHidden(4));
    m.SetColumnHidden(m.At(u"D:D"), false);
    EXPECT_DOUBLE_EQ(m.ColumnWidth(4), 25);
    m.SetColumnWidth(4, -3);
    m.SetColumnWidth(4, std::nan(""));
    EXPECT_DOUBLE_EQ(m.ColumnWidth(4), 25);
    EXPECT_DOUBLE_EQ(m.ColumnWidth(1), 8.43);
    // Widths in pixels at a digit width of 7: 20 -> 145 px (108.75 pt), 40 -> 285 px, 8.43 -> 64 px (48 pt).
    EXPECT_EQ(Grid::CharsToPixels(20, 7), 145);
    EXPECT_EQ(Grid::CharsToPixels(40, 7), 285);
    EXPECT_EQ(Grid::CharsToPixels(8.43, 7), 64);
    EXPECT_DOUBLE_EQ(Grid::PixelsToChars(145, 7), 20);
}

TEST(GridModel, InsertAndDeleteMoveWholeRowsAndDropWhatFallsOffTheEnd)
{
    GridModel m;
    for (int r = 4; r <= 7; ++r)
        m.SetValue(r, 1, QString::number(r));
    m.SetFill(m.At(u"A5"), 35);
    m.SetFontColorIndex(m.At(u"B5"), 3);
    m.SetValue(10000, 1, "last");
    m.SetValue(9999, 1, "second last");

    m.InsertRows(5, 2);
    EXPECT_EQ(ColumnText(m, 1, 4, 9), "4|||5|6|7");
    EXPECT_EQ(m.RowFill(7), 35);
    EXPECT_EQ(m.RowFill(5), 0);
    EXPECT_EQ(m.FontColorIndex(7, 2), 3);
    EXPECT_EQ(m.Value(10000, 1), "");  // both pushed out
    EXPECT_EQ(m.RowCount(), 10000);

    m.DeleteRows(4, 3);
    EXPECT_EQ(ColumnText(m, 1, 4, 6), "5|6|7");
    EXPECT_EQ(m.RowFill(4), 35);
    EXPECT_EQ(m.RowFill(10000), 0);
    m.InsertRows(1, 20000);  // more than the sheet: everything goes
    EXPECT_EQ(m.Value(10000, 1), "");
    EXPECT_EQ(m.Value(4, 1), "");
}

TEST(GridModel, CutInsertPasteDeleteMovesRowsDownAndUpWithTheirFills)
{
    // Move Down of rows 5-6 with cut, insert below the follower, paste, delete the emptied source.
    GridModel m;
    m.PutBlock(4, 1, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    m.SetFill(m.At(u"A5"), 35);
    const int first = 5, n = 2;
    m.CutRows(first, n);
    m.InsertRows(first + n + 1, n);
    ASSERT_TRUE(m.PasteRows(first + n + 1));
    m.DeleteRows(first, n);
    EXPECT_EQ(ColumnText(m, 1, 4, 8), "a|d|b|c|e");
    EXPECT_EQ(m.RowFill(6), 35);
    EXPECT_FALSE(m.HasCutRows());
    EXPECT_FALSE(m.PasteRows(4));

    // Move Up of rows 6-7 (b, c): insert above, the cut rows follow the insert.
    m.CutRows(6, n);
    m.InsertRows(5, n);
    ASSERT_TRUE(m.PasteRows(5));
    m.DeleteRows(5 + n + 1, n);
    EXPECT_EQ(ColumnText(m, 1, 4, 8), "a|b|c|d|e");
    EXPECT_EQ(m.RowFill(5), 35);

    // A delete through the cut rows ends the mark.
    m.CutRows(5, 2);
    m.DeleteRows(6, 1);
    EXPECT_FALSE(m.PasteRows(9));

    m.MoveRows(4, 2, 2);  // a, b past c, d
    EXPECT_EQ(ColumnText(m, 1, 4, 7), "d|e|a|b");
}

TEST(GridModel, SortIsStableCaseBlindWithEmptyCellsLast)
{
    GridModel m;
    // key, then a tag that shows the original order
    m.PutBlock(4, 1, {{"smith", "1"}, {"", "2"}, {"Adams", "3"}, {"Smith", "4"}, {"Émile", "5"},
                      {"zoe", "6"}, {"adams", "7"}, {"", "8"}, {"Eve", "9"}});
    m.SetFill(m.At(u"A6"), 35);  // Adams' row
    m.SetValue(3, 1, "heading");
    m.SetValue(13, 1, "below");
    m.SortRows(4, 12, 1);
    EXPECT_EQ(ColumnText(m, 2, 4, 12), "3|7|5|9|1|4|6|2|8");
    EXPECT_EQ(m.RowFill(4), 35);
    EXPECT_EQ(m.Value(3, 1), "heading");
    EXPECT_EQ(m.Value(13, 1), "below");
    m.SortRows(4, 12, 1, Grid::SortOrder::Descending);
    EXPECT_EQ(ColumnText(m, 2, 4, 12), "6|1|4|9|5|3|7|2|8");

    // Three stable passes order by the last key first: last name, then first name.
    GridModel names;
    names.PutBlock(1, 1, {{"Bo", "Lee"}, {"Al", "Lee"}, {"Cy", "Ash"}, {"Al", "Ash"}});
    names.SortRows(1, 4, 1);
    names.SortRows(1, 4, 2);
    EXPECT_EQ(ColumnText(names, 1, 1, 4) + "/" + ColumnText(names, 2, 1, 4), "Al|Cy|Al|Bo/Ash|Ash|Lee|Lee");
}

TEST(GridModel, SortingBySeveralColumnsAtOnceEqualsStablePassesFromTheLastKey)
{
    // Keys with equal, differently written and empty values in every column, and a tag column.
    const QString values[] = {"", "a", "A", "b", "é", "E"};
    std::vector<QStringList> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({values[(i * 7) % 6], values[(i * 5 + 1) % 6], values[(i * 11 + 2) % 6], QString::number(i)});
    for (Grid::SortOrder order : {Grid::SortOrder::Ascending, Grid::SortOrder::Descending}) {
        GridModel once, passes;
        once.PutBlock(4, 1, rows);
        passes.PutBlock(4, 1, rows);
        once.SortRows(4, 63, {3, 1, 2}, order);
        for (int key : {2, 1, 3})
            passes.SortRows(4, 63, key, order);
        EXPECT_EQ(ColumnText(once, 4, 4, 63), ColumnText(passes, 4, 4, 63));
        // Empty keys last in either order.
        EXPECT_FALSE(once.Value(4, 3).isEmpty());
        EXPECT_TRUE(once.Value(63, 3).isEmpty());
    }
}

TEST(GridModel, FillDownCopiesTopRowOrTheRowAboveWithFormats)
{
    GridModel m;
    m.PutBlock(4, 1, {{"a", "b"}, {"x", "y"}, {"", "z"}});
    m.SetFontColorIndex(m.At(u"A4"), 5);
    m.FillDown(m.At(u"A4:B6"));
    EXPECT_EQ(ColumnText(m, 1, 4, 6), "a|a|a");
    EXPECT_EQ(ColumnText(m, 2, 4, 6), "b|b|b");
    EXPECT_EQ(m.FontColorIndex(6, 1), 5);

    m.SetValue(8, 3, "above");
    m.SetValue(9, 3, "mine");
    m.FillDown(m.At(u"C9"));
    EXPECT_EQ(m.Value(9, 3), "above");
    m.FillDown(m.At(u"A1"));  // no row above: nothing happens
    EXPECT_EQ(m.Value(1, 1), "");
}

TEST(GridModel, FindSearchesRowByRowAfterTheStartCellAndWrapsRound)
{
    GridModel m;
    m.SetValue(1, 2, "Enter Title here");
    m.SetValue(5, 3, "Smithers");
    m.SetValue(5, 1, "smith");
    m.SetValue(9000, 4, "Smith");
    m.SetValue(7, 5, "hidden smith");
    m.SetColumnHidden(5, true);

    EXPECT_EQ(m.Find("Smith", 5, 1, true), Range::Cell(5, 3));
    EXPECT_EQ(m.Find("Smith", 5, 3, true), Range::Cell(9000, 4));
    EXPECT_EQ(m.Find("Smith", 9000, 4, true), Range::Cell(5, 3));  // round past the end
    EXPECT_EQ(m.Find("SMITH", 1, 1, false), Range::Cell(5, 1));
    EXPECT_EQ(m.Find("SMITH", 1, 1, true), std::nullopt);
    EXPECT_EQ(m.Find("title", 10000, 26, false), Range::Cell(1, 2));
    // The start cell itself is found last.
    EXPECT_EQ(m.Find("Title", 1, 2, true), Range::Cell(1, 2));
    EXPECT_EQ(m.Find("", 1, 1, false), std::nullopt);
}
