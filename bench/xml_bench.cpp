// The XML writer over full lists, and the cast sheet's order switch, beside the time to merely build a
// string as long as the writer's text.
#include "exchange/xml_writer.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "sheets/reference_tables.h"
#include "sheets/role_switch.h"
#include "sheets/sheet_model.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Times the text export of a full cast or crew list in the attribute and the element form, and the
// cast sheet's order switch. Lists holds the filled sheets, the flags and the output buffer; its
// Export hands them to the writer, and the benchmarks then read the text from the buffer. Each
// export has a floor run with the same flags, which rebuilds the finished text line by line.
constexpr int FullList = Sheets::LastDataRow - Sheets::FirstDataRow + 1;  // 9,997 rows

// The writer must not stop for a message box here: the lists below give none, and any would be a fault.
class NoPrompts : public Prompts::Backend {
public:
    // The destructor leaves no backend at all instead of the one set before, so only one of these
    // may live at a time, and it must outlive the exports it guards.
    NoPrompts() { Prompts::setBackend(this); }
    ~NoPrompts() override { Prompts::setBackend(nullptr); }
    int messageBox(const QString& text, int, const QString&) override
    {
        // Any returned answer would let the export go on and be timed as if nothing had happened.
        throw std::logic_error("unexpected message: " + text.toStdString());
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest&) override { return {}; }
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest&) override { return {}; }
    QAction* popupMenu(QMenu&, const QPoint&) override { return nullptr; }
    int runModal(QDialog&) override { return 0; }
};

const Grid::GridModel& CrewRoles()
{
    // Filled on the first call and kept to the end of the program, so the reference stays valid
    // for every caller.
    static Grid::GridModel* table = [] {
        auto* model = new Grid::GridModel(30, 8);
        Sheets::FillSheetCrewRoles(*model);
        return model;
    }();
    return *table;
}

void FillCast(Grid::GridModel& cast)
{
    cast.SetValue(1, 2, QStringLiteral("Tom & Jerry's Café"));
    cast.SetValue(1, 4, QStringLiteral("Original"));
    cast.SetValue(2, 4, QStringLiteral("2003-04-05"));
    std::vector<QStringList> rows;
    rows.reserve(FullList);
    for (int i = 0; i < FullList; ++i) {
        // A divider opens each block of 50 rows: i = 0, 50 and so on to 9950, which makes 200
        // dividers and 9,797 people.
        if (i % 50 == 0) {
            rows.push_back({QStringLiteral("Part %1").arg(i / 50), "", "", "Divider"});
            continue;
        }
        // The apostrophe, the ampersand and the accented letter give the writer characters to
        // treat specially. Row i = 21 gets a middle name and the "uncredited" role, i = 22 no
        // middle name and the "voice" role. The number in each name keeps every person to one row.
        rows.push_back({QStringLiteral("Firstname%1").arg(i), i % 3 ? QString() : QStringLiteral("M."),
                        QStringLiteral("O'Last%1").arg(i),
                        i % 7 ? QStringLiteral("Role number %1 (voice)").arg(i)
                              : QStringLiteral("Café owner & friend %1 (uncredited)").arg(i)});
    }
    cast.PutBlock(Sheets::FirstDataRow, 1, rows);
}

void FillCrew(Grid::GridModel& crew)
{
    crew.SetValue(1, 2, QStringLiteral("Tom & Jerry's Café"));
    const Grid::GridModel& roles = CrewRoles();
    std::vector<QStringList> rows;
    rows.reserve(FullList);
    for (int i = 0; i < FullList; ++i) {
        // Row 1 of the table is passed over and rows 2 to 29 are used in turn: i = 27 reads row
        // 29, i = 28 row 2 again.
        const QString subtype = roles.Value(2 + i % 28, 2);
        rows.push_back({QStringLiteral("Firstname%1").arg(i), i % 3 ? QString() : QStringLiteral("M."),
                        QStringLiteral("Lästname%1").arg(i), subtype, subtype});
    }
    crew.PutBlock(Sheets::FirstDataRow, 1, rows);
}

struct Lists {
    Grid::GridModel cast;
    Grid::GridModel crew;
    QString buffer;
    bool castChanged = false;
    bool crewChanged = false;
    bool roleSwitch = false;
    Lists()
    {
        FillCast(cast);
        FillCrew(crew);
    }
    void Export(bool castView, bool attribute)
    {
        // The target is made anew for each export, but works on this struct's own sheets and
        // buffer, so the text outlasts it.
        ImportExport::ExportTarget target{cast, crew, CrewRoles(), buffer, castChanged,
                                          crewChanged, roleSwitch, castView, [] { return false; }};
        ImportExport::ExportOptions options;
        options.profiler3Mode = attribute;
        ImportExport::ExportXml(target, options);
    }
};

void BM_Export(benchmark::State& state, bool castView, bool attribute)
{
    NoPrompts prompts;
    Lists lists;
    for (auto _ : state) {
        lists.Export(castView, attribute);
        benchmark::DoNotOptimize(lists.buffer.constData());
    }
    state.counters["chars"] = double(lists.buffer.size());
}

// The floor: appending the writer's own lines to an empty string, nothing else.
void BM_BuildStringOfTheSameLength(benchmark::State& state, bool castView, bool attribute)
{
    NoPrompts prompts;
    Lists lists;
    // One untimed export supplies the lines; the writer takes no part in the loop below.
    lists.Export(castView, attribute);
    const QStringList lines = lists.buffer.split(QStringLiteral("\r\n"));
    for (auto _ : state) {
        QString text;
        // Reserved inside the loop, so each pass pays for its own allocation.
        text.reserve(lists.buffer.size());
        for (const QString& line : lines) {
            text.append(line);
            text.append(u"\r\n");
        }
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["chars"] = double(lists.buffer.size());
}

// "Colorize Names" is on by default, so the switch repaints the name colours too.
void BM_RoleSwitchFullCast(benchmark::State& state)
{
    Lists lists;
    // The sheet is not refilled between passes, so each switch starts from the order the last one
    // left.
    for (auto _ : state)
        Sheets::RoleSwitchSub(lists.cast, lists.roleSwitch, true, QString(), true);
}

// Both orders through the writer: two switches and the attribute-form text.
void BM_ExportCastRoleFirst(benchmark::State& state)
{
    NoPrompts prompts;
    Lists lists;
    // Switched once before the timing starts. The export's own two switches cancel out, so every
    // pass finds the role first again.
    Sheets::RoleSwitchSub(lists.cast, lists.roleSwitch, true, QString(), false);
    for (auto _ : state)
        lists.Export(true, true);
}

} // namespace

// The two flags are castView and attribute. Each export stands next to its floor, so the two times
// can be read together.
BENCHMARK_CAPTURE(BM_Export, cast_attribute, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildStringOfTheSameLength, cast_attribute, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, cast_element, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildStringOfTheSameLength, cast_element, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, crew_attribute, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildStringOfTheSameLength, crew_attribute, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, crew_element, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildStringOfTheSameLength, crew_element, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoleSwitchFullCast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCastRoleFirst)->Unit(benchmark::kMillisecond);
