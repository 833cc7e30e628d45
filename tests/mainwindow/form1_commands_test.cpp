// How commands reach their handlers: shortcuts with and without a grid in focus, command buttons, the
// pop-up menus of the window background and the grids.
#include "form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QListWidget>
#include <QMimeData>
#include <QGroupBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Puts a recorder in place of every menu item's handler.
class HandlerLog {
public:
    explicit HandlerLog(Form1& form)
    {
        for (QAction* action : form.findChildren<QAction*>()) {
            MenuItem* item = MenuItem::Of(action);
            if (!item || action->objectName().isEmpty())
                continue;
            const QString name = action->objectName();
            item->setHandler([this, name] { ran_ << name; });
        }
    }
    QStringList Take() { return std::exchange(ran_, {}); }

private:
    QStringList ran_;
};

void ShowActive(Form1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

struct KeyRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* handler;
};

} // namespace

TEST(Form1Commands, ShortcutsOutsideAGridRunTheirMenuItem)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->check_append->setFocus();
    HandlerLog log(*form);
    const KeyRow rows[] = {
        {Qt::Key_F1, Qt::ControlModifier, "menu_layoutstandard"},
        {Qt::Key_F2, Qt::ControlModifier, "menu_layoutlistonly"},
        {Qt::Key_F3, Qt::ControlModifier, "menu_layout1"},
        {Qt::Key_F7, Qt::NoModifier, "menu_appendcast"},
        {Qt::Key_F8, Qt::NoModifier, "menu_roleswitch"},
        {Qt::Key_F5, Qt::ControlModifier, "mProfiler3Mode"},
        {Qt::Key_F11, Qt::NoModifier, "menu_insertline"},
        {Qt::Key_F12, Qt::NoModifier, "menu_deleteline"},
        {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, "menu_clearall"},
        {Qt::Key_U, Qt::ControlModifier, "menu_copyabove"},
        {Qt::Key_F9, Qt::NoModifier, "menu_markline"},
        {Qt::Key_F6, Qt::NoModifier, "menu_viewcrew"},
        {Qt::Key_F5, Qt::ShiftModifier, "menu_appendcustomized"},
    };
    // "Append ()" has no suffix at start and is disabled: its shortcut must not reach it.
    form->menu_appendcustomized->setEnabled(true);
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.handler);
        QTest::keyClick(form->check_append, row.key, row.modifiers);
        EXPECT_EQ(log.Take(), QStringList({QString::fromLatin1(row.handler)}));
    }
}

TEST(Form1Commands, GridKeysWinOverTheWindowShortcuts)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->SheetCast->setFocus();
    ASSERT_TRUE(form->SheetCast->hasFocus());
    HandlerLog log(*form);
    const KeyRow rows[] = {
        {Qt::Key_F2, Qt::ControlModifier, "menu_layoutstandard"},
        {Qt::Key_F3, Qt::ControlModifier, "menu_layout1"},
        {Qt::Key_F9, Qt::NoModifier, "menu_markline"},
        {Qt::Key_E, Qt::ControlModifier, "menu_export"},
        {Qt::Key_I, Qt::ControlModifier, "menu_import"},
        {Qt::Key_F1, Qt::NoModifier, "menu_help"},
        {Qt::Key_F2, Qt::ShiftModifier, "menu_appenduncredited"},
        {Qt::Key_Insert, Qt::ControlModifier, "menu_insertline"},
        // Not in the grid's table: the window's shortcut serves.
        {Qt::Key_F11, Qt::NoModifier, "menu_insertline"},
        {Qt::Key_F1, Qt::ControlModifier, "menu_layoutstandard"},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.handler);
        QTest::keyClick(form->SheetCast, row.key, row.modifiers);
        EXPECT_EQ(log.Take(), QStringList({QString::fromLatin1(row.handler)}));
    }
    // The crew grid has no cast tools: Shift+F2 there reaches the window's shortcut of the same item.
    bool cancel = false;
    form->SheetCrew_BeforeKeyDown(113, 1, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(log.Take().isEmpty());
}

TEST(Form1Commands, MenuShortcutsDoNotReachDisabledOrHiddenItems)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    form->check_append->setFocus();
    HandlerLog log(*form);
    form->menu_insertline->setEnabled(false);
    QTest::keyClick(form->check_append, Qt::Key_F11);
    form->menu_deleteline->setVisible(false);
    QTest::keyClick(form->check_append, Qt::Key_F12);
    // menu_layout is a submenu: hiding it takes its items' shortcuts with it.
    form->menu_layout->setVisible(false);
    QTest::keyClick(form->check_append, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(log.Take().isEmpty());
}

TEST(Form1Commands, ClickRunsTheHandlerWhateverTheItemsState)
{
    TestEnvironment env;
    OpenedForm1 form;
    HandlerLog log(*form);
    form->menu_export->setEnabled(false);
    form->menu_export->setVisible(false);
    form->menu_export->click();
    EXPECT_EQ(log.Take(), QStringList({"menu_export"}));
    // The mark is the handler's business: a click leaves it alone.
    form->menu_appendcast->click();
    EXPECT_FALSE(form->menu_appendcast->isChecked());
}

TEST(Form1Commands, ButtonsRunTheirMenuItemThenGiveTheActiveGridTheFocus)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    HandlerLog log(*form);
    struct ButtonRow {
        QAbstractButton* button;
        const char* handler;
        bool focusBack;
    };
    const ButtonRow rows[] = {
        {form->cb_export, "menu_export", true},       {form->cb_import, "menu_import", true},
        {form->cb_moveup, "menu_moveup", true},       {form->cb_movedown, "menu_movedown", true},
        {form->cb_roleswitch, "menu_roleswitch", true}, {form->cb_appendcustom, "menu_appendcustomized", true},
        {form->cb_setcustomappend, "menu_setappendcustomized", true},
        {form->cb_exit, "menu_exit", false},          {form->cb_loadxml, "menu_loadxml", false},
        {form->cb_print, "menu_print", false},        {form->cb_copyabove, "menu_copyabove", false},
    };
    // The text editor view hides "Export to Clipboard"; its button exports all the same.
    form->menu_export->setVisible(false);
    form->menu_export->setEnabled(false);
    for (const ButtonRow& row : rows) {
        SCOPED_TRACE(row.handler);
        form->check_append->setFocus();
        form->RunCommandButton(row.button);
        EXPECT_EQ(log.Take(), QStringList({QString::fromLatin1(row.handler)}));
        EXPECT_EQ(form->SheetCast->hasFocus(), row.focusBack);
    }
    // A command that switched to the crew list sends the focus there.
    form->cb_import->setVisible(true);
    form->menu_import->setHandler([&form] {
        form->ob_crew->setChecked(true);
        form->SheetCrew->show();
    });
    QTest::mouseClick(form->cb_import, Qt::LeftButton);
    EXPECT_TRUE(form->SheetCrew->hasFocus());
}

TEST(Form1Commands, RightClicksPopUpTheFileAndEditMenus)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    const QPoint background(Twips::TwipsToPixelsX(200), form->ClientArea()->height() - 5);
    ASSERT_EQ(form->ClientArea()->childAt(background), nullptr);
    env.prompts.answerPopup(QString());
    QTest::mouseClick(form->ClientArea(), Qt::RightButton, Qt::NoModifier, background);
    QTest::mouseClick(form->ClientArea(), Qt::LeftButton, Qt::NoModifier, background);
    env.prompts.answerPopup(QString());
    bool cancel = false;
    form->SheetCast_BeforeContextMenu(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(env.prompts.asked().size(), 2u) << "a left click pops up nothing";
    EXPECT_EQ(env.prompts.asked()[0].text, QStringLiteral("menu_file"));
    EXPECT_EQ(env.prompts.asked()[1].text, QStringLiteral("menu_edit"));
    env.prompts.clearLog();
}

TEST(Form1Commands, DropTargetsTakeTheDropAndReportNoEffectBack)
{
    TestEnvironment env;
    OpenedForm1 form;
    QMimeData data;
    data.setText(QStringLiteral("<CastInformation/>"));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    for (QWidget* target : std::initializer_list<QWidget*>{&*form, form->ClientArea(), form->cb_import,
                                                           form->cb_moveup, form->Frame3, form->check_append,
                                                           form->combo_layoutname, form->text_editor,
                                                           form->text_editor->viewport(),
                                                           form->list_crewroles->viewport()}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // The dropped text is no cast or crew list: the reader offers it in the editor, which is declined.
        if (target != form->text_editor && target != form->text_editor->viewport())
            env.prompts.answerMessage(Prompts::vbCancel);
        QDragEnterEvent enter(QPoint(2, 2), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(2, 2), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction);
    }
}

TEST(Form1Commands, InDesignModeALeftPressSelectsAButtonInsteadOfRunningIt)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    HandlerLog log(*form);
    form->SetDesignMode(true);
    QTest::mouseClick(form->cb_import, Qt::LeftButton);
    EXPECT_TRUE(log.Take().isEmpty());
    form->SetDesignMode(false);
    QTest::mouseClick(form->cb_import, Qt::LeftButton);
    EXPECT_EQ(log.Take(), QStringList({"menu_import"}));
}
