/*
 * Settles what a typed cast or crew entry becomes before it is stored. CastEntry and CrewEntry
 * pick the limit by cell; Shorten drops trailing blanks, cuts, and reports a cut in the
 * TypedEntry, leaving the message and the storing to the caller. A cell without a limit takes a
 * text of any length. The remaining functions serve the caption, the shared episode number and the
 * crew sheet's read-only columns.
 */
#include "sheets/cell_rules.h"


namespace Sheets {

namespace {

using Grid::GridModel;
using Grid::Range;

constexpr int NameLimit = 25;
constexpr int DividerCaptionLimit = 40;
constexpr int RoleLimit = 40;
constexpr int PlainTitleLimit = 65;
constexpr int Profiler3TitleLimit = 100;
// The lengths of " (voice)" and " (uncredited)": a role keeps 40 characters of its own beside each suffix.
constexpr int VoiceAllowance = 8;
constexpr int UncreditedAllowance = 13;

// How long an entry may be, and the length the user is told of when it is cut.
struct EntryLimit {
    int length;
    int told;
    bool role = false;
};

// The suffix may stand anywhere in the text, in exactly this letter case. A role with both may run
// to 40 + 8 + 13 = 61 characters, and the user is still told 40.
EntryLimit RoleLimitFor(const QString& value)
{
    int length = RoleLimit;
    if (value.contains(u"(voice)"))
        length += VoiceAllowance;
    if (value.contains(u"(uncredited)"))
        length += UncreditedAllowance;
    return {length, RoleLimit, true};
}

QString WithoutTrailingBlanks(const QString& value)
{
    qsizetype end = value.size();
    while (end > 0 && value.at(end - 1) == u' ')
        --end;
    return value.left(end);
}

// True when the value was cut.
bool Cut(QString& value, int length)
{
    if (value.size() <= length)
        return false;
    qsizetype keep = length;
    // At a limit of 25, a high surrogate at index 24 has its partner at index 25, so only 24 units
    // stay.
    if (keep > 0 && value.at(keep - 1).isHighSurrogate())
        --keep;
    value.truncate(keep);
    return true;
}

TypedEntry Shorten(const QString& typed, const std::optional<EntryLimit>& limit)
{
    TypedEntry entry;
    entry.value = WithoutTrailingBlanks(typed);
    // The blanks are gone by now, so 25 letters and a blank fit a name cell without a message.
    if (limit && Cut(entry.value, limit->length)) {
        entry.toldLimit = limit->told;
        entry.plainFont = limit->role;
    }
    return entry;
}

std::optional<EntryLimit> CastEntryLimit(const GridModel& cast, const Range& cell, bool roleSwitch, const QString& value)
{
    if (cell.Row() < FirstDataRow)
        return std::nullopt;
    const CastColumns columns = CastColumnsOf(CastOrderOf(roleSwitch));
    const int column = cell.Column();
    // Without the role switch, the columns right of the role count as role cells too.
    const bool roleCell = roleSwitch ? column == columns.role : column >= columns.role;
    if (roleCell)
        return RoleLimitFor(value);
    if (column < columns.firstName || column > columns.lastName)
        return std::nullopt;
    // A divider row gets the longer limit only in its first-name cell; its other name cells keep
    // 25.
    if (column == columns.firstName && DividerRow(cast, cell.Row(), columns.role))
        return EntryLimit{DividerCaptionLimit, DividerCaptionLimit};
    return EntryLimit{NameLimit, NameLimit};
}

std::optional<EntryLimit> CrewEntryLimit(const Range& cell)
{
    const CastColumns& columns = CrewNameColumns;
    if (cell.Row() >= FirstDataRow && cell.Column() >= columns.firstName && cell.Column() <= columns.lastName)
        return EntryLimit{NameLimit, NameLimit};
    return std::nullopt;
}

int TitleLimit(bool cast, bool profiler3)
{
    return cast && profiler3 ? Profiler3TitleLimit : PlainTitleLimit;
}

} // namespace

TypedEntry CastEntry(const GridModel& cast, const Range& cell, const QString& typed, bool roleSwitch, bool profiler3)
{
    const QString value = WithoutTrailingBlanks(typed);
    if (cell == TitleCell) {
        const int limit = TitleLimit(true, profiler3);
        return Shorten(value, EntryLimit{limit, limit});
    }
    return Shorten(value, CastEntryLimit(cast, cell, roleSwitch, value));
}

TypedEntry CrewEntry(const Range& cell, const QString& typed)
{
    if (cell == TitleCell) {
        const int limit = TitleLimit(false, false);
        return Shorten(typed, EntryLimit{limit, limit});
    }
    return Shorten(typed, CrewEntryLimit(cell));
}

QString CaptionForTitle(const QString& title, const QString& defaultWindowTitle)
{
    return title.isEmpty() ? defaultWindowTitle : title;
}

void RaiseEpisodeNumber(GridModel& sheet, const QString& startedValue)
{
    const QString episode = sheet.Value(EpisodeNoCell);
    // The texts are compared, so a cell that merely shows the same number raises it too. With no
    // episode number set, an edit begun in an empty cell would match, hence the first test.
    if (!episode.isEmpty() && episode == startedValue)
        StepEpisodeNumber(sheet);
}

void CopyEpisodeNumber(const GridModel& from, GridModel& to)
{
    to.SetValue(EpisodeNoCell, from.Value(EpisodeNoCell));
}

bool CrewCellEditable(const Range& cell)
{
    return cell.Column() <= CreditSubtypeColumn;
}

} // namespace Sheets
