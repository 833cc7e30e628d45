// The crew sheet's credit columns, without a window.
#include "platform/grid_model.h"
#include "sheets/crew_roles.h"
#include "sheets/reference_tables.h"
#include "sheets/sheet_model.h"

#include <gtest/gtest.h>

using Sheets::CreditSubtypeColumn;
using Sheets::LocalizedCreditColumn;

// Asking for the column that is already shown must not move a width: D keeps its 40 and does not
// take the 8 of the hidden column E.
TEST(CreditColumns, AColumnThatStaysShownKeepsItsOwnWidth)
{
    // The start-up state: D shown, E hidden with a width of its own.
    Grid::GridModel crew;
    crew.SetColumnWidth(CreditSubtypeColumn, 40);
    crew.SetColumnWidth(LocalizedCreditColumn, 8);
    crew.SetColumnHidden(LocalizedCreditColumn, true);
    Sheets::SwitchCreditColumn(crew, CreditSubtypeColumn);
    EXPECT_EQ(crew.ColumnWidth(CreditSubtypeColumn), 40);
    EXPECT_EQ(crew.ColumnWidth(LocalizedCreditColumn), 8);
    EXPECT_FALSE(crew.ColumnHidden(CreditSubtypeColumn));
    EXPECT_TRUE(crew.ColumnHidden(LocalizedCreditColumn));
}

// The width travels with the visible column: 33 goes from D to E, and after E has been set to 25,
// that 25 goes back to D.
TEST(CreditColumns, SwitchingGivesTheShownColumnTheWidthOfTheOneBefore)
{
    Grid::GridModel crew;
    crew.SetColumnWidth(CreditSubtypeColumn, 33);
    crew.SetColumnWidth(LocalizedCreditColumn, 8);
    crew.SetColumnHidden(LocalizedCreditColumn, true);

    Sheets::SwitchCreditColumn(crew, LocalizedCreditColumn);
    EXPECT_FALSE(crew.ColumnHidden(LocalizedCreditColumn));
    EXPECT_TRUE(crew.ColumnHidden(CreditSubtypeColumn));
    EXPECT_EQ(crew.ColumnWidth(LocalizedCreditColumn), 33);
    // The hidden column keeps its width, so switching back never shows it at 0.
    EXPECT_EQ(crew.ColumnWidth(CreditSubtypeColumn), 33);

    // A width different from both earlier ones, so that the check on D can only pass if it was
    // taken from E on this switch.
    crew.SetColumnWidth(LocalizedCreditColumn, 25);
    Sheets::SwitchCreditColumn(crew, CreditSubtypeColumn);
    EXPECT_FALSE(crew.ColumnHidden(CreditSubtypeColumn));
    EXPECT_TRUE(crew.ColumnHidden(LocalizedCreditColumn));
    EXPECT_EQ(crew.ColumnWidth(CreditSubtypeColumn), 25);
}

// ShowCreditColumn changes only which column is hidden, where SwitchCreditColumn also hands the
// width over.
TEST(CreditColumns, ShowingLeavesBothWidthsAlone)
{
    Grid::GridModel crew;
    crew.SetColumnWidth(CreditSubtypeColumn, 33);
    crew.SetColumnWidth(LocalizedCreditColumn, 12);
    // Both columns start out shown, so the first pass must hide D. The second goes back to D, and
    // the third asks for D while it is already shown.
    for (int shown : {LocalizedCreditColumn, CreditSubtypeColumn, CreditSubtypeColumn}) {
        Sheets::ShowCreditColumn(crew, shown);
        EXPECT_FALSE(crew.ColumnHidden(shown));
        EXPECT_TRUE(crew.ColumnHidden(shown == CreditSubtypeColumn ? LocalizedCreditColumn : CreditSubtypeColumn));
        EXPECT_EQ(crew.ColumnWidth(CreditSubtypeColumn), 33);
        EXPECT_EQ(crew.ColumnWidth(LocalizedCreditColumn), 12);
    }
}

namespace {

// Rows 4 to 6 hold crew members, row 7 a divider, row 8 nothing, row 9 one more member.
void FillCrew(Grid::GridModel& crew)
{
    // The name in column 1 is what makes these rows members when several rows are chosen at once.
    for (int row : {4, 5, 6, 9})
        crew.SetValue(row, 1, QStringLiteral("Name %1").arg(row));
    crew.SetValue(7, 1, QStringLiteral("Second Unit"));
    // This row has a name too, so only the "Divider" in column D keeps a role from being written
    // over it.
    crew.SetValue(7, CreditSubtypeColumn, QStringLiteral("Divider"));
    // A heading to lose: if the title rows were not passed over, the check on row 3 would show it.
    crew.SetValue(3, CreditSubtypeColumn, QStringLiteral("Credit Type"));
}

} // namespace

// The chosen range only picks rows. It covers columns 1 and 2 here, yet the role is written to the
// two credit columns.
TEST(CrewRolePick, WritesTheEnglishSubtypeAndTheRoleInTheRoleLanguage)
{
    // The index counts from 0, so 0 is the table's first role, "Director".
    struct Case {
        int roleLanguage;
        int index;
        const char16_t* subtype;
        const char16_t* localized;
    };
    const Case cases[] = {
        {3, 4, u"Original Characters By", u"Originele karakters van"},
        {2, 18, u"Sound Editor", u"Tonschnitt "},
        {1, 0, u"Director", u"Director"},
        {7, 13, u"Song Writer", u"Canção Orginal de"},
        {0, 0, u"Director", u"Director"},  // no role language: English
    };
    // Filled once and only read by the cases, while each case gets a crew sheet of its own.
    Grid::GridModel roles;
    Sheets::FillSheetCrewRoles(roles);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Grid::GridModel crew;
        FillCrew(crew);
        // Rows 2 to 6: the title rows are passed over.
        EXPECT_EQ(Sheets::WriteCrewRole(crew, roles, Grid::Range::Block(2, 1, 6, 2), c.index, c.roleLanguage), 3);
        for (int row : {4, 5, 6}) {
            EXPECT_EQ(crew.Value(row, CreditSubtypeColumn), QString::fromUtf16(c.subtype)) << row;
            EXPECT_EQ(crew.Value(row, LocalizedCreditColumn), QString::fromUtf16(c.localized)) << row;
        }
        // Rows 2 and 3 lie in the chosen range but above the list; row 9 is a member, but outside
        // the range. None of them may change.
        EXPECT_EQ(crew.Value(3, CreditSubtypeColumn), QStringLiteral("Credit Type"));
        EXPECT_EQ(crew.Value(2, CreditSubtypeColumn), QString());
        EXPECT_EQ(crew.Value(9, CreditSubtypeColumn), QString());
    }
}

TEST(CrewRolePick, WritesOnlyListRowsAndNothingForAnEntryOutsideTheTable)
{
    Grid::GridModel roles;
    Sheets::FillSheetCrewRoles(roles);
    Grid::GridModel crew;
    FillCrew(crew);
    const Grid::Range columnD = Grid::Range::Block(1, CreditSubtypeColumn, crew.RowCount(), CreditSubtypeColumn);
    // The nearest wrong entries on either side: valid ones run from 0 to CrewRoleCount - 1. The
    // return value is the number of rows written, here 0.
    for (int index : {-1, Sheets::CrewRoleCount})
        EXPECT_EQ(Sheets::WriteCrewRole(crew, roles, columnD, index, 1), 0) << index;
    EXPECT_EQ(crew.Value(4, CreditSubtypeColumn), QString());

    // A whole column: the members only; the divider stays one and the empty rows stay empty.
    EXPECT_EQ(Sheets::WriteCrewRole(crew, roles, columnD, 7, 1), 4);
    // These are the 4 rows counted above; the named divider in row 7 is not among them.
    for (int row : {4, 5, 6, 9})
        EXPECT_EQ(crew.Value(row, CreditSubtypeColumn), QStringLiteral("Producer")) << row;
    EXPECT_EQ(crew.Value(7, CreditSubtypeColumn), QStringLiteral("Divider"));
    for (int row = 8; row <= crew.RowCount(); ++row) {
        if (row == 9)
            continue;
        // Stops at the first wrong row, as one mistake would otherwise be reported for each row
        // down to the sheet's end.
        ASSERT_EQ(crew.Value(row, LocalizedCreditColumn), QString()) << row;
    }

    // One row chosen on its own takes the role before its name is typed.
    EXPECT_EQ(Sheets::WriteCrewRole(crew, roles, Grid::Range::Cell(8, 1), 0, 1), 1);
    // Row 8 was passed over as empty in the whole column, but is written when it is the only row
    // chosen.
    EXPECT_EQ(crew.Value(8, CreditSubtypeColumn), QStringLiteral("Director"));
}
