#pragma once
// Single keys of INI-style files, read and written whole, byte for byte in the program's code page.
//
// INI rules: only CR LF ends a line; a section starts at the first "[name]" found anywhere in the text
// (any letter case) and ends before the first CR LF that is followed by "["; a key line is the key at
// the very start of a line, directly followed by "=", and the rest of the line, verbatim, is its value.
// Every operation reads the whole file again and every write rewrites it whole.

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace INIfile {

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

// The whole text that the reads above search: "" for a missing or unreadable file. Many keys of one file
// are read from it without reading the file again for each.
QString ReadIniText(const QString& path);

struct IniValue {
    QString section;
    QString key;
    QString value;
};
// The same as WriteIniValue for each value in turn, with one read and one safe write: the file holds either
// all of them or is left as it was. False (and the reason in error) when it could not be read or written.
bool WriteIniValues(const QList<IniValue>& values, const QString& path, QString* error = nullptr);

} // namespace INIfile
