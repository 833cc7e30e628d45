/*
 * Checks the keyed message boxes: style, title, prompt with its inserts, and the button code
 * handed back. Most tests go through show(), which sets the language, queues one answer, calls
 * ShowLocalizedMessage and returns the result with the box that was asked for. The full set of
 * texts comes from an included table, while awkward inserts and unknown keys or languages have
 * tests of their own. The language is global, so the fixture puts it back after each test.
 */
#include "languages/message_catalog.h"

#include "common/scripted_prompts.h"
#include "languages/language.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

namespace {

// One row for each pair of key and language. The style is the sum of a button set and an icon, as
// in vbYesNoCancel + vbExclamation.
struct ExpectedMessage {
    const char16_t* key;
    const char16_t* language;
    int style;
    const char16_t* prompt;
    const char16_t* title;
};

#include "message_texts_expected.inc"

// The table's prompts are compared with the inserts already filled in, so a change to one of these
// samples has to be made in the table too.
const QString SampleA = QStringLiteral("Léa Seydoux as Madeleine Swann, psychiatrist");
const QString SampleB = QStringLiteral("Jo Doe");
const QString SampleE = QStringLiteral("Permission denied");

class MessageCatalogTest : public ::testing::Test {
protected:
    void TearDown() override { Languages::Language = saved_; }

    struct Shown {
        int result = 0;
        AskedPrompt prompt;
    };

    // Shows one message in the given language, answers it, and reports what was asked.
    static Shown show(const QString& language, const QString& key, int answer, const QString& a,
                      const QString& b = QString(), const QString& e = QString())
    {
        Languages::Language = language;
        ScriptedPrompts prompts;
        // The answer must be queued before the message is shown, because the call returns with it.
        prompts.answerMessage(answer);
        Shown shown;
        shown.result = Languages::ShowLocalizedMessage(key, a, b, e);
        // GoogleTest's fatal ASSERT can't be used in a function that returns a value. This check
        // is therefore non-fatal, and the test for an empty list below guards front().
        EXPECT_EQ(prompts.asked().size(), 1u);
        if (!prompts.asked().empty())
            shown.prompt = prompts.asked().front();
        return shown;
    }

private:
    QString saved_ = Languages::Language;
};

// A button the box of that style really has, so every result code is seen coming back.
int AnswerFor(int style)
{
    // Only the button set counts here: vbYesNoCancel + vbExclamation is answered with vbNo.
    // Choosing something other than OK wherever the box has it shows that the result is passed on
    // and not simply set to vbOK.
    switch (Prompts::ButtonsOf(style)) {
    case Prompts::vbOKCancel: return Prompts::vbCancel;
    case Prompts::vbYesNoCancel: return Prompts::vbNo;
    case Prompts::vbYesNo: return Prompts::vbYes;
    default: return Prompts::vbOK;
    }
}

TEST_F(MessageCatalogTest, EveryKeyShowsItsStyleTitleAndPromptInEveryLanguage)
{
    for (const ExpectedMessage& expected : ExpectedMessages) {
        const QString key = QString::fromUtf16(expected.key);
        const QString language = QString::fromUtf16(expected.language);
        SCOPED_TRACE((key + u' ' + language).toStdString());
        const int answer = AnswerFor(expected.style);
        // All three inserts are given for each key, whether or not its texts use them.
        const Shown shown = show(language, key, answer, SampleA, SampleB, SampleE);
        EXPECT_EQ(shown.result, answer);
        EXPECT_EQ(shown.prompt.kind, AskedPrompt::Message);
        EXPECT_EQ(shown.prompt.style, expected.style);
        EXPECT_EQ(shown.prompt.text, QString::fromUtf16(expected.prompt));
        EXPECT_EQ(shown.prompt.title, QString::fromUtf16(expected.title));
    }
}

TEST_F(MessageCatalogTest, InsertsAreFilledOnceAndNeverReadAsPlaceholdersOrMarkup)
{
    struct Case {
        const char* language;
        const char* key;
        QString a, b, e;
        QString prompt, title;
    };
    // The inserts look like placeholders themselves. In the first row, filling in a and then
    // searching the result for {B} would replace the {B} that came with a; the expected prompt
    // keeps it. Tags and entities such as &#9999; must also stay as typed. SaveFileError puts e in
    // the title and a in the prompt, and InvalidCreditType uses b before a.
    const Case cases[] = {
        {"English", "MergeRoles", "{B}%1<b>Ann</b>", "%2{A}{N}", "",
         "Merged roles for actor {B}%1<b>Ann</b>\r\n to %2{A}{N}", "Merge of roles"},
        {"German", "MergeRoles", "{T}", "{E}", "",
         "Rollen des Schaupielers {T}\r\n zu {E} zusammengeführt", "Rollen zusammengeführt"},
        {"English", "CharacterNotFound", "&#9999;<b>{A}</b>", "", "", "&#9999;<b>{A}</b>", "Character not found"},
        {"Dutch", "SaveFileError", "/tmp/{E}/a%1.xml", "", "{A} <i>denied</i> %1",
         "Kan bestand niet opslaan: \r\n/tmp/{E}/a%1.xml", "{A} <i>denied</i> %1"},
        {"German", "ShortenEntry", "{N}", "{A}", "", "Eintrag zu lang! Auf {N} Zeichen gekürzt.", "Zu lang"},
        {"English", "InvalidCreditType", "<a href=x>Jo</a>", "{", "",
         "The credit type { for crew member <a href=x>Jo</a> is invalid!\r\nImport in DVD Profiler will not be possible.",
         "Invalid Credit Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.language);
        const Shown shown = show(QString::fromLatin1(c.language), QString::fromLatin1(c.key), Prompts::vbOK, c.a, c.b, c.e);
        EXPECT_EQ(shown.prompt.text, c.prompt);
        EXPECT_EQ(shown.prompt.title, c.title);
    }
}

TEST_F(MessageCatalogTest, ComputedAndEmptyInsertsKeepTheirNeighboursAsTheyAre)
{
    // 45 characters with blanks inside: five too many.
    const QString role = QStringLiteral("Second assistant to the night watchman, Paris");
    // The prompts below count on this length: 45 characters against a limit of 40 gives the 5 in
    // the text.
    ASSERT_EQ(role.size(), 45);
    // The prompt quotes the role in full, although it says that the role has been shortened.
    EXPECT_EQ(show("English", "ShortenRole", Prompts::vbOK, role, "Jo Doe").prompt.text,
              "RoleName '" + role + "'\r\nof actor Jo Doe is 5 character(s) too long!\r\n"
              "It has been shortened to 40 characters!");
    // Exactly 40 characters give an excess of 0. No actor is passed, so the blanks on both sides
    // of the name remain and stand next to each other.
    EXPECT_EQ(show("German", "ShortenRole", Prompts::vbOK, role.left(40)).prompt.text,
              "Rolle '" + role.left(40) + "'\r\ndes Schauspielers  ist um 0 Zeichen zu lang!\r\n"
              "Sie wurde auf 40 Zeichen gekürzt!");

    EXPECT_EQ(show("English", "OverwriteFile", Prompts::vbNo, "").prompt.text, "File  already exists! Overwrite?");
    // This prompt consists of the insert alone, so an empty insert gives an empty prompt; show()
    // still expects the box to appear.
    EXPECT_EQ(show("English", "CharacterNotFound", Prompts::vbOK, "").prompt.text, "");

    const Shown layout = show("English", "LayoutVersionDifferent", Prompts::vbYes, "1.5.4", "1.5.5");
    EXPECT_EQ(layout.result, Prompts::vbYes);
    EXPECT_EQ(layout.prompt.text, "This Layout file was generated with Marvane v1.5.4.\r\nYou are using v1.5.5.\r\n"
                                  "This can lead to unwanted Layout appearances. Proceed?");
}

TEST_F(MessageCatalogTest, KeyOutsideTheCatalogueShowsNothingAndAnswersOk)
{
    Languages::Language = QStringLiteral("English");
    ScriptedPrompts prompts; // nothing queued: any box would fail the test
    // Keys are matched whole and by case, so a trailing blank is enough to miss. SetCustomAppend
    // is a key of the input boxes, not of the messages.
    for (const char* key : {"", "shortenentry", "SHORTENENTRY", "ShortenEntry ", "NoData", "SetCustomAppend", "ManualMode"}) {
        SCOPED_TRACE(key);
        // The caller can't tell this vbOK from a button that was pressed.
        EXPECT_EQ(Languages::ShowLocalizedMessage(QString::fromLatin1(key), "a", "b"), Prompts::vbOK);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(MessageCatalogTest, LanguageOutsideTheFiveStillAsksTheQuestionInEnglish)
{
    // The lower-case name isn't one of the five. A message then falls back to English, whereas an
    // input box in the same position appears without texts.
    const Shown shown = show("german", "SaveCastChanges", Prompts::vbCancel, "");
    EXPECT_EQ(shown.result, Prompts::vbCancel);
    EXPECT_EQ(shown.prompt.style, Prompts::vbYesNoCancel + Prompts::vbExclamation);
    EXPECT_EQ(shown.prompt.text, "Changes in Cast Sheet haven't been saved yet! Save now?");
    EXPECT_EQ(shown.prompt.title, "Cast has changed");
}

} // namespace
