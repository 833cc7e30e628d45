#pragma once
// The help window: the help file of the current interface language, from help/ in the program folder.

#include <QString>
#include <QWidget>

class TextEditorBox;

class frm_help final : public QWidget {
    Q_OBJECT
public:
    // A window without owner.
    explicit frm_help(QWidget* parent = nullptr);

    // Topmost, the Help item's caption without "&", the help file or "Help file not available".
    void Load();

    // The help file of a language, relative to the program folder; "" for a language without one.
    static QString HelpFileOf(const QString& language);

    TextEditorBox* text_help = nullptr;
};
