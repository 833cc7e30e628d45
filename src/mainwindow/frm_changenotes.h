#pragma once
// The Change Notes window: the version history as read-only text.

#include <QDialog>

class TextEditorBox;

class frm_changenotes final : public QDialog {
    Q_OBJECT
public:
    explicit frm_changenotes(QWidget* parent = nullptr);

    // Topmost, owned by the main window, the history.
    void Load();

    TextEditorBox* text_changenotes = nullptr;
};
