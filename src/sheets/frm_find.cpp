/*
 * Collects a search text and a case choice and hands the search to the main window, which it looks
 * up in the window registry at each use instead of keeping a pointer. The constructor builds and
 * connects the widgets without an owner; Load then attaches the dialog, fills the box from the
 * last search and sets the language. The last text and the case choice live in the main window's
 * shared state, because OK and Cancel both end by unloading the dialog.
 */
#include "sheets/frm_find.h"

#include "languages/frm_find_texts.h"
#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/window_registry.h"
#include "sheets/find_text.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmFind::frmFind()
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    label_find = new QLabel(this);
    label_find->setObjectName(QStringLiteral("label_find"));
    label_find->setTextFormat(Qt::PlainText);
    text_find = new QLineEdit(this);
    text_find->setObjectName(QStringLiteral("text_find"));
    label_find->setBuddy(text_find);
    check_casesense = new QCheckBox(this);
    check_casesense->setObjectName(QStringLiteral("check_casesense"));
    cb_OK = new QPushButton(this);
    cb_OK->setObjectName(QStringLiteral("cb_OK"));
    cb_OK->setDefault(true);
    cb_cancel = new QPushButton(this);
    cb_cancel->setObjectName(QStringLiteral("cb_cancel"));
    // A dialog's push buttons become the default while they have the focus. With this off, Enter
    // on a focused Cancel still goes to OK; Space presses Cancel.
    cb_cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cb_OK);
    buttons->addWidget(cb_cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label_find, 0, 0);
    layout->addWidget(text_find, 0, 1);
    layout->addWidget(check_casesense, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // The layout holds the dialog at its size hint: longer texts of another language widen it, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text_find->setMinimumWidth(text_find->fontMetrics().averageCharWidth() * 32);

    Languages::ApplyDesignTexts(Languages::FindTexts(), Languages::WindowTextSetter(*this));

    Forms::OnChange(text_find, [this] { text_find_Change(); });
    text_find->installEventFilter(this);
    connect(cb_OK, &QPushButton::clicked, this, [this] { cb_OK_Click(); });
    connect(cb_cancel, &QPushButton::clicked, this, [this] { cb_cancel_Click(); });
}

Form1* frmFind::Owner() { return WindowRegistry::Instance().ifLoaded<Form1>(); }

void frmFind::Load()
{
    // Without a main window the dialog stays unowned and its box empty. The flags are passed again
    // because setParent with a parent alone would turn the dialog into a child widget inside that
    // window.
    if (Form1* owner = Owner()) {
        // Owned: it stays above the main window, out of the task bar, centred on it when shown.
        setParent(owner, windowFlags());
        Forms::SetText(text_find, owner->shared.LastFindText);
    }
    // A language without a case here keeps the design texts from the constructor.
    switch (Languages::IndexOfLanguage(Languages::Language)) {
    case Languages::LangEnglish: SetTextsFindEnglish(); break;
    case Languages::LangGerman: SetTextsFindGerman(); break;
    case Languages::LangDutch: SetTextsFindDutch(); break;
    case Languages::LangPortuguese: SetTextsFindPortuguese(); break;
    case Languages::LangBrazilPortuguese: SetTextsFindBrazilPortuguese(); break;
    default: break;
    }
    // A new button is enabled, and a box that stays empty has had no change of text to disable it.
    if (text_find->text().isEmpty())
        cb_OK->setEnabled(false);
}

void frmFind::text_find_Change() { cb_OK->setEnabled(!text_find->text().isEmpty()); }

void frmFind::text_find_GotFocus() { text_find->selectAll(); }

void frmFind::cb_OK_Click()
{
    if (Form1* owner = Owner()) {
        owner->shared.LastFindCaseSensitive = check_casesense->isChecked() ? 1 : 0;
        owner->FindString(owner->shared.LastFindText, false, owner->shared.LastFindCaseSensitive);
    }
    WindowRegistry::Instance().unload<frmFind>();
}

void frmFind::cb_cancel_Click()
{
    Form1* owner = Owner();
    // The whole text must equal the word, capitals included. The box is read before the unload,
    // after which no member may be used.
    if (owner && text_find->text() == Sheets::BothSheetsWord)
        owner->SwitchOnBothSheetsPreset();
    WindowRegistry::Instance().unload<frmFind>();
}

void frmFind::SetTextsFindEnglish() { Languages::ApplyWindowTexts(*this, Languages::FindTexts(), Languages::LangEnglish); }
void frmFind::SetTextsFindGerman() { Languages::ApplyWindowTexts(*this, Languages::FindTexts(), Languages::LangGerman); }
void frmFind::SetTextsFindDutch() { Languages::ApplyWindowTexts(*this, Languages::FindTexts(), Languages::LangDutch); }
void frmFind::SetTextsFindPortuguese()
{
    Languages::ApplyWindowTexts(*this, Languages::FindTexts(), Languages::LangPortuguese);
}
void frmFind::SetTextsFindBrazilPortuguese()
{
    Languages::ApplyWindowTexts(*this, Languages::FindTexts(), Languages::LangBrazilPortuguese);
}

bool frmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_find && event->type() == QEvent::FocusIn) {
        // The box's own focus handling first, so that it cannot undo the selection.
        text_find->event(event);
        text_find_GotFocus();
        // The direct call of event does not pass through this filter, so it cannot recurse;
        // returning true keeps the box from handling the same event twice.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own Esc handling would reject the dialog, which skips both the preset test and
        // the unload.
        cb_cancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
