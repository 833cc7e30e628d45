#pragma once
// The per-user settings: values by program title, section and key, with a default on every read.
//
// One text file (UTF-8) in the user's configuration folder, read anew by every call and rewritten whole
// and atomically by every write, so a second running copy sees what the first has stored. Section and
// key names are kept exactly as given ("Settings\Window", "Separate Load/Save Paths") and compared
// without regard to letter case; names and values are escaped so that any text comes back unchanged.
// A missing, unreadable or damaged file, or a stored value of the wrong kind, gives the caller's default.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace SettingsStore {

// The file in use: the one set by SetStorePath, else settings.ini in QStandardPaths::AppConfigLocation.
QString StorePath();
// An empty path goes back to the user's configuration folder.
void SetStorePath(const QString& path);

// The value a read finds in a settings file of these bytes, or no value. Every read below is this over the
// file as it stands.
std::optional<QString> FindSetting(QByteArrayView fileBytes, const QString& app, const QString& section,
                                   const QString& key);

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// The default when the stored value does not read as a whole number in range (halves to even).
int GetSettingInt(const QString& app, const QString& section, const QString& key, int defaultValue);
// The default when the stored value is neither a number (non-zero is true) nor "True"/"False".
bool GetSettingBool(const QString& app, const QString& section, const QString& key, bool defaultValue);

// Returns whether the value was stored. A file that exists but cannot be read is never overwritten.
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
bool SaveSettingInt(const QString& app, const QString& section, const QString& key, int value);
// Written as "1" or "0".
bool SaveSettingBool(const QString& app, const QString& section, const QString& key, bool value);

struct Setting {
    QString section;
    QString key;
    QString value;
};
// Stores them all in one rewrite of the file, in the order given: every one of them or, on failure, none.
bool SaveSettings(const QString& app, const QList<Setting>& settings);

} // namespace SettingsStore
