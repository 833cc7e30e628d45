/*
 * Checks the settings file through the free functions of SettingsStore, which find it by a path
 * held for the whole process. The Settings fixture points that path into a temporary folder before
 * each test and clears it afterwards, while Put and Bytes go around the store to plant or inspect
 * the raw file. Values are checked by reading them back, and the raw bytes where the layout
 * matters too. Some tests put an obstacle in the way, such as a folder, a named pipe or a size
 * limit, and expect the store to refuse and leave things as they were.
 */
#include "platform/settings_store.h"

#include "common/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace SettingsStore;

namespace {

// The folder is a member, so it still exists when TearDown clears the path and is removed only
// when the fixture itself is destroyed.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = QDir(dir.path()).filePath("settings.ini");
        SetStorePath(path);
    }
    void TearDown() override { SetStorePath(QString()); }

    // Replaces the whole file. ASSERT_TRUE needs a function that returns void, and when it fails
    // it leaves Put only; the calling test goes on.
    void Put(const QByteArray& bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives empty bytes for an empty file and also for one that cannot be opened.
    QByteArray Bytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
};

const QString App = QStringLiteral("Marvane");

} // namespace

TEST_F(Settings, MissingStoreGivesTheDefaults)
{
    EXPECT_EQ(GetSetting(App, "Settings", "Layout", "Standard"), "Standard");
    EXPECT_EQ(GetSetting(App, "Settings", "Layout"), "");
    EXPECT_EQ(GetSettingInt(App, "Settings\\Window", "Width", 11580), 11580);
    EXPECT_TRUE(GetSettingBool(App, "Settings", "ColorNames", true));
}

TEST_F(Settings, OddNamesAndValuesComeBackExactly)
{
    struct Entry {
        QString section, key, value;
    };
    // The names and values contain the characters the file itself uses, such as brackets, equals
    // sign, bar, percent and line breaks, and also outer blanks that a simple reader would trim.
    // The first and third entries would collide if section and key were merely joined by a
    // backslash. A lone surrogate has no valid UTF-8 form, so it needs an escape to survive.
    const std::vector<Entry> entries = {
        {"Settings\\Window", "Top", "500"},
        {"Settings", "Separate Load/Save Paths", "1"},
        {"Settings", "Window\\Top", "other"},  // not the same as the first
        {"Odd [x] = |y| %41", " key = [z] | %0041 ", "  value with = and [brackets]  "},
        {"Lines", "multi", "line one\r\nline two\rthree\nfour\ttab"},
        {"Lines", "", "empty key"},
        {"Lines", "empty value", ""},
        {"Lines", "percent", "%%0041%zz%"},
        {"Lines", "unicode", QString::fromUtf16(u"\u00E9\u20AC\u0416\U0001F600")},
        {"Lines", "lone surrogate", QString(QChar(0xD800)) + "x" + QChar(0xDC00)},
        {"Lines", "[looks like a header]", "[Marvane|Settings]"},
    };
    // All entries are saved before the first is read, so one that overwrote another shows up in
    // the second loop.
    for (const Entry& e : entries)
        ASSERT_TRUE(SaveSetting(App, e.section, e.key, e.value)) << e.key.toStdString();
    for (const Entry& e : entries)
        EXPECT_EQ(GetSetting(App, e.section, e.key, "default"), e.value) << e.key.toStdString();
    // Top exists, but in another section or under another program; a lookup must not fall through
    // to it.
    EXPECT_EQ(GetSetting(App, "Settings", "Top", "none"), "none");
    EXPECT_EQ(GetSetting("Other program", "Settings\\Window", "Top", "none"), "none");
    EXPECT_FALSE(Bytes().contains('\r')) << "line breaks in values are escaped";
}

TEST_F(Settings, NamesMatchInAnyCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(SaveSetting(App, "Settings", "AutoSave", "0"));
    // Finds the entry above in spite of the case and changes its value only. The count of one
    // below shows that no second line was added.
    ASSERT_TRUE(SaveSetting("MARVANE", "settings", "AUTOSAVE", "1"));
    EXPECT_EQ(GetSetting(App, "SETTINGS", "autosave"), "1");
    EXPECT_TRUE(Bytes().contains("AutoSave=1"));
    EXPECT_EQ(Bytes().count("AutoSave"), 1);
}

TEST_F(Settings, AValueOfTheWrongKindGivesTheDefault)
{
    ASSERT_TRUE(SaveSetting(App, "Settings\\Window", "Width", "wide"));
    ASSERT_TRUE(SaveSetting(App, "Settings\\Window", "Height", "9780.5"));
    ASSERT_TRUE(SaveSetting(App, "Settings", "AutoSave", "yes"));
    ASSERT_TRUE(SaveSetting(App, "Settings", "ColorNames", "2"));
    // "wide" is not a number and gives the default, but "9780.5" counts as one and comes out as
    // 9780, not as the default 0.
    EXPECT_EQ(GetSettingInt(App, "Settings\\Window", "Width", 11580), 11580);
    EXPECT_EQ(GetSettingInt(App, "Settings\\Window", "Height", 0), 9780);
    // Asked with both defaults, because a single answer could not tell "yes" read as true from the
    // default coming back. The number 2 reads as true, like 1.
    EXPECT_TRUE(GetSettingBool(App, "Settings", "AutoSave", true));
    EXPECT_FALSE(GetSettingBool(App, "Settings", "AutoSave", false));
    EXPECT_TRUE(GetSettingBool(App, "Settings", "ColorNames", false));

    ASSERT_TRUE(SaveSettingBool(App, "Settings", "RoleSwitch", true));
    ASSERT_TRUE(SaveSettingInt(App, "Settings\\Window", "Left", -20));
    EXPECT_EQ(GetSetting(App, "Settings", "RoleSwitch"), "1");
    EXPECT_EQ(GetSettingInt(App, "Settings\\Window", "Left", 2000), -20);
}

TEST_F(Settings, ADamagedStoreNeverStopsTheProgram)
{
    // The section appears twice, and the first Layout wins over the later one. The broken escapes
    // in "%zz=%4" are taken as they stand, as key "%zz" with value "%4".
    Put(QByteArray("\xFF\xFE garbage\nno equals sign\n[unterminated\n[Marvane|Settings]\nLayout=Layout1\n"
                   "=\n%zz=%4\n[Marvane|Settings]\nLayout=second\n"));
    EXPECT_EQ(GetSetting(App, "Settings", "Layout", "Standard"), "Layout1");
    EXPECT_EQ(GetSetting(App, "Settings", "Missing", "d"), "d");
    EXPECT_EQ(GetSetting(App, "Settings", "%zz"), "%4");

    // Saving must change the line it understands and carry the others over unchanged.
    ASSERT_TRUE(SaveSetting(App, "Settings", "Layout", "List only"));
    EXPECT_EQ(GetSetting(App, "Settings", "Layout"), "List only");
    EXPECT_TRUE(Bytes().contains("no equals sign\n[unterminated\n")) << "lines it cannot read are kept";

    // A store that exists but cannot be read is never replaced.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(GetSetting(App, "Settings", "Layout", "Standard"), "Standard");
    EXPECT_FALSE(SaveSetting(App, "Settings", "Layout", "Costum"));
    EXPECT_TRUE(QFileInfo(path).isDir());

    // Nor is a named pipe, which must not hold up the start either.
    ASSERT_TRUE(QDir().rmdir(path));
    // Opening a pipe for reading normally waits until someone writes to it, so a plain open in
    // GetSetting would hang the test here.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(GetSetting(App, "Settings", "Layout", "Standard"), "Standard");
    EXPECT_FALSE(SaveSetting(App, "Settings", "Layout", "Costum"));
    EXPECT_FALSE(QFileInfo(path).isFile());
}

TEST_F(Settings, AStoreTheDiskCutsShortIsNotReportedAsSavedAndKeepsItsOldContent)
{
    ASSERT_TRUE(SaveSettings(App, {{"Settings", "Layout", "Layout1"}, {"Settings", "Language", "German"}}));
    const QByteArray before = Bytes();
    // Smaller than the old file: the new one would be cut short whatever Qt buffers.
    bool saved = true;
    {
        // 16 bytes are not even enough for the first section header, so the write has to fail. The
        // limit ends with the block, before the file is inspected.
        const FileSizeLimit limit(16);
        // If the limit could not be set, the save would go through and the store would be blamed
        // for it.
        ASSERT_TRUE(limit.armed());
        saved = SaveSettings(App, {{"Settings", "Layout", "List only"}, {"Settings", "AutoSave", "1"}});
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(GetSetting(App, "Settings", "Layout"), "Layout1");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.ini"}) << "no temporary file left";
}

TEST_F(Settings, EveryCallSeesTheFileAsItIsNow)
{
    ASSERT_TRUE(SaveSetting(App, "Settings", "Language", "German"));
    // Another running copy rewrites the file in between.
    Put("[Marvane|Settings]\nLanguage=Dutch\nAutoSave=1\n");
    // Put does not tell the store about the change, so values remembered from the save above would
    // still say German.
    EXPECT_EQ(GetSetting(App, "Settings", "Language"), "Dutch");
    ASSERT_TRUE(SaveSetting(App, "Settings", "Language", "English"));
    // A save must start from the current file as well: built on an older copy, it would drop the
    // AutoSave line of the other program.
    EXPECT_EQ(GetSetting(App, "Settings", "AutoSave"), "1");
}

TEST_F(Settings, WithoutAnOverrideTheStoreIsInTheUsersConfigurationFolder)
{
    SetStorePath(QString());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    EXPECT_EQ(StorePath(), QDir(folder).filePath("settings.ini"));
    // The fixture's path is back before anything is saved, so the test never writes to the user's
    // real settings.
    SetStorePath(path);
    EXPECT_EQ(StorePath(), path);
    ASSERT_TRUE(SaveSetting(App, "Settings", "Layout", "Standard"));
    EXPECT_TRUE(QFileInfo::exists(path));
}
