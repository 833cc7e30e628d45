#pragma once
// What the program knows about itself: its folder, title, version, command line and the user's language.
// Tests set their own folder, command line and locale.

#include "platform/version.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace ProgramInfo {

inline constexpr int Major = ProgramVersion::Major;
inline constexpr int Minor = ProgramVersion::Minor;
inline constexpr int Revision = ProgramVersion::Revision;
// "Major.Minor.Revision", as "1.5.5"
QString Version();
// "Marvane": the window title's start and the settings store's application name.
QString Title();

// The executable's folder, where layout and autosave files live, unless set; an empty path unsets it.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

QString ExecutablePath();
QString ExecutableName();

// The arguments after the program's name, as SetArguments was given them ("" before it), unless set.
QString CommandLine();
void SetCommandLine(std::optional<QString> commandLine);
// The program's own arguments, as main receives them: CommandLineOf them is the command line from then on.
void SetArguments(int argc, const char* const* argv);
// The arguments after the program's name as the system gave them, joined by blanks. Unlike Qt's own
// arguments, a name that is not valid UTF-8 keeps its bytes (SafeFile::NameFromNative), so it opens.
QString CommandLineOf(int argc, const char* const* argv);

// The user's locale (QLocale::system()) unless set.
QLocale UserLocale();
void SetUserLocale(std::optional<QLocale> locale);

// The user's language as a Windows language identifier: primary language in the low ten bits, the
// sub-language above (German 0x0407, Dutch 0x0413, Portuguese 0x0816, Brazilian Portuguese 0x0416,
// English 0x0409); a language without one gives 0x0400.
int UserDefaultLangID();
int LangIDOf(const QLocale& locale);

} // namespace ProgramInfo
