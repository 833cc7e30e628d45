#include "exchange/xml_reader.h"

#include "exchange/xml_attribute_form.h"
#include "exchange/xml_format.h"
#include "languages/message_catalog.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "sheets/reference_tables.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_model.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace ImportExport {

using Grid::GridModel;
using Grid::Range;
using Sheets::FirstDataRow;
using Sheets::LastDataRow;

namespace {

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

    // The character, or null when the table does not hold the entity.
    const QString* Lookup(QStringView entity) const
    {
        if (const int code = NumberOf(entity); code > 0) {
            const auto it = numeric_.constFind(code);
            return it == numeric_.cend() ? nullptr : &*it;
        }
        for (const auto& [name, character] : named_)
            if (entity == name)
                return &character;
        return nullptr;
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

// The rows of the list: from the first data row to the first row whose three name columns are all empty.
int ListedRows(const GridModel& sheet)
{
    return Sheets::ListEndRow(sheet, Sheets::ListEndsAtEmptyNames) - FirstDataRow;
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
    const qsizetype n = tag.size();
    for (const char16_t* p = begin + from; p <= last; ++p) {
        if (*p != t[0])
            continue;
        // Compared here: most candidates differ in their second or third character.
        qsizetype i = 1;
        while (i < n && p[i] == t[i])
            ++i;
        if (i == n)
            return p - begin;
    }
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

// Adds the row of a row element: each value the text from the first open tag in the body to the next close
// tag after it, found in one pass over the body's tags; a crew row its localized role too. False when an
// open tag has no close tag after it: then only the cells before that element go to list.brokenRow.
bool AddRowValues(QStringView body, const CrewRoleTable& roles, ReadList& list)
{
    const bool cast = list.kind == ListKind::Cast;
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
    // The cells are taken in column order, and a broken element stops the row there: what came before it
    // is kept for the row that broke off.
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (fields[i].valueStart >= 0 && fields[i].end < 0) {
            for (size_t before = 0; before < i; ++before) {
                const Field& f = fields[before];
                list.brokenRow.push_back(f.valueStart < 0 ? QString() : body.mid(f.valueStart, f.end - f.valueStart).toString());
            }
            return false;
        }
    }
    for (const Field& f : fields)
        list.cells.push_back(f.valueStart < 0 ? QString() : body.mid(f.valueStart, f.end - f.valueStart).toString());
    if (!cast)
        list.cells.push_back(roles.Lookup(list.cells.back()));
    return true;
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
        if (!AddRowValues(*element.value, roles, list)) {
            list.brokeOff = true;
            return;
        }
        from = element.closeAt;
    }
}

// A document type or an entity declaration: DVD Profiler never writes one, and only an XML parser would
// act on it, expanding what it declares.
bool HoldsDeclaration(QStringView text)
{
    return text.contains(u"<!DOCTYPE") || text.contains(u"<!ENTITY");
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
bool PutRows(GridModel& sheet, int listed, ReadList& list)
{
    const size_t room = size_t(DataRowCount - listed);
    const bool fits = list.RowCount() <= room;
    if (!fits)
        list.cells.resize(room * size_t(list.Width()));
    sheet.PutCells(FirstDataRow + listed, 1, list.Width(), std::move(list.cells));
    return fits;
}

// Replaces the data rows: every row is written whole, so only the rows below the new ones need emptying.
bool ReplaceRows(GridModel& sheet, ReadList& list)
{
    const int below = FirstDataRow + int(std::min(list.RowCount(), size_t(DataRowCount)));
    if (below <= LastDataRow)
        sheet.SetValue(Range::Block(below, 1, LastDataRow, list.Width()), QString());
    return PutRows(sheet, 0, list);
}

} // namespace

std::optional<QString> DecodeXmlEntities(const QString& text)
{
    qsizetype p = text.indexOf(u'&');
    if (p < 0)
        return text;
    const EntityTable& table = Entities();
    // A text of stray "&" holds as many distinct entity texts as it has "&": each is shown once, and only
    // the first few, so that no text can bury the user in boxes. Past the limit nothing is hashed either,
    // as overlapping entity texts may each be as long as the text.
    QSet<QStringView> reported;
    static const QString apostrophe = QStringLiteral("'");
    // Written in place: an entity is never shorter than its character, so the text's length is room enough.
    QString out(text.size(), Qt::Uninitialized);
    qsizetype written = 0;
    auto put = [&](QStringView part) {
        if (written + part.size() > out.size())
            out.resize(std::max(2 * out.size(), written + part.size()));
        std::copy(part.begin(), part.end(), out.data() + written);
        written += part.size();
    };
    qsizetype copied = 0;  // text before this position is in out
    qsizetype semicolon = -1;
    while (p >= 0) {
        if (semicolon < p)
            semicolon = text.indexOf(u';', p);
        if (semicolon < 0)
            return std::nullopt;
        const QStringView entity = QStringView(text).mid(p, semicolon - p + 1);
        if (const QString* character = entity == u"&apos;" ? &apostrophe : table.Lookup(entity)) {
            put(QStringView(text).mid(copied, p - copied));
            put(*character);
            copied = semicolon + 1;
            p = text.indexOf(u'&', copied);
        } else {
            if (reported.size() < MaxEntityReports && !reported.contains(entity)) {
                reported.insert(entity);
                // A box cannot show a stretch of text as long as the document: its start says enough.
                const QString shown = entity.size() <= MaxShownEntity
                    ? entity.toString()
                    : entity.left(MaxShownEntity).toString() + QStringLiteral("...");
                Languages::ShowLocalizedMessage(QStringLiteral("CharacterNotFound"), shown);
            }
            p = text.indexOf(u'&', p + 1);
        }
    }
    put(QStringView(text).mid(copied));
    out.truncate(written);
    return out;
}

ImportResult ImportXml(ImportTarget& target, const ImportOptions& options, const ImportHooks& hooks)
{
    Grid::UpdateBatch castUpdating(target.cast);
    // Declared after the screen guard: the order goes back first, then the screen updating comes on.
    std::optional<Sheets::NameFirstScope> nameFirst;
    auto orderSwitch = [&] { nameFirst.emplace(target.cast, target.roleSwitch, options.colorNames); };
    const CrewRoleTable roles(target.crewRoles, options.crewRoleColumn);

    if (HoldsDeclaration(target.xmlBuffer)) {
        castUpdating.Release();
        ReportInvalidData(hooks, target.xmlBuffer);
        return ImportResult::NotCastCrewData;
    }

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
        const bool fits = options.append ? PutRows(sheet, listed, *list) : ReplaceRows(sheet, *list);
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
    const int brokenRow = FirstDataRow + listed + int(std::min(list.RowCount(), size_t(DataRowCount)));
    const bool fits = options.append ? PutRows(sheet, listed, list) : ReplaceRows(sheet, list);
    if (fits && brokenRow <= LastDataRow)
        for (size_t column = 0; column < list.brokenRow.size(); ++column)
            sheet.SetValue(Range::Cell(brokenRow, int(column) + 1), list.brokenRow[column]);
    if (!fits || list.brokeOff) {
        ReportInvalidData(hooks, decoded);
        return ImportResult::Failed;
    }
    return ImportResult::Imported;
}

} // namespace ImportExport
