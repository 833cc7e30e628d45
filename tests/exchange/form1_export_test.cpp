// Export to Clipboard and View as XML on a real main window, from the grid to the clipboard.
#include "exchange/export_xml.h"
#include "exchange_test_support.h"
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "sheets/role_switch.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Key presses and cell editing need a window that really has the focus, so the tests that use them
// call this first; the others work on a hidden window.
void ShowActive(Form1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Fills two actors in name-first order: first name, middle name, last name, role. The block starts
// at row 4, the first data row.
void FillCast(Form1& form)
{
    Grid::GridModel& cast = form.SheetCast->Model();
    cast.SetValue(1, 2, QStringLiteral("Heat"));
    cast.PutBlock(4, 1, {{"Al", "", "Pacino", "Vincent Hanna"}, {"Robert", "", "De Niro", "Neil McCauley"}});
}

// What FillCast must export in the attribute form. Cells left empty still appear, as a birth year
// of 0 and as False for both flags, and there is no line end after the last tag.
const QString HeatAttribute = QStringLiteral(
    "<CastInformation>\r\n"
    " <Title>Heat</Title>\r\n"
    " <Actors>\r\n"
    "   <Actor FirstName=\"Al\" MiddleName=\"\" LastName=\"Pacino\" BirthYear=\"0\" Role=\"Vincent Hanna\" "
    "CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
    "   <Actor FirstName=\"Robert\" MiddleName=\"\" LastName=\"De Niro\" BirthYear=\"0\" Role=\"Neil McCauley\" "
    "CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
    " </Actors>\r\n"
    "</CastInformation>");

} // namespace

TEST(ExportToClipboard, CtrlEInTheGridPutsTheActiveListOnTheClipboard)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->Change2Cast();
    FillCast(*form);
    form->shared.CastChanged = true;
    // Leaves foreign text on the clipboard, so the test also shows that the export replaces it.
    env.clipboard.setText(QStringLiteral("something else"));

    // The shortcut is sent to the grid itself, where a user's key press would arrive while working
    // in the list.
    form->SheetCast->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->SheetCast, Qt::Key_E, Qt::ControlModifier);

    EXPECT_EQ(env.clipboard.text(), HeatAttribute);
    EXPECT_EQ(form->shared.XmlBuffer, HeatAttribute);
    EXPECT_FALSE(form->shared.CastChanged);  // "No Warning after Export" is ticked by default
}

// Also covers the other setting of the export option: with it unticked, an export leaves the crew
// list marked as changed.
TEST(ExportToClipboard, TheButtonAndTheMenuItemExportTheSameWithTheCrewActive)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->Change2Crew();
    form->SheetCrew->Model().PutBlock(4, 1, {{"Michael", "", "Mann", "Director", "Director"}});
    form->shared.CrewChanged = true;
    form->menu_exportresetsflag->setChecked(false);
    // A title nobody filled in is exported as its placeholder. The sheet holds the credit type as
    // "Director", which the writer turns into type Direction with subtype Director.
    const QString expected = QStringLiteral(
        "<CrewInformation>\r\n"
        " <Title>Enter Title here</Title>\r\n"
        " <Credits>\r\n"
        "   <Credit FirstName=\"Michael\" MiddleName=\"\" LastName=\"Mann\" BirthYear=\"0\" CreditType=\"Direction\" "
        "CreditSubtype=\"Director\" CreditedAs=\"\"/>\r\n"
        " </Credits>\r\n"
        "</CrewInformation>");

    form->cb_export->click();
    EXPECT_EQ(env.clipboard.text(), expected);
    // Without this the second check could pass on the text the button left behind.
    env.clipboard.clear();
    form->menu_export->click();
    EXPECT_EQ(env.clipboard.text(), expected);
    EXPECT_TRUE(form->shared.CrewChanged);
}

// The typed text is still in the cell editor when the export starts, so the export has to take it
// over before it reads the sheet.
TEST(ExportToClipboard, AnOpenCellEditIsExportedAsTyped)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->Change2Cast();
    FillCast(*form);
    form->SheetCast->SelectWithActiveCell(Grid::Range::Cell(5, 4), 5, 4);
    form->SheetCast->setFocus(Qt::OtherFocusReason);
    form->SheetCast->EditActiveCell();
    ASSERT_NE(form->SheetCast->Editor(), nullptr);
    form->SheetCast->Editor()->setText(QStringLiteral("Neil"));
    form->menu_export->click();
    // The closing quote matters: the old value "Neil McCauley" would match a search for the name
    // alone.
    EXPECT_TRUE(env.clipboard.text().contains(QStringLiteral("Role=\"Neil\"")));
}

// The writer needs name-first order, yet the user's view must not change. The output is compared
// with the same text as for a name-first sheet, and the sheet, its detected order and the shared
// flag must all still say role-first.
TEST(ExportToClipboard, ARoleFirstSheetExportsInNameFirstOrderAndStaysRoleFirst)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->Change2Cast();
    FillCast(*form);
    form->menu_roleswitch->click();
    ASSERT_EQ(form->SheetCast->Model().Value(4, 1), "Vincent Hanna");

    form->menu_export->click();

    EXPECT_EQ(env.clipboard.text(), HeatAttribute);
    EXPECT_TRUE(Sheets::IsRoleFirstOrder(form->SheetCast->Model()));
    EXPECT_EQ(form->SheetCast->Model().Value(4, 1), "Vincent Hanna");
    EXPECT_TRUE(form->shared.RoleSwitch);
}

TEST(ExportToClipboard, TheElementFormFollowsProfiler3Mode)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->Change2Cast();
    FillCast(*form);
    // The mode is on at the start, so one click switches it off and brings up the element form.
    form->mProfiler3Mode_Click();
    ASSERT_FALSE(form->mProfiler3Mode->isChecked());
    form->menu_export->click();
    EXPECT_TRUE(env.clipboard.text().startsWith(QStringLiteral("<ActorInformation>\r\n <Title>Heat</Title>\r\n")));
    EXPECT_TRUE(env.clipboard.text().endsWith(QStringLiteral("</ActorInformation>")));
}

// Viewing shares the XML buffer with the export but must leave the clipboard alone.
TEST(ViewAsXml, PutsTheActiveListsXmlIntoTheTextEditor)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->Change2Crew();
    form->SheetCrew->Model().PutBlock(4, 1, {{"Ann", "", "Lee", "Writer"}});
    form->shared.CrewChanged = true;
    form->menu_viewxml->click();
    const QString text = form->text_editor->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<CrewInformation>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("CreditType=\"Writing\" CreditSubtype=\"Writer\"")));
    EXPECT_EQ(text, form->shared.XmlBuffer);
    EXPECT_TRUE(env.clipboard.text().isEmpty());
}

// Building the XML trims the cells in the sheet itself, so "Ann " becomes "Ann" there. Viewing
// saves nothing, so the changed mark has to survive even with the option ticked that lets an
// export clear it.
TEST(ViewAsXml, TidiesTheSheetButKeepsItCountingAsChanged)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->Change2Cast();
    form->SheetCast->Model().PutBlock(4, 1, {{"Ann ", "", "Lee", "Nurse"}});
    ASSERT_TRUE(form->menu_exportresetsflag->isChecked());
    form->shared.CastChanged = true;
    form->shared.CrewChanged = false;
    form->menu_viewxml->click();
    EXPECT_EQ(form->SheetCast->Model().Value(4, 1), "Ann");
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);
}

// The window and its box are found by their object names, which is why a plain QWidget can take
// the real window's place. Renaming either object would switch voice handling off without an
// error.
TEST(BatchVoiceHandling, CountsOnlyAnOpenVisibleBatchWindowWithItsBoxTicked)
{
    EXPECT_FALSE(ImportExport::BatchVoiceHandling());
    QWidget batch;
    batch.setObjectName(QStringLiteral("frm_batchappend"));
    auto* voice = new QCheckBox(&batch);
    voice->setObjectName(QStringLiteral("check_voicehandling"));
    voice->setChecked(true);
    // A ticked box is not enough while the window is hidden; the two checks that follow change one
    // condition at a time.
    EXPECT_FALSE(ImportExport::BatchVoiceHandling());  // hidden
    batch.show();
    EXPECT_TRUE(ImportExport::BatchVoiceHandling());
    voice->setChecked(false);
    EXPECT_FALSE(ImportExport::BatchVoiceHandling());
}
