#pragma once
// The key window of Tools > "Encrypt/Decrypt", a tool of the hidden features: OK scrambles the text editor's
// whole text with the typed key (TextScramble), which a second run with the same key undoes. Modal; while it
// is open the main window's "Always on top" is suspended.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frm_inputkey final : public QDialog {
    Q_OBJECT
public:
    explicit frm_inputkey(QWidget* parent = nullptr);

    // Suspends "Always on top", places the window over the main window, applies the texts.
    void Load();
    void cb_OK_Click();
    void cb_cancel_Click();
    // Scrambles the main window's text editor with the key; an empty key changes nothing.
    void encrypt(const QString& Key);
    void SetTextsInputKey(int language);

    // The main window was topmost when this window opened.
    bool WasTopmost = false;

    QLabel* label_inputkey = nullptr;
    QLineEdit* text_inputkey = nullptr;
    QPushButton* cb_OK = nullptr;
    QPushButton* cb_cancel = nullptr;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives the main window back its "Always on top", once, however the window closes.
    void Unload();
    bool unloaded_ = false;
};
