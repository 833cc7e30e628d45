// The name colouring of both sheets, without a window.
#include "platform/grid_model.h"
#include "sheets/name_colors.h"
#include "sheets/sheet_model.h"

#include <gtest/gtest.h>

namespace {

using Grid::Range;

// The font colour index of the columns A to E in a row.
std::vector<int> Colours(const Grid::GridModel& sheet, int row)
{
    std::vector<int> indexes;
    for (int column = 1; column <= 5; ++column)
        indexes.push_back(sheet.FontColorIndex(row, column));
    return indexes;
}

} // namespace

TEST(NameColors, NamesTakeTheirColoursInTheColumnsTheyStandIn)
{
    struct Case {
        bool cast;
        Sheets::CastColumnOrder order;
        std::vector<int> colours;  // A to E of the list rows
    };
    const Case cases[] = {
        {true, Sheets::NameFirstOrder, {5, 3, 10, 0, 44}},
        {true, Sheets::RoleFirstOrder, {0, 5, 3, 10, 44}},
        {false, Sheets::NameFirstOrder, {5, 3, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cast ? (c.order == Sheets::RoleFirstOrder ? "cast, role first" : "cast") : "crew");
        Grid::GridModel sheet;
        // The headings and title block carry a colour of their own; the cast's column E is no list column.
        sheet.SetFontColorIndex(Range::Block(1, 1, Sheets::LastDataRow, 5), 44);
        sheet.SetFill(Range::Cell(6, 1), Sheets::MarkLineColor);
        if (c.cast)
            Sheets::ColorCastNames(sheet, true, c.order);
        else
            Sheets::ColorCrewNames(sheet, true);
        for (int row : {Sheets::FirstDataRow, 6, Sheets::LastDataRow})
            EXPECT_EQ(Colours(sheet, row), c.colours) << row;
        for (int row : {1, 2, Sheets::ColumnHeaderRow})
            EXPECT_EQ(Colours(sheet, row), std::vector<int>(5, 44)) << row;

        // Off: every list column plain, the marks and the headings as they were.
        if (c.cast)
            Sheets::ColorCastNames(sheet, false, c.order);
        else
            Sheets::ColorCrewNames(sheet, false);
        const std::vector<int> plain = {0, 0, 0, 0, c.cast ? 44 : 0};
        for (int row : {Sheets::FirstDataRow, 6, Sheets::LastDataRow})
            EXPECT_EQ(Colours(sheet, row), plain) << row;
        EXPECT_EQ(Colours(sheet, Sheets::ColumnHeaderRow), std::vector<int>(5, 44));
        EXPECT_EQ(sheet.RowFill(6), Sheets::MarkLineColor);
        EXPECT_EQ(sheet.CellFontColor(4, 1).kind, Grid::FontColor::Automatic);
    }
}
