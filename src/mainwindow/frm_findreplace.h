#pragma once
// "Replace All": replaces every occurrence of a search text in the text editor, a tool of the hidden features.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextEditorBox;

class frmFindReplace final : public QDialog {
    Q_OBJECT
public:
    explicit frmFindReplace(QWidget* parent = nullptr);

    // Topmost, the target's selection as the search text, the texts of the current language, the button's state.
    void Load();
    // Works on box from now on and shows the window, owned by the box's window.
    void FindnReplace(TextEditorBox* box);
    void cb_Replace_Click();
    // Closes the window with nothing changed, as Esc and the close box do.
    void cb_cancel_Click();
    // "Replace All" only while both boxes hold text.
    void StatusReplaceButton();
    void SetTextsFindReplace(int language);

    // The main window's text editor unless FindnReplace named another.
    QPointer<TextEditorBox> TargetTextBox;

    QLabel* label_searchterm = nullptr;
    QLineEdit* txtSearchTerm = nullptr;
    QLabel* label_ReplaceWithString = nullptr;
    QLineEdit* txtReplaceWithString = nullptr;
    QCheckBox* check_CaseSense = nullptr;
    QPushButton* cb_cancel = nullptr;
    QPushButton* cb_Replace = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
