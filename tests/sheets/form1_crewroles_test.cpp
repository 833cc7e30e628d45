// The crew-role lists and the localized-roles box with its menu item, on a real main window.
#include "mainwindow/form1_fixture.h"

#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// These are one-based columns, as the model's ColumnHidden and ColumnWidth take them. D takes the
// English credit and E the localized one, and the tests expect one of the two to be hidden while
// the other is shown.
constexpr int ColumnD = 4, ColumnE = 5;

// Copies the texts out, so a result outlives a refill and two lists can be compared whole.
QStringList Entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The tests pick from this by index: 0 is English, 1 German, 5 French, 6 Italian. It is not the
// order of the role columns: Brazilian Portuguese sits at index 4 here but has column 7.
std::vector<MenuItem*> RoleLanguageItems(Form1& form)
{
    return {form.menu_CrewEnglish, form.menu_CrewGerman, form.menu_CrewDutch, form.menu_CrewPortuguese,
            form.menu_CrewBrazilPortuguese, form.menu_CrewFrench, form.menu_CrewItalian};
}

} // namespace

// The SheetCrewRoles grid is the reference: entry i of a list must equal row 2 + i, column 1 +
// Column. For column 3, entry 4 that is row 6, column 4.
TEST(Form1CrewRoles, ListsHoldTheTwentyEightRolesOfTheColumnInTableOrder)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Column runs from 1 to 7, the number CrewRoleColumn holds as text. Index is a zero-based
    // entry whose literal text pins the content, which a comparison of list and grid alone would
    // not do.
    struct Case {
        int Column;
        const char16_t* First;
        int Index;
        const char16_t* Other;
    };
    const Case cases[] = {
        {1, u"Director", 27, u"Creature Design"},
        {2, u"Regisseur", 18, u"Tonschnitt "},  // stored with its trailing blank
        {3, u"Regisseur", 4, u"Originele karakters van"},
        {4, u"Realizador", 3, u"Argumentista"},
        {5, u"Réalisateur", 1, u"Oeuvre originale de"},
        {6, u"Regista", 2, u"Sceneggiatura/addatamento"},
        {7, u"Diretor", 13, u"Canção Orginal de"},
    };
    for (const Case& c : cases) {
        // One form serves all the cases, so each call has to replace the entries of the call
        // before; appending would give 56 in the second round.
        form->FillCrewRoleLists(c.Column);
        const QStringList entries = Entries(form->list_crewroles);
        // An ASSERT, because the at() calls below must not run on a shorter list.
        ASSERT_EQ(entries.size(), 28) << c.Column;
        EXPECT_EQ(entries.front(), QString::fromUtf16(c.First)) << c.Column;
        EXPECT_EQ(entries.at(c.Index), QString::fromUtf16(c.Other)) << c.Column;
        EXPECT_EQ(Entries(form->list_crewrolescontext), entries) << c.Column;
        for (int i = 0; i < 28; ++i)
            EXPECT_EQ(entries.at(i), form->SheetCrewRoles->Value(2 + i, 1 + c.Column)) << c.Column << " " << i;
    }
}

TEST(Form1CrewRoles, TickingTakesTheInterfaceLanguageAndShowsColumnE)
{
    struct Case {
        const char* Language;
        const char* Column;
        const char16_t* Fifth;
    };
    // Entry 4 reads the same in both Portuguese columns, so only the column number tells 4 from 7.
    // A language without roles of its own falls back to column 1, yet column E is still the one
    // shown.
    const Case cases[] = {{"English", "1", u"Original Characters By"},
                          {"German", "2", u"Charaktere"},
                          {"Dutch", "3", u"Originele karakters van"},
                          {"Portuguese", "4", u"Personagens Originais de"},
                          {"BrazilPortuguese", "7", u"Personagens Originais de"},
                          {"Klingon", "1", u"Original Characters By"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        // Each case needs a new form, since only a change of the box runs its handler and it has
        // to start unticked.
        TestEnvironment env;
        OpenedForm1 form;
        Grid::GridModel& crew = form->SheetCrew->Model();
        // An odd width on D, to be recognized on E afterwards: the column that appears takes over
        // the width of the one that goes.
        crew.SetColumnWidth(ColumnD, 31);
        // All seven marks are set first, so the loop below proves that ticking clears each one,
        // even that of the interface language.
        for (MenuItem* item : RoleLanguageItems(*form))
            item->setChecked(true);
        // Must be set before the tick, which is when the box looks the language up.
        Languages::Language = QString::fromLatin1(c.Language);

        Forms::SetCheck(form->check_crewroleslocalized, true);
        EXPECT_EQ(form->shared.CrewRoleColumn, QString::fromLatin1(c.Column));
        EXPECT_TRUE(form->menu_localizedcrew->isChecked());
        for (MenuItem* item : RoleLanguageItems(*form))
            EXPECT_FALSE(item->isChecked()) << item->name().toStdString();
        EXPECT_EQ(form->list_crewroles->item(4)->text(), QString::fromUtf16(c.Fifth));
        EXPECT_EQ(form->list_crewrolescontext->item(4)->text(), QString::fromUtf16(c.Fifth));
        EXPECT_TRUE(crew.ColumnHidden(ColumnD));
        EXPECT_FALSE(crew.ColumnHidden(ColumnE));
        EXPECT_EQ(crew.ColumnWidth(ColumnE), 31);
    }
}

TEST(Form1CrewRoles, UntickingReturnsToEnglishInColumnDAndLeavesRoleLanguageMarks)
{
    TestEnvironment env;
    OpenedForm1 form;
    // German makes the tick choose column 2, so that the return to column 1 is a visible change.
    form->SetTextsForm1German();
    Forms::SetCheck(form->check_crewroleslocalized, true);
    Grid::GridModel& crew = form->SheetCrew->Model();
    // Set after the tick, while E is shown; this width has to come back to D.
    crew.SetColumnWidth(ColumnE, 26);
    // setChecked only places the mark. A click would run the item's handler, which unticks the box
    // itself.
    form->menu_CrewItalian->setChecked(true);

    Forms::SetCheck(form->check_crewroleslocalized, false);
    EXPECT_FALSE(form->menu_localizedcrew->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("1"));
    EXPECT_EQ(form->list_crewroles->item(0)->text(), QStringLiteral("Director"));
    EXPECT_EQ(form->list_crewrolescontext->item(3)->text(), QStringLiteral("Writer"));
    EXPECT_FALSE(crew.ColumnHidden(ColumnD));
    EXPECT_TRUE(crew.ColumnHidden(ColumnE));
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 26);
    EXPECT_TRUE(form->menu_CrewItalian->isChecked());

    // Setting the value it already has runs nothing.
    form->shared.CrewRoleColumn = QStringLiteral("6");
    // Had the handler run, the column would be back at 1.
    Forms::SetCheck(form->check_crewroleslocalized, false);
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("6"));
}

// The menu item only flips the box; the box's Click sets the item's mark.
TEST(Form1CrewRoles, MenuItemFlipsTheBox)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->SetTextsForm1Dutch();
    ASSERT_TRUE(form->menu_localizedcrew->isVisible());
    // Triggering a checkable QAction flips its own mark before the handler runs, so the item, its
    // action and the box could drift apart; all three are compared.
    form->menu_localizedcrew->action()->trigger();
    EXPECT_TRUE(form->check_crewroleslocalized->isChecked());
    EXPECT_TRUE(form->menu_localizedcrew->isChecked());
    EXPECT_TRUE(form->menu_localizedcrew->action()->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("3"));
    EXPECT_FALSE(form->SheetCrew->Model().ColumnHidden(ColumnE));

    // The way back goes through the item's own click instead of its action, and must flip the box
    // just once as well.
    form->menu_localizedcrew->click();
    EXPECT_FALSE(form->check_crewroleslocalized->isChecked());
    EXPECT_FALSE(form->menu_localizedcrew->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("1"));
    EXPECT_FALSE(form->SheetCrew->Model().ColumnHidden(ColumnD));
}

namespace {

// Keyboard focus is only reported for an active window, so tests that look at focusWidget call
// this first. It returns void because ASSERT_TRUE leaves with a plain return.
void ShowActive(Form1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// A user's click on entry i: the entry becomes current, then the list's click.
void ClickEntry(QListWidget* list, int i)
{
    // The current row comes first because the click handler depends on it: a click without a
    // current entry picks nothing.
    list->setCurrentRow(i);
    Q_EMIT list->itemClicked(list->item(i));
}

// Row 3 holds the headings, so the people start at row 4. The credit columns stay empty, and
// whatever appears there later comes from a pick.
void FillCrewNames(Grid::GridModel& crew)
{
    for (int row = 4; row <= 6; ++row)
        crew.SetValue(row, 1, QStringLiteral("Crew %1").arg(row));
}

} // namespace

TEST(Form1CrewRoles, APickFromEitherListWritesBothCreditColumnsOfTheCrewSelection)
{
    // The language is a pointer to member because each case builds its own form. The subtype is
    // the English text expected in D whatever the language, localized the text for E.
    struct Case {
        MenuItem* Form1::*language;
        bool popUp;
        int index;
        const char16_t* subtype;
        const char16_t* localized;
    };
    const Case cases[] = {
        {&Form1::menu_CrewDutch, false, 4, u"Original Characters By", u"Originele karakters van"},
        {&Form1::menu_CrewDutch, true, 0, u"Director", u"Regisseur"},
        {&Form1::menu_CrewGerman, true, 18, u"Sound Editor", u"Tonschnitt "},
        {&Form1::menu_CrewGerman, false, 7, u"Producer", u"Produktionsleitung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TestEnvironment env;
        OpenedForm1 form;
        ShowActive(*form);
        Grid::GridModel& crew = form->SheetCrew->Model();
        FillCrewNames(crew);
        (form.operator->()->*c.language)->click();
        form->ob_crew->click();
        // The selection starts in the heading rows and leaves out D and E on purpose: the pick
        // must still fill both credit columns, but from row 4 on, leaving the heading in row 3
        // alone.
        form->SheetCrew->Select(Grid::Range::Block(2, 1, 6, 2));
        QListWidget* list = c.popUp ? form->list_crewrolescontext : form->list_crewroles;
        // The focus away from the grid first, which would hide the pop-up list on its own.
        form->cb_import->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // Shown explicitly, so that a pop-up list found hidden at the end was hidden by the pick.
        list->show();
        // Cleared right before the click, so that only the pick can set it.
        form->shared.CrewChanged = false;

        ClickEntry(list, c.index);
        for (int row = 4; row <= 6; ++row) {
            EXPECT_EQ(crew.Value(row, ColumnD), QString::fromUtf16(c.subtype)) << row;
            EXPECT_EQ(crew.Value(row, ColumnE), QString::fromUtf16(c.localized)) << row;
        }
        EXPECT_EQ(crew.Value(3, ColumnD), QStringLiteral("Credit Type"));
        EXPECT_TRUE(form->shared.CrewChanged);
        EXPECT_FALSE(form->shared.CastChanged);
        // Runs what the pick may have left in the event queue before focus and visibility are
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form->SheetCrew);
        // The pop-up list closes after a pick, while the other list stays open.
        EXPECT_EQ(list->isHidden(), c.popUp);
    }
}

// Moving the current row and refilling both change a list's current entry, so this holds only
// while picks hang on the click and not on that change.
TEST(Form1CrewRoles, ListsRefilledByCodePickNothing)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridModel& crew = form->SheetCrew->Model();
    FillCrewNames(crew);
    // D and E lie inside the selection, so a stray pick would show up in the cells.
    form->SheetCrew->Select(Grid::Range::Block(4, 1, 6, 5));
    form->list_crewroles->setCurrentRow(3);
    form->list_crewrolescontext->setCurrentRow(3);
    form->SetTextsForm1German();
    form->menu_CrewItalian->click();
    form->FillCrewRoleLists(2);
    // A click that reaches a list with no current entry is no pick either.
    Q_EMIT form->list_crewroles->itemClicked(nullptr);
    for (int row = 4; row <= 6; ++row) {
        EXPECT_EQ(crew.Value(row, ColumnD), QString()) << row;
        EXPECT_EQ(crew.Value(row, ColumnE), QString()) << row;
    }
    EXPECT_FALSE(form->shared.CrewChanged);
}

TEST(Form1CrewRoles, ARoleLanguageItemTakesOverFromTheLocalizedBox)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridModel& crew = form->SheetCrew->Model();
    form->SetTextsForm1German();
    Forms::SetCheck(form->check_crewroleslocalized, true);
    ASSERT_FALSE(crew.ColumnHidden(ColumnE));
    crew.SetColumnWidth(ColumnE, 33);

    // Unticking alone would lead to column 1 in D, as tested above. The language item has to have
    // the last word: Italian in E with the box off.
    form->menu_CrewItalian->click();
    EXPECT_FALSE(form->check_crewroleslocalized->isChecked());
    EXPECT_FALSE(form->menu_localizedcrew->isChecked());
    EXPECT_TRUE(form->menu_CrewItalian->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("6"));
    EXPECT_EQ(form->list_crewroles->item(0)->text(), QStringLiteral("Regista"));
    EXPECT_EQ(form->list_crewrolescontext->item(0)->text(), QStringLiteral("Regista"));
    EXPECT_TRUE(crew.ColumnHidden(ColumnD));
    EXPECT_FALSE(crew.ColumnHidden(ColumnE));
    EXPECT_EQ(crew.ColumnWidth(ColumnE), 33);
    // The hidden D holds 33 too: unticking brings the width there, and it stays when E is shown
    // again.
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 33);

    // From one localized language to another E stays shown; only the mark, the lists and the role
    // column change.
    form->menu_CrewDutch->click();
    EXPECT_FALSE(form->menu_CrewItalian->isChecked());
    EXPECT_TRUE(form->menu_CrewDutch->isChecked());
    EXPECT_EQ(form->list_crewroles->item(0)->text(), QStringLiteral("Regisseur"));
    EXPECT_EQ(form->list_crewroles->item(4)->text(), QStringLiteral("Originele karakters van"));

    // A second click takes the mark away; the language and the column stay.
    form->menu_CrewDutch->click();
    EXPECT_FALSE(form->menu_CrewDutch->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("3"));
    EXPECT_FALSE(crew.ColumnHidden(ColumnE));
}

TEST(Form1CrewRoles, SwitchingRoleLanguagesNeverShowsACreditColumnAtWidthZero)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->ob_crew->click();
    Grid::GridModel& crew = form->SheetCrew->Model();
    // As the start-up leaves it: D shown at 40.
    ASSERT_FALSE(crew.ColumnHidden(ColumnD));
    ASSERT_EQ(crew.ColumnWidth(ColumnD), 40);
    // The hidden column has a width of its own, which nobody sees.
    crew.SetColumnWidth(ColumnE, 8);

    // D is already shown, so nothing may be taken over from the hidden E; a blind copy would give
    // 8.
    form->menu_CrewEnglish->click();
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 40);
    // Now the columns do swap, and the 40 of D replaces the 8.
    form->menu_CrewGerman->click();
    EXPECT_EQ(crew.ColumnWidth(ColumnE), 40);
    crew.SetColumnWidth(ColumnE, 25);
    form->menu_CrewEnglish->click();
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 25);

    const std::vector<MenuItem*> items = RoleLanguageItems(*form);
    // German, English twice, Italian, French, Italian, English: this covers D to E, E to D, E to E
    // and a repeated click on the same item, which must not disturb the width.
    for (MenuItem* item : {items[1], items[0], items[0], items[6], items[5], items[6], items[0]}) {
        item->click();
        const int shown = crew.ColumnHidden(ColumnD) ? ColumnE : ColumnD;
        EXPECT_EQ(crew.ColumnHidden(shown == ColumnD ? ColumnE : ColumnD), true) << item->name().toStdString();
        EXPECT_EQ(crew.ColumnWidth(shown), 25) << item->name().toStdString();
        // The view counts columns from zero and reports 0 for a hidden one, so this checks the
        // grid on screen and not just the model.
        EXPECT_GT(form->SheetCrew->columnWidth(shown - 1), 0) << item->name().toStdString();
    }
    // The round ended on English, so D is the shown column and its 25 is what gets stored.
    form->menu_savewindowsettings->click();
    EXPECT_EQ(StoredSetting(QStringLiteral("Settings\\Window"), QStringLiteral("ColumnWidth_Crew_4")), QStringLiteral("25"));
}
