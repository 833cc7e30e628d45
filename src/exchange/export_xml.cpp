#include "exchange/export_xml.h"

#include "exchange/xml_writer.h"
#include "mainwindow/form1.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"

#include <QApplication>
#include <QCheckBox>

namespace ImportExport {

void ExportXml(Form1& form)
{
    form.SheetCast->CommitEdit();
    form.SheetCrew->CommitEdit();
    ExportTarget target{form.SheetCast->Model(), form.SheetCrew->Model(), *form.SheetCrewRoles,
                        form.shared.XmlBuffer,   form.shared.CastChanged,  form.shared.CrewChanged,
                        form.shared.RoleSwitch,  form.shared.CastViewActive, BatchVoiceHandling};
    ExportOptions options;
    options.profiler3Mode = form.mProfiler3Mode->isChecked();
    options.exportResetsFlag = form.menu_exportresetsflag->isChecked();
    options.removeSpaces = form.menu_removespaces->isChecked();
    options.colorNames = form.menu_colornames->isChecked();
    ExportXml(target, options);
}

bool BatchVoiceHandling()
{
    // Only a batch window that is already there counts; looking must not create one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"frm_batchappend" || !window->isVisible())
            continue;
        const auto* voice = window->findChild<QCheckBox*>(QStringLiteral("check_voicehandling"));
        return voice && voice->isChecked();
    }
    return false;
}

} // namespace ImportExport
