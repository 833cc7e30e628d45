/*
 * Replaces all occurrences of a search text in a text box and reports the outcome. FindnReplace
 * names the box and shows the window; Load falls back on the main window's editor and offers its
 * selection as the search text. Each change in either field runs StatusReplaceButton, which
 * decides whether the replacement can be started. cb_Replace_Click computes the whole new text
 * first and writes it back in one step, so a failed search leaves the box as it was.
 */
#include "mainwindow/frm_findreplace.h"

#include "languages/findreplace_texts.h"
#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/replace_all.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

frmFindReplace::frmFindReplace(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmFindReplace"));
    setFixedSize(Twips::TwipsToPixelsX(4680, this), Twips::TwipsToPixelsY(1515, this));

    label_searchterm = new QLabel(this);
    txtSearchTerm = new QLineEdit(this);
    label_ReplaceWithString = new QLabel(this);
    txtReplaceWithString = new QLineEdit(this);
    check_CaseSense = new QCheckBox(this);
    cb_cancel = new QPushButton(this);
    cb_Replace = new QPushButton(this);
    label_searchterm->setObjectName(QStringLiteral("label_searchterm"));
    txtSearchTerm->setObjectName(QStringLiteral("txtSearchTerm"));
    label_ReplaceWithString->setObjectName(QStringLiteral("label_ReplaceWithString"));
    txtReplaceWithString->setObjectName(QStringLiteral("txtReplaceWithString"));
    check_CaseSense->setObjectName(QStringLiteral("check_CaseSense"));
    cb_cancel->setObjectName(QStringLiteral("cb_cancel"));
    cb_Replace->setObjectName(QStringLiteral("cb_Replace"));

    Twips::Move(label_searchterm, 360, 0, 2295, 255);
    Twips::Move(txtSearchTerm, 360, 240, 2295, 285);
    Twips::Move(label_ReplaceWithString, 360, 600, 1695, 255);
    Twips::Move(txtReplaceWithString, 360, 840, 2295, 285);
    Twips::Move(check_CaseSense, 360, 1200, 2655, 255);
    Twips::Move(cb_cancel, 3120, 240, 1335, 375);
    Twips::Move(cb_Replace, 3120, 840, 1335, 375);

    // Enter answers "Replace All", Esc (QDialog's reject) cancels.
    cb_cancel->setAutoDefault(false);
    cb_Replace->setAutoDefault(false);
    cb_Replace->setDefault(true);
    Languages::ApplyDesignTexts(Languages::FindReplaceTexts(), Languages::WindowTextSetter(*this));

    // Both fields lead to the same check, because the button's state depends on the two together.
    Forms::OnChange(txtSearchTerm, [this] { StatusReplaceButton(); });
    Forms::OnChange(txtReplaceWithString, [this] { StatusReplaceButton(); });
    connect(cb_Replace, &QPushButton::clicked, this, [this] { cb_Replace_Click(); });
    connect(cb_cancel, &QPushButton::clicked, this, [this] { cb_cancel_Click(); });
    // The filter selects a field's whole content when it gains the focus, so typing replaces the
    // old term.
    txtSearchTerm->installEventFilter(this);
    txtReplaceWithString->installEventFilter(this);
}

void frmFindReplace::Load()
{
    // Form1 obtains this window through the registry, which loads it before FindnReplace can name
    // a box; a fresh window therefore finds no target here and takes the main window's editor.
    if (!TargetTextBox)
        if (Form1* main = WindowRegistry::Instance().ifLoaded<Form1>())
            TargetTextBox = main->text_editor;
    WindowOrder::SetTopmost(this, true);
    // With nothing selected the search field is left alone and not emptied.
    if (TargetTextBox && TargetTextBox->selLength() > 0)
        Forms::SetText(txtSearchTerm, TargetTextBox->selText());
    SetTextsFindReplace(Languages::CurrentLanguageIndex());
    // Needed even if no field has changed, so that the button starts in the right state.
    StatusReplaceButton();
}

void frmFindReplace::FindnReplace(TextEditorBox* box)
{
    // A null box clears the target, after which cb_Replace_Click does nothing, and leaves the
    // owner as it is.
    TargetTextBox = box;
    // The flags are passed on because setParent without them would turn this window into a child
    // widget inside its owner.
    if (box && parentWidget() != box->window())
        setParent(box->window(), windowFlags());
    WindowRegistry::Instance().show<frmFindReplace>();
}

void frmFindReplace::SetTextsFindReplace(int language)
{
    Languages::ApplyTexts(Languages::FindReplaceTexts(), language, Languages::WindowTextSetter(*this));
}

void frmFindReplace::StatusReplaceButton()
{
    // Blanks count as text, so a single space is a valid entry. An empty replacement keeps the
    // button disabled: "abc" with nothing to put in its place cannot be run.
    cb_Replace->setEnabled(!txtSearchTerm->text().isEmpty() && !txtReplaceWithString->text().isEmpty());
}

void frmFindReplace::cb_Replace_Click()
{
    // The QPointer turns null by itself when the target box is destroyed while this window is
    // still open.
    if (!TargetTextBox)
        return;
    const QString text = TargetTextBox->text();
    // An empty target ends the command without a message, and the window stays open.
    if (text.isEmpty())
        return;
    const std::optional<QString> replaced = ReplaceAll::ReplaceAllIn(
        text, txtSearchTerm->text(), txtReplaceWithString->text(), check_CaseSense->isChecked());
    // No value means the search failed, which is different from finding nothing; the target is not
    // written and the window stays open for another try.
    if (!replaced) {
        Prompts::MsgBox(QStringLiteral("An error ocurred while searching. Inform the developer with details."),
                        Prompts::vbOKOnly + Prompts::vbExclamation, QStringLiteral("Error Searching"));
        return;
    }
    Forms::SetText(TargetTextBox.data(), *replaced);
    // The outcome is read from comparing the texts before and after, not from a count of matches.
    if (*replaced != text)
        Prompts::MsgBox(QStringLiteral("Finished replacing all occurrences."),
                        Prompts::vbOKOnly + Prompts::vbInformation, QStringLiteral("Replaced All"));
    else
        Prompts::MsgBox(QStringLiteral("No matching strings found. No text replaced."),
                        Prompts::vbOKOnly + Prompts::vbInformation, QStringLiteral("No Replacement"));
    // Reached after either closing message, but not after an error.
    close();
}

void frmFindReplace::cb_cancel_Click() { close(); }

bool frmFindReplace::eventFilter(QObject* watched, QEvent* event)
{
    // The timer is bound to the field, so the call is dropped if the field is destroyed before it
    // fires.
    if (event->type() == QEvent::FocusIn) {
        // Later than the focus, or the mouse release that gave it would clear the selection again.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] {
                if (!box->text().isEmpty())
                    box->selectAll();
            });
    }
    return QDialog::eventFilter(watched, event);
}
