/*
 * Searches the text editor forward and, when nothing more is found, starts over at the top if the
 * user agrees.
 */
#include "sheets/find_text.h"

#include "platform/prompts.h"
#include "platform/text_editor_box.h"

namespace Sheets {

void FindInEditor(TextEditorBox& editor, const QString& text, bool caseSensitive)
{
    if (text.isEmpty())
        return;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    editor.setFocus();
    // Starting behind the selection lets a repeated search move on from its last hit instead of
    // finding it again.
    qsizetype start = editor.selStart() + editor.selLength();
    for (;;) {
        const qsizetype found = editor.text().indexOf(text, start, cs);
        if (found >= 0) {
            editor.setSelStart(int(found));
            editor.setSelLength(int(text.size()));
            return;
        }
        editor.setSelStart(int(start));
        const int answer = Prompts::MsgBox(QStringLiteral("Reached the end of the document. Search from beginning?"),
                                           Prompts::vbYesNo + Prompts::vbQuestion, QStringLiteral("End of Document"));
        if (answer != Prompts::vbYes)
            return;
        // The next round covers the whole text, the part already searched included.
        start = 0;
    }
}

} // namespace Sheets
