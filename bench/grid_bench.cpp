// Bulk operations on a full list of 9,997 rows (rows 4 to 10000, columns A to E), each one model update.
#include "platform/grid_model.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times four bulk operations of the grid model and, for all but the search, reports how many
// dataChanged signals each one raised. FullList builds the rows before the timed loops start, and
// an UpdateCounter attached to the model counts the signals for the report.
constexpr int FirstRow = 4;
constexpr int ListRows = 9997;
constexpr int Columns = 5;

std::vector<QStringList> FullList()
{
    std::vector<QStringList> rows;
    rows.reserve(ListRows);
    for (int i = 0; i < ListRows; ++i) {
        // Names in a scrambled order, so that the sort has work to do.
        const int key = (i * 7919) % ListRows;
        // 7919 and 9997 share no factor, so each key from 0 to 9996 comes once: row 0 gets 0, row
        // 1 gets 7919, row 2 gets 5841. Taking key % 500 leaves 500 last names, so the sort meets
        // many ties.
        rows.push_back({QStringLiteral("First%1").arg(key), QStringLiteral("M"), QStringLiteral("Last%1").arg(key % 500),
                        QStringLiteral("Role of %1").arg(i), QStringLiteral("Rôle %1").arg(i)});
    }
    return rows;
}

// Counts the model's change notifications: one per bulk operation means one repaint of the grid.
struct UpdateCounter {
    explicit UpdateCounter(Grid::GridModel& model)
    {
        // Without a context object the connection lasts as long as the model, so the model must
        // not change after the counter is gone.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] { ++count; });
    }
    void Report(benchmark::State& state, long long operations) const
    {
        state.counters["updates_per_op"] = static_cast<double>(count) / std::max(1LL, operations);
    }
    long long count = 0;
};

void BM_PutAllCells(benchmark::State& state)
{
    const std::vector<QStringList> rows = FullList();
    Grid::GridModel model;
    UpdateCounter updates(model);
    for (auto _ : state)
        model.PutBlock(FirstRow, 1, rows);
    updates.Report(state, state.iterations());
}

void BM_SortAllRowsByOneColumn(benchmark::State& state)
{
    const std::vector<QStringList> rows = FullList();
    Grid::GridModel model;
    UpdateCounter updates(model);
    qsizetype sorts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A list already sorted would leave the next pass little to do, so the scrambled rows go
        // back first, untimed.
        model.PutBlock(FirstRow, 1, rows);
        updates.count = 0;
        state.ResumeTiming();
        model.SortRows(FirstRow, FirstRow + ListRows - 1, 3);
        ++sorts;
    }
    updates.Report(state, 1);  // of the last sort
    benchmark::DoNotOptimize(sorts);
}

void BM_FindTextInTheLastRow(benchmark::State& state)
{
    Grid::GridModel model;
    model.PutBlock(FirstRow, 1, FullList());
    model.SetValue(10000, Columns, QStringLiteral("needle"));
    for (auto _ : state) {
        // The cell holds the word in lower case, so the check passes only if the search ignores
        // case.
        auto found = model.Find(QStringLiteral("NEEDLE"), 1, 2, false);
        benchmark::DoNotOptimize(found);
        if (!found || found->Row() != 10000)
            state.SkipWithError("not found in the last row");
    }
}

void BM_InsertRowAtRow4(benchmark::State& state)
{
    Grid::GridModel model;
    model.PutBlock(FirstRow, 1, FullList());
    // Attached after the fill, so that only the inserts count.
    UpdateCounter updates(model);
    for (auto _ : state)
        model.InsertRows(FirstRow, 1);
    updates.Report(state, state.iterations());
}

} // namespace

BENCHMARK(BM_PutAllCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortAllRowsByOneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTextInTheLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRowAtRow4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes its own flags out of argv; anything left over is unknown and ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
