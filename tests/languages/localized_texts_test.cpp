/*
 * Checks the texts looked up by key for input boxes, short texts and the custom append caption.
 * The look-ups read the global Languages::Language, so each test sets it before the call and the
 * fixture puts it back afterwards. Input boxes are answered from a ScriptedPrompts queue: the
 * answer is queued first, then the look-up runs, then asked() tells what the box was given.
 * Expected texts come partly from an included table and partly from rows in the tests.
 */
#include "languages/localized_texts.h"

#include "common/scripted_prompts.h"
#include "languages/language.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

namespace {

// One row for each pair of key and language. The table included below is built from this type, so
// the two change together.
struct ExpectedPrompt {
    const char16_t* key;
    const char16_t* language;
    const char16_t* prompt;
    const char16_t* title;
};

// There is no Portuguese column, because both Portuguese variants are expected to give the English
// text.
struct ExpectedShortText {
    const char16_t* key;
    const char16_t* english;
    const char16_t* german;
    const char16_t* dutch;
};

#include "input_texts_expected.inc"

// The short-text test pairs these names with its expected texts by index, so the order here and
// there must agree.
const char* const AllLanguages[] = {"English", "German", "Dutch", "Portuguese", "BrazilPortuguese"};

class LocalizedTextsTest : public ::testing::Test {
protected:
    void TearDown() override { Languages::Language = saved_; }

private:
    // GoogleTest builds a new fixture object for each test, so this takes the language as it was
    // before the test body changed it. TearDown also runs after a failed ASSERT.
    QString saved_ = Languages::Language;
};

TEST_F(LocalizedTextsTest, InputBoxShowsTheKeysPromptAndTitleAndTheCallersDefault)
{
    for (const ExpectedPrompt& expected : ExpectedInputPrompts) {
        const QString key = QString::fromUtf16(expected.key);
        Languages::Language = QString::fromUtf16(expected.language);
        SCOPED_TRACE((key + u' ' + Languages::Language).toStdString());
        // A new queue for each row keeps asked() to the one box of this row.
        ScriptedPrompts prompts;
        // The blanks around 17 must come back untrimmed, and the default of 15 differs from the
        // answer so that the two can't be mistaken for each other.
        prompts.answerInput(QStringLiteral(" 17 "));
        EXPECT_EQ(Languages::AskLocalizedInput(key, QStringLiteral("15")), std::optional<QString>(" 17 "));
        // Fatal on purpose: front() below needs an element.
        ASSERT_EQ(prompts.asked().size(), 1u);
        const AskedPrompt& asked = prompts.asked().front();
        EXPECT_EQ(asked.kind, AskedPrompt::Input);
        EXPECT_EQ(asked.text, QString::fromUtf16(expected.prompt));
        EXPECT_EQ(asked.title, QString::fromUtf16(expected.title));
        EXPECT_EQ(asked.defaultText, "15");
    }
}

TEST_F(LocalizedTextsTest, CancelGivesNoTextWhileOkWithAnEmptyBoxGivesTheEmptyText)
{
    Languages::Language = QStringLiteral("German");
    ScriptedPrompts prompts;
    // The first answer is Cancel, the other two are OK with a null and with an empty string. The
    // loop below takes those two, and both must arrive as a text that is present but empty.
    prompts.answerInput(std::nullopt).answerInput(QString()).answerInput(QStringLiteral(""));

    EXPECT_FALSE(Languages::AskLocalizedInput("SetCustomAppend", "old").has_value());
    for (int i = 0; i < 2; ++i) {
        const std::optional<QString> empty = Languages::AskLocalizedInput("SetCustomAppend", "old");
        ASSERT_TRUE(empty.has_value());
        EXPECT_TRUE(empty->isEmpty());
    }
}

TEST_F(LocalizedTextsTest, UnknownInputKeyOrLanguageStillShowsTheBoxWithoutTexts)
{
    struct Case { const char* language; const char* key; };
    // In turn: a key in the wrong case, an empty key, a key of the short texts, a language in the
    // wrong case and an empty language. The caller's default must reach the box in each case.
    for (const Case& c : {Case{"English", "setcustomappend"}, Case{"English", ""}, Case{"English", "NoCast"},
                          Case{"english", "EnterColumnWidth"}, Case{"", "SetCustomAppend"}}) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.key);
        Languages::Language = QString::fromLatin1(c.language);
        ScriptedPrompts prompts;
        prompts.answerInput(QStringLiteral("typed"));
        EXPECT_EQ(Languages::AskLocalizedInput(QString::fromLatin1(c.key), "preset"), std::optional<QString>("typed"));
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked().front().text, "");
        EXPECT_EQ(prompts.asked().front().title, "");
        EXPECT_EQ(prompts.asked().front().defaultText, "preset");
    }
}

TEST_F(LocalizedTextsTest, ShortTextsInEveryLanguageThePortugueseOnesInEnglish)
{
    for (const ExpectedShortText& expected : ExpectedShortTexts) {
        const QString key = QString::fromUtf16(expected.key);
        // Same order as AllLanguages; the English text stands again in the fourth and fifth places
        // for the two Portuguese variants.
        const QString byLanguage[] = {QString::fromUtf16(expected.english), QString::fromUtf16(expected.german),
                                      QString::fromUtf16(expected.dutch), QString::fromUtf16(expected.english),
                                      QString::fromUtf16(expected.english)};
        for (int i = 0; i < 5; ++i) {
            Languages::Language = QString::fromLatin1(AllLanguages[i]);
            SCOPED_TRACE((key + u' ' + Languages::Language).toStdString());
            EXPECT_EQ(Languages::GetLocalizedText(key), std::optional<QString>(byLanguage[i]));
        }
    }
}

TEST_F(LocalizedTextsTest, ShortTextKeysAreWholeAndCaseSensitive)
{
    Languages::Language = QStringLiteral("Dutch");
    // The key must match in full: "AutoMode " fails through its trailing blank. The last two keys
    // belong to the input boxes and the messages, which this look-up doesn't serve.
    for (const char* key : {"automode", "AUTOMODE", "AutoMode ", "", "SetCustomAppend", "SaveCastChanges"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Languages::GetLocalizedText(QString::fromLatin1(key)), std::nullopt);
    }
    Languages::Language = QStringLiteral("dutch");
    EXPECT_EQ(Languages::GetLocalizedText("AutoMode"), std::nullopt);
}

TEST_F(LocalizedTextsTest, CustomAppendCaptionJoinsTheWordAndTheSuffixWithoutBlanksOfItsOwn)
{
    struct Case { const char* language; QString suffix; QString caption; };
    // The blank belongs to the word, not to the suffix: "Append " with " (voice)" gives two
    // blanks, and with no suffix the blank stays at the end. German and Dutch put the suffix
    // first. Brazilian Portuguese takes the English word, Portuguese its own.
    const Case cases[] = {
        {"English", "", "Append "},
        {"English", " (voice)", "Append  (voice)"},
        {"German", "", " anfügen"},
        {"German", "(Stimme)", "(Stimme) anfügen"},
        {"Dutch", "", " toevoegen"},
        {"Dutch", "&x", "&x toevoegen"},
        {"Portuguese", "", "Adicionar "},
        {"Portuguese", "(dobragem)", "Adicionar (dobragem)"},
        {"BrazilPortuguese", "", "Append "},
        {"BrazilPortuguese", "(double)", "Append (double)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.suffix.toStdString());
        Languages::Language = QString::fromLatin1(c.language);
        EXPECT_EQ(Languages::GetCustomAppendCaption(c.suffix), std::optional<QString>(c.caption));
    }
    // An unknown language gives no caption at all, not the English one.
    Languages::Language = QStringLiteral("Klingon");
    EXPECT_EQ(Languages::GetCustomAppendCaption("x"), std::nullopt);
}

} // namespace
