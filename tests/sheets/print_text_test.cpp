// The printed form of a list and the width answer, without a window.
#include "platform/grid_model.h"
#include "sheets/print_text.h"

#include <gtest/gtest.h>

using namespace Sheets;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Fills rows 1 to 3, so the list itself starts at row 4. Row 2 holds a label without a value, and
// the tests expect it to print as an empty line.
void PutHeadings(Grid::GridModel& sheet)
{
    sheet.PutBlock(1, 1, {{"Title", "Alien"}, {"Episode No"}, {"FirstName", "MiddleName", "LastName", "Credit", "Rolle"}});
}

// Expects a text no longer than the width: "FirstName" at 15 gets 6 blanks.
QString Padded(const QString& text, int width) { return text + QString(width - text.size(), QLatin1Char(' ')); }

} // namespace

TEST(PrintText, LinesArePaddedCellsOfColumnsAToD)
{
    Grid::GridModel sheet;
    PutHeadings(sheet);
    // The localized credit in E is never printed; a value as long as the width runs on without a blank.
    sheet.PutBlock(4, 1, {{"John", "", "Smith", "Director", "Regie"}, {"Maximilian Bartholomew", "X", "", "Writer"}});
    // Each cell is filled to 15 on its own: "John" takes 11 blanks, the empty middle name 15.
    // "Maximilian Bartholomew" has 22 characters, so the "X" follows it directly and the later
    // columns of that line shift right.
    const QString expected = "Title\tAlien" + kCrLf + kCrLf
        + Padded("FirstName", 15) + Padded("MiddleName", 15) + Padded("LastName", 15) + Padded("Credit", 15) + kCrLf
        + "John" + QString(11, ' ') + QString(15, ' ') + "Smith" + QString(10, ' ') + "Director" + QString(7, ' ') + kCrLf
        + "Maximilian Bartholomew" + Padded("X", 15) + QString(15, ' ') + Padded("Writer", 15) + kCrLf;
    EXPECT_EQ(SheetToText(sheet, 15, CrewNameColumns), expected);

    // With no names the output ends after the headings line, and width 0 leaves the headings
    // without any blank between them.
    Grid::GridModel empty;
    PutHeadings(empty);
    EXPECT_EQ(SheetToText(empty, 0, CrewNameColumns), "Title\tAlien" + kCrLf + kCrLf + "FirstNameMiddleNameLastNameCredit" + kCrLf);
}

TEST(PrintText, ListEndsAtTheFirstRowWithoutAnyName)
{
    // Name-first order: a last name alone keeps the row; role-first order: the names stand in B to D.
    struct Case {
        CastColumnOrder order;
        std::vector<QStringList> rows;
        int printedRows;
    };
    // In the last case "Orphan role" stands in column A, which is the role in role-first order.
    // Its name columns B to D are empty, so the list ends there and the row of Sam and Meg is not
    // printed although it has a name.
    const Case cases[] = {
        {NameFirstOrder, {{"", "", "Madonna", "Herself"}, {"Tom", "", "Hanks", "Forrest"}}, 2},
        {NameFirstOrder, {{"Tom", "", "Hanks"}, {"", "", "", "Orphan role"}, {"Meg", "", "Ryan"}}, 1},
        {RoleFirstOrder, {{"", "", "", "Madonna"}, {"Forrest", "Tom", "", "Hanks"}}, 2},
        {RoleFirstOrder, {{"Forrest", "Tom", "", "Hanks"}, {"Orphan role"}, {"Sam", "Meg"}}, 1},
    };
    for (const Case& c : cases) {
        Grid::GridModel sheet;
        PutHeadings(sheet);
        sheet.PutBlock(4, 1, c.rows);
        const QStringList lines = SheetToText(sheet, 1, CastColumnsOf(c.order)).split(kCrLf);
        // Title, empty line, headings, the rows, and the empty rest after the last CR LF.
        EXPECT_EQ(lines.size(), 3 + c.printedRows + 1) << "order " << c.order << ", first row " << c.rows[0].join('|').toStdString();
    }
}

// The width is a minimum, so a text that already reaches it, or a negative width, gives the text
// back unchanged.
TEST(PrintText, PadRightNeverCuts)
{
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadRight("abcd", 4), "abcd");
    EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
    EXPECT_EQ(PadRight("ab", -3), "ab");
}

TEST(PrintText, WidthFromTheAnswer)
{
    struct Case {
        std::optional<QString> answer;
        std::optional<int> print;
        std::optional<int> preview;
    };
    // Halves go to the even neighbour: 15.5 gives 16, 14.5 gives 14. Words, blanks alone and 1001
    // fall back to 15, while 1000 is still taken. For the preview "-0.4" gives no width but "0"
    // gives 0, so the sign counts before rounding. An empty answer gives no width, just like a
    // cancelled one.
    const Case cases[] = {
        {"15", 15, 15},
        {" 20 ", 20, 20},
        {"15.5", 16, 16},
        {"14.5", 14, 14},
        {"abc", 15, 15},
        {"   ", 15, 15},
        {"40000", 15, 15},
        {"1000", 1000, 1000},
        {"1001", 15, 15},
        {"-3", -3, std::nullopt},
        {"-0.4", 0, std::nullopt},
        {"-40000", 15, std::nullopt},
        {"0", 0, 0},
        {"", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string label = c.answer ? c.answer->toStdString() : "<cancel>";
        EXPECT_EQ(PrintWidthFromAnswer(c.answer, false), c.print) << label;
        EXPECT_EQ(PrintWidthFromAnswer(c.answer, true), c.preview) << label;
    }
}
