#pragma once
// A Prompts service for tests: answers are queued in advance, every prompt is recorded,
// and a prompt with no queued answer (or of another kind) fails the test at once.

#include "platform/prompts.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QDialog;

struct AskedPrompt {
    enum Kind { Message, Input, OpenFile, SaveFile, Popup, Modal } kind;
    QString text;   // message text, input prompt, dialog title, or window object name
    int style = 0;  // message style
    QString title;
    QString defaultText;      // input default text / proposed file name
    Prompts::FileDialogRequest fileRequest;
};

class ScriptedPrompts final : public Prompts::Backend {
public:
    ScriptedPrompts();            // installs itself
    ~ScriptedPrompts() override;  // uninstalls; fails the test if answers are left over

    // Queue answers, consumed in order.
    ScriptedPrompts& answerMessage(int result);
    ScriptedPrompts& answerInput(std::optional<QString> text);          // nullopt = Cancel
    ScriptedPrompts& answerOpen(std::optional<QString> path, int filterIndex = 1);
    ScriptedPrompts& answerSave(std::optional<QString> path, int filterIndex = 1);
    // Picks the action of that object name and triggers it, as a real menu does; empty = dismissed.
    ScriptedPrompts& answerPopup(QString actionObjectName);
    ScriptedPrompts& answerModal(std::function<int(QDialog&)> run);

    const std::vector<AskedPrompt>& asked() const { return log_; }
    void clearLog() { log_.clear(); }
    size_t pending() const { return queue_.size(); }

    int messageBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest& request) override;
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest& request) override;
    QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override;
    int runModal(QDialog& dialog) override;

private:
    // Plain fields rather than nested optionals: GCC 12 warns falsely on those inside a variant.
    struct InputAnswer { bool cancelled; QString text; };
    struct FileAnswer { bool save; bool cancelled; QString path; int filterIndex; };
    struct PopupAnswer { QString name; };
    using Answer = std::variant<int, InputAnswer, FileAnswer, PopupAnswer, std::function<int(QDialog&)>>;
    template <typename T> std::optional<T> take(const char* what, const QString& text);

    std::deque<Answer> queue_;
    std::vector<AskedPrompt> log_;
};
