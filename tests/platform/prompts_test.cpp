/*
 * Drives the program's prompts without a window: a ScriptedPrompts on the stack holds queued
 * answers, and the static calls of Prompts made while it lives take them in order and are recorded
 * in asked(). Two tests wrap the whole life of such an object in EXPECT_NONFATAL_FAILURE, because
 * a prompt without a fitting answer has to show up as a test failure. The others check the text
 * helpers for dialog filters and default extensions, the latter also through SaveFile.
 */
#include "common/scripted_prompts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(ScriptedPrompts, AnswersQueuedPromptsInOrderAndRecordsThem)
{
    ScriptedPrompts prompts;
    prompts.answerMessage(Prompts::vbNo).answerInput(QString()).answerInput(std::nullopt).answerMessage(Prompts::vbYes);

    EXPECT_EQ(Prompts::MsgBox("first?", Prompts::vbYesNoCancel + Prompts::vbQuestion, "T"), Prompts::vbNo);
    // An empty answer and a cancel are different results: the first is a value that happens to be
    // empty, the second is no value.
    const auto empty = Prompts::InputBox("name", "T", "x");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(Prompts::InputBox("again", "T").has_value());
    EXPECT_EQ(Prompts::MsgBox("second?", Prompts::vbYesNo), Prompts::vbYes);

    ASSERT_EQ(prompts.asked().size(), 4u);
    EXPECT_EQ(prompts.asked()[0].text, "first?");
    // vbYesNoCancel (3) plus vbQuestion (32): the style is recorded as the unsplit sum.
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
    // A description without its patterns in brackets gets them added, and the semicolon becomes
    // the blank Qt expects between patterns.
    EXPECT_EQ(Prompts::QtFilterFromPipeFilter("Text|*.txt;*.xml"), "Text (*.txt *.xml)");
}

TEST(PromptsSaveFile, AChosenNameWithoutAnExtensionOfTheFilterGetsTheDefaultOne)
{
    Prompts::FileDialogRequest request;
    request.filter = QStringLiteral("All files (*)|*|XML files (*.xml)|*.xml|Text files (*.txt)|*.txt");
    request.defaultExt = QStringLiteral("xml");
    struct Case {
        QString chosen, completed;
    };
    // A dot alone does not make an extension: ". No" is not in the filter, so xml is added, while
    // .XML and .Txt match it in any case. Only the last suffix counts, hence a.xml.bak.xml.
    const std::vector<Case> cases = {
        {"/d/Dr. No", "/d/Dr. No.xml"},
        {"/d/plain", "/d/plain.xml"},
        {"/d/a.XML", "/d/a.XML"},
        {"/d/a.Txt", "/d/a.Txt"},
        {"/d/a.xml.bak", "/d/a.xml.bak.xml"},
        {"/d/axml", "/d/axml.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Prompts::WithDefaultExtension(c.chosen, request), c.completed) << c.chosen.toStdString();

    Prompts::FileDialogRequest noDefault = request;
    noDefault.defaultExt.clear();
    // Without a default extension nothing is added, although the filter still lists some.
    EXPECT_EQ(Prompts::WithDefaultExtension("/d/Dr. No", noDefault), "/d/Dr. No");

    // Through the service: an answer of the dialog comes back completed, a cancel stays a cancel.
    ScriptedPrompts prompts;
    prompts.answerSave(QStringLiteral("/nonexistent folder/Dr. No"), 2).answerSave(std::nullopt).answerSave(QString());
    const auto chosen = Prompts::SaveFile(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, "/nonexistent folder/Dr. No.xml");
    EXPECT_EQ(chosen->filterIndex, 2);
    EXPECT_FALSE(Prompts::SaveFile(request).has_value());
    // An empty name stays empty and does not become ".xml".
    EXPECT_EQ(Prompts::SaveFile(request)->path, "");
}
