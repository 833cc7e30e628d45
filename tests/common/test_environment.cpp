/*
 * Points the program's global folder, command line, locale, settings and scaling at test values,
 * and resets them in reverse order on destruction, before the temporary folders are removed.
 */
#include "common/test_environment.h"

#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "platform/twips.h"

#include <QDir>
#include <QLocale>

// The settings path is built from configFolder, which must stay declared ahead of settingsFile in
// the struct.
TestEnvironment::TestEnvironment(double twipsPerPixel)
    : settingsFile(QDir(configFolder.path()).filePath(QStringLiteral("settings.ini")))
{
    ProgramInfo::SetProgramFolder(programFolder.path());
    ProgramInfo::SetCommandLine(QString());
    ProgramInfo::SetUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    SettingsStore::SetStorePath(settingsFile);
    Twips::SetTwipsPerPixelOverride(twipsPerPixel);
}

TestEnvironment::~TestEnvironment()
{
    Twips::SetTwipsPerPixelOverride(std::nullopt);
    SettingsStore::SetStorePath(QString());
    ProgramInfo::SetUserLocale(std::nullopt);
    ProgramInfo::SetCommandLine(std::nullopt);
    ProgramInfo::SetProgramFolder(QString());
}

QString TestEnvironment::programFile(const QString& name) const
{
    return QDir(programFolder.path()).filePath(name);
}
