#pragma once
// The Find dialog: a search text and a case box over the text editor view or the active list's grid. It is
// modeless, owned by the main window, and unloaded by OK and Cancel. Cancel with the preset word in the
// box also switches on the both-sheets preset; closing it by its frame does not.

#include <QDialog>

class Form1;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmFind final : public QDialog {
    Q_OBJECT
public:
    frmFind();

    // The registry runs it once the window is known: owner, search box, texts, the OK button.
    void Load();

    QLabel* label_find = nullptr;
    QLineEdit* text_find = nullptr;
    QCheckBox* check_casesense = nullptr;
    QPushButton* cb_OK = nullptr;
    QPushButton* cb_cancel = nullptr;

    void text_find_Change();
    void text_find_GotFocus();
    void cb_OK_Click();
    void cb_cancel_Click();

    void SetTextsFindEnglish();
    void SetTextsFindGerman();
    void SetTextsFindDutch();
    void SetTextsFindPortuguese();
    void SetTextsFindBrazilPortuguese();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc is Cancel, the hidden switch included.
    void keyPressEvent(QKeyEvent* event) override;

private:
    static Form1* Owner();
};
