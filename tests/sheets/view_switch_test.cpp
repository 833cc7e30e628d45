// The view switch between the cast and the crew list, "Profiler 3 Mode" and the role-first order on a
// real main window.
#include "mainwindow/form1_fixture.h"

#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/role_switch.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The cast tools that Change2Crew disables, besides the localized voice suffixes.
std::vector<MenuItem*> CastToolItems(Form1& form)
{
    return {form.menu_appenduncredited, form.menu_appendvoice, form.menu_appendpuppeteer, form.menu_append,
            form.menu_sortactors};
}
// Wider than the menu list above: the buttons for himself, herself and themselves are switched
// along with the rest.
std::vector<QPushButton*> CastToolButtons(Form1& form)
{
    return {form.cb_appenduncredited, form.cb_appendvoice, form.cb_appendpuppeteer, form.cb_sortactors,
            form.cb_himself,          form.cb_herself,     form.cb_themselves,      form.cb_appendcustom};
}
std::vector<MenuItem*> LocalizedVoiceItems(Form1& form)
{
    // Kept apart from the cast tools because these also depend on Profiler 3 Mode, so a view
    // switch alone does not decide their state.
    return {form.menu_appendlocalvoice, form.menu_appendvoicegerman, form.menu_appendvoicedutch,
            form.menu_appendvoiceportuguese, form.menu_appendvoicebrazilportuguese};
}
std::vector<QPushButton*> LocalizedVoiceButtons(Form1& form)
{
    // Only three of the five items above have a button in this list.
    return {form.cb_appendvoicegerman, form.cb_appendvoicedutch, form.cb_appendvoiceportuguese};
}

// The click handler flips the mode, so it is called only when the state differs; calling it
// regardless would turn a mode that is already right the wrong way.
void SetProfiler3(Form1& form, bool on)
{
    if (form.mProfiler3Mode->isChecked() != on)
        form.mProfiler3Mode_Click();
}

} // namespace

// Takes one form through each layout, to the crew list and back, and checks after each switch
// which sheets show and which tools are enabled.
TEST(ViewSwitch, ShowsTheActiveListAndSetsItsToolsByLayout)
{
    struct Case {
        const char* layout;
        bool bothSheets;
        // True where the role switch button and the crew role list take turns: the button shows in
        // the cast view, the list in the crew view. Elsewhere both stay visible and only their
        // enabled state changes.
        bool swapsButtonAndList;
    };
    const Case cases[] = {
        {"Standard", false, true},
        {"Layout1", false, true},
        {"List only", false, false},
        {"Costum", false, false},
        {"Costum", true, false},
    };
    TestEnvironment env;
    OpenedForm1 form;
    // In a list row, where the line commands leave the tools as the view switch sets them.
    form->SheetCast->Select(Grid::Range::Cell(4, 1));
    form->SheetCrew->Select(Grid::Range::Cell(4, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + (c.bothSheets ? " both sheets" : ""));
        form->shared.Layout = QString::fromLatin1(c.layout);
        form->shared.DisplayBothSheets = c.bothSheets;
        // The layout's own choice, which only the swapping layouts override.
        form->cb_roleswitch->setVisible(true);
        form->list_crewroles->setVisible(true);
        // Both sheets start visible, so a sheet found hidden later was hidden by the switch and
        // not by the case before.
        form->SheetCast->setVisible(true);
        form->SheetCrew->setVisible(true);

        form->Change2Crew();
        EXPECT_FALSE(form->shared.CastViewActive);
        EXPECT_TRUE(form->ob_crew->isChecked());
        EXPECT_FALSE(form->ob_cast->isChecked());
        // isHidden tells whether the widget itself was hidden, whereas isVisible would also depend
        // on its parents being on screen.
        EXPECT_EQ(!form->SheetCast->isHidden(), c.bothSheets);
        EXPECT_FALSE(form->SheetCrew->isHidden());
        // The role switch rearranges the cast sheet, so in the crew view it stays available only
        // if that sheet is displayed too.
        EXPECT_EQ(form->menu_roleswitch->isEnabled(), c.bothSheets);
        EXPECT_EQ(form->cb_roleswitch->isEnabled(), c.bothSheets);
        EXPECT_EQ(form->cb_roleswitch->isHidden(), c.swapsButtonAndList);
        EXPECT_FALSE(form->list_crewroles->isHidden());
        EXPECT_TRUE(form->list_crewroles->isEnabled());
        // The menu offers only the view that is not active.
        EXPECT_TRUE(form->menu_viewcast->isEnabled());
        EXPECT_FALSE(form->menu_viewcrew->isEnabled());
        for (MenuItem* item : CastToolItems(*form))
            EXPECT_FALSE(item->isEnabled()) << item->name().toStdString();
        for (QPushButton* button : CastToolButtons(*form))
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

        form->Change2Cast();
        EXPECT_TRUE(form->shared.CastViewActive);
        EXPECT_TRUE(form->ob_cast->isChecked());
        EXPECT_FALSE(form->SheetCast->isHidden());
        EXPECT_EQ(!form->SheetCrew->isHidden(), c.bothSheets);
        EXPECT_TRUE(form->menu_roleswitch->isEnabled());
        EXPECT_TRUE(form->cb_roleswitch->isEnabled());
        EXPECT_FALSE(form->cb_roleswitch->isHidden());
        // In the layouts that do not swap, the list stays in sight during the cast view but is
        // disabled, as the next check shows.
        EXPECT_EQ(form->list_crewroles->isHidden(), c.swapsButtonAndList);
        EXPECT_FALSE(form->list_crewroles->isEnabled());
        EXPECT_FALSE(form->menu_viewcast->isEnabled());
        EXPECT_TRUE(form->menu_viewcrew->isEnabled());
        for (MenuItem* item : CastToolItems(*form))
            EXPECT_TRUE(item->isEnabled()) << item->name().toStdString();
        for (QPushButton* button : CastToolButtons(*form))
            EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
}

TEST(ViewSwitch, OptionButtonsAndViewItemsSwitchTheList)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Goes through the widgets instead of calling the switch directly, which also tests that they
    // are connected. The clicks alternate between the lists, so each one has to change the view.
    form->ob_crew->click();
    EXPECT_FALSE(form->shared.CastViewActive);
    EXPECT_TRUE(form->SheetCast->isHidden());
    form->ob_cast->click();
    EXPECT_TRUE(form->shared.CastViewActive);
    EXPECT_TRUE(form->SheetCrew->isHidden());
    form->menu_viewcrew->click();
    EXPECT_FALSE(form->shared.CastViewActive);
    form->menu_viewcast->click();
    EXPECT_TRUE(form->shared.CastViewActive);
}

TEST(ViewSwitch, LocalizedVoiceSuffixesFollowProfiler3Mode)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->SheetCast->Select(Grid::Range::Cell(4, 1));
    // On first, then off, so the suffixes have to be enabled again as well as disabled.
    for (bool profiler3 : {true, false}) {
        SCOPED_TRACE(profiler3 ? "Profiler 3 Mode" : "element form");
        SetProfiler3(*form, profiler3);
        // Going to the crew list and back makes the switch set the tools afresh, which must
        // respect the mode instead of enabling every cast tool.
        form->Change2Crew();
        form->Change2Cast();
        for (MenuItem* item : LocalizedVoiceItems(*form))
            EXPECT_EQ(item->isEnabled(), !profiler3) << item->name().toStdString();
        for (QPushButton* button : LocalizedVoiceButtons(*form))
            EXPECT_EQ(button->isEnabled(), !profiler3) << button->objectName().toStdString();
    }
}

TEST(Profiler3Mode, PaintsTheElementFormLabelsAndSetsTheItemsItExcludes)
{
    TestEnvironment env;
    OpenedForm1 form;
    // The two buttons get opposite states, so the checks in the loop notice if the mode either
    // enables or disables them. Only their menu items follow the mode.
    form->cb_getdata->setEnabled(true);
    form->cb_putdata->setEnabled(false);
    form->Change2Crew();
    // If the mode is already off, the first pass calls no handler and checks the form as it
    // opened; the last pass shows that turning the mode on can be undone.
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        SetProfiler3(*form, on);
        EXPECT_EQ(form->mProfiler3Mode->isChecked(), on);
        for (Grid::GridView* sheet : {form->SheetCast, form->SheetCrew}) {
            // The labels for the air date, the original title and the episode number. While the
            // mode is on they are white, 16777215 being 0xFFFFFF, and otherwise black.
            for (const char* label : {"C2", "C1", "A2"})
                EXPECT_EQ(sheet->Model().FontColorRgb(sheet->Model().At(QString::fromLatin1(label)).Row(),
                                                      sheet->Model().At(QString::fromLatin1(label)).Column()),
                          on ? 16777215 : 0)
                    << label;
            EXPECT_EQ(sheet->Model().FontColorRgb(1, 1), 0);  // "Title" stays
        }
        for (MenuItem* item : {form->menu_batchappend, form->menu_getdata, form->menu_putdata})
            EXPECT_EQ(item->isEnabled(), !on) << item->name().toStdString();
        EXPECT_TRUE(form->cb_getdata->isEnabled());
        EXPECT_FALSE(form->cb_putdata->isEnabled());
        // In the crew view the localized suffixes follow the mode while the other cast tools stay off.
        for (MenuItem* item : LocalizedVoiceItems(*form))
            EXPECT_EQ(item->isEnabled(), !on) << item->name().toStdString();
        for (MenuItem* item : CastToolItems(*form))
            EXPECT_FALSE(item->isEnabled()) << item->name().toStdString();
    }
}

TEST(RoleSwitch, MenuItemAndButtonToggleTheCastOrder)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridModel& cast = form->SheetCast->Model();
    // One name and one role are enough to follow the columns: the role goes from column 4 to
    // column 1 and the first name from 1 to 2, then both come back.
    cast.SetValue(4, 1, QStringLiteral("Ann"));
    cast.SetValue(4, 4, QStringLiteral("Nurse"));
    // Read before the switch, because the heading has to move to column 1 together with the roles.
    const QString roleHeading = cast.Value(3, 4);

    form->menu_roleswitch->click();
    EXPECT_TRUE(form->shared.RoleSwitch);
    EXPECT_TRUE(Sheets::IsRoleFirstOrder(cast));
    EXPECT_EQ(cast.Value(3, 1), roleHeading);
    EXPECT_EQ(cast.Value(4, 1), "Nurse");
    EXPECT_EQ(cast.Value(4, 2), "Ann");

    // Shows and enables the button whatever state it was in; a click on a disabled button would do
    // nothing.
    form->Change2Cast();
    form->cb_roleswitch->click();
    EXPECT_FALSE(form->shared.RoleSwitch);
    EXPECT_FALSE(Sheets::IsRoleFirstOrder(cast));
    EXPECT_EQ(cast.Value(4, 1), "Ann");
    EXPECT_EQ(form->SheetCrew->Model().Value(4, 1), "");  // the crew sheet never turns
}

TEST(RoleSwitch, StartUpRestoresAStoredRoleFirstOrder)
{
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored role first" : "stored name first");
        // Created in each pass and before the form, so that the form is destroyed first and each
        // stored value gets its own environment.
        TestEnvironment env;
        // Has to be written before the form opens, since the order is restored during start-up.
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("RoleSwitch"), stored ? "1" : "0");
        OpenedForm1 form;
        Grid::GridModel& cast = form->SheetCast->Model();
        EXPECT_EQ(form->shared.RoleSwitch, stored);
        EXPECT_EQ(Sheets::IsRoleFirstOrder(cast), stored);
        // Checks the headings as well as the flag, so a form that remembers the order without
        // turning the sheet fails: "Role" belongs in column 1 or 4, "First Name" in 2 or 1.
        EXPECT_EQ(cast.Value(3, stored ? 1 : 4), "Role");
        EXPECT_EQ(cast.Value(3, stored ? 2 : 1), "First Name");
    }
}
