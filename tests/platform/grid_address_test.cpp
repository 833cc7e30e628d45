/*
 * Checks the conversion between address text and one-based cell ranges in both directions, and the
 * shifting of a range.
 */
#include "platform/grid_address.h"

#include <gtest/gtest.h>

using Grid::Range;

TEST(GridAddress, ParsesCellsBlocksAndWholeColumnsAndRows)
{
    struct Case {
        const char* text;
        std::optional<Range> expected;
    };
    // Whole columns span rows 1 to 10000 and whole rows columns 1 to 26. Corners given in reverse
    // are put in order: "e10:a4" gives rows 4 to 10, columns 1 to 5.
    const Case cases[] = {
        {"B1", Range::Cell(1, 2)},
        {"A4:E10000", Range::Block(4, 1, 10000, 5)},
        {"D:D", Range::Block(1, 4, 10000, 4)},
        {"D:E", Range::Block(1, 4, 10000, 5)},
        {"3:3", Range::Block(3, 1, 3, 26)},
        {"Z3:Z10000", Range::Block(3, 26, 10000, 26)},
        {"$B$1", Range::Cell(1, 2)},
        {"e10:a4", Range::Block(4, 1, 10, 5)},
        {"A10001", std::nullopt},
        {"AA1", std::nullopt},  // past Z on a 26-column sheet
        {"A0", std::nullopt},
        {"D", std::nullopt},
        {"B1:", std::nullopt},
        {"A1:B2:C3", std::nullopt},
        {"A:3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Grid::ParseAddress(QString::fromLatin1(c.text)), c.expected);
    }
    EXPECT_EQ(Grid::AddressOf(Range::Cell(1, 2)), "B1");
    EXPECT_EQ(Grid::AddressOf(Range::Block(4, 1, 10000, 5)), "A4:E10000");
    EXPECT_EQ(Grid::ColumnName(27), "AA");
    // Column names go on past Z, although ParseAddress refuses AA1.
    EXPECT_EQ(Grid::ColumnNumber(u"AA"), 27);
    EXPECT_EQ(Range::Cell(5, 2).Offset(-1, 2), Range::Cell(4, 4));
    // Shifting off the sheet gives an invalid range, not one moved back to the edge.
    EXPECT_FALSE(Range::Cell(1, 1).Offset(-1, 0).IsValid());
}
