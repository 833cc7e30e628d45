// The two list grids and the crew-role list on a real, shown main window: what the view switch leaves of
// each grid's cursor, and the crew-role list's rows.
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using Grid::Range;

namespace {

// Makes the window active before a test runs, because Press sends its keys to whichever widget has
// the focus. ASSERT_TRUE can only stand in a function returning void, so the helper hands nothing
// back.
void ShowActive(Form1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QCoreApplication::processEvents();
}

// The key goes to the widget that has the focus at that moment, not to a named grid. The tests
// therefore assert the focus after each switch, before they read cursors.
void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

} // namespace

TEST(GridViews, SwitchingListsLeavesEachGridsActiveCellAndSelection)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    ASSERT_EQ(QApplication::focusWidget(), form->SheetCast);
    EXPECT_EQ(form->SheetCast->ActiveCell(), Range::Cell(1, 2));

    Press(Qt::Key_F6);  // View Crew
    ASSERT_EQ(QApplication::focusWidget(), form->SheetCrew);
    EXPECT_EQ(form->SheetCast->ActiveCell(), Range::Cell(1, 2));
    // The active cell is row 6, column 2, the middle of the block and not its corner. A view
    // switch that put the cursor back to the top left would show as row 5, column 1.
    form->SheetCrew->SelectWithActiveCell(Range::Block(5, 1, 7, 3), 6, 2);
    Press(Qt::Key_F5);  // View Cast
    ASSERT_EQ(QApplication::focusWidget(), form->SheetCast);
    EXPECT_EQ(form->SheetCast->ActiveCell(), Range::Cell(1, 2));
    EXPECT_EQ(form->SheetCast->Selection(), Range::Cell(1, 2));
    EXPECT_EQ(form->SheetCrew->ActiveCell(), Range::Cell(6, 2));
    EXPECT_EQ(form->SheetCrew->Selection(), Range::Block(5, 1, 7, 3));
    Press(Qt::Key_F6);
    EXPECT_EQ(form->SheetCrew->ActiveCell(), Range::Cell(6, 2));
    EXPECT_EQ(form->SheetCrew->Selection(), Range::Block(5, 1, 7, 3));
}

TEST(GridViews, TheCrewRoleListHasNoHorizontalScrollBarAndElidesLongRoles)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    QListWidget* list = form->list_crewroles;
    list->addItem(QStringLiteral("Supervising Sound Effects Editor and Re-recording Mixer"));
    form->menu_viewcrew_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QRect longest = list->visualItemRect(list->item(list->count() - 1));
    EXPECT_LE(longest.width(), list->viewport()->width());
    // Room for five rows of this item's height is the lower bound, so a layout that squeezes the
    // list fails here even when the width fits.
    EXPECT_GE(list->viewport()->height(), 5 * longest.height());
}
