// The main window's closing: the ask-to-save check, the settings stored at the end, and the program's end.
#include "mainwindow/form1.h"

#include "exchange/xml_files.h"
#include "languages/language.h"
#include "mainwindow/functions.h"
#include "platform/app_lifetime.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kWindow = QStringLiteral("Settings\\Window");

QString Number(bool value)
{
    return QString::number(functions::BoolToNumber(value));
}

} // namespace

void Form1::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form1_QueryUnload(cancel, 0);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    Form1_Unload(cancel);
}

void Form1::Form1_QueryUnload(bool& cancel, int)
{
    // A cell still being typed in is part of its list: ended first, it counts as a change to be asked
    // about. An entry its sheet refuses keeps the window open with the cell still open.
    for (Grid::GridView* sheet : {SheetCast, SheetCrew}) {
        if (!sheet->CommitEdit()) {
            cancel = true;
            return;
        }
    }
    if (!functions::AskSaveChanges(*this, true, true))
        cancel = true;
}

void Form1::Form1_Unload(bool&)
{
    const WindowTwips& window = *WindowTwips::Of(this);
    QList<SettingsStore::Setting> settings;
    // A window at the screen's edge or beyond it keeps its last stored place.
    if (window.Top() > 0)
        settings.append({kWindow, QStringLiteral("Top"), QString::number(window.Top())});
    if (window.Left() > 0)
        settings.append({kWindow, QStringLiteral("Left"), QString::number(window.Left())});

    const std::pair<const char*, const QString*> folders[] = {
        {"InitLoadDir", &shared.InitLoadDir}, {"InitSaveDir", &shared.InitSaveDir}, {"InitSaveDir2", &shared.InitSaveDir2}};
    for (const auto& [key, folder] : folders)
        if (!folder->isEmpty())
            settings.append({kSettings, QString::fromLatin1(key), *folder});

    settings.append({kSettings, QStringLiteral("RoleSwitch"), Number(shared.RoleSwitch)});
    settings.append({kSettings, QStringLiteral("AppendCast"), Number(check_append->isChecked())});

    // The both-sheets preset is a working preset for this run only: the layout and options it set are not kept.
    if (!shared.BothSheetsPreset) {
        settings.append({kSettings, QStringLiteral("Separate Load/Save Paths"), Number(menu_twopaths->isChecked())});
        settings.append({kSettings, QStringLiteral("Separate Cast/Crew Save Paths"), Number(menu_twosavepaths->isChecked())});
        settings.append({kSettings, QStringLiteral("Layout"), shared.Layout});
        settings.append({kSettings, QStringLiteral("CostumLayout"), shared.CostumLayout});
        settings.append({kSettings, QStringLiteral("SaveBoth"), Number(menu_saveboth->isChecked())});
    }

    settings.append({kSettings, QStringLiteral("ExportResetsFlag"), Number(menu_exportresetsflag->isChecked())});
    settings.append({kSettings, QStringLiteral("Always on top"), Number(menu_alwaysontop->isChecked())});
    settings.append({kSettings, QStringLiteral("Language"), Languages::Language});
    settings.append({kSettings, QStringLiteral("Localized Crew"), Number(menu_localizedcrew->isChecked())});
    const std::pair<const char*, const MenuItem*> marks[] = {
        {"AutoSave", menu_autosave},         {"ColorNames", menu_colornames},
        {"SkipMiddleName", menu_skipmiddlename}, {"RemoveSpaces", menu_removespaces},
        {"AppendToFilename", m_AppendtoFilename}, {"Profiler3Mode", mProfiler3Mode}};
    for (const auto& [key, item] : marks)
        settings.append({kSettings, QString::fromLatin1(key), Number(item->isChecked())});

    // One whole write; a store that cannot be written does not keep the program from ending.
    SettingsStore::SaveSettings(ProgramInfo::Title(), settings);
    AppLifetime::EndNow();
}
