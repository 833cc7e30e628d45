// The grid's clipboard commands and its find: blocks as tab-separated text with CR LF row ends, the form
// spreadsheet programs exchange.
#include "platform/grid_view.h"
#include "platform/clipboard.h"
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace Grid {

void GridView::CopySelection()
{
    if (IsEditing()) {
        if (m_editor->hasSelectedText())
            Clipboard::SetText(m_editor->selectedText());
        return;
    }
    QString text;
    for (const QStringList& row : m_model->GetBlock(m_selection))
        text += row.join(u'\t') + QStringLiteral("\r\n");
    Clipboard::SetText(text);
}

void GridView::ClearSelectedCells()
{
    {
        const UpdateBatch batch(*m_model);
        for (int column = m_selection.left; column <= m_selection.right; ++column)
            if (!m_displayOnlyColumns.contains(column))
                m_model->SetValue(Range::Block(m_selection.top, column, m_selection.bottom, column), QString());
    }
    if (CellsWritten)
        CellsWritten(m_selection);
}

void GridView::CutSelection()
{
    if (IsEditing()) {
        if (m_editor->hasSelectedText() && !m_editor->isReadOnly()) {
            Clipboard::SetText(m_editor->selectedText());
            m_editor->del();
        }
        return;
    }
    CopySelection();
    ClearSelectedCells();
}

void GridView::PasteClipboard()
{
    QString text = Clipboard::GetText();
    if (IsEditing()) {
        // One cell holds one line: a copied cell comes with its line end.
        const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        m_editor->insert(lineEnd < 0 ? text : text.left(lineEnd));
        return;
    }
    if (text.isEmpty())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    const int top = m_selection.top;
    const int left = m_selection.left;
    // Cells beyond the list's columns are out of view: a wide block is cut there, never wrapped.
    int right = LastListColumn();
    if (right < left)
        right = m_model->ColumnCount();
    const int bottom = m_model->RowCount();
    const int widest = right - left + 1;
    std::vector<QStringList> rows;
    int width = 0;
    for (const QString& line : text.split(u'\n')) {
        if (top + static_cast<int>(rows.size()) > bottom)
            break;
        QStringList cells = line.split(u'\t');
        if (cells.size() > widest)
            cells.resize(widest);
        width = std::max<int>(width, static_cast<int>(cells.size()));
        rows.push_back(std::move(cells));
    }
    // A display-only cell keeps its text; the rows go in as one block all the same.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (m_displayOnlyColumns.contains(left + c))
                rows[r][c] = m_model->Value(top + r, left + c);
    m_model->PutBlock(top, left, rows);
    const Range pasted{top, left, top + static_cast<int>(rows.size()) - 1, left + width - 1};
    ApplySelection(pasted, top, left, pasted.bottom, pasted.right);
    if (CellsWritten)
        CellsWritten(pasted);
}

bool GridView::FindNext(const QString& text, bool matchCase)
{
    const std::optional<Range> found = m_model->Find(text, m_activeRow, m_activeColumn, matchCase);
    if (!found)
        return false;
    Activate(*found);
    return true;
}

} // namespace Grid
