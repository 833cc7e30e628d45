// The grid view and the text editor view: the menu items each sets, and the reader's switches between them.
#include "mainwindow/form1_fixture.h"
#include "mainwindow/functions.h"

#include "exchange/intake.h"
#include "languages/language.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <optional>
#include <gtest/gtest.h>

namespace {

// What a view sets on an item; nullopt where the view leaves that flag alone.
struct ItemState {
    // Spelled as the form names the item, since ItemNamed looks the item up by this text and
    // ExpectItems prints it in its failures.
    const char* name;
    // Holds an expectation in both directions: a stored false means the item must be hidden, while
    // an empty optional means nobody looks.
    std::optional<bool> visible;
    std::optional<bool> enabled;
};

// The two dashes are reached through form members and other names through MenuItemNamed, so the
// tables below can list both kinds alike. The result may be null; ExpectItems checks that before
// it uses the item.
MenuItem* ItemNamed(Form1& form, const char* name)
{
    const QString n = QString::fromLatin1(name);
    return n == u"dash8" ? form.dash8 : n == u"dash9" ? form.dash9 : form.MenuItemNamed(n);
}

// A name that yields no item ends this helper at once: the fatal assertion returns from here,
// later entries go unchecked, and the calling test runs on as failed.
void ExpectItems(Form1& form, const std::vector<ItemState>& items)
{
    for (const ItemState& s : items) {
        MenuItem* item = ItemNamed(form, s.name);
        ASSERT_NE(item, nullptr) << s.name;
        // Asks whether an expectation exists, not what it is. For {"dash8", false, {}} the branch
        // is taken and the item must be hidden, while the enabled check below is skipped.
        if (s.visible) {
            EXPECT_EQ(item->isVisible(), *s.visible) << s.name;
        }
        if (s.enabled) {
            EXPECT_EQ(item->isEnabled(), *s.enabled) << s.name;
        }
    }
}

// Every item a view switch sets, as each view leaves it.
std::vector<ItemState> EditorViewItems(bool hidden)
{
    // Here hidden is the expected visibility of menu_crypt and menu_findreplace, whose enabled
    // flag is true either way. Both list items stay visible but disabled, since the editor has no
    // cast or crew list to switch to.
    return {{"menu_dvdprofiler", true, {}},       {"menu_import2profiler", true, {}},
            {"dash8", false, {}},                 {"dash9", false, {}},
            {"menu_export", false, {}},           {"menu_crypt", hidden, true},
            {"menu_findreplace", hidden, true},   {"menu_editor", false, {}},
            {"menu_viewxml", false, {}},          {"menu_adopttitle", false, {}},
            {"menu_twosavepaths", false, {}},     {"menu_roleswitch", false, {}},
            {"menu_printpreview", false, {}},     {"menu_moveup", false, {}},
            {"menu_movedown", false, {}},         {"menu_insertline", false, {}},
            {"menu_deleteline", false, {}},       {"menu_copyabove", false, {}},
            {"menu_markall", true, {}},           {"menu_layout", false, {}},
            {"menu_styleconfigurator", false, {}}, {"menu_localizedcrew", false, {}},
            {"menu_viewcast", true, false},       {"menu_viewcrew", true, false},
            {"menu_find", true, {}}};
}

std::vector<ItemState> GridViewItems(bool hidden, bool english, bool crew)
{
    // With crew true, menu_viewcast is enabled and menu_viewcrew disabled, so the item that can be
    // chosen is the one for the list not on show. menu_findreplace is hidden here whatever the
    // hidden features say.
    return {{"menu_dvdprofiler", false, {}},      {"menu_import2profiler", false, {}},
            {"dash8", true, {}},                  {"dash9", true, {}},
            {"menu_export", true, {}},            {"menu_crypt", hidden, false},
            {"menu_findreplace", false, false},   {"menu_editor", true, {}},
            {"menu_viewxml", true, {}},           {"menu_adopttitle", true, {}},
            {"menu_twosavepaths", true, {}},      {"menu_roleswitch", true, {}},
            {"menu_printpreview", true, {}},      {"menu_moveup", true, {}},
            {"menu_movedown", true, {}},          {"menu_insertline", true, {}},
            {"menu_deleteline", true, {}},        {"menu_copyabove", true, {}},
            {"menu_markall", false, {}},          {"menu_layout", true, {}},
            {"menu_styleconfigurator", hidden, {}},
            // English leaves it as the editor view left it.
            {"menu_localizedcrew", !english, {}},
            {"menu_viewcast", true, crew},        {"menu_viewcrew", true, !crew},
            {"menu_find", true, {}}};
}

} // namespace

TEST(ViewModes, EachViewSetsItsMenuItems)
{
    // The language is static and outlives each form, so it is kept here and put back at the end of
    // each of the eight rounds. Otherwise one round's German would still be set when the next form
    // opens.
    const QString language = Languages::Language;
    for (bool hidden : {false, true}) {
        for (const char* lang : {"English", "German"}) {
            for (bool crew : {false, true}) {
                SCOPED_TRACE(testing::Message() << (hidden ? "hidden features on, " : "hidden features off, ")
                                                << lang << (crew ? ", crew" : ", cast"));
                TestEnvironment env;
                OpenedForm1 form;
                // Set before the first view switch, because the expected visibility of menu_crypt,
                // menu_findreplace and menu_styleconfigurator depends on it.
                functions::ShowHiddenFeatures(*form, hidden);
                Languages::Language = QString::fromLatin1(lang);
                if (crew)
                    form->Change2Crew();
                else
                    form->Change2Cast();

                // The editor view has to come first. It hides menu_localizedcrew, and for English
                // the grid view does not touch that item, so the later expectation of "not
                // visible" rests on this call.
                form->EditorMode();
                EXPECT_FALSE(form->text_editor->isHidden());
                ExpectItems(*form, EditorViewItems(hidden));

                form->ProfilerMode();
                EXPECT_TRUE(form->text_editor->isHidden());
                ExpectItems(*form, GridViewItems(hidden, Languages::Language == u"English", crew));
                EXPECT_EQ(form->ob_crew->isChecked(), crew) << "the views leave the active list alone";
                // The radio button and the shared flag both record the active list, so both are
                // compared after the two switches.
                EXPECT_EQ(form->shared.CastViewActive, !crew);
                // Put back while the form still exists; the next round sets its own language only
                // after its form has been opened.
                Languages::Language = language;
            }
        }
    }
}

// The editor's rectangle includes the import button, so what the user can reach is decided by the
// stacking order, which is read here by asking which control lies on top at a point.
TEST(ViewModes, TheEditorCoversTheGridsButNotTheButtons)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->EditorMode();
    QWidget* area = form->ClientArea();
    const auto topmostAt = [area](QWidget* control) {
        // The geometry is relative to the parent, so the control passed in must be a direct child
        // of the client area for its centre to be the right point.
        QWidget* found = area->childAt(control->geometry().center());
        // childAt returns the innermost widget, which for a grid or an editor can be its viewport.
        // Climbing to the direct child of the area makes the result comparable with the form's own
        // controls.
        while (found && found->parentWidget() != area)
            found = found->parentWidget();
        return found;
    };
    // Without this overlap the next check would pass whatever the stacking order was.
    ASSERT_TRUE(form->text_editor->geometry().contains(form->cb_import->geometry()));
    EXPECT_EQ(topmostAt(form->cb_import), form->cb_import);
    EXPECT_EQ(topmostAt(form->SheetCast), form->text_editor);
}

// Keys typed right after a switch from the menu go to the view the user sees, never to the hidden grid.
TEST(ViewModes, TheFocusFollowsTheViewShown)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->show();
    QApplication::setActiveWindow(&*form);
    // Keyboard focus exists only in an active window; before that focusWidget() would give the key
    // calls below nothing to send to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    form->SheetCast->setFocus();
    // Row 7, column 1 is where stray keys would land, so the same cell shows first that nothing
    // arrived and later that "Al" did.
    form->SheetCast->Select(Grid::Range::Cell(7, 1));
    ASSERT_TRUE(form->SheetCast->hasFocus());

    form->menu_editor->click();
    // The keys go to whichever widget has the focus, not to the editor by name, so the check fails
    // if the menu switches the view without moving the focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Heat"));
    EXPECT_EQ(form->text_editor->text(), "Heat");
    EXPECT_EQ(form->SheetCast->Model().Value(7, 1), "");

    form->ProfilerMode();
    EXPECT_TRUE(form->SheetCast->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Al"));
    // The focus widget is asked for again, because typing may have opened a cell editor that now
    // holds the focus. Return then stores the entry in the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->SheetCast->Model().Value(7, 1), "Al");
    EXPECT_EQ(form->text_editor->text(), "Heat");
}

TEST(ViewModes, LocalizedCrewRolesAreShownInTheGridViewOnlyForAnotherLanguage)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString language = Languages::Language;
    // Hidden beforehand, so that a grid view that wrongly showed the item for English would be
    // noticed.
    form->menu_localizedcrew->setVisible(false);
    form->ProfilerMode();
    EXPECT_FALSE(form->menu_localizedcrew->isVisible()) << "English leaves it as it was";
    Languages::Language = QStringLiteral("German");
    // The grid view is already shown, yet the call still sets the items again and picks up the
    // language just assigned.
    form->ProfilerMode();
    EXPECT_TRUE(form->menu_localizedcrew->isVisible());
    form->EditorMode();
    EXPECT_FALSE(form->menu_localizedcrew->isVisible());
    Languages::Language = language;
}

TEST(ViewModes, TheReaderShowsTheGridForTheElementFormAndTheEditorForOtherText)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Starting in the editor view makes the switch to the grid an effect of the import and not the
    // state the form already had.
    form->EditorMode();
    // The text ends without closing ActorInformation and still counts as imported, with its title
    // in the window caption.
    form->shared.XmlBuffer = QStringLiteral("<ActorInformation><Title>Heat</Title><Actor><FirstName>Al</FirstName></Actor>");
    EXPECT_EQ(ImportExport::ImportXml(*form), ImportExport::ImportResult::Imported);
    EXPECT_TRUE(form->text_editor->isHidden());
    EXPECT_EQ(form->windowTitle(), "Heat");
    EXPECT_TRUE(form->ob_cast->isChecked());

    // The attribute form leaves the view as it is, also the editor over the filled grid.
    form->EditorMode();
    // The credit's first name goes to row 4, column 1, and the crew list becomes the active one
    // although the editor stays in front.
    form->shared.XmlBuffer = QStringLiteral("<CrewInformation><Title>T</Title><Credits><Credit FirstName=\"M\"/>"
                                            "</Credits></CrewInformation>");
    EXPECT_EQ(ImportExport::ImportXml(*form), ImportExport::ImportResult::Imported);
    EXPECT_FALSE(form->text_editor->isHidden());
    EXPECT_EQ(form->SheetCrew->Model().Value(4, 1), "M");
    EXPECT_TRUE(form->ob_crew->isChecked());

    form->ProfilerMode();
    // The answer has to be in place before ImportXml runs, as the test gets no turn to answer a
    // message once the call has begun.
    env.prompts.answerMessage(Prompts::vbOK);
    form->shared.XmlBuffer = QStringLiteral("no list at all");
    EXPECT_EQ(ImportExport::ImportXml(*form), ImportExport::ImportResult::NotCastCrewData);
    EXPECT_FALSE(form->text_editor->isHidden());
    EXPECT_EQ(form->text_editor->text(), "no list at all");
    // A menu item is checked as well, to show that the reader went through the whole switch to the
    // editor view and did not merely uncover the text box.
    EXPECT_FALSE(form->menu_export->isVisible());
}
