/*
 * Looks up and changes single keys in INI text held in memory, with file functions wrapped around
 * that. FindSection marks out the section; IniGet searches that part for the key and lets
 * TextBetween take the value, while IniSet rebuilds the part and puts it back between the
 * untouched text before and after. The file functions decode the bytes with CodePage::FromAnsi,
 * and the writers hand the changed text to TextFiles::WriteTextFile. No text is kept between
 * calls.
 */
#include "layouts/inifile.h"

#include "platform/codepage.h"
#include "platform/safe_file.h"
#include "platform/text_files.h"

#include <QStringList>

namespace INIfile {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A missing file reads as empty; no value when the file exists but cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path)
{
    SafeFile::ReadResult file = SafeFile::Read(path);
    if (file.status == SafeFile::ReadStatus::Unreadable)
        return std::nullopt;
    return std::move(file.bytes);
}

// Both stay -1 when the section is missing, so callers test begin before they cut.
struct SectionSpan {
    qsizetype begin = -1;  // the header's "["
    qsizetype end = -1;    // the CR LF before the next "[", or the text's end
};

SectionSpan FindSection(QStringView text, const QString& section)
{
    SectionSpan span;
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    span.begin = text.indexOf(header, 0, Qt::CaseInsensitive);
    if (span.begin < 0)
        return span;
    // The search starts at the header's own "[", so the CR LF before that header cannot match and
    // only a later section ends this one.
    const qsizetype next = text.indexOf(u"\r\n[", span.begin);
    span.end = next < 0 ? text.size() : next;
    return span;
}

} // namespace

std::optional<QString> TextBetween(QStringView text, QStringView startMarker, QStringView endMarker)
{
    const qsizetype start = text.indexOf(startMarker, 0, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + startMarker.size();
    qsizetype to = text.indexOf(endMarker, from, Qt::CaseInsensitive);
    if (to < 0)
        to = text.indexOf(u"\r\n", from);
    if (to < 0)
        to = text.size();
    return text.mid(from, to - from).toString();
}

std::optional<QString> IniGet(QStringView text, const QString& section, const QString& key)
{
    const SectionSpan span = FindSection(text, section);
    if (span.begin < 0)
        return std::nullopt;
    const QStringView sectionText = text.mid(span.begin, span.end - span.begin);
    // The leading CR LF ties the key to the start of a line, so "Width=" is not found inside
    // "MinWidth=". In "[Main]\r\nWidth=500\r\n[X]" the section is the first 17 characters, the
    // marker is at 6, the value starts at 14 and, with no CR LF left in the section, runs to 17:
    // "500".
    const QString marker = kCrLf + key + QLatin1Char('=');
    if (sectionText.indexOf(marker, 0, Qt::CaseInsensitive) < 0)
        return std::nullopt;
    return TextBetween(sectionText, marker, kCrLf);
}

QString IniSet(const QString& text, const QString& section, const QString& key, const QString& value)
{
    const QString keyLine = key + QLatin1Char('=') + value;
    const SectionSpan span = FindSection(text, section);
    if (span.begin < 0) {
        QString result = text;
        if (!result.isEmpty() && !result.endsWith(kCrLf))
            result += kCrLf;
        result += QLatin1Char('[') + section + QLatin1Char(']') + kCrLf + keyLine;
        return result;
    }

    const QString prefix = key + QLatin1Char('=');
    QStringList lines = text.mid(span.begin, span.end - span.begin).split(kCrLf);
    bool matched = false;
    for (QString& line : lines) {
        // The loop goes on after a match: a key that occurs twice has both lines replaced, though
        // IniGet reads just the first.
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            line = keyLine;
            matched = true;
        }
    }
    QString sectionText;
    // The last line gets a CR LF too. After a match that one is surplus and is chopped; without a
    // match it separates the new key line from the line before. The text from span.end on brings
    // its own CR LF for the next header.
    for (const QString& line : std::as_const(lines))
        sectionText += line + kCrLf;
    if (matched)
        sectionText.chop(kCrLf.size());
    else
        sectionText += keyLine;
    return text.left(span.begin) + sectionText + text.mid(span.end);
}

std::optional<QString> ReadIniValue(const QString& section, const QString& key, const QString& path)
{
    return IniGet(ReadIniText(path), section, key);
}

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& path)
{
    // A key that is there with nothing after "=" gives an empty string, not the default.
    return ReadIniValue(section, key, path).value_or(defaultValue);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return false;
    return TextFiles::WriteTextFile(path, IniSet(CodePage::FromAnsi(*bytes), section, key, value));
}

bool WriteIniValue(const QString& section, const QString& key, qint64 value, const QString& path)
{
    return WriteIniValue(section, key, QString::number(value), path);
}

QString ReadIniText(const QString& path)
{
    // Byte for byte in the code page, as WriteIniValue rewrites it, so that a value reads as it was written.
    const std::optional<QByteArray> bytes = ReadBytes(path);
    return bytes ? CodePage::FromAnsi(*bytes) : QString();
}

bool WriteIniValues(const QList<IniValue>& values, const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes) {
        if (error)
            *error = QStringLiteral("The file cannot be read.");
        return false;
    }
    QString text = CodePage::FromAnsi(*bytes);
    // Each change builds on the one before, so of two entries for the same key the later one
    // stands.
    for (const IniValue& value : values)
        text = IniSet(text, value.section, value.key, value.value);
    return TextFiles::WriteTextFile(path, text, error);
}

} // namespace INIfile
