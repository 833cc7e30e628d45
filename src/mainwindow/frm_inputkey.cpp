/*
 * Asks for a key and scrambles the main window's editor text with it. Load lowers a topmost main
 * window for as long as the dialog is open and notes this in WasTopmost. OK and Cancel both end in
 * done(), while the close box comes in through closeEvent; both routes call Unload, which raises
 * the main window again. Since one closing can pass through both, Unload acts only the first time.
 */
#include "mainwindow/frm_inputkey.h"

#include "languages/inputkey_texts.h"
#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/scramble.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"
#include "platform/wait_cursor.h"
#include "platform/window_place.h"
#include "platform/window_registry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

Form1* MainWindow() { return WindowRegistry::Instance().ifLoaded<Form1>(); }

} // namespace

frm_inputkey::frm_inputkey(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_inputkey"));
    setFixedSize(Twips::TwipsToPixelsX(4695, this), Twips::TwipsToPixelsY(1065, this));

    label_inputkey = new QLabel(this);
    text_inputkey = new QLineEdit(this);
    cb_OK = new QPushButton(this);
    cb_cancel = new QPushButton(this);
    label_inputkey->setObjectName(QStringLiteral("label_inputkey"));
    text_inputkey->setObjectName(QStringLiteral("text_inputkey"));
    cb_OK->setObjectName(QStringLiteral("cb_OK"));
    cb_cancel->setObjectName(QStringLiteral("cb_cancel"));
    Twips::Move(label_inputkey, 120, 120, 2895, 255);
    Twips::Move(text_inputkey, 120, 540, 2775, 315);
    Twips::Move(cb_OK, 3360, 120, 1215, 375);
    Twips::Move(cb_cancel, 3360, 600, 1215, 375);

    // The key shows as dots, never as its letters.
    text_inputkey->setEchoMode(QLineEdit::Password);
    cb_OK->setAutoDefault(false);
    cb_cancel->setAutoDefault(false);
    cb_OK->setDefault(true);
    Languages::ApplyDesignTexts(Languages::InputKeyTexts(), Languages::WindowTextSetter(*this));

    connect(cb_OK, &QPushButton::clicked, this, [this] { cb_OK_Click(); });
    connect(cb_cancel, &QPushButton::clicked, this, [this] { cb_cancel_Click(); });
}

void frm_inputkey::Load()
{
    Form1* main = MainWindow();
    WasTopmost = false;
    // The menu item's check mark tells whether the main window is topmost; the answer is kept in
    // WasTopmost because Unload needs it later.
    if (main && main->menu_alwaysontop->isChecked()) {
        WasTopmost = true;
        main->SetTopmost(false);
    }
    if (main && parentWidget() != main)
        setParent(main, windowFlags());
    WindowPlace::PlaceOverOwner(this, main);
    SetTextsInputKey(Languages::CurrentLanguageIndex());
}

void frm_inputkey::SetTextsInputKey(int language)
{
    Languages::ApplyTexts(Languages::InputKeyTexts(), language, Languages::WindowTextSetter(*this));
}

void frm_inputkey::cb_OK_Click()
{
    // The text is scrambled before accept(), so the work is complete when the modal run returns to
    // its caller.
    encrypt(text_inputkey->text());
    accept();
}

void frm_inputkey::cb_cancel_Click() { reject(); }

void frm_inputkey::encrypt(const QString& Key)
{
    Form1* main = MainWindow();
    // An empty key closes the dialog like any other OK, but the text is left as it was.
    if (Key.isEmpty() || !main)
        return;
    // The wait cursor lasts until this object goes out of scope, so it covers both the scrambling
    // and the writing back.
    const WaitCursor hourglass;
    Forms::SetText(main->text_editor, TextScramble::Scramble(main->text_editor->text(), Key));
}

void frm_inputkey::done(int result)
{
    // Runs before QDialog::done ends the dialog, so the main window is topmost again by the time
    // the caller goes on.
    Unload();
    QDialog::done(result);
}

void frm_inputkey::closeEvent(QCloseEvent* event)
{
    // QDialog's handler comes first because it settles whether the close is accepted; it may
    // itself reject the dialog and so reach done() and Unload already.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        Unload();
}

void frm_inputkey::Unload()
{
    if (unloaded_)
        return;
    // Set before the main window is touched, and set even if it was not topmost, so a second call
    // returns at once.
    unloaded_ = true;
    if (WasTopmost)
        if (Form1* main = MainWindow())
            main->SetTopmost(true);
}
