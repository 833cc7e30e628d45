/*
 * Drives a GridView with simulated keys, clicks, wheel turns and focus changes inside a real,
 * active window, and compares the model, the selection, the scroll position and even painted
 * pixels. Tests assign their own functions to the grid's handler members, which record calls,
 * rewrite values or cancel the action. The first fixture builds the window and sends keys to
 * whichever widget has the focus; the second adds a list layout with frozen rows and an exact cell
 * area width. Cells are counted from 1 in ranges and the model's own calls, but from 0 in Qt's
 * indexes and header sections.
 */
#include "platform/grid_view.h"

#include "common/fake_services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

using Grid::GridView;
using Grid::Range;

namespace {

// A window with a text box before the grid, shown and active, as the grid lives on the main window.
class GridViewTest : public ::testing::Test {
protected:
    // Leaves the focus in the text box, so that FocusGrid is a real move into the grid and the
    // focus tests can count from zero.
    void SetUp() override
    {
        window.resize(600, 400);
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        grid = new GridView(&window);
        layout->addWidget(other);
        layout->addWidget(grid);
        window.show();
        window.activateWindow();
        // Focus changes take effect only in an active window. A failure here is fatal in SetUp, so
        // the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // Keys go where a user's keys would: to the widget with the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With no focus widget the grid itself gets the key, so the target is never null.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
        QString text;
        // A letter carries its character unless Ctrl or Alt is held: Key_B gives "b", and "B" with
        // Shift. Other keys are sent without text, so they act as commands and insert nothing.
        if (key >= Qt::Key_A && key <= Qt::Key_Z && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            text = QChar(key - Qt::Key_A + ((modifiers & Qt::ShiftModifier) ? 'A' : 'a'));
        QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
        // The press may have opened or closed the cell editor, so the release goes to the widget
        // that has the focus now, as it would from a keyboard.
        if (QApplication::focusWidget())
            target = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
    }
    // Sends the text one character at a time and looks up the focus each time: the first character
    // opens the editor, and the following ones go into it.
    void Type(const QString& text)
    {
        for (QChar c : text) {
            // A character such as é has no key assigned here; the text sent with the event is what
            // gets inserted.
            Qt::Key key = Qt::Key_unknown;
            if (c.unicode() < 128 && c.isLetterOrNumber())
                key = Qt::Key(c.toUpper().unicode());
            else if (c == u' ')
                key = Qt::Key_Space;
            else if (c == u'\'')
                key = Qt::Key_Apostrophe;
            const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, QString(c), modifiers);
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, QString(c), modifiers);
        }
    }
    // The pending events are run as well, so that focus work the grid may have queued is finished
    // before the test goes on.
    void FocusGrid()
    {
        grid->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // Parent of the text box and the grid, so it deletes both; the two pointers below own nothing.
    QWidget window;
    QLineEdit* other = nullptr;
    GridView* grid = nullptr;
};

} // namespace

TEST_F(GridViewTest, StartEditCanRefuseAndTheEditorShowsTheCellAsTheHandlerLeftIt)
{
    std::vector<Range> started;
    // Refuses columns from 5 on. For a cell holding "7" it changes the model while the edit is
    // starting, so the test can see whether the editor reads the cell before or after the handler.
    grid->StartEdit = [&](const Range& cell, const QString& initial, bool& cancel) {
        started.push_back(cell);
        if (cell.Column() >= 5)
            cancel = true;
        else if (initial == "7")
            grid->Model().SetValue(cell.Row(), cell.Column(), "8");
    };
    FocusGrid();
    grid->Select(Range::Cell(4, 5));
    Key(Qt::Key_X);
    // The refused key is swallowed: no editor opens and the x does not reach the cell.
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Model().Value(4, 5), "");

    grid->Model().SetValue(2, 2, "7");
    grid->Select(Range::Cell(2, 2));
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->IsEditing());
    // The editor shows the handler's "8", not the "7" that was there when F2 was pressed. The
    // caret stands behind it with nothing selected, so typing 5 gives "85".
    EXPECT_EQ(grid->Editor()->text(), "8");
    EXPECT_FALSE(grid->Editor()->hasSelectedText());
    EXPECT_EQ(grid->Editor()->cursorPosition(), 1);
    Type("5");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Model().Value(2, 2), "85");
    // The refused start is counted too, because the handler is asked before the grid knows whether
    // the edit may begin.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1], Range::Cell(2, 2));
}

TEST_F(GridViewTest, TypingReplacesTheCellAndF2AppendsAtTheEnd)
{
    FocusGrid();
    grid->Model().SetValue(4, 1, "Andr");
    grid->Select(Range::Cell(4, 1));
    Key(Qt::Key_F2);
    // The key event carries no known key code here, only the character, and must still be inserted
    // at the end of "Andr".
    Type(QStringLiteral("é"));
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Model().Value(4, 1), QStringLiteral("André"));

    grid->Model().SetValue(5, 1, "old");
    grid->Select(Range::Cell(5, 1));
    // Typing on a cell without F2 discards "old". The leading apostrophe is the key that opens the
    // edit and has to be kept as part of the text.
    Type("'t Hooft");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Model().Value(5, 1), "'t Hooft");
}

TEST_F(GridViewTest, EndEditStoresTheFinalValueAsRewrittenAndEscStoresNothing)
{
    std::vector<bool> accepts;
    bool keepOpen = false;
    // The value comes by reference, and what the handler leaves in it is stored. "Smithson  "
    // loses its two spaces, is cut to five characters and ends up as "Smith".
    grid->EndEdit = [&](bool accept, QString& value, bool& cancel) {
        accepts.push_back(accept);
        while (value.endsWith(u' '))
            value.chop(1);
        value = value.left(5);
        cancel = keepOpen;
    };
    FocusGrid();
    grid->Select(Range::Cell(4, 3));
    Type("Smithson  ");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Model().Value(4, 3), "Smith");

    grid->Model().SetValue(5, 3, "keep");
    grid->Select(Range::Cell(5, 3));
    Type("typed");
    // The handler runs for Esc as well, with accept false, and the cell keeps what it held before.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Model().Value(5, 3), "keep");

    // From here the handler cancels the end of the edit: the editor stays open, the active cell
    // does not move down and the model is not written.
    keepOpen = true;
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(5, 3));
    EXPECT_EQ(grid->Model().Value(5, 3), "keep");
    keepOpen = false;
    EXPECT_TRUE(grid->CommitEdit());  // a command ends the edit before it runs
    EXPECT_EQ(grid->Model().Value(5, 3), "x");
    // Return, Esc, the refused Return and CommitEdit make four calls. The refused one also arrives
    // with accept true, since it was the handler that stopped it.
    EXPECT_EQ(accepts, (std::vector<bool>{true, false, true, true}));
}

TEST_F(GridViewTest, BeforeKeyDownReportsKeyCodesWithTheExactShiftStateAndCanStopTheKey)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
        int shift;
    };
    // The shift state is a sum: Shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3. Backtab is
    // reported as the Tab code 9 with Shift, and the keypad flag on Delete does not count.
    const Case cases[] = {
        {Qt::Key_E, Qt::ControlModifier, 69, 2},
        {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, 69, 3},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9, 1},
        {Qt::Key_Down, Qt::AltModifier, 40, 4},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::KeypadModifier, 46, 2},
        {Qt::Key_Insert, Qt::ControlModifier, 45, 2},
        {Qt::Key_F9, Qt::NoModifier, 120, 0},
        {Qt::Key_F2, Qt::ShiftModifier, 113, 1},
        {Qt::Key_F16, Qt::NoModifier, 127, 0},
        {Qt::Key_V, Qt::ControlModifier, 86, 2},
    };
    std::vector<std::pair<int, int>> seen;
    grid->BeforeKeyDown = [&](int code, int shift, bool& cancel) {
        if (code >= 16 && code <= 18)  // the modifier keys themselves, pressed first
            return;
        seen.emplace_back(code, shift);
        // Stops the grid's own reaction, which the unchanged active cell and the KeyDown count of
        // zero confirm below.
        cancel = true;
    };
    int keyDowns = 0;
    // Adds one for each key that is not a modifier; the comparison yields 0 or 1.
    grid->KeyDown = [&](int code, int) { keyDowns += code < 16 || code > 18; };
    FocusGrid();
    grid->Select(Range::Cell(7, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        seen.clear();
        Key(c.key, c.modifiers);
        // One press must lead to one report, even though a key event can pass through several
        // widgets on its way.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], std::make_pair(c.code, c.shift));
    }
    EXPECT_EQ(keyDowns, 0);
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(7, 1));  // the cancelled Shift+Tab did not move

    // Not cancelled: the grid moves first, then KeyDown runs.
    grid->BeforeKeyDown = nullptr;
    Range atKeyDown;
    // Notes the active cell at the moment of the call. Down from row 7 must already read row 8, or
    // handlers that act on the new cell would work on the old one.
    grid->KeyDown = [&](int code, int shift) {
        if (code == 40 && shift == 0)
            atKeyDown = grid->ActiveCell();
    };
    // The first key sent with BeforeKeyDown removed, so an empty handler must also be accepted by
    // the grid.
    Key(Qt::Key_Down);
    EXPECT_EQ(atKeyDown, Range::Cell(8, 1));
}

TEST_F(GridViewTest, EnterCommitsAndMovesDownTabMovesWithoutWrappingAndKeyDownSeesTheMove)
{
    std::vector<Range> afterEnter;
    // Receives Return also when the cell editor had the focus, and by then the entry is stored and
    // the active cell has moved.
    grid->KeyDown = [&](int code, int shift) {
        if (code == 13)
            afterEnter.push_back(grid->ActiveCell());
    };
    FocusGrid();
    grid->Select(Range::Cell(1, 2));
    Type("Title");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Model().Value(1, 2), "Title");
    Key(Qt::Key_Return);  // not editing
    // The first Return ends the edit in row 1 and moves to row 2, the second just moves on to row
    // 3.
    EXPECT_EQ(afterEnter, (std::vector<Range>{Range::Cell(2, 2), Range::Cell(3, 2)}));
    Type("in place");
    Key(Qt::Key_Return, Qt::AltModifier);  // ends the edit without moving
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Model().Value(3, 2), "in place");
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(3, 2));

    grid->Select(Range::Cell(4, 3));
    Type("x");
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->Model().Value(4, 3), "x");
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 4));
    // Qt would normally use Tab to leave for the next widget; the grid has to keep it for moving
    // between cells.
    EXPECT_EQ(QApplication::focusWidget(), grid);  // Tab stays in the grid
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 3));

    // With column 4 hidden, the next visible cell to the right of column 3 is in column 5.
    grid->Model().SetColumnHidden(4, true);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 5));  // over the hidden column

    // At the last column Tab stays put and does not go on to the next row; Shift+Tab at the first
    // column behaves the same way.
    grid->Select(Range::Cell(4, 26));
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 26));
    grid->Select(Range::Cell(4, 1));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 1));
    // The focus has not passed to the text box either, although there was no cell left to move to.
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(GridViewTest, ShiftArrowsExtendTheSelectionAroundTheActiveCell)
{
    std::vector<std::pair<Range, Range>> changes;  // (new, old)
    // Runs before the new selection is in force, so Selection() still returns the old one and both
    // can be stored as a pair.
    grid->SelectionChanging = [&](const Range& next) { changes.emplace_back(next, grid->Selection()); };
    FocusGrid();
    grid->Select(Range::Cell(5, 1));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), Range::Block(4, 1, 5, 1));
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(5, 1));  // the active cell is the selection's bottom row
    // Widens the block by a column while keeping the row added before: the selection grows from
    // the fixed active cell A5.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), Range::Block(4, 1, 5, 2));
    // The plain Select counts too, followed by the two extensions.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1], std::make_pair(Range::Block(4, 1, 5, 1), Range::Cell(5, 1)));

    grid->Activate(Range::Cell(4, 2));  // inside: the selection stays
    EXPECT_EQ(grid->Selection(), Range::Block(4, 1, 5, 2));
    // A cell outside the selection replaces it, so the active cell is inside the selection again.
    grid->Activate(Range::Cell(9, 1));
    EXPECT_EQ(grid->Selection(), Range::Cell(9, 1));
}

// The handlers stand for the user entering and leaving the grid. Qt also moves the focus for
// editors, menus, dialogs and window changes, and each of these is tried in turn while the counts
// must stand still.
TEST_F(GridViewTest, GotFocusOnlyForRealFocusMovesIntoTheGrid)
{
    int got = 0, lost = 0;
    grid->GotFocus = [&] { ++got; };
    grid->LostFocus = [&] { ++lost; };

    FocusGrid();
    EXPECT_EQ(got, 1);

    // The grid's own editor opening and closing.
    Key(Qt::Key_F2);
    // The editor is a separate widget that takes the Qt focus from the grid, yet for the handlers
    // the grid has not been left.
    ASSERT_TRUE(grid->IsEditing());
    Key(Qt::Key_Escape);
    Type("a");
    Key(Qt::Key_Return);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 0);

    // A pop-up menu opening and closing.
    QMenu menu(&window);
    menu.addAction("item");
    // popup returns at once, unlike exec, so the menu can be closed by the next lines.
    menu.popup(grid->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    menu.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(got, 1);

    // A message box taking the focus and giving it back.
    QMessageBox box(QMessageBox::Information, "t", "m", QMessageBox::Ok, &window);
    box.show();
    box.activateWindow();
    // Waits until the box is really active; otherwise the focus might never have left the window
    // and the counts below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    // Qt has given the focus back to the grid, so a focus event did arrive and was deliberately
    // not reported.
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 0);

    // Another window active, then this one again.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Leaving for another window and returning is no new entry into the grid, although the focus
    // was gone in between.
    EXPECT_EQ(got, 1);

    // Real moves: to the text box and back, by code and by a click.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
    // A click on the viewport must count as entering the grid, the same as setFocus on the grid
    // itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    EXPECT_EQ(got, 2);
}

TEST_F(GridViewTest, LeavingTheGridCommitsTheOpenEdit)
{
    FocusGrid();
    grid->Select(Range::Cell(4, 1));
    Type("typed");
    ASSERT_TRUE(grid->IsEditing());
    // No Return is sent: losing the focus to another control has to store the open entry by
    // itself, before setFocus returns.
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Model().Value(4, 1), "typed");
}

TEST_F(GridViewTest, ClaimedKeysWinOverTheWindowsShortcutsAlsoWhileEditing)
{
    int menuRuns = 0;
    QAction exportAction("Export", &window);
    // The same key is wanted by the window's action and by the grid's handler, and the two
    // counters show who got it.
    exportAction.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    window.addAction(&exportAction);
    QObject::connect(&exportAction, &QAction::triggered, [&] { ++menuRuns; });
    int gridRuns = 0;
    grid->BeforeKeyDown = [&](int code, int shift, bool& cancel) {
        if (code == 69 && shift == 2) {
            ++gridRuns;
            // The handler ends the edit itself, so that an action run by this key finds the typed
            // text in the model.
            grid->CommitEdit();
            cancel = true;
        }
    };
    FocusGrid();
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(menuRuns, 1);  // not claimed: the window's shortcut takes it
    EXPECT_EQ(gridRuns, 0);

    // A claim names code and shift state together, in the values BeforeKeyDown reports. Without
    // the claim the window's shortcut is served first and the handler does not see the key.
    grid->SetClaimedKeys({Grid::KeyWithShift(69, 2)});
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(gridRuns, 1);
    EXPECT_EQ(menuRuns, 1);

    grid->Select(Range::Cell(4, 1));
    Type("Jo");
    // Now the cell editor has the focus, and the claimed key must still reach the grid's handler
    // and not the window's action.
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(gridRuns, 2);
    EXPECT_EQ(menuRuns, 1);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Model().Value(4, 1), "Jo");
    Key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);  // another key: neither
    // Two grid runs and one menu run are unchanged: the claim for Ctrl+E does not cover
    // Ctrl+Shift+E.
    EXPECT_EQ(gridRuns + menuRuns, 3);
}

TEST_F(GridViewTest, MouseAndContextMenuEventsReportButtonShiftAndPosition)
{
    std::vector<std::array<int, 4>> downs;
    grid->MouseDown = [&](int button, int shift, int x, int y) { downs.push_back({button, shift, x, y}); };
    int menus = 0;
    grid->BeforeContextMenu = [&](int, int, bool& cancel) {
        ++menus;
        cancel = true;
    };
    const QPoint inViewport(40, 25);
    // The handler reports positions relative to the whole grid, while the click is given relative
    // to the viewport, which the headers push down and to the right.
    const QPoint inGrid = grid->viewport()->mapTo(grid, inViewport);
    QTest::mousePress(grid->viewport(), Qt::MiddleButton, Qt::ControlModifier, inViewport);
    QTest::mouseRelease(grid->viewport(), Qt::MiddleButton, Qt::ControlModifier, inViewport);
    ASSERT_EQ(downs.size(), 1u);
    // The middle button arrives as 4, and Ctrl as 2 in the same shift sum the key handlers use.
    EXPECT_EQ(downs[0], (std::array<int, 4>{4, 2, inGrid.x(), inGrid.y()}));
    QContextMenuEvent context(QContextMenuEvent::Mouse, inViewport, grid->viewport()->mapToGlobal(inViewport));
    // Sent straight to the viewport, where a real request for a context menu over a cell would
    // arrive.
    QCoreApplication::sendEvent(grid->viewport(), &context);
    EXPECT_EQ(menus, 1);
}

TEST_F(GridViewTest, ColumnsTakeTheirWidthsFromTheModelInCharacterUnits)
{
    auto& m = grid->Model();
    m.SetColumnWidth(2, 20);
    // Model column 2 is Qt section 1. The pixel width depends on the font's widest digit, so it is
    // computed and not written as a number.
    EXPECT_EQ(grid->columnWidth(1), Grid::CharsToPixels(20, grid->MaxDigitWidth()));
    // Width 0 hides the column without forgetting the 20, which is why showing it again brings
    // back the same pixel width.
    m.SetColumnWidth(2, 0);
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_DOUBLE_EQ(m.ColumnWidth(2), 20);
    m.SetColumnHidden(2, false);
    EXPECT_EQ(grid->columnWidth(1), Grid::CharsToPixels(20, grid->MaxDigitWidth()));
    // A width dragged in the header comes back to the model in characters.
    grid->horizontalHeader()->resizeSection(2, Grid::CharsToPixels(30, grid->MaxDigitWidth()));
    // Thirty characters turned into pixels and back must give exactly 30, so that resizing does
    // not make stored widths drift.
    EXPECT_DOUBLE_EQ(m.ColumnWidth(3), 30);
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Frozen rows are drawn by a second table laid over the viewport, so positions, hit tests and
// scrolling all have to allow for it.
TEST_F(GridViewTest, FrozenRowsStayOnTopWhileTheListScrolls)
{
    grid->SetFrozenRows(3);
    FocusGrid();
    grid->Select(Range::Cell(5000, 1));
    // Makes sure the grid has scrolled at all; unscrolled, row 1 would be at the top anyway.
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);
    const QModelIndex b1 = grid->Model().index(0, 1);
    EXPECT_EQ(grid->visualRect(b1).top(), 0);
    // The band that draws them shows row 1 at its top although the current cell is far below.
    const auto bands = grid->viewport()->findChildren<QTableView*>();
    ASSERT_EQ(bands.size(), 1);
    EXPECT_TRUE(bands[0]->isVisible());
    EXPECT_EQ(bands[0]->rowAt(0), 0);
    // Position to cell must agree with cell to position: the point where B1 is shown has to lead
    // back to B1, not to the scrolled row behind the band.
    EXPECT_EQ(grid->indexAt(QPoint(grid->visualRect(b1).center())), b1);
    // The selected row is below the band, not under it.
    const QRect selected = grid->visualRect(grid->Model().index(4999, 0));
    // The band covers the height of three rows, so a selected cell has to start at or below that
    // line to be seen.
    EXPECT_GE(selected.top(), 3 * grid->rowHeight(0));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    // Two steps up from row 5000 lead to row 4998, index 4997. Moving towards the band must scroll
    // early enough that the cell does not slip under it.
    EXPECT_GE(grid->visualRect(grid->Model().index(4997, 0)).top(), 3 * grid->rowHeight(0));
}

TEST_F(GridViewTest, CopyCutAndPasteMoveBlocksAsTabbedLinesThroughTheClipboardService)
{
    MemoryClipboard clipboard;
    // A marker on the system clipboard; it must still be there at the end, since copying goes
    // through the clipboard service instead.
    QGuiApplication::clipboard()->setText("system text");
    auto& m = grid->Model();
    m.PutBlock(4, 1, {{"a", "b"}, {"c", "'d"}});
    FocusGrid();
    grid->Select(m.At(u"A4:B5"));
    Key(Qt::Key_C, Qt::ControlModifier);
    // Tabs separate the cells and each row ends with CR LF, the last one included. The leading
    // apostrophe of 'd is ordinary text.
    EXPECT_EQ(clipboard.text(), "a\tb\r\nc\t'd\r\n");
    grid->Select(Range::Cell(10, 2));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m.GetBlock(m.At(u"B10:C11")), (std::vector<QStringList>{{"a", "b"}, {"c", "'d"}}));
    // The selection grows from the single target cell to the block that was pasted.
    EXPECT_EQ(grid->Selection(), m.At(u"B10:C11"));
    grid->Select(m.At(u"A4:A5"));
    grid->CutSelection();
    EXPECT_EQ(m.Value(4, 1), "");
    EXPECT_EQ(clipboard.text(), "a\r\nc\r\n");

    // Inside the editor: the selected text out, one line of the clipboard in.
    grid->Select(Range::Cell(12, 1));
    Type("Smith");
    // Three characters from position 1 of "Smith" are "mit". With the editor open, the copy takes
    // this text and not the cell.
    grid->Editor()->setSelection(1, 3);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "mit");
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid->Editor()->text(), "Sh");
    // The editor has one line, so the paste stops at the line break: "ee" goes in at the caret
    // between S and h, which gives "Seeh".
    clipboard.setText("ee\r\nnext row\r\n");
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(m.Value(12, 1), "Seeh");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "system text");
}

TEST_F(GridViewTest, FindActivatesTheNextCellHoldingTheText)
{
    auto& m = grid->Model();
    m.SetValue(1, 2, "Enter Title here");
    m.SetValue(9997, 3, "Last Name");
    grid->Select(Range::Cell(4, 1));
    // Ignores case and finds "Last Name" far below the start cell. The same text with matching
    // case, two lines down, finds nothing.
    EXPECT_TRUE(grid->FindNext("name", false));
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(9997, 3));
    EXPECT_FALSE(grid->FindNext("name", true));
    // The only match lies above the active cell, so the search has to go past the end of the sheet
    // and start again at the top.
    EXPECT_TRUE(grid->FindNext("Title", true));
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(1, 2));
    EXPECT_FALSE(grid->FindNext("absent", false));
    // A failed search leaves the active cell where the last hit put it.
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(1, 2));
}

namespace {

// A grid set up as a list: three frozen title rows, headings in row 3, list columns of 145, 145, 145 and 285
// pixels (720 in all) and a cell area 5 pixels narrower than that, as at the main window's default size.
class GridListTest : public GridViewTest {
protected:
    void SetUp() override
    {
        // Has to come first, because the grid and its model do not exist before it.
        GridViewTest::SetUp();
        auto& m = grid->Model();
        m.PutBlock(3, 1, {{"First Name", "Middle Name", "Last Name", "Role"}});
        m.SetValue(1, 1, "Title");
        m.SetColumnWidth(m.At(u"A:C"), 20);
        m.SetColumnWidth(4, 40);
        grid->SetFrozenRows(3);
        // Done last, so that the cell area is measured with the columns and frozen rows already in
        // place.
        SetCellAreaWidth(715);
    }
    // Resizes the window by the difference between the wanted and the present width, because
    // headers and margins take a share that depends on the style. If the cell area is 560 wide and
    // 715 is wanted, the window grows by 155. Events are run before and after, so that the layout
    // has settled when it is measured.
    void SetCellAreaWidth(int width)
    {
        QCoreApplication::processEvents();
        window.resize(window.width() + width - grid->viewport()->width(), window.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(grid->viewport()->width(), width);
    }
    // Turns one-based row and column into the zero-based index Qt expects; the rectangle is in
    // viewport coordinates.
    QRect CellRect(int row, int column) const { return grid->visualRect(grid->Model().index(row - 1, column - 1)); }
    // The cell has to lie completely inside the viewport; a partly visible one counts as out of
    // view.
    bool InView(int row, int column) const { return grid->viewport()->rect().contains(CellRect(row, column)); }
    void ClickCell(int row, int column)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellRect(row, column).center());
    }
    void ClickHeader(QHeaderView* header, int section)
    {
        // Clicks the middle of the section, away from its borders, where a press would begin a
        // resize. The section is zero-based, so 61 is row 62.
        const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        const QPoint at = header->orientation() == Qt::Vertical ? QPoint(header->width() / 2, middle)
                                                                 : QPoint(middle, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void Wheel(int notches)
    {
        // Positive notches scroll down: Qt counts 120 units for one wheel step, and negative
        // values turn the wheel towards the user.
        const QPoint at = grid->viewport()->rect().center();
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid->viewport(), &wheel);
        QCoreApplication::processEvents();
    }
    // Gives null when no band exists, as value() returns a default for a missing list entry.
    QTableView* Band() const { return grid->viewport()->findChildren<QTableView*>().value(0); }
    int Across() const { return grid->horizontalScrollBar()->value(); }
    int Down() const { return grid->verticalScrollBar()->value(); }
};

} // namespace

TEST_F(GridListTest, AllListColumnsStayInViewAndTheGridScrollsSidewaysOnlyForColumnsOutOfView)
{
    struct Case {
        const char* name;
        bool lastInE;  // the crew's localized column E shown in place of D
    };
    // The second round hides D and puts a heading in E, so the list still has four visible columns
    // of the same widths.
    for (const Case c : {Case{"D last", false}, Case{"E last, D hidden", true}}) {
        SCOPED_TRACE(c.name);
        auto& m = grid->Model();
        const int last = c.lastInE ? 5 : 4;
        m.SetValue(3, 5, c.lastInE ? "Localized" : "");
        m.SetColumnWidth(5, c.lastInE ? 40 : 8.43);
        m.SetColumnHidden(4, c.lastInE);
        QCoreApplication::processEvents();
        // The end of the list follows the headings in row 3: with E3 filled it is column 5, with
        // E3 empty it is column 4.
        EXPECT_EQ(grid->LastListColumn(), last);

        FocusGrid();
        ClickCell(4, 1);
        Type("Tom");
        for (int i = 0; i < 3; ++i)
            Key(Qt::Key_Tab);
        EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, last));
        // The four columns need 720 pixels and the area has 715, yet reaching the last one must
        // not scroll the first one out.
        EXPECT_EQ(Across(), 0);
        for (int column : {1, 2, 3, last})
            EXPECT_TRUE(InView(4, column)) << column;
        EXPECT_TRUE(InView(1, 1));
        // The last list column ends at the edge; its stored width stays.
        EXPECT_EQ(CellRect(4, last).right() + 1 + 1, grid->viewport()->width());
        // The column is merely shown narrower to fit; the width in the model must not change with
        // the window.
        EXPECT_DOUBLE_EQ(m.ColumnWidth(last), 40);

        Key(Qt::Key_Right);  // beyond the list: out of view, so the grid scrolls
        EXPECT_GT(Across(), 0);
        EXPECT_TRUE(InView(4, last + 1));
        // Four steps lead back from the column after the list through the last, third and second
        // to the first, and the grid must scroll back with them.
        for (int i = 0; i < 4; ++i)
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 1));
        EXPECT_EQ(Across(), 0);
        EXPECT_TRUE(InView(4, 1));
        // Emptied so that the next round starts with the same blank cell.
        m.SetValue(4, 1, "");
    }
    // A wider window: the last column reaches the edge, the list is still whole in view.
    SetCellAreaWidth(900);
    // The loop has left E as the last list column, so that is the one expected to stretch to the
    // new edge.
    grid->Select(Range::Cell(4, 5));
    EXPECT_EQ(Across(), 0);
    EXPECT_EQ(CellRect(4, 5).right() + 2, 900);
}

TEST_F(GridListTest, SelectingRowsColumnsOrEverythingKeepsTheViewWithTheActiveCellTopLeft)
{
    FocusGrid();
    grid->Select(Range::Cell(60, 1));
    Key(Qt::Key_Up);
    // The scroll position to compare with later. The next line requires it to be above zero, or an
    // unwanted jump to the top would go unnoticed.
    const int down = Down();
    ASSERT_GT(down, 0);

    ClickHeader(grid->verticalHeader(), 61);
    // A whole row covers 26 columns, and the active cell is its first one. Bringing the far end of
    // the row into view would scroll sideways, which is checked below.
    EXPECT_EQ(grid->Selection(), Range::Block(62, 1, 62, 26));
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(62, 1));
    EXPECT_EQ(Across(), 0);
    EXPECT_EQ(Down(), down);

    ClickHeader(grid->horizontalHeader(), 1);
    EXPECT_EQ(grid->Selection(), Range::Block(1, 2, 10000, 2));
    // The active cell is in row 1, which the frozen rows show anyway, so there is no reason to
    // scroll up.
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(1, 2));
    EXPECT_EQ(Across(), 0);
    EXPECT_EQ(Down(), down);

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->Selection(), grid->Model().All());
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(1, 1));
    EXPECT_EQ(Across(), 0);
    EXPECT_EQ(Down(), down);

    // Dragging down the row header follows the rows only.
    QHeaderView* rows = grid->verticalHeader();
    const int y = rows->sectionViewportPosition(65) + 5;  // row 66
    QTest::mousePress(rows->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    // Moves by the height of one section, so the drag ends five pixels into row 67 and selects two
    // rows.
    QTest::mouseMove(rows->viewport(), QPoint(10, y + rows->sectionSize(65)));
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, y + rows->sectionSize(65)));
    EXPECT_EQ(grid->Selection(), Range::Block(66, 1, 67, 26));
    EXPECT_EQ(Across(), 0);
}

TEST_F(GridListTest, AnEditorScrolledUnderTheFrozenRowsIsCoveredByThem)
{
    FocusGrid();
    ClickCell(12, 1);
    Type("Gary");
    Wheel(3);
    ASSERT_TRUE(grid->IsEditing());
    ASSERT_GT(Down(), 0);
    QLineEdit* editor = grid->Editor();
    const QRect band = Band()->geometry();
    // The editor must really reach into the band's area, or the stacking order would make no
    // visible difference.
    ASSERT_TRUE(band.intersects(editor->geometry()));
    // Stacked under the band (children run from the bottom of the stack to its top).
    const QObjectList stack = grid->viewport()->children();
    // A later position in the list of children means painted on top, so the band hides the part of
    // the editor that has scrolled under it.
    EXPECT_GT(stack.indexOf(Band()), stack.indexOf(editor));
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Model().Value(12, 1), "Gary");

    // An editor of a frozen row lies on the band.
    grid->Select(Range::Cell(1, 2));
    Type("Title");
    ASSERT_GT(Down(), 0);
    // Fetched again, as this edit need not use the same editor widget as the one before.
    editor = grid->Editor();
    const QObjectList frozenStack = grid->viewport()->children();
    // The reverse order of the first case: row 1 is drawn by the band, so an editor beneath it
    // could not be seen.
    EXPECT_GT(frozenStack.indexOf(editor), frozenStack.indexOf(Band()));
    EXPECT_TRUE(Band()->geometry().contains(editor->geometry()));
}

TEST_F(GridListTest, FrozenRowsFollowTheColumnsAtEveryScrollPosition)
{
    FocusGrid();
    // The far right, the middle and the first column follow each other, so the band has to keep up
    // with scrolling in both directions.
    for (const Range& cell : {Range::Cell(5, 26), Range::Cell(300, 13), Range::Cell(40, 6), Range::Cell(900, 1)}) {
        SCOPED_TRACE(Grid::AddressOf(cell).toStdString());
        grid->Select(cell);
        Wheel(3);
        ASSERT_TRUE(Band()->isVisible());
        // Runs over the columns at present in view, from the left edge to the right; each must
        // begin at the same pixel in the band as in the grid.
        for (int column = grid->columnAt(0); column >= 0 && column <= grid->columnAt(grid->viewport()->width() - 1);
             ++column)
            EXPECT_EQ(Band()->columnViewportPosition(column), grid->columnViewportPosition(column)) << column;
    }
}

TEST_F(GridListTest, CtrlHomeShowsTheTopAndEndKeysGoToTheListsLastColumnAndRow)
{
    auto& m = grid->Model();
    for (int row = 4; row <= 40; ++row)
        m.SetValue(row, 3, "Name");
    // Row 41 is filled only in column 1 and the rows above only in column 3, so the end of the
    // list has to be found across columns.
    m.SetValue(41, 1, "Last");
    FocusGrid();
    grid->Select(Range::Cell(500, 3));
    ASSERT_GT(Down(), 0);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(1, 1));
    // Going to A1 alone would not need to scroll, since frozen row 1 is always in view; the grid
    // must still return to the top so that row 4 shows.
    EXPECT_EQ(Down(), 0);
    EXPECT_TRUE(InView(4, 1));

    grid->Select(Range::Cell(7, 2));
    Key(Qt::Key_End);
    // Column 4 holds nothing in row 7, so End follows the headings and not the filled cells of the
    // row.
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(7, 4));
    Key(Qt::Key_End, Qt::ControlModifier);
    // Combines the last filled row with the last list column; the cell at D41 is itself empty.
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(41, 4));
    EXPECT_TRUE(InView(41, 4));
    EXPECT_EQ(Across(), 0);
    grid->Select(Range::Cell(9, 1));
    Key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), Range::Block(9, 1, 9, 4));
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(9, 1));

    // At the end of the list the last row ends at the bottom edge and the rows under the band are whole.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->rowViewportPosition(9999) + grid->rowHeight(9999), grid->viewport()->height());
    const int band = 3 * grid->rowHeight(0);
    // The row found at the first pixel under the band also starts at that pixel, so no row is cut
    // in half there.
    EXPECT_EQ(grid->rowViewportPosition(grid->rowAt(band)), band);
}

TEST_F(GridListTest, ArrowsEndATypedEntryAndMoveTheCaretInAnEditOfTheText)
{
    FocusGrid();
    grid->Select(Range::Cell(4, 2));
    Type("Tom");
    // An edit begun by typing treats arrows as moves between cells: "Tom" is stored and the active
    // cell goes right.
    Key(Qt::Key_Right);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Model().Value(4, 2), "Tom");
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 3));
    Type("x");
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Model().Value(4, 3), "x");
    EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 2));

    struct Start {
        const char* name;
        std::function<void()> open;
    };
    // Both ways of starting open the existing text for editing, where arrows belong to the caret.
    const Start starts[] = {
        {"F2", [&] { Key(Qt::Key_F2); }},
        {"double click", [&] { QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellRect(4, 2).center()); }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        grid->Select(Range::Cell(4, 2));
        start.open();
        ASSERT_TRUE(grid->IsEditing());
        Key(Qt::Key_Left);
        Key(Qt::Key_Left);
        EXPECT_TRUE(grid->IsEditing());
        // The caret starts behind "Tom" at 3, and two steps left bring it to 1.
        EXPECT_EQ(grid->Editor()->cursorPosition(), 1);
        Key(Qt::Key_Right);
        EXPECT_EQ(grid->Editor()->cursorPosition(), 2);
        // Leaves without storing, so the second way of starting finds the same text and cell.
        Key(Qt::Key_Escape);
        EXPECT_EQ(grid->ActiveCell(), Range::Cell(4, 2));
    }
}

TEST_F(GridListTest, SelectionIsALightTintAndLongTextRunsOnIntoEmptyCells)
{
    auto& m = grid->Model();
    m.SetValue(5, 1, "Bartholomew Christopherson-Montgomery");
    m.SetValue(6, 1, "Bartholomew Christopherson-Montgomery");
    m.SetValue(6, 2, "B");
    m.SetFontColor(Range::Cell(7, 1), 255);
    m.SetValue(7, 1, "Hans");
    // The active cell is A8, so that C8, sampled below, is selected without being the active one,
    // which may look different.
    grid->SelectWithActiveCell(Range::Block(7, 1, 8, 3), 8, 1);
    QCoreApplication::processEvents();
    // The cell rectangles are used directly as image positions, which fits a screen with a device
    // pixel ratio of 1.
    const QImage image = grid->viewport()->grab().toImage();
    // Counts pixels darker than mid grey. The rectangle is reduced at its sides, so that the grid
    // lines are not taken for text.
    auto darkPixels = [&](const QRect& rect) {
        int dark = 0;
        for (int y = rect.top() + 2; y < rect.bottom() - 1; ++y)
            for (int x = rect.left() + 2; x < rect.right() - 1; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    // Into the empty B5, not into the filled B6 beyond its own "B".
    EXPECT_GT(darkPixels(CellRect(5, 2)), 20);
    // The first 20 pixels hold the cell's own "B" and are left out. A few dark pixels are
    // tolerated, but text from A6 would give far more.
    EXPECT_LT(darkPixels(CellRect(6, 2).adjusted(20, 0, 0, 0)), 3);
    // A selected cell is a light tint, its red text stays red.
    const QColor selected = image.pixelColor(CellRect(8, 3).center());
    // The tint has to be light but still differ from the plain background, or the selection could
    // not be seen.
    EXPECT_GT(selected.lightness(), 180);
    EXPECT_NE(selected, grid->palette().color(QPalette::Base));
    bool red = false;
    const QRect hans = CellRect(7, 1);
    // Looks for one clearly red pixel in the first 40 columns of the cell, where the short name
    // stands, and stops at the first hit. Edge smoothing blends colours, so limits are used and
    // not an exact red.
    for (int x = hans.left(); x < hans.left() + 40 && !red; ++x)
        for (int y = hans.top(); y < hans.bottom() && !red; ++y) {
            const QColor c = image.pixelColor(x, y);
            red = c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_TRUE(red);
}

TEST_F(GridListTest, ABlockPastesAsRowsClippedAtTheListsLastColumnAndTheLastRow)
{
    MemoryClipboard clipboard;
    auto& m = grid->Model();
    FocusGrid();
    m.PutBlock(4, 1, {{"a1", "b1", "c1", "d1"}, {"a2", "b2", "c2", "d2"}, {"a3", "b3", "c3", "d3"}});
    // Read before the copy, so the pasted cells are compared with what the source held at the
    // start.
    const std::vector<QStringList> block = m.GetBlock(m.At(u"A4:D6"));

    // Three rows of four cells, copied and pasted elsewhere, are the same cells.
    grid->Select(m.At(u"A4:D6"));
    Key(Qt::Key_C, Qt::ControlModifier);
    grid->Select(Range::Cell(20, 1));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m.GetBlock(m.At(u"A20:D22")), block);
    EXPECT_EQ(grid->Selection(), m.At(u"A20:D22"));

    struct Case {
        const char* what;
        const char* clipboard;
        const char* at;
        const char* selected;  // the pasted block, as the grid selects it
        // The extra column shows whether a paste spilled over the right side of its block.
        std::vector<QStringList> cells;  // the cells of the block at `at`, one column wider than the list
    };
    // Two tabs in a row stand for an empty cell and must not close the gap. At D50 only the first
    // field of each line fits, so p and s are kept, and at row 10000 the second line has no row to
    // go to.
    const Case cases[] = {
        {"as a spreadsheet writes it", "Al\t\tPacino\tHanna\r\nRobert\t\tDe Niro\tMcCauley\r\n", "A30", "A30:D31",
         {{"Al", "", "Pacino", "Hanna", ""}, {"Robert", "", "De Niro", "McCauley", ""}}},
        {"rows of unequal length and no line end", "x\r\ny\tz", "B40", "B40:C41",
         {{"x", ""}, {"y", "z"}}},
        {"at the last column", "p\tq\tr\r\ns\tt\tu\r\n", "D50", "D50:D51", {{"p", ""}, {"s", ""}}},
        {"past the last row", "last\r\nbeyond\r\n", "A10000", "A10000", {{"last"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clipboard.setText(QString::fromLatin1(c.clipboard));
        const Range at = m.At(QString::fromLatin1(c.at));
        grid->Select(at);
        Key(Qt::Key_V, Qt::ControlModifier);
        // The selection is the clipped block: pasting three fields at column D selects D50:D51,
        // not a range reaching to F.
        EXPECT_EQ(grid->Selection(), m.At(QString::fromLatin1(c.selected)));
        const int width = static_cast<int>(c.cells.front().size());
        EXPECT_EQ(m.GetBlock(Range::Block(at.Row(), at.Column(), at.Row() + int(c.cells.size()) - 1,
                                          at.Column() + width - 1)),
                  c.cells);
        // Nothing wrapped into the next row or the next column's start.
        EXPECT_EQ(m.Value(at.Row() + int(c.cells.size()), 1), "");
    }
}

TEST_F(GridListTest, DisplayOnlyColumnsAreLeftAsTheyAreByPasteCutAndDelete)
{
    MemoryClipboard clipboard;
    auto& m = grid->Model();
    m.SetValue(3, 5, "Shown");  // a fifth list column, which only shows what another holds
    // Column 5 is part of the list but closed to paste, cut and delete, so text derived from
    // another column is not overwritten there.
    grid->SetDisplayOnlyColumns({5});
    FocusGrid();
    m.PutBlock(4, 4, {{"Director", "Regisseur"}});

    // Two fields for D and E: "Writer" is stored, and "Autor" is dropped because it falls on the
    // display-only column.
    clipboard.setText("Writer\tAutor\r\n");
    grid->Select(Range::Cell(4, 4));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m.GetBlock(m.At(u"D4:E4")), (std::vector<QStringList>{{"Writer", "Regisseur"}}));

    grid->Select(m.At(u"D4:E4"));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "Writer\tRegisseur\r\n") << "a cut copies all it covers";
    EXPECT_EQ(m.GetBlock(m.At(u"D4:E4")), (std::vector<QStringList>{{"", "Regisseur"}}));

    // Put back so that Delete has something to remove; D4:E4 is still selected after the cut.
    m.SetValue(4, 4, "Producer");
    Key(Qt::Key_Delete);
    EXPECT_EQ(m.GetBlock(m.At(u"D4:E4")), (std::vector<QStringList>{{"", "Regisseur"}}));
}
