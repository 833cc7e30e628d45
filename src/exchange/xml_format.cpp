#include "exchange/xml_format.h"

#include "exchange/exchange_messages.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <array>

namespace ImportExport {

QString XmlBuffer;

namespace {

// STAND-IN until the code page and the character table land.
namespace CodePage {
int AnsiCode(QChar c)
{
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return 0x80 + i;
    return 63;
}
} // namespace CodePage
namespace CharSet {
constexpr int RowCount = 105;
QString Character(int row)
{
    static const char16_t extra[] = {u'&', u'"'};
    static const char16_t tail[] = {0x0161, 0x0160, 0x0153, 0x0152, 0x0178, 0x0192, u'<', u'>'};
    if (row <= 2) return QString(QChar(extra[row - 1]));
    if (row <= 97) return QString(QChar(char16_t(158 + row)));
    return QString(QChar(tail[row - 98]));
}
QString Entity(int row)
{
    static const char* tail[] = {"&#353;", "&#352;", "&#339;", "&#338;", "&#376;", "&#402;", "&lt;", "&gt;"};
    if (row == 1) return QStringLiteral("&amp;");
    if (row == 2) return QStringLiteral("&quot;");
    if (row <= 97) return QStringLiteral("&#%1;").arg(158 + row);
    return QString::fromLatin1(tail[row - 98]);
}
} // namespace CharSet

// What each character becomes, for the 256 characters of the first code block and through a hash for the
// rest: the character itself (plain), an entity, or nothing (not in the table: reported).
struct EscapeTable {
    enum Kind : unsigned char { Plain, Entity, Missing };
    std::array<Kind, 256> lowKind{};
    std::array<QString, 256> lowEntity;
    QHash<char16_t, QString> highEntity;  // characters above U+00FF that the table holds

    EscapeTable()
    {
        // First match wins, as the table is read from its first row down.
        QHash<char16_t, QString> entityOf;
        for (int row = 1; row <= CharSet::RowCount; ++row) {
            const QString character = CharSet::Character(row);
            if (character.isEmpty())
                break;
            if (character.size() == 1 && !entityOf.contains(character.at(0).unicode()))
                entityOf.insert(character.at(0).unicode(), CharSet::Entity(row));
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
        const int code = CodePage::AnsiCode(QChar(c));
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
        if (c >= 256 ? table.highEntity.contains(c) || CodePage::AnsiCode(QChar(c)) != 63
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
                ShowMessage(QStringLiteral("CharacterNotFound"), QString(ch));
                break;
            }
        } else if (auto it = table.highEntity.constFind(c); it != table.highEntity.cend()) {
            out.append(*it);
        } else {
            out.append(ch);
            if (CodePage::AnsiCode(ch) != 63)  // in the code page, but the table has no entity for it
                ShowMessage(QStringLiteral("CharacterNotFound"), QString(ch));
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
