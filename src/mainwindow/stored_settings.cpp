/*
 * One constant table holds the section, key and default text of every setting, and an Item value
 * is the index of its row. The readers and Entry take section and key from that row through Of, so
 * a value is saved under the same name it is read by. The readers differ in how they turn text
 * into a value and in where the default comes in. Values live in the settings store under the
 * program's title; nothing is cached here, so each read asks the store again.
 */
#include "mainwindow/stored_settings.h"

#include "platform/numbers.h"
#include "platform/program_info.h"

#include <iterator>

namespace StoredSettings {

namespace {

constexpr QStringView S = SettingsSection;
constexpr QStringView W = WindowSection;

// In the order of Item.
constexpr StoredSetting kSettings[] = {
    {Item::InitLoadDir, S, u"InitLoadDir", u""},
    {Item::InitSaveDir, S, u"InitSaveDir", u""},
    {Item::InitSaveDir2, S, u"InitSaveDir2", u""},
    {Item::Layout, S, u"Layout", u"Standard"},
    {Item::CostumLayout, S, u"CostumLayout", u""},
    {Item::RoleSwitch, S, u"RoleSwitch", u"0"},
    {Item::AppendCast, S, u"AppendCast", u"0"},
    {Item::SeparateLoadSavePaths, S, u"Separate Load/Save Paths", u"1"},
    {Item::SeparateCastCrewSavePaths, S, u"Separate Cast/Crew Save Paths", u"0"},
    {Item::ExportResetsFlag, S, u"ExportResetsFlag", u"1"},
    {Item::AlwaysOnTop, S, u"Always on top", u"0"},
    {Item::AutoSave, S, u"AutoSave", u"0"},
    {Item::ColorNames, S, u"ColorNames", u"1"},
    {Item::SkipMiddleName, S, u"SkipMiddleName", u"0"},
    {Item::RemoveSpaces, S, u"RemoveSpaces", u"1"},
    {Item::SaveBoth, S, u"SaveBoth", u"0"},
    {Item::Profiler3Mode, S, u"Profiler3Mode", u"1"},
    {Item::AppendToFilename, S, u"AppendToFilename", u"0"},
    {Item::Language, S, u"Language", u"default"},
    {Item::LocalizedCrew, S, u"Localized Crew", u"0"},
    {Item::CustomAppend, S, u"CustomAppend", u""},
    {Item::ProfilerVersion, S, u"ProfilerVersion", u"2.5"},
    {Item::ProfilerVersionDontAsk, S, u"ProfilerVersionDontAsk", u"0"},
    {Item::Width, W, u"Width", u"11580"},
    {Item::Height, W, u"Height", u"9780"},
    {Item::Top, W, u"Top", u"500"},
    {Item::Left, W, u"Left", u"2000"},
    {Item::ColumnWidthCast1, W, u"ColumnWidth_Cast_1", u"20"},
    {Item::ColumnWidthCast2, W, u"ColumnWidth_Cast_2", u"20"},
    {Item::ColumnWidthCast3, W, u"ColumnWidth_Cast_3", u"20"},
    {Item::ColumnWidthCast4, W, u"ColumnWidth_Cast_4", u"40"},
    {Item::ColumnWidthCrew1, W, u"ColumnWidth_Crew_1", u"20"},
    {Item::ColumnWidthCrew2, W, u"ColumnWidth_Crew_2", u"20"},
    {Item::ColumnWidthCrew3, W, u"ColumnWidth_Crew_3", u"20"},
    {Item::ColumnWidthCrew4, W, u"ColumnWidth_Crew_4", u"40"},
};

// Runs at compile time, so a row out of place stops the build instead of making Of return another
// item's setting.
constexpr bool InItemOrder()
{
    for (size_t i = 0; i < std::size(kSettings); ++i)
        if (size_t(kSettings[i].item) != i)
            return false;
    return true;
}
// The size test catches a row missing at the end, which the loop can't see. It names the last
// item: one added after ColumnWidthCrew4 must take its place here.
static_assert(InItemOrder() && std::size(kSettings) == size_t(Item::ColumnWidthCrew4) + 1,
              "one row per item, in the order of Item");

bool IsFolder(Item item)
{
    return item == Item::InitLoadDir || item == Item::InitSaveDir || item == Item::InitSaveDir2;
}

QString Stored(Item item, const QString& fallback)
{
    const StoredSetting& setting = Of(item);
    return SettingsStore::GetSetting(ProgramInfo::Title(), setting.section.toString(), setting.key.toString(),
                                     fallback);
}

} // namespace

const StoredSetting& Of(Item item)
{
    // No range check: the item must be a real enumerator, since its number is used as the index
    // directly.
    return kSettings[size_t(item)];
}

Item CastColumnWidth(int column)
{
    // Relies on the four items standing together in the enum: column 3 gives ColumnWidthCast1 + 2,
    // which is ColumnWidthCast3. Column 5 would already be ColumnWidthCrew1.
    return Item(int(Item::ColumnWidthCast1) + column - 1);
}

Item CrewColumnWidth(int column)
{
    // Column 4 is the last row of the table; a higher number would make Of read past its end.
    return Item(int(Item::ColumnWidthCrew1) + column - 1);
}

QString DefaultOf(Item item)
{
    return IsFolder(item) ? ProgramInfo::ProgramFolder() : Of(item).fallback.toString();
}

QString ReadText(Item item)
{
    return Stored(item, DefaultOf(item));
}

bool ReadBool(Item item)
{
    const StoredSetting& setting = Of(item);
    return SettingsStore::GetSettingBool(ProgramInfo::Title(), setting.section.toString(), setting.key.toString(),
                                         setting.fallback == u"1");
}

int ReadInt(Item item)
{
    const StoredSetting& setting = Of(item);
    // The default is converted from the table text, "11580" to 11580; text that is no whole
    // number, such as "Standard", would give 0.
    return SettingsStore::GetSettingInt(ProgramInfo::Title(), setting.section.toString(), setting.key.toString(),
                                        setting.fallback.toInt());
}

double ReadNumber(Item item)
{
    // The default is applied after the conversion, so it also replaces stored text that gives no
    // number.
    return Numbers::TextToNumber(Stored(item, QString())).value_or(Of(item).fallback.toDouble());
}

SettingsStore::Setting Entry(Item item, const QString& value)
{
    // The value is passed on as it is, so the caller writes a Boolean as "1" or "0", the form the
    // table uses.
    const StoredSetting& setting = Of(item);
    return {setting.section.toString(), setting.key.toString(), value};
}

} // namespace StoredSettings
