// The main window's closing: the ask-to-save check, the settings stored at the end, and the program's end.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "mainwindow/functions.h"
#include "mainwindow/stored_settings.h"
#include "platform/app_lifetime.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>

namespace {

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
    using StoredSettings::Entry;
    using StoredSettings::Item;
    const WindowTwips& window = *WindowTwips::Of(this);
    QList<SettingsStore::Setting> settings;
    // A window at the screen's edge or beyond it keeps its last stored place.
    if (window.Top() > 0)
        settings.append(Entry(Item::Top, QString::number(window.Top())));
    if (window.Left() > 0)
        settings.append(Entry(Item::Left, QString::number(window.Left())));

    const std::pair<Item, const QString*> folders[] = {
        {Item::InitLoadDir, &shared.InitLoadDir}, {Item::InitSaveDir, &shared.InitSaveDir},
        {Item::InitSaveDir2, &shared.InitSaveDir2}};
    for (const auto& [item, folder] : folders)
        if (!folder->isEmpty())
            settings.append(Entry(item, *folder));

    settings.append(Entry(Item::RoleSwitch, Number(shared.RoleSwitch)));
    settings.append(Entry(Item::AppendCast, Number(check_append->isChecked())));

    // The both-sheets preset is a working preset for this run only: the layout and options it set are not kept.
    if (!shared.BothSheetsPreset) {
        settings.append(Entry(Item::SeparateLoadSavePaths, Number(menu_twopaths->isChecked())));
        settings.append(Entry(Item::SeparateCastCrewSavePaths, Number(menu_twosavepaths->isChecked())));
        settings.append(Entry(Item::Layout, shared.Layout));
        settings.append(Entry(Item::CostumLayout, shared.CostumLayout));
        settings.append(Entry(Item::SaveBoth, Number(menu_saveboth->isChecked())));
    }

    settings.append(Entry(Item::ExportResetsFlag, Number(menu_exportresetsflag->isChecked())));
    settings.append(Entry(Item::AlwaysOnTop, Number(menu_alwaysontop->isChecked())));
    settings.append(Entry(Item::Language, Languages::Language));
    settings.append(Entry(Item::LocalizedCrew, Number(menu_localizedcrew->isChecked())));
    const std::pair<Item, const MenuItem*> marks[] = {
        {Item::AutoSave, menu_autosave},         {Item::ColorNames, menu_colornames},
        {Item::SkipMiddleName, menu_skipmiddlename}, {Item::RemoveSpaces, menu_removespaces},
        {Item::AppendToFilename, m_AppendtoFilename}, {Item::Profiler3Mode, mProfiler3Mode}};
    for (const auto& [item, mark] : marks)
        settings.append(Entry(item, Number(mark->isChecked())));

    // One whole write; a store that cannot be written does not keep the program from ending.
    SettingsStore::SaveSettings(ProgramInfo::Title(), settings);
    AppLifetime::EndNow();
}
