#include "layouts/inifile.h"

#include "platform/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace INIfile {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A missing file reads as empty; no value when the file exists but cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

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
    const qsizetype next = text.indexOf(u"\r\n[", span.begin);
    span.end = next < 0 ? text.size() : next;
    return span;
}

} // namespace

QString ReadTextFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    return bytes ? CodePage::FromAnsi(*bytes) : QString();
}

bool WriteTextFile(const QString& path, const QString& text, QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = CodePage::ToAnsi(text);
    // Unbuffered, so that a write the system cuts short (disk full, size limit) shows here: through the
    // buffer, Qt commits such a file as complete.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 done = 0;
    while (written && done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            written = false;
        else
            done += n;
    }
    written = written && file.commit();
    if (!written) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return written;
}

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
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            line = keyLine;
            matched = true;
        }
    }
    QString sectionText;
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
    return IniGet(ReadTextFile(path), section, key);
}

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& path)
{
    return ReadIniValue(section, key, path).value_or(defaultValue);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return false;
    return WriteTextFile(path, IniSet(CodePage::FromAnsi(*bytes), section, key, value));
}

bool WriteIniValue(const QString& section, const QString& key, qint64 value, const QString& path)
{
    return WriteIniValue(section, key, QString::number(value), path);
}

} // namespace INIfile
