/*
 * Checks a text editor whose callers count characters of a string while its Qt document counts
 * positions. A CR LF pair is two characters in text() but one position in the document, so the
 * selection functions have to convert in both directions. Text set by code comes back exactly;
 * once the user types, it is rebuilt from the view.
 */
#include "platform/text_editor_box.h"

#include <QFontInfo>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

TEST(TextEditorBox, GivesBackExactlyWhatCodePutIn)
{
    TextEditorBox box;
    // Besides three CR LF pairs this holds a lone CR and LF, U+2028, U+2029 and a no-break space,
    // which Qt's plain text gives back as newlines and a blank. Reading the text from the document
    // alone would lose them.
    const QString text = QString::fromUtf16(u"<A>\r\n\tx\u00A0y\r\nlone\rcr\nlf\u2029ps\u2028ls\r\n");
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.toPlainText().size(), text.size() - 3) << "the document holds one position per CR LF";
    box.setText(QString());
    EXPECT_EQ(box.text(), "");
}

TEST(TextEditorBox, SelectionCountsEveryCharacterOfTheString)
{
    TextEditorBox box;
    box.setText("ab\r\ncd\r\nef");
    // The user selects from "b" to "c".
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(1);
    // In document positions 1 to 4 cover "b", the break and "c": three positions, but four
    // characters of the string.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selLength(), 4);
    EXPECT_EQ(box.selText(), "b\r\nc");

    // The string has 10 characters and "ef" starts at 8, so a length of 5 is cut to 2 and a start
    // of 99 to 10.
    box.setSelStart(8);
    EXPECT_EQ(box.selStart(), 8);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelLength(5);
    EXPECT_EQ(box.selText(), "ef");
    box.setSelStart(99);
    EXPECT_EQ(box.selStart(), 10);

    box.setSelStart(2);
    box.setSelLength(4);
    EXPECT_EQ(box.selText(), "\r\ncd");
    // The caret ends up behind the inserted text: start 2 plus 4 characters gives 6.
    box.setSelText("-\r\n-");
    EXPECT_EQ(box.text(), "ab-\r\n-\r\nef");
    EXPECT_EQ(box.selStart(), 6);
    EXPECT_EQ(box.selLength(), 0);

    // No place inside a pair; a CR and an LF brought together become one line break.
    box.setText("a\r\nb");
    box.setSelStart(2);
    EXPECT_EQ(box.selStart(), 1);
    box.setText("a\rX\nb");
    // The lone CR and the lone LF each end a line, which makes three blocks. Removing the X
    // between them must leave the string and the document agreeing on a single break.
    EXPECT_EQ(box.document()->blockCount(), 3);
    box.setSelStart(2);
    box.setSelLength(1);
    box.setSelText("");
    EXPECT_EQ(box.text(), "a\r\nb");
    EXPECT_EQ(box.document()->blockCount(), 2);
    EXPECT_EQ(box.selStart(), 1);
    box.setText("a\rb");
    box.setSelStart(2);
    box.setSelText("\n");
    EXPECT_EQ(box.text(), "a\r\nb");
    EXPECT_EQ(box.document()->blockCount(), 2);
    // The caret stood behind the CR at 2; the inserted LF completes the pair, so it moves past
    // both, to 3.
    EXPECT_EQ(box.selStart(), 3);
}

TEST(TextEditorBox, AfterTheUserEditsTheTextComesFromTheView)
{
    TextEditorBox box;
    int changes = 0;
    QObject::connect(&box, &TextEditorBox::changed, [&] { ++changes; });
    box.setText(QString::fromUtf16(u"a\u00A0b\nc"));
    EXPECT_EQ(changes, 1);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "d");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.text(), QString::fromUtf16(u"a\u00A0b\r\ncd")) << "lines joined by CR LF, U+00A0 kept";
    // The string has seven characters before the caret, CR and LF included, while the document is
    // only at position 6.
    EXPECT_EQ(box.selStart(), 7);
}

TEST(TextEditorBox, NoWrapAndAMonospacedFont)
{
    TextEditorBox box;
    EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QFontInfo font(box.font());
    // QFontInfo describes the font actually found on the system, not the one asked for.
    EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 9.75);
}
