// The option marks' Click handlers and their side effects.
#include "form1_fixture.h"

#include "platform/forms.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every item's mark, by name.
QHash<QString, bool> Marks(Form1& form)
{
    QHash<QString, bool> marks;
    // Actions without a name are left out, since they would all share the empty key and overwrite
    // one another.
    for (QAction* action : form.findChildren<QAction*>())
        if (MenuItem* item = MenuItem::Of(action); item && !action->objectName().isEmpty())
            marks.insert(action->objectName(), item->isChecked());
    return marks;
}

} // namespace

// Comparing the marks of the whole menu, not just the clicked one, is what catches side effects.
// The second click shows that the item also flips back.
TEST(OptionMarks, APlainMarkFlipsItselfAndNothingElse)
{
    TestEnvironment env;
    OpenedForm1 form;
    for (const char* name : {"menu_twosavepaths", "menu_exportresetsflag", "menu_skipmiddlename",
                             "menu_removespaces", "menu_saveboth", "m_AppendtoFilename"}) {
        SCOPED_TRACE(name);
        MenuItem* item = form->MenuItemNamed(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        // Taken before the click and copied as plain values, so the click cannot change it; only
        // the clicked item's entry is then turned round by hand.
        QHash<QString, bool> expected = Marks(*form);
        expected[item->name()] = !item->isChecked();
        item->click();
        EXPECT_EQ(Marks(*form), expected);
        item->click();
        expected[item->name()] = !expected[item->name()];
        EXPECT_EQ(Marks(*form), expected);
    }
}

TEST(OptionMarks, SeparateSavePathsDependOnSeparateLoadSavePaths)
{
    TestEnvironment env;
    OpenedForm1 form;
    // The starting state is set directly, so that it does not rely on the handler under test.
    form->menu_twopaths->setChecked(true);
    form->menu_twosavepaths->setEnabled(true);
    form->menu_twosavepaths->setChecked(true);

    // Switching off the main option must both untick and disable the dependent one, or a ticked
    // item would stay behind that the user could no longer change.
    form->menu_twopaths_Click();
    EXPECT_FALSE(form->menu_twopaths->isChecked());
    EXPECT_FALSE(form->menu_twosavepaths->isChecked());
    EXPECT_FALSE(form->menu_twosavepaths->isEnabled());

    form->menu_twopaths_Click();
    EXPECT_TRUE(form->menu_twopaths->isChecked());
    EXPECT_TRUE(form->menu_twosavepaths->isEnabled());
    EXPECT_FALSE(form->menu_twosavepaths->isChecked()) << "ticking again does not bring the old mark back";
}

TEST(OptionMarks, TheAppendBoxAndItsMenuMarkStayEqual)
{
    TestEnvironment env;
    OpenedForm1 form;
    ASSERT_FALSE(form->check_append->isChecked());
    // First from the box to the menu mark, then from the mark to the box in both directions.
    // Starting unticked, the pair must go on, off, on, always together.
    form->check_append->click();
    EXPECT_TRUE(form->menu_appendcast->isChecked());
    form->menu_appendcast->click();
    EXPECT_FALSE(form->menu_appendcast->isChecked());
    EXPECT_FALSE(form->check_append->isChecked());
    form->menu_appendcast->click();
    EXPECT_TRUE(form->check_append->isChecked());
    // A value set by code runs the box's Click as well.
    Forms::SetCheck(form->check_append, false);
    EXPECT_FALSE(form->menu_appendcast->isChecked());
}

TEST(OptionMarks, AutosaveStartsAndStopsTheMinuteTimer)
{
    TestEnvironment env;
    OpenedForm1 form;
    ASSERT_FALSE(form->menu_autosave->isChecked());
    form->menu_autosave_Click();
    EXPECT_TRUE(form->menu_autosave->isChecked());
    EXPECT_TRUE(form->Timer_autosave->isActive());
    // 60000 milliseconds are one minute. The test reads the timer's state instead of waiting for
    // it to fire.
    EXPECT_EQ(form->Timer_autosave->interval(), 60000);
    form->menu_autosave_Click();
    EXPECT_FALSE(form->menu_autosave->isChecked());
    EXPECT_FALSE(form->Timer_autosave->isActive());
}

TEST(OptionMarks, AlwaysOnTopFollowsItsMark)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Opening the form may already have made requests, so only the difference counts: one for each
    // of the two clicks, hence before + 2.
    const int before = env.windowOrder.requests();
    form->menu_alwaysontop_Click();
    EXPECT_TRUE(form->menu_alwaysontop->isChecked());
    EXPECT_EQ(env.windowOrder.isTopmost(&*form), true);
    form->menu_alwaysontop_Click();
    EXPECT_FALSE(form->menu_alwaysontop->isChecked());
    EXPECT_EQ(env.windowOrder.isTopmost(&*form), false);
    EXPECT_EQ(env.windowOrder.requests(), before + 2);
}
