// The grids' start of an edit, focus and selection events on a real, shown main window, and the road of a
// typed entry from the keyboard to the ask-to-save check on closing.
#include "mainwindow/form1_fixture.h"

#include "languages/print_qstring.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/sheet_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Grid::GridView;
using Grid::Range;

void ShowActive(Form1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Keys go where a user's keys go: to the widget with the focus, which is the cell editor once typing
// has opened it.
void Type(const QString& text)
{
    for (QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
}

void PressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void ClickInto(GridView& sheet, const Range& cell)
{
    const QRect rect = sheet.visualRect(sheet.Model().index(cell.Row() - 1, cell.Column() - 1));
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCoreApplication::processEvents();
}

// The window shows both grids side by side, as a layout that shows both does.
void ShowBothSheets(Form1& form)
{
    form.shared.DisplayBothSheets = true;
    form.SheetCast->setGeometry(0, 0, 360, 300);
    form.SheetCrew->setGeometry(380, 0, 360, 300);
    form.SheetCrew->setVisible(true);
    form.SheetCast->setVisible(true);
}

} // namespace

TEST(CellEditEvents, StartingAnEditRaisesAnEpisodeNumberThatItHolds)
{
    struct Case {
        const char* what;
        bool cast;
        const char* episode;
        const char* cell;
        const char* cellValue;  // put into the cell unless it is B2
        const char* episodeAfter;
        bool edits;
    };
    const Case cases[] = {
        {"B2 itself", true, "7", "B2", nullptr, "8", true},
        {"B2 itself, crew", false, "7", "B2", nullptr, "8", true},
        {"a fraction", true, "7.5", "B2", nullptr, "8.5", true},
        {"a name cell holding the number", true, "7", "A4", "7", "8", true},
        {"a name cell holding another value", true, "7", "A4", "Al", "7", true},
        {"no number", true, "S1", "B2", nullptr, "S1", true},
        {"no number, crew", false, "S1", "B2", nullptr, "S1", true},
        {"an empty B2 and an empty cell", true, "", "A4", "", "", true},
        {"crew credit type", false, "", "D4", "Director", "", true},
        {"crew localized credit type", false, "", "E4", "Regisseur", "", false},
        {"crew right of E", false, "", "F4", "", "", false},
    };
    TestEnvironment env;
    OpenedForm1 form;
    // Both credit columns shown, so that only the crew sheet's own rule can refuse column E.
    form->SheetCrew->Model().SetColumnHidden(Range::Block(1, 4, 1, 5), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridView& sheet = c.cast ? *form->SheetCast : *form->SheetCrew;
        sheet.Model().SetValue(Sheets::EpisodeNoCell, QString::fromLatin1(c.episode));
        const Range cell = sheet.Model().At(QString::fromLatin1(c.cell));
        if (c.cellValue)
            sheet.Model().SetValue(cell, QString::fromLatin1(c.cellValue));
        sheet.Select(cell);

        sheet.EditActiveCell();
        EXPECT_EQ(sheet.Model().Value(Sheets::EpisodeNoCell), QString::fromLatin1(c.episodeAfter));
        ASSERT_EQ(sheet.IsEditing(), c.edits);
        if (c.edits) {
            // The editor opens on the cell as the raise left it.
            EXPECT_EQ(sheet.Editor()->text(), sheet.Model().Value(cell));
            sheet.AbandonEdit();
        }
        sheet.Model().ClearRows(Sheets::FirstDataRow, 1);
    }
}

TEST(CellEditEvents, TheGridThatGetsTheFocusMakesItsListActiveAndTakesTheOtherEpisodeNumber)
{
    TestEnvironment env;
    OpenedForm1 form;
    EXPECT_FALSE(form->shared.CastViewActive);
    ShowActive(*form);
    // The cast grid is first in the tab order and takes the focus when the window first shows.
    EXPECT_EQ(QApplication::focusWidget(), form->SheetCast);
    EXPECT_TRUE(form->shared.CastViewActive);

    ShowBothSheets(*form);
    form->SheetCast->Model().SetValue(Sheets::EpisodeNoCell, QStringLiteral("12"));
    form->SheetCrew->Model().SetValue(Sheets::EpisodeNoCell, QStringLiteral("3"));
    ClickInto(*form->SheetCrew, Range::Cell(5, 1));
    EXPECT_EQ(QApplication::focusWidget(), form->SheetCrew);
    EXPECT_FALSE(form->shared.CastViewActive);
    EXPECT_TRUE(form->ob_crew->isChecked());
    EXPECT_FALSE(form->SheetCast->isHidden()) << "both grids stay shown";
    EXPECT_EQ(form->SheetCrew->Model().Value(Sheets::EpisodeNoCell), QStringLiteral("12"));

    // An episode number still being typed in the crew grid is the one the cast grid takes.
    form->SheetCrew->Select(Sheets::EpisodeNoCell);
    Type(QStringLiteral("14"));
    ASSERT_TRUE(form->SheetCrew->IsEditing());
    ClickInto(*form->SheetCast, Range::Cell(5, 1));
    EXPECT_EQ(QApplication::focusWidget(), form->SheetCast);
    EXPECT_TRUE(form->shared.CastViewActive);
    EXPECT_EQ(form->SheetCrew->Model().Value(Sheets::EpisodeNoCell), QStringLiteral("14"));
    EXPECT_EQ(form->SheetCast->Model().Value(Sheets::EpisodeNoCell), QStringLiteral("14"));
}

TEST(CellEditEvents, AFocusGivenBackToTheSameGridKeepsItsEpisodeNumberAndAViewSwitchBringsItAlong)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    GridView& cast = *form->SheetCast;
    GridView& crew = *form->SheetCrew;
    ASSERT_EQ(QApplication::focusWidget(), &cast);
    crew.Model().SetValue(Sheets::EpisodeNoCell, QStringLiteral("2"));

    cast.Select(Sheets::EpisodeNoCell);
    Type(QStringLiteral("5"));
    PressEnter();
    Type(QStringLiteral("Ann"));
    // The button takes the focus and gives it back to the cast grid after its command.
    QTest::mouseClick(form->cb_insertline, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &cast);
    // The typed name was committed first; the new line went in above it.
    EXPECT_EQ(cast.Model().Value(4, 1), QString());
    EXPECT_EQ(cast.Model().Value(5, 1), QStringLiteral("Ann"));
    EXPECT_EQ(cast.Model().Value(Sheets::EpisodeNoCell), QStringLiteral("5"));

    // A switch to the other list's grid brings the number along, and back again.
    form->menu_viewcrew_Click();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &crew);
    EXPECT_EQ(crew.Model().Value(Sheets::EpisodeNoCell), QStringLiteral("5"));
    crew.Model().SetValue(Sheets::EpisodeNoCell, QStringLiteral("6"));
    form->menu_viewcast_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(cast.Model().Value(Sheets::EpisodeNoCell), QStringLiteral("6"));
}

TEST(CellEditEvents, TheCrewRolePopUpListGoesWhenTheCrewGridLosesTheFocusOrItsSelectionChanges)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->Change2Crew();
    form->SheetCrew->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->SheetCrew);

    form->list_crewrolescontext->show();
    form->SheetCrew->Select(Range::Cell(6, 4));
    EXPECT_TRUE(form->list_crewrolescontext->isHidden());

    form->list_crewrolescontext->show();
    form->check_append->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->list_crewrolescontext->isHidden());
}

TEST(CellEditEvents, ATypedEntryMarksItsListChangedAndClosingAsksToSaveIt)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    GridView& cast = *form->SheetCast;
    ASSERT_EQ(QApplication::focusWidget(), &cast);
    ASSERT_FALSE(form->shared.CastChanged);

    cast.Select(Range::Cell(4, 3));
    Type(QStringLiteral("'t Hooft  "));
    PressEnter();
    EXPECT_EQ(cast.Model().Value(4, 3), QStringLiteral("'t Hooft"));
    EXPECT_EQ(cast.ActiveCell(), Range::Cell(5, 1)) << "Enter goes on at the next row's start";
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);

    env.prompts.answerMessage(Prompts::vbOK);
    Type(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    PressEnter();
    EXPECT_EQ(cast.Model().Value(5, 1), QStringLiteral("abcdefghijklmnopqrstuvwxy"));

    env.prompts.clearLog();
    env.prompts.answerMessage(Prompts::vbCancel);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(env.prompts.asked().size(), 1u);
    EXPECT_EQ(env.prompts.asked()[0].title, QStringLiteral("Cast has changed"));
    EXPECT_EQ(env.lifetime.ends(), 0);
}
