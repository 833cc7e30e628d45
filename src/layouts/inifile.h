#pragma once
// Whole-file text in the program's code page, and single keys of INI-style files.
//
// INI rules: only CR LF ends a line; a section starts at the first "[name]" found anywhere in the text
// (any letter case) and ends before the first CR LF that is followed by "["; a key line is the key at
// the very start of a line, directly followed by "=", and the rest of the line, verbatim, is its value.
// Every operation reads the whole file again and every write rewrites it whole.

#include <QString>
#include <QStringView>
#include <optional>

namespace INIfile {

// The file's text, or "" when it is missing, unreadable or empty.
QString ReadTextFile(const QString& path);

// Writes exactly the text (no BOM, no line end added; characters outside the code page as "?").
// The old file stays whole until the new content is complete. Returns whether the file was written; on
// failure the system's description of it goes to error when one is given.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

// The text after the first start marker (any case) up to the end marker (any case), else up to the
// next CR LF, else to the end. No value when the start marker is not in the text.
std::optional<QString> TextBetween(QStringView text, QStringView startMarker, QStringView endMarker);

// The same rules on a text in memory: the value of a key, or no value when the section or key is missing.
std::optional<QString> IniGet(QStringView text, const QString& section, const QString& key);
// The text with every line of that key in that section set to key=value (the key spelt as given),
// or with the key added at the section's end, or with the section added at the text's end.
QString IniSet(const QString& text, const QString& section, const QString& key, const QString& value);

// The value, or no value (missing file, section or key): callers supply a default of their own kind.
std::optional<QString> ReadIniValue(const QString& section, const QString& key, const QString& path);
// The value, or the default unchanged.
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& path);

// Reads, changes and rewrites the file. A file that exists but cannot be read is left alone and
// false returned: rewriting it would replace its content with one section.
bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path);
// A number is written in plain decimal.
bool WriteIniValue(const QString& section, const QString& key, qint64 value, const QString& path);

} // namespace INIfile
