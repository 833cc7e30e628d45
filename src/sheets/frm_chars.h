#pragma once
// The character picker: a narrow, sorted list of the characters of the character table. Picking one, by
// a click or the arrow keys, adds it where the user is writing: at the editor's cursor in the text editor
// view, at the end of the active cell of the active list otherwise. Modeless, owned by the main window,
// placed by the system.

#include <QWidget>

class QListWidget;

class frmChars final : public QWidget {
    Q_OBJECT
public:
    frmChars();

    // Fills the list from the main window's character table.
    void Load();

    QListWidget* listChars = nullptr;

    // Each change of the list's selection.
    void listChars_Click();
};
