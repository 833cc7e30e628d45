// Encrypt/Decrypt: the key transform and its modal key window.
#include "mainwindow/form1_fixture.h"
#include "mainwindow/frm_inputkey.h"
#include "mainwindow/scramble.h"

#include "platform/codepage.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

using TextScramble::Scramble;

namespace {

// Each character of the code page once but codes 0 and 26, which a second run cannot restore.
QString EveryAnsiCharacterBut0And26()
{
    QString text;
    for (int code = 1; code < 256; ++code)
        if (code != 26)
            text += QChar(CodePage::AnsiToUnicode(static_cast<unsigned char>(code)));
    return text;
}

// What the editor gives back after holding the text.
QString ThroughEditor(const QString& text)
{
    TextEditorBox box;
    box.setText(text);
    return box.text();
}

} // namespace

TEST(Scramble, TwiceWithTheSameKeyGivesBackEveryAnsiCharacter)
{
    const QString text = EveryAnsiCharacterBut0And26();
    QRandomGenerator random(20);
    std::vector<QString> keys = {"k", "secret", "\u00C1l\u20AC", text.mid(100), text.left(7)};
    for (int i = 0; i < 20; ++i) {
        QString key;
        const int length = 1 + int(random.bounded(12));
        for (int j = 0; j < length; ++j)
            key += text.at(int(random.bounded(text.size())));
        keys.push_back(key);
    }
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const QString once = ThroughEditor(Scramble(text, key));
        EXPECT_NE(once, text);
        EXPECT_EQ(ThroughEditor(Scramble(once, key)), text);
    }
}

TEST(Scramble, KeepsTheTwoExceptionsAndMovesTheKeyOnForEveryCharacter)
{
    struct Case {
        QString text, key, expected;
    } cases[] = {
        // 'a' equals its key character and stays; the key still moves on, so 'b' meets 'c'.
        {"ab", "ac", QString("a") + QChar(char16_t('b' ^ 'c'))},
        // 'a' ^ '{' would be 26: 'a' stays, and stays again on the second run.
        {"a", "{", "a"},
        {"a", "l", QString(QChar(13))},
        {"a", "k", QString(QChar(10))},
        {"a", "\u00C1", QString(QChar(0xA0))},
        // Only the key's first characters count for a short text; a one-character key meets every one.
        {"ab", "lkzzzz", QString(QChar(13)) + QChar(char16_t('b' ^ 'k'))},
        {"abc", "l", QString(QChar(13)) + QChar(char16_t('b' ^ 'l')) + QChar(char16_t('c' ^ 'l'))},
        {"abc", "", "abc"},
        {"", "key", ""},
        // Outside the code page: "?", which the second run gives back as "?".
        {"\u0151", "k", QString(QChar(char16_t('?' ^ 'k')))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.key.toStdString());
        EXPECT_EQ(Scramble(c.text, c.key), c.expected);
    }
    EXPECT_EQ(Scramble(Scramble(u"\u0151", u"k"), u"k"), "?");
    // Code 26 in the text is the one character a second run does not restore.
    // Codes 26 and 0 in the text are the characters a second run does not restore.
    const QString ctrlZ(QChar(26));
    EXPECT_EQ(Scramble(Scramble(ctrlZ, u"k"), u"k"), QString(QChar(char16_t(26 ^ 'k'))));
    const QString nul(QChar(0));
    EXPECT_EQ(Scramble(Scramble(nul, u"k"), u"k"), "k");
}

TEST(Scramble, KeyWindowScramblesTheEditorOnOkOnly)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->EditorMode();
    form->text_editor->setText("Cast list\r\n");
    const QString scrambled = Scramble(QStringLiteral("Cast list\r\n"), QStringLiteral("pw"));

    env.prompts.answerModal([](QDialog& dialog) {
        auto& key = static_cast<frm_inputkey&>(dialog);
        // Shown, as a modal run shows it: Enter reaches only a visible default button.
        key.show();
        EXPECT_EQ(key.text_inputkey->echoMode(), QLineEdit::Password);
        QTest::keyClicks(key.text_inputkey, "pw");
        QTest::keyClick(key.text_inputkey, Qt::Key_Return);
        return key.result();
    });
    form->menu_crypt_Click();
    EXPECT_EQ(form->text_editor->text(), scrambled);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::Instance().ifLoaded<frm_inputkey>(), nullptr);

    env.prompts.answerModal([](QDialog& dialog) {
        auto& key = static_cast<frm_inputkey&>(dialog);
        key.text_inputkey->setText("pw");
        QTest::mouseClick(key.cb_cancel, Qt::LeftButton);
        return key.result();
    });
    form->menu_crypt_Click();
    EXPECT_EQ(form->text_editor->text(), scrambled) << "Cancel changes nothing";

    env.prompts.answerModal([](QDialog& dialog) {
        auto& key = static_cast<frm_inputkey&>(dialog);
        QTest::mouseClick(key.cb_OK, Qt::LeftButton);
        return key.result();
    });
    form->menu_crypt_Click();
    EXPECT_EQ(form->text_editor->text(), scrambled) << "an empty key changes nothing";

    env.prompts.answerModal([](QDialog& dialog) {
        static_cast<frm_inputkey&>(dialog).text_inputkey->setText("pw");
        QTest::mouseClick(static_cast<frm_inputkey&>(dialog).cb_OK, Qt::LeftButton);
        return dialog.result();
    });
    form->menu_crypt_Click();
    EXPECT_EQ(form->text_editor->text(), "Cast list\r\n") << "the second run gives the text back";
}

TEST(Scramble, KeyWindowSuspendsAlwaysOnTopWhileOpen)
{
    enum class Way { ok, cancel, closeBox };
    for (bool alwaysOnTop : {true, false}) {
        for (Way way : {Way::ok, Way::cancel, Way::closeBox}) {
            SCOPED_TRACE(std::to_string(alwaysOnTop) + " " + std::to_string(int(way)));
            TestEnvironment env;
            OpenedForm1 form;
            form->menu_alwaysontop->setChecked(alwaysOnTop);
            form->SetTopmost(alwaysOnTop);
            const int before = env.windowOrder.requests();
            std::optional<bool> topmostWhileOpen;
            env.prompts.answerModal([&](QDialog& dialog) {
                auto& key = static_cast<frm_inputkey&>(dialog);
                topmostWhileOpen = env.windowOrder.isTopmost(&*form);
                EXPECT_EQ(key.WasTopmost, alwaysOnTop);
                EXPECT_EQ(key.parentWidget(), &*form);
                if (way == Way::ok)
                    QTest::mouseClick(key.cb_OK, Qt::LeftButton);
                else if (way == Way::cancel)
                    QTest::mouseClick(key.cb_cancel, Qt::LeftButton);
                return key.result();
            });
            form->menu_crypt_Click();  // the close box: the run ends without a button
            EXPECT_EQ(topmostWhileOpen, std::optional(false)) << "never topmost while the key window is open";
            EXPECT_EQ(env.windowOrder.isTopmost(&*form), alwaysOnTop);
            EXPECT_EQ(env.windowOrder.requests() - before, alwaysOnTop ? 2 : 0);
        }
    }
}
