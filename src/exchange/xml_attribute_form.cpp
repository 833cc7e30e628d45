#include "exchange/xml_attribute_form.h"

#include "exchange/xml_fast_reader.h"
#include "exchange/xml_format.h"
#include "sheets/sheet_model.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>

namespace ImportExport {

namespace {

QStringView LocalName(QStringView qualifiedName)
{
    return qualifiedName.mid(qualifiedName.indexOf(u':') + 1);
}

// Column D of an attribute-form actor: the role with the markers its two flags stand for.
QString CastRole(QStringView role, QStringView voice, QStringView uncredited)
{
    QString text = role.toString();
    if (voice == u"True")
        text += QStringLiteral(" (voice)");
    if (uncredited == u"True")
        text += QStringLiteral(" (uncredited)");
    return text;
}

} // namespace

bool FitsQtParser(QStringView text)
{
    const qsizetype n = text.size();
    // Constructs that Qt skips whole. An unterminated one is scanned on as markup, which refuses no text
    // that Qt would read. Once a terminator is missing from some point on, it is missing from every later
    // point: remembered, so that many unterminated openers cost one search.
    struct Skipped {
        QStringView open;
        QStringView close;
        bool missing = false;
    };
    Skipped skipped[] = {{u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};
    qsizetype i = text.indexOf(u'<');
    while (i >= 0) {
        const QStringView rest = text.mid(i);
        const auto construct = std::find_if(std::begin(skipped), std::end(skipped),
                                            [&](const Skipped& s) { return rest.startsWith(s.open); });
        if (construct != std::end(skipped)) {
            qsizetype from = i + construct->open.size();
            if (!construct->missing) {
                const qsizetype close = text.indexOf(construct->close, from);
                construct->missing = close < 0;
                if (close >= 0)
                    from = close + construct->close.size();
            }
            i = text.indexOf(u'<', from);
            continue;
        }
        if (rest.startsWith(u"<!"))
            return false;
        // A tag: each attribute has one "=" outside the quoted values. A "<" ends the scan of the tag
        // wherever it stands, since Qt stops reading there.
        size_t equals = 0;
        char16_t quote = 0;
        qsizetype at = i + 1;
        for (; at < n; ++at) {
            const char16_t c = text[at].unicode();
            if (c == u'<')
                break;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=') {
                if (++equals > MaxAttributes)
                    return false;
            } else if (c == u'>') {
                break;
            }
        }
        i = at < n ? text.indexOf(u'<', at) : -1;
    }
    return true;
}

std::optional<ReadList> ReadAttributeFormWithQt(const QString& text, const CrewRoleTable& roles)
{
    // Without either root's start tag the parser has nothing to find; it would still read the whole text.
    if (!text.contains(QLatin1String("<CastInformation")) && !text.contains(QLatin1String("<CrewInformation")))
        return std::nullopt;
    if (!FitsQtParser(text))
        return std::nullopt;
    QXmlStreamReader xml(text);
    // Names are compared as written; the row names without any prefix.
    xml.setNamespaceProcessing(false);
    if (!xml.readNextStartElement())
        return std::nullopt;

    ReadList list;
    const QStringView root = xml.qualifiedName();
    if (root == QLatin1String(CastInformationRoot))
        list.kind = ListKind::Cast;
    else if (root == QLatin1String(CrewInformationRoot))
        list.kind = ListKind::Crew;
    else
        return std::nullopt;
    const QLatin1String container(list.kind == ListKind::Cast ? "Actors" : "Credits");

    bool titleSeen = false;
    bool containerSeen = false;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.qualifiedName();
        if (!titleSeen && name == u"Title") {
            titleSeen = true;
            list.title = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (!containerSeen && name == container) {
            containerSeen = true;
            while (xml.readNextStartElement()) {
                const QXmlStreamAttributes a = xml.attributes();
                QStringList row;
                if (LocalName(xml.qualifiedName()) == Sheets::Divider) {
                    row = {a.value(QLatin1String("Caption")).toString(), QString(), QString(), Sheets::Divider.toString()};
                    if (list.kind == ListKind::Crew)
                        row.append(QString());
                } else if (list.kind == ListKind::Cast) {
                    row = {a.value(QLatin1String("FirstName")).toString(), a.value(QLatin1String("MiddleName")).toString(),
                           a.value(QLatin1String("LastName")).toString(),
                           CastRole(a.value(QLatin1String("Role")), a.value(QLatin1String("Voice")), a.value(QLatin1String("Uncredited")))};
                } else {
                    const QString subtype = a.value(QLatin1String("CreditSubtype")).toString();
                    row = {a.value(QLatin1String("FirstName")).toString(), a.value(QLatin1String("MiddleName")).toString(),
                           a.value(QLatin1String("LastName")).toString(), subtype, roles.Lookup(subtype)};
                }
                list.AddRow(std::move(row));
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // Only a text that parses to its end is XML.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() || !containerSeen)
        return std::nullopt;
    return list;
}

std::optional<ReadList> ReadAttributeForm(const QString& text, const CrewRoleTable& roles)
{
    FastRead fast = ReadAttributeFormFast(text, roles);
    switch (fast.outcome) {
    case FastReadOutcome::Read: return std::move(fast.list);
    // Qt's reading stops at the document element too: neither root is no reading, whatever follows.
    case FastReadOutcome::OtherRoot: return std::nullopt;
    // A text that should not read at all is rare and cheap enough to confirm with Qt's parser.
    case FastReadOutcome::Rejected:
    case FastReadOutcome::Unsupported: break;
    }
    return ReadAttributeFormWithQt(text, roles);
}

} // namespace ImportExport
