#pragma once
// The minute's safety copy of the active list: which file it goes to, when the main window counts as in
// front, and how an open cell edit is set aside for the save and given back afterwards.

#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>

class QWidget;
namespace Grid {
class GridView;
}

namespace Autosave {

inline constexpr QStringView CastFileName = u"autosave_cast.xml";
inline constexpr QStringView CrewFileName = u"autosave_crew.xml";

// The file of the active list in the program folder.
QString FilePath(const QString& programFolder, bool castActive);

// The top-level window the desktop has in front. Qt's active window unless replaced; tests give their own,
// and an empty function puts Qt's back.
using ForegroundQuery = std::function<const QWidget*()>;
void SetForegroundQuery(ForegroundQuery query);

// True only while main is the window in front, not minimised, and no dialog, message box or pop-up menu of
// the program is open: a menu does not take the foreground, yet a save then would act under it.
bool MainWindowInFront(const QWidget& main);

// A cell edit in progress, ended for the save so that the file holds what was typed.
struct OpenEdit {
    Grid::GridView* grid = nullptr;  // none: no grid was editing
    int cursor = 0;
    int selectionStart = -1;  // -1: nothing selected in the editor
    int selectionLength = 0;
};

// Ends the edit of whichever grid has one open, as Enter would but without moving, and records where its
// caret stood. False when the grid kept the edit open; edit then names no grid.
bool SuspendEdit(std::initializer_list<Grid::GridView*> grids, OpenEdit& edit);

// Opens the editor on the same cell again, the caret and selection as they were. Nothing without a grid.
void ResumeEdit(const OpenEdit& edit);

} // namespace Autosave
