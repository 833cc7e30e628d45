/*
 * Decides how a file's bytes become text, and passes whole files to and from SafeFile. Bytes are
 * tried as strict UTF-8 when a byte order mark or the XML declaration claims it; without a claim,
 * or when that decoding fails, they go through the code page. Writing uses the code page whatever
 * the file was read as.
 */
#include "platform/text_files.h"

#include "platform/codepage.h"
#include "platform/safe_file.h"

#include <QStringDecoder>

namespace TextFiles {

namespace {

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the bytes begin with an XML declaration whose encoding is UTF-8 (in any letter case).
bool DeclaresUtf8(QByteArrayView bytes)
{
    // The size is checked before byte 5 is read; the space there rules out a longer name such as
    // "<?xml-stylesheet".
    if (!bytes.startsWith("<?xml") || bytes.size() < 6 || !IsXmlSpace(bytes[5]))
        return false;
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return false;
    const QByteArrayView declaration = bytes.first(end);
    qsizetype i = 5;
    auto skipSpace = [&] {
        while (i < declaration.size() && IsXmlSpace(declaration[i]))
            ++i;
    };
    // Each round reads one name and its quoted value. In <?xml version='1.0' encoding='utf-8'?>
    // the second round finds the encoding and returns true. A malformed pair, or the end reached
    // first, counts as no claim.
    for (;;) {
        skipSpace();
        const qsizetype nameStart = i;
        while (i < declaration.size() && !IsXmlSpace(declaration[i]) && declaration[i] != '=')
            ++i;
        const QByteArrayView name = declaration.sliced(nameStart, i - nameStart);
        skipSpace();
        if (name.isEmpty() || i >= declaration.size() || declaration[i] != '=')
            return false;
        ++i;
        skipSpace();
        if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
            return false;
        const char quote = declaration[i++];
        const qsizetype valueStart = i;
        while (i < declaration.size() && declaration[i] != quote)
            ++i;
        if (i >= declaration.size())
            return false;
        const QByteArrayView value = declaration.sliced(valueStart, i - valueStart);
        ++i;
        if (name == "encoding")
            return value.compare("UTF-8", Qt::CaseInsensitive) == 0;
    }
}

// The text when the bytes are valid UTF-8.
std::optional<QString> FromValidUtf8(QByteArrayView bytes)
{
    // Stateless makes a character cut off at the end an error instead of waiting for more bytes.
    // ConvertInitialBom keeps a mark at the start as U+FEFF.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString DecodeText(QByteArrayView bytes)
{
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // Taken off before decoding, as either decoder would leave the mark in the text.
    if (bom)
        bytes = bytes.sliced(3);
    // A file that only claims UTF-8 and is not (a hand edit in another editor) keeps every byte this way.
    if (bom || DeclaresUtf8(bytes))
        if (std::optional<QString> text = FromValidUtf8(bytes))
            return *text;
    return CodePage::FromAnsi(bytes);
}

QString ReadTextFile(const QString& path)
{
    const SafeFile::ReadResult file = SafeFile::Read(path);
    return file.status == SafeFile::ReadStatus::Read ? DecodeText(file.bytes) : QString();
}

bool WriteTextFile(const QString& path, const QString& text, QString* error)
{
    return SafeFile::Write(path, CodePage::ToAnsi(text), error);
}

} // namespace TextFiles
