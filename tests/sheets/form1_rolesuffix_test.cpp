// The role suffix tools on a real main window: the cast selection whichever list is active, the changed
// flag, the localized voice marker by interface language, and the custom suffix with its box, setting and
// captions.
#include "mainwindow/form1_fixture.h"

#include "languages/language.h"
#include "languages/print_qstring.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Grid::Range;

// Roles go to column 4, where they stand while the names come first. Each text carries its row
// number, so a suffix in the wrong row is easy to see.
void FillCast(Form1& form)
{
    Grid::GridModel& cast = form.SheetCast->Model();
    for (int row = 4; row <= 6; ++row) {
        cast.SetValue(row, 1, QStringLiteral("Actor %1").arg(row));
        cast.SetValue(row, 4, QStringLiteral("Role %1").arg(row));
    }
}

} // namespace

TEST(Form1RoleSuffix, SuffixesGoToTheCastSelectionAndMarkTheCastChanged)
{
    TestEnvironment env;
    OpenedForm1 form;
    FillCast(*form);
    Grid::GridModel& cast = form->SheetCast->Model();
    // Makes the crew the active list; the suffix must go to the cast all the same.
    form->Change2Crew();
    // Row 4 stays outside the selection as the control.
    form->SheetCast->Select(Range::Block(5, 1, 6, 4));
    form->menu_appendvoice->click();
    EXPECT_EQ(cast.Value(4, 4), QStringLiteral("Role 4"));
    EXPECT_EQ(cast.Value(5, 4), QStringLiteral("Role 5 (voice)"));
    EXPECT_EQ(cast.Value(6, 4), QStringLiteral("Role 6 (voice)"));
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);

    // Nothing more to append still counts as a change; the title block alone does not.
    form->shared.CastChanged = false;
    form->menu_appendvoice->click();
    EXPECT_EQ(cast.Value(5, 4), QStringLiteral("Role 5 (voice)"));
    EXPECT_TRUE(form->shared.CastChanged);
    form->shared.CastChanged = false;
    // Rows 1 to 3 hold title and headings and no roles, so the tool finds no row to work on.
    form->SheetCast->Select(Range::Block(1, 1, 3, 4));
    form->menu_herself->click();
    EXPECT_FALSE(form->shared.CastChanged);

    // The selected cell is in column 2, yet the role in column 4 is written. This tool replaces
    // the whole role, "(voice)" included, instead of appending.
    form->SheetCast->Select(Range::Cell(5, 2));
    form->menu_themselves->click();
    EXPECT_EQ(cast.Value(5, 4), QStringLiteral("Themselves"));
}

TEST(Form1RoleSuffix, TheLocalizedVoiceSpeaksTheInterfaceLanguage)
{
    // The texts member switches the interface language; changed is the expected state of the cast
    // flag afterwards.
    struct Case {
        void (Form1::*texts)();
        const char* role;
        bool changed;
    };
    // English has no localized marker, so the role and the flag stay as they are. That differs
    // from the plain voice suffix, which sets the flag even when the role already ends with it.
    const Case cases[] = {{&Form1::SetTextsForm1English, "Role 4", false},
                          {&Form1::SetTextsForm1German, "Role 4 (dt. Stimme)", true},
                          {&Form1::SetTextsForm1BrazilPortuguese, "Role 4 (double)", true}};
    for (const Case& c : cases) {
        TestEnvironment env;
        OpenedForm1 form;
        FillCast(*form);
        (form.operator->()->*c.texts)();
        SCOPED_TRACE(Languages::Language.toStdString());
        form->SheetCast->Select(Range::Cell(4, 1));
        form->menu_appendlocalvoice->click();
        EXPECT_EQ(form->SheetCast->Model().Value(4, 4), QString::fromLatin1(c.role));
        EXPECT_EQ(form->shared.CastChanged, c.changed);
    }
}

TEST(Form1RoleSuffix, TheCustomSuffixIsAskedForStoredAndNamedInBothCaptions)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Fixes the captions to the English "Append ", which the comparisons below spell out.
    form->SetTextsForm1English();
    FillCast(*form);

    // The leading blank belongs to the suffix and has to survive in the field, the setting and the
    // roles.
    env.prompts.answerInput(QStringLiteral(" (archive)"));
    form->cb_setcustomappend->click();
    ASSERT_EQ(env.prompts.asked().size(), 1u);
    EXPECT_EQ(env.prompts.asked()[0].defaultText, QString());
    EXPECT_EQ(form->shared.CustomAppend, QStringLiteral(" (archive)"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Settings"), QStringLiteral("CustomAppend")), QStringLiteral(" (archive)"));
    EXPECT_TRUE(form->menu_appendcustomized->isEnabled());
    // Two blanks: one ends the caption's own "Append ", the other begins the suffix.
    EXPECT_EQ(form->menu_appendcustomized->caption(), QStringLiteral("Append  (archive)"));
    EXPECT_EQ(form->cb_appendcustom->text(), QStringLiteral("Append  (archive)"));
    form->SheetCast->Select(Range::Block(4, 4, 5, 4));
    form->menu_appendcustomized->click();
    // The second click must not append again, so the role does not become "Role 4 (archive)
    // (archive)".
    form->menu_appendcustomized->click();
    EXPECT_EQ(form->SheetCast->Model().Value(4, 4), QStringLiteral("Role 4 (archive)"));

    // Cancel keeps all of it.
    env.prompts.answerInput(std::nullopt);
    // The menu item asks the same question as the button above.
    form->menu_setappendcustomized->click();
    EXPECT_EQ(form->shared.CustomAppend, QStringLiteral(" (archive)"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Settings"), QStringLiteral("CustomAppend")), QStringLiteral(" (archive)"));
    EXPECT_TRUE(form->menu_appendcustomized->isEnabled());

    // OK on an empty box: no suffix, and the item is off.
    env.prompts.answerInput(QString());
    form->menu_setappendcustomized->click();
    EXPECT_EQ(form->shared.CustomAppend, QString());
    // The stored value is overwritten too; otherwise the old suffix would remain in the settings.
    EXPECT_EQ(StoredSetting(QStringLiteral("Settings"), QStringLiteral("CustomAppend")), QString());
    EXPECT_FALSE(form->menu_appendcustomized->isEnabled());
    // With no suffix only the caption's own text is left, trailing blank included.
    EXPECT_EQ(form->cb_appendcustom->text(), QStringLiteral("Append "));
}
