#include "exchange/xml_format.h"

#include "languages/message_catalog.h"
#include "platform/codepage.h"
#include "platform/grid_model.h"
#include "sheets/reference_tables.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <array>

namespace ImportExport {

namespace {

// What each character becomes, for the 256 characters of the first code block and through a hash for the
// rest: the character itself (plain), an entity, or nothing (not in the table: reported).
struct EscapeTable {
    enum Kind : unsigned char { Plain, Entity, Missing };
    std::array<Kind, 256> lowKind{};
    std::array<QString, 256> lowEntity;
    QHash<char16_t, QString> highEntity;  // characters above U+00FF that the table holds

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
        for (int c = 0; c < 256; ++c)
            classify(char16_t(c), entityOf, lowKind[c], lowEntity[c]);
        for (auto it = entityOf.cbegin(); it != entityOf.cend(); ++it) {
            if (it.key() < 256)
                continue;
            Kind kind;
            QString entity;
            classify(it.key(), entityOf, kind, entity);
            if (kind == Entity)
                highEntity.insert(it.key(), entity);
        }
    }

    static bool isPlainCode(int code)
    {
        return code == 32 || code == 33 || (code >= 35 && code <= 37) || (code >= 40 && code <= 59)
            || code == 61 || (code >= 63 && code <= 126);
    }

    static void classify(char16_t c, const QHash<char16_t, QString>& entityOf, Kind& kind, QString& entity)
    {
        // A character the code page cannot hold counts as "?" and so stays as it is.
        const int code = CodePage::AnsiCode(c);
        if (isPlainCode(code)) {
            kind = Plain;
        } else if (code == 39) {
            kind = Entity;
            entity = QStringLiteral("&apos;");
        } else if (auto it = entityOf.constFind(c); it != entityOf.cend()) {
            kind = Entity;
            entity = *it;
        } else {
            kind = Missing;
        }
    }
};

const EscapeTable& Table()
{
    static const EscapeTable table;
    return table;
}

} // namespace

QString EscapeXmlText(const QString& text)
{
    const EscapeTable& table = Table();
    // Most values are plain: hand the text back shared until the first character that changes.
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 256 ? table.highEntity.contains(c) || CodePage::AnsiCode(c) != 63
                     : table.lowKind[c] != EscapeTable::Plain)
            break;
    }
    if (i == n)
        return text;

    QString out;
    out.reserve(n + 16);
    out.append(QStringView(text).left(i));
    for (; i < n; ++i) {
        const QChar ch = text.at(i);
        const char16_t c = ch.unicode();
        if (c < 256) {
            switch (table.lowKind[c]) {
            case EscapeTable::Plain: out.append(ch); break;
            case EscapeTable::Entity: out.append(table.lowEntity[c]); break;
            case EscapeTable::Missing:
                out.append(ch);
                Languages::ShowLocalizedMessage(QStringLiteral("CharacterNotFound"), QString(ch));
                break;
            }
        } else if (auto it = table.highEntity.constFind(c); it != table.highEntity.cend()) {
            out.append(*it);
        } else {
            out.append(ch);
            if (CodePage::AnsiCode(c) != 63)  // in the code page, but the table has no entity for it
                Languages::ShowLocalizedMessage(QStringLiteral("CharacterNotFound"), QString(ch));
        }
    }
    return out;
}

std::optional<QString> AirDateText(const QString& cellText)
{
    if (cellText.isEmpty())
        return std::nullopt;
    QDate date = QDate::fromString(cellText, QStringLiteral("yyyy-MM-dd"));
    const QLocale locale;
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
