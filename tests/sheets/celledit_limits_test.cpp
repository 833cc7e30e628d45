// The end of a typed entry on a real main window: the lengths DVD Profiler accepts per cell, the message
// that names the limit, the font colour of a cut role, trailing blanks, entries kept exactly as typed, the
// caption that follows the title cell and the changed flags.
#include "mainwindow/form1_fixture.h"

#include "languages/print_qstring.h"
#include "platform/grid_palette.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/sheet_model.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Grid::Range;

// A text of exactly n characters: the start given, then x up to the length.
QString Chars(int n, const QString& start = QString())
{
    // The start counts towards n: Chars(25, "'t") is the two characters of 't and 23 x. n must not
    // be less than the length of the start, or the start comes back whole and the text is longer
    // than n.
    return start + QString(n - start.size(), u'x');
}

// The limit comes as text, so that a case can hold nullptr for "no message" in the same field.
QString ShortenedText(const char* limit)
{
    return QStringLiteral("Entry too long! Shortened to %1 characters.").arg(QLatin1String(limit));
}

// Each case gives its cell this colour before the edit, so that a cell turned black (0) can be
// told from one whose colour was left alone.
constexpr int Red = 255;

// Each committed edit repaints the name colours while "Colorize Names" is on: a list cell of rows 4 and
// below shows its column's colour, whatever it had; the cast sheet's column E is no list column.
std::optional<int> NameColourRgb(bool cast, bool roleFirst, const Range& cell)
{
    // No value means that the repaint does not reach the cell, so the colour it had must still be
    // there. E4 is column 5: past the cast list's 4 columns, but within the crew list's 5.
    if (cell.Row() < Sheets::FirstDataRow || cell.Column() > (cast ? 4 : 5))
        return std::nullopt;
    // Only the cast sheet has two column orders, so roleFirst has no effect on a crew cell.
    const Sheets::CastColumns columns =
        cast ? Sheets::CastColumnsOf(Sheets::CastOrderOf(roleFirst)) : Sheets::CrewNameColumns;
    const int column = cell.Column();
    // Whatever is not one of the three name columns counts as a role. On the crew sheet this takes
    // in both credit columns, D and E.
    const int index = column == columns.firstName    ? Sheets::NameColors.firstName
                      : column == columns.middleName ? Sheets::NameColors.middleName
                      : column == columns.lastName   ? Sheets::NameColors.lastName
                                                     : Sheets::NameColors.role;
    // Index 0 stands for no palette entry and is expected to show as black, so the palette is not
    // asked for it.
    return index ? Grid::PaletteColor(index) : 0;
}

} // namespace

// Calls the end-of-edit handlers directly, without opening an editor. The handler gets the typed
// text by reference and shortens it in place, so the checks read the passed variable and not the
// cell.
TEST(CellEditLimits, TypedEntriesAreCutToTheLengthOfTheirCell)
{
    // The stored length and the limit told are separate fields because they can differ: a cut
    // voice role keeps 48 characters while its message still names 40.
    struct Case {
        const char* what;
        bool cast;
        bool roleFirst;
        bool profiler3;
        const char* cell;
        const char* divider;  // cell of row 4 that holds a role text before the edit
        const char* roleText;
        QString typed;
        QString stored;
        const char* told;  // the limit the message names; nullptr: no message
        bool blackened;    // the cut cell's font colour becomes black
    };
    // A role may have 40 characters, and " (voice)" with its blank adds 8 to that, so 48 of these
    // 50 are kept.
    const QString voice50 = Chars(50, QStringLiteral("Narrator (voice)"));
    // Both marks add up: 40 + 8 for " (voice)" + 13 for " (uncredited)" = 61, the longest text
    // that passes whole.
    const QString both61 = Chars(61, QStringLiteral("Guard (voice) (uncredited)"));
    // One character over the limit of 61, so just the last x is lost.
    const QString both62 = Chars(62, QStringLiteral("Guard (voice) (uncredited)"));
    // The length lies between 40 and 48 on purpose: if "(Voice)" counted like "(voice)", this text
    // would stay whole and not be cut to 40.
    const QString capital45 = Chars(45, QStringLiteral("Narrator (Voice)"));
    // Most limits are tried from both sides or with a near miss. Exactly "Divider" in the cast's
    // role column raises the first name's limit from 25 to 40, but not that of the other name
    // columns, nor anything on the crew sheet. Trailing blanks are dropped before measuring, so 25
    // characters and 3 blanks bring no message. The emoji takes two UTF-16 units, so the text has
    // 26; a cut at 25 would split the pair, and 24 are kept.
    const Case cases[] = {
        {"last name of 26", true, false, false, "C4", nullptr, nullptr, Chars(26), Chars(25), "25", false},
        {"middle name of 25", true, false, false, "B4", nullptr, nullptr, Chars(25), Chars(25), nullptr, false},
        {"apostrophe name of 25 stays whole", true, false, false, "A4", nullptr, nullptr, Chars(25, "'t"),
         Chars(25, "'t"), nullptr, false},
        {"'t Hooft as typed", true, false, false, "C4", nullptr, nullptr, "'t Hooft", "'t Hooft", nullptr, false},
        {"=A1 as typed", true, false, false, "A4", nullptr, nullptr, "=A1", "=A1", nullptr, false},
        {"plain role of 41", true, false, false, "D4", nullptr, nullptr, Chars(41), Chars(40), "40", true},
        {"voice role of 50", true, false, false, "D4", nullptr, nullptr, voice50, voice50.left(48), "40", true},
        {"voice and uncredited of 61", true, false, false, "D4", nullptr, nullptr, both61, both61, nullptr, false},
        {"voice and uncredited of 62", true, false, false, "D4", nullptr, nullptr, both62, both62.left(61), "40", true},
        {"(Voice) earns nothing", true, false, false, "D4", nullptr, nullptr, capital45, capital45.left(40), "40", true},
        {"right of D is a role too", true, false, false, "E4", nullptr, nullptr, Chars(41), Chars(40), "40", true},
        {"role-first: role in A", true, true, false, "A4", nullptr, nullptr, Chars(41), Chars(40), "40", true},
        {"role-first: last name in D", true, true, false, "D4", nullptr, nullptr, Chars(26), Chars(25), "25", false},
        {"role-first: E is no list column", true, true, false, "E4", nullptr, nullptr, Chars(80), Chars(80), nullptr, false},
        {"divider caption of 35", true, false, false, "A4", "D4", "Divider", Chars(35), Chars(35), nullptr, false},
        {"divider caption of 41", true, false, false, "A4", "D4", "Divider", Chars(41), Chars(40), "40", false},
        {"divider row, middle name", true, false, false, "B4", "D4", "Divider", Chars(35), Chars(25), "25", false},
        {"divider row, last name", true, false, false, "C4", "D4", "Divider", Chars(35), Chars(25), "25", false},
        {"divider is case-sensitive", true, false, false, "A4", "D4", "divider", Chars(35), Chars(25), "25", false},
        {"role-first divider caption", true, true, false, "B4", "A4", "Divider", Chars(35), Chars(35), nullptr, false},
        {"role-first divider row, middle", true, true, false, "C4", "A4", "Divider", Chars(35), Chars(25), "25", false},
        {"cast title of 80", true, false, false, "B1", nullptr, nullptr, Chars(80), Chars(65), "65", false},
        {"cast title of 80, Profiler 3", true, false, true, "B1", nullptr, nullptr, Chars(80), Chars(80), nullptr, false},
        {"cast title of 101, Profiler 3", true, false, true, "B1", nullptr, nullptr, Chars(101), Chars(100), "100", false},
        {"crew title of 80, Profiler 3", false, false, true, "B1", nullptr, nullptr, Chars(80), Chars(65), "65", false},
        {"original title", true, false, false, "D1", nullptr, nullptr, Chars(200), Chars(200), nullptr, false},
        {"episode number", true, false, false, "B2", nullptr, nullptr, Chars(70), Chars(70), nullptr, false},
        {"heading row", true, false, false, "A3", nullptr, nullptr, Chars(30), Chars(30), nullptr, false},
        {"crew first name of 26", false, false, false, "A4", nullptr, nullptr, Chars(26), Chars(25), "25", false},
        {"crew divider caption", false, false, false, "A4", "D4", "Divider", Chars(35), Chars(25), "25", false},
        {"crew credit type", false, false, false, "D4", nullptr, nullptr, Chars(60), Chars(60), nullptr, false},
        {"trailing blanks go", true, false, false, "C4", nullptr, nullptr, "  Hanna   ", "  Hanna", nullptr, false},
        {"blanks go before the cut", false, false, false, "A4", nullptr, nullptr, Chars(25) + "   ", Chars(25),
         nullptr, false},
        {"a tab is no blank", true, false, false, "C4", nullptr, nullptr, "Hanna\t", "Hanna\t", nullptr, false},
        {"no half character", true, false, false, "C4", nullptr, nullptr, Chars(24) + QString::fromUtf8("😀"),
         Chars(24), "25", false},
    };

    // Declared before the form, so it is destroyed after it and its prompts are there for as long
    // as the form lives.
    TestEnvironment env;
    OpenedForm1 form;
    // NameColourRgb describes the colours with this option on; with it off the expected colours
    // below would not hold.
    ASSERT_TRUE(form->menu_colornames->isChecked());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid::GridView& sheet = c.cast ? *form->SheetCast : *form->SheetCrew;
        const Range cell = sheet.Model().At(QString::fromLatin1(c.cell));
        // Removes the role text of the case before. A "Divider" left in row 4 would raise the
        // first name's limit for the next case. This must come before the case's own divider is
        // written.
        sheet.Model().ClearRows(Sheets::FirstDataRow, 1);
        if (c.divider)
            sheet.Model().SetValue(sheet.Model().At(QString::fromLatin1(c.divider)), QString::fromLatin1(c.roleText));
        // Set anew each time, because an earlier case may have left the same cell black, as the
        // roles in D4 do.
        sheet.Model().SetFontColor(cell, Red);
        form->shared.RoleSwitch = c.roleFirst;
        // The mode raises only the cast title's limit, from 65 to 100; the crew title is still cut
        // at 65.
        form->mProfiler3Mode->setChecked(c.profiler3);
        // Both flags are cleared, so that the checks at the end show which list this one edit
        // marked.
        form->shared.CastChanged = false;
        form->shared.CrewChanged = false;
        env.prompts.clearLog();
        // An answer is queued only where a message is due, so none is left over for a later case.
        if (c.told)
            env.prompts.answerMessage(Prompts::vbOK);

        // The handlers are not told which cell was edited, so the cell must be the active one
        // before they are called.
        sheet.Select(cell);
        // A copy, as the handler changes the text it is given and the table is const.
        QString value = c.typed;
        if (c.cast)
            form->SheetCast_EndEdit(true, value);
        else
            form->SheetCrew_EndEdit(true, value);

        EXPECT_EQ(value, c.stored);
        if (c.told) {
            ASSERT_EQ(env.prompts.asked().size(), 1u);
            EXPECT_EQ(env.prompts.asked()[0].text, ShortenedText(c.told));
            EXPECT_EQ(env.prompts.asked()[0].title, QStringLiteral("Too long"));
            EXPECT_EQ(env.prompts.asked()[0].style, Prompts::vbOKOnly + Prompts::vbInformation);
        } else {
            EXPECT_TRUE(env.prompts.asked().empty());
        }
        // Black after a cut role comes first, then the repainted name colour, and last the red
        // from before. A first name cut in A4 shows its column's colour, while a cut title in B1
        // stays red.
        EXPECT_EQ(sheet.Model().FontColorRgb(cell.Row(), cell.Column()),
                  c.blackened ? 0 : NameColourRgb(c.cast, c.roleFirst, cell).value_or(Red));
        // The edited list is marked whether or not its text was cut, and the other list must stay
        // unmarked.
        EXPECT_EQ(form->shared.CastChanged, c.cast);
        EXPECT_EQ(form->shared.CrewChanged, !c.cast);
    }
    form->shared.RoleSwitch = false;
}

// Unlike the test above, this one goes through the real editor, so that accepting and abandoning
// an edit take their own ways to the cell, the caption and the flag.
TEST(CellEditLimits, TheCaptionFollowsTheTitleCell)
{
    // Both sheets have a title cell, but there is just one window caption, which must follow
    // whichever of them was edited.
    struct Case {
        bool cast;
        const char* typed;
        bool accept;
        const char* stored;  // B1 after the edit
        const char* caption; // nullptr: the default caption
    };
    const Case cases[] = {
        {true, "Heat", true, "Heat", "Heat"},
        {false, "Heat  ", true, "Heat", "Heat"},
        {true, "   ", true, "", nullptr},
        {false, "", true, "", nullptr},
        // An abandoned edit changes nothing: the cell, the caption and the list's flag stay as they were.
        {true, "Collateral", false, "Before", "Before"},
        // Nor is a too long entry abandoned with Esc cut or told of.
        {false, "An abandoned title of seventy characters that is longer than sixty-five", false, "Before", "Before"},
    };
    TestEnvironment env;
    OpenedForm1 form;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.cast ? " cast" : " crew"));
        Grid::GridView& sheet = c.cast ? *form->SheetCast : *form->SheetCrew;
        // The cell and the caption start with the same text, which no case types, so that
        // "unchanged" can be told from "written again".
        sheet.Model().SetValue(Sheets::TitleCell, QStringLiteral("Before"));
        form->setWindowTitle(QStringLiteral("Before"));
        // Cleared after the cell has been filled, so that only the edit itself can account for a
        // raised flag.
        form->shared.CastChanged = false;
        form->shared.CrewChanged = false;

        sheet.Select(Sheets::TitleCell);
        sheet.EditActiveCell();
        // Stops the test here if no editor opened, since the next line uses the editor.
        ASSERT_TRUE(sheet.IsEditing());
        sheet.Editor()->setText(QString::fromLatin1(c.typed));
        if (c.accept)
            ASSERT_TRUE(sheet.CommitEdit());
        else
            sheet.AbandonEdit();

        EXPECT_EQ(sheet.Model().Value(Sheets::TitleCell), QString::fromLatin1(c.stored));
        EXPECT_EQ(form->windowTitle(), c.caption ? QString::fromLatin1(c.caption) : form->shared.DefaultWindowTitle);
        // Emptying the title counts as a change as well: the accepted blank entries must raise the
        // flag too.
        EXPECT_EQ(c.cast ? form->shared.CastChanged : form->shared.CrewChanged, c.accept);
    }
    // The cases compare with the field itself, so its actual text is pinned once here.
    EXPECT_EQ(form->shared.DefaultWindowTitle, QStringLiteral("Marvane v1.5.5"));
}
