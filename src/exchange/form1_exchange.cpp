// The main window's handlers of the cast/crew exchange: clipboard, files, drops, the command line and
// autosave.
#include "mainwindow/form1.h"

#include "exchange/autosave.h"
#include "exchange/export_xml.h"
#include "exchange/frm_batchappend.h"
#include "platform/clipboard.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/text_editor_box.h"
#include "platform/window_registry.h"

#include <QTimer>

#include <memory>

void Form1::menu_export_Click()
{
    ImportExport::ExportXml(*this);
    Clipboard::Clear();
    Clipboard::SetText(shared.XmlBuffer);
}

void Form1::Timer_autosave_Timer()
{
    // A writer's message box runs its own event loop, in which the next minute could come round.
    static bool running = false;
    if (running || !Autosave::MainWindowInFront(*this))
        return;
    running = true;
    const std::unique_ptr<bool, void (*)(bool*)> done(&running, [](bool* flag) { *flag = false; });
    Autosave::OpenEdit edit;
    if (!Autosave::SuspendEdit({SheetCast, SheetCrew}, edit))
        return;

    const bool removeSpaces = menu_removespaces->isChecked();
    // A safety copy is not the user's save: closing must still ask for a list changed since the last one.
    const bool castChanged = shared.CastChanged;
    const bool crewChanged = shared.CrewChanged;
    menu_removespaces->setChecked(false);

    // In the grid view the silent save exports the list itself; a second export would show its messages twice.
    if (!text_editor->isHidden())
        ImportExport::ExportXml(*this);
    SaveDataFile(Autosave::FilePath(ProgramInfo::ProgramFolder(), shared.CastViewActive), false);

    shared.CastChanged = shared.CastChanged || castChanged;
    shared.CrewChanged = shared.CrewChanged || crewChanged;
    menu_removespaces->setChecked(removeSpaces);
    Autosave::ResumeEdit(edit);
}

void Form1::UpdateAutosaveTimer(bool batchWindowClosing)
{
    // The batch runs fill the grids, so no tick may come while the batch window is open.
    const bool batchWindowOpen = !batchWindowClosing && WindowRegistry::Instance().ifLoaded<frm_batchappend>();
    if (menu_autosave->isChecked() && !batchWindowOpen)
        Timer_autosave->start();
    else
        Timer_autosave->stop();
}
