#include "exchange/xml_reader.h"

#include "exchange/exchange_messages.h"
#include "exchange/xml_format.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_constants.h"

#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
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

// STAND-IN until the character table lands with the sheets: entity text to character, first row first.
const QHash<QString, QChar>& EntityCharacters()
{
    static const QHash<QString, QChar> table = [] {
        QHash<QString, QChar> map;
        auto add = [&](const QString& entity, char16_t c) {
            if (!map.contains(entity))
                map.insert(entity, QChar(c));
        };
        add(QStringLiteral("&amp;"), u'&');
        add(QStringLiteral("&quot;"), u'"');
        for (int code = 161; code <= 255; ++code)
            add(QStringLiteral("&#%1;").arg(code), char16_t(code));
        const std::pair<int, char16_t> extra[] = {{353, 0x0161}, {352, 0x0160}, {339, 0x0153},
                                                  {338, 0x0152}, {376, 0x0178}, {402, 0x0192}};
        for (const auto& [code, c] : extra)
            add(QStringLiteral("&#%1;").arg(code), c);
        add(QStringLiteral("&lt;"), u'<');
        add(QStringLiteral("&gt;"), u'>');
        return map;
    }();
    return table;
}

// The longest entity of the table; a longer one cannot be in it.
qsizetype LongestEntity()
{
    static const qsizetype longest = [] {
        qsizetype n = 0;
        for (auto it = EntityCharacters().cbegin(); it != EntityCharacters().cend(); ++it)
            n = std::max(n, it.key().size());
        return n;
    }();
    return longest;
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
    int row = FirstDataRow;
    while (row <= LastDataRow
           && !(sheet.Value(row, 1).isEmpty() && sheet.Value(row, 2).isEmpty() && sheet.Value(row, 3).isEmpty()))
        ++row;
    return row - FirstDataRow;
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
    QXmlStreamReader xml(text);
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
                if (xml.name() == QLatin1String(DividerRole)) {
                    row = {a.value(QLatin1String("Caption")).toString(), QString(), QString(), QStringLiteral("Divider")};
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

Between FindBetween(QStringView text, QLatin1String open, QLatin1String close, qsizetype from = 0)
{
    Between b;
    const qsizetype start = text.indexOf(open, from);
    if (start < 0)
        return b;
    const qsizetype valueStart = start + open.size();
    const qsizetype end = text.indexOf(close, valueStart);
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
        QLatin1String open;
        QLatin1String close;
        QString* value;
    };
    const HeaderElement header[] = {
        {QLatin1String("<Title>"), QLatin1String("</Title>"), &list.title},
        {QLatin1String("<OriginalTitle>"), QLatin1String("</OriginalTitle>"), &list.originalTitle},
        {QLatin1String("<Airdate>"), QLatin1String("</Airdate>"), &list.airDate}};
    qsizetype rowsFrom = 0;
    for (const HeaderElement& element : header) {
        const Between b = FindBetween(text, element.open, element.close);
        if (b.brokeOff)
            return std::nullopt;
        if (b.value) {
            *element.value = b.value->toString();
            rowsFrom = b.closeAt;
        }
    }
    return rowsFrom;
}

// The element form's rows from rowsFrom on, up to the first row element that breaks off.
void ReadElementRows(QStringView text, qsizetype rowsFrom, const CrewRoleTable& roles, ReadList& list)
{
    const bool cast = list.kind == ListKind::Cast;
    const QLatin1String open(cast ? "<Actor>" : "<Credit>");
    const QLatin1String close(cast ? "</Actor>" : "</Credit>");
    static const QLatin1String names[][2] = {{QLatin1String("<FirstName>"), QLatin1String("</FirstName>")},
                                             {QLatin1String("<MiddleName>"), QLatin1String("</MiddleName>")},
                                             {QLatin1String("<LastName>"), QLatin1String("</LastName>")}};
    qsizetype from = rowsFrom;
    while (true) {
        const Between element = FindBetween(text, open, close, from);
        if (element.brokeOff) {
            list.brokeOff = true;
            return;
        }
        if (!element.value)
            return;
        const QStringView body = *element.value;
        QStringList row;
        for (const auto& [nameOpen, nameClose] : names) {
            const Between b = FindBetween(body, nameOpen, nameClose);
            if (b.brokeOff) {
                list.brokeOff = true;
                return;
            }
            row.append(b.value ? b.value->toString() : QString());
        }
        const Between last = cast ? FindBetween(body, QLatin1String("<Role>"), QLatin1String("</Role>"))
                                  : FindBetween(body, QLatin1String("<CreditSubtype>"),
                                                QLatin1String("</CreditSubtype>"));
        if (last.brokeOff) {
            list.brokeOff = true;
            return;
        }
        const QString value = last.value ? last.value->toString() : QString();
        row.append(value);
        if (!cast)
            row.append(roles.Lookup(value));
        list.rows.push_back(std::move(row));
        from = element.closeAt;
    }
}

// The InvalidData box; OK shows the text in the text editor view.
void ReportInvalidData(const ImportHooks& hooks, const QString& text)
{
    if (ShowMessage(QStringLiteral("InvalidData")) == Prompts::vbOK && hooks.showInEditor)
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

// Writes the rows below the n listed rows; rows past the data area are not written. Returns whether all fit.
bool PutRows(GridModel& sheet, int listed, std::vector<QStringList>& rows)
{
    const size_t room = size_t(DataRowCount - listed);
    const bool fits = rows.size() <= room;
    if (!fits)
        rows.resize(room);
    sheet.PutBlock(FirstDataRow + listed, 1, rows);
    return fits;
}

} // namespace

std::optional<QString> DecodeXmlEntities(const QString& text)
{
    qsizetype p = text.indexOf(u'&');
    if (p < 0)
        return text;
    const QHash<QString, QChar>& table = EntityCharacters();
    const qsizetype longest = LongestEntity();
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
        std::optional<QChar> character;
        if (entity == u"&apos;")
            character = u'\'';
        else if (entity.size() <= longest)
            if (auto it = table.constFind(entity.toString()); it != table.cend())
                character = *it;
        if (character) {
            out.append(QStringView(text).mid(copied, p - copied));
            out.append(*character);
            copied = semicolon + 1;
            p = text.indexOf(u'&', copied);
        } else {
            ShowMessage(QStringLiteral("CharacterNotFound"), entity.toString());
            p = text.indexOf(u'&', p + 1);
        }
    }
    out.append(QStringView(text).mid(copied));
    return out;
}

QString LocalizedCrewRole(const GridModel& crewRoles, const QString& crewRoleColumn, const QString& subtype)
{
    if (subtype.isEmpty())
        return QString();
    return CrewRoleTable(crewRoles, crewRoleColumn).Lookup(subtype);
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
            sheet.SetValue(Range::Block(FirstDataRow, 1, LastDataRow, cast ? CastColumns : CrewColumns), QString());
            sheet.SetValue(Range::Cell(1, 4), QString());
            sheet.SetValue(Range::Cell(2, 4), QString());
        }
        if (!PutRows(sheet, listed, list->rows)) {
            ReportInvalidData(hooks, target.xmlBuffer);
            return ImportResult::Failed;
        }
        return ImportResult::Imported;
    }
    castUpdating.Release();

    const QString& buffer = target.xmlBuffer;
    if (!buffer.contains(QLatin1String("<ActorInformation>")) && !buffer.contains(QLatin1String("<CreditInformation>"))) {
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
    if (decoded.contains(QLatin1String("<Actor>")))
        list.kind = ListKind::Cast;
    else if (decoded.contains(QLatin1String("<Credit>")))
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
    int listed = 0;
    if (options.append) {
        listed = ListedRows(sheet);
        if (listed > 0)
            changed = true;
    } else {
        sheet.SetValue(Range::Block(FirstDataRow, 1, LastDataRow, cast ? CastColumns : CrewColumns), QString());
    }
    sheet.SetValue(Range::Cell(1, 2), list.title);
    sheet.SetValue(Range::Cell(1, 4), list.originalTitle);
    sheet.SetValue(Range::Cell(2, 4), list.airDate);
    if (cast && hooks.setCaption)
        hooks.setCaption(list.title);
    if (!PutRows(sheet, listed, list.rows) || list.brokeOff) {
        ReportInvalidData(hooks, decoded);
        return ImportResult::Failed;
    }
    return ImportResult::Imported;
}

} // namespace ImportExport
