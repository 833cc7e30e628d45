/*
 * Edits the role cells of the selected cast rows. AppendRoleSuffix and SetRoleText share one row
 * walk, which picks the rows and finds the role column from the sheet's column order, and differ
 * only in what they write to each row. The marker texts come from a table indexed by RoleSuffix.
 */
#include "sheets/role_suffix.h"

#include "languages/language.h"

#include <algorithm>
#include <array>

namespace Sheets {

using Grid::Range;

namespace {

// Indexed by the enum value, so the entries must stand in the order of RoleSuffix.
constexpr std::array<RoleSuffixText, 7> kSuffixes = {{
    {u"(uncredited)", u" (uncredited)"},
    {u"(voice)", u" (voice)"},
    {u"(puppeteer)", u" (puppeteer)"},
    {u"(dt. Stimme)", u" (dt. Stimme)"},
    {u"(stem)", u" (stem)"},
    {u"(dobragem)", u" (dobragem)"},
    {u"(double)", u" (double)"},
}};

template <typename F> int ForEachSelectedActor(const Grid::GridModel& cast, const Range& selection,
                                               CastColumnOrder order, F&& visit)
{
    if (!selection.IsValid())
        return 0;
    const CastColumns columns = CastColumnsOf(order);
    int visited = 0;
    // A whole-column selection is cut to the data rows, and a sheet with fewer rows ends the walk
    // earlier. A selection wholly above the list leaves last below the first row, so nothing is
    // visited.
    const int last = std::min(selection.bottom, std::min(cast.RowCount(), LastDataRow));
    for (int row = std::max(selection.top, FirstDataRow); row <= last; ++row) {
        if (NamesEmpty(cast, row, columns) || DividerRow(cast, row, columns.role))
            continue;
        visit(row, columns.role);
        ++visited;
    }
    return visited;
}

} // namespace

RoleSuffixText TextOf(RoleSuffix suffix)
{
    return kSuffixes[static_cast<size_t>(suffix)];
}

std::optional<RoleSuffix> LocalVoiceSuffix(QStringView language)
{
    using namespace Languages;
    if (language == LanguageName(LangGerman))
        return RoleSuffix::VoiceGerman;
    if (language == LanguageName(LangDutch))
        return RoleSuffix::VoiceDutch;
    if (language == LanguageName(LangPortuguese))
        return RoleSuffix::VoicePortuguese;
    if (language == LanguageName(LangBrazilPortuguese))
        return RoleSuffix::VoiceBrazilPortuguese;
    // Any other name, English or unknown, has no local marker.
    return std::nullopt;
}

int AppendRoleSuffix(Grid::GridModel& cast, const Range& selection, CastColumnOrder order, const QString& contained,
                     const QString& appended)
{
    Grid::UpdateBatch batch(cast);
    return ForEachSelectedActor(cast, selection, order, [&](int row, int roleColumn) {
        const QString role = cast.Value(row, roleColumn);
        // The test text lacks the leading blank, so "Bob(voice)" counts as marked as well. "Bob"
        // becomes "Bob (voice)", and a second run leaves it alone.
        if (!role.contains(contained, Qt::CaseSensitive))
            cast.SetValue(row, roleColumn, role + appended);
    });
}

// Replaces the whole cell, so a suffix appended earlier is lost.
int SetRoleText(Grid::GridModel& cast, const Range& selection, CastColumnOrder order, const QString& role)
{
    Grid::UpdateBatch batch(cast);
    return ForEachSelectedActor(cast, selection, order,
                                [&](int row, int roleColumn) { cast.SetValue(row, roleColumn, role); });
}

} // namespace Sheets
