// The grid view and the text editor view: the menu items each sets, and the reader's switches between them.
#include "mainwindow/form1_fixture.h"
#include "mainwindow/functions.h"

#include "exchange/intake.h"
#include "languages/language.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct ItemState {
    const char* name;
    bool visible;
    bool enabled;
};

void ExpectItems(Form1& form, const std::vector<ItemState>& items)
{
    for (const ItemState& s : items) {
        const QString name = QString::fromLatin1(s.name);
        MenuItem* item = name == u"dash8" ? form.dash8 : name == u"dash9" ? form.dash9 : form.MenuItemNamed(name);
        ASSERT_NE(item, nullptr) << s.name;
        EXPECT_EQ(item->isVisible(), s.visible) << s.name;
        EXPECT_EQ(item->isEnabled(), s.enabled) << s.name;
    }
}

} // namespace

TEST(ViewModes, EachViewSetsItsMenuItems)
{
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden features on" : "hidden features off");
        TestEnvironment env;
        OpenedForm1 form;
        functions::ShowHiddenFeatures(*form, hidden);
        form->Change2Cast();

        form->EditorMode();
        EXPECT_FALSE(form->text_editor->isHidden());
        ExpectItems(*form, {{"menu_dvdprofiler", true, true},    {"menu_import2profiler", true, true},
                            {"dash8", false, true},              {"dash9", false, true},
                            {"menu_export", false, true},        {"menu_crypt", hidden, true},
                            {"menu_findreplace", hidden, true},  {"menu_editor", false, true},
                            {"menu_viewxml", false, true},       {"menu_adopttitle", false, true},
                            {"menu_twosavepaths", false, true}, {"menu_roleswitch", false, true},
                            {"menu_printpreview", false, true},  {"menu_moveup", false, true},
                            {"menu_movedown", false, true},      {"menu_insertline", false, true},
                            {"menu_deleteline", false, true},    {"menu_copyabove", false, true},
                            {"menu_markall", true, true},        {"menu_layout", false, true},
                            {"menu_styleconfigurator", false, true}, {"menu_localizedcrew", false, true},
                            {"menu_viewcast", true, false},      {"menu_viewcrew", true, false},
                            {"menu_find", true, true}});

        form->ProfilerMode();
        EXPECT_TRUE(form->text_editor->isHidden());
        ExpectItems(*form, {{"menu_dvdprofiler", false, true},   {"menu_import2profiler", false, true},
                            {"dash8", true, true},               {"dash9", true, true},
                            {"menu_export", true, true},         {"menu_crypt", hidden, false},
                            {"menu_findreplace", false, false},  {"menu_editor", true, true},
                            {"menu_viewxml", true, true},        {"menu_adopttitle", true, true},
                            {"menu_twosavepaths", true, true},  {"menu_roleswitch", true, true},
                            {"menu_printpreview", true, true},   {"menu_moveup", true, true},
                            {"menu_movedown", true, true},       {"menu_insertline", true, true},
                            {"menu_deleteline", true, true},     {"menu_copyabove", true, true},
                            {"menu_markall", false, true},       {"menu_layout", true, true},
                            {"menu_styleconfigurator", hidden, true}, {"menu_viewcast", true, false},
                            {"menu_viewcrew", true, true},       {"menu_find", true, true}});

        form->Change2Crew();
        form->EditorMode();
        form->ProfilerMode();
        ExpectItems(*form, {{"menu_viewcast", true, true}, {"menu_viewcrew", true, false}});
    }
}

TEST(ViewModes, LocalizedCrewRolesAreShownInTheGridViewOnlyForAnotherLanguage)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString language = Languages::Language;
    form->menu_localizedcrew->setVisible(false);
    form->ProfilerMode();
    EXPECT_FALSE(form->menu_localizedcrew->isVisible()) << "English leaves it as it was";
    Languages::Language = QStringLiteral("German");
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
    form->EditorMode();
    form->shared.XmlBuffer = QStringLiteral("<ActorInformation><Title>Heat</Title><Actor><FirstName>Al</FirstName></Actor>");
    EXPECT_EQ(ImportExport::ImportXml(*form), ImportExport::ImportResult::Imported);
    EXPECT_TRUE(form->text_editor->isHidden());
    EXPECT_EQ(form->windowTitle(), "Heat");
    EXPECT_TRUE(form->ob_cast->isChecked());

    // The attribute form leaves the view as it is, also the editor over the filled grid.
    form->EditorMode();
    form->shared.XmlBuffer = QStringLiteral("<CrewInformation><Title>T</Title><Credits><Credit FirstName=\"M\"/>"
                                            "</Credits></CrewInformation>");
    EXPECT_EQ(ImportExport::ImportXml(*form), ImportExport::ImportResult::Imported);
    EXPECT_FALSE(form->text_editor->isHidden());
    EXPECT_EQ(form->SheetCrew->Model().Value(4, 1), "M");
    EXPECT_TRUE(form->ob_crew->isChecked());

    form->ProfilerMode();
    env.prompts.answerMessage(Prompts::vbOK);
    form->shared.XmlBuffer = QStringLiteral("no list at all");
    EXPECT_EQ(ImportExport::ImportXml(*form), ImportExport::ImportResult::NotCastCrewData);
    EXPECT_FALSE(form->text_editor->isHidden());
    EXPECT_EQ(form->text_editor->text(), "no list at all");
    EXPECT_FALSE(form->menu_export->isVisible());
}
