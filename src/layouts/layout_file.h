#pragma once
// Custom layout files on the main window: the one loader that the layout choice, the layout drop-down and
// the document opener (a dropped or command-line ".ini" file) all go through, and the snapshot that Save
// writes. The file's structure and keys are layout_format's.

#include "layouts/layout_format.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class Form1;
class QWidget;

namespace Layouts {

// Applies the layout file at path to the main window key by key, without the "Valid" and "Version"
// checks. A file without the section "Main" (missing, unreadable, or some other program's ".ini") is
// not applied and false returned, so that it cannot hide every control of the window.
bool LoadCostum(Form1& form, const QString& path);

// Puts a loader in the place of the built-in one (tests see where a file goes); an empty one puts it back.
using CustomLayoutLoader = std::function<bool(Form1& form, const QString& path)>;
void SetCustomLayoutLoader(CustomLayoutLoader loader);

// The window's arrangement as Save writes it, at the time given.
LayoutFileContent SnapshotLayout(const Form1& form, const QDateTime& now);

// The local time that Save stamps; tests put a fixed clock in its place, an empty one puts it back.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);

// The caption a layout keeps: a frame's title or a button's text; other controls have none.
std::optional<QString> CaptionOf(const QWidget* control);
// False when the control has no caption to set.
bool SetCaptionOf(QWidget* control, const QString& caption);

} // namespace Layouts
