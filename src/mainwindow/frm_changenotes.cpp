/*
 * Shows the version history in a read-only box that fills a small fixed window. The constructor
 * builds the empty box, and Load ties the window to the main window and fetches the text.
 */
#include "mainwindow/frm_changenotes.h"

#include "mainwindow/change_notes.h"
#include "mainwindow/form1.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_registry.h"

#include <QApplication>
#include <QVBoxLayout>

frm_changenotes::frm_changenotes(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_changenotes"));
    // The same caption in every language.
    setWindowTitle(QStringLiteral("Change Notes"));
    setFixedSize(Twips::TwipsToPixelsX(4860, this), Twips::TwipsToPixelsY(3510, this));
    text_changenotes = new TextEditorBox(this);
    text_changenotes->setObjectName(QStringLiteral("text_changenotes"));
    text_changenotes->setReadOnly(true);
    text_changenotes->setFont(QApplication::font());
    auto* layout = new QVBoxLayout(this);
    // Without margins the text box reaches the window's edges, so no strip of dialog background
    // frames it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_changenotes);
}

void frm_changenotes::Load()
{
    WindowOrder::SetTopmost(this, true);
    // Owned by the main window, which a dialog centres itself on when it first shows.
    if (Form1* main = WindowRegistry::Instance().ifLoaded<Form1>(); main && parentWidget() != main)
        setParent(main, windowFlags());
    // Fetched here and not in the constructor, so a window that is only constructed still has an
    // empty box.
    text_changenotes->setText(ChangeNotes::GetChangeNotes());
}
