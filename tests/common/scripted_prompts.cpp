/*
 * Plays the user in tests by answering prompts from a single queue. The answer functions append
 * typed entries and return the object so that calls can be chained. Each prompt function writes to
 * the log first, then draws the front entry through take, so unexpected prompts are logged as
 * well. All kinds share the queue, so answers must be queued in the exact order in which the
 * prompts will come.
 */
#include "common/scripted_prompts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts() { Prompts::setBackend(this); }

ScriptedPrompts::~ScriptedPrompts()
{
    Prompts::setBackend(nullptr);
    // Checked after uninstalling; an answer of the wrong kind that take left in place is counted
    // here as well.
    EXPECT_TRUE(queue_.empty()) << queue_.size() << " queued prompt answer(s) were never asked for";
}

ScriptedPrompts& ScriptedPrompts::answerMessage(int result) { queue_.emplace_back(result); return *this; }

ScriptedPrompts& ScriptedPrompts::answerInput(std::optional<QString> text)
{
    // Cancel and an empty text stay distinct: nullopt sets the flag, while an empty string is an
    // input confirmed with nothing in it.
    queue_.emplace_back(InputAnswer{!text.has_value(), text.value_or(QString())});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerOpen(std::optional<QString> path, int filterIndex)
{
    queue_.emplace_back(FileAnswer{false, !path.has_value(), path.value_or(QString()), filterIndex});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerSave(std::optional<QString> path, int filterIndex)
{
    queue_.emplace_back(FileAnswer{true, !path.has_value(), path.value_or(QString()), filterIndex});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerPopup(QString actionObjectName)
{
    queue_.emplace_back(PopupAnswer{std::move(actionObjectName)});
    return *this;
}

// The function must not be empty, as calling an empty std::function throws when the window comes
// up.
ScriptedPrompts& ScriptedPrompts::answerModal(std::function<int(QDialog&)> run)
{
    queue_.emplace_back(std::move(run));
    return *this;
}

// Removes and returns the front answer if it holds a T. On an empty queue or another kind it
// records a failure and returns no value; the mismatched answer stays at the front for the next
// prompt.
template <typename T>
std::optional<T> ScriptedPrompts::take(const char* what, const QString& text)
{
    if (queue_.empty()) {
        ADD_FAILURE() << "unexpected " << what << ": " << text.toStdString();
        return std::nullopt;
    }
    T* front = std::get_if<T>(&queue_.front());
    if (!front) {
        ADD_FAILURE() << "the next queued answer is not for a " << what << ": " << text.toStdString();
        return std::nullopt;
    }
    // Moved out before pop_front, which destroys the entry that the pointer refers to.
    std::optional<T> value(std::in_place, std::move(*front));
    queue_.pop_front();
    return value;
}

int ScriptedPrompts::messageBox(const QString& text, int style, const QString& title)
{
    log_.push_back({AskedPrompt::Message, text, style, title, {}, {}});
    const auto answer = take<int>("message box", text);
    // Without an answer the test has already failed, but the caller still needs a button: OK where
    // it is the only one, otherwise Cancel.
    if (!answer)
        return Prompts::ButtonsOf(style) == Prompts::vbOKOnly ? Prompts::vbOK : Prompts::vbCancel;
    return *answer;
}

std::optional<QString> ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText)
{
    log_.push_back({AskedPrompt::Input, prompt, 0, title, defaultText, {}});
    const auto answer = take<InputAnswer>("input box", prompt);
    if (!answer || answer->cancelled)
        return std::nullopt;
    return answer->text;
}

std::optional<Prompts::FileDialogResult> ScriptedPrompts::openFile(const Prompts::FileDialogRequest& request)
{
    log_.push_back({AskedPrompt::OpenFile, request.title, 0, {}, request.fileName, request});
    const auto answer = take<FileAnswer>("open dialog", request.title);
    if (!answer)
        return std::nullopt;
    // Open and save answers are the same type, so take accepts either and the flag tells them
    // apart. A mismatch fails the test, yet the answer is used up and its path still returned.
    EXPECT_FALSE(answer->save) << "a save dialog answer was queued, an open dialog came";
    if (answer->cancelled)
        return std::nullopt;
    return Prompts::FileDialogResult{answer->path, answer->filterIndex};
}

std::optional<Prompts::FileDialogResult> ScriptedPrompts::saveFile(const Prompts::FileDialogRequest& request)
{
    log_.push_back({AskedPrompt::SaveFile, request.title, 0, {}, request.fileName, request});
    const auto answer = take<FileAnswer>("save dialog", request.title);
    if (!answer)
        return std::nullopt;
    EXPECT_TRUE(answer->save) << "an open dialog answer was queued, a save dialog came";
    if (answer->cancelled)
        return std::nullopt;
    return Prompts::FileDialogResult{answer->path, answer->filterIndex};
}

QAction* ScriptedPrompts::popupMenu(QMenu& menu, const QPoint&)
{
    log_.push_back({AskedPrompt::Popup, menu.objectName(), 0, menu.title(), {}, {}});
    const auto answer = take<PopupAnswer>("pop-up menu", menu.objectName());
    if (!answer || answer->name.isEmpty())
        return nullptr;
    QAction* action = menu.findChild<QAction*>(answer->name);
    if (!action) {
        // findChild sees only actions the menu owns, directly or through its children. Actions
        // owned by another object and merely added to this menu are found in its own list.
        for (QAction* a : menu.actions())
            if (a->objectName() == answer->name)
                action = a;
    }
    EXPECT_NE(action, nullptr) << "pop-up menu has no action " << answer->name.toStdString();
    if (!action)
        return nullptr;
    // A real menu offers only enabled items, and picking one triggers it before exec() returns.
    EXPECT_TRUE(action->isEnabled() && action->isVisible())
        << "pop-up menu item " << answer->name.toStdString() << " cannot be picked";
    // Connected slots normally run before the caller gets the action back. This menu's answer has
    // already left the queue, so prompts they raise take the ones after it.
    action->trigger();
    return action;
}

int ScriptedPrompts::runModal(QDialog& dialog)
{
    log_.push_back({AskedPrompt::Modal, dialog.objectName(), 0, dialog.windowTitle(), {}, {}});
    const auto answer = take<std::function<int(QDialog&)>>("modal window", dialog.objectName());
    if (!answer)
        return QDialog::Rejected;
    // The queued function stands in for exec(): it works on the dialog and its return value
    // becomes the result. With a modal and then a message answer queued, a message box raised
    // inside the function takes the second.
    return (*answer)(dialog);
}
