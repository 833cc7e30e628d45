/*
 * Checks the layout that the cast and crew sheets share and the rules by which other code finds
 * its way in them. One test runs the set-up functions on two bare views and inspects cells, fonts,
 * widths and selection; the remaining ones need only a model or the named constants. They pin down
 * the fixed title cells, the columns each cast order uses, how a divider row is recognised, and
 * where the list ends. That end depends on the rule the caller picks, so the same rows can give
 * different end rows.
 */
#include "platform/grid_view.h"
#include "sheets/sheet_model.h"

#include <gtest/gtest.h>

using Grid::GridModel;
using Grid::GridView;
using Grid::Range;

namespace {

// Turns a column width in characters into points, at 72 points to 96 pixels or 0.75 each: 145
// pixels are 108.75 points.
double Points(double chars)
{
    // At the digit width of Arial 10 on a 96 dpi screen.
    return Grid::CharsToPixels(chars, 7) * 0.75;
}

} // namespace

TEST(SheetStartUp, BothSheetsStartAsStoredWithTheMainWindow)
{
    GridView cast;
    GridView crew;
    Sheets::SetUpSheetCast(cast);
    Sheets::SetUpSheetCrew(crew);

    for (GridView* view : {&cast, &crew}) {
        const GridModel& m = view->Model();
        SCOPED_TRACE(m.SheetName().toStdString());
        EXPECT_EQ(m.Value(1, 1), "Title");
        EXPECT_EQ(m.Value(1, 3), "Original Title");
        EXPECT_EQ(m.Value(2, 1), "Episode No");
        EXPECT_EQ(m.Value(2, 3), "AirDate");
        for (const Range& label : {Range::Cell(1, 1), Range::Cell(1, 3), Range::Cell(2, 1), Range::Cell(2, 3)}) {
            EXPECT_TRUE(m.Bold(label.Row(), label.Column()));
            EXPECT_TRUE(m.AlignRight(label.Row(), label.Column()));
        }
        // The entry cells beside the labels must not pick up the labels' bold or right alignment.
        EXPECT_FALSE(m.Bold(1, 2));
        EXPECT_FALSE(m.AlignRight(2, 4));
        EXPECT_EQ(m.Value(Sheets::TitleCell), "");
        for (int c = 1; c <= 5; ++c)
            EXPECT_TRUE(m.Bold(Sheets::ColumnHeaderRow, c));
        EXPECT_FALSE(m.Bold(4, 1));
        EXPECT_DOUBLE_EQ(Points(m.ColumnWidth(1)), 108.75);
        EXPECT_DOUBLE_EQ(m.ColumnWidth(2), 20);
        EXPECT_DOUBLE_EQ(m.ColumnWidth(3), 20);
        EXPECT_DOUBLE_EQ(Points(m.ColumnWidth(4)), 213.75);
        for (int c = 1; c <= 5; ++c)
            EXPECT_FALSE(m.ColumnHidden(c));
        EXPECT_EQ(view->Selection(), Sheets::TitleCell);
        EXPECT_EQ(view->ActiveCell(), Sheets::TitleCell);
        // The two title rows and the column headings stay in place while the list scrolls.
        EXPECT_EQ(view->FrozenRows(), 3);
        EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(view->font().pointSize(), 10);
    }
    const GridModel& c = cast.Model();
    EXPECT_EQ(c.SheetName(), "Cast");
    EXPECT_EQ(cast.TitleBar(), "Cast List");
    EXPECT_EQ(c.GetBlock(c.At(u"A3:E3"))[0], QStringList({"FirstName", "MiddleName", "LastName", "Role", ""}));
    // Black set as a colour is not the same as the automatic colour, so the kind is compared as
    // well. The cast list has it in columns 1 to 4, checked at the first and last corner, but not
    // in column 5; the crew list starts out automatic.
    EXPECT_EQ(c.CellFontColor(4, 1), (Grid::FontColor{Grid::FontColor::Rgb, 0}));
    EXPECT_EQ(c.CellFontColor(10000, 4), (Grid::FontColor{Grid::FontColor::Rgb, 0}));
    EXPECT_EQ(c.CellFontColor(4, 5).kind, Grid::FontColor::Automatic);

    const GridModel& w = crew.Model();
    EXPECT_EQ(w.SheetName(), "Crew");
    EXPECT_EQ(crew.TitleBar(), "Crew List");
    EXPECT_EQ(w.GetBlock(w.At(u"A3:E3"))[0],
              QStringList({"FirstName", "MiddleName", "LastName", "CreditType", "Localized CreditType"}));
    EXPECT_DOUBLE_EQ(Points(w.ColumnWidth(Sheets::LocalizedCreditColumn)), 48);
    EXPECT_EQ(w.CellFontColor(4, 1).kind, Grid::FontColor::Automatic);
}

TEST(SheetNames, NamedCellsAndRowsAreTheSheetsVocabulary)
{
    GridModel m;
    EXPECT_EQ(Grid::AddressOf(Sheets::TitleCell), "B1");
    EXPECT_EQ(Grid::AddressOf(Sheets::OriginalTitleCell), "D1");
    EXPECT_EQ(Grid::AddressOf(Sheets::EpisodeNoCell), "B2");
    EXPECT_EQ(Grid::AddressOf(Sheets::AirDateCell), "D2");
    EXPECT_EQ(Sheets::DataArea, m.At(u"A4:E10000"));
    // Ties the constant to the model's size, so the data area ends exactly at the bottom of the
    // sheet.
    EXPECT_EQ(Sheets::LastDataRow, m.RowCount());
}

TEST(SheetColumns, TheCastOrderPicksTheRoleAndNameColumnsAndFindsDividers)
{
    using Sheets::CastColumnsOf;
    const Sheets::CastColumns nameFirst = CastColumnsOf(Sheets::CastOrderOf(false));
    const Sheets::CastColumns roleFirst = CastColumnsOf(Sheets::CastOrderOf(true));
    EXPECT_EQ((std::array{nameFirst.firstName, nameFirst.middleName, nameFirst.lastName, nameFirst.role}),
              (std::array{1, 2, 3, 4}));
    EXPECT_EQ((std::array{roleFirst.firstName, roleFirst.middleName, roleFirst.lastName, roleFirst.role}),
              (std::array{2, 3, 4, 1}));

    GridModel m;
    // Rows 4 to 6: a divider, an ordinary cast row, and a row whose first word differs from a
    // divider only in case.
    m.PutBlock(4, 1, {{"Divider", "Season 1"}, {"Role", "John", "", "Smith"}, {"divider", "x"}});
    EXPECT_TRUE(Sheets::DividerRow(m, 4, roleFirst.role));
    EXPECT_EQ(m.Value(4, roleFirst.firstName), "Season 1");
    EXPECT_FALSE(Sheets::DividerRow(m, 5, roleFirst.role));
    EXPECT_FALSE(Sheets::DividerRow(m, 6, roleFirst.role));  // case counts
    // The same row is no divider in the name-first order, where the role column is 4 and that cell
    // is empty.
    EXPECT_FALSE(Sheets::DividerRow(m, 4, nameFirst.role));
}

TEST(SheetListEnd, EachReaderEndsTheListAtItsOwnRule)
{
    struct Case {
        const char* name;
        std::vector<QStringList> rows;  // from row 4, columns A to D
        // The row after the last one that counts. In "no first name", row 5 has an empty column A
        // but a middle name in B, so the column A rule stops at 5 and the other two at 6. In "last
        // name only" just column C is filled, which only the names rule looks at. A role alone in
        // column D counts for none of them.
        int names, columnA, columnsAB;  // end rows by each rule
    };
    const Case cases[] = {
        {"empty list", {}, 4, 4, 4},
        {"role only", {{"a", "b", "c", "r"}, {"", "", "", "role"}, {"d", "e", "f", ""}}, 5, 5, 5},
        {"no first name", {{"a", "b", "c"}, {"", "m", "last"}, {"", "", ""}}, 6, 5, 6},
        {"last name only", {{"a"}, {"", "", "Smith"}, {"", "", ""}}, 6, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel m;
        m.PutBlock(Sheets::FirstDataRow, 1, c.rows);
        EXPECT_EQ(Sheets::ListEndRow(m, Sheets::ListEndsAtEmptyNames), c.names);
        EXPECT_EQ(Sheets::ListEndRow(m, Sheets::ListEndsAtEmptyColumnA), c.columnA);
        EXPECT_EQ(Sheets::ListEndRow(m, Sheets::ListEndsAtEmptyColumnsAB), c.columnsAB);
    }
    // With no empty row to stop at, the end is one past the last row, so callers must not take it
    // for a row that exists.
    GridModel full;
    full.SetValue(full.At(u"A4:C10000"), "x");
    EXPECT_EQ(Sheets::ListEndRow(full, Sheets::ListEndsAtEmptyNames), Sheets::LastDataRow + 1);
}
