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
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QUrl>
#include <functional>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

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
    // The line commands are enabled only while the cursor is in a list row.
    form->SheetCast->Select(Grid::Range::Cell(4, 1));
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
    form->SheetCast->Select(Grid::Range::Cell(4, 1));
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

TEST(Form1Commands, ButtonsRunTheirMenuItemThenGiveTheVisibleViewTheFocus)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    HandlerLog log(*form);
    struct ButtonRow {
        const char* button;
        const char* handler;
        bool focusBack;
    };
    const ButtonRow rows[] = {
        {"cb_adopttitle", "menu_adopttitle", true},
        {"cb_appendcustom", "menu_appendcustomized", true},
        {"cb_appendpuppeteer", "menu_appendpuppeteer", true},
        {"cb_appenduncredited", "menu_appenduncredited", true},
        {"cb_appendvoice", "menu_appendvoice", true},
        {"cb_appendvoicedutch", "menu_appendvoicedutch", true},
        {"cb_appendvoicegerman", "menu_appendvoicegerman", true},
        {"cb_appendvoiceportuguese", "menu_appendvoiceportuguese", true},
        {"cb_clear", "menu_clear", true},
        {"cb_clearall", "menu_clearall", true},
        {"cb_copy", "menu_copy", true},
        {"cb_copyabove", "menu_copyabove", false},
        {"cb_cut", "menu_cut", true},
        {"cb_deleteline", "menu_deleteline", true},
        {"cb_exit", "menu_exit", false},
        {"cb_export", "menu_export", true},
        // Its dialog keeps the focus for the search text.
        {"cb_find", "menu_find", false},
        {"cb_getdata", "menu_getdata", true},
        {"cb_herself", "menu_herself", true},
        {"cb_himself", "menu_himself", true},
        {"cb_import", "menu_import", true},
        {"cb_insertline", "menu_insertline", true},
        {"cb_loadxml", "menu_loadxml", false},
        {"cb_markline", "menu_markline", true},
        {"cb_movedown", "menu_movedown", true},
        {"cb_moveup", "menu_moveup", true},
        {"cb_paste", "menu_paste", true},
        {"cb_print", "menu_print", false},
        {"cb_printpreview", "menu_printpreview", true},
        {"cb_putdata", "menu_putdata", true},
        {"cb_roleswitch", "menu_roleswitch", true},
        {"cb_savexml", "menu_savexml", true},
        {"cb_setcustomappend", "menu_setappendcustomized", true},
        {"cb_sortactors", "menu_sortactors", true},
        {"cb_styleconfigurator", "menu_styleconfigurator", true},
        {"cb_themselves", "menu_themselves", true},
    };
    // The focus goes back to what shows: the editor covers the grids in its view.
    for (bool editor : {false, true}) {
        if (editor)
            form->EditorMode();
        QWidget* view = editor ? static_cast<QWidget*>(form->text_editor) : form->SheetCast;
        for (const ButtonRow& row : rows) {
            SCOPED_TRACE(testing::Message() << row.button << (editor ? " in the editor view" : " in the grid view"));
            auto* button = form->findChild<QAbstractButton*>(QString::fromLatin1(row.button));
            ASSERT_NE(button, nullptr);
            MenuItem* item = form->MenuItemNamed(QString::fromLatin1(row.handler));
            ASSERT_NE(item, nullptr);
            // Whatever the item's own state.
            const bool wasVisible = item->isVisible();
            const bool wasEnabled = item->isEnabled();
            item->setVisible(false);
            item->setEnabled(false);
            // Some buttons wait for a language or a suffix; a button the user can press is what is tested.
            button->setEnabled(true);
            form->check_append->setFocus();
            button->click();
            EXPECT_EQ(log.Take(), QStringList({QString::fromLatin1(row.handler)}));
            EXPECT_EQ(view->hasFocus(), row.focusBack);
            EXPECT_FALSE(form->SheetCast->hasFocus() && editor) << "never the hidden grid";
            item->setVisible(wasVisible);
            item->setEnabled(wasEnabled);
        }
    }
    form->ProfilerMode();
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

    // A press that a frame, a label or a disabled control passes on is no press on the background.
    form->Frame1->setGeometry(10, 10, 120, 60);
    form->Frame1->show();
    form->label_layoutname->setText(QStringLiteral("Layout"));
    form->label_layoutname->setGeometry(140, 10, 80, 20);
    form->label_layoutname->show();
    form->cb_clear->setGeometry(230, 10, 80, 25);
    form->cb_clear->show();
    form->cb_clear->setEnabled(false);
    for (QWidget* child : std::initializer_list<QWidget*>{form->Frame1, form->label_layoutname, form->cb_clear}) {
        SCOPED_TRACE(child->objectName().toStdString());
        QTest::mouseClick(child, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(env.prompts.asked().empty());
    }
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

TEST(Form1Commands, ADroppedListOrFileIsImportedAndTheSourceToldNothingMoved)
{
    TestEnvironment env;
    OpenedForm1 form;
    const auto dropOn = [](QWidget* target, const QMimeData& data) {
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(2, 2), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(2, 2), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction);
    };
    Grid::GridModel& cast = form->SheetCast->Model();

    QMimeData text;
    text.setText(QStringLiteral("<CastInformation><Title>T</Title><Actors><Actor FirstName=\"Al\"/></Actors>"
                                "</CastInformation>"));
    dropOn(form->cb_export, text);
    EXPECT_EQ(cast.Value(4, 1), "Al");

    // File managers put the file's name beside its address as plain text: only the file counts, so the
    // reader never sees the name (it would answer with its no-list box, which is not scripted here).
    const QString path = env.programFile(QStringLiteral("list.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<CastInformation><Title>T</Title><Actors><Actor FirstName=\"Bo\"/></Actors></CastInformation>");
    file.close();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(path)});
    files.setText(path);
    dropOn(form->Frame2, files);
    EXPECT_EQ(cast.Value(4, 1), "Bo");

    // No drop target of its own: the window behind it takes the drop.
    form->check_append->setChecked(true);
    dropOn(form->cb_markline, text);
    EXPECT_EQ(cast.Value(5, 1), "Al");
    form->check_append->setChecked(false);

    // Nothing that could be a list or a file is offered a drop.
    QMimeData picture;
    picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->cb_import, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(Form1Commands, InDesignModeALeftPressSelectsAControlInsteadOfRunningIt)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    // The crew view shows the crew-role list, enabled while a list row is selected; the focus return keeps it
    // there.
    form->Change2Crew();
    form->SheetCrew->Select(Grid::Range::Cell(4, 1));
    HandlerLog log(*form);
    QListWidget* list = form->list_crewroles;
    list->addItems({QStringLiteral("Director"), QStringLiteral("Writer")});
    for (QWidget* control : std::initializer_list<QWidget*>{form->cb_cut, form->cb_moveup, form->check_append, list})
        control->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isEnabled());

    struct Probe {
        const char* what;
        QWidget* pressed;
        QPoint at;
        std::function<bool()> ran;  // and puts the control back as it was
    };
    const auto ranCommand = [&log] { return !log.Take().isEmpty(); };
    const Probe probes[] = {
        {"button", form->cb_cut, QPoint(5, 5), ranCommand},
        {"picture button", form->cb_moveup, QPoint(5, 5), ranCommand},
        {"check box", form->check_append, QPoint(5, 5),
         [&form] {
             const bool toggled = form->check_append->isChecked();
             form->check_append->setChecked(false);
             return toggled;
         }},
        {"crew-role list", list->viewport(), list->visualItemRect(list->item(1)).center(),
         [list] {
             const bool picked = list->currentRow() == 1;
             list->setCurrentRow(-1);
             return picked;
         }},
    };
    struct Press {
        bool designMode;
        Qt::KeyboardModifiers modifiers;
        bool runs;
    };
    const Press presses[] = {
        {true, Qt::NoModifier, false},
        {true, Qt::ShiftModifier, false},
        {true, Qt::ControlModifier, false},
        {false, Qt::NoModifier, true},
    };
    for (const Probe& probe : probes) {
        for (const Press& p : presses) {
            SCOPED_TRACE(testing::Message() << probe.what << (p.designMode ? " in design mode" : "")
                                            << " modifiers " << int(p.modifiers));
            form->SetDesignMode(p.designMode);
            QTest::mouseClick(probe.pressed, Qt::LeftButton, p.modifiers, probe.at);
            EXPECT_EQ(probe.ran(), p.runs);
        }
    }
    // A right or middle press in design mode is left to the control, which does not click on it.
    form->SetDesignMode(true);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(form->cb_cut, button, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(log.Take().isEmpty());
    }
    form->SetDesignMode(false);
}
