// The list tools on a full cast list of 9,997 rows (rows 4 to 10000): the name sort, the name colouring of
// both sheets and a move of the whole list by one row. Each must stay well under 20 ms.
#include "platform/grid_model.h"
#include "sheets/name_colors.h"
#include "sheets/row_commands.h"
#include "sheets/sheet_model.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ListRows = Sheets::LastDataRow - Sheets::FirstDataRow + 1;

// First, middle and last names in a scrambled order with many equal last names, and a role.
std::vector<QStringList> FullCastList()
{
    std::vector<QStringList> rows;
    rows.reserve(ListRows);
    for (int i = 0; i < ListRows; ++i) {
        const int key = (i * 7919) % ListRows;
        rows.push_back({QStringLiteral("First%1").arg(key % 97), i % 3 ? QString() : QStringLiteral("M%1").arg(key % 7),
                        QStringLiteral("Last%1").arg(key % 400), QStringLiteral("Role of %1").arg(i)});
    }
    return rows;
}

void BM_SortFullListByNames(benchmark::State& state)
{
    const std::vector<QStringList> rows = FullCastList();
    Grid::GridModel cast;
    const Grid::Range list = Grid::Range::Block(Sheets::FirstDataRow, 1, Sheets::LastDataRow, 4);
    for (auto _ : state) {
        state.PauseTiming();
        cast.PutBlock(Sheets::FirstDataRow, 1, rows);
        state.ResumeTiming();
        if (!Sheets::SortByNames(cast, list, Sheets::NameFirstOrder))
            state.SkipWithError("sort refused");
    }
    if (cast.Value(Sheets::FirstDataRow, 3) != u"Last0")
        state.SkipWithError("not sorted by last name");
}

void BM_ColorNamesOfBothSheets(benchmark::State& state)
{
    Grid::GridModel cast, crew;
    cast.PutBlock(Sheets::FirstDataRow, 1, FullCastList());
    crew.PutBlock(Sheets::FirstDataRow, 1, FullCastList());
    bool enable = true;
    for (auto _ : state) {
        Sheets::ColorCrewNames(crew, enable);
        Sheets::ColorCastNames(cast, enable, Sheets::RoleFirstOrder);
        enable = !enable;
    }
    Sheets::ColorCastNames(cast, true, Sheets::RoleFirstOrder);
    if (cast.FontColorIndex(Sheets::LastDataRow, 4) != Sheets::NameColors.lastName)
        state.SkipWithError("not coloured");
}

// All rows but the last move down by one, so the last crosses over the whole list.
void BM_MoveDownTheWholeList(benchmark::State& state)
{
    Grid::GridModel cast;
    cast.PutBlock(Sheets::FirstDataRow, 1, FullCastList());
    const Grid::Range block = Grid::Range::Block(Sheets::FirstDataRow, 1, Sheets::LastDataRow - 1, 1);
    QString last;
    for (auto _ : state) {
        state.PauseTiming();
        // The row that crossed over last time back to the bottom.
        cast.MoveRows(Sheets::FirstDataRow, 1, ListRows - 1);
        last = cast.Value(Sheets::LastDataRow, 1);
        state.ResumeTiming();
        if (!Sheets::MoveLines(cast, block, 1, 1))
            state.SkipWithError("move refused");
    }
    if (cast.Value(Sheets::FirstDataRow, 1) != last)
        state.SkipWithError("the last row did not cross over");
}

} // namespace

BENCHMARK(BM_SortFullListByNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorNamesOfBothSheets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDownTheWholeList)->Unit(benchmark::kMillisecond);
