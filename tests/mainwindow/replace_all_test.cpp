// Replace All of the text editor: the one-pass replacing and the window around it.
#include "mainwindow/form1_fixture.h"
#include "mainwindow/frm_findreplace.h"
#include "mainwindow/functions.h"
#include "mainwindow/replace_all.h"

#include "platform/text_editor_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kFinished = QStringLiteral("Finished replacing all occurrences.");
const QString kNoMatch = QStringLiteral("No matching strings found. No text replaced.");

// Prepares everything the window reads when it opens: the text goes in first, then the selection,
// then the menu item is run. The hidden features are switched on because the menu item belongs to
// them. The returned reference is valid only until the window closes and its deletion is carried
// out.
frmFindReplace& OpenReplaceAll(Form1& form, const QString& text, int selStart = 0, int selLength = 0)
{
    form.EditorMode();
    functions::ShowHiddenFeatures(form, true);
    form.text_editor->setText(text);
    // The start comes before the length, as the length counts from it: 5 and 5 in "John Smith"
    // select "Smith".
    form.text_editor->setSelStart(selStart);
    form.text_editor->setSelLength(selLength);
    form.menu_findreplace_Click();
    return *WindowRegistry::Instance().ifLoaded<frmFindReplace>();
}

} // namespace

TEST(ReplaceAll, ReplacesInOnePassThatNeverSearchesItsOwnReplacement)
{
    const QString longText = QString(QStringLiteral("Smith, John\r\n")).repeated(4000);  // 52,000 characters
    // Replacing "a" by "aa" in "ab" gives "aab": the search goes on behind the inserted text, as
    // it would otherwise find its own result without end. Ignoring case compares character by
    // character, so "straße" does not match "STRASSE", where "ß" has become two letters. An empty
    // search text matches nothing and leaves the text as it is.
    struct Case {
        QString text, search, replacement;
        bool caseSensitive;
        QString expected;
    } cases[] = {
        {"aa", "a", "b", false, "bb"},
        {"ab", "a", "aa", false, "aab"},
        {"aaa", "a", "aa", true, "aaaaaa"},
        {"abab", "ab", "x", false, "xx"},
        {"aA", "A", "b", false, "bb"},
        {"aA", "A", "b", true, "ab"},
        {"abc", "abc", "ABC", false, "ABC"},
        {"Straße STRASSE", "straße", "Weg", false, "Weg STRASSE"},
        {"one\r\ntwo\r\n", "o", "0", true, "0ne\r\ntw0\r\n"},
        {"abc", "", "x", false, "abc"},
        {longText, "John", "Jon", true, QString(QStringLiteral("Smith, Jon\r\n")).repeated(4000)},
        {longText + "END", "end", "Fin", false, longText + "Fin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString() + " / " + c.search.toStdString());
        const std::optional<QString> result = ReplaceAll::ReplaceAllIn(c.text, c.search, c.replacement, c.caseSensitive);
        // The result is empty when the text would grow too long, so this must hold before it is
        // read below.
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, c.expected);
    }
    // Positions count from 1: starting at 2, the 3 characters "bcd" give way to "XY".
    EXPECT_EQ(ReplaceAll::ReplaceFun("abcdef", 2, 3, "XY"), "aXYef");
    EXPECT_EQ(ReplaceAll::ReplaceFun("abc", 3, 5, "Z"), "abZ") << "a span past the end is cut to the text";
    // Four times "bb" makes 8 characters. A limit of 7 gives no result at all rather than a
    // shortened one, while a limit of exactly 8 is still allowed.
    EXPECT_FALSE(ReplaceAll::ReplaceAllIn("aaaa", "a", "bb", true, 7)) << "a result too long for the limit";
    EXPECT_EQ(ReplaceAll::ReplaceAllIn("aaaa", "a", "bb", true, 8), "bbbbbbbb");
}

TEST(ReplaceAll, WindowReplacesReportsAndCloses)
{
    const QString longText = QString(QStringLiteral("Anne Doe (voice)\r\n")).repeated(2500);  // 45,000 characters
    // Replacing "abc" by the same "abc" is reported as no match, since the text comes out
    // unchanged, whereas "ABC" for "abc" counts as a replacement. The long text grows from 45,000
    // to 57,500 characters and must arrive in the editor complete.
    struct Case {
        QString text, search, replacement;
        bool caseSensitive;
        QString expectedText, expectedMessage, expectedTitle;
    } cases[] = {
        {"aA", "A", "b", false, "bb", kFinished, "Replaced All"},
        {"aA", "A", "b", true, "ab", kFinished, "Replaced All"},
        {"ab", "a", "aa", true, "aab", kFinished, "Replaced All"},
        {"abc", "abc", "ABC", false, "ABC", kFinished, "Replaced All"},
        {"abc", "abc", "abc", true, "abc", kNoMatch, "No Replacement"},
        {"abc", "x", "y", false, "abc", kNoMatch, "No Replacement"},
        {longText, "(voice)", "(uncredited)", true, QString(QStringLiteral("Anne Doe (uncredited)\r\n")).repeated(2500),
         kFinished, "Replaced All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString() + " / " + c.search.toStdString());
        TestEnvironment env;
        OpenedForm1 form;
        frmFindReplace& window = OpenReplaceAll(*form, c.text);
        // Turns null by itself when the window is deleted; the reference must not be used after
        // that.
        QPointer<frmFindReplace> alive = &window;
        window.txtSearchTerm->setText(c.search);
        window.txtReplaceWithString->setText(c.replacement);
        window.check_CaseSense->setChecked(c.caseSensitive);
        // The answer has to be ready before the click, because the message is asked while the
        // click is still being handled.
        env.prompts.answerMessage(Prompts::vbOK);
        QTest::mouseClick(window.cb_Replace, Qt::LeftButton);

        EXPECT_EQ(form->text_editor->text(), c.expectedText);
        ASSERT_EQ(env.prompts.asked().size(), 1u);
        EXPECT_EQ(env.prompts.asked()[0].text, c.expectedMessage);
        EXPECT_EQ(env.prompts.asked()[0].title, c.expectedTitle);
        EXPECT_EQ(env.prompts.asked()[0].style, Prompts::vbOKOnly + Prompts::vbInformation);
        // The registry drops the window as soon as it closes, whereas the object lives on until
        // the posted deletion is carried out below.
        EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFindReplace>(), nullptr) << "closed after its report";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
}

TEST(ReplaceAll, WindowTakesTheSelectionAndOffersReplacingOnlyWithBothTexts)
{
    TestEnvironment env;
    OpenedForm1 form;
    frmFindReplace& window = OpenReplaceAll(*form, "John Smith\r\nJane Smith", 5, 5);
    EXPECT_EQ(window.TargetTextBox, form->text_editor);
    EXPECT_EQ(window.parentWidget(), &*form);
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(env.windowOrder.isTopmost(&window), true);
    EXPECT_EQ(window.txtSearchTerm->text(), "Smith");
    EXPECT_EQ(window.txtReplaceWithString->text(), "");
    EXPECT_FALSE(window.cb_Replace->isEnabled());
    // The button must follow each change of either box: a search text alone is not enough, and
    // clearing it again disables the button.
    window.txtReplaceWithString->setText("Doe");
    EXPECT_TRUE(window.cb_Replace->isEnabled());
    window.txtSearchTerm->clear();
    EXPECT_FALSE(window.cb_Replace->isEnabled());

    // Enter answers "Replace All" once both boxes hold text.
    QTest::keyClicks(window.txtSearchTerm, "Smith");
    env.prompts.answerMessage(Prompts::vbOK);
    // The replacement is still "Doe" from above. Both lines change, so the selection only supplied
    // the search text and does not limit the replacing.
    QTest::keyClick(window.txtSearchTerm, Qt::Key_Return);
    EXPECT_EQ(form->text_editor->text(), "John Doe\r\nJane Doe");
}

TEST(ReplaceAll, WithoutSelectionBothBoxesAreEmptyAndAnEmptyEditorDoesNothing)
{
    TestEnvironment env;
    OpenedForm1 form;
    frmFindReplace& window = OpenReplaceAll(*form, "");
    EXPECT_EQ(window.txtSearchTerm->text(), "");
    EXPECT_FALSE(window.cb_Replace->isEnabled());
    window.txtSearchTerm->setText("a");
    window.txtReplaceWithString->setText("b");
    // Both boxes are filled first, so the empty editor is the only reason left for doing nothing.
    window.cb_Replace_Click();
    EXPECT_TRUE(env.prompts.asked().empty()) << "no message for an empty editor";
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFindReplace>(), &window) << "the window stays open";

    // With "a" and "b" still in the boxes, a replacement by mistake would turn this text into
    // "bbc" and show up in the check after Esc.
    form->text_editor->setText("abc");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(form->text_editor->text(), "abc") << "Esc cancels";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frmFindReplace>(), nullptr);
}
