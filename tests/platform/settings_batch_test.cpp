// Many settings stored in one write of the file.
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace SettingsStore;

namespace {

const QString App = QStringLiteral("Marvane");

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SettingsBatch, StoresEveryValueInItsSectionInTheOrderGiven)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("settings.ini");
    SetStorePath(path);
    ASSERT_TRUE(SaveSetting(App, "Settings", "Layout", "Standard"));
    EXPECT_TRUE(SaveSettings(App, {{"Settings\\Window", "Top", "500"},
                                   {"Settings", "Layout", "Costum"},
                                   {"Settings", "AutoSave", "1"},
                                   {"Settings\\Window", "Left", "2000"}}));
    EXPECT_EQ(Bytes(path), QByteArray("[Marvane|Settings]\nLayout=Costum\nAutoSave=1\n\n"
                                      "[Marvane|Settings\\Window]\nTop=500\nLeft=2000\n"));
    // Nothing to store still leaves the file as it was.
    EXPECT_TRUE(SaveSettings(App, {}));
    EXPECT_EQ(GetSetting(App, "Settings\\Window", "Left"), "2000");
    SetStorePath(QString());
}

TEST(SettingsBatch, AStoreThatCannotBeReadIsRefusedWhole)
{
    QTemporaryDir dir;
    // A folder where the file should be: it can be neither read nor replaced.
    const QString path = QDir(dir.path()).filePath("settings.ini");
    ASSERT_TRUE(QDir().mkpath(path));
    SetStorePath(path);
    EXPECT_FALSE(SaveSettings(App, {{"Settings", "Layout", "Costum"}, {"Settings", "AutoSave", "1"}}));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(GetSetting(App, "Settings", "Layout", "none"), "none");
    SetStorePath(QString());
}
