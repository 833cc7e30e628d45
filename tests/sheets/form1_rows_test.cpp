// The row commands on a real main window: the active list they act on, their changed flags, the refusals
// that the keys reach whatever the menu state, the clearing commands behind the ask-to-save check, and the
// title taken from the other list.
#include "mainwindow/form1_fixture.h"

#include "languages/print_qstring.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "sheets/sheet_model.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Grid::GridView;
using Grid::Range;

// Each name carries the number of the row it is written to, counted from the first list row 4:
// three rows give n4, n5 and n6. A name found elsewhere afterwards tells which row it came from.
void FillNames(GridView& sheet, int rows)
{
    for (int row = 4; row < 4 + rows; ++row)
        sheet.Model().SetValue(row, 1, QStringLiteral("n%1").arg(row));
}

} // namespace

TEST(Form1Rows, CommandsActOnTheActiveListAndSetItsFlagOnly)
{
    TestEnvironment env;
    OpenedForm1 form;
    for (bool cast : {true, false}) {
        SCOPED_TRACE(cast ? "cast" : "crew");
        cast ? form->Change2Cast() : form->Change2Crew();
        GridView& active = cast ? *form->SheetCast : *form->SheetCrew;
        GridView& other = cast ? *form->SheetCrew : *form->SheetCast;
        // Both grids get the same names, so a command that acted on the wrong list would show as a
        // changed n4 in the other one.
        FillNames(active, 3);
        FillNames(other, 3);
        form->shared.CastChanged = form->shared.CrewChanged = false;

        // Shift+Up from A5: A4:A5 with the active cell in row 5.
        active.SelectWithActiveCell(Range::Block(4, 1, 5, 1), 5, 1);
        // The block n4, n5 changes places with the row below it: n6 rises to row 4, and the
        // selection follows its names to rows 5 and 6.
        form->menu_movedown->click();
        EXPECT_EQ(active.Model().Value(4, 1), QStringLiteral("n6"));
        EXPECT_EQ(active.Selection(), Range::Block(5, 1, 6, 1));
        EXPECT_EQ(other.Model().Value(4, 1), QStringLiteral("n4"));
        // The loop variable doubles as the expected value: the cast pass wants the cast flag
        // alone, the crew pass the crew flag alone.
        EXPECT_EQ(form->shared.CastChanged, cast);
        EXPECT_EQ(form->shared.CrewChanged, !cast);

        // A mark is no change of the list.
        form->shared.CastChanged = form->shared.CrewChanged = false;
        // The selection still starts in row 5 after the move, so that is the row whose fill is
        // checked.
        form->menu_markline->click();
        EXPECT_EQ(active.Model().RowFill(5), Sheets::MarkLineColor);
        EXPECT_FALSE(form->shared.CastChanged || form->shared.CrewChanged);
        active.Model().ClearRows(4, 3);
    }
}

// Each case starts from a selection that would make its command write into rows 1 to 3 or read
// from them. The command must then do nothing at all, rather than work on the part of the
// selection that lies in the list.
TEST(Form1Rows, NoCommandTouchesTheTitleBlockWhateverTheMenuState)
{
    TestEnvironment env;
    OpenedForm1 form;
    GridView& cast = *form->SheetCast;
    cast.Model().SetValue(Sheets::EpisodeNoCell, QStringLiteral("5"));
    FillNames(cast, 3);
    struct Case {
        // A pointer to member names the menu item without a window; it is resolved against the
        // open form in the loop.
        MenuItem* Form1::*item;
        Range selection;
        int activeRow;
    };
    // Some selections reach into the title rows themselves. Others lie wholly in the list but have
    // row 3 as their neighbour: moving up from rows 4 and 5 would push the column headings down,
    // and copying from above into row 4 would fetch a heading as a name.
    const Case cases[] = {
        {&Form1::menu_movedown, Range::Block(2, 1, 5, 1), 5},
        {&Form1::menu_moveup, Range::Block(3, 1, 5, 1), 5},
        {&Form1::menu_moveup, Range::Block(4, 1, 5, 1), 5},
        {&Form1::menu_copyabove, Range::Block(3, 1, 5, 1), 5},
        {&Form1::menu_copyabove, Range::Cell(4, 1), 4},
        {&Form1::menu_sortactors, Range::Block(2, 1, 6, 1), 6},
        {&Form1::menu_insertline, Range::Block(3, 1, 4, 1), 4},
        {&Form1::menu_deleteline, Range::Block(1, 1, 10000, 1), 5},
    };
    for (const Case& c : cases) {
        // The arrow is spelled out because the built-in ->* needs a plain Form1 pointer and does
        // not go through the fixture's overloaded operator->.
        SCOPED_TRACE((form.operator->()->*c.item)->name().toStdString());
        form->shared.CastChanged = false;
        cast.SelectWithActiveCell(c.selection, c.activeRow, 1);
        (form.operator->()->*c.item)->click();
        // The sheet is filled once, before the loop, and not between cases, since each case must
        // leave it as it was. After a failure the later cases may therefore fail as well; the
        // first one reported is the one to look at.
        EXPECT_EQ(cast.Model().Value(Sheets::EpisodeNoCell), QStringLiteral("5"));
        EXPECT_EQ(cast.Model().Value(3, 1), QStringLiteral("First Name"));
        for (int row = 4; row <= 6; ++row)
            EXPECT_EQ(cast.Model().Value(row, 1), QStringLiteral("n%1").arg(row));
        EXPECT_FALSE(form->shared.CastChanged);
    }
}

TEST(Form1Rows, SortWorksOnTheCastSelectionInTheOrderTheSheetStandsIn)
{
    TestEnvironment env;
    OpenedForm1 form;
    // The crew list is made the active one on purpose: the sort must still work on the cast sheet
    // and leave the crew flag alone.
    form->Change2Crew();
    GridView& cast = *form->SheetCast;
    const char* lastNames[] = {"Young", "Adams", "Miller"};
    for (int i = 0; i < 3; ++i) {
        cast.Model().SetValue(4 + i, 3, QString::fromLatin1(lastNames[i]));
        cast.Model().SetValue(4 + i, 4, QStringLiteral("role %1").arg(i));
    }
    // Switching puts the role into column 1 and moves the names one column right, so the last
    // names written to column 3 are looked for in column 4 below.
    form->RoleSwitchSub(true, QStringLiteral("Yes"));
    // Fatal, because the columns checked below are only right with the role in front.
    ASSERT_TRUE(form->shared.RoleSwitch);
    cast.Select(Range::Block(4, 1, 6, 4));
    // Cleared after the switch and the filling, so that a set flag can only come from the sort.
    form->shared.CastChanged = false;
    form->menu_sortactors->click();
    // Whole rows move, not just the sort column: Adams was entered in row 5 with role 1, and both
    // arrive in row 4. Young, entered first, ends in row 6.
    EXPECT_EQ(cast.Model().Value(4, 4), QStringLiteral("Adams"));
    EXPECT_EQ(cast.Model().Value(4, 1), QStringLiteral("role 1"));
    EXPECT_EQ(cast.Model().Value(6, 4), QStringLiteral("Young"));
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);
}

TEST(Form1Rows, ClearEmptiesTheActiveListAndStepsTheCastEpisode)
{
    struct Case {
        bool cast;
        const char* episode;
        const char* after;
    };
    // Only a numeric episode on the cast list steps on, from 3 to 4. A text such as S1 and an
    // empty episode stay as they are, and the crew list keeps its number.
    const Case cases[] = {{true, "3", "4"}, {true, "S1", "S1"}, {true, "", ""}, {false, "3", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cast ? "cast " : "crew ") + c.episode);
        // A new environment and window for each case, so that no title, caption or flag carries
        // over from the one before.
        TestEnvironment env;
        OpenedForm1 form;
        c.cast ? form->Change2Cast() : form->Change2Crew();
        GridView& sheet = c.cast ? *form->SheetCast : *form->SheetCrew;
        GridView& other = c.cast ? *form->SheetCrew : *form->SheetCast;
        FillNames(sheet, 2);
        FillNames(other, 2);
        sheet.Model().SetValue(Sheets::TitleCell, QStringLiteral("Old"));
        sheet.Model().SetValue(Sheets::EpisodeNoCell, QString::fromLatin1(c.episode));
        // The caption is set apart from the default one, so that the check below sees it being put
        // back.
        form->setWindowTitle(QStringLiteral("Old"));
        // The cursor starts away from the title cell, where the clearing has to bring it.
        sheet.Select(Range::Cell(5, 3));

        form->menu_clear->click();
        EXPECT_EQ(sheet.Model().Value(4, 1), QString());
        EXPECT_EQ(sheet.Model().Value(Sheets::TitleCell), QStringLiteral("Enter Title here"));
        EXPECT_EQ(sheet.Model().Value(Sheets::EpisodeNoCell), QString::fromLatin1(c.after));
        EXPECT_EQ(sheet.ActiveCell(), Sheets::TitleCell);
        EXPECT_EQ(form->windowTitle(), form->shared.DefaultWindowTitle);
        EXPECT_EQ(other.Model().Value(4, 1), QStringLiteral("n4"));
    }
}

TEST(Form1Rows, CancelInTheAskToSaveCheckLosesNothing)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillNames(*form->SheetCast, 2);
    FillNames(*form->SheetCrew, 2);
    // The XML buffer and the editor are filled as well, because clearing everything empties them
    // along with both lists.
    form->shared.XmlBuffer = QStringLiteral("<CastList/>");
    form->text_editor->setText(QStringLiteral("unsaved notes"));

    form->shared.CastChanged = true;
    // An answer is queued before each command, since the question is put while the click is being
    // handled.
    env.prompts.answerMessage(Prompts::vbCancel);
    form->menu_clear->click();
    env.prompts.answerMessage(Prompts::vbCancel);
    form->menu_clearall->click();
    EXPECT_EQ(form->SheetCast->Model().Value(4, 1), QStringLiteral("n4"));
    EXPECT_EQ(form->SheetCrew->Model().Value(4, 1), QStringLiteral("n4"));
    // The flag outlives the cancelled commands, so the unsaved cast list still counts as changed.
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_EQ(form->shared.XmlBuffer, QStringLiteral("<CastList/>"));
    EXPECT_EQ(form->text_editor->text(), QStringLiteral("unsaved notes"));

    // No answers "No": everything goes, the flags with it.
    form->shared.CrewChanged = true;
    // Both lists now count as changed, so two answers are queued, one for each list.
    env.prompts.answerMessage(Prompts::vbNo).answerMessage(Prompts::vbNo);
    form->menu_clearall->click();
    EXPECT_EQ(form->SheetCast->Model().Value(4, 1), QString());
    EXPECT_EQ(form->SheetCrew->Model().Value(4, 1), QString());
    EXPECT_FALSE(form->shared.CastChanged || form->shared.CrewChanged);
    EXPECT_EQ(form->shared.XmlBuffer, QString());
    EXPECT_EQ(form->text_editor->text(), QString());
}

TEST(Form1Rows, ClearInTheEditorViewEmptiesOnlyTheEditor)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillNames(*form->SheetCast, 1);
    // The cast list is marked as changed before the view is switched. Clearing the editor must
    // neither empty that list nor drop its flag, as its changes are still unsaved.
    form->shared.CastChanged = true;
    form->EditorMode();
    form->text_editor->setText(QStringLiteral("text"));
    form->menu_clear->click();
    EXPECT_EQ(form->text_editor->text(), QString());
    EXPECT_EQ(form->SheetCast->Model().Value(4, 1), QStringLiteral("n4"));
    EXPECT_TRUE(form->shared.CastChanged);
}

TEST(Form1Rows, AdoptTitleTakesTheOtherListsTitleAndCaption)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridModel& cast = form->SheetCast->Model();
    Grid::GridModel& crew = form->SheetCrew->Model();
    crew.SetValue(Sheets::TitleCell, QStringLiteral("Crew Title"));
    crew.SetValue(Sheets::OriginalTitleCell, QStringLiteral("Original"));
    crew.SetValue(Sheets::AirDateCell, QStringLiteral("1999"));
    // The episode number is filled in the source only to show that it stays behind: the cast cell
    // is still empty after the title, the original title and the air date have been taken over.
    crew.SetValue(Sheets::EpisodeNoCell, QStringLiteral("8"));
    form->Change2Cast();
    form->menu_adopttitle->click();
    EXPECT_EQ(cast.Value(Sheets::TitleCell), QStringLiteral("Crew Title"));
    EXPECT_EQ(cast.Value(Sheets::OriginalTitleCell), QStringLiteral("Original"));
    EXPECT_EQ(cast.Value(Sheets::AirDateCell), QStringLiteral("1999"));
    EXPECT_EQ(cast.Value(Sheets::EpisodeNoCell), QString());
    // The caption follows the adopted title at once, without the title cell being edited by hand.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Crew Title"));
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);

    // The crew list takes an empty cast title: the caption is the default one, not empty.
    cast.SetValue(Sheets::TitleCell, QString());
    form->Change2Crew();
    // Cleared again because the first adoption set it. The crew flag is still unset here, so the
    // second adoption alone accounts for it.
    form->shared.CastChanged = false;
    form->menu_adopttitle->click();
    EXPECT_EQ(crew.Value(Sheets::TitleCell), QString());
    EXPECT_EQ(form->windowTitle(), form->shared.DefaultWindowTitle);
    EXPECT_TRUE(form->shared.CrewChanged);
    EXPECT_FALSE(form->shared.CastChanged);
}
