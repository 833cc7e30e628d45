#pragma once
// A multi-line text box that gives back exactly the string code put in (CR LF line ends, lone CR and LF,
// U+00A0 and every other character) until the user edits it; after an edit the text is read from the
// document with CR LF between lines. Selections are counted in that string: a CR LF counts 2, and a
// place between its CR and its LF is taken as the place before the pair.
// No wrap, both scroll bars, a monospaced font.
// The cut, copy, paste and select-all keys go to the window's shortcuts first, as the old text box let
// menu accelerators go first; where the window has none, the box serves them itself, CR LF kept.

#include <QPlainTextEdit>
#include <vector>

class TextEditorBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextEditorBox(QWidget* parent = nullptr);

    QString text() const;
    // Emits changed() when the text differs from the current one; the caret goes to the start.
    void setText(const QString& text);

    int selStart() const;
    int selLength() const;
    QString selText() const;
    // Places the caret (no selection), clamped to the text.
    void setSelStart(int start);
    // Selects from selStart() on, clamped to the text.
    void setSelLength(int length);
    // Replaces the selection; the caret follows the new text.
    void setSelText(const QString& text);

Q_SIGNALS:
    // Every change of the text, by the user or by code.
    void changed();

protected:
    bool event(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void OnDocumentChanged();
    void Apply(const QString& text);
    void EnsureIndex() const;
    qsizetype RawToDocument(qsizetype raw) const;
    qsizetype DocumentToRaw(qsizetype position) const;

    mutable QString raw_;
    mutable bool rawValid_ = true;
    // Where each CR LF pair stands, in the string and in the document, where it is one position.
    mutable std::vector<qsizetype> pairRaw_;
    mutable std::vector<qsizetype> pairDocument_;
    mutable bool indexValid_ = true;
    bool applying_ = false;
};
