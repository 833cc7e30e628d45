/*
 * Checks the switch of the cast sheet's columns A to D between name-first order (first, middle,
 * last name, role) and role-first order (role, then the names). RoleSwitchSub moves the values
 * from row 3 down together with the column widths, and works with a flag that the caller owns.
 * IsRoleFirstOrder looks at the sheet alone, so the flag and the sheet can disagree, and several
 * tests set that up on purpose. NameFirstScope borrows name-first order for a block and restores
 * the former order when it ends.
 */
#include "platform/grid_model.h"
#include "sheets/role_switch.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using Grid::GridModel;
using Grid::Range;
using Sheets::IsRoleFirstOrder;
using Sheets::RoleSwitchSub;

namespace {

// Columns A to D are the ones that rotate, so four values are enough to compare a row.
QStringList Row(const GridModel& sheet, int row)
{
    return {sheet.Value(row, 1), sheet.Value(row, 2), sheet.Value(row, 3), sheet.Value(row, 4)};
}

// A name-first cast sheet with title rows, headings, a gap row and rows below it.
void Fill(GridModel& cast)
{
    // The two title rows fill all four columns, so a rotation that started too high would visibly
    // change them.
    cast.PutBlock(1, 1, {{"Title", "Film", "Original Title", "Orig"}, {"Episode No", "7", "AirDate", "2003-04-05"}});
    // The last two rows hold texts with a leading apostrophe or equals sign and one that looks
    // like an entity. They must move as plain text, without being evaluated or losing a character.
    cast.PutBlock(3, 1, {{"First Name", "Middle Name", "Last Name", "Role"},
                         {"Ann", "M.", "Lee", "Nurse"},
                         {"Main Cast", "", "", "Divider"},
                         {"", "", "Cher", "Herself"},
                         {"'t", "", "Hooft", "'Bubba'"},
                         {"=A1", "''x", "", "&sq;"}});
    // Four different widths make it possible to tell which column each one came from.
    cast.SetColumnWidth(1, 20.5);
    cast.SetColumnWidth(2, 19.25);
    cast.SetColumnWidth(3, 18.75);
    cast.SetColumnWidth(4, 21.5);
}

} // namespace

TEST(RoleSwitchSub, RotatesValuesOfRowsThreeDownAndTheirWidths)
{
    GridModel cast;
    Fill(cast);
    // The fill and the font colour are set on row 4 to show that formatting stays with the cell:
    // after the switch "Nurse" is in A4 with colour 0, and D4, now "Lee", still has 255.
    cast.SetFill(Range::Cell(4, 1), 35);
    cast.SetFontColor(Range::Cell(4, 4), 255);
    bool roleSwitch = false;

    // A true change flag with an empty mode is a toggle: it flips roleSwitch and brings the sheet
    // into the order the flag then asks for.
    RoleSwitchSub(cast, roleSwitch, true, QString(), false);

    EXPECT_TRUE(roleSwitch);
    EXPECT_TRUE(IsRoleFirstOrder(cast));
    EXPECT_EQ(Row(cast, 1), (QStringList{"Title", "Film", "Original Title", "Orig"}));
    EXPECT_EQ(Row(cast, 2), (QStringList{"Episode No", "7", "AirDate", "2003-04-05"}));
    EXPECT_EQ(Row(cast, 3), (QStringList{"Role", "First Name", "Middle Name", "Last Name"}));
    EXPECT_EQ(Row(cast, 4), (QStringList{"Nurse", "Ann", "M.", "Lee"}));
    EXPECT_EQ(Row(cast, 5), (QStringList{"Divider", "Main Cast", "", ""}));
    EXPECT_EQ(Row(cast, 7), (QStringList{"'Bubba'", "'t", "", "Hooft"}));  // below the gap row, exact
    EXPECT_EQ(Row(cast, 8), (QStringList{"&sq;", "=A1", "''x", ""}));
    // Widths move with their columns; the one passing through the scratch column is held whole.
    EXPECT_EQ(cast.ColumnWidth(1), 21.5);
    // Column A's width is the one that gets rounded, in both directions: here 20.5 arrives in B as
    // 20. On the way back A holds 21.5, which arrives in D as 22.
    EXPECT_EQ(cast.ColumnWidth(2), 20.0);
    EXPECT_EQ(cast.ColumnWidth(3), 19.25);
    EXPECT_EQ(cast.ColumnWidth(4), 18.75);
    // Fills and fonts stay where they were.
    EXPECT_EQ(cast.RowFill(4), 35);
    EXPECT_EQ(cast.FontColorRgb(4, 4), 255);
    EXPECT_EQ(cast.FontColorRgb(4, 1), 0);

    RoleSwitchSub(cast, roleSwitch, true, QString(), false);

    EXPECT_FALSE(roleSwitch);
    EXPECT_FALSE(IsRoleFirstOrder(cast));
    GridModel original;
    Fill(original);
    // Goes one row past the data, to row 9, so that a stray value left below the list would be
    // noticed.
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(Row(cast, row), Row(original, row)) << "row " << row;
    // B and C come back as they were, A and D as whole numbers: 20.5 to 20 and 21.5 to 22.
    EXPECT_EQ(cast.ColumnWidth(1), 20.0);
    EXPECT_EQ(cast.ColumnWidth(2), 19.25);
    EXPECT_EQ(cast.ColumnWidth(3), 18.75);
    EXPECT_EQ(cast.ColumnWidth(4), 22.0);
}

TEST(RoleSwitchSub, RoundsTheScratchWidthHalfToEven)
{
    // 20.5 and 21.5 together tell half-to-even from always rounding halves up or down; 20.4 and
    // 20.6 show that other fractions go to the nearest whole number.
    for (auto [width, whole] : {std::pair{20.5, 20.0}, {21.5, 22.0}, {20.4, 20.0}, {20.6, 21.0}}) {
        GridModel cast;
        cast.SetColumnWidth(1, width);
        bool roleSwitch = false;
        RoleSwitchSub(cast, roleSwitch, true, QString(), false);
        EXPECT_EQ(cast.ColumnWidth(2), whole) << width;
        // The first switch moved D's width into A, so the value under test has to be set again
        // before the way back is tried.
        cast.SetColumnWidth(1, width);
        RoleSwitchSub(cast, roleSwitch, true, QString(), false);
        EXPECT_EQ(cast.ColumnWidth(4), whole) << width;
    }
}

TEST(RoleSwitchSub, RepaintsNameColoursOnlyWhenColorizeNamesIsTicked)
{
    for (bool colorNames : {false, true}) {
        GridModel cast;
        Fill(cast);
        // Gives the list area a colour of its own first, which reads back as index 3. Without
        // colouring it must still be 3 in each column afterwards; with colouring the role column
        // goes to 0 and the names to 5, 3 and 10.
        cast.SetFontColor(Range::Block(4, 1, 10000, 4), 255);
        bool roleSwitch = false;
        RoleSwitchSub(cast, roleSwitch, true, QString(), colorNames);
        const std::vector<int> roleFirst = colorNames ? std::vector<int>{0, 5, 3, 10} : std::vector<int>{3, 3, 3, 3};
        for (int column = 1; column <= 4; ++column) {
            EXPECT_EQ(cast.FontColorIndex(4, column), roleFirst[column - 1]) << colorNames << column;
            // Row 10000 is far below the last name, so this shows that the repaint covers the list
            // area and not just the filled rows.
            EXPECT_EQ(cast.FontColorIndex(10000, column), roleFirst[column - 1]) << colorNames << column;
        }
        EXPECT_EQ(cast.FontColorRgb(3, 1), 0);  // the headings are not painted
        RoleSwitchSub(cast, roleSwitch, true, QString(), colorNames);
        const std::vector<int> nameFirst = colorNames ? std::vector<int>{5, 3, 10, 0} : std::vector<int>{3, 3, 3, 3};
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(cast.FontColorIndex(4, column), nameFirst[column - 1]) << colorNames << column;
    }
}

TEST(RoleSwitchSub, AnEmptyListStillRotatesHeadingsAndWidths)
{
    GridModel cast;
    cast.PutBlock(3, 1, {{"First Name", "Middle Name", "Last Name", "Role"}});
    // The width of D must arrive in A although there are no list rows, so an empty list must not
    // end the switch early.
    cast.SetColumnWidth(4, 40);
    bool roleSwitch = false;
    RoleSwitchSub(cast, roleSwitch, true, QString(), false);
    EXPECT_EQ(Row(cast, 3), (QStringList{"Role", "First Name", "Middle Name", "Last Name"}));
    EXPECT_EQ(cast.ColumnWidth(1), 40);
    EXPECT_EQ(Row(cast, 4), (QStringList{"", "", "", ""}));
}

TEST(RoleSwitchSub, AsksForTheOrderTheSheetHasChangesNothing)
{
    struct Case {
        const char* name;
        bool sheetRoleFirst;
        bool roleSwitch;
        bool changeFlag;
        const char* mode;
        bool rotates;
        bool roleSwitchAfter;
    };
    // With changeFlag false the mode decides and the flag is left alone: "No" turns a role-first
    // sheet round while roleSwitch stays true. With changeFlag true the flag is flipped first. In
    // the last case it goes from false to true, the sheet is role-first already, and so nothing
    // moves.
    const Case cases[] = {
        // Start-up and the writer: "Yes" while RoleSwitch is True on a name-first sheet rotates.
        {"Yes on a name-first sheet", false, true, false, "Yes", true, true},
        {"Yes on a role-first sheet", true, true, false, "Yes", false, true},
        {"No on a role-first sheet", true, true, false, "No", true, true},
        {"No on a name-first sheet", false, true, false, "No", false, true},
        {"toggle into role first", false, false, true, "", true, true},
        {"toggle into name first", true, true, true, "", true, false},
        // A toggle that finds the sheet already in the asked-for order leaves it and records that order.
        {"toggle on a stale flag", true, false, true, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel cast;
        Fill(cast);
        // Uses a flag of its own for the preparation, so that the roleSwitch of the case can
        // contradict the sheet.
        if (c.sheetRoleFirst) {
            bool flag = false;
            RoleSwitchSub(cast, flag, true, QString(), false);
        }
        const QStringList before = Row(cast, 4);
        // Attached after the preparation, so it records only the call under test. A call that
        // finds the right order must not emit a single change.
        QSignalSpy changes(&cast, &QAbstractItemModel::dataChanged);
        bool roleSwitch = c.roleSwitch;
        RoleSwitchSub(cast, roleSwitch, c.changeFlag, QString::fromLatin1(c.mode), false);
        EXPECT_EQ(Row(cast, 4) != before, c.rotates);
        EXPECT_EQ(changes.isEmpty(), !c.rotates);
        // The order differs from the starting one exactly when the sheet was rotated.
        EXPECT_EQ(IsRoleFirstOrder(cast), c.sheetRoleFirst != c.rotates);
        EXPECT_EQ(roleSwitch, c.roleSwitchAfter);
    }
}

TEST(RoleSwitchSub, AFullSheetRotatesInOneModelUpdate)
{
    GridModel cast;
    Fill(cast);
    QSignalSpy changes(&cast, &QAbstractItemModel::dataChanged);
    bool roleSwitch = false;
    // Colouring is on here, so the moved values, and the repaint with them, have to reach the
    // views as one signal. Screen updating must be on again afterwards.
    RoleSwitchSub(cast, roleSwitch, true, QString(), true);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(cast.ScreenUpdating());
}

TEST(NameFirstScope, PutsTheSheetInNameFirstOrderAndBack)
{
    GridModel cast;
    Fill(cast);
    bool roleSwitch = false;
    RoleSwitchSub(cast, roleSwitch, true, QString(), false);
    {
        Sheets::NameFirstScope scope(cast, roleSwitch, false);
        EXPECT_FALSE(IsRoleFirstOrder(cast));
        EXPECT_EQ(Row(cast, 4), (QStringList{"Ann", "M.", "Lee", "Nurse"}));
        // The flag keeps saying role-first while the sheet is name-first, so code inside the scope
        // cannot tell the current order from roleSwitch.
        EXPECT_TRUE(roleSwitch);
    }
    EXPECT_TRUE(IsRoleFirstOrder(cast));
    EXPECT_EQ(Row(cast, 4), (QStringList{"Nurse", "Ann", "M.", "Lee"}));

    RoleSwitchSub(cast, roleSwitch, true, QString(), false);
    ASSERT_FALSE(roleSwitch);
    {
        // The sheet is in name-first order already. The scope must then leave it so at its end
        // too, and not switch it to role-first.
        Sheets::NameFirstScope scope(cast, roleSwitch, false);
        EXPECT_FALSE(IsRoleFirstOrder(cast));
    }
    EXPECT_FALSE(IsRoleFirstOrder(cast));
}
