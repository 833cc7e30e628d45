// The table of the main window's stored settings, read and written without a window.
#include "common/test_environment.h"
#include "mainwindow/stored_settings.h"

#include "platform/program_info.h"
#include "platform/settings_store.h"

#include <QSet>
#include <gtest/gtest.h>

using StoredSettings::Item;

// Checks the table of stored settings through its items, with no window involved. The first test
// walks the items by number: an item's number must be its place in the table, and its section and
// key, in lower case, must not occur twice. The walk stops at ColumnWidthCrew4, so it covers the
// table only while that item is the last. The second test uses the typed Read functions on an
// empty store, after a write and with unusable text.
TEST(StoredSettings, EveryItemHasAKeyOfItsOwn)
{
    // The store compares names without regard to letter case: two items on one key would share one value.
    QSet<QString> keys;
    for (int i = 0; i <= int(Item::ColumnWidthCrew4); ++i) {
        const StoredSettings::StoredSetting& setting = StoredSettings::Of(Item(i));
        EXPECT_EQ(int(setting.item), i);
        const QString key = (setting.section.toString() + u'/' + setting.key.toString()).toLower();
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
    }
    EXPECT_EQ(StoredSettings::CastColumnWidth(4), Item::ColumnWidthCast4);
    EXPECT_EQ(StoredSettings::CrewColumnWidth(1), Item::ColumnWidthCrew1);
}

// Takes one store through three states: nothing stored, good values, then text that does not fit
// the item's type. The order matters, since the defaults for missing keys can be seen only before
// the first write.
TEST(StoredSettings, ReadsGiveTheStoredValueOrTheItemsDefault)
{
    TestEnvironment env;
    // Nothing stored.
    EXPECT_EQ(StoredSettings::ReadText(Item::InitSaveDir), ProgramInfo::ProgramFolder());
    EXPECT_EQ(StoredSettings::ReadText(Item::Layout), QStringLiteral("Standard"));
    EXPECT_EQ(StoredSettings::ReadText(Item::CustomAppend), QString());
    EXPECT_TRUE(StoredSettings::ReadBool(Item::SeparateLoadSavePaths));
    EXPECT_FALSE(StoredSettings::ReadBool(Item::SaveBoth));
    EXPECT_EQ(StoredSettings::ReadInt(Item::LocalizedCrew), 0);
    EXPECT_EQ(StoredSettings::ReadNumber(Item::ColumnWidthCast4), 40);

    // Values written as the closing writes them come back.
    SettingsStore::SaveSettings(ProgramInfo::Title(),
                                {StoredSettings::Entry(Item::InitSaveDir, QStringLiteral("/films")),
                                 StoredSettings::Entry(Item::SeparateLoadSavePaths, QStringLiteral("0")),
                                 StoredSettings::Entry(Item::LocalizedCrew, QStringLiteral("1")),
                                 StoredSettings::Entry(Item::ColumnWidthCast4, QStringLiteral("33.5"))});
    // Reads with the section and key spelled out, which shows that Entry wrote under that very
    // name and not merely that Entry and the Read functions agree with one another.
    EXPECT_EQ(SettingsStore::GetSetting(ProgramInfo::Title(), QStringLiteral("Settings"),
                                        QStringLiteral("Separate Load/Save Paths")),
              QStringLiteral("0"));
    EXPECT_EQ(StoredSettings::ReadText(Item::InitSaveDir), QStringLiteral("/films"));
    EXPECT_FALSE(StoredSettings::ReadBool(Item::SeparateLoadSavePaths));
    EXPECT_EQ(StoredSettings::ReadInt(Item::LocalizedCrew), 1);
    EXPECT_EQ(StoredSettings::ReadNumber(Item::ColumnWidthCast4), 33.5);

    // Values of the wrong kind give the default.
    SettingsStore::SaveSettings(ProgramInfo::Title(),
                                {StoredSettings::Entry(Item::ColorNames, QStringLiteral("maybe")),
                                 StoredSettings::Entry(Item::ColumnWidthCrew2, QStringLiteral("wide"))});
    // ColorNames is on by default, so true shows that the default was used; taking unreadable text
    // as off would give false.
    EXPECT_TRUE(StoredSettings::ReadBool(Item::ColorNames));
    EXPECT_EQ(StoredSettings::ReadNumber(Item::ColumnWidthCrew2), 20);
}
