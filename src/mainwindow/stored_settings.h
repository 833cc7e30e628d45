#pragma once
// The per-user settings the main window keeps: every item's section, key and default in one table, which the
// start-up reads and the closing writes, so that a key is spelt in one place only.

#include "platform/settings_store.h"

#include <QString>
#include <QStringView>

namespace StoredSettings {

inline constexpr QStringView SettingsSection = u"Settings";
inline constexpr QStringView WindowSection = u"Settings\\Window";

enum class Item {
    // "Settings"
    InitLoadDir,
    InitSaveDir,
    InitSaveDir2,
    Layout,
    CostumLayout,
    RoleSwitch,
    AppendCast,
    SeparateLoadSavePaths,
    SeparateCastCrewSavePaths,
    ExportResetsFlag,
    AlwaysOnTop,
    AutoSave,
    ColorNames,
    SkipMiddleName,
    RemoveSpaces,
    SaveBoth,
    Profiler3Mode,
    AppendToFilename,
    Language,
    LocalizedCrew,
    CustomAppend,
    ProfilerVersion,
    ProfilerVersionDontAsk,
    // "Settings\Window"
    Width,
    Height,
    Top,
    Left,
    ColumnWidthCast1,
    ColumnWidthCast2,
    ColumnWidthCast3,
    ColumnWidthCast4,
    ColumnWidthCrew1,
    ColumnWidthCrew2,
    ColumnWidthCrew3,
    ColumnWidthCrew4,
};

struct StoredSetting {
    Item item;
    QStringView section;
    QStringView key;
    // Booleans as "1" and "0", numbers as their text. Empty for the folders, whose default is the program
    // folder, known only at run time.
    QStringView fallback;
};

const StoredSetting& Of(Item item);

// The column-width items of a grid column, 1 to 4.
Item CastColumnWidth(int column);
Item CrewColumnWidth(int column);

// The item's default: its table text, or the program folder for the folders.
QString DefaultOf(Item item);

// The stored value, or the default where nothing is stored or the value does not read as the item's kind.
QString ReadText(Item item);
bool ReadBool(Item item);
int ReadInt(Item item);
double ReadNumber(Item item);

// One value to store, for SettingsStore::SaveSettings.
SettingsStore::Setting Entry(Item item, const QString& value);

} // namespace StoredSettings
