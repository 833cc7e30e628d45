#include "common/scripted_prompts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(ScriptedPrompts, AnswersQueuedPromptsInOrderAndRecordsThem)
{
    ScriptedPrompts prompts;
    prompts.answerMessage(Prompts::vbNo).answerInput(QString()).answerInput(std::nullopt).answerMessage(Prompts::vbYes);

    EXPECT_EQ(Prompts::MsgBox("first?", Prompts::vbYesNoCancel + Prompts::vbQuestion, "T"), Prompts::vbNo);
    const auto empty = Prompts::InputBox("name", "T", "x");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(Prompts::InputBox("again", "T").has_value());
    EXPECT_EQ(Prompts::MsgBox("second?", Prompts::vbYesNo), Prompts::vbYes);

    ASSERT_EQ(prompts.asked().size(), 4u);
    EXPECT_EQ(prompts.asked()[0].text, "first?");
    EXPECT_EQ(prompts.asked()[0].style, 35);
    EXPECT_EQ(prompts.asked()[2].kind, AskedPrompt::Input);
    EXPECT_EQ(prompts.asked()[1].defaultText, "x");
}

TEST(ScriptedPrompts, UnexpectedPromptFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            Prompts::MsgBox("nobody expects this");
        },
        "unexpected message box");
}

TEST(ScriptedPrompts, WrongKindOfAnswerFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            prompts.answerInput(QStringLiteral("text"));
            Prompts::MsgBox("a box, not an input");
            prompts.inputBox("drain", {}, {});
        },
        "not for a message box");
}

TEST(PromptsFilter, PipeFilterBecomesQtFilter)
{
    EXPECT_EQ(Prompts::QtFilterFromPipeFilter("XML Files (*.xml)|*.xml|All Files (*.*)|*.*"),
              "XML Files (*.xml);;All Files (*.*)");
    EXPECT_EQ(Prompts::QtFilterFromPipeFilter("Text|*.txt;*.xml"), "Text (*.txt *.xml)");
}
