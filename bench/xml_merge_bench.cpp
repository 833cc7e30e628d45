// The element form's duplicate merge at its worst: one person on every row of a full list, every role
// different, so one role holds every part. Beside it, the time to build a string of the merged role's length.
#include "exchange/xml_writer.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "sheets/sheet_model.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int FullList = Sheets::LastDataRow - Sheets::FirstDataRow + 1;  // 9,997 rows

// The merge shows one MergeRoles box for the one person; any other box would be a fault.
class OkPrompts : public Prompts::Backend {
public:
    OkPrompts() { Prompts::setBackend(this); }
    ~OkPrompts() override { Prompts::setBackend(nullptr); }
    int messageBox(const QString& text, int, const QString& title) override
    {
        if (title != u"Merge of roles")
            throw std::logic_error("unexpected message: " + text.toStdString());
        return Prompts::vbOK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest&) override { return {}; }
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest&) override { return {}; }
    QAction* popupMenu(QMenu&, const QPoint&) override { return nullptr; }
    int runModal(QDialog&) override { return 0; }
};

// Roles that share a long beginning, so that comparing two of them reads most of both; the number
// at the end makes each one different. repeat 2 gives roles about twice as long.
std::vector<QStringList> OnePersonOnEveryRow(int repeat)
{
    std::vector<QStringList> rows;
    rows.reserve(FullList);
    for (int i = 0; i < FullList; ++i) {
        const QString role = QStringLiteral("Passenger on the night train no. ").repeated(repeat)
            + QString::number(10000 + i);
        rows.push_back({QStringLiteral("Ann"), QStringLiteral("M."), QStringLiteral("Lee"), role});
    }
    return rows;
}

void BM_MergeOnePersonOnEveryRow(benchmark::State& state)
{
    OkPrompts prompts;
    const std::vector<QStringList> rows = OnePersonOnEveryRow(int(state.range(0)));
    qsizetype merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Grid::GridModel cast;
        cast.PutBlock(Sheets::FirstDataRow, 1, rows);
        state.ResumeTiming();
        ImportExport::DuplicateMerge(cast, false);
        merged = cast.Value(Sheets::FirstDataRow, 4).size();
        if (!cast.Value(Sheets::FirstDataRow + 1, 1).isEmpty())
            state.SkipWithError("the duplicates were not deleted");
    }
    state.counters["chars"] = double(merged);
}

// The floor: the merged role built once from its parts, into a string sized once.
void BM_BuildMergedRoleOfTheSameLength(benchmark::State& state)
{
    const std::vector<QStringList> rows = OnePersonOnEveryRow(int(state.range(0)));
    qsizetype length = 0;
    for (const QStringList& row : rows)
        length += row[3].size() + 1;
    for (auto _ : state) {
        QString joined;
        joined.reserve(length);
        for (const QStringList& row : rows) {
            if (!joined.isEmpty())
                joined.append(u'/');
            joined.append(row[3]);
        }
        benchmark::DoNotOptimize(joined.constData());
    }
    state.counters["chars"] = double(length - 1);
}

} // namespace

BENCHMARK(BM_MergeOnePersonOnEveryRow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMergedRoleOfTheSameLength)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
