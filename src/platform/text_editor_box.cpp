/*
 * Keeps a string with CR LF line ends beside a QPlainTextEdit document in which a line break is
 * one position, and translates selections between the two. After a user edit, text() rebuilds the
 * string from the document on the next read; changes by code store the string directly, under a
 * flag that stops the document's signal from discarding it. Positions go through two sorted lists
 * of pair places, also rebuilt on demand, so whatever replaces the string must mark the lists
 * stale.
 */
#include "platform/text_editor_box.h"

#include <QFont>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

TextEditorBox::TextEditorBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    setFont(font);
    connect(document(), &QTextDocument::contentsChanged, this, &TextEditorBox::OnDocumentChanged);
}

bool TextEditorBox::event(QEvent* event)
{
    // Qt sends ShortcutOverride before it tries the shortcuts. If the base class accepted it, the
    // key would go straight to the box; left ignored, it reaches the window's shortcut first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const QKeySequence::StandardKey command :
             {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
            if (key->matches(command)) {
                event->ignore();
                return true;
            }
        }
    }
    return QPlainTextEdit::event(event);
}

QMimeData* TextEditorBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(selText());
    return data;
}

void TextEditorBox::OnDocumentChanged()
{
    // While applying_ is set, the caller stores the new string and emits changed() itself; going
    // on would lose the exact line ends and signal twice.
    if (applying_)
        return;
    rawValid_ = false;
    indexValid_ = false;
    Q_EMIT changed();
}

QString TextEditorBox::text() const
{
    if (!rawValid_) {
        // toRawText puts U+2029 between lines and, unlike toPlainText, leaves U+00A0 as it is.
        raw_ = document()->toRawText();
        raw_.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        rawValid_ = true;
        indexValid_ = false;
    }
    return raw_;
}

void TextEditorBox::Apply(const QString& text)
{
    applying_ = true;
    setPlainText(text);
    applying_ = false;
    // Stored as given, not read back: the document would return a lone CR or LF as CR LF.
    raw_ = text;
    rawValid_ = true;
    indexValid_ = false;
}

void TextEditorBox::setText(const QString& text)
{
    if (text == this->text())
        return;
    Apply(text);
    Q_EMIT changed();
}

void TextEditorBox::EnsureIndex() const
{
    // text() must come first, because it clears indexValid_ when it rereads the document.
    const QString& raw = text();
    if (indexValid_)
        return;
    pairRaw_.clear();
    pairDocument_.clear();
    for (qsizetype i = raw.indexOf(QLatin1String("\r\n")); i >= 0; i = raw.indexOf(QLatin1String("\r\n"), i + 2)) {
        // Each earlier pair took one more character in the string than in the document. In
        // "a\r\nb\r\nc" the pairs stand at 1 and 4 in the string, at 1 and 3 in the document.
        pairDocument_.push_back(i - qsizetype(pairRaw_.size()));
        pairRaw_.push_back(i);
    }
    indexValid_ = true;
}

qsizetype TextEditorBox::RawToDocument(qsizetype raw) const
{
    EnsureIndex();
    // A place between the CR and the LF of a pair counts as before the line break.
    const auto before = std::lower_bound(pairRaw_.begin(), pairRaw_.end(), raw) - pairRaw_.begin();
    // With pairs at 1 and 4, place 3 gives 2, and place 2, inside the first pair, gives 1.
    return raw - before;
}

qsizetype TextEditorBox::DocumentToRaw(qsizetype position) const
{
    EnsureIndex();
    const auto before = std::lower_bound(pairDocument_.begin(), pairDocument_.end(), position) - pairDocument_.begin();
    return position + before;
}

int TextEditorBox::selStart() const
{
    return int(DocumentToRaw(textCursor().selectionStart()));
}

int TextEditorBox::selLength() const
{
    const QTextCursor cursor = textCursor();
    // Both ends are converted before subtracting, so a selected line break counts 2.
    return int(DocumentToRaw(cursor.selectionEnd()) - DocumentToRaw(cursor.selectionStart()));
}

QString TextEditorBox::selText() const
{
    return text().mid(selStart(), selLength());
}

void TextEditorBox::setSelStart(int start)
{
    const qsizetype raw = std::clamp<qsizetype>(start, 0, text().size());
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(RawToDocument(raw)));
    setTextCursor(cursor);
}

void TextEditorBox::setSelLength(int length)
{
    const qsizetype start = selStart();
    const qsizetype end = start + std::clamp<qsizetype>(length, 0, text().size() - start);
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(RawToDocument(start)));
    cursor.setPosition(int(RawToDocument(end)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextEditorBox::setSelText(const QString& replacement)
{
    // String and selection are taken before the document changes, since inserting moves the
    // cursor.
    const QString old = text();
    const qsizetype start = selStart();
    const qsizetype length = selLength();
    const QString updated = old.left(start) + replacement + old.mid(start + length);
    // The document turns CR LF into one line break as it inserts. Where the new text makes a pair out of a
    // CR and an LF that were apart, the document is rebuilt instead so that it stays in step with the string.
    // (A selection never begins or ends inside a pair: the document has no place there.)
    const QString before = old.left(start);
    const QString after = old.mid(start + length);
    // With "a\r" and the caret at its end, inserting "\n" makes one pair in the string but would
    // leave two line breaks in the document. An empty replacement can do the same by deleting what
    // stood between them.
    const bool rebuild = (before.endsWith(u'\r') && (replacement + after).startsWith(u'\n'))
                         || ((before + replacement).endsWith(u'\r') && after.startsWith(u'\n'));
    if (rebuild) {
        Apply(updated);
    } else {
        applying_ = true;
        QTextCursor cursor = textCursor();
        cursor.setPosition(int(RawToDocument(start)));
        cursor.setPosition(int(RawToDocument(start + length)), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
        applying_ = false;
        raw_ = updated;
        rawValid_ = true;
        // text() will not clear this flag while rawValid_ is true, so the old pair places are
        // dropped here, before the caret is placed below.
        indexValid_ = false;
    }
    QTextCursor caret = textCursor();
    caret.setPosition(int(RawToDocument(start + replacement.size())));
    setTextCursor(caret);
    if (updated != old)
        Q_EMIT changed();
}
