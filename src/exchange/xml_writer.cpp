#include "exchange/xml_writer.h"

#include "languages/message_catalog.h"
#include "exchange/xml_format.h"
#include "platform/grid_model.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_model.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_set>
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

// " (voice)" at the end; an empty text becomes "(voice)" alone.
void AppendVoice(QString& text)
{
    if (!text.isEmpty())
        text.append(u' ');
    text.append(VoiceMarker);
}

// A role as the merge splits it: with voice handling without its voice markers.
QString MergeText(QString role, bool voiceHandling)
{
    if (voiceHandling) {
        role.remove(QStringLiteral(" (voice)"));
        role.remove(VoiceMarker.toString());
    }
    return role;
}

// The parts of a role, split at every "/"; empty parts count.
template <typename Sink>
void ForEachPart(QStringView role, Sink&& sink)
{
    for (qsizetype from = 0;;) {
        const qsizetype slash = role.indexOf(u'/', from);
        if (slash < 0) {
            sink(role.sliced(from));
            return;
        }
        sink(role.sliced(from, slash - from));
        from = slash + 1;
    }
}

// The parts joined with "/", leading empty parts dropped (the text so far takes the next part whole
// while it is empty), built once at its full length.
QString JoinParts(const std::vector<QStringView>& parts, bool voiceHandling)
{
    size_t begin = 0;
    while (begin < parts.size() && parts[begin].isEmpty())
        ++begin;
    qsizetype length = voiceHandling ? VoiceMarker.size() + 1 : 0;
    for (size_t i = begin; i < parts.size(); ++i)
        length += parts[i].size() + (i > begin ? 1 : 0);
    QString joined;
    joined.reserve(length);
    for (size_t i = begin; i < parts.size(); ++i) {
        if (i > begin)
            joined.append(u'/');
        joined.append(parts[i]);
    }
    if (voiceHandling)
        AppendVoice(joined);
    return joined;
}

// Room for a full list of rows of this many characters, so that the buffer is sized once: a row of
// plain names and role takes under 200 in either form. Longer rows only make it grow.
constexpr qsizetype RowTextEstimate = 256;
constexpr qsizetype HeadTagsBound = 192;  // the head's and tail's tags and the air date

struct Span {
    qsizetype at = 0;
    qsizetype size = 0;
};

// The text being written, straight into the buffer. Every piece checks its room, so a list longer than
// the buffer's first size costs a copy, never memory it does not own.
class XmlOut {
public:
    XmlOut(QString& buffer, qsizetype bound) : buffer_(buffer)
    {
        buffer_.reserve(bound);  // exactly: growing from empty would round up far past it
        buffer_.resize(bound);
        Reset(0);
    }
    // The buffer ends where the text ends, also when a message box throws half-way.
    ~XmlOut() { buffer_.truncate(at_ - begin_); }
    // A short list gives most of the room back; the copy that takes is small.
    void Finish()
    {
        buffer_.truncate(at_ - begin_);
        if (buffer_.capacity() > 2 * buffer_.size())
            buffer_.squeeze();
        Reset(buffer_.size());
    }
    XmlOut(const XmlOut&) = delete;
    XmlOut& operator=(const XmlOut&) = delete;

    template <size_t N>
    void Put(const char16_t (&text)[N])
    {
        Put(QStringView(text, qsizetype(N - 1)));
    }
    void Put(QStringView text)
    {
        Room(text.size());
        if (!text.isEmpty())
            std::memcpy(at_, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        at_ += text.size();
    }
    Span PutEscaped(QStringView text)
    {
        Room(text.size() * escapedPerChar_);
        const qsizetype from = at_ - begin_;
        at_ = EscapeXmlTextInto(text, at_);
        return {from, at_ - begin_ - from};
    }
    QStringView View(Span span) const { return QStringView(begin_ + span.at, span.size); }

private:
    void Room(qsizetype n)
    {
        if (end_ - at_ < n) {
            const qsizetype used = at_ - begin_;
            buffer_.resize(used + n + used / 2);
            Reset(used);
        }
    }
    void Reset(qsizetype used)
    {
        begin_ = reinterpret_cast<char16_t*>(buffer_.data());
        at_ = begin_ + used;
        end_ = begin_ + buffer_.size();
    }

    QString& buffer_;
    const qsizetype escapedPerChar_ = EscapedSizeBound(1);
    char16_t* begin_ = nullptr;
    char16_t* at_ = nullptr;
    char16_t* end_ = nullptr;
};

QString RowNameOf(QStringView first, QStringView middle, QStringView last)
{
    QString name;
    name.reserve(first.size() + middle.size() + last.size() + 2);
    name.append(first);
    if (!middle.isEmpty()) {
        name.append(u' ');
        name.append(middle);
    }
    name.append(u' ');
    name.append(last);
    return name;
}

// Removes the edge blanks of the row's columns A to D, in the cells and in the sheet where they change.
void TrimRow(GridModel& sheet, int row, QString* cells)
{
    for (int i = 0; i < 4; ++i) {
        const QStringView text = cells[i];  // a view, so that the look does not detach the cell's text
        if (!text.isEmpty() && (text.front() == u' ' || text.back() == u' ')) {
            cells[i] = TrimLeadingBlanks(TrimTrailingBlanks(cells[i]));
            sheet.SetValue(row, ColA + i, cells[i]);
        }
    }
}

void TrimRowsFrom(GridModel& sheet, int row)
{
    for (; row <= LastDataRow && !Sheets::ListEndsAtEmptyColumnA(sheet, row); ++row) {
        QString cells[4] = {sheet.Value(row, ColA), sheet.Value(row, ColB), sheet.Value(row, ColC),
                            sheet.Value(row, ColD)};
        TrimRow(sheet, row, cells);
    }
}

// Calls write(cells, row) with columns A to D of each row of the list, reading each row once and writing
// it while its cells are at hand. With trim, edge blanks go on the way as TrimSheetSpaces would take them
// before the first row: down to the first row whose column A is empty, also past the list's end.
template <typename Write>
void ForEachListRow(GridModel& sheet, bool trim, Write&& write)
{
    int row = FirstDataRow;
    for (; row <= LastDataRow; ++row) {
        QString cells[4] = {sheet.Value(row, ColA), sheet.Value(row, ColB), sheet.Value(row, ColC),
                            sheet.Value(row, ColD)};
        if (trim) {
            if (cells[0].isEmpty())
                trim = false;
            else
                TrimRow(sheet, row, cells);
        }
        if (cells[0].isEmpty() && cells[1].isEmpty() && cells[2].isEmpty())
            break;
        write(static_cast<const QString*>(cells), row);
    }
    if (trim)
        TrimRowsFrom(sheet, row + 1);
}

qsizetype HeadBound(const GridModel& sheet)
{
    return HeadTagsBound + EscapedSizeBound(sheet.Value(1, ColB).size() + sheet.Value(1, ColD).size());
}

qsizetype BufferEstimate(const GridModel& sheet)
{
    return HeadBound(sheet) + qsizetype(LastDataRow - FirstDataRow + 1) * RowTextEstimate;
}

void WriteHead(XmlOut& out, const GridModel& sheet, XmlForm form, QLatin1StringView root, QStringView list)
{
    out.Put(u"<");
    out.Put(QString(root));
    out.Put(u">\r\n <Title>");
    if (out.PutEscaped(sheet.Value(1, ColB)).size == 0)
        out.Put(QString::fromLatin1(EmptyTitle));
    out.Put(u"</Title>\r\n");
    if (form == XmlForm::Profiler2Form) {
        if (const QString original = sheet.Value(1, ColD); !original.isEmpty()) {
            out.Put(u" <OriginalTitle>");
            out.PutEscaped(original);
            out.Put(u"</OriginalTitle>\r\n");
        }
        if (const auto airdate = AirDateText(sheet.Value(2, ColD))) {
            out.Put(u" <Airdate>");
            out.Put(*airdate);
            out.Put(u"</Airdate>\r\n");
        }
    }
    out.Put(u" <");
    out.Put(list);
    out.Put(u">\r\n");
}

void WriteTail(XmlOut& out, QLatin1StringView root, QStringView list)
{
    // The last line has no line end.
    out.Put(u" </");
    out.Put(list);
    out.Put(u">\r\n</");
    out.Put(QString(root));
    out.Put(u">");
    out.Finish();
}

struct NameSpans {
    Span first, middle, last;
};

// Element form: the line of each name that is not empty.
NameSpans PutNameLines(XmlOut& out, const QString* cells)
{
    static constexpr QStringView tags[3][2] = {{u"   <FirstName>", u"</FirstName>\r\n"},
                                               {u"   <MiddleName>", u"</MiddleName>\r\n"},
                                               {u"   <LastName>", u"</LastName>\r\n"}};
    Span spans[3];
    for (int i = 0; i < 3; ++i) {
        if (cells[i].isEmpty())
            continue;
        out.Put(tags[i][0]);
        spans[i] = out.PutEscaped(cells[i]);
        out.Put(tags[i][1]);
    }
    return {spans[0], spans[1], spans[2]};
}

// Attribute form: the three name attributes after the row's first text.
NameSpans PutNameAttributes(XmlOut& out, const QString* cells)
{
    NameSpans names;
    names.first = out.PutEscaped(cells[0]);
    out.Put(u"\" MiddleName=\"");
    names.middle = out.PutEscaped(cells[1]);
    out.Put(u"\" LastName=\"");
    names.last = out.PutEscaped(cells[2]);
    return names;
}

QString RowNameOf(const XmlOut& out, const NameSpans& names)
{
    return RowNameOf(out.View(names.first), out.View(names.middle), out.View(names.last));
}

QStringView TrimmedTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// Where the marker stands in text at or after from, or -1. Markers are short and begin with "(", so a
// plain scan beats a general search here.
qsizetype FindMarker(QStringView text, QStringView marker, qsizetype from)
{
    if (text.size() < marker.size())
        return -1;
    const char16_t* const data = text.utf16();
    const char16_t* const last = data + (text.size() - marker.size()) + 1;  // past the last start
    const size_t bytes = size_t(marker.size()) * sizeof(char16_t);
    for (const char16_t* p = data + from; (p = std::find(p, last, marker[0].unicode())) != last; ++p)
        if (std::memcmp(p, marker.utf16(), bytes) == 0)
            return p - data;
    return -1;
}

// The text without every occurrence of the marker, found in the text as it stands from left to right;
// whether there was one. Copies only when there is, into scratch, which may hold the text itself.
bool RemoveMarker(QStringView& text, QStringView marker, QString& scratch)
{
    qsizetype at = FindMarker(text, marker, 0);
    if (at < 0)
        return false;
    if (scratch.size() < text.size())
        scratch.resize(text.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(scratch.data());
    const char16_t* const from = text.utf16();
    char16_t* out = begin;
    // Forward, one unit at a time: out never passes what it reads, also when both are scratch.
    const auto copy = [&out](const char16_t* p, const char16_t* end) {
        while (p != end)
            *out++ = *p++;
    };
    qsizetype next = 0;
    for (; at >= 0; at = FindMarker(text, marker, next)) {
        copy(from + next, from + at);
        next = at + marker.size();
    }
    copy(from + next, from + text.size());
    text = QStringView(begin, out - begin);
    return true;
}

// The cast role as it is written, before escaping: markers and trailing blanks removed, cut to the limit.
struct CastRole {
    QStringView text;
    QStringView uncut;  // what ShortenRole shows when the role was cut
    bool voice = false;
    bool uncredited = false;
    bool cut = false;
};

// scratch holds the text without markers, kept from row to row so a row costs no allocation.
CastRole MakeCastRole(const QString& cell, QString& scratch)
{
    CastRole role;
    QStringView text = cell;
    if (std::find(text.begin(), text.end(), u'(') != text.end()) {
        role.uncredited = RemoveMarker(text, UncreditedMarker, scratch);
        role.voice = RemoveMarker(text, VoiceMarker, scratch);
    }
    text = TrimmedTrailingBlanks(text);
    if (text.size() > RoleLimit) {
        role.cut = true;
        role.uncut = text;
        // Never half of a character that takes two units.
        const qsizetype keep = QChar::isHighSurrogate(text[RoleLimit - 1].unicode()) ? RoleLimit - 1 : RoleLimit;
        // Escaping leaves blanks as they are and makes none, so trimming first is the same as after.
        text = TrimmedTrailingBlanks(text.first(keep));
    }
    role.text = text;
    return role;
}

struct CastWriter {
    XmlOut& out;
    XmlForm form;
    std::vector<int>& cutRoleRows;
    QString scratch;

    void Row(const QString* cells, int row)
    {
        const QString& columnD = cells[3];
        const CastRole role = MakeCastRole(columnD, scratch);
        if (role.cut)
            cutRoleRows.push_back(row);
        if (form == XmlForm::Profiler2Form) {
            out.Put(u"  <Actor>\r\n");
            const NameSpans names = PutNameLines(out, cells);
            if (!columnD.isEmpty()) {
                if (role.cut)
                    ReportCut(role, RowNameOf(out, names));
                out.Put(u"   <Role>");
                out.PutEscaped(role.text);
                out.Put(u"</Role>\r\n");
            }
            out.Put(u"  </Actor>\r\n");
        } else if (role.text == Sheets::Divider) {
            out.Put(u"   <Divider Caption=\"");
            const Span first = out.PutEscaped(cells[0]);
            out.Put(u"\"/>\r\n");
            // The names the line leaves out are escaped all the same, for their messages.
            const QString middle = EscapeXmlText(cells[1]), last = EscapeXmlText(cells[2]);
            if (role.cut)
                ReportCut(role, RowNameOf(out.View(first), middle, last));
        } else {
            out.Put(u"   <Actor FirstName=\"");
            const NameSpans names = PutNameAttributes(out, cells);
            out.Put(u"\" BirthYear=\"0\" Role=\"");
            if (role.cut)
                ReportCut(role, RowNameOf(out, names));
            out.PutEscaped(role.text);
            out.Put(u"\" CreditedAs=\"\" Voice=\"");
            out.Put(role.voice ? QStringView(u"True") : QStringView(u"False"));
            out.Put(u"\" Uncredited=\"");
            out.Put(role.uncredited ? QStringView(u"True") : QStringView(u"False"));
            out.Put(u"\"/>\r\n");
        }
    }

    static void ReportCut(const CastRole& role, const QString& rowName)
    {
        Languages::ShowLocalizedMessage(QStringLiteral("ShortenRole"), role.uncut.toString(), rowName);
    }
};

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

void WriteCrewRow(XmlOut& out, const QString* cells, const QHash<QString, QString>& creditTypes, XmlForm form)
{
    const QString& subtype = cells[3];
    const bool divider = subtype == Sheets::Divider;
    if (form == XmlForm::Profiler3Form && divider) {
        out.Put(u"   <Divider Caption=\"");
        out.PutEscaped(cells[0]);
        out.Put(u"\"/>\r\n");
        // The names the line leaves out are escaped all the same, for their messages.
        EscapeXmlText(cells[1]);
        EscapeXmlText(cells[2]);
        return;
    }

    NameSpans names;
    if (form == XmlForm::Profiler2Form) {
        out.Put(u"  <Credit>\r\n");
        names = PutNameLines(out, cells);
    } else {
        out.Put(u"   <Credit FirstName=\"");
        names = PutNameAttributes(out, cells);
        out.Put(u"\" BirthYear=\"0\" CreditType=\"");
    }

    QStringView type;
    if (subtype.isEmpty()) {
        Languages::ShowLocalizedMessage(QStringLiteral("MissingCredit"), RowNameOf(out, names));
    } else if (!divider) {
        if (const auto found = creditTypes.constFind(subtype); found != creditTypes.cend()) {
            type = *found;
            if (form == XmlForm::Profiler2Form) {
                out.Put(u"   <CreditType>");
                out.Put(type);
                out.Put(u"</CreditType>\r\n   <CreditSubtype>");
                out.Put(subtype);
                out.Put(u"</CreditSubtype>\r\n");
            }
        } else {
            Languages::ShowLocalizedMessage(QStringLiteral("InvalidCreditType"), RowNameOf(out, names), subtype);
        }
    }

    if (form == XmlForm::Profiler2Form) {
        out.Put(u"  </Credit>\r\n");
    } else {
        out.Put(type);
        // A typed subtype that is no credit subtype may hold "&", "<" or a quote: escaped, it still parses.
        out.Put(u"\" CreditSubtype=\"");
        out.PutEscaped(subtype);
        out.Put(u"\" CreditedAs=\"\"/>\r\n");
    }
}

void WriteCast(ExportTarget& target, const ExportOptions& options, XmlForm form, std::vector<int>& cutRoleRows)
{
    GridModel& cast = target.cast;
    if (options.exportResetsFlag)
        target.castChanged = false;
    // The merge compares trimmed names, so it needs the whole sheet trimmed first.
    bool trimOnTheWay = options.removeSpaces;
    if (form == XmlForm::Profiler2Form) {
        if (options.removeSpaces)
            TrimSheetSpaces(cast);
        trimOnTheWay = false;
        DuplicateMerge(cast, target.batchVoiceHandling && target.batchVoiceHandling());
    }

    XmlOut out(target.xmlBuffer, BufferEstimate(cast));
    const QLatin1StringView root(form == XmlForm::Profiler3Form ? CastInformationRoot : ActorInformationRoot);
    WriteHead(out, cast, form, root, u"Actors");
    CastWriter writer{out, form, cutRoleRows, {}};
    ForEachListRow(cast, trimOnTheWay, [&](const QString* cells, int row) { writer.Row(cells, row); });
    WriteTail(out, root, u"Actors");
}

void WriteCrew(ExportTarget& target, const ExportOptions& options, XmlForm form)
{
    GridModel& crew = target.crew;
    if (options.exportResetsFlag)
        target.crewChanged = false;
    // The duplicate pass compares trimmed rows. It runs before the head lines, which it cannot tell
    // apart from after: it shows no message.
    bool trimOnTheWay = options.removeSpaces;
    if (form == XmlForm::Profiler2Form) {
        if (options.removeSpaces)
            TrimSheetSpaces(crew);
        trimOnTheWay = false;
        CrewDuplicatePass(crew);
    }

    const QHash<QString, QString> creditTypes = CreditTypes(target.crewRoles);
    XmlOut out(target.xmlBuffer, BufferEstimate(crew));
    const QLatin1StringView root(form == XmlForm::Profiler3Form ? CrewInformationRoot : CreditInformationRoot);
    WriteHead(out, crew, form, root, u"Credits");
    ForEachListRow(crew, trimOnTheWay,
                   [&](const QString* cells, int) { WriteCrewRow(out, cells, creditTypes, form); });
    WriteTail(out, root, u"Credits");
}

} // namespace

QString RowName(const QString& first, const QString& middle, const QString& last)
{
    return RowNameOf(first, middle, last);
}

void ExportXml(ExportTarget& target, const ExportOptions& options)
{
    // The crew sheet too, so that its trims and deletions reach a view as one update.
    Grid::UpdateBatch castBatch(target.cast);
    Grid::UpdateBatch crewBatch(target.crew);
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
    TrimRowsFrom(sheet, FirstDataRow);
}

void DuplicateMerge(GridModel& cast, bool voiceHandling)
{
    // A row's duplicates are the rows below it with the same three names, up to the next row whose first
    // name is empty. So one pass over the list, with the people of the current stretch of rows in a hash,
    // finds every merge the row-by-row scan would, in the same order. A person's parts are looked up in
    // one hash of (person, part) and joined once at the end, so the cost follows the merged text.
    struct Person {
        int row;
        QString role;
        std::vector<QStringView> parts;  // filled when the first duplicate turns up
        int mergedWithRole = 0;
        bool merged = false;
    };
    struct PartKey {
        size_t person;
        QStringView part;
        bool operator==(const PartKey&) const = default;
    };
    struct PartHash {
        size_t operator()(const PartKey& key) const noexcept { return qHash(key.part, key.person); }
    };
    const int end = ListEnd(cast);
    std::vector<Person> people;
    people.reserve(size_t(end - FirstDataRow));
    std::vector<size_t> personOfRow(size_t(end + 1));
    std::vector<int> duplicates;
    StretchIndex stretch(cast, 3, end - FirstDataRow);
    // The texts the parts point into; a deque never moves what it holds.
    std::deque<QString> texts;
    std::unordered_set<PartKey, PartHash> known;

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
        const size_t who = personOfRow[size_t(*earlier)];
        Person& person = people[who];
        if (!person.merged) {
            // The first row's parts all stay, repeats among them too.
            ForEachPart(texts.emplace_back(MergeText(person.role, voiceHandling)), [&](QStringView part) {
                person.parts.push_back(part);
                known.insert({who, part});
            });
            person.merged = true;
        }
        if (!role.isEmpty()) {
            ForEachPart(texts.emplace_back(MergeText(std::move(role), voiceHandling)), [&](QStringView part) {
                if (known.insert({who, part}).second)
                    person.parts.push_back(part);
            });
            ++person.mergedWithRole;
        }
        duplicates.push_back(row);
    }

    std::vector<QStringView> ownParts;
    for (Person& person : people) {
        // Splitting at "/" and joining again gives the role back unless it begins with "/" (empty leading
        // parts are dropped by the join) or voice handling rewrites it.
        if (!person.merged && !voiceHandling && !person.role.startsWith(u'/'))
            continue;
        QString stripped;
        if (!person.merged) {
            stripped = MergeText(person.role, voiceHandling);
            ownParts.clear();
            ForEachPart(stripped, [&](QStringView part) { ownParts.push_back(part); });
        }
        const std::vector<QStringView>& parts = person.merged ? person.parts : ownParts;
        const QString joined = JoinParts(parts, voiceHandling);
        QString first = parts.front().toString();
        if (voiceHandling)
            AppendVoice(first);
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
