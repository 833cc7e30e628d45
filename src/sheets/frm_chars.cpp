#include "sheets/frm_chars.h"

#include "mainwindow/form1.h"
#include "platform/grid_view.h"
#include "platform/key_sender.h"
#include "platform/text_editor_box.h"
#include "platform/window_registry.h"
#include "sheets/character_list.h"

#include <QFont>
#include <QListWidget>
#include <QVBoxLayout>

frmChars::frmChars()
{
    setObjectName(QStringLiteral("frmChars"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    listChars = new QListWidget(this);
    listChars->setObjectName(QStringLiteral("listChars"));
    listChars->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    listChars->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listChars);
    setFixedSize(listChars->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 40, 260);
    // The selection, not the current entry: the list makes its first entry current, unselected, when it
    // takes the focus, and that must insert nothing.
    connect(listChars, &QListWidget::itemSelectionChanged, this, [this] { listChars_Click(); });
}

void frmChars::Load()
{
    Form1* owner = WindowRegistry::Instance().ifLoaded<Form1>();
    if (!owner)
        return;
    // Owned, but not a dialog: the system places it.
    setParent(owner, windowFlags());
    listChars->addItems(Sheets::SortedCharacters(*owner->CharSet));
}

void frmChars::listChars_Click()
{
    Form1* form = WindowRegistry::Instance().ifLoaded<Form1>();
    const QList<QListWidgetItem*> picked = listChars->selectedItems();
    if (!form || picked.isEmpty())
        return;
    const QString character = picked.constFirst()->text();
    if (!form->text_editor->isHidden()) {
        form->text_editor->setSelText(character);
        return;
    }
    const bool cast = form->shared.CastViewActive;
    Grid::GridView& grid = cast ? *form->SheetCast : *form->SheetCrew;
    if (!grid.CommitEdit())
        return;
    const Grid::Range cell = grid.ActiveCell();
    // The localized credit column shows what D holds and takes no typing, so no pick either.
    if (grid.DisplayOnlyColumns().contains(cell.left))
        return;
    grid.Select(cell);
    grid.Model().SetValue(cell.top, cell.left, grid.Model().Value(cell) + character);
    // Written by the picker, not by an edit: nothing else would mark the list changed, and closing would
    // drop the change without asking.
    form->shared.Changed(cast) = true;
    KeySender::QueueKey(Qt::Key_F2);
}
