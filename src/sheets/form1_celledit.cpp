// The main window's handlers of the grids' editing events: the lengths DVD Profiler accepts for typed
// entries, the caption that follows the title cell, the episode number shared by both sheets, the changed
// flags, and the line commands that only list rows allow.
#include "mainwindow/form1.h"

#include "languages/message_catalog.h"
#include "mainwindow/functions.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/numbers.h"
#include "sheets/sheet_model.h"

#include <QListWidget>

#include <optional>

namespace {

using Grid::GridModel;
using Grid::GridView;
using Grid::Range;

constexpr int NameLimit = 25;
constexpr int DividerCaptionLimit = 40;
constexpr int RoleLimit = 40;
constexpr int TitleLimit = 65;
constexpr int Profiler3TitleLimit = 100;
// The lengths of " (voice)" and " (uncredited)": a role keeps 40 characters of its own beside each suffix.
constexpr int VoiceAllowance = 8;
constexpr int UncreditedAllowance = 13;

// How long an entry may be, and the length the user is told of when it is cut: a role is told its own 40
// characters even where the suffixes let it keep more.
struct EntryLimit {
    int length;
    int told;
    bool role = false;
};

EntryLimit RoleLimitFor(const QString& value)
{
    int length = RoleLimit;
    if (value.contains(u"(voice)"))
        length += VoiceAllowance;
    if (value.contains(u"(uncredited)"))
        length += UncreditedAllowance;
    return {length, RoleLimit, true};
}

std::optional<EntryLimit> CastLimit(const GridModel& sheet, const Range& cell, bool roleSwitch, const QString& value)
{
    if (cell.Row() < Sheets::FirstDataRow)
        return std::nullopt;
    const Sheets::CastColumns columns = Sheets::CastColumnsOf(Sheets::CastOrderOf(roleSwitch));
    const int column = cell.Column();
    const bool roleCell = roleSwitch ? column == columns.role : column >= columns.role;
    if (roleCell)
        return RoleLimitFor(value);
    if (column < columns.firstName || column > columns.lastName)
        return std::nullopt;
    if (column == columns.firstName && Sheets::DividerRow(sheet, cell.Row(), columns.role))
        return EntryLimit{DividerCaptionLimit, DividerCaptionLimit};
    return EntryLimit{NameLimit, NameLimit};
}

std::optional<EntryLimit> CrewLimit(const Range& cell)
{
    const Sheets::CastColumns& columns = Sheets::CrewNameColumns;
    if (cell.Row() >= Sheets::FirstDataRow && cell.Column() >= columns.firstName && cell.Column() <= columns.lastName)
        return EntryLimit{NameLimit, NameLimit};
    return std::nullopt;
}

// Cuts an entry over its limit and tells the user so; true when it was cut. A cut never splits a character
// that takes two UTF-16 units.
bool ShortenEntry(QString& value, const EntryLimit& limit)
{
    if (value.size() <= limit.length)
        return false;
    Languages::ShowLocalizedMessage(QStringLiteral("ShortenEntry"), QString::number(limit.told));
    qsizetype keep = limit.length;
    if (keep > 0 && value.at(keep - 1).isHighSurrogate())
        --keep;
    value.truncate(keep);
    return true;
}

void DropTrailingBlanks(QString& value)
{
    qsizetype end = value.size();
    while (end > 0 && value.at(end - 1) == u' ')
        --end;
    value.truncate(end);
}

// Starting to edit a cell that holds the episode number raises it by one; B2 itself is such a cell. A B2
// that is not a number stays as it is.
void RaiseEpisodeNumber(GridModel& sheet, const QString& startedValue)
{
    const QString episode = sheet.Value(Sheets::EpisodeNoCell);
    if (episode.isEmpty() || episode != startedValue)
        return;
    const std::optional<double> number = Numbers::TextToNumber(episode);
    if (!number)
        return;
    sheet.SetValue(Sheets::EpisodeNoCell, QString::number(*number + 1, 'g', 15));
}

void CopyEpisodeNumber(const GridView& from, GridView& to)
{
    to.Model().SetValue(Sheets::EpisodeNoCell, from.Model().Value(Sheets::EpisodeNoCell));
}

// The end of an edit in either sheet; the value is stored as this leaves it.
void EndSheetEdit(Form1& form, bool cast, bool accept, QString& value)
{
    GridView& sheet = cast ? *form.SheetCast : *form.SheetCrew;
    const Range cell = sheet.ActiveCell();
    DropTrailingBlanks(value);

    const std::optional<EntryLimit> limit =
        cast ? CastLimit(sheet.Model(), cell, form.shared.RoleSwitch, value) : CrewLimit(cell);
    if (limit && ShortenEntry(value, *limit) && limit->role)
        sheet.Model().SetFontColor(cell, 0);

    if (cell == Sheets::TitleCell) {
        const int titleLimit = cast && form.mProfiler3Mode->isChecked() ? Profiler3TitleLimit : TitleLimit;
        ShortenEntry(value, {titleLimit, titleLimit});
        // An abandoned edit leaves the title cell as it was, and the caption with it.
        if (accept) {
            if (!value.isEmpty())
                form.setWindowTitle(value);
            else
                functions::ApplyWindowTitle(form);
        }
    }

    (cast ? form.shared.CastChanged : form.shared.CrewChanged) = true;
    form.ColorNames(form.menu_colornames->isChecked());
}

} // namespace

void Form1::WireSheetEdits()
{
    SheetCast->StartEdit = [this](const Grid::Range& cell, const QString& value, bool& cancel) {
        SheetCast_StartEdit(cell, value, cancel);
    };
    SheetCrew->StartEdit = [this](const Grid::Range& cell, const QString& value, bool& cancel) {
        SheetCrew_StartEdit(cell, value, cancel);
    };
    SheetCast->EndEdit = [this](bool accept, QString& value, bool&) { SheetCast_EndEdit(accept, value); };
    SheetCrew->EndEdit = [this](bool accept, QString& value, bool&) { SheetCrew_EndEdit(accept, value); };
    SheetCast->GotFocus = [this] { SheetCast_GotFocus(); };
    SheetCrew->GotFocus = [this] { SheetCrew_GotFocus(); };
    SheetCrew->LostFocus = [this] { SheetCrew_LostFocus(); };
    SheetCast->SelectionChanging = [this](const Grid::Range& range) { SheetCast_SelectionChanging(range); };
    SheetCrew->SelectionChanging = [this](const Grid::Range& range) { SheetCrew_SelectionChanging(range); };
}

void Form1::SheetCast_StartEdit(const Grid::Range&, const QString& initialValue, bool&)
{
    RaiseEpisodeNumber(SheetCast->Model(), initialValue);
}

void Form1::SheetCrew_StartEdit(const Grid::Range& cell, const QString& initialValue, bool& cancel)
{
    RaiseEpisodeNumber(SheetCrew->Model(), initialValue);
    // The localized credit type is shown, not exchanged.
    if (cell.Column() > Sheets::CreditSubtypeColumn)
        cancel = true;
}

void Form1::SheetCast_EndEdit(bool accept, QString& finalValue) { EndSheetEdit(*this, true, accept, finalValue); }
void Form1::SheetCrew_EndEdit(bool accept, QString& finalValue) { EndSheetEdit(*this, false, accept, finalValue); }

void Form1::SheetCast_GotFocus()
{
    // The other grid's open cell ends first, as its losing the focus would: an episode number still being
    // typed there is the one to copy.
    SheetCrew->CommitEdit();
    if (!SheetCast->isHidden())
        Change2Cast();
    CopyEpisodeNumber(*SheetCrew, *SheetCast);
}

void Form1::SheetCrew_GotFocus()
{
    SheetCast->CommitEdit();
    if (!SheetCrew->isHidden())
        Change2Crew();
    CopyEpisodeNumber(*SheetCast, *SheetCrew);
}

void Form1::SheetCrew_LostFocus()
{
    list_crewrolescontext->hide();
}

void Form1::SheetCast_SelectionChanging(const Grid::Range& newSelection)
{
    EditMenu(newSelection.Row() > Sheets::ColumnHeaderRow);
}

void Form1::SheetCrew_SelectionChanging(const Grid::Range& newSelection)
{
    EditMenu(newSelection.Row() > Sheets::ColumnHeaderRow);
    list_crewrolescontext->hide();
}
