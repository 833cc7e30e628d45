/*
 * Carries out the batch runs' requests by passing them on to Form1's own methods, controls and
 * shared state. It holds nothing but the reference to the form, so the form must outlive it, and
 * answers reflect the form's state at the moment of the call.
 */
#include "exchange/batch_host.h"

#include "exchange/export_xml.h"
#include "mainwindow/form1.h"
#include "mainwindow/functions.h"
#include "platform/forms.h"
#include "platform/grid_view.h"
#include "platform/text_editor_box.h"

#include <QCheckBox>

namespace ImportExport {

bool Form1BatchHost::AskSaveChanges(bool cast)
{
    return functions::AskSaveChanges(form_, cast, !cast);
}

void Form1BatchHost::ShowList(bool cast)
{
    if (cast)
        form_.Change2Cast();
    else
        form_.Change2Crew();
}

void Form1BatchHost::ClearSheet()
{
    // The view active now picks the sheet, not the run's cast flag, so ShowList has to come first.
    form_.ClearSheet(form_.shared.CastViewActive ? *form_.SheetCast : *form_.SheetCrew);
}

bool Form1BatchHost::AppendTicked()
{
    return form_.check_append->isChecked();
}

void Form1BatchHost::SetAppend(bool ticked)
{
    Forms::SetCheck(form_.check_append, ticked);
}

ImportResult Form1BatchHost::LoadFile(const QString& path)
{
    return form_.LoadDataFile(path, false);
}

bool Form1BatchHost::EditorShown()
{
    return !form_.text_editor->isHidden();
}

void Form1BatchHost::ShowGridView()
{
    form_.ProfilerMode();
}

Grid::GridModel& Form1BatchHost::Sheet(bool cast)
{
    return (cast ? form_.SheetCast : form_.SheetCrew)->Model();
}

bool Form1BatchHost::RoleSwitch()
{
    return form_.shared.RoleSwitch;
}

QString Form1BatchHost::ExportList()
{
    ExportXml(form_);
    // Returned by value, so a later export into the shared buffer does not alter a text already
    // handed out.
    return form_.shared.XmlBuffer;
}

bool Form1BatchHost::SaveThroughDialog(const QString& name, const QString& folder)
{
    form_.shared.InitSaveDir = folder;
    bool writeFailed = false;
    form_.SaveDataFile(name, true, &writeFailed);
    return !writeFailed;
}

void Form1BatchHost::ClearChanged(bool cast)
{
    form_.shared.Changed(cast) = false;
}

} // namespace ImportExport
