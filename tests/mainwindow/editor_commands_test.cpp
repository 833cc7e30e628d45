// Edit > Cut, Copy, Paste and Mark All in both views, and View > "Import to Profiler mode".
#include "form1_fixture.h"

#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/prompts.h"
#include "platform/text_editor_box.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The editor view with the given text, all of it selected.
void EditorWithAllSelected(Form1& form, const QString& text)
{
    // The view is switched first because Mark All works on the view that is showing; in the grid
    // view it would mark the list instead.
    form.EditorMode();
    form.text_editor->setText(text);
    form.menu_markall_Click();
}

} // namespace

TEST(EditorCommands, WorkOnTheEditorsExactText)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString text = QStringLiteral("a\r\nb");

    EditorWithAllSelected(*form, text);
    EXPECT_EQ(form->text_editor->selStart(), 0);
    // The line end counts as two characters, so "a\r\nb" has a length of 4.
    EXPECT_EQ(form->text_editor->selLength(), 4);
    form->menu_copy_Click();
    EXPECT_EQ(env.clipboard.text(), text);
    EXPECT_EQ(form->text_editor->text(), text);

    form->menu_cut_Click();
    EXPECT_EQ(env.clipboard.text(), text);
    EXPECT_EQ(form->text_editor->text(), "");
    EXPECT_FALSE(form->shared.CastChanged) << "the editor is no list";

    // Paste replaces the selection by the clipboard's text, line ends as they are.
    form->text_editor->setText(QStringLiteral("[old]"));
    // Start before length, because setting the start drops the selection there was. Start 1 and
    // length 3 cover "old" and leave both brackets standing.
    form->text_editor->setSelStart(1);
    form->text_editor->setSelLength(3);
    form->Paste();
    EXPECT_EQ(form->text_editor->text(), "[a\r\nb]");
}

TEST(EditorCommands, AnEmptySelectionEmptiesTheClipboardAndAnEmptyClipboardDeletesTheSelection)
{
    TestEnvironment env;
    OpenedForm1 form;
    for (void (Form1::*command)() : {&Form1::menu_copy_Click, &Form1::menu_cut_Click}) {
        EditorWithAllSelected(*form, QStringLiteral("kept"));
        // Moving the start collapses the whole-text selection to a bare cursor, the empty
        // selection this case is about.
        form->text_editor->setSelStart(2);
        // Something has to be on the clipboard first, or its being empty afterwards would prove
        // nothing.
        env.clipboard.setText(QStringLiteral("x"));
        ((*form).*command)();
        EXPECT_EQ(env.clipboard.text(), "");
        EXPECT_EQ(form->text_editor->text(), "kept");
    }

    EditorWithAllSelected(*form, QStringLiteral("gone"));
    env.clipboard.clear();
    form->menu_paste_Click();
    EXPECT_EQ(form->text_editor->text(), "");
}

TEST(EditorCommands, TheEditKeysInTheEditorRunTheMenuCommands)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->show();
    QApplication::setActiveWindow(&*form);
    // Key presses reach the menu commands only through an active window with the editor in focus,
    // so the test stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    form->EditorMode();
    form->text_editor->setFocus();
    QTest::keyClicks(form->text_editor, QStringLiteral("ab"));
    // One press of Return is expected to come out as "\r\n" in the copied text below.
    QTest::keyClick(form->text_editor, Qt::Key_Return);
    QTest::keyClicks(form->text_editor, QStringLiteral("cd"));
    // A different text beforehand shows that Ctrl+C really wrote to the clipboard.
    env.clipboard.setText(QStringLiteral("x"));
    QTest::keyClick(form->text_editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->text_editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(env.clipboard.text(), "ab\r\ncd");

    // Paste with nothing on the clipboard deletes the selection, as the menu command does.
    env.clipboard.clear();
    QTest::keyClick(form->text_editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->text_editor->text(), "");
}

TEST(EditorCommands, InTheGridViewTheyWorkOnTheActiveGridAndMarkItsList)
{
    TestEnvironment env;
    OpenedForm1 form;
    // As the window's first show makes it.
    form->Change2Cast();
    Grid::GridModel& cast = form->SheetCast->Model();
    // Row 4 is where a list's first entry stands; an imported actor lands there as well.
    cast.SetValue(4, 1, QStringLiteral("Mary"));
    cast.SetValue(4, 2, QStringLiteral("Ann"));
    form->SheetCast->Select(Grid::Range::Block(4, 1, 4, 2));
    form->menu_copy_Click();
    // Only the beginning is compared, which leaves open what the grid puts after the last cell.
    EXPECT_TRUE(env.clipboard.text().startsWith("Mary\tAnn")) << env.clipboard.text().toStdString();
    EXPECT_FALSE(form->shared.CastChanged) << "a copy changes nothing";

    // A single cell is enough as the target: the two copied cells fill columns 1 and 2 from there.
    form->SheetCast->Select(Grid::Range::Cell(6, 1));
    form->Paste();
    EXPECT_EQ(cast.Value(6, 1), "Mary");
    EXPECT_EQ(cast.Value(6, 2), "Ann");
    EXPECT_TRUE(form->shared.CastChanged);

    // The paste set the flag, so it is cleared to show that the cut sets it by itself.
    form->shared.CastChanged = false;
    form->SheetCast->Select(Grid::Range::Cell(6, 1));
    env.clipboard.clear();
    form->menu_cut_Click();
    EXPECT_TRUE(form->shared.CastChanged);
    EXPECT_TRUE(env.clipboard.text().startsWith("Mary"));
    // Each list has its own changed flag, and work on the cast grid must leave the crew's alone.
    EXPECT_FALSE(form->shared.CrewChanged);

    // The crew list's column E is filled from the credits: a paste starting there is no paste, but the list
    // counts as changed all the same.
    form->Change2Crew();
    Grid::GridModel& crew = form->SheetCrew->Model();
    struct Case {
        int column;
        bool pastes;
    };
    // Columns count from 1, so E is 5. Column 4 in the same row follows as the counterpart, to
    // show that the refusal belongs to the column.
    for (const Case c : {Case{5, false}, Case{4, true}}) {
        SCOPED_TRACE(c.column);
        // Reset in each round, or the second case would pass on the flag left by the first.
        form->shared.CrewChanged = false;
        env.clipboard.setText(QStringLiteral("pasted"));
        form->SheetCrew->Select(Grid::Range::Cell(4, c.column));
        form->Paste();
        EXPECT_EQ(crew.Value(4, c.column) == u"pasted", c.pastes);
        EXPECT_TRUE(form->shared.CrewChanged);
    }
    EXPECT_EQ(cast.Value(4, 4), "") << "the cast grid is not the one pasted into";
}

TEST(EditorCommands, ImportToProfilerModeShowsAReadListAndKeepsAnyOtherText)
{
    struct Case {
        const char* what;
        QString text;
        bool read;
    };
    const Case cases[] = {
        {"element form", QStringLiteral("<ActorInformation><Title>Heat</Title><Actor><FirstName>Al</FirstName>"
                                        "</Actor></ActorInformation>"), true},
        {"attribute form", QStringLiteral("<CastInformation><Title>Heat</Title><Actors><Actor FirstName=\"Al\"/>"
                                          "</Actors></CastInformation>"), true},
        {"no list", QStringLiteral("hello"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new environment and form for each case, so that an actor read in one cannot stand in
        // the grid of the next.
        TestEnvironment env;
        OpenedForm1 form;
        form->EditorMode();
        Forms::SetText(form->text_editor, c.text);
        // Only the text that is no list brings up a message, and its answer must be waiting before
        // the command runs.
        if (!c.read)
            env.prompts.answerMessage(Prompts::vbOK);
        form->menu_import2profiler_Click();
        // A list that was read switches to the grid view: the editor hides and the export item
        // appears. Otherwise the editor stays in view.
        EXPECT_EQ(form->text_editor->isHidden(), c.read);
        EXPECT_EQ(form->menu_export->isVisible(), c.read);
        // The command only reads the editor; its text is the same after success and after refusal.
        EXPECT_EQ(form->text_editor->text(), c.text);
        EXPECT_EQ(form->SheetCast->Model().Value(4, 1), c.read ? "Al" : "");
        if (!c.read) {
            ASSERT_EQ(env.prompts.asked().size(), 1u);
            EXPECT_EQ(env.prompts.asked()[0].kind, AskedPrompt::Message);
            env.prompts.clearLog();
        }
    }
}
