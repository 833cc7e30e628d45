// The built-in layouts on a real main window: Resize, the View > Layout items, the grids' layout keys and the
// fall-back of a custom layout.
#include "mainwindow/form1_fixture.h"

#include "languages/form1_texts.h"
#include "languages/language.h"
#include "languages/localized_texts.h"
#include "layouts/layouts.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using Layouts::BuiltIn;

namespace {

// Section of the CustomAppend and Layout settings the tests store; the window's size has a section
// of its own, Settings\Window.
const QString kSettings = QStringLiteral("Settings");

WindowTwips& Window(Form1& form)
{
    return *WindowTwips::Of(&form);
}

// Looks at the direct children of the client area and no deeper, so a control moved into a frame
// would come back as nullptr and fail ExpectArrangement.
QWidget* Control(Form1& form, const QString& name)
{
    return form.ClientArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// The window holds, in twips, what the layout gives for its client area and view.
void ExpectArrangement(Form1& form, BuiltIn kind)
{
    // The expectation is worked out from the client size and view of this moment, so the check
    // belongs after the resize or view change under test. It shows that the window carries out the
    // computed layout, not that the computed figures are right.
    const Layouts::LayoutSnapshot expected = Layouts::ComputeBuiltInLayout(
        kind, Window(form).ScaleWidth(), Window(form).ScaleHeight(), form.ob_cast->isChecked());
    // ASSERT leaves this helper but not the calling test, which goes on with its next line.
    ASSERT_TRUE(expected.Completed);
    for (const auto& [name, place] : expected.Controls) {
        SCOPED_TRACE(name.toStdString());
        QWidget* control = Control(form, name);
        ASSERT_NE(control, nullptr);
        // A field the layout leaves open has no value; value_or then puts the control's own value
        // on both sides, so the comparison holds and just the fields that are set get tested.
        EXPECT_EQ(place.Left.value_or(Twips::Left(control)), Twips::Left(control));
        EXPECT_EQ(place.Top.value_or(Twips::Top(control)), Twips::Top(control));
        EXPECT_EQ(place.Width.value_or(Twips::Width(control)), Twips::Width(control));
        EXPECT_EQ(place.Height.value_or(Twips::Height(control)), Twips::Height(control));
        // isHidden() reads the control's own hidden state and so works in a window that was not
        // shown yet, where isVisible() would be false for every control.
        EXPECT_EQ(place.Visible.value_or(!control->isHidden()), !control->isHidden());
    }
    EXPECT_EQ(form.shared.Layout, expected.State.Layout);
    // Going through all the layout items also catches a mark left behind on the layout that was
    // current before.
    for (QStringView item : Layouts::LayoutMenuItems())
        EXPECT_EQ(form.MenuItemNamed(item.toString())->isChecked(), expected.MenuChecked.at(item.toString()))
            << item.toString().toStdString();
}

// A place in twips. The defaulted comparison lets one EXPECT_EQ cover all four numbers, for
// buttons and the editor as well as for grids.
struct GridRect {
    int left, top, width, height;
    bool operator==(const GridRect&) const = default;
};

// The result is a copy, so a rectangle taken before a resize can be compared with the control's
// place afterwards.
GridRect RectOf(QWidget* control)
{
    return {Twips::Left(control), Twips::Top(control), Twips::Width(control), Twips::Height(control)};
}

// The language is used directly as an index into Texts, so it must be one of the language
// constants. A frame without a row gives a null QString.
QString FrameCaption(QStringView frame, int language)
{
    for (const Languages::TextRow& row : Languages::Form1FrameCaptions())
        if (row.Name == frame)
            return row.Texts[size_t(language)].toString();
    return QString();
}

// The size and place, in twips, that choosing a built-in layout brings back. It proves a reset
// only if the window was moved or resized beforehand.
void ExpectDefaultWindow(Form1& form)
{
    EXPECT_EQ(Window(form).Width(), 11580);
    EXPECT_EQ(Window(form).Height(), 9780);
    EXPECT_EQ(Window(form).Left(), 2000);
    EXPECT_EQ(Window(form).Top(), 500);
}

} // namespace

TEST(Form1Layouts, StartUpAndEveryResizeApplyTheCurrentLayout)
{
    // Declared before the form so that it is destroyed after it; settings a test stores in between
    // are there when the form opens.
    TestEnvironment env;
    OpenedForm1 form;
    ExpectArrangement(*form, BuiltIn::Standard);
    // A fixed distance from the bottom edge, checked without ComputeBuiltInLayout, which
    // ExpectArrangement takes its numbers from.
    EXPECT_EQ(Twips::Top(form->cb_import), Window(*form).ScaleHeight() - 1000);

    // Larger, smaller, then the default size. No size equals the one before it, because setting an
    // unchanged size does not run the layout again.
    for (const auto& [width, height] : {std::pair{15000, 12000}, {8000, 4000}, {11580, 9780}}) {
        SCOPED_TRACE(width);
        // A foreign title serves as a marker: it is replaced only if the layout really runs on
        // this resize.
        form->setWindowTitle(QStringLiteral("Some film - Marvane"));
        ASSERT_TRUE(Window(*form).SetSizeTwips(width, height));
        ExpectArrangement(*form, BuiltIn::Standard);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));
        EXPECT_EQ(RectOf(form->text_editor),
                  (GridRect{0, 0, Window(*form).ScaleWidth(), Window(*form).ScaleHeight()}));
    }
}

// Twips has to give back the number that was set, not one worked out from the widget's pixels; the
// exact comparisons in ExpectArrangement depend on it.
TEST(Form1Layouts, TwipsThatAreNoWholePixelReadBack)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->menu_layout1->click();
    // 350 and 2150 twips are no whole number of pixels at 15 twips per pixel.
    EXPECT_EQ(Twips::Top(form->check_append), Window(*form).ScaleHeight() - 350);
    // 370 / 15 is 24.67 pixels, so a value rebuilt from whole pixels would read 360 or 375.
    EXPECT_EQ(Twips::Left(form->Frame1), 370);
    EXPECT_EQ(Twips::Top(form->Frame1), Window(*form).ScaleHeight() - 2150);
    EXPECT_EQ(Twips::Width(form->Frame1), 2270);
}

TEST(Form1Layouts, MenuItemsApplyTheirLayoutAndResetTheWindow)
{
    TestEnvironment env;
    OpenedForm1 form;
    struct Case {
        // A pointer to member, so the table can name the menu item without a form; it is bound to
        // the open form at the click.
        MenuItem* Form1::*item;
        BuiltIn kind;
    };
    // The form opens in Standard, so Standard comes last and each click changes the layout.
    for (const Case& c : {Case{&Form1::menu_layout1, BuiltIn::Layout1},
                          Case{&Form1::menu_layoutlistonly, BuiltIn::ListOnly},
                          Case{&Form1::menu_layoutstandard, BuiltIn::Standard}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Away from the default size and place first; otherwise the check for the default window
        // would pass without a reset.
        Window(*form).SetSizeTwips(14000, 11000);
        Window(*form).MoveTwips(100, 100);
        ((*form).*c.item)->click();
        ExpectDefaultWindow(*form);
        // The reset reaches the stored settings too, so the next start does not bring back 14000.
        EXPECT_EQ(StoredSetting(QStringLiteral("Settings\\Window"), QStringLiteral("Width")), QStringLiteral("11580"));
        ExpectArrangement(*form, c.kind);
        EXPECT_TRUE(form->menu_windowsetting->isEnabled());
    }
}

TEST(Form1Layouts, Layout1FramesTheImportButtonsAndTheLayoutList)
{
    TestEnvironment env;
    OpenedForm1 form;
    // The form opens in the cast view; choosing crew first makes the visibility checks below cover
    // the other branch of the layout.
    Forms::SelectOption(form->ob_crew);
    form->menu_layout1->click();
    ExpectArrangement(*form, BuiltIn::Layout1);
    EXPECT_TRUE(form->Frame1->title().isEmpty());
    EXPECT_EQ(form->Frame2->title(), QStringLiteral("Layout"));
    EXPECT_FALSE(form->SheetCrew->isHidden());
    EXPECT_TRUE(form->SheetCast->isHidden());
    EXPECT_FALSE(form->list_crewroles->isHidden());
    EXPECT_TRUE(form->cb_roleswitch->isHidden());
    EXPECT_FALSE(form->combo_layoutname->isHidden());

    // The frames lie behind what they surround.
    const QObjectList stack = form->ClientArea()->children();
    // Qt paints the children of a widget in list order, later ones on top, so a smaller index
    // means further back. A frame in front would cover the buttons and take their clicks.
    EXPECT_LT(stack.indexOf(form->Frame1), stack.indexOf(form->cb_import));
    EXPECT_LT(stack.indexOf(form->Frame1), stack.indexOf(form->cb_export));
    EXPECT_LT(stack.indexOf(form->Frame2), stack.indexOf(form->combo_layoutname));

    // The caption comes in the current language.
    form->menu_dutch->click();
    // The menu click left the width at 11580, so 12000 is a real change and the layout writes its
    // captions again, now in Dutch.
    Window(*form).SetSizeTwips(12000, 9780);
    EXPECT_EQ(Languages::Language, QStringLiteral("Dutch"));
    EXPECT_TRUE(form->Frame1->title().isEmpty());
    EXPECT_EQ(form->Frame2->title(), FrameCaption(u"Frame2", Languages::LangDutch));
    // Without this, a Dutch text equal to the English one would let the comparison above pass with
    // the caption unchanged.
    EXPECT_NE(form->Frame2->title(), QStringLiteral("Layout"));
    // Languages::Language lives outside the form and would stay Dutch for the tests that follow,
    // some of which expect English texts.
    form->menu_english->click();
}

TEST(Form1Layouts, ListOnlyGivesTheWholeClientToTheGridOfTheView)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->menu_layoutlistonly->click();
    // Read after the click, since choosing the layout also resets the window and with it the
    // client size.
    const GridRect whole{0, 0, Window(*form).ScaleWidth(), Window(*form).ScaleHeight()};
    EXPECT_EQ(RectOf(form->SheetCast), whole);
    EXPECT_FALSE(form->SheetCast->isHidden());
    // The casts give the list one element type; the controls are of different classes and the
    // braces could not deduce one.
    for (QWidget* control : {static_cast<QWidget*>(form->cb_import), static_cast<QWidget*>(form->ob_cast),
                             static_cast<QWidget*>(form->check_append), static_cast<QWidget*>(form->cb_roleswitch),
                             static_cast<QWidget*>(form->list_crewroles), static_cast<QWidget*>(form->combo_layoutname)})
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();

    Forms::SelectOption(form->ob_crew);
    Window(*form).SetSizeTwips(12000, 9000);
    ExpectArrangement(*form, BuiltIn::ListOnly);
    EXPECT_FALSE(form->SheetCrew->isHidden());
    // In the other layouts the view decides which of these two role controls shows; here a change
    // of view must bring back neither.
    EXPECT_TRUE(form->cb_roleswitch->isHidden());
    EXPECT_TRUE(form->list_crewroles->isHidden());
}

// What a custom layout leaves behind is undone by a built-in layout chosen from the menu.
TEST(Form1Layouts, BuiltInLayoutUndoesACustomArrangement)
{
    TestEnvironment env;
    // Stored before the form opens and different from the text put in shared below, so the checks
    // can tell which of the two the layout took.
    StoreSetting(kSettings, QStringLiteral("CustomAppend"), QStringLiteral(" (archive footage)"));
    OpenedForm1 form;
    form->shared.Layout = QStringLiteral("Costum");
    form->shared.CostumLayout = QStringLiteral("Mine");
    form->shared.DisplayBothSheets = true;
    form->shared.CustomAppend = QStringLiteral(" (from the file)");
    // FrameCount belongs to the namespace, not to the form, so a value left here would outlive
    // this test; the menu click has to bring it back to 0.
    Layouts::FrameCount = 4;
    form->cb_getdata->show();
    Twips::Move(form->cb_getdata, 300, 300, 1500, 400);
    form->Frame4->show();
    form->cb_import->setText(QStringLiteral("Get it"));
    form->menu_windowsetting->setEnabled(false);
    form->setWindowTitle(QStringLiteral("My layout"));

    form->menu_layoutstandard->click();
    EXPECT_TRUE(form->cb_getdata->isHidden());
    EXPECT_EQ(RectOf(form->cb_getdata), (GridRect{300, 300, 1500, 400}));  // hidden, so left where it was
    for (QGroupBox* frame : form->Frames())
        EXPECT_TRUE(frame->isHidden()) << frame->objectName().toStdString();
    EXPECT_EQ(Layouts::FrameCount, 0);
    EXPECT_FALSE(form->shared.DisplayBothSheets);
    EXPECT_EQ(form->shared.CostumLayout, QString());
    EXPECT_EQ(form->shared.CustomAppend, QStringLiteral(" (archive footage)"));
    // GetCustomAppendCaption may give no caption; the button is then expected to be empty.
    EXPECT_EQ(form->cb_appendcustom->text(),
              Languages::GetCustomAppendCaption(QStringLiteral(" (archive footage)")).value_or(QString()));
    EXPECT_EQ(form->cb_import->text(), QStringLiteral("Import from Clipboard"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));
    EXPECT_TRUE(form->menu_windowsetting->isEnabled());
    ExpectArrangement(*form, BuiltIn::Standard);
    ExpectDefaultWindow(*form);
}

// Lower than the band: the state, marks, title and the grids' Top, Left and Width are done, nothing after
// them; the editor is still fitted. The next resize with room applies the whole layout.
TEST(Form1Layouts, ClientLowerThanTheBandStopsAtTheGridHeight)
{
    TestEnvironment env;
    OpenedForm1 form;
    struct Case {
        MenuItem* Form1::*item;
        BuiltIn kind;
        int band;
    };
    for (const Case& c : {Case{&Form1::menu_layoutstandard, BuiltIn::Standard, 1300},
                          Case{&Form1::menu_layout1, BuiltIn::Layout1, 2300}}) {
        SCOPED_TRACE(c.band);
        ((*form).*c.item)->click();
        // Taken after the click, which resets the window: these are the places that must survive a
        // layout run that stops early.
        const int gridHeight = Twips::Height(form->SheetCast);
        const GridRect import = RectOf(form->cb_import);
        // A complete run replaces this with the stored text, so finding it unchanged shows that
        // the run stopped before that step.
        form->shared.CustomAppend = QStringLiteral("kept");
        // The title is written before the stop, so this one must go although CustomAppend stays;
        // together they pin the order of the steps.
        form->setWindowTitle(QStringLiteral("A film"));

        Window(*form).SetSizeTwips(9000, c.band);  // the menu bar takes part of it
        const int scaleWidth = Window(*form).ScaleWidth();
        const int scaleHeight = Window(*form).ScaleHeight();
        // If the client were not lower than the band, the layout would run to its end and the
        // checks below would fail for a misleading reason.
        ASSERT_LT(scaleHeight, c.band);
        // The width follows the new window while the height is still the old one, so the run ended
        // between these two steps.
        EXPECT_EQ(RectOf(form->SheetCast), (GridRect{0, 0, scaleWidth, gridHeight}));
        EXPECT_EQ(RectOf(form->SheetCrew), (GridRect{0, 0, scaleWidth, gridHeight}));
        EXPECT_EQ(RectOf(form->cb_import), import);
        EXPECT_EQ(form->shared.CustomAppend, QStringLiteral("kept"));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));
        EXPECT_EQ(RectOf(form->text_editor), (GridRect{0, 0, scaleWidth, scaleHeight}));

        Window(*form).SetSizeTwips(11580, 9780);
        ExpectArrangement(*form, c.kind);
        // Nothing is stored in this environment, so a complete run turns "kept" into an empty
        // text.
        EXPECT_EQ(form->shared.CustomAppend, QString());
    }
}

TEST(Form1Layouts, ResizeOfTheSameSizeDoesNotReapply)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Moved by hand to a place no layout gives it; a layout run would put it back, so its staying
    // shows that none took place.
    Twips::Move(form->cb_import, 15, 15, 600, 300);
    Window(*form).SetSizeTwips(Window(*form).Width(), Window(*form).Height());
    Window(*form).RunResizeIfChanged();
    EXPECT_EQ(RectOf(form->cb_import), (GridRect{15, 15, 600, 300}));

    // 150 twips are 10 pixels at 15 twips per pixel, a change the window can really make.
    Window(*form).SetSizeTwips(Window(*form).Width() + 150, Window(*form).Height());
    ExpectArrangement(*form, BuiltIn::Standard);
}

TEST(Form1Layouts, ResizeUnderCustomOrUnknownKindMovesOnlyTheEditor)
{
    // "Layout 1" with a blank is not the built-in "Layout1" and stands for an unknown kind.
    for (const char* kind : {"Costum", "Layout 1"}) {
        SCOPED_TRACE(kind);
        TestEnvironment env;
        OpenedForm1 form;
        form->shared.Layout = QString::fromLatin1(kind);
        form->setWindowTitle(QStringLiteral("Custom title"));
        // Opening the form arranged it as Standard, so these are the places that must outlast the
        // resize.
        const GridRect grid = RectOf(form->SheetCast);
        const GridRect import = RectOf(form->cb_import);
        Window(*form).SetSizeTwips(14000, 12000);
        EXPECT_EQ(RectOf(form->SheetCast), grid);
        EXPECT_EQ(RectOf(form->cb_import), import);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Custom title"));
        EXPECT_EQ(RectOf(form->text_editor), (GridRect{0, 0, Window(*form).ScaleWidth(), Window(*form).ScaleHeight()}));
    }
}

TEST(Form1Layouts, GridLayoutKeys)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->show();
    // A widget has the focus only while its window is the active one, so without this the
    // assertion below could not hold.
    QApplication::setActiveWindow(&*form);
    form->SheetCast->setFocus();
    ASSERT_TRUE(form->SheetCast->hasFocus());

    // Sent to the grid and not to the form, because the same key can mean something else in the
    // window.
    QTest::keyClick(form->SheetCast, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Layout1"));
    ExpectArrangement(*form, BuiltIn::Layout1);
    // In a grid Ctrl+F2 is "Standard", not the window's "List only".
    form->SheetCast->setFocus();
    QTest::keyClick(form->SheetCast, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
    ExpectArrangement(*form, BuiltIn::Standard);
    ExpectDefaultWindow(*form);
}

TEST(Form1Layouts, CustomLayoutWithoutAValidFileFallsBackToStandard)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Starts from Layout1, so that ending in Standard is a real change and not the state the form
    // opened in.
    form->menu_layout1->click();
    form->shared.CustomAppend = QStringLiteral(" (singing voice)");
    // Stored after the form opened, so the fall-back must read the setting again; a copy from the
    // start or the text in shared would give another caption.
    StoreSetting(kSettings, QStringLiteral("CustomAppend"), QStringLiteral(" (stock)"));
    form->shared.CostumLayout = QStringLiteral("Gone");  // no such file
    form->ApplyLayoutCustom();
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
    EXPECT_EQ(form->shared.CostumLayout, QString());
    EXPECT_TRUE(form->menu_layoutstandard->isChecked());
    EXPECT_FALSE(form->menu_layoutcostum->isChecked());
    EXPECT_TRUE(form->menu_windowsetting->isEnabled());
    EXPECT_EQ(form->menu_appendcustomized->caption(),
              Languages::GetCustomAppendCaption(QStringLiteral(" (stock)")).value_or(QString()));
    ExpectArrangement(*form, BuiltIn::Standard);
}

TEST(Form1Layouts, CustomItemChangesNoLayout)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->menu_layout1->click();
    form->menu_layoutcostum->click();
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Layout1"));
    // Both marks are checked, since a click that moved the mark without applying a layout would
    // leave the menu at odds with shared.Layout.
    EXPECT_TRUE(form->menu_layout1->isChecked());
    EXPECT_FALSE(form->menu_layoutcostum->isChecked());
    ExpectArrangement(*form, BuiltIn::Layout1);
}

TEST(Form1Layouts, StartUpAppliesTheStoredBuiltInLayout)
{
    struct Case {
        // The text as the settings hold it: "List only" has a blank, "Layout1" has none.
        const char* stored;
        BuiltIn kind;
    };
    for (const Case& c : {Case{"Layout1", BuiltIn::Layout1}, Case{"List only", BuiltIn::ListOnly},
                          Case{"Standard", BuiltIn::Standard}}) {
        SCOPED_TRACE(c.stored);
        TestEnvironment env;
        StoreSetting(kSettings, QStringLiteral("Layout"), QString::fromLatin1(c.stored));
        OpenedForm1 form;
        ExpectArrangement(*form, c.kind);
        // Showing the window can bring further resize events; the arrangement has to be right
        // before them and still be right after.
        form->show();
        ExpectArrangement(*form, c.kind);
    }
}

// Minimised, the client area is 0 x 0: a banded layout stops at the grid height, "List only" runs whole.
// Restoring applies the whole layout again.
TEST(Form1Layouts, MinimiseAndRestore)
{
    struct Case {
        MenuItem* Form1::*item;
        BuiltIn kind;
        // True for the layout without a band, which has no height below which it stops.
        bool runsWhole;
    };
    for (const Case& c : {Case{&Form1::menu_layoutstandard, BuiltIn::Standard, false},
                          Case{&Form1::menu_layout1, BuiltIn::Layout1, false},
                          Case{&Form1::menu_layoutlistonly, BuiltIn::ListOnly, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        TestEnvironment env;
        OpenedForm1 form;
        form->show();
        ((*form).*c.item)->click();
        const int gridHeight = Twips::Height(form->SheetCast);
        const GridRect import = RectOf(form->cb_import);

        form->showMinimized();
        ASSERT_EQ(Window(*form).ScaleHeight(), 0);
        EXPECT_EQ(RectOf(form->text_editor), (GridRect{0, 0, 0, 0}));
        // The width drops to 0 for all three layouts. The height follows only in "List only"; the
        // banded ones stop before setting it and keep gridHeight.
        EXPECT_EQ(RectOf(form->SheetCast), (GridRect{0, 0, 0, c.runsWhole ? 0 : gridHeight}));
        // Unmoved for two reasons: a banded layout stops before it gets to the button, and "List
        // only" hides the button without moving it.
        EXPECT_EQ(RectOf(form->cb_import), import);

        form->showNormal();
        ExpectArrangement(*form, c.kind);
        EXPECT_EQ(Twips::Height(form->SheetCast), gridHeight);
    }
}
