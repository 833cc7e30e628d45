// The crew-role lists and the localized-roles box with its menu item, on a real main window.
#include "mainwindow/form1_fixture.h"

#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

constexpr int ColumnD = 4, ColumnE = 5;

QStringList Entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

std::vector<MenuItem*> RoleLanguageItems(Form1& form)
{
    return {form.menu_CrewEnglish, form.menu_CrewGerman, form.menu_CrewDutch, form.menu_CrewPortuguese,
            form.menu_CrewBrazilPortuguese, form.menu_CrewFrench, form.menu_CrewItalian};
}

} // namespace

TEST(Form1CrewRoles, ListsHoldTheTwentyEightRolesOfTheColumnInTableOrder)
{
    TestEnvironment env;
    OpenedForm1 form;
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
        form->FillCrewRoleLists(c.Column);
        const QStringList entries = Entries(form->list_crewroles);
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
    const Case cases[] = {{"English", "1", u"Original Characters By"},
                          {"German", "2", u"Charaktere"},
                          {"Dutch", "3", u"Originele karakters van"},
                          {"Portuguese", "4", u"Personagens Originais de"},
                          {"BrazilPortuguese", "7", u"Personagens Originais de"},
                          {"Klingon", "1", u"Original Characters By"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        TestEnvironment env;
        OpenedForm1 form;
        Grid::GridModel& crew = form->SheetCrew->Model();
        crew.SetColumnWidth(ColumnD, 31);
        for (MenuItem* item : RoleLanguageItems(*form))
            item->setChecked(true);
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
    form->SetTextsForm1German();
    Forms::SetCheck(form->check_crewroleslocalized, true);
    Grid::GridModel& crew = form->SheetCrew->Model();
    crew.SetColumnWidth(ColumnE, 26);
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
    form->menu_localizedcrew->action()->trigger();
    EXPECT_TRUE(form->check_crewroleslocalized->isChecked());
    EXPECT_TRUE(form->menu_localizedcrew->isChecked());
    EXPECT_TRUE(form->menu_localizedcrew->action()->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("3"));
    EXPECT_FALSE(form->SheetCrew->Model().ColumnHidden(ColumnE));

    form->menu_localizedcrew->click();
    EXPECT_FALSE(form->check_crewroleslocalized->isChecked());
    EXPECT_FALSE(form->menu_localizedcrew->isChecked());
    EXPECT_EQ(form->shared.CrewRoleColumn, QStringLiteral("1"));
    EXPECT_FALSE(form->SheetCrew->Model().ColumnHidden(ColumnD));
}
