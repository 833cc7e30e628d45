#pragma once
// The credits window: the names of the people who helped make the program.

#include <QDialog>

class TextEditorBox;

class frm_thanks final : public QDialog {
    Q_OBJECT
public:
    // A window of its own, without a Qt parent: it stays loaded when the About box that opened it goes.
    explicit frm_thanks(QWidget* parent = nullptr);

    // Topmost, placed over the main window, the About texts.
    void Load();
    // Shows the window in front of owner.
    void ShowOwnedBy(QWidget* owner);

    // One name a line, each line ended by CR LF.
    static QString Names();

    TextEditorBox* text_thanks = nullptr;
};
