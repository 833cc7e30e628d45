// The design mode on a real main window, driven by mouse and key events: the press that selects and drags
// a control instead of working it, the size handles, Delete, Esc, and leaving design mode.
#include "mainwindow/form1_fixture.h"

#include "layouts/design_mode.h"
#include "layouts/design_mode_selection.h"
#include "layouts/frm_styleconfigurator.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/twips.h"
#include "platform/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Takes the configurator's place and logs what the window tells it, in order and with the texts,
// so that a test can compare the whole sequence at once.
struct RecordingSelection final : Layouts::DesignModeSelection {
    QStringList calls;
    QWidget* selected = nullptr;  // what the Visibility box would hide
    void SelectControl(const QString& text) override { calls << QStringLiteral("select ") + text; }
    void ShowInControlList(const QString& text) override { calls << QStringLiteral("list ") + text; }
    // The call is logged even with nothing selected. The returned widget is the one hidden, or
    // null; it need not be the control that has the handles around it.
    QWidget* HideSelectedControl() override
    {
        calls << QStringLiteral("hide");
        if (selected)
            selected->hide();
        return selected;
    }
    // Empties the log while handing it over, so each check sees only the calls made since the last
    // Take.
    QStringList Take() { return std::exchange(calls, {}); }
};

// In twips, and compared as a whole, so a test that expects one edge to move also notices when
// another one did.
struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};

Bounds BoundsOf(const QWidget* control)
{
    return {Twips::Left(control), Twips::Top(control), Twips::Width(control), Twips::Height(control)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Bounds.
void PrintTo(const Bounds& b, std::ostream* os)
{
    *os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

// A main window shown and active, in design mode, with a configurator's side that records what it is told.
struct DesignModeTest : testing::Test {
    TestEnvironment env;
    OpenedForm1 form;
    // Declared after the form and therefore destroyed before it. The form keeps a plain pointer to
    // it, which TearDown has to clear first.
    RecordingSelection selection;

    void SetUp() override
    {
        form->show();
        QApplication::setActiveWindow(&*form);
        // Key events and focus checks depend on the window being active; without that the tests
        // would fail for reasons that have nothing to do with dragging.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
        form->DesignSelection = &selection;
        form->SetDesignMode(true);
    }
    // GoogleTest runs this even after a failed assertion in the test body. Leaving design mode
    // also ends a drag that is still running and gives back the mouse grab, so nothing of it
    // carries over into the next test.
    void TearDown() override
    {
        form->SetDesignMode(false);
        form->DesignSelection = nullptr;
    }

    // A point of the control in the window's own coordinates, where the grab sends the events.
    QPoint OnWindow(const QWidget* control, QPoint at) const { return form->mapFromGlobal(control->mapToGlobal(at)); }

    // Only the press goes to the control; from then on the window holds the mouse grab, so the
    // moves and the release are sent to the window in its own coordinates. A distance of (0, 0)
    // selects the control and puts the handles around it without carrying it anywhere.
    void DragBy(QWidget* control, QPoint by)
    {
        QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseMove(&*form, OnWindow(control, QPoint(5, 5) + by / 2));
        QTest::mouseMove(&*form, OnWindow(control, QPoint(5, 5) + by));
        QTest::mouseRelease(&*form, Qt::LeftButton, Qt::NoModifier, OnWindow(control, QPoint(5, 5)) + by);
    }

    // True only if every handle exists and none is hidden. A false result therefore says that at
    // least one is missing or hidden, not that all are.
    bool HandlesShown() const
    {
        for (QWidget* handle : form->picHandle)
            if (!handle || handle->isHidden())
                return false;
        return true;
    }
};

} // namespace

TEST_F(DesignModeTest, DraggingAButtonMovesItInsteadOfRunningItAndPutsTheHandlesAroundIt)
{
    QPushButton* button = form->cb_export;
    ASSERT_TRUE(button->isVisible());
    // In whole pixels, as the release leaves it.
    Twips::Move(button, 481, 8430, Twips::Width(button), Twips::Height(button));
    // Read back after the move rather than taken from the numbers passed in: at 15 twips per pixel
    // 481 lies at 32.07 pixels, and the widget sits at pixel 32, which is 480 twips.
    const Bounds before = BoundsOf(button);
    // A marker that a working Export button would overwrite, as the last test of this file shows
    // with a click outside design mode.
    form->shared.XmlBuffer = QStringLiteral("untouched");

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(form->Drag().DragState, Layouts::DragMoving);
    EXPECT_EQ(QWidget::mouseGrabber(), &*form);
    // The press takes the focus to the client area and not to the button, which is where Delete
    // and Esc are handled.
    EXPECT_EQ(QApplication::focusWidget(), form->ClientArea());
    QTest::mouseMove(&*form, OnWindow(button, QPoint(55, 5)));
    QTest::mouseMove(&*form, OnWindow(button, QPoint(105, 5)));
    EXPECT_EQ(BoundsOf(button), before) << "the band moves, not the control";
    QTest::mouseRelease(&*form, Qt::LeftButton, Qt::NoModifier, OnWindow(button, QPoint(105, 5)));

    // From x = 5 to x = 105 the pointer goes 100 pixels, and 100 * 15 = 1500 twips.
    EXPECT_EQ(BoundsOf(button), (Bounds{480 + 1500, before.top, before.width, before.height}));
    EXPECT_EQ(form->shared.XmlBuffer, QStringLiteral("untouched")) << "Export to Clipboard ran";
    EXPECT_EQ(form->DragControl(), button);
    EXPECT_EQ(form->Drag().DragState, Layouts::DragIdle);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(HandlesShown());
    // Handle 0 half a pixel inside the top-left corner (the 5-pixel handle 2 pixels out), handle 4 at the
    // bottom-right one.
    EXPECT_EQ(form->picHandle[0]->geometry(), QRect(button->geometry().topLeft() - QPoint(2, 2), QSize(5, 5)));
    // bottomRight() of a QRect is the last pixel inside it, so a 5-pixel handle that starts 2
    // pixels before it is centred on that pixel.
    EXPECT_EQ(form->picHandle[4]->geometry().topLeft(), button->geometry().bottomRight() - QPoint(2, 2));
    const QString name = button->text();
    EXPECT_EQ(selection.Take(), (QStringList{"select " + name, "list " + name, "list " + name}));
}

TEST_F(DesignModeTest, ThePressHandsTheConfiguratorEachControlsCaptionOrDisplayName)
{
    form->Change2Crew();
    // The role list has to be enabled for its row below, and the next line checks that it is with
    // this crew cell active.
    form->SheetCrew->Select(Grid::Range::Cell(4, 1));
    ASSERT_TRUE(form->list_crewroles->isEnabled());
    const auto& names = form->shared;
    struct Row {
        QWidget* control;
        QString select, list;
    };
    // Controls without a caption go by their display names. Frame3 is the one row whose two texts
    // come from different places: its title selects it, while the list shows the frame's display
    // name, at index 2 because the names count from 0.
    const Row rows[] = {
        {form->cb_import, form->cb_import->text(), form->cb_import->text()},
        {form->cb_moveup, names.DisplayNameMoveUp, names.DisplayNameMoveUp},
        {form->cb_movedown, names.DisplayNameMoveDown, names.DisplayNameMoveDown},
        {form->list_crewroles, names.DisplayNameCrewRoleList, names.DisplayNameCrewRoleList},
        {form->check_append, form->check_append->text(), form->check_append->text()},
        {form->ob_crew, form->ob_crew->text(), form->ob_crew->text()},
        {form->Frame3, form->Frame3->title(), names.DisplayNameFrame[2]},
        {form->SheetCrew, form->SheetCrew->DisplayText(), form->SheetCrew->DisplayText()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control->objectName().toStdString());
        // With an empty text the comparison below would also pass for a control that handed over
        // nothing.
        ASSERT_FALSE(row.select.isEmpty());
        ASSERT_FALSE(row.list.isEmpty());
        form->DesignModePress(row.control);
        // Ends the drag that the press began, so that the next row starts from the idle state.
        form->Form1_MouseUp(Grid::MouseButton::Left, 0, 0, 0);
        EXPECT_EQ(form->DragControl(), row.control);
        EXPECT_EQ(selection.Take(), (QStringList{"select " + row.select, "list " + row.list, "list " + row.list}));
    }
    // Without a configurator open the drag still runs.
    form->DesignSelection = nullptr;
    form->DesignModePress(form->cb_import);
    EXPECT_EQ(form->Drag().DragState, Layouts::DragMoving);
    form->Form1_MouseUp(Grid::MouseButton::Left, 0, 0, 0);
    EXPECT_EQ(form->Drag().DragState, Layouts::DragIdle);
}

TEST_F(DesignModeTest, ThePressIsEatenAndADisabledControlIsNotPressed)
{
    // A grid keeps its active cell, an option button does not switch the list.
    Grid::GridView* grid = form->SheetCast;
    grid->Select(Grid::Range::Cell(5, 2));
    const QPoint cell = grid->visualRect(grid->model()->index(6, 0)).center();
    // A grid gets its mouse events through its viewport, yet the control selected has to be the
    // grid itself.
    DragBy(grid->viewport(), QPoint(0, 0));
    EXPECT_EQ(form->DragControl(), grid);
    EXPECT_EQ(grid->ActiveCell(), Grid::Range::Cell(5, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(grid->ActiveCell(), Grid::Range::Cell(5, 2));

    form->ob_crew->show();
    DragBy(form->ob_crew, QPoint(0, 0));
    EXPECT_EQ(form->DragControl(), form->ob_crew);
    EXPECT_TRUE(form->shared.CastViewActive);

    form->cb_insertline->setEnabled(false);
    // The press on a disabled control starts no drag and also leaves the earlier selection,
    // ob_crew, as it was.
    QTest::mousePress(form->cb_insertline, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(form->Drag().DragState, Layouts::DragIdle);
    EXPECT_EQ(form->DragControl(), form->ob_crew);
    QTest::mouseRelease(form->cb_insertline, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    // Out of design mode the same press works the control.
    form->SetDesignMode(false);
    QTest::mouseClick(form->ob_crew, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(form->shared.CastViewActive);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // The model counts from 0 and the cells from 1, so index (6, 0) is cell (7, 1).
    EXPECT_EQ(grid->ActiveCell(), Grid::Range::Cell(7, 1));
}

TEST_F(DesignModeTest, AHandleBegunWithTheRightButtonSizesTheControlUntilTheLeftRelease)
{
    QPushButton* button = form->cb_export;
    DragBy(button, QPoint(0, 0));
    // Read after a first press and release, which has already snapped the edges to whole pixels;
    // the sizing below then accounts for the whole difference.
    const Bounds before = BoundsOf(button);
    // Handle 3 sits in the middle of the right edge, so it sizes in width only and shows the
    // horizontal cursor.
    QWidget* handle = form->picHandle[3];
    ASSERT_TRUE(handle->isVisible());
    EXPECT_EQ(handle->cursor().shape(), Qt::SizeHorCursor);

    QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(form->Drag().DragState, Layouts::DragSizing);
    EXPECT_FALSE(HandlesShown());
    const QPoint rightEdge = OnWindow(button, QPoint(button->width(), 10));
    QTest::mouseRelease(&*form, Qt::RightButton, Qt::NoModifier, rightEdge);
    EXPECT_EQ(form->Drag().DragState, Layouts::DragSizing);
    // No button held: the window still follows the pointer.
    QTest::mouseMove(&*form, rightEdge + QPoint(40, 30));
    // The drag is already running at this press; it is the left release after it that ends it.
    QTest::mousePress(&*form, Qt::LeftButton, Qt::NoModifier, rightEdge + QPoint(40, 30));
    QTest::mouseRelease(&*form, Qt::LeftButton, Qt::NoModifier, rightEdge + QPoint(40, 30));

    // Only the right edge moved, 40 pixels.
    EXPECT_EQ(BoundsOf(button), (Bounds{before.left, before.top, before.width + 600, before.height}));
    EXPECT_TRUE(HandlesShown());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DesignModeTest, DeleteHidesTheSelectedControlOnlyWhileTheWindowItselfHasTheFocus)
{
    QPushButton* button = form->cb_export;
    DragBy(button, QPoint(0, 0));
    selection.selected = button;
    // Throws away the calls logged by the press, so that the checks below see only what Delete
    // causes.
    selection.Take();

    // A grid with the focus keeps Delete for its cells.
    form->SheetCast->setFocus();
    QTest::keyClick(form->SheetCast, Qt::Key_Delete);
    EXPECT_TRUE(selection.Take().isEmpty());

    form->ClientArea()->setFocus();
    QTest::keyClick(form->ClientArea(), Qt::Key_Delete);
    EXPECT_EQ(selection.Take(), QStringList{"hide"});
    EXPECT_TRUE(button->isHidden());
    // The control hidden is the one the handles belong to, so they go with it.
    EXPECT_FALSE(HandlesShown());

    // Another control selected in the configurator goes; the handles stay around the one pressed.
    button->show();
    DragBy(button, QPoint(0, 0));
    // From here the selected control and the pressed one differ, which separates what Delete hides
    // from what the handles surround.
    selection.selected = form->cb_insertline;
    selection.Take();
    QTest::keyClick(form->ClientArea(), Qt::Key_Delete);
    EXPECT_EQ(selection.Take(), QStringList{"hide"});
    EXPECT_TRUE(form->cb_insertline->isHidden());
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(HandlesShown());

    // Not in the middle of a drag, and out of design mode Delete hides nothing.
    form->cb_insertline->show();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    selection.Take();
    QTest::keyClick(form->ClientArea(), Qt::Key_Delete);
    QTest::mouseRelease(&*form, Qt::LeftButton, Qt::NoModifier, OnWindow(button, QPoint(5, 5)));
    // The press is already taken out of the log, but the release may add a call of its own, so
    // only the absence of "hide" is checked.
    EXPECT_FALSE(selection.Take().contains(QStringLiteral("hide")));
    form->SetDesignMode(false);
    form->ClientArea()->setFocus();
    QTest::keyClick(form->ClientArea(), Qt::Key_Delete);
    // Calls the handler directly as well, so the result does not rest on whether the key event
    // reaches the window.
    form->Form1_KeyDown(Grid::Key::Delete, 0);
    EXPECT_TRUE(selection.Take().isEmpty());
    EXPECT_FALSE(form->cb_insertline->isHidden());
}

// With the real configurator: Delete hides what its list shows, which a pick there may have moved away
// from the control pressed last, or set without any press.
TEST_F(DesignModeTest, DeleteHidesTheControlTheConfiguratorHasSelected)
{
    form->menu_styleconfigurator_Click();
    frm_StyleConfigurator* configurator = WindowRegistry::Instance().ifLoaded<frm_StyleConfigurator>();
    ASSERT_NE(configurator, nullptr);
    Forms::SetCheck(configurator->check_dragmode, true);
    ASSERT_TRUE(form->DesignMode);
    // The real configurator has taken the place of the recorder that SetUp attached, so the log is
    // of no use in this test.
    ASSERT_EQ(form->DesignSelection, configurator);
    QPushButton* pressed = form->cb_export;
    QPushButton* picked = form->cb_insertline;
    ASSERT_TRUE(picked->isVisible());
    // The main window's background takes the focus back from the configurator.
    auto deleteOnWindow = [this] {
        // The configurator may be the active window after a pick in its list, and the key has to
        // arrive at the main window's client area.
        QApplication::setActiveWindow(&*form);
        form->ClientArea()->setFocus();
        QTest::keyClick(form->ClientArea(), Qt::Key_Delete);
    };

    ASSERT_TRUE(Forms::SetListText(configurator->combo_controls, picked->text()));
    deleteOnWindow();
    EXPECT_TRUE(picked->isHidden()) << "picked in the list, nothing pressed";
    EXPECT_FALSE(configurator->check_visibilitycontrol->isChecked());
    // Brings the control back through the box itself, which the second round needs: it hides the
    // same control again.
    configurator->check_visibilitycontrol->click();
    EXPECT_FALSE(picked->isHidden());

    DragBy(pressed, QPoint(0, 0));
    ASSERT_EQ(configurator->SelectedControl(), pressed);
    // Moves the configurator's selection away from the pressed control, while the handles stay
    // where the press put them.
    ASSERT_TRUE(Forms::SetListText(configurator->combo_controls, picked->text()));
    deleteOnWindow();
    EXPECT_TRUE(picked->isHidden());
    EXPECT_FALSE(pressed->isHidden());
    EXPECT_EQ(configurator->combo_controls->currentText(), picked->text());
    EXPECT_EQ(configurator->SelectedControl(), picked);
    EXPECT_FALSE(configurator->check_visibilitycontrol->isChecked());
    EXPECT_TRUE(HandlesShown());

    // The pressed control itself, and its handles with it.
    DragBy(pressed, QPoint(0, 0));
    deleteOnWindow();
    EXPECT_TRUE(pressed->isHidden());
    EXPECT_FALSE(HandlesShown());

    // A grid's box is disabled: Delete hides no grid.
    DragBy(form->SheetCast->viewport(), QPoint(0, 0));
    ASSERT_EQ(configurator->SelectedControl(), form->SheetCast);
    deleteOnWindow();
    EXPECT_FALSE(form->SheetCast->isHidden());
}

TEST_F(DesignModeTest, EscOrLeavingDesignModeInTheMiddleOfADragLeavesTheControlWhereItWas)
{
    QPushButton* button = form->cb_export;
    DragBy(button, QPoint(0, 0));
    const Bounds before = BoundsOf(button);

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(&*form, OnWindow(button, QPoint(80, 40)));
    QTest::keyClick(form->ClientArea(), Qt::Key_Escape);
    EXPECT_EQ(form->Drag().DragState, Layouts::DragIdle);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Esc has released the grab, so the late release goes to the button, and it must neither place
    // the control nor click it.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(80, 40));
    EXPECT_EQ(BoundsOf(button), before);
    EXPECT_EQ(form->DragControl(), button);
    EXPECT_TRUE(HandlesShown());

    QTest::mousePress(form->picHandle[4], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseMove(&*form, OnWindow(button, QPoint(150, 60)));
    form->SetDesignMode(false);
    EXPECT_EQ(BoundsOf(button), before);
    // Unlike Esc, which keeps the control selected with its handles, leaving design mode forgets
    // it.
    EXPECT_EQ(form->DragControl(), nullptr);
    EXPECT_FALSE(HandlesShown());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseRelease(&*form, Qt::LeftButton, Qt::NoModifier, OnWindow(button, QPoint(150, 60)));
    EXPECT_EQ(BoundsOf(button), before);

    // A click now works the button again.
    form->shared.XmlBuffer.clear();
    // The counterpart to the marker in the first drag test: the buffer is emptied first, so any
    // content afterwards comes from this click.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(form->shared.XmlBuffer.isEmpty());
}
