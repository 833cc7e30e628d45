#include "exchange/xml_reader.h"

#include "exchange/xml_format.h"
#include "languages/message_catalog.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "sheets/reference_tables.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_model.h"

#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <vector>

namespace ImportExport {

using Grid::GridModel;
using Grid::Range;
using Sheets::FirstDataRow;
using Sheets::LastDataRow;

namespace {

constexpr int CastColumns = 4;  // A to D
constexpr int CrewColumns = 5;  // A to E
constexpr int DataRowCount = LastDataRow - FirstDataRow + 1;

// The character table read from its entity column: the first row of each entity gives its character.
// Numeric entities are kept by their number, so that looking one up needs no text of its own.
class EntityTable {
public:
    EntityTable()
    {
        // The table is read from its first row down to the first empty entity.
        Grid::GridModel charSet(Sheets::CharSetCount + 1, 2);
        Sheets::FillCharSet(charSet);
        for (int row = 1; row <= charSet.RowCount() && !charSet.Value(row, 1).isEmpty(); ++row)
            Add(charSet.Value(row, 1), charSet.Value(row, 2));
    }

    std::optional<QString> Lookup(QStringView entity) const
    {
        if (const int code = NumberOf(entity); code > 0) {
            const auto it = numeric_.constFind(code);
            return it == numeric_.cend() ? std::nullopt : std::optional<QString>(*it);
        }
        for (const auto& [name, character] : named_)
            if (entity == name)
                return character;
        return std::nullopt;
    }

private:
    // The number of an entity written "&#" digits ";" without a leading zero; 0 for any other text.
    static int NumberOf(QStringView entity)
    {
        if (entity.size() < 4 || entity.size() > 9 || !entity.startsWith(u"&#") || entity[2] == u'0')
            return 0;
        int code = 0;
        for (qsizetype i = 2; i + 1 < entity.size(); ++i) {
            if (entity[i] < u'0' || entity[i] > u'9')
                return 0;
            code = code * 10 + (entity[i].unicode() - u'0');
        }
        return code;
    }

    void Add(const QString& entity, const QString& character)
    {
        if (const int code = NumberOf(entity); code > 0) {
            if (!numeric_.contains(code))
                numeric_.insert(code, character);
        } else if (std::none_of(named_.begin(), named_.end(), [&](const auto& e) { return e.first == entity; })) {
            named_.emplace_back(entity, character);
        }
    }

    QHash<int, QString> numeric_;
    std::vector<std::pair<QString, QString>> named_;
};

const EntityTable& Entities()
{
    static const EntityTable table;
    return table;
}

// The crew-role table's subtypes in one language, first table row first.
class CrewRoleTable {
public:
    CrewRoleTable(const GridModel& crewRoles, const QString& crewRoleColumn)
    {
        const int offset = crewRoleColumn.toInt();
        for (int row = 2; !crewRoles.Value(row, 2).isEmpty(); ++row) {
            const QString subtype = crewRoles.Value(row, 2);
            if (!localized_.contains(subtype))
                localized_.insert(subtype, offset >= 1 ? crewRoles.Value(row, 1 + offset) : QString());
        }
    }

    QString Lookup(const QString& subtype) const { return localized_.value(subtype); }

private:
    QHash<QString, QString> localized_;
};

// The rows of the list: from the first data row to the first row whose three name columns are all empty.
int ListedRows(const GridModel& sheet)
{
    return Sheets::ListEndRow(sheet, Sheets::ListEndsAtEmptyNames) - FirstDataRow;
}

class ScreenUpdatingOff {
public:
    explicit ScreenUpdatingOff(GridModel& sheet) : sheet_(&sheet) { sheet_->SetScreenUpdating(false); }
    ~ScreenUpdatingOff() { Release(); }
    // Screen updating on again now rather than at the end of the scope.
    void Release()
    {
        if (sheet_)
            sheet_->SetScreenUpdating(true);
        sheet_ = nullptr;
    }
    ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
    ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

private:
    GridModel* sheet_;
};

enum class ListKind { Cast, Crew };

// A text read in either form, before anything of it is written.
struct ReadList {
    ListKind kind = ListKind::Cast;
    QString title;
    QString originalTitle;
    QString airDate;
    std::vector<QStringList> rows;  // A to D (cast) or A to E (crew)
    bool brokeOff = false;          // an element whose end tag is missing ended the rows
};

QStringView LocalName(QStringView qualifiedName)
{
    return qualifiedName.mid(qualifiedName.indexOf(u':') + 1);
}

QString CastRole(QStringView role, QStringView voice, QStringView uncredited)
{
    QString text = role.toString();
    if (voice == u"True")
        text += QStringLiteral(" (voice)");
    if (uncredited == u"True")
        text += QStringLiteral(" (uncredited)");
    return text;
}

// The attribute form: a document that parses, with a CastInformation or CrewInformation root that holds
// its row container. Any other text gives no value.
std::optional<ReadList> ReadAttributeForm(const QString& text, const CrewRoleTable& roles)
{
    // Without either root's start tag the parser has nothing to find; it would still read the whole text.
    if (!text.contains(QLatin1String("<CastInformation")) && !text.contains(QLatin1String("<CrewInformation")))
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
                list.rows.push_back(std::move(row));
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

// The text between the first open tag at or after from and the next close tag after it. No value when the
// open tag is missing; brokeOff when the close tag is.
struct Between {
    std::optional<QStringView> value;
    qsizetype closeAt = -1;
    bool brokeOff = false;
};

// The position of tag at or after from, or -1. A plain loop: the row elements are short, and Qt's general
// search costs more to set up than these searches take.
qsizetype Find(QStringView text, QStringView tag, qsizetype from)
{
    const char16_t* begin = text.utf16();
    const char16_t* last = begin + text.size() - tag.size();
    const char16_t* t = tag.utf16();
    for (const char16_t* p = begin + from; p <= last; ++p)
        if (*p == t[0] && std::equal(t + 1, t + tag.size(), p + 1))
            return p - begin;
    return -1;
}

// Over a whole text, where Qt's search is the faster one.
qsizetype FindInText(QStringView text, QStringView tag, qsizetype from)
{
    return text.indexOf(tag, from);
}

bool StartsWith(QStringView text, QStringView tag)
{
    return text.size() >= tag.size() && std::equal(tag.begin(), tag.end(), text.begin());
}

using FindFunction = qsizetype (*)(QStringView, QStringView, qsizetype);

Between FindBetween(QStringView text, QStringView open, QStringView close, qsizetype from = 0, FindFunction find = Find)
{
    Between b;
    const qsizetype start = find(text, open, from);
    if (start < 0)
        return b;
    const qsizetype valueStart = start + open.size();
    const qsizetype end = find(text, close, valueStart);
    if (end < 0) {
        b.brokeOff = true;
        return b;
    }
    b.value = text.mid(valueStart, end - valueStart);
    b.closeAt = end;
    return b;
}

// The element form's header values and the search position of its rows. No value when a header element
// lacks its end tag.
std::optional<qsizetype> ReadElementHeader(QStringView text, ReadList& list)
{
    struct HeaderElement {
        QStringView open;
        QStringView close;
        QString* value;
    };
    const HeaderElement header[] = {
        {QStringView(u"<Title>"), QStringView(u"</Title>"), &list.title},
        {QStringView(u"<OriginalTitle>"), QStringView(u"</OriginalTitle>"), &list.originalTitle},
        {QStringView(u"<Airdate>"), QStringView(u"</Airdate>"), &list.airDate}};
    qsizetype rowsFrom = 0;
    for (const HeaderElement& element : header) {
        const Between b = FindBetween(text, element.open, element.close, 0, FindInText);
        if (b.brokeOff)
            return std::nullopt;
        if (b.value) {
            *element.value = b.value->toString();
            rowsFrom = b.closeAt;
        }
    }
    return rowsFrom;
}

// The values of a row element: each the text from the first open tag in the body to the next close tag
// after it, found in one pass over the body's tags. No value when an open tag has no close tag after it.
std::optional<QStringList> ReadRowValues(QStringView body, bool cast)
{
    struct Field {
        QStringView open;
        QStringView close;
        qsizetype valueStart = -1;
        qsizetype end = -1;
    };
    Field fields[] = {{QStringView(u"<FirstName>"), QStringView(u"</FirstName>")},
                      {QStringView(u"<MiddleName>"), QStringView(u"</MiddleName>")},
                      {QStringView(u"<LastName>"), QStringView(u"</LastName>")},
                      cast ? Field{QStringView(u"<Role>"), QStringView(u"</Role>")}
                           : Field{QStringView(u"<CreditSubtype>"), QStringView(u"</CreditSubtype>")}};
    const char16_t* chars = body.utf16();
    for (qsizetype at = 0; at < body.size(); ++at) {
        if (chars[at] != u'<')
            continue;
        const QStringView rest = body.mid(at);
        for (Field& f : fields) {
            if (f.valueStart < 0) {
                if (StartsWith(rest, f.open))
                    f.valueStart = at + f.open.size();
            } else if (f.end < 0 && at >= f.valueStart && StartsWith(rest, f.close)) {
                f.end = at;
            }
        }
    }
    QStringList values;
    values.reserve(cast ? CastColumns : CrewColumns);
    for (const Field& f : fields) {
        if (f.valueStart >= 0 && f.end < 0)
            return std::nullopt;
        values.append(f.valueStart < 0 ? QString() : body.mid(f.valueStart, f.end - f.valueStart).toString());
    }
    return values;
}

// The element form's rows from rowsFrom on, up to the first row element that breaks off.
void ReadElementRows(QStringView text, qsizetype rowsFrom, const CrewRoleTable& roles, ReadList& list)
{
    const bool cast = list.kind == ListKind::Cast;
    const QStringView open = cast ? QStringView(u"<Actor>") : QStringView(u"<Credit>");
    const QStringView close = cast ? QStringView(u"</Actor>") : QStringView(u"</Credit>");
    qsizetype from = rowsFrom;
    while (true) {
        const Between element = FindBetween(text, open, close, from);
        if (element.brokeOff) {
            list.brokeOff = true;
            return;
        }
        if (!element.value)
            return;
        std::optional<QStringList> row = ReadRowValues(*element.value, cast);
        if (!row) {
            list.brokeOff = true;
            return;
        }
        if (!cast)
            row->append(roles.Lookup(row->at(3)));
        list.rows.push_back(std::move(*row));
        from = element.closeAt;
    }
}

// The InvalidData box; OK shows the text in the text editor view.
void ReportInvalidData(const ImportHooks& hooks, const QString& text)
{
    if (Languages::ShowLocalizedMessage(QStringLiteral("InvalidData")) == Prompts::vbOK && hooks.showInEditor)
        hooks.showInEditor(text);
}

void Call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

bool AskSave(const ImportHooks& hooks, ListKind kind)
{
    return !hooks.askSaveChanges || hooks.askSaveChanges(kind == ListKind::Cast, kind == ListKind::Crew);
}

// Writes the rows below the listed rows; rows past the data area are not written. Returns whether all fit.
bool PutRows(GridModel& sheet, int listed, std::vector<QStringList>& rows)
{
    const size_t room = size_t(DataRowCount - listed);
    const bool fits = rows.size() <= room;
    if (!fits)
        rows.resize(room);
    sheet.PutBlock(FirstDataRow + listed, 1, rows);
    return fits;
}

// Replaces the data rows: every row is written whole, so only the rows below the new ones need emptying.
bool ReplaceRows(GridModel& sheet, int columns, std::vector<QStringList>& rows)
{
    const int below = FirstDataRow + int(std::min(rows.size(), size_t(DataRowCount)));
    if (below <= LastDataRow)
        sheet.SetValue(Range::Block(below, 1, LastDataRow, columns), QString());
    return PutRows(sheet, 0, rows);
}

} // namespace

std::optional<QString> DecodeXmlEntities(const QString& text)
{
    qsizetype p = text.indexOf(u'&');
    if (p < 0)
        return text;
    const EntityTable& table = Entities();
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;  // text before this position is in out
    qsizetype semicolon = -1;
    while (p >= 0) {
        if (semicolon < p)
            semicolon = text.indexOf(u';', p);
        if (semicolon < 0)
            return std::nullopt;
        const QStringView entity = QStringView(text).mid(p, semicolon - p + 1);
        const std::optional<QString> character =
            entity == u"&apos;" ? std::optional<QString>(QStringLiteral("'")) : table.Lookup(entity);
        if (character) {
            out.append(QStringView(text).mid(copied, p - copied));
            out.append(*character);
            copied = semicolon + 1;
            p = text.indexOf(u'&', copied);
        } else {
            Languages::ShowLocalizedMessage(QStringLiteral("CharacterNotFound"), entity.toString());
            p = text.indexOf(u'&', p + 1);
        }
    }
    out.append(QStringView(text).mid(copied));
    return out;
}

ImportResult ImportXml(ImportTarget& target, const ImportOptions& options, const ImportHooks& hooks)
{
    ScreenUpdatingOff castUpdating(target.cast);
    // Declared after the screen guard: the order goes back first, then the screen updating comes on.
    std::optional<Sheets::NameFirstScope> nameFirst;
    auto orderSwitch = [&] { nameFirst.emplace(target.cast, target.roleSwitch, options.colorNames); };
    const CrewRoleTable roles(target.crewRoles, options.crewRoleColumn);

    if (std::optional<ReadList> list = ReadAttributeForm(target.xmlBuffer, roles)) {
        const bool cast = list->kind == ListKind::Cast;
        GridModel& sheet = cast ? target.cast : target.crew;
        bool& changed = cast ? target.castChanged : target.crewChanged;
        Call(cast ? hooks.change2Cast : hooks.change2Crew);
        int listed = 0;
        if (options.append) {
            orderSwitch();
            changed = true;
            listed = ListedRows(sheet);
        } else {
            if (!AskSave(hooks, list->kind))
                return ImportResult::Cancelled;
            orderSwitch();
            changed = false;
            sheet.SetValue(Range::Cell(1, 2), list->title);
            sheet.SetValue(Range::Cell(1, 4), QString());
            sheet.SetValue(Range::Cell(2, 4), QString());
        }
        const bool fits = options.append ? PutRows(sheet, listed, list->rows)
                                         : ReplaceRows(sheet, cast ? CastColumns : CrewColumns, list->rows);
        if (!fits) {
            ReportInvalidData(hooks, target.xmlBuffer);
            return ImportResult::Failed;
        }
        return ImportResult::Imported;
    }
    castUpdating.Release();

    const QString& buffer = target.xmlBuffer;
    if (!buffer.contains(QStringView(u"<ActorInformation>")) && !buffer.contains(QStringView(u"<CreditInformation>"))) {
        ReportInvalidData(hooks, buffer);
        return ImportResult::NotCastCrewData;
    }

    Call(hooks.profilerMode);
    std::optional<QString> decodedText = DecodeXmlEntities(buffer);
    if (!decodedText) {
        ReportInvalidData(hooks, buffer);
        return ImportResult::Failed;
    }
    // The rows come from this copy: a save made by the ask-to-save check replaces the buffer.
    const QString decoded = std::move(*decodedText);
    target.xmlBuffer = decoded;

    ReadList list;
    const std::optional<qsizetype> rowsFrom = ReadElementHeader(decoded, list);
    if (!rowsFrom) {
        ReportInvalidData(hooks, decoded);
        return ImportResult::Failed;
    }
    if (decoded.contains(QStringView(u"<Actor>")))
        list.kind = ListKind::Cast;
    else if (decoded.contains(QStringView(u"<Credit>")))
        list.kind = ListKind::Crew;
    else
        return ImportResult::NotCastCrewData;
    ReadElementRows(decoded, *rowsFrom, roles, list);

    const bool cast = list.kind == ListKind::Cast;
    GridModel& sheet = cast ? target.cast : target.crew;
    bool& changed = cast ? target.castChanged : target.crewChanged;
    Call(cast ? hooks.change2Cast : hooks.change2Crew);
    if (!options.append && !AskSave(hooks, list.kind))
        return ImportResult::Cancelled;
    orderSwitch();
    changed = false;
    const int listed = options.append ? ListedRows(sheet) : 0;
    if (listed > 0)
        changed = true;
    sheet.SetValue(Range::Cell(1, 2), list.title);
    sheet.SetValue(Range::Cell(1, 4), list.originalTitle);
    sheet.SetValue(Range::Cell(2, 4), list.airDate);
    if (cast && hooks.setCaption)
        hooks.setCaption(list.title);
    const bool fits = options.append ? PutRows(sheet, listed, list.rows)
                                     : ReplaceRows(sheet, cast ? CastColumns : CrewColumns, list.rows);
    if (!fits || list.brokeOff) {
        ReportInvalidData(hooks, decoded);
        return ImportResult::Failed;
    }
    return ImportResult::Imported;
}

} // namespace ImportExport
