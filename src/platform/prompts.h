#pragma once
// Every modal question the program asks goes through here, so tests can answer it in advance.

#include <QString>
#include <functional>
#include <optional>

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace Prompts {

// Message box results, as the program compares them.
enum Result { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Message box style = buttons + icon.
enum Style {
    vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64
};

struct FileDialogRequest {
    QString title;
    QString filter;       // "XML Files (*.xml)|*.xml|All Files (*.*)|*.*"
    int filterIndex = 1;  // 1-based, as the program stores it
    QString initDir;
    QString fileName;     // proposed name (save) or preset (open)
    QString defaultExt;   // without the dot; appended when the chosen name has none of the filter's
    // Asked when the name completed with defaultExt is an existing file (the dialog asked only about the name
    // as typed); true replaces it. Without it such a file is never replaced.
    std::function<bool(const QString& path)> confirmOverwrite;
};

struct FileDialogResult {
    QString path;
    int filterIndex = 1;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) = 0;
    // Returns the action picked, or nullptr when the menu was dismissed.
    virtual QAction* popupMenu(QMenu& menu, const QPoint& globalPos) = 0;
    // Runs a modal window to its end and returns its result code.
    virtual int runModal(QDialog& dialog) = 0;
};

// The service in use; the Qt one unless a test has put its own.
Backend& backend();
// nullptr puts the Qt service back.
void setBackend(Backend* replacement);

// Shortcuts for callers.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());
std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request);
// With a default extension, a chosen name that does not end in one of the filter's extensions (any
// letter case) gets it: dialogs complete only a name without any ".", so "Dr. No" would stay as it is. A
// completed name that names an existing file is saved only after the user agrees to replace it.
std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request);
QAction* PopupMenu(QMenu& menu, const QPoint& globalPos);
int RunModal(QDialog& dialog);

// The buttons part and the icon part of a style.
inline int ButtonsOf(int style) { return style & 0x0F; }
inline int IconOf(int style) { return style & 0x70; }

// The chosen path as SaveFile completes it.
QString WithDefaultExtension(const QString& path, const FileDialogRequest& request);

// "Name (*.x)|*.x|All (*.*)|*.*" -> "Name (*.x);;All (*.*)"
QString QtFilterFromPipeFilter(const QString& pipeFilter);

} // namespace Prompts
