#include "platform/menu_item.h"

#include "common/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Menus : ::testing::Test {
    Menus()
    {
        QMenu* settings = window.menuBar()->addMenu("&Settings");
        settings->setObjectName("menu_settings");
        settingsItem = new MenuItem(settings->menuAction());
        auto* action = settings->addAction("&Always on top");
        action->setObjectName("menu_alwaysontop");
        action->setShortcut(QKeySequence("Ctrl+K"));
        item = new MenuItem(action, [this] {
            ++runs;
            item->setChecked(!item->isChecked());  // the handler owns the mark
        });
    }
    QMainWindow window;
    MenuItem* settingsItem = nullptr;
    MenuItem* item = nullptr;
    int runs = 0;
};

} // namespace

TEST_F(Menus, AHandlerThatFlipsTheMarkFlipsItOnce)
{
    item->action()->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(item->action()->isChecked());
    item->action()->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(item->action()->isChecked());

    item->setChecked(true);  // code setting the mark runs nothing
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(item->action()->isChecked());
}

TEST_F(Menus, HiddenOrDisabledItemsIgnoreUsersButRunOnClick)
{
    item->setVisible(false);
    EXPECT_TRUE(item->isEnabled()) << "hiding leaves the enabled flag alone";
    item->action()->trigger();
    EXPECT_EQ(runs, 0);
    item->click();
    EXPECT_EQ(runs, 1);
    item->setVisible(true);
    EXPECT_TRUE(item->action()->isEnabled());

    item->setEnabled(false);
    item->action()->trigger();
    EXPECT_EQ(runs, 1);
    item->setVisible(false);
    item->setVisible(true);
    EXPECT_FALSE(item->action()->isEnabled()) << "showing again keeps it disabled";
    item->click();
    EXPECT_EQ(runs, 2);
}

TEST_F(Menus, ShortcutReachesTheItemOnlyWhileItAndItsMenuAreEnabledAndVisible)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    item->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    item->setEnabled(true);
    settingsItem->setVisible(false);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    settingsItem->setVisible(true);
    settingsItem->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    settingsItem->setEnabled(true);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);
}

TEST_F(Menus, FoundByNameAndPickedFromAPopUp)
{
    EXPECT_EQ(MenuItem::Find(&window, "menu_alwaysontop"), item);
    EXPECT_EQ(MenuItem::Find(&window, "menu_none"), nullptr);
    EXPECT_EQ(MenuItem::Of(item->action()), item);

    item->setCaption("Immer im &Vordergrund");
    EXPECT_EQ(item->caption(), "Immer im &Vordergrund");
    EXPECT_EQ(item->action()->text(), "Immer im &Vordergrund");
    item->setCaption("-");
    EXPECT_TRUE(item->action()->isSeparator());
    item->setCaption("&Always on top");
    EXPECT_FALSE(item->action()->isSeparator());

    // A popped-up menu runs the picked item once, also when its menu is hidden from the menu bar.
    settingsItem->setVisible(false);
    ScriptedPrompts prompts;
    prompts.answerPopup("menu_alwaysontop");
    QMenu* menu = window.findChild<QMenu*>("menu_settings");
    EXPECT_EQ(Prompts::PopupMenu(*menu, QPoint()), item->action());
    EXPECT_EQ(runs, 1);
}
