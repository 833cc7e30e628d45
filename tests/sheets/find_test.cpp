// Find and Find Next over the text editor and the grids, the Find dialog, and its hidden preset.
#include "mainwindow/form1_fixture.h"

#include "layouts/layout_file.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "sheets/find_text.h"
#include "sheets/frm_find.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A place in the editor as the first character's position, counted from 0, and the number of
// characters. A length of 0 is a bare cursor.
struct Selection {
    int start;
    int length;
    bool operator==(const Selection&) const = default;
};
// Lets GoogleTest print a failed comparison readably, for example as 3+3.
std::ostream& operator<<(std::ostream& out, const Selection& s) { return out << s.start << "+" << s.length; }

Selection SelectionOf(const TextEditorBox& editor) { return {editor.selStart(), editor.selLength()}; }

const QString kEndQuestion = QStringLiteral("Reached the end of the document. Search from beginning?");

frmFind& OpenFind(Form1& form)
{
    // Goes through the menu command as a user does and then takes the dialog from the registry.
    // The reference is good only until the dialog closes, after which the registry returns
    // nullptr.
    form.menu_find_Click();
    return *WindowRegistry::Instance().ifLoaded<frmFind>();
}

// The loader records the layout file it is asked for; the file itself is never read here.
struct RecordedLayouts {
    // The loader holds a pointer to this object, so the object must stay in place for as long as
    // the loader is set. The tests declare it before the form, so that it also outlives the form.
    RecordedLayouts()
    {
        Layouts::SetCustomLayoutLoader([this](Form1&, const QString& path) {
            paths << path;
            return true;
        });
    }
    // The loader is set for the whole program and not per form. Left in place, it would write into
    // a destroyed object in a later test.
    ~RecordedLayouts() { Layouts::SetCustomLayoutLoader({}); }
    QStringList paths;
};

// Writes a small layout file with a version of the caller's choice. The version matters: one that
// differs from the program's own brings up a question before the layout is loaded.
void WriteLayoutFile(const QString& path, const QString& version)
{
    QFile file(path);
    // A failure here ends only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[Main]\r\nValid=1\r\nVersion=%1\r\n").arg(version).toLatin1());
}

} // namespace

// Each search starts at the end of the selection. In "abcabc" the first finds 0 to 3, the second
// starts at 3 and finds the other one, and the third starts at 6, finds nothing and has to ask.
TEST(FindInEditor, SearchesOnFromTheSelectionAndAsksAtTheEnd)
{
    TestEnvironment env;
    TextEditorBox editor;
    editor.setText(QStringLiteral("abcabc"));
    editor.setSelStart(0);

    Sheets::FindInEditor(editor, QStringLiteral("abc"), false);
    EXPECT_EQ(SelectionOf(editor), (Selection{0, 3}));
    Sheets::FindInEditor(editor, QStringLiteral("abc"), false);
    EXPECT_EQ(SelectionOf(editor), (Selection{3, 3}));
    // Queued before the call, because the question comes up and is answered inside FindInEditor.
    env.prompts.answerMessage(Prompts::vbYes);
    Sheets::FindInEditor(editor, QStringLiteral("abc"), false);
    EXPECT_EQ(SelectionOf(editor), (Selection{0, 3}));
    // Three searches but one question: a hit never asks.
    ASSERT_EQ(env.prompts.asked().size(), 1u);
    EXPECT_EQ(env.prompts.asked()[0].text, kEndQuestion);
    EXPECT_EQ(env.prompts.asked()[0].title, QStringLiteral("End of Document"));
    EXPECT_EQ(env.prompts.asked()[0].style, Prompts::vbYesNo + Prompts::vbQuestion);

    // No: the cursor stays where the search ended.
    Sheets::FindInEditor(editor, QStringLiteral("abc"), false);
    // The search just before moved from the first match to the second, so the next one starts at
    // 6, the end of the text. With No, the cursor stays there with nothing selected.
    env.prompts.answerMessage(Prompts::vbNo);
    Sheets::FindInEditor(editor, QStringLiteral("abc"), false);
    EXPECT_EQ(SelectionOf(editor), (Selection{6, 0}));

    // A text that is nowhere asks again after each Yes.
    env.prompts.clearLog();
    // One answer for each round: the rest of the text, then the whole text twice. The final No is
    // what ends the search.
    env.prompts.answerMessage(Prompts::vbYes).answerMessage(Prompts::vbYes).answerMessage(Prompts::vbNo);
    Sheets::FindInEditor(editor, QStringLiteral("xyz"), false);
    EXPECT_EQ(env.prompts.asked().size(), 3u);
    // The last round began at the top, so the cursor is left at 0 and not at 6, where the call
    // started.
    EXPECT_EQ(SelectionOf(editor), (Selection{0, 0}));

    // An empty text neither moves nor asks.
    env.prompts.clearLog();
    // Neither the start nor the end of the text, so that a move to either would show.
    editor.setSelStart(2);
    Sheets::FindInEditor(editor, QString(), false);
    EXPECT_EQ(SelectionOf(editor), (Selection{2, 0}));
    EXPECT_TRUE(env.prompts.asked().empty());
}

// Each case uses a new editor with the cursor at 0, so the expected position is that of the first
// match in the text.
TEST(FindInEditor, LetterCaseAndLineEnds)
{
    // No value in found means that nothing matches; the case then has to answer the question about
    // the end as well.
    struct Case {
        const char* text;
        const char* search;
        bool caseSensitive;
        std::optional<Selection> found;
    };
    // The third text has ABC at 3 and abc at 7, so a hit at 7 shows that the upper-case one was
    // passed over.
    const Case cases[] = {
        {"xx abc", "ABC", false, Selection{3, 3}},
        {"xx abc", "ABC", true, std::nullopt},
        {"xx ABC abc", "abc", true, Selection{7, 3}},
        // Positions count the CR LF as two characters.
        {"one\r\ntwo", "TWO", false, Selection{5, 3}},
    };
    TestEnvironment env;
    for (const Case& c : cases) {
        TextEditorBox editor;
        editor.setText(QString::fromUtf8(c.text));
        editor.setSelStart(0);
        if (!c.found)
            env.prompts.answerMessage(Prompts::vbNo);
        Sheets::FindInEditor(editor, QString::fromUtf8(c.search), c.caseSensitive);
        // Not found: the cursor stays where the search began.
        EXPECT_EQ(SelectionOf(editor), c.found.value_or(Selection{0, 0})) << c.text << " / " << c.search;
    }
}

// The search goes on from the cell after the active one and comes round to the top by itself. If
// nothing matches, or the text is empty, the active cell stays where it was.
TEST(Form1Find, GridSearchStartsAfterTheActiveCellAndWraps)
{
    // caseFlag is a number, as in the form's stored setting: 1 heeds the letter case and 0 ignores
    // it.
    struct Case {
        const char* search;
        int caseFlag;
        Grid::Range from;
        Grid::Range to;
    };
    const Case cases[] = {
        {"smith", 0, Grid::Range::Cell(1, 2), Grid::Range::Cell(4, 3)},
        {"smith", 0, Grid::Range::Cell(4, 3), Grid::Range::Cell(6, 3)},
        {"smith", 0, Grid::Range::Cell(6, 3), Grid::Range::Cell(4, 3)},  // round again from the top
        {"smith", 1, Grid::Range::Cell(1, 2), Grid::Range::Cell(6, 3)},  // only the lower-case one
        {"Role", 1, Grid::Range::Cell(5, 1), Grid::Range::Cell(3, 4)},   // the headings too
        {"Alien", 0, Grid::Range::Cell(4, 1), Grid::Range::Cell(1, 2)},  // and the title rows
        {"nowhere", 0, Grid::Range::Cell(5, 2), Grid::Range::Cell(5, 2)},
        {"", 0, Grid::Range::Cell(5, 2), Grid::Range::Cell(5, 2)},
    };
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridView& cast = *form->SheetCast;
    cast.Model().SetValue(1, 2, QStringLiteral("Alien"));
    // The block starts at row 3, so the headings fall in the heading row and the people in rows 4
    // to 6. That puts SMITH at row 4 and smith at row 6, both in column 3.
    cast.Model().PutBlock(3, 1, {{"FirstName", "MiddleName", "LastName", "Role"},
                                 {"John", "", "SMITH", "Dallas"},
                                 {"Tom", "", "Skerritt", "Kane"},
                                 {"Jane", "", "smith", "Ash"}});
    for (const Case& c : cases) {
        cast.Select(c.from);
        QString text = QString::fromLatin1(c.search);
        form->FindString(text, true, c.caseFlag);
        EXPECT_EQ(cast.ActiveCell(), c.to) << c.search << " case " << c.caseFlag << " from " << c.from.top << "," << c.from.left;
    }
    // The grid search wraps without a word, where the editor search asks first.
    EXPECT_TRUE(env.prompts.asked().empty());
}

// The row holds both words throughout and only the hidden column changes, so a word is found or
// not purely by whether its column is shown.
TEST(Form1Find, CrewSearchNeverLandsOnTheHiddenCreditColumn)
{
    struct Case {
        int hiddenColumn;
        const char* search;
        Grid::Range found;
    };
    const Case cases[] = {
        {5, "Regisseur", Grid::Range::Cell(1, 1)},
        {5, "Director", Grid::Range::Cell(4, 4)},
        {4, "Director", Grid::Range::Cell(1, 1)},
        {4, "Regisseur", Grid::Range::Cell(4, 5)},
    };
    TestEnvironment env;
    OpenedForm1 form;
    // FindString searches the grid of the active list, so the crew list must be made active first.
    form->menu_viewcrew_Click();
    ASSERT_TRUE(form->ob_crew->isChecked());
    Grid::GridView& crew = *form->SheetCrew;
    crew.Model().PutBlock(4, 1, {{"Ridley", "", "Scott", "Director", "Regisseur"}});
    for (const Case& c : cases) {
        // Both columns are set in each case, so that exactly one of them is hidden whatever the
        // case before left.
        crew.Model().SetColumnHidden(4, c.hiddenColumn == 4);
        crew.Model().SetColumnHidden(5, c.hiddenColumn == 5);
        // Back to the first cell each time: an active cell still at row 1, column 1 then means
        // that nothing was found.
        crew.Select(Grid::Range::Cell(1, 1));
        QString text = QString::fromLatin1(c.search);
        form->FindString(text, true, 0);
        EXPECT_EQ(crew.ActiveCell(), c.found) << c.search << " with column " << c.hiddenColumn << " hidden";
    }
    // The cast grid is not searched while the crew list is active.
    EXPECT_EQ(form->SheetCast->ActiveCell(), Sheets::TitleCell);
}

TEST(Form1Find, DialogSearchesAndFindNextRepeatsWithoutIt)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridView& cast = *form->SheetCast;
    // Three spellings of one name. Ignoring the letter case, the search from the top would stop at
    // row 4; with the case box ticked only row 6 matches.
    cast.Model().PutBlock(4, 1, {{"Ann", "", "Lee"}, {"ANN", "", "Kay"}, {"ann", "", "Roe"}});
    cast.Select(Grid::Range::Cell(1, 1));

    frmFind& dialog = OpenFind(*form);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), &*form);
    EXPECT_TRUE(dialog.text_find->text().isEmpty());
    EXPECT_FALSE(dialog.cb_OK->isEnabled());
    EXPECT_FALSE(dialog.check_casesense->isChecked());
    // Typed and not set, so that the button is seen to follow the user's keys.
    QTest::keyClicks(dialog.text_find, QStringLiteral("ann"));
    EXPECT_TRUE(dialog.cb_OK->isEnabled());
    dialog.check_casesense->setChecked(true);
    // Return starts the search and closes the dialog, so the dialog variable must not be used
    // after this line.
    QTest::keyClick(dialog.text_find, Qt::Key_Return);
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFind>(), nullptr);
    EXPECT_EQ(form->shared.LastFindText, QStringLiteral("ann"));
    // The dialog leaves its text and case setting in the form's shared state, which is where Find
    // Next gets them without a dialog.
    EXPECT_EQ(form->shared.LastFindCaseSensitive, 1);
    EXPECT_EQ(cast.ActiveCell(), Grid::Range::Cell(6, 1));

    form->menu_findNext->click();
    EXPECT_EQ(cast.ActiveCell(), Grid::Range::Cell(6, 1));  // the one match, wrapped round to itself
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFind>(), nullptr);

    // Opened again: the last text, all of it selected when the box takes the focus; the case box unticked.
    frmFind& again = OpenFind(*form);
    EXPECT_EQ(again.text_find->text(), QStringLiteral("ann"));
    EXPECT_TRUE(again.cb_OK->isEnabled());
    EXPECT_FALSE(again.check_casesense->isChecked());
    // The event is sent by hand, so the check does not depend on the window system giving the box
    // the focus.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(again.text_find, &focusIn);
    EXPECT_EQ(again.text_find->selectedText(), QStringLiteral("ann"));
    // One Backspace empties the box only because the whole text is selected, and an empty box
    // disables the button again.
    QTest::keyClick(again.text_find, Qt::Key_Backspace);
    EXPECT_FALSE(again.cb_OK->isEnabled());
    again.cb_cancel->click();
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFind>(), nullptr);
    // Cancel does not store the box's text: the emptied box leaves the last search as it was.
    EXPECT_EQ(form->shared.LastFindText, QStringLiteral("ann"));
}

TEST(Form1Find, FindNextInTheEditorView)
{
    TestEnvironment env;
    OpenedForm1 form;
    // In this view Find Next works on the text editor and not on a grid.
    form->menu_editor_Click();
    // The first name starts at 1, after the bracket. The first line has 7 characters and CR LF
    // adds 2, so the second bracket is at 9 and the second name at 10.
    form->text_editor->setText(QStringLiteral("<Actor>\r\n<actor>"));
    form->shared.LastFindText = QStringLiteral("ACTOR");
    form->shared.LastFindCaseSensitive = 0;
    form->menu_findNext_Click();
    EXPECT_EQ(form->text_editor->selText(), QStringLiteral("Actor"));
    form->menu_findNext_Click();
    EXPECT_EQ(form->text_editor->selStart(), 10);

    // Before any search: nothing, and no question.
    form->shared.LastFindText.clear();
    // With no stored text the command leaves the cursor at 10, where the last hit began.
    form->menu_findNext_Click();
    EXPECT_EQ(form->text_editor->selStart(), 10);
    EXPECT_TRUE(env.prompts.asked().empty());
}

// Needs the exact word and a real Cancel, by button or Esc. The preset then ticks the menu marks,
// loads the layout file and shows the cast list.
TEST(Form1Find, CancelWithThePresetWordSwitchesOnBothSheets)
{
    TestEnvironment env;
    RecordedLayouts layouts;
    OpenedForm1 form;
    // Carries the program's own version, so the layout is taken without a question.
    WriteLayoutFile(env.programFile("BothSheets.ini"), ProgramInfo::Version());
    // The marks are put in the opposite state first, so that each check below can only pass if the
    // preset changed it.
    form->menu_twopaths->setChecked(false);
    form->menu_twosavepaths->setEnabled(false);
    form->menu_twosavepaths->setChecked(false);
    form->menu_saveboth->setChecked(false);

    // Other texts, and the word in another letter case, only close the dialog; so does the frame's close.
    for (const char* text : {"Wren", "wren ", "other"}) {
        // The dialog is opened anew for each text, as Cancel closes it each time.
        frmFind& dialog = OpenFind(*form);
        dialog.text_find->setText(QString::fromLatin1(text));
        dialog.cb_cancel->click();
    }
    OpenFind(*form).text_find->setText(QStringLiteral("wren"));
    // The word is right here, but closing by the frame is not Cancel, so nothing may be switched
    // on.
    WindowRegistry::Instance().ifLoaded<frmFind>()->close();
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFind>(), nullptr);
    EXPECT_FALSE(form->shared.BothSheetsPreset);
    EXPECT_FALSE(form->menu_saveboth->isChecked());
    EXPECT_TRUE(layouts.paths.isEmpty());

    // Esc is Cancel.
    frmFind& dialog = OpenFind(*form);
    dialog.text_find->setText(QStringLiteral("wren"));
    QTest::keyClick(dialog.text_find, Qt::Key_Escape);
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFind>(), nullptr);
    EXPECT_TRUE(form->shared.BothSheetsPreset);
    EXPECT_TRUE(form->menu_saveboth->isChecked());
    EXPECT_TRUE(form->menu_twopaths->isChecked());
    EXPECT_TRUE(form->menu_twosavepaths->isEnabled());
    EXPECT_TRUE(form->menu_twosavepaths->isChecked());
    // The layout file is applied (twice: by name, then as the current custom layout), the cast list shown.
    EXPECT_EQ(layouts.paths, QStringList(2, env.programFile("BothSheets.ini")));
    EXPECT_EQ(form->shared.CostumLayout, QStringLiteral("BothSheets"));
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Costum"));
    EXPECT_TRUE(form->ob_cast->isChecked());
    EXPECT_TRUE(env.prompts.asked().empty());
}

// The marks and the layout are independent: a missing or refused layout file stops only the
// loading, while the preset flag and the menu mark are set all the same.
TEST(Form1Find, PresetMarksStayWhenTheLayoutFileIsRefused)
{
    // loads is the number of calls the recorder sees. An accepted file counts 2, since it is
    // loaded by name and then again as the current custom layout.
    struct Case {
        const char* version;  // nullptr: no file
        std::optional<int> versionAnswer;
        int loads;
    };
    const Case cases[] = {
        {nullptr, std::nullopt, 0},
        {"1.1.x", Prompts::vbNo, 0},
        {"1.1.x", Prompts::vbYes, 2},
    };
    for (const Case& c : cases) {
        // All three are built anew for each case, so that no mark or recorded path of one case can
        // pass for a result of the next.
        TestEnvironment env;
        RecordedLayouts layouts;
        OpenedForm1 form;
        // Without a file the form shows a message that needs an OK; with a file of another version
        // it asks a question, answered from versionAnswer.
        if (c.version)
            WriteLayoutFile(env.programFile("BothSheets.ini"), QString::fromLatin1(c.version));
        else
            env.prompts.answerMessage(Prompts::vbOK);
        if (c.versionAnswer)
            env.prompts.answerMessage(*c.versionAnswer);
        form->menu_saveboth->setChecked(false);
        frmFind& dialog = OpenFind(*form);
        dialog.text_find->setText(QStringLiteral("wren"));
        dialog.cb_cancel->click();
        // Exactly one prompt per case: the message about the missing file or the question about
        // the version, but never both.
        ASSERT_EQ(env.prompts.asked().size(), 1u);
        EXPECT_EQ(env.prompts.asked()[0].title, c.version ? QStringLiteral("Different Version") : QStringLiteral("Invalid File"));
        EXPECT_TRUE(form->shared.BothSheetsPreset);
        EXPECT_TRUE(form->menu_saveboth->isChecked());
        EXPECT_EQ(layouts.paths.size(), c.loads) << (c.version ? c.version : "no file");
    }
}
