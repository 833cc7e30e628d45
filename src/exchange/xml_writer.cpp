#include "exchange/xml_writer.h"

#include "languages/message_catalog.h"
#include "exchange/xml_format.h"
#include "platform/grid_model.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_model.h"

#include <QHash>
#include <optional>
#include <vector>

namespace ImportExport {

using Grid::GridModel;
using Sheets::FirstDataRow;
using Sheets::LastDataRow;

namespace {

constexpr int ColA = 1, ColB = 2, ColC = 3, ColD = 4;

// The writer's list: from the first data row down to the first row whose three name columns are empty.
int ListEnd(const GridModel& sheet)
{
    return Sheets::ListEndRow(sheet, Sheets::ListEndsAtEmptyNames);
}

class ScreenUpdatingOff {
public:
    explicit ScreenUpdatingOff(GridModel& sheet) : sheet_(sheet) { sheet_.SetScreenUpdating(false); }
    ~ScreenUpdatingOff() { sheet_.SetScreenUpdating(true); }
    ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
    ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

private:
    GridModel& sheet_;
};

// Deletes the given rows (ascending), runs of neighbours at once, from the bottom up.
void DeleteRowSet(GridModel& sheet, const std::vector<int>& rows)
{
    for (size_t end = rows.size(); end > 0;) {
        size_t start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1)
            --start;
        sheet.DeleteRows(rows[start], int(end - start));
        end = start;
    }
}

// The rows of one stretch of the list (rows up to the next empty first name), found by their cells in the
// given columns. Holds row numbers only; equal cells are checked on the sheet itself.
class StretchIndex {
public:
    StretchIndex(const GridModel& sheet, int columns, qsizetype expected) : sheet_(sheet), columns_(columns)
    {
        first_.reserve(expected);
        rows_.reserve(size_t(expected));
    }
    void Clear()
    {
        first_.clear();
        rows_.clear();
    }
    // The earlier row of the stretch with the same cells as row, if any; otherwise row joins the stretch.
    std::optional<int> FindOrAdd(int row)
    {
        const size_t hash = HashOf(row);
        const auto it = first_.constFind(hash);
        for (qsizetype i = it == first_.cend() ? -1 : *it; i >= 0; i = rows_[size_t(i)].next)
            if (SameCells(rows_[size_t(i)].row, row))
                return rows_[size_t(i)].row;
        rows_.push_back({row, it == first_.cend() ? -1 : *it});
        first_.insert(hash, qsizetype(rows_.size() - 1));
        return std::nullopt;
    }

private:
    struct Entry {
        int row;
        qsizetype next;  // the previous row with the same hash
    };
    size_t HashOf(int row) const
    {
        size_t seed = 0;
        for (int column = 1; column <= columns_; ++column)
            seed = qHash(sheet_.Value(row, column), seed) ^ (seed << 7);
        return seed;
    }
    bool SameCells(int a, int b) const
    {
        for (int column = 1; column <= columns_; ++column)
            if (sheet_.Value(a, column) != sheet_.Value(b, column))
                return false;
        return true;
    }

    const GridModel& sheet_;
    int columns_;
    QHash<size_t, qsizetype> first_;
    std::vector<Entry> rows_;
};

// A role's parts for the merge: with voice handling without its voice markers, split at every "/".
QStringList RoleParts(QString role, bool voiceHandling)
{
    if (voiceHandling) {
        role.remove(QStringLiteral(" (voice)"));
        role.remove(VoiceMarker.toString());
    }
    return role.split(u'/');
}

QString WithVoice(const QString& text)
{
    const QString voiced = text + QStringLiteral(" (voice)");
    return voiced == u" (voice)" ? VoiceMarker.toString() : voiced;
}

class TextOut {
public:
    explicit TextOut(QString& buffer, qsizetype expected) : out_(buffer) { out_.reserve(expected); }
    // Every line but the last ends with CR LF.
    template <typename... Parts>
    void Line(const Parts&... parts)
    {
        (out_.append(parts), ...);
        out_.append(u"\r\n");
    }
    void LastLine(QLatin1StringView text) { out_.append(text); }

private:
    QString& out_;
};

QString TitleOf(const GridModel& sheet)
{
    const QString title = EscapeXmlText(sheet.Value(1, ColB));
    return title.isEmpty() ? QString::fromLatin1(EmptyTitle) : title;
}

void WriteHead(TextOut& out, const GridModel& sheet, XmlForm form, QLatin1StringView root, QLatin1StringView list)
{
    out.Line(u"<", root, u">");
    out.Line(u" <Title>", TitleOf(sheet), u"</Title>");
    if (form == XmlForm::Profiler2Form) {
        if (const QString original = sheet.Value(1, ColD); !original.isEmpty())
            out.Line(u" <OriginalTitle>", EscapeXmlText(original), u"</OriginalTitle>");
        if (const auto airdate = AirDateText(sheet.Value(2, ColD)))
            out.Line(u" <Airdate>", *airdate, u"</Airdate>");
    }
    out.Line(u" <", list, u">");
}

void WriteTail(TextOut& out, QLatin1StringView root, QLatin1StringView list)
{
    out.Line(u" </", list, u">");
    out.LastLine(QLatin1StringView("</"));
    out.LastLine(root);
    out.LastLine(QLatin1StringView(">"));
}

struct RowNames {
    QString first, middle, last;
};

// Escapes the three names; in the element form writes the line of each that is not empty.
RowNames WriteNames(TextOut& out, const GridModel& sheet, int row, XmlForm form)
{
    RowNames names;
    const QString cells[3] = {sheet.Value(row, ColA), sheet.Value(row, ColB), sheet.Value(row, ColC)};
    QString* escaped[3] = {&names.first, &names.middle, &names.last};
    static const char16_t* const tags[3][2] = {{u"   <FirstName>", u"</FirstName>"},
                                               {u"   <MiddleName>", u"</MiddleName>"},
                                               {u"   <LastName>", u"</LastName>"}};
    for (int i = 0; i < 3; ++i) {
        if (cells[i].isEmpty())
            continue;
        *escaped[i] = EscapeXmlText(cells[i]);
        if (form == XmlForm::Profiler2Form)
            out.Line(QStringView(tags[i][0]), *escaped[i], QStringView(tags[i][1]));
    }
    return names;
}

// Removes every occurrence of the marker; whether there was one.
bool RemoveAll(QString& text, QStringView marker)
{
    qsizetype at = text.indexOf(marker);
    if (at < 0)
        return false;
    QString rest;
    rest.reserve(text.size());
    qsizetype from = 0;
    for (; at >= 0; at = text.indexOf(marker, from)) {
        rest.append(QStringView(text).sliced(from, at - from));
        from = at + marker.size();
    }
    rest.append(QStringView(text).sliced(from));
    text = std::move(rest);
    return true;
}

void WriteCastRow(TextOut& out, GridModel& cast, int row, XmlForm form, std::vector<int>& cutRoleRows)
{
    if (form == XmlForm::Profiler2Form)
        out.Line(u"  <Actor>");
    const RowNames names = WriteNames(out, cast, row, form);

    QString role = cast.Value(row, ColD);
    const bool hasRole = !role.isEmpty();
    bool voice = false, uncredited = false;
    if (hasRole) {
        if (role.contains(u'(')) {
            uncredited = RemoveAll(role, UncreditedMarker);
            voice = RemoveAll(role, VoiceMarker);
        }
        qsizetype end = role.size();
        while (end > 0 && role.at(end - 1) == u' ')
            --end;
        role.truncate(end);  // in place: the marker removal left the text unshared
        if (role.size() > RoleLimit) {
            Languages::ShowLocalizedMessage(QStringLiteral("ShortenRole"), role,
                                            RowName(names.first, names.middle, names.last));
            role.truncate(RoleLimit);
            cutRoleRows.push_back(row);
        }
        role = TrimTrailingBlanks(EscapeXmlText(role));
        if (form == XmlForm::Profiler2Form)
            out.Line(u"   <Role>", role, u"</Role>");
    }

    if (form == XmlForm::Profiler2Form) {
        out.Line(u"  </Actor>");
    } else if (role == Sheets::Divider) {
        out.Line(u"   <Divider Caption=\"", names.first, u"\"/>");
    } else {
        out.Line(u"   <Actor FirstName=\"", names.first, u"\" MiddleName=\"", names.middle, u"\" LastName=\"",
                 names.last, u"\" BirthYear=\"0\" Role=\"", role, u"\" CreditedAs=\"\" Voice=\"",
                 voice ? u"True" : u"False", u"\" Uncredited=\"", uncredited ? u"True" : u"False", u"\"/>");
    }
}

// Credit type by English subtype, read from the crew-role table from row 2 down to the first row whose
// column B is empty; the first row of a subtype gives its type.
QHash<QString, QString> CreditTypes(const GridModel& crewRoles)
{
    QHash<QString, QString> types;
    for (int row = 2; row <= crewRoles.RowCount(); ++row) {
        const QString english = crewRoles.Value(row, ColB);
        if (english.isEmpty())
            break;
        if (!types.contains(english))
            types.insert(english, crewRoles.Value(row, ColA));
    }
    return types;
}

void WriteCrewRow(TextOut& out, const GridModel& crew, const QHash<QString, QString>& creditTypes, int row,
                  XmlForm form)
{
    if (form == XmlForm::Profiler2Form)
        out.Line(u"  <Credit>");
    const RowNames names = WriteNames(out, crew, row, form);

    const QString subtype = crew.Value(row, ColD);
    QString type;
    if (subtype.isEmpty()) {
        Languages::ShowLocalizedMessage(QStringLiteral("MissingCredit"),
                                        RowName(names.first, names.middle, names.last));
    } else if (subtype != Sheets::Divider) {
        if (const auto found = creditTypes.constFind(subtype); found != creditTypes.cend()) {
            type = *found;
            if (form == XmlForm::Profiler2Form) {
                out.Line(u"   <CreditType>", type, u"</CreditType>");
                out.Line(u"   <CreditSubtype>", subtype, u"</CreditSubtype>");
            }
        } else {
            Languages::ShowLocalizedMessage(QStringLiteral("InvalidCreditType"),
                                            RowName(names.first, names.middle, names.last), subtype);
        }
    }

    if (form == XmlForm::Profiler2Form) {
        out.Line(u"  </Credit>");
    } else if (subtype == Sheets::Divider) {
        out.Line(u"   <Divider Caption=\"", names.first, u"\"/>");
    } else {
        // A typed subtype that is no credit subtype may hold "&", "<" or a quote: escaped, it still parses.
        out.Line(u"   <Credit FirstName=\"", names.first, u"\" MiddleName=\"", names.middle, u"\" LastName=\"",
                 names.last, u"\" BirthYear=\"0\" CreditType=\"", type, u"\" CreditSubtype=\"",
                 EscapeXmlText(subtype), u"\" CreditedAs=\"\"/>");
    }
}

void WriteCast(ExportTarget& target, const ExportOptions& options, XmlForm form, std::vector<int>& cutRoleRows)
{
    GridModel& cast = target.cast;
    if (options.exportResetsFlag)
        target.castChanged = false;
    if (options.removeSpaces)
        TrimSheetSpaces(cast);
    if (form == XmlForm::Profiler2Form)
        DuplicateMerge(cast, target.batchVoiceHandling && target.batchVoiceHandling());

    const int end = ListEnd(cast);
    TextOut out(target.xmlBuffer, 200 + qsizetype(end - FirstDataRow) * 200);
    const QLatin1StringView root(form == XmlForm::Profiler3Form ? CastInformationRoot : ActorInformationRoot);
    WriteHead(out, cast, form, root, QLatin1StringView("Actors"));
    for (int row = FirstDataRow; row < end; ++row)
        WriteCastRow(out, cast, row, form, cutRoleRows);
    WriteTail(out, root, QLatin1StringView("Actors"));
}

void WriteCrew(ExportTarget& target, const ExportOptions& options, XmlForm form)
{
    GridModel& crew = target.crew;
    if (options.exportResetsFlag)
        target.crewChanged = false;
    if (options.removeSpaces)
        TrimSheetSpaces(crew);

    const QLatin1StringView root(form == XmlForm::Profiler3Form ? CrewInformationRoot : CreditInformationRoot);
    TextOut out(target.xmlBuffer, 200 + qsizetype(ListEnd(crew) - FirstDataRow) * 200);
    WriteHead(out, crew, form, root, QLatin1StringView("Credits"));
    if (form == XmlForm::Profiler2Form)
        CrewDuplicatePass(crew);
    const QHash<QString, QString> creditTypes = CreditTypes(target.crewRoles);
    const int end = ListEnd(crew);
    for (int row = FirstDataRow; row < end; ++row)
        WriteCrewRow(out, crew, creditTypes, row, form);
    WriteTail(out, root, QLatin1StringView("Credits"));
}

} // namespace

QString RowName(const QString& first, const QString& middle, const QString& last)
{
    QString name = first;
    if (!middle.isEmpty())
        name += u' ' + middle;
    return name + u' ' + last;
}

void ExportXml(ExportTarget& target, const ExportOptions& options)
{
    // The crew sheet too, so that its trims and deletions reach a view as one update.
    ScreenUpdatingOff screen(target.cast);
    ScreenUpdatingOff crewScreen(target.crew);
    target.xmlBuffer.clear();
    const XmlForm form = options.profiler3Mode ? XmlForm::Profiler3Form : XmlForm::Profiler2Form;
    std::vector<int> cutRoleRows;
    {
        Sheets::NameFirstScope nameFirst(target.cast, target.roleSwitch, options.colorNames);
        if (target.castViewActive)
            WriteCast(target, options, form, cutRoleRows);
        else
            WriteCrew(target, options, form);
    }
    // The red mark goes on the role cell in the order the user sees, after the sheet is back in it.
    const int roleColumn = Sheets::IsRoleFirstOrder(target.cast) ? ColA : ColD;
    for (int row : cutRoleRows)
        target.cast.SetFontColor(Grid::Range::Cell(row, roleColumn), 255);
}

void TrimSheetSpaces(GridModel& sheet)
{
    for (int row = FirstDataRow; row <= LastDataRow && !Sheets::ListEndsAtEmptyColumnA(sheet, row); ++row) {
        for (int column = ColA; column <= ColD; ++column) {
            const QString text = sheet.Value(row, column);
            if (text.startsWith(u' ') || text.endsWith(u' '))
                sheet.SetValue(row, column, TrimLeadingBlanks(TrimTrailingBlanks(text)));
        }
    }
}

void DuplicateMerge(GridModel& cast, bool voiceHandling)
{
    // A row's duplicates are the rows below it with the same three names, up to the next row whose first
    // name is empty. So one pass over the list, with the people of the current stretch of rows in a hash,
    // finds every merge the row-by-row scan would, in the same order.
    struct Person {
        int row;
        QString role;
        QStringList parts;  // filled when the first duplicate turns up
        int mergedWithRole = 0;
        bool merged = false;
    };
    const int end = ListEnd(cast);
    std::vector<Person> people;
    people.reserve(size_t(end - FirstDataRow));
    std::vector<size_t> personOfRow(size_t(end + 1));
    std::vector<int> duplicates;
    StretchIndex stretch(cast, 3, end - FirstDataRow);

    for (int row = FirstDataRow; row < end; ++row) {
        QString role = cast.Value(row, ColD);
        const bool noFirstName = cast.Value(row, ColA).isEmpty();
        if (noFirstName)
            stretch.Clear();
        if (role == Sheets::Divider)
            continue;  // a divider is structure, never a person to merge
        const std::optional<int> earlier = noFirstName ? std::nullopt : stretch.FindOrAdd(row);
        if (!earlier) {
            personOfRow[size_t(row)] = people.size();
            people.push_back({row, std::move(role), {}, 0, false});
            continue;
        }
        Person& person = people[personOfRow[size_t(*earlier)]];
        if (!person.merged) {
            person.parts = RoleParts(person.role, voiceHandling);
            person.merged = true;
        }
        if (!role.isEmpty()) {
            for (const QString& part : RoleParts(role, voiceHandling))
                if (!person.parts.contains(part))
                    person.parts.append(part);
            ++person.mergedWithRole;
        }
        duplicates.push_back(row);
    }

    for (Person& person : people) {
        // Splitting at "/" and joining again gives the role back unless it begins with "/" (empty leading
        // parts are dropped by the join) or voice handling rewrites it.
        if (!person.merged && !voiceHandling && !person.role.startsWith(u'/'))
            continue;
        if (!person.merged)
            person.parts = RoleParts(person.role, voiceHandling);
        QString joined = person.parts.first();
        for (qsizetype i = 1; i < person.parts.size(); ++i) {
            if (joined.isEmpty())
                joined = person.parts[i];
            else
                joined += u'/' + person.parts[i];
        }
        QString first = person.parts.first();
        if (voiceHandling) {
            joined = WithVoice(joined);
            first = WithVoice(first);
        }
        if (person.role != joined)
            cast.SetValue(person.row, ColD, joined);
        if (person.mergedWithRole > 0 && joined != first)
            Languages::ShowLocalizedMessage(
                QStringLiteral("MergeRoles"),
                RowName(cast.Value(person.row, ColA), cast.Value(person.row, ColB), cast.Value(person.row, ColC)),
                joined);
    }
    DeleteRowSet(cast, duplicates);
}

void CrewDuplicatePass(GridModel& crew)
{
    std::vector<int> duplicates;
    const int end = ListEnd(crew);
    StretchIndex stretch(crew, 4, end - FirstDataRow);
    for (int row = FirstDataRow; row < end; ++row) {
        if (crew.Value(row, ColA).isEmpty()) {
            stretch.Clear();
            continue;
        }
        if (crew.Value(row, ColD) == Sheets::Divider)
            continue;
        if (stretch.FindOrAdd(row))
            duplicates.push_back(row);
    }
    DeleteRowSet(crew, duplicates);
}

} // namespace ImportExport
