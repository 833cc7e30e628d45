/*
 * Puts modal questions to the user through one replaceable service and hands back plain results.
 * The free functions forward to the service in use, which is a Qt implementation until another is
 * set; that one builds a dialog for each call, runs it to its end and translates the answer into
 * the program's own codes and 1-based filter numbers. Saving takes a further step after the
 * dialog: the chosen name is completed with an extension, and if the completed name already exists
 * the caller's callback decides.
 */
#include "platform/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace Prompts {

namespace {

// A modal window comes first, so a question asked from inside a dialog opens above that dialog and
// not behind it. The result may be null, and the new dialog then has no parent.
QWidget* dialogParent()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Marvane") : title;
}

// Holds no state of its own: each call creates its dialog on the stack, so nothing carries over to
// the next question.
class QtBackend final : public Backend {
public:
    int messageBox(const QString& text, int style, const QString& title) override
    {
        QMessageBox box(dialogParent());
        box.setWindowTitle(titleOrDefault(title));
        // Without this Qt guesses the format, and a text that happens to look like HTML would be
        // shown as markup.
        box.setTextFormat(Qt::PlainText);
        // The program's texts break lines with CR LF; a lone CR would show as a stray mark.
        box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The icon is a number in its own bits, not a set of flags: 48 is 16 + 32, so whole values
        // are compared. A style of 36 splits into icon 32 (question) and buttons 4 (Yes and No).
        switch (IconOf(style)) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        QPushButton* first = nullptr;
        QPushButton* cancel = nullptr;
        // Remembers the first button, which becomes the default, and the Cancel button if one is
        // added; the escape rule and the final result depend on both.
        auto add = [&](QMessageBox::StandardButton b) {
            QPushButton* p = box.addButton(b);
            if (!first)
                first = p;
            if (b == QMessageBox::Cancel)
                cancel = p;
            return p;
        };
        switch (ButtonsOf(style)) {
        case vbOKCancel: add(QMessageBox::Ok); add(QMessageBox::Cancel); break;
        case vbYesNoCancel: add(QMessageBox::Yes); add(QMessageBox::No); add(QMessageBox::Cancel); break;
        case vbYesNo: add(QMessageBox::Yes); add(QMessageBox::No); break;
        default: add(QMessageBox::Ok); break;
        }
        box.setDefaultButton(first);
        // Esc answers Cancel where there is one, the only button of an OK box, and nothing otherwise.
        if (cancel)
            box.setEscapeButton(cancel);
        else if (ButtonsOf(style) != vbYesNo)
            box.setEscapeButton(first);
        box.exec();
        // Without a clicked button Qt reports NoButton, which ends in the default branch.
        switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        case QMessageBox::Ok: return vbOK;
        default:
            // Closed by the window frame: the box's own way out.
            if (cancel) return vbCancel;
            return ButtonsOf(style) == vbYesNo ? vbNo : vbOK;
        }
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override
    {
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(titleOrDefault(title));
        dialog.setLabelText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        dialog.setTextValue(defaultText);
        dialog.setInputMode(QInputDialog::TextInput);
        // No value means cancelled; an accepted empty text comes back as an empty string, so
        // callers can tell the two apart.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override
    {
        return runFileDialog(request, QFileDialog::AcceptOpen);
    }

    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override
    {
        return runFileDialog(request, QFileDialog::AcceptSave);
    }

    QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override
    {
        return menu.exec(globalPos);
    }

    int runModal(QDialog& dialog) override { return dialog.exec(); }

private:
    // Shared by opening and saving, which differ only in the accept mode and in whether the file
    // must exist.
    static std::optional<FileDialogResult> runFileDialog(const FileDialogRequest& request,
                                                         QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(dialogParent(), request.title, request.initDir);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        // Splitting an empty text would give one empty entry; skipping empty parts leaves the list
        // empty, and the dialog keeps its own default filter.
        const QStringList filters = QtFilterFromPipeFilter(request.filter).split(QStringLiteral(";;"),
                                                                                 Qt::SkipEmptyParts);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // The request counts from 1 and the list from 0. An index outside the list selects
            // nothing and leaves the choice to Qt.
            const int index = request.filterIndex - 1;
            if (index >= 0 && index < filters.size())
                dialog.selectNameFilter(filters.at(index));
        }
        if (!request.defaultExt.isEmpty())
            dialog.setDefaultSuffix(request.defaultExt);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // The test for an empty list also protects constFirst below, which needs at least one
        // entry.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        FileDialogResult result;
        result.path = dialog.selectedFiles().constFirst();
        // The second filter is found at 1 and reported as 2. A filter not in the list gives -1 + 1
        // = 0, and the requested index is handed back instead.
        result.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        if (result.filterIndex < 1)
            result.filterIndex = request.filterIndex;
        return result;
    }
};

QtBackend& qtBackend()
{
    static QtBackend instance;
    return instance;
}

// Not owned: nothing here deletes it, so a replacement must live until setBackend puts another, or
// null, in its place.
Backend* current = nullptr;

} // namespace

Backend& backend() { return current ? *current : qtBackend(); }
void setBackend(Backend* replacement) { current = replacement; }

int MsgBox(const QString& text, int style, const QString& title)
{
    return backend().messageBox(text, style, title);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return backend().inputBox(prompt, title, defaultText);
}

std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request)
{
    return backend().openFile(request);
}

// Returns the dialog's answer unchanged when it was cancelled, has an empty path or needs no
// extension. Otherwise the path is swapped for the completed one, while the filter index stays as
// chosen.
std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request)
{
    std::optional<FileDialogResult> chosen = backend().saveFile(request);
    if (!chosen || chosen->path.isEmpty())
        return chosen;
    const QString completed = WithDefaultExtension(chosen->path, request);
    if (completed == chosen->path)
        return chosen;
    // The dialog asked about overwriting the name as typed, not about this one; unasked, nothing is replaced.
    if (QFileInfo::exists(completed) && !(request.confirmOverwrite && request.confirmOverwrite(completed)))
        return std::nullopt;
    chosen->path = completed;
    return chosen;
}

// With default "xml" and filter "XML Files (*.xml)|*.xml", "Dr. No" ends in no known extension and
// becomes "Dr. No.xml", while "list.XML" stays as it is.
QString WithDefaultExtension(const QString& path, const FileDialogRequest& request)
{
    if (request.defaultExt.isEmpty())
        return path;
    // The default extension counts as known even if the filter does not list it, so it is never
    // added twice.
    QStringList extensions{request.defaultExt};
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    // Patterns stand at the odd positions, after their descriptions. Those of every filter count,
    // not only of the one selected in the dialog.
    for (qsizetype i = 1; i < parts.size(); i += 2)
        for (const QString& pattern : parts.at(i).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            // "*" and "*.*" take any name: they do not make a name complete.
            if (trimmed.startsWith(QStringLiteral("*.")) && trimmed != QStringLiteral("*.*"))
                extensions << trimmed.mid(2);
        }
    // The dot is part of the comparison, so a name like "myxml" does not pass as having the
    // extension "xml".
    for (const QString& extension : std::as_const(extensions))
        if (path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return path;
    return path + QLatin1Char('.') + request.defaultExt;
}

QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) { return backend().popupMenu(menu, globalPos); }

int RunModal(QDialog& dialog) { return backend().runModal(dialog); }

// Turns pairs of description and patterns into Qt's list: "Pictures|*.png;*.jpg" becomes "Pictures
// (*.png *.jpg)", as Qt separates patterns with blanks.
QString QtFilterFromPipeFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    // Needs both halves of a pair: a last description without patterns is dropped, and an empty
    // filter gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts.at(i);
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        // The description usually names the patterns already; Qt reads them from the parentheses.
        if (name.contains(QLatin1Char('(')))
            out << name;
        else
            out << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace Prompts
