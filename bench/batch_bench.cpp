// The batch merge of a whole tree into one list (auto mode 3): 200 cast files in 10 folders, each file read,
// imported below the rows before it, then the whole list written once. The runs go over the sheets through
// a host of the reader and writer alone, the way the main window's host hands them its grids.
#include "exchange/batch_runs.h"
#include "exchange/xml_writer.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "platform/text_files.h"
#include "sheets/sheet_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace ImportExport;

namespace {

// Answers every box with Cancel and counts them: a run that asks anything did not merge as meant.
class CountingPrompts final : public Prompts::Backend {
public:
    int messages = 0;
    int messageBox(const QString&, int, const QString&) override { return ++messages, Prompts::vbCancel; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest&) override { return std::nullopt; }
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest&) override { return std::nullopt; }
    QAction* popupMenu(QMenu&, const QPoint&) override { return nullptr; }
    int runModal(QDialog&) override { return 0; }
};

class SheetsHost final : public BatchHost {
public:
    SheetsHost() : target_{cast_, crew_, roles_, buffer_, castChanged_, crewChanged_, roleSwitch_} {}

    bool AskSaveChanges(bool) override { return true; }
    void ShowList(bool cast) override { castActive_ = cast; }
    void ClearSheet() override
    {
        Grid::GridModel& sheet = castActive_ ? cast_ : crew_;
        sheet.SetValue(Sheets::DataArea, QString());
    }
    bool AppendTicked() override { return append_; }
    void SetAppend(bool ticked) override { append_ = ticked; }
    ImportResult LoadFile(const QString& path) override
    {
        buffer_ = TextFiles::ReadTextFile(path);
        ImportOptions options;
        options.append = append_;
        return ImportXml(target_, options, ImportHooks{});
    }
    bool EditorShown() override { return false; }
    void ShowGridView() override {}
    Grid::GridModel& Sheet(bool cast) override { return cast ? cast_ : crew_; }
    bool RoleSwitch() override { return false; }
    QString ExportList() override
    {
        ExportTarget target{target_, castActive_, {}};
        ExportOptions options;
        options.profiler3Mode = false;
        ExportXml(target, options);
        return buffer_;
    }
    bool SaveThroughDialog(const QString&, const QString&) override { return true; }
    void ClearChanged(bool cast) override { (cast ? castChanged_ : crewChanged_) = false; }

private:
    Grid::GridModel cast_, crew_, roles_;
    QString buffer_;
    bool castChanged_ = false, crewChanged_ = false, roleSwitch_ = false;
    bool castActive_ = true;
    bool append_ = false;
    ImportTarget target_;
};

QString CastFile(int file, int rows)
{
    QString text = QStringLiteral("<ActorInformation>\r\n <Title>Episode %1</Title>\r\n <Actors>\r\n").arg(file);
    for (int row = 0; row < rows; ++row)
        text += QStringLiteral("  <Actor>\r\n   <FirstName>Actor%1</FirstName>\r\n   <LastName>Of Episode %2</LastName>\r\n"
                               "   <Role>Role &amp; Part %1</Role>\r\n  </Actor>\r\n")
                    .arg(row)
                    .arg(file);
    return text + QStringLiteral(" </Actors>\r\n</ActorInformation>");
}

void BM_MergeTreeIntoOneList(benchmark::State& state)
{
    const int files = int(state.range(0));
    const int rows = int(state.range(1));
    QTemporaryDir tree;
    const QDir root(tree.path());
    for (int file = 0; file < files; ++file) {
        const QString folder = root.filePath(QStringLiteral("Season %1").arg(file / 20 + 1));
        QDir().mkpath(folder);
        TextFiles::WriteTextFile(QDir(folder).filePath(QStringLiteral("%1 - Episode.xml").arg(file, 3, 10, QChar(u'0'))),
                                 CastFile(file, rows));
    }
    BatchRun run;
    run.title = QStringLiteral("Complete Series");
    run.folder = tree.path();
    run.pattern = QStringLiteral("*.xml");
    const QString result = root.filePath(QStringLiteral("All.xml"));

    CountingPrompts prompts;
    Prompts::setBackend(&prompts);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(result);
        SheetsHost host;
        state.ResumeTiming();
        BatchRuns(host, run).StartAuto(3);
    }
    Prompts::setBackend(nullptr);

    // Every row of every file, whole: the grid holds 9,997 list rows, so the 200 x 50 case loses its last rows.
    const int expectedRows = std::min(files * rows, Sheets::LastDataRow - Sheets::FirstDataRow + 1);
    const QString text = TextFiles::ReadTextFile(result);
    if (text.count(QStringLiteral("<Actor>")) != expectedRows)
        state.SkipWithError("the result does not hold every row");
    state.counters["messages"] = benchmark::Counter(prompts.messages, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_MergeTreeIntoOneList)->Args({200, 50})->Args({200, 49})->Unit(benchmark::kMillisecond);
