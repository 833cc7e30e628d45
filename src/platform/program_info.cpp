/*
 * Answers what the program knows about itself from values held in function-local statics, some of
 * which setters can replace. The folder, the command line and the locale are worked out anew at
 * each call: a replacement wins, otherwise the value comes from Qt or, for the command line, from
 * the text SetArguments stored. The Windows language number is computed from that same locale
 * through a fixed table, so replacing the locale changes it too.
 */
#include "platform/program_info.h"

#include "platform/safe_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace ProgramInfo {

namespace {

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

// An optional, so that an empty command line can be set on purpose and still differs from none
// being set.
std::optional<QString>& CommandLineOverride()
{
    static std::optional<QString> commandLine;
    return commandLine;
}

QString& NativeCommandLine()
{
    static QString commandLine;
    return commandLine;
}

std::optional<QLocale>& LocaleOverride()
{
    static std::optional<QLocale> locale;
    return locale;
}

struct PrimaryLanguage {
    QLocale::Language language;
    int id;
};

// Windows' primary language numbers of the languages most likely to meet the program.
constexpr PrimaryLanguage kPrimary[] = {
    {QLocale::Arabic, 0x01},     {QLocale::Bulgarian, 0x02}, {QLocale::Catalan, 0x03},
    {QLocale::Chinese, 0x04},    {QLocale::Czech, 0x05},     {QLocale::Danish, 0x06},
    {QLocale::German, 0x07},     {QLocale::Greek, 0x08},     {QLocale::English, 0x09},
    {QLocale::Spanish, 0x0A},    {QLocale::Finnish, 0x0B},   {QLocale::French, 0x0C},
    {QLocale::Hebrew, 0x0D},     {QLocale::Hungarian, 0x0E}, {QLocale::Icelandic, 0x0F},
    {QLocale::Italian, 0x10},    {QLocale::Japanese, 0x11},  {QLocale::Korean, 0x12},
    {QLocale::Dutch, 0x13},      {QLocale::NorwegianBokmal, 0x14}, {QLocale::Polish, 0x15},
    {QLocale::Portuguese, 0x16}, {QLocale::Romanian, 0x18},  {QLocale::Russian, 0x19},
    {QLocale::Croatian, 0x1A},   {QLocale::Slovak, 0x1B},    {QLocale::Swedish, 0x1D},
    {QLocale::Turkish, 0x1F},    {QLocale::Ukrainian, 0x22}, {QLocale::Slovenian, 0x24},
};

} // namespace

QString Version() { return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision); }
QString Title() { return QStringLiteral("Marvane"); }

QString ProgramFolder()
{
    // Qt's path needs the application object to exist; a folder that was set does not.
    return FolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : FolderOverride();
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

QString ExecutablePath() { return QCoreApplication::applicationFilePath(); }
QString ExecutableName() { return QFileInfo(ExecutablePath()).fileName(); }

QString CommandLine()
{
    // Never Qt's own arguments: they lose the bytes of a name that is not valid UTF-8.
    return CommandLineOverride() ? *CommandLineOverride() : NativeCommandLine();
}

void SetCommandLine(std::optional<QString> commandLine) { CommandLineOverride() = std::move(commandLine); }

// A command line set through SetCommandLine stays in force, since CommandLine looks at that one
// first.
void SetArguments(int argc, const char* const* argv) { NativeCommandLine() = CommandLineOf(argc, argv); }

QString CommandLineOf(int argc, const char* const* argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program's name; without further arguments the result is an
    // empty string.
    for (int i = 1; i < argc; ++i)
        arguments << SafeFile::NameFromNative(argv[i]);
    return arguments.join(QLatin1Char(' '));
}

QLocale UserLocale() { return LocaleOverride() ? *LocaleOverride() : QLocale::system(); }
void SetUserLocale(std::optional<QLocale> locale) { LocaleOverride() = std::move(locale); }

int LangIDOf(const QLocale& locale)
{
    // 0 stands for "not in the table", as no row uses it.
    int primary = 0;
    for (const PrimaryLanguage& p : kPrimary)
        if (p.language == locale.language())
            primary = p.id;
    if (primary == 0)
        return 0x0400;
    int sub = 1;  // the language's main country
    // Portuguese from Portugal gives 2 << 10 = 0x0800, with 0x16 added 0x0816. Other languages
    // ignore the territory, so Swiss German gives 0x0407 just as German does.
    if (locale.language() == QLocale::Portuguese)
        sub = locale.territory() == QLocale::Brazil ? 1 : 2;
    return (sub << 10) | primary;
}

int UserDefaultLangID() { return LangIDOf(UserLocale()); }

} // namespace ProgramInfo
