/*
 * Keeps named settings in a text file, grouped by application and section, and works on that file
 * as a list of lines. Nothing is cached: a lookup reads and splits the file, finds the section's
 * header and scans to the next one, and a save reads it, changes or adds single lines and writes
 * the whole list back. Lines that a save does not touch keep their text, comments and unknown
 * content included. Reading and writing share the same escaping and name comparison, so what one
 * stores the other finds.
 */
#include "platform/settings_store.h"

#include "platform/numbers.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

namespace SettingsStore {

namespace {

QString& OverridePath()
{
    static QString path;
    return path;
}

// File format: a header line "[app|section]", then "key=value" lines. In names, "%", "=", "[", "]" and
// "|" are escaped; in names and values also control characters and unpaired surrogates, so that any
// text, line breaks and blanks at either end included, survives. An escape is "%" and four hex digits
// (one UTF-16 unit). Lines that read as neither are kept as they are.
bool NeedsEscape(char16_t ch, bool name, bool pairedSurrogate)
{
    // The percent sign is escaped in values too, since otherwise a stored text like "%0041" would
    // come back as "A".
    if (ch == u'%' || ch < 0x20 || ch == 0x7F)
        return true;
    // A lone surrogate has no UTF-8 form and would be replaced when the file is written; half of a
    // proper pair can stay.
    if (QChar::isSurrogate(ch) && !pairedSurrogate)
        return true;
    return name && (ch == u'=' || ch == u'[' || ch == u']' || ch == u'|');
}

// As a name, "a=b" becomes "a%003Db"; as a value it stays "a=b".
QString Escape(const QString& text, bool name)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        bool paired = false;
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            paired = true;
        else if (QChar::isLowSurrogate(ch) && i > 0 && text.at(i - 1).isHighSurrogate())
            paired = true;
        // Padded to four digits, because Unescape reads exactly four: a line feed is written as
        // "%000A".
        if (NeedsEscape(ch, name, paired))
            out += QLatin1Char('%') + QStringLiteral("%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += QChar(ch);
    }
    return out;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // All four digits must lie within the text, so a "%" closer to the end is copied as it is.
        if (text[i] == u'%' && i + 4 < text.size()) {
            int code = 0;
            // The first character that is no hex digit sets the code to -1, which ends the loop.
            for (qsizetype j = i + 1; j <= i + 4 && code >= 0; ++j) {
                const int d = HexDigit(text[j]);
                code = d < 0 ? -1 : code * 16 + d;
            }
            if (code >= 0) {
                out += QChar(char16_t(code));
                // Together with the loop's own step this passes all five characters, and decoded
                // text is not read again: "%0025003D" gives "%003D", not "=".
                i += 4;
                continue;
            }
        }
        // A "%" without four hex digits can only come from a hand edit: taken as it stands.
        out += text[i];
    }
    return out;
}

struct Header {
    QString app;
    QString section;
};

std::optional<Header> ParseHeader(QStringView line)
{
    if (line.size() < 2 || line.front() != u'[' || line.back() != u']')
        return std::nullopt;
    // The brackets go before the escapes are decoded, and so does the split at the bar: a bar
    // inside a name is stored as "%007C" and cannot be taken for the separator.
    const QStringView inner = line.mid(1, line.size() - 2);
    const qsizetype bar = inner.indexOf(u'|');
    if (bar < 0)
        return Header{QString(), Unescape(inner)};  // matches no program title: kept, never used
    return Header{Unescape(inner.left(bar)), Unescape(inner.mid(bar + 1))};
}

struct KeyLine {
    QString key;
    QString value;
};

// The first "=" separates key and value. Escape hides it in names but not in values, so "path=a=b"
// reads as key "path" with value "a=b".
std::optional<KeyLine> ParseKeyLine(QStringView line)
{
    if (line.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return KeyLine{Unescape(line.left(eq)), Unescape(line.mid(eq + 1))};
}

// Letter case is ignored for applications, sections and keys alike, in lookups as in saves.
bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QStringList SplitLines(QByteArrayView bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Lets a file with CR LF line ends read the same. A CR that belongs to a value is stored as
    // "%000D" and is not affected.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // The line end after the last line leaves an empty entry when split. Removing it here, while
    // WriteLines adds one back, keeps the file from growing with each save.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The file's lines; an empty list for a missing file, no value for one that cannot be read.
std::optional<QStringList> ReadLines()
{
    const SafeFile::ReadResult file = SafeFile::Read(StorePath());
    if (file.status == SafeFile::ReadStatus::Missing)
        return QStringList();
    // Kept apart from a missing file: SaveSettings starts afresh on an empty list, but must not
    // replace a file whose content it could not read.
    if (file.status != SafeFile::ReadStatus::Read)
        return std::nullopt;
    return SplitLines(file.bytes);
}

// The index of the section's header line, or -1.
qsizetype FindSection(const QStringList& lines, const QString& app, const QString& section)
{
    // The first matching header wins; a later section of the same name is not looked at.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<Header> h = ParseHeader(lines.at(i));
        if (h && SameName(h->app, app) && SameName(h->section, section))
            return i;
    }
    return -1;
}

// The line after the section's last line.
qsizetype SectionEnd(const QStringList& lines, qsizetype header)
{
    // Any header ends the section, even one without a bar. With no further header the result is
    // the number of lines.
    qsizetype i = header + 1;
    while (i < lines.size() && !ParseHeader(lines.at(i)))
        ++i;
    return i;
}

// No value means that the section or key is absent; a key stored with nothing after "=" gives an
// empty string instead.
std::optional<QString> LookupInLines(const QStringList& lines, const QString& app, const QString& section,
                                     const QString& key)
{
    const qsizetype header = FindSection(lines, app, section);
    if (header < 0)
        return std::nullopt;
    const qsizetype end = SectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const std::optional<KeyLine> k = ParseKeyLine(lines.at(i));
        if (k && SameName(k->key, key))
            return k->value;
    }
    return std::nullopt;
}

// Reads the file at each call, so changes made by another process are seen. An unreadable file
// looks like an absent key, and the getters then answer with their default.
std::optional<QString> Lookup(const QString& app, const QString& section, const QString& key)
{
    const std::optional<QStringList> lines = ReadLines();
    if (!lines)
        return std::nullopt;
    return LookupInLines(*lines, app, section, key);
}

} // namespace

QString StorePath()
{
    if (!OverridePath().isEmpty())
        return OverridePath();
    // Qt builds this folder from the organisation and application names, so those must be set
    // before the first setting is read or saved.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(folder).filePath(QStringLiteral("settings.ini"));
}

void SetStorePath(const QString& path) { OverridePath() = path; }

// Searches bytes the caller already has by the same rules as the store's own file, without
// touching the disk.
std::optional<QString> FindSetting(QByteArrayView fileBytes, const QString& app, const QString& section,
                                   const QString& key)
{
    return LookupInLines(SplitLines(fileBytes), app, section, key);
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    return Lookup(app, section, key).value_or(defaultValue);
}

int GetSettingInt(const QString& app, const QString& section, const QString& key, int defaultValue)
{
    const std::optional<QString> stored = Lookup(app, section, key);
    if (!stored)
        return defaultValue;
    // Text that does not convert to a number counts like an absent key and gives the default.
    return Numbers::TextToInt(*stored).value_or(defaultValue);
}

bool GetSettingBool(const QString& app, const QString& section, const QString& key, bool defaultValue)
{
    const std::optional<QString> stored = Lookup(app, section, key);
    if (!stored)
        return defaultValue;
    return Numbers::TextToBool(*stored).value_or(defaultValue);
}

namespace {

// Changes the list in one of three ways: a new section at the end, a new value in an existing
// line, or a new line in an existing section.
void PutInLines(QStringList& lines, const QString& app, const QString& section, const QString& key,
                const QString& value)
{
    const QString keyLine = Escape(key, true) + QLatin1Char('=') + Escape(value, false);
    qsizetype header = FindSection(lines, app, section);
    if (header < 0) {
        // A blank line sets the new section apart from what is above; in an empty list the header
        // comes first.
        if (!lines.isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + Escape(app, true) + QLatin1Char('|') + Escape(section, true) + QLatin1Char(']')
              << keyLine;
        return;
    }
    const qsizetype end = SectionEnd(lines, header);
    qsizetype found = -1;
    for (qsizetype i = header + 1; i < end && found < 0; ++i) {
        const std::optional<KeyLine> k = ParseKeyLine(lines.at(i));
        if (k && SameName(k->key, key))
            found = i;
    }
    if (found >= 0) {
        // The name keeps the spelling it was first stored with.
        const QString storedName = lines.at(found).left(lines.at(found).indexOf(QLatin1Char('=')));
        // The name is copied in its stored, escaped form, so it must not go through Escape again.
        lines[found] = storedName + QLatin1Char('=') + Escape(value, false);
        return;
    }
    // New keys go above the blank lines that close a section. With the header at 0, a key at 1, a
    // blank at 2 and the next header at 3, the end is 3 and the line goes in at 2.
    qsizetype at = end;
    // Stops right below the header, so a section holding only blank lines gets its key there.
    while (at > header + 1 && lines.at(at - 1).isEmpty())
        --at;
    lines.insert(at, keyLine);
}

bool WriteLines(const QStringList& lines)
{
    const QString path = StorePath();
    // The result is not checked: without the folder the write below fails, and that failure is
    // returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SafeFile::Write(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    return SaveSettings(app, {{section, key, value}});
}

// Reads once and writes once for the whole group, so either all of its settings reach the file or
// none do. If a key occurs twice in the list, the later value stays.
bool SaveSettings(const QString& app, const QList<Setting>& settings)
{
    std::optional<QStringList> lines = ReadLines();
    if (!lines)
        return false;
    for (const Setting& setting : settings)
        PutInLines(*lines, app, setting.section, setting.key, setting.value);
    return WriteLines(*lines);
}

bool SaveSettingInt(const QString& app, const QString& section, const QString& key, int value)
{
    return SaveSetting(app, section, key, QString::number(value));
}

bool SaveSettingBool(const QString& app, const QString& section, const QString& key, bool value)
{
    return SaveSetting(app, section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace SettingsStore
