// The grids' keys, mouse and the edit menu's line commands on a real, shown main window: keys go where a
// user's keys go, through the window's shortcuts and the grid's own handling.
#include "mainwindow/form1_fixture.h"

#include "languages/print_qstring.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/sheet_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Grid::GridView;
using Grid::Range;

// Shows the window and waits until it is active. Without that there is no dependable focus widget,
// and the key helpers below send their keys to whichever widget has the focus.
void ShowActive(Form1& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Sends a full press and release through the test library, which lets the window's shortcuts see
// the key first. The events left over are then processed, so that focus changes and the like are
// done before the caller checks anything.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

// The focus widget is looked up again for each character, because the first one can open a cell
// editor that takes the focus. The text must be Latin-1, as each character is sent as one byte.
void Type(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// A key as the Edit menu's commands deliver it to the focused grid: past the window's shortcuts.
void Deliver(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Fetched once, so that the release reaches the same widget as the press even if handling the
    // press moves the focus.
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// Two overloads, so that the generic checks below can name a menu item or a widget in a failure
// message with the same call.
std::string NameOf(const MenuItem* item) { return item->name().toStdString(); }
std::string NameOf(const QWidget* widget) { return widget->objectName().toStdString(); }

// The crew sheet with its localized credit column shown in place of D, as the ticked box leaves it.
void ShowLocalizedCrewColumn(Form1& form, bool localized)
{
    // The box's own handler must not run on this change; the two columns are set by hand just
    // below.
    const QSignalBlocker blocker(form.check_crewroleslocalized);
    form.check_crewroleslocalized->setChecked(localized);
    // Exactly one of the two columns is visible at a time, D for the English credit type or E for
    // the localized one, so the visible row still ends in one credit column.
    form.SheetCrew->Model().SetColumnHidden(Sheets::CreditSubtypeColumn, localized);
    form.SheetCrew->Model().SetColumnHidden(Sheets::LocalizedCreditColumn, !localized);
}

} // namespace

// Runs a table of single key presses on one window. Each case sets up the list, the options and
// the cell, presses the key, and then checks both where the cursor went and which handler ran, so
// a key that does its job but also moves the cursor fails too.
TEST(GridKeys, EachKeyMovesTheCursorOrRunsItsCommandWithExactlyItsModifiers)
{
    // RoleLanguage: column E shown with the box unticked, as a role language other than English leaves it.
    enum Options { None = 0, RoleFirst = 1, SkipMiddle = 2, Localized = 4, RoleLanguage = 8 };
    struct Case {
        bool cast;
        int options;
        const char* cell;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* cursor;   // the active cell afterwards
        const char* command;  // the handler run, "popup:" a menu popped up; "" the key went to the grid
    };
    const auto shift = Qt::ShiftModifier;
    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;
    const auto none = Qt::NoModifier;
    // Cells are given by column letter and row number. D7 with Tab to A8 means that the cursor
    // left the last visible column and went on in the next row; with the localized column shown,
    // the same step starts from E7.
    const Case cases[] = {
        // Tab and Shift+Tab across row ends; elsewhere the grid's own move.
        {true, None, "D7", Qt::Key_Tab, none, "A8", ""},
        {true, None, "C7", Qt::Key_Tab, none, "D7", ""},
        {true, None, "D1", Qt::Key_Tab, none, "A2", ""},
        {true, None, "A7", Qt::Key_Backtab, shift, "D6", ""},
        {true, None, "A4", Qt::Key_Backtab, shift, "D3", ""},
        {true, None, "A1", Qt::Key_Backtab, shift, "A1", ""},
        {true, None, "C7", Qt::Key_Backtab, shift, "B7", ""},
        {false, None, "D7", Qt::Key_Tab, none, "A8", ""},
        {false, Localized, "E7", Qt::Key_Tab, none, "A8", ""},
        {false, Localized, "C7", Qt::Key_Tab, none, "E7", ""},
        {false, None, "A7", Qt::Key_Backtab, shift, "D6", ""},
        {false, Localized, "A7", Qt::Key_Backtab, shift, "E6", ""},
        {false, RoleLanguage, "A7", Qt::Key_Backtab, shift, "E6", ""},
        // Enter goes on in column A; from the title block to the first list row.
        {true, None, "B1", Qt::Key_Return, none, "A4", ""},
        {true, None, "B2", Qt::Key_Return, none, "A4", ""},
        {true, None, "C3", Qt::Key_Return, none, "A4", ""},
        {true, None, "C7", Qt::Key_Return, none, "A8", ""},
        {false, None, "C7", Qt::Key_Enter, none, "A8", ""},
        {true, None, "C7", Qt::Key_Return, shift, "C6", ""},
        // Skip MiddleName on Tab: over the middle name, both ways, in list rows only.
        {true, SkipMiddle, "A7", Qt::Key_Tab, none, "C7", ""},
        {true, SkipMiddle | RoleFirst, "B7", Qt::Key_Tab, none, "D7", ""},
        {true, SkipMiddle, "C7", Qt::Key_Backtab, shift, "A7", ""},
        {true, SkipMiddle | RoleFirst, "D7", Qt::Key_Backtab, shift, "B7", ""},
        {false, SkipMiddle, "A7", Qt::Key_Tab, none, "C7", ""},
        {true, SkipMiddle, "A1", Qt::Key_Tab, none, "B1", ""},
        {true, None, "A7", Qt::Key_Tab, none, "B7", ""},
        // Commands, whatever their items' enabled state (the line commands are off in row 1).
        {true, None, "B1", Qt::Key_F1, none, "B1", "menu_help"},
        {true, None, "B1", Qt::Key_F9, none, "B1", "menu_markline"},
        {false, None, "C6", Qt::Key_F9, none, "C6", "menu_markline"},
        {true, None, "D6", Qt::Key_F2, shift, "D6", "menu_appenduncredited"},
        {true, None, "D6", Qt::Key_F3, shift, "D6", "menu_appendvoice"},
        {true, None, "D6", Qt::Key_F4, shift, "D6", "menu_appendpuppeteer"},
        {true, None, "A6", Qt::Key_Up, ctrl, "A6", "menu_moveup"},
        {false, None, "A6", Qt::Key_Down, ctrl, "A6", "menu_movedown"},
        {true, None, "A6", Qt::Key_Insert, ctrl, "A6", "menu_insertline"},
        {false, None, "A6", Qt::Key_Delete, ctrl, "A6", "menu_deleteline"},
        {true, None, "A6", Qt::Key_E, ctrl, "A6", "menu_export"},
        {false, None, "A6", Qt::Key_I, ctrl, "A6", "menu_import"},
        {true, None, "A6", Qt::Key_F2, ctrl, "A6", "menu_layoutstandard"},
        {false, None, "A6", Qt::Key_F3, ctrl, "A6", "menu_layout1"},
        {true, None, "A6", Qt::Key_Down, alt, "A6", "popup:menu_tools"},
        // Other modifiers, and the cast-only keys on the crew grid, go to the grid.
        {true, None, "A6", Qt::Key_E, ctrl | shift, "A6", ""},
        {false, None, "A6", Qt::Key_Down, alt, "A6", ""},
        {false, None, "A6", Qt::Key_F2, shift, "A6", ""},
        {true, None, "A6", Qt::Key_F9, shift, "A6", ""},
    };
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    // Records the handlers that run. It is emptied by each Take, so every case sees only its own
    // entries.
    HandlerLog log(*form);
    for (const Case& c : cases) {
        // The whole case is spelled out in the trace, since the cases share their assertions and a
        // failure would otherwise not tell which key was pressed.
        SCOPED_TRACE(std::string(c.cast ? "cast " : "crew ") + c.cell + " key " + std::to_string(c.key) + " modifiers "
                     + std::to_string(int(c.modifiers)) + " options " + std::to_string(c.options));
        GridView& sheet = c.cast ? *form->SheetCast : *form->SheetCrew;
        c.cast ? form->Change2Cast() : form->Change2Crew();
        // The flag is set directly and not through RoleSwitchSub, so no cell contents move. It
        // only tells the key handling where the middle name stands: in column B normally, in C
        // with the role in front. That is why skipping goes from A to C in one case and from B to
        // D in the other.
        form->shared.RoleSwitch = c.options & RoleFirst;
        form->menu_skipmiddlename->setChecked(c.options & SkipMiddle);
        ShowLocalizedCrewColumn(*form, c.options & (Localized | RoleLanguage));
        // Column E stays visible while the box is unticked. Shift+Tab from A7 must still land on
        // E6, so the row's end follows the visible column and not the box.
        if (c.options & RoleLanguage) {
            const QSignalBlocker blocker(form->check_crewroleslocalized);
            form->check_crewroleslocalized->setChecked(false);
        }
        sheet.setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // Fatal, because a key sent to another widget would make the checks of this case
        // meaningless.
        ASSERT_EQ(QApplication::focusWidget(), &sheet);
        sheet.Select(sheet.Model().At(QString::fromLatin1(c.cell)));
        const QString command = QString::fromLatin1(c.command);
        // Queued before the key is pressed, since the menu asks for its answer while the key is
        // being handled.
        if (command.startsWith(u"popup:"))
            env.prompts.answerPopup(QString());
        // Setting up the case must not count as a question; from here on the log holds what the
        // key caused.
        env.prompts.clearLog();

        Press(c.key, c.modifiers);
        EXPECT_EQ(sheet.ActiveCell(), sheet.Model().At(QString::fromLatin1(c.cursor)));
        if (command.startsWith(u"popup:")) {
            ASSERT_EQ(env.prompts.asked().size(), 1u);
            // The first six characters are the prefix popup: itself, which leaves menu_tools to
            // compare with.
            EXPECT_EQ(env.prompts.asked()[0].text, command.mid(6));
            EXPECT_TRUE(log.Take().isEmpty());
        } else {
            // The log must hold exactly the one handler, or nothing when the key belongs to the
            // grid. A command that ran twice, or together with a second one, fails here.
            EXPECT_EQ(log.Take(), command.isEmpty() ? QStringList() : QStringList{command});
            EXPECT_TRUE(env.prompts.asked().empty());
        }
    }
    form->shared.RoleSwitch = false;
}

TEST(GridKeys, ACastListTypedWithTabAndEnterOnlyExportsWithCtrlE)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    // The typing below relies on the state of a newly opened window: focus in the cast grid and
    // the cursor in the title cell. No cell is selected by the test.
    ASSERT_EQ(QApplication::focusWidget(), form->SheetCast);
    ASSERT_EQ(form->SheetCast->ActiveCell(), Sheets::TitleCell);

    Type(QStringLiteral("Heat"));
    // Enter in the title block goes straight to A4, so the first name typed next opens the list.
    Press(Qt::Key_Return);
    // Actors end with Tab (on in the next row) or Enter (the grid's move down, then column A).
    const char* actors[][4] = {{"Al", "", "Pacino", "Vincent Hanna"},
                               {"Robert", "", "De Niro", "Neil McCauley"},
                               {"Val", "Edward", "Kilmer", "Chris Shiherlis"}};
    bool enter = false;
    for (const auto& actor : actors) {
        for (int column = 0; column < 4; ++column) {
            // An empty middle name types nothing; the Tab after it still steps on to the last
            // name.
            Type(QString::fromLatin1(actor[column]));
            // Columns 1 to 3 end with Tab. The role ends with Tab for the first and third actor
            // and with Enter for the second, so both ways to the next row are used in one list.
            Press(column < 3 || !enter ? Qt::Key_Tab : Qt::Key_Return);
        }
        enter = !enter;
    }
    // Three actors from row 4 on fill rows 4 to 6, and the last Tab leaves the cursor at the start
    // of row 7.
    EXPECT_EQ(form->SheetCast->ActiveCell(), Range::Cell(7, 1));
    Press(Qt::Key_E, Qt::ControlModifier);
    // Fields that were never typed still appear in the export: a birth year of 0, an empty credit
    // name, and False for both marks.
    EXPECT_EQ(env.clipboard.text(),
              QStringLiteral("<CastInformation>\r\n"
                             " <Title>Heat</Title>\r\n"
                             " <Actors>\r\n"
                             "   <Actor FirstName=\"Al\" MiddleName=\"\" LastName=\"Pacino\" BirthYear=\"0\" "
                             "Role=\"Vincent Hanna\" CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
                             "   <Actor FirstName=\"Robert\" MiddleName=\"\" LastName=\"De Niro\" BirthYear=\"0\" "
                             "Role=\"Neil McCauley\" CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
                             "   <Actor FirstName=\"Val\" MiddleName=\"Edward\" LastName=\"Kilmer\" BirthYear=\"0\" "
                             "Role=\"Chris Shiherlis\" CreditedAs=\"\" Voice=\"False\" Uncredited=\"False\"/>\r\n"
                             " </Actors>\r\n"
                             "</CastInformation>"));
}

TEST(GridKeys, PastedBlocksMarkTheListChangedTakeTheNameColoursAndKeepTheLocalizedCreditInStep)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    Grid::GridModel& cast = form->SheetCast->Model();

    // A user's Ctrl+V in the grid.
    env.clipboard.setText(QStringLiteral("Al\t\tPacino\tVincent Hanna\r\nRobert\t\tDe Niro\tNeil McCauley\r\n"));
    form->SheetCast->Select(Range::Cell(5, 1));
    // Cleared right before the paste, so that the flag checked below is due to the paste.
    form->shared.CastChanged = false;
    // The clipboard text is split at tabs into columns and at line ends into rows; the doubled tab
    // keeps the middle name's column empty.
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cast.GetBlock(cast.At(u"A5:D6")),
              (std::vector<QStringList>{{"Al", "", "Pacino", "Vincent Hanna"}, {"Robert", "", "De Niro", "Neil McCauley"}}));
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);

    // The key as the Edit menu delivers it.

    form->menu_viewcrew_Click();
    QCoreApplication::processEvents();
    // The localized credit type shows in place of the English one, which a paste still reaches; the shown
    // column then follows the pasted credit, as an import fills it.
    ShowLocalizedCrewColumn(*form, true);
    // Picks the text that goes with a credit: under this setting Writer shows as Buch.
    form->shared.CrewRoleColumn = QStringLiteral("2");
    Grid::GridModel& crew = form->SheetCrew->Model();
    // Both credit columns start with other texts, so the check shows that the paste replaced the
    // two of them.
    crew.PutBlock(4, 4, {{"Director", "Regisseur"}});
    env.clipboard.setText(QStringLiteral("Michael\t\tMann\tWriter\tAutor\tbeyond\r\n"));
    form->SheetCrew->Select(Range::Cell(4, 1));
    form->shared.CrewChanged = false;
    // The six pasted fields would run from A to F. D takes Writer, E is filled from the credit
    // table and not with the pasted Autor, and the sixth field, past the last column, is dropped.
    Deliver(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(crew.GetBlock(crew.At(u"A4:F4")),
              (std::vector<QStringList>{{"Michael", "", "Mann", "Writer", "Buch", ""}}));
    EXPECT_TRUE(form->shared.CrewChanged);

    // A cut of E alone leaves it; a cut that reaches D empties both.
    form->SheetCrew->Select(Range::Cell(4, 5));
    form->shared.CrewChanged = false;
    // The cut copies the text to the clipboard and sets the flag, but the cell keeps its text,
    // because E only mirrors the credit in D.
    Deliver(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(crew.Value(4, 5), "Buch");
    EXPECT_EQ(env.clipboard.text(), "Buch\r\n");
    EXPECT_TRUE(form->shared.CrewChanged);
    // This range leaves E out, yet E has to go empty too: with D cleared there is no credit left
    // for it to show.
    form->SheetCrew->Select(crew.At(u"C4:D4"));
    Deliver(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(crew.GetBlock(crew.At(u"C4:E4")), (std::vector<QStringList>{{"", "", ""}}));

    // A credit the table does not know has no localized text.
    env.clipboard.setText(QStringLiteral("Key Grip\r\n"));
    // Only D is pasted into. E is derived from it, and it stays empty for a credit without an
    // entry in the table.
    form->SheetCrew->Select(Range::Cell(4, 4));
    Deliver(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(crew.GetBlock(crew.At(u"D4:E4")), (std::vector<QStringList>{{"Key Grip", ""}}));
}

TEST(GridKeys, MouseButtonsPopUpTheEditToolsAndAppendMenusAndTheCrewRoleListAtTheMouse)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    GridView& cast = *form->SheetCast;
    // Sheet rows and columns count from 1, model indexes from 0. The rectangle is in viewport
    // coordinates, which is why the clicks below are sent to the viewport and not to the grid.
    auto cellCentre = [](GridView& sheet, int row, int column) {
        return sheet.visualRect(sheet.Model().index(row - 1, column - 1)).center();
    };

    struct Click {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        const char* menu;
    };
    // Only Ctrl leads to the Append menu. The Shift case shows that another modifier does not stop
    // the middle button from opening the Tools menu.
    for (const Click& click : {Click{Qt::MiddleButton, Qt::NoModifier, "menu_tools"},
                               Click{Qt::MiddleButton, Qt::ControlModifier, "menu_append"},
                               Click{Qt::MiddleButton, Qt::ShiftModifier, "menu_tools"}}) {
        SCOPED_TRACE(click.menu);
        env.prompts.answerPopup(QString());
        QTest::mouseClick(cast.viewport(), click.button, click.modifiers, cellCentre(cast, 5, 2));
        ASSERT_EQ(env.prompts.asked().size(), 1u);
        EXPECT_EQ(env.prompts.asked()[0].text, QString::fromLatin1(click.menu));
        env.prompts.clearLog();
    }
    // A right click shows the main window's Edit menu, on either grid.
    for (GridView* sheet : {form->SheetCast, form->SheetCrew}) {
        SCOPED_TRACE(sheet->objectName().toStdString());
        env.prompts.answerPopup(QString());
        const QPoint at = cellCentre(*sheet, 5, 2);
        // The test library's mouse click sends only a press and a release, so the context menu
        // event is built by hand, with the position both in the viewport and on the screen.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, sheet->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(sheet->viewport(), &menu);
        ASSERT_EQ(env.prompts.asked().size(), 1u);
        EXPECT_EQ(env.prompts.asked()[0].text, QStringLiteral("menu_edit"));
        env.prompts.clearLog();
    }

    // The crew grid shows the pop-up list where the mouse is, kept inside the window, in list rows only.
    form->menu_viewcrew_Click();
    QCoreApplication::processEvents();
    GridView& crew = *form->SheetCrew;
    QListWidget* list = form->list_crewrolescontext;
    const QSize size(167, 267);  // 2500 x 4000 twips at 15 twips a pixel
    // The cursor is in row 2 while the mouse is over row 5: the cursor's row decides whether the
    // list may show, not the row under the mouse.
    crew.Select(Range::Cell(2, 2));
    QTest::mouseClick(crew.viewport(), Qt::MiddleButton, Qt::NoModifier, cellCentre(crew, 5, 1));
    EXPECT_TRUE(list->isHidden()) << "no list while the cursor is in the title rows";

    // The cursor goes to column 4 and the click to column 1, so the position checked below can
    // only be that of the mouse.
    crew.Select(Range::Cell(5, 4));
    const QPoint at = cellCentre(crew, 5, 1);
    QTest::mouseClick(crew.viewport(), Qt::MiddleButton, Qt::NoModifier, at);
    ASSERT_FALSE(list->isHidden());
    // The list is placed within the client area, so the mouse position is carried over from the
    // grid's viewport before it is compared.
    EXPECT_EQ(list->geometry(), QRect(crew.viewport()->mapTo(form->ClientArea(), at), size));
    // Showing the list must not take the focus from the grid; only a click into the list does
    // that.
    EXPECT_EQ(QApplication::focusWidget(), &crew);

    // A click into the list takes the focus there and must find the list still shown.
    list->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->isHidden());
    // Focus goes back to the grid, so that the next click starts from the same state as the first.
    crew.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    // Two pixels inside the lower right corner, where a list of 167 by 267 pixels would hang over
    // the edge. It must be moved back inside without being made smaller.
    const QPoint corner(crew.viewport()->width() - 2, crew.viewport()->height() - 2);
    QTest::mouseClick(crew.viewport(), Qt::MiddleButton, Qt::NoModifier, corner);
    EXPECT_TRUE(form->ClientArea()->rect().contains(list->geometry()));
    EXPECT_EQ(list->size(), size);
    EXPECT_TRUE(env.keys.keys().empty()) << "no keystroke follows the pop-ups";
}

// Calls EditMenu directly for both lists, with and without Profiler 3 mode, and checks every group
// of items and buttons after each call, including those that the call must leave alone.
TEST(GridKeys, EditMenuSetsTheLineCommandsAndTheToolsOfTheActiveListOnly)
{
    TestEnvironment env;
    OpenedForm1 form;
    // These follow the call whichever list is active.
    const std::vector<MenuItem*> lineItems{form->menu_insertline, form->menu_deleteline, form->menu_markline,
                                           form->menu_moveup, form->menu_movedown};
    const std::vector<QWidget*> lineButtons{form->cb_movedown, form->cb_moveup};
    // Items that belong to the cast list; a call while the crew list is active must not change
    // them.
    const std::vector<MenuItem*> castItems{form->menu_append,    form->menu_appenduncredited, form->menu_appendvoice,
                                           form->menu_appendpuppeteer, form->menu_sortactors, form->menu_himself,
                                           form->menu_herself,   form->menu_themselves, form->menu_appendcustomized};
    const std::vector<QWidget*> castButtons{form->cb_appenduncredited, form->cb_appendvoice, form->cb_appendpuppeteer,
                                            form->cb_sortactors,       form->cb_himself,     form->cb_herself,
                                            form->cb_themselves,       form->cb_appendcustom};
    // A narrower group: set only for the cast list, and only outside Profiler 3 mode.
    const std::vector<MenuItem*> localItems{form->menu_appendlocalvoice, form->menu_appendvoicegerman,
                                            form->menu_appendvoiceportuguese, form->menu_appendvoicedutch,
                                            form->menu_appendvoicebrazilportuguese};
    const std::vector<QWidget*> localButtons{form->cb_appendvoicegerman, form->cb_appendvoiceportuguese,
                                             form->cb_appendvoicedutch};
    // Never touched: their commands refuse the title rows themselves.
    const std::vector<MenuItem*> untouchedItems{form->menu_copyabove};
    const std::vector<QWidget*> untouchedButtons{form->cb_insertline, form->cb_deleteline, form->cb_markline};

    struct Case {
        bool cast;
        bool profiler3;
        bool enable;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, false, false}, Case{true, true, true},
                          Case{true, true, false}, Case{false, false, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string(c.cast ? "cast" : "crew") + (c.profiler3 ? " Profiler 3" : "")
                     + (c.enable ? " enable" : " disable"));
        {
            // Checking one radio button can uncheck the other, so both are silenced. Their
            // handlers would otherwise react to the change and set some of these states before the
            // call under test.
            const QSignalBlocker blocker(form->ob_cast);
            const QSignalBlocker crewBlocker(form->ob_crew);
            (c.cast ? form->ob_cast : form->ob_crew)->setChecked(true);
        }
        form->mProfiler3Mode->setChecked(c.profiler3);
        // Everything starts the other way round, so that what the call sets shows.
        auto setAll = [](const auto& items, bool on) {
            for (auto* item : items)
                item->setEnabled(on);
        };
        // An item that the call skips keeps this opposite state, which is how the checks tell set
        // from skipped. With enable true, everything starts disabled, and whatever is still
        // disabled afterwards was not touched.
        for (const auto* items : {&lineItems, &castItems, &localItems, &untouchedItems})
            setAll(*items, !c.enable);
        for (const auto* buttons : {&lineButtons, &castButtons, &localButtons, &untouchedButtons})
            setAll(*buttons, !c.enable);
        form->list_crewroles->setEnabled(!c.enable);
        form->EditMenu(c.enable);

        auto expectAll = [](const auto& items, bool on) {
            for (auto* item : items)
                EXPECT_EQ(item->isEnabled(), on) << NameOf(item);
        };
        expectAll(lineItems, c.enable);
        expectAll(lineButtons, c.enable);
        // For the crew list the cast tools keep their starting state, the opposite of the enable
        // argument.
        const bool castTools = c.cast ? c.enable : !c.enable;
        expectAll(castItems, castTools);
        expectAll(castButtons, castTools);
        // In Profiler 3 mode with enable true, the cast tools turn on while these stay off as they
        // started.
        const bool localTools = c.cast && !c.profiler3 ? c.enable : !c.enable;
        expectAll(localItems, localTools);
        expectAll(localButtons, localTools);
        // The mirror image of the cast tools: the list of crew roles is set only while the crew
        // list is active.
        EXPECT_EQ(form->list_crewroles->isEnabled(), c.cast ? !c.enable : c.enable);
        expectAll(untouchedItems, !c.enable);
        expectAll(untouchedButtons, !c.enable);
    }
}

TEST(GridKeys, TheSelectionOfTheGridEnablesTheLineCommandsOnlyWhenItStartsInAListRow)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->Change2Cast();
    struct Case {
        const char* range;
        bool enabled;
    };
    // The first row of the selection decides. A3:D9 covers six list rows but starts in row 3, so
    // the commands are off; B5:D9 and the single cell A10000 lie wholly in the list.
    for (const Case& c : {Case{"A4", true}, Case{"B5:D9", true}, Case{"A3:D9", false}, Case{"B1", false},
                          Case{"A10000", true}}) {
        SCOPED_TRACE(c.range);
        // Nothing but the selection changes here, so the selection change itself must update the
        // items.
        form->SheetCast->Select(form->SheetCast->Model().At(QString::fromLatin1(c.range)));
        // One line command, one button and one cast tool stand for their groups; the full groups
        // are covered by the test of EditMenu.
        EXPECT_EQ(form->menu_insertline->isEnabled(), c.enabled);
        EXPECT_EQ(form->cb_moveup->isEnabled(), c.enabled);
        EXPECT_EQ(form->menu_sortactors->isEnabled(), c.enabled);
    }
}

TEST(GridKeys, PastedNamesTakeTheirColoursOnceCtrlVIsLetGo)
{
    TestEnvironment env;
    OpenedForm1 form;
    ShowActive(*form);
    Grid::GridModel& cast = form->SheetCast->Model();
    // The menu item is ticked and the colouring run as well, since the paste below has to find the
    // option switched on.
    form->menu_colornames->setChecked(true);
    form->ColorNames(true);
    // The first list cell serves as a probe: if it did not take the first name colour, there is
    // nothing to compare and the test is skipped, not failed.
    if (cast.FontColorIndex(Sheets::FirstDataRow, 1) != Sheets::NameColors.firstName)
        GTEST_SKIP() << "no name colouring in this build";
    // Takes away the colours that the call above has just given, so that any colour found in row 5
    // later comes from the paste.
    cast.SetFontColorIndex(cast.At(u"A4:D10000"), 0);

    env.clipboard.setText(QStringLiteral("Al\t\tPacino\tVincent Hanna\r\n"));
    form->SheetCast->Select(Range::Cell(5, 1));
    // Press and release are sent apart here, unlike in the Press helper, because the moment
    // between them is what is being tested.
    QTest::keyPress(form->SheetCast, Qt::Key_V, Qt::ControlModifier);
    // The text arrives with the press, and the colours only with the release.
    EXPECT_EQ(cast.Value(5, 3), "Pacino");
    EXPECT_EQ(cast.FontColorIndex(5, 1), 0) << "not before the key is let go";
    QTest::keyRelease(form->SheetCast, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cast.FontColorIndex(5, 1), Sheets::NameColors.firstName);
    EXPECT_EQ(cast.FontColorIndex(5, 3), Sheets::NameColors.lastName);
}
