#include "exchange/xml_format.h"

#include "languages/message_catalog.h"
#include "platform/codepage.h"
#include "platform/grid_model.h"
#include "sheets/reference_tables.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ImportExport {

namespace {

// What each character becomes: itself (plain), one of the entities, or itself with a message (not in
// the table), one entry for every UTF-16 unit so that escaping looks up each unit once.
struct EscapeTable {
    static constexpr std::uint8_t Plain = 0, Missing = 0xFF;  // else 1 + index into entities
    std::array<std::uint8_t, 0x10000> kinds{};
    std::vector<QString> entities;
    qsizetype longest = 1;

    EscapeTable()
    {
        // The table is read from its first row down to the first empty character; the first match wins.
        Grid::GridModel charSet(Sheets::CharSetCount + 1, 2);
        Sheets::FillCharSet(charSet);
        QHash<char16_t, QString> entityOf;
        for (int row = 1; row <= charSet.RowCount(); ++row) {
            const QString character = charSet.Value(row, 2);
            if (character.isEmpty())
                break;
            if (character.size() == 1 && !entityOf.contains(character.at(0).unicode()))
                entityOf.insert(character.at(0).unicode(), charSet.Value(row, 1));
        }
        // A character outside the code page counts as "?" and so stays as it is: only the 256 characters
        // of the code page can be anything but plain.
        for (int code = 0; code < 256; ++code) {
            const char16_t c = CodePage::AnsiToUnicode(static_cast<unsigned char>(code));
            if (isPlainCode(code))
                continue;
            if (code == 39)
                kinds[c] = entity(QStringLiteral("&apos;"));
            else if (auto it = entityOf.constFind(c); it != entityOf.cend())
                kinds[c] = entity(*it);
            else
                kinds[c] = Missing;
        }
    }

    static bool isPlainCode(int code)
    {
        return code == 32 || code == 33 || (code >= 35 && code <= 37) || (code >= 40 && code <= 59)
            || code == 61 || (code >= 63 && code <= 126);
    }

    std::uint8_t entity(const QString& text)
    {
        entities.push_back(text);
        longest = std::max(longest, text.size());
        Q_ASSERT(entities.size() < Missing);
        return std::uint8_t(entities.size());
    }

    std::uint8_t kindOf(char16_t c) const { return kinds[c]; }
};

const EscapeTable& Table()
{
    static const EscapeTable table;
    return table;
}

char16_t* Copy(const char16_t* from, const char16_t* to, char16_t* out)
{
    const size_t n = size_t(to - from);
    if (n != 0)
        std::memcpy(out, from, n * sizeof(char16_t));
    return out + n;
}

} // namespace

qsizetype EscapedSizeBound(qsizetype length)
{
    return length * Table().longest;
}

char16_t* EscapeXmlTextInto(QStringView text, char16_t* out)
{
    const EscapeTable& table = Table();
    const char16_t* run = text.utf16();
    const char16_t* const end = run + text.size();
    // Plain stretches are copied whole; only the characters that change are handled one by one.
    for (const char16_t* p = run; p != end; ++p) {
        const std::uint8_t kind = table.kindOf(*p);
        if (kind == EscapeTable::Plain)
            continue;
        out = Copy(run, p, out);
        run = p + 1;
        if (kind == EscapeTable::Missing) {
            *out++ = *p;
            Languages::ShowLocalizedMessage(QStringLiteral("CharacterNotFound"), QString(QChar(*p)));
        } else {
            const QStringView entity = table.entities[kind - 1];
            out = Copy(entity.utf16(), entity.utf16() + entity.size(), out);
        }
    }
    return Copy(run, end, out);
}

QString EscapeXmlText(const QString& text)
{
    const EscapeTable& table = Table();
    // Most values are plain: hand the text back shared.
    const char16_t* const begin = QStringView(text).utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* p = begin;
    while (p != end && table.kindOf(*p) == EscapeTable::Plain)
        ++p;
    if (p == end)
        return text;
    QString out(EscapedSizeBound(text.size()), Qt::Uninitialized);
    char16_t* const data = reinterpret_cast<char16_t*>(out.data());
    out.truncate(EscapeXmlTextInto(text, data) - data);
    return out;
}

std::optional<QString> AirDateText(const QString& cell, const QLocale& locale)
{
    const QString cellText = TrimLeadingBlanks(TrimTrailingBlanks(cell));
    if (cellText.isEmpty())
        return std::nullopt;
    QDate date = QDate::fromString(cellText, QStringLiteral("yyyy-MM-dd"));
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (date.isValid())
            break;
        const QString format = locale.dateFormat(type);
        date = locale.toDate(cellText, format);
        if (format.contains(QStringLiteral("yyyy")))
            continue;
        if (date.isValid()) {
            // Two-digit years fall in 1930 to 2029, as the system's date settings have them.
            if (date.year() < 1930)
                date = date.addYears(100);
        } else if (format.contains(QStringLiteral("yy"))) {
            // The same format with the year written in full.
            date = locale.toDate(cellText, QString(format).replace(QStringLiteral("yy"), QStringLiteral("yyyy")));
        }
    }
    if (!date.isValid())
        return std::nullopt;
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TrimTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return end == text.size() ? text : text.left(end);
}

QString TrimLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return start == 0 ? text : text.mid(start);
}

} // namespace ImportExport
