// The row commands on a sheet, without a window: which selections they refuse, what moves where with its
// fill and font, the name sort in both cast orders, and emptying a sheet.
#include "languages/print_qstring.h"
#include "platform/grid_model.h"
#include "sheets/row_commands.h"
#include "sheets/sheet_model.h"

#include <gtest/gtest.h>

namespace {

using Grid::Range;
using Sheets::MarkLineColor;

// Nonzero on purpose: the tests read 0 from cells without a font colour, so a lost or misplaced
// red shows up.
constexpr int Red = 255;

// Rows 1 to 3 hold the title block, rows 4 to 8 the list "a" to "e"; row 5 is marked and its first cell red.
void FillFixture(Grid::GridModel& sheet)
{
    sheet.SetValue(1, 1, QStringLiteral("T"));
    sheet.SetValue(2, 1, QStringLiteral("E"));
    sheet.SetValue(3, 1, QStringLiteral("H"));
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        // Row 4 + i, so "b" lands in row 5. Column 2 holds the same letter in upper case, which
        // lets a test see whether both columns of a row travelled together.
        sheet.SetValue(4 + i, 1, QString::fromLatin1(names[i]));
        sheet.SetValue(4 + i, 2, QString::fromLatin1(names[i]).toUpper());
    }
    // Only the cell in column 1 is filled, and the tests read the mark back with RowFill, so they
    // rely on that cell standing for the whole row.
    sheet.SetFill(Range::Cell(5, 1), MarkLineColor);
    sheet.SetFontColor(Range::Cell(5, 1), Red);
}

// Column A of rows 1 to 10, joined.
QString ColumnA(const Grid::GridModel& sheet)
{
    // Ten cells give nine bars, and an empty row gives an empty piece. The untouched fixture reads
    // "T|E|H|a|b|c|d|e||", the two bars at the end standing for the empty rows 9 and 10.
    QStringList cells;
    for (int row = 1; row <= 10; ++row)
        cells << sheet.Value(row, 1);
    return cells.join(u'|');
}

// Returns the first match from the top, comparing case, or 0 if no row holds the value; 0 cannot
// be mistaken for a row because rows count from 1.
int RowOf(const Grid::GridModel& sheet, const QString& value)
{
    for (int row = 1; row <= 10; ++row)
        if (sheet.Value(row, 1) == value)
            return row;
    return 0;
}

} // namespace

// Runs a table of commands, each on a sheet of its own, so the cases do not depend on their order.
// A refused command has to report failure and also leave the cells as they were.
TEST(RowCommands, EachCommandActsBelowTheTitleBlockOnly)
{
    enum Command { Insert, Delete, MoveUp, MoveDown, CopyAbove };
    struct Case {
        const char* what;
        Command command;
        const char* selection;
        // Passed on to the moves only; the other commands take just the selection.
        int activeColumn;
        bool done;
        const char* columnA;         // rows 1 to 10 afterwards
        const char* movedSelection;  // what a move selects, in the active column
    };
    // The fixture as ColumnA shows it, expected wherever a command is refused.
    const char* const untouched = "T|E|H|a|b|c|d|e||";
    // Inserting at A5:B6 adds as many rows as are selected: blanks at 5 and 6, "b" from 5 to 7,
    // "e" from 8 to 10. Moving A5:A6 up puts "b" and "c" in rows 4 and 5 and drops "a" to row 6.
    // Copying has two forms: one selected row takes the row above it, so row 4 is refused because
    // the headings are above it, while several rows repeat their own first row downwards, which
    // row 4 allows.
    const Case cases[] = {
        {"insert above two rows", Insert, "A5:B6", 1, true, "T|E|H|a|||b|c|d|e", nullptr},
        {"insert in the headings", Insert, "A3:A5", 1, false, untouched, nullptr},
        {"delete two rows", Delete, "A5:A6", 1, true, "T|E|H|a|d|e||||", nullptr},
        {"delete from the episode row", Delete, "A2:A5", 1, false, untouched, nullptr},
        {"move two rows up", MoveUp, "A5:A6", 1, true, "T|E|H|b|c|a|d|e||", "A4:A5"},
        {"move up in the other column", MoveUp, "A6:B7", 2, true, "T|E|H|a|c|d|b|e||", "B5:B6"},
        {"move up from the first list row", MoveUp, "A4:A5", 1, false, untouched, nullptr},
        {"move the first list row down", MoveDown, "B4", 2, true, "T|E|H|b|a|c|d|e||", "B5:B5"},
        {"move two rows down", MoveDown, "A5:C6", 3, true, "T|E|H|a|d|b|c|e||", "C6:C7"},
        {"move the last list row below the empty row", MoveDown, "A8", 1, true, "T|E|H|a|b|c|d||e|", "A9:A9"},
        {"move down a block with the headings", MoveDown, "A2:A5", 1, false, untouched, nullptr},
        {"copy the row above into one row", CopyAbove, "A5:B5", 1, true, "T|E|H|a|a|c|d|e||", nullptr},
        {"copy into the first list row", CopyAbove, "A4:B4", 1, false, untouched, nullptr},
        {"fill down from the first list row", CopyAbove, "A4:B6", 1, true, "T|E|H|a|a|a|d|e||", nullptr},
        {"fill down from the headings", CopyAbove, "A3:B5", 1, false, untouched, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid::GridModel sheet;
        FillFixture(sheet);
        const Range selection = sheet.At(QString::fromLatin1(c.selection));
        bool done = false;
        // Stays empty for a refused move and for the commands that are not moves.
        std::optional<Range> moved;
        switch (c.command) {
        case Insert: done = Sheets::InsertLines(sheet, selection); break;
        case Delete: done = Sheets::DeleteLines(sheet, selection); break;
        case MoveUp:
        case MoveDown:
            moved = Sheets::MoveLines(sheet, selection, c.activeColumn, c.command == MoveUp ? -1 : 1);
            done = moved.has_value();
            break;
        // The copy cases select both filled columns, so the later check on column B does not
        // depend on how wide a copy reaches. Insert, delete and move also have cases that select
        // column A alone.
        case CopyAbove: done = Sheets::CopyContentAbove(sheet, selection); break;
        }
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(ColumnA(sheet), QString::fromLatin1(c.columnA));
        // Null for refused moves too, which the check of done already covers. An empty optional
        // compares unequal to a range, so a missing selection fails the check instead of being
        // dereferenced.
        if (c.movedSelection) {
            EXPECT_EQ(moved, sheet.At(QString::fromLatin1(c.movedSelection)));
        }
        // Whole rows: column B follows column A wherever the rows went.
        for (int row = 4; row <= 10; ++row)
            EXPECT_EQ(sheet.Value(row, 2), sheet.Value(row, 1).toUpper()) << row;
    }
}

// Moves "b" and "c" one row up and one row down from rows 5 and 6. The marked "b" must arrive in
// row 4 or row 6 with its fill and its red font.
TEST(RowCommands, MovedRowsTakeTheirFillAndFontWithThem)
{
    for (int delta : {-1, 1}) {
        SCOPED_TRACE(delta);
        Grid::GridModel sheet;
        FillFixture(sheet);
        // An assertion that ends the test, since the row checks below mean nothing if the move was
        // refused.
        ASSERT_TRUE(Sheets::MoveLines(sheet, sheet.At(u"A5:A6"), 1, delta));
        // Found by its text first, then compared with the expected row, so that text, fill and
        // font are all tested against the same place.
        const int marked = RowOf(sheet, QStringLiteral("b"));
        EXPECT_EQ(marked, 5 + delta);
        // Goes over the displaced "a" and the empty row 9 as well, to catch formatting left behind
        // in row 5 or spread to a neighbour.
        for (int row = 4; row <= 9; ++row) {
            EXPECT_EQ(sheet.RowFill(row), row == marked ? MarkLineColor : 0) << row;
            EXPECT_EQ(sheet.FontColorRgb(row, 1), row == marked ? Red : 0) << row;
        }
    }
}

TEST(RowCommands, NothingIsPushedOffTheSheetOrMovedOutOfIt)
{
    Grid::GridModel sheet;
    sheet.SetValue(Sheets::LastDataRow, 1, QStringLiteral("last"));
    sheet.SetValue(Sheets::LastDataRow - 1, 1, QStringLiteral("before"));
    // Three new rows would push the two filled bottom rows off the sheet, so the insert has to be
    // refused as a whole.
    EXPECT_FALSE(Sheets::InsertLines(sheet, sheet.At(u"A4:A6")));
    // The selection already ends in the last row, which leaves no row below to change places with.
    EXPECT_FALSE(Sheets::MoveLines(sheet, sheet.At(u"A9999:A10000"), 1, 1));
    EXPECT_EQ(sheet.Value(Sheets::LastDataRow, 1), QStringLiteral("last"));
    EXPECT_EQ(sheet.Value(Sheets::LastDataRow - 1, 1), QStringLiteral("before"));

    // With the bottom row free the insert goes ahead, and everything below moves down by one.
    sheet.SetValue(Sheets::LastDataRow, 1, QString());
    EXPECT_TRUE(Sheets::InsertLines(sheet, sheet.At(u"A4")));
    EXPECT_EQ(sheet.Value(Sheets::LastDataRow, 1), QStringLiteral("before"));
}

// Each list row flips by its own state instead of the selection taking one common state: row 5
// loses its mark while rows 4 and 6 gain one. Row 7 lies outside the selection and stays plain.
TEST(RowCommands, MarkingTogglesEachListRowOfTheSelectionOnce)
{
    Grid::GridModel sheet;
    FillFixture(sheet);
    // Gives a title row inside the selection a fill that a toggle would change, whichever way it
    // went.
    sheet.SetFill(Range::Cell(2, 1), 6);
    const Range selection = sheet.At(u"A2:C6");
    Sheets::ToggleLineMarks(sheet, selection);
    EXPECT_EQ(sheet.RowFill(2), 6);  // title rows are never marked or unmarked
    EXPECT_EQ(sheet.RowFill(4), MarkLineColor);
    EXPECT_EQ(sheet.RowFill(5), 0);
    EXPECT_EQ(sheet.RowFill(6), MarkLineColor);
    EXPECT_EQ(sheet.RowFill(7), 0);

    // The same selection again undoes the first toggle, so row 5 is the only one of the three list
    // rows marked at the end.
    Sheets::ToggleLineMarks(sheet, selection);
    for (int row : {4, 6})
        EXPECT_EQ(sheet.RowFill(row), 0) << row;
    EXPECT_EQ(sheet.RowFill(5), MarkLineColor);
}

TEST(RowCommands, SortOrdersByLastThenFirstThenMiddleNameInEitherOrder)
{
    struct Name {
        const char* first;
        const char* middle;
        const char* last;
        // Not a sort key: it labels the row, so that the expected order can be written as a list
        // of roles.
        const char* role;
    };
    // Case does not count, so r2 and r7 have equal keys and stay in this order. r4 comes before
    // both because its middle name "A" sorts ahead of an empty one, and r6 goes last for want of a
    // last name.
    const Name names[] = {
        {"Zoe", "", "Smith", "r1"},  {"anna", "", "smith", "r2"}, {"Carl", "B", "Adams", "r3"},
        {"Anna", "A", "Smith", "r4"}, {"Émile", "", "Zola", "r5"}, {"Bea", "", "", "r6"},
        {"Anna", "", "Smith", "r7"},
    };
    // Equal keys keep their order; an empty key sorts after every other.
    const QStringList expected = {"r3", "r4", "r2", "r7", "r1", "r5", "r6"};
    // The same names are laid out and sorted in both column orders, and the result has to be the
    // same list of roles.
    for (Sheets::CastColumnOrder order : {Sheets::NameFirstOrder, Sheets::RoleFirstOrder}) {
        SCOPED_TRACE(order);
        const Sheets::CastColumns columns = Sheets::CastColumnsOf(order);
        Grid::GridModel cast;
        cast.SetValue(3, columns.lastName, QStringLiteral("Last Name"));
        int row = 4;
        for (const Name& name : names) {
            // The first names include a letter outside ASCII, which takes two bytes in UTF-8;
            // reading it as Latin-1 would give two characters.
            cast.SetValue(row, columns.firstName, QString::fromUtf8(name.first));
            cast.SetValue(row, columns.middleName, QString::fromLatin1(name.middle));
            cast.SetValue(row, columns.lastName, QString::fromLatin1(name.last));
            cast.SetValue(row, columns.role, QString::fromLatin1(name.role));
            ++row;
        }
        // The seven names fill rows 4 to 10, so this is row 11, just below the rows to be sorted.
        cast.SetValue(row, columns.role, QStringLiteral("below"));

        // A selection that reaches into the heading row is refused, and the next two checks show
        // that neither the heading nor the first name moved.
        EXPECT_FALSE(Sheets::SortByNames(cast, Range::Block(3, 1, 10, 1), order));
        EXPECT_EQ(cast.Value(3, columns.lastName), QStringLiteral("Last Name"));
        EXPECT_EQ(cast.Value(4, columns.role), QStringLiteral("r1"));

        // Only column 2 is selected, yet whole rows must move: the role checked below is in column
        // 4 or column 1, outside the selection in both orders.
        ASSERT_TRUE(Sheets::SortByNames(cast, Range::Block(4, 2, 10, 2), order));
        QStringList roles;
        for (int r = 4; r <= 10; ++r)
            roles << cast.Value(r, columns.role);
        EXPECT_EQ(roles, expected);
        EXPECT_EQ(cast.Value(11, columns.role), QStringLiteral("below"));
    }
}

TEST(RowCommands, AnEmptiedSheetKeepsItsEpisodeNumberAirDateAndHeadings)
{
    Grid::GridModel sheet;
    FillFixture(sheet);
    sheet.SetValue(Sheets::TitleCell, QStringLiteral("Old title"));
    sheet.SetValue(Sheets::OriginalTitleCell, QStringLiteral("Old original"));
    sheet.SetValue(Sheets::EpisodeNoCell, QStringLiteral("7"));
    sheet.SetValue(Sheets::AirDateCell, QStringLiteral("2001-02-03"));
    // Colours the whole data area, so that the checks in the last row can tell whether the reset
    // reaches the bottom.
    sheet.SetFontColorIndex(Range::Block(4, 1, 10000, 5), 5);
    // The bottom right corner of the data area.
    sheet.SetValue(10000, 5, QStringLiteral("bottom"));

    // The text passed in replaces the title, while the original title is simply cleared.
    Sheets::EmptySheet(sheet, QStringLiteral("Hier Titel eintragen"));
    EXPECT_EQ(sheet.Value(Sheets::TitleCell), QStringLiteral("Hier Titel eintragen"));
    EXPECT_EQ(sheet.Value(Sheets::OriginalTitleCell), QString());
    EXPECT_EQ(sheet.Value(Sheets::EpisodeNoCell), QStringLiteral("7"));
    EXPECT_EQ(sheet.Value(Sheets::AirDateCell), QStringLiteral("2001-02-03"));
    EXPECT_EQ(ColumnA(sheet), QStringLiteral("T|E|H|||||||"));
    // The first list row, the one the fixture marked and coloured, and the last row of the sheet.
    for (int row : {4, 5, 10000}) {
        EXPECT_EQ(sheet.RowFill(row), 0) << row;
        for (int column = 1; column <= 5; ++column) {
            EXPECT_EQ(sheet.Value(row, column), QString()) << row << " " << column;
            EXPECT_EQ(sheet.FontColorRgb(row, column), 0) << row << " " << column;
        }
    }
}

TEST(RowCommands, TheEpisodeNumberStepsOnlyWhenItIsANumber)
{
    // One is added and a fraction is kept, as in "9.5" to "10.5". Text that is not a number, and
    // an empty cell, stay as they are.
    const std::pair<const char*, const char*> cases[] = {{"3", "4"}, {"S1", "S1"}, {"", ""}, {"9.5", "10.5"}};
    for (const auto& [before, after] : cases) {
        Grid::GridModel sheet;
        sheet.SetValue(Sheets::EpisodeNoCell, QString::fromLatin1(before));
        Sheets::StepEpisodeNumber(sheet);
        EXPECT_EQ(sheet.Value(Sheets::EpisodeNoCell), QString::fromLatin1(after)) << before;
    }
}

TEST(RowCommands, TitleFieldsPassWithoutTheEpisodeNumber)
{
    Grid::GridModel from, to;
    // Each source cell holds its own address, so a value copied into the wrong field would name
    // the cell it came from.
    for (const Range& cell : {Sheets::TitleCell, Sheets::OriginalTitleCell, Sheets::EpisodeNoCell, Sheets::AirDateCell})
        from.SetValue(cell, Grid::AddressOf(cell));
    // The target's own number has to survive; had it been copied, the cell would read "B2".
    to.SetValue(Sheets::EpisodeNoCell, QStringLiteral("12"));
    Sheets::CopyTitleFields(from, to);
    EXPECT_EQ(to.Value(Sheets::TitleCell), QStringLiteral("B1"));
    EXPECT_EQ(to.Value(Sheets::OriginalTitleCell), QStringLiteral("D1"));
    EXPECT_EQ(to.Value(Sheets::AirDateCell), QStringLiteral("D2"));
    EXPECT_EQ(to.Value(Sheets::EpisodeNoCell), QStringLiteral("12"));
}
