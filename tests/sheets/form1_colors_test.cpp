// The name colouring on a real main window: the menu item switches it, and every committed edit repaints.
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/sheet_model.h"

#include <QAction>
#include <gtest/gtest.h>

TEST(Form1Colors, TheMenuItemFlipsItsMarkAndRepaintsBothSheets)
{
    TestEnvironment env;
    OpenedForm1 form;
    ASSERT_TRUE(form->menu_colornames->isChecked());
    Grid::GridModel& cast = form->SheetCast->Model();
    Grid::GridModel& crew = form->SheetCrew->Model();

    // The menu pick, which must not flip the mark a second time on its own.
    form->menu_colornames->action()->trigger();
    EXPECT_FALSE(form->menu_colornames->isChecked());
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(cast.FontColorIndex(4, column), 0) << column;
        EXPECT_EQ(crew.FontColorIndex(10000, column), 0) << column;
    }

    form->menu_colornames->action()->trigger();
    EXPECT_TRUE(form->menu_colornames->isChecked());
    EXPECT_EQ(cast.FontColorIndex(4, 1), Sheets::NameColors.firstName);
    EXPECT_EQ(cast.FontColorIndex(10000, 3), Sheets::NameColors.lastName);
    EXPECT_EQ(crew.FontColorIndex(4, 2), Sheets::NameColors.middleName);
    EXPECT_EQ(crew.FontColorIndex(4, 5), 0);
}

TEST(Form1Colors, ACommittedEditColoursTheNamesInTheOrderTheCastStandsIn)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridModel& cast = form->SheetCast->Model();
    form->RoleSwitchSub(true, QStringLiteral("Yes"));
    // Colours lost by a block clear come back with the next edit.
    cast.SetFontColorIndex(Grid::Range::Block(4, 1, 10000, 4), 0);
    form->SheetCast->Select(Grid::Range::Cell(7, 2));
    QString value = QStringLiteral("Ann");
    form->SheetCast_EndEdit(true, value);
    const int expected[] = {Sheets::NameColors.role, Sheets::NameColors.firstName, Sheets::NameColors.middleName,
                            Sheets::NameColors.lastName};
    for (int column = 1; column <= 4; ++column)
        for (int row : {4, 7, 10000})
            EXPECT_EQ(cast.FontColorIndex(row, column), expected[column - 1]) << row << " " << column;
}
