// The batch runs over real folder trees, through a real main window: which files go into which result,
// in what order, and what happens to files that cannot be read or written.
#include "batch_test_support.h"

#include "exchange/batch_runs.h"
#include "exchange_test_support.h"
#include "common/file_size_limit.h"
#include "mainwindow/form1.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/text_editor_box.h"
#include "sheets/sheet_model.h"

#include "../mainwindow/form1_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <gtest/gtest.h>

using namespace ImportExport;

namespace {

// Title of the box the writer shows when it merges the roles of an actor; tests compare it with
// the titles that were really shown.
const QString kMergeAnn = QStringLiteral("Merge of roles");

// Describes a run over one folder with All.xml as the result name. The entries are left empty,
// which is enough for the auto modes since they find their files in the folder; a manual run needs
// the caller to fill them in.
BatchRun RunIn(const QString& folder, bool castMode = true)
{
    BatchRun run;
    run.castMode = castMode;
    run.title = QStringLiteral("Season 1");
    run.nameAllXml = true;
    run.folder = folder;
    run.pattern = QStringLiteral("*.xml");
    return run;
}

// File dialogs are passed over here, because ShownMessages keeps message boxes alone. An empty
// list therefore means that no box came up, not that nothing was asked.
QStringList MessageTitles(const ScriptedPrompts& prompts)
{
    QStringList titles;
    for (const ShownMessage& m : ShownMessages(prompts))
        titles.append(m.title);
    return titles;
}

} // namespace

// Each file is asked about with all four combinations of the two flags, so a file of the wrong
// list, a damaged file and a missing file have to be told apart from a good one.
TEST(BatchFiles, IsCastCrewFileTellsTheElementFormOfEachList)
{
    QTemporaryDir dir;
    // Only the first two rows may pass. An opening tag without its closing tag, tags in another
    // letter case and the attribute form's CastInformation are all refused, so a check that merely
    // looks for a familiar word would fail here.
    const struct {
        const char* name;
        QByteArray text;  // empty: no such file
        bool cast;
        bool crew;
    } files[] = {
        {"cast", "<ActorInformation><Actors/></ActorInformation>", true, false},
        {"crew", "<CreditInformation><Credits/></CreditInformation>", false, true},
        {"start tag only", "<ActorInformation><Actors/>", false, false},
        {"wrong case", "<actorinformation></actorinformation><CREDITINFORMATION></CREDITINFORMATION>", false, false},
        {"attribute form", "<CastInformation><Actors/></CastInformation>", false, false},
        {"missing", "", false, false},
    };
    for (const auto& f : files) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(f.name));
        // With no text the file is not created, and the calls below get a path where nothing
        // exists. The expected answer is a plain false.
        if (!f.text.isEmpty())
            WriteBytes(path, f.text);
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IsCastCrewFile(path, true, false), f.cast);
        EXPECT_EQ(IsCastCrewFile(path, false, true), f.crew);
        // With both flags set either list is good enough, and with neither set even a valid file
        // is refused.
        EXPECT_EQ(IsCastCrewFile(path, true, true), f.cast || f.crew);
        EXPECT_FALSE(IsCastCrewFile(path, false, false));
    }
}

TEST(BatchFiles, ListingsSortInAnyLetterCaseAndLeaveOutHiddenEntriesAndLinks)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    // The names mix letter cases, and .hidden.xml would match the pattern if hidden files counted.
    for (const char* name : {"b.xml", "A.XML", "c.txt", ".hidden.xml", "d.Xml"})
        WriteBytes(root.filePath(QString::fromLatin1(name)), "x");
    for (const char* name : {"beta", "Alpha", ".git"})
        root.mkdir(QString::fromLatin1(name));
    // The link points back at the folder that holds it. If ListSubfolders returned it, a walk
    // through the whole tree would enter the same folder again and again.
    QFile::link(root.path(), root.filePath(QStringLiteral("loop")));

    EXPECT_EQ(ListFolderFiles(root.path(), QStringLiteral("*.xml")),
              QStringList({"A.XML", "b.xml", "d.Xml"}));
    // Several patterns may be given, split at the semicolon, and the blank after it does not
    // matter. The result is one sorted list and not one group per pattern: b.xml comes first
    // although *.txt is named first.
    EXPECT_EQ(ListFolderFiles(root.path(), QStringLiteral("*.txt; b*")), QStringList({"b.xml", "c.txt"}));
    // A pattern made of nothing but the separator selects no file; it does not fall back to all
    // files.
    EXPECT_EQ(ListFolderFiles(root.path(), QStringLiteral(";")), QStringList());
    // Subfolders come back as full paths, whereas ListFolderFiles gives bare names that the caller
    // must join to the folder.
    EXPECT_EQ(ListSubfolders(root.path()), QStringList({root.filePath("Alpha"), root.filePath("beta")}));
}

TEST(BatchFiles, CombinedFileNameAndEpisodeDivider)
{
    // Without a title there is nothing to build a name from, so the fixed name is used even with
    // the flag off. With the flag on, the title is ignored.
    EXPECT_EQ(CombinedFileName(QString(), false), u"All.xml");
    EXPECT_EQ(CombinedFileName(QStringLiteral("Season: 1?"), true), u"All.xml");
    // Characters a file name cannot hold are replaced or dropped: in "Season: 1?" the colon turns
    // into " -" and the question mark goes, which gives "Season - 1.xml".
    EXPECT_EQ(CombinedFileName(QStringLiteral("Season: 1?"), false), u"Season - 1.xml");

    // Either column order: the name columns decide which row is free, the first-name column takes the text.
    for (const bool roleFirst : {false, true}) {
        SCOPED_TRACE(roleFirst);
        Grid::GridModel cast;
        const Sheets::CastColumns columns = Sheets::CastColumnsOf(Sheets::CastOrderOf(roleFirst));
        // Row 4 has a last name and so is taken. Row 5 holds a role but no name and still counts
        // as free, so the divider has to land there.
        cast.SetValue(4, columns.lastName, QStringLiteral("Lee"));
        cast.SetValue(5, columns.role, QStringLiteral("Role without a name"));
        ASSERT_TRUE(PutEpisodeDivider(cast, roleFirst, QStringLiteral("07 - Name.xml")));
        // The number is the leading part of the file name: "07 - Name.xml" gives Episode 07, with
        // its zero kept.
        EXPECT_EQ(cast.Value(5, columns.firstName), u"---- Episode 07 ----");
        EXPECT_EQ(cast.Value(5, columns.role), u"Role without a name");
        EXPECT_TRUE(cast.Value(4, columns.firstName).isEmpty());
    }
}

// One auto run over a fresh copy of the tree fixture. Paths in the tree are relative to its root,
// and the expected names are looked up by ExpectedBytes. A file listed as untouched must not exist
// after the run, which works because the fixture is checked for results the run itself creates.
struct FolderRunCase {
    const char* name;
    int mode;
    bool castMode;
    bool roleFirst;
    int merges;  // "Merge of roles" boxes the writer shows
    std::vector<std::pair<QString, QString>> results;  // file in the tree, expected file
    std::vector<QString> untouched;                    // files that must not be written
};

// Lets the test framework print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FolderRunCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchFolderRuns : public ::testing::TestWithParam<FolderRunCase> {};

// Runs one mode from a freshly opened main window and compares the results as bytes, so line ends
// and encoding count too. The checks after the files make sure the run puts the window back: the
// append box, the changed flag and the column order.
TEST_P(BatchFolderRuns, WriteEachResultByteForByte)
{
    const FolderRunCase& c = GetParam();
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("tree"));
    // The columns are switched before the run. The role-first cases expect the same files as their
    // name-first twins, so the column order on screen must not leak into a result.
    if (c.roleFirst) {
        form->menu_roleswitch_Click();
        ASSERT_TRUE(form->shared.RoleSwitch);
    }
    // The answers have to be queued before the run, since the boxes come up while StartAuto is
    // still working.
    AnswerOk(env.prompts, c.merges);

    TestBatchHost host(*form);
    const BatchOutcome outcome = BatchRuns(host, RunIn(tree.path(), c.castMode)).StartAuto(c.mode);

    EXPECT_FALSE(outcome.writeLost);
    for (const auto& [file, expected] : c.results)
        EXPECT_EQ(FileBytes(tree.path(file)), ExpectedBytes(expected)) << file.toStdString();
    for (const QString& file : c.untouched)
        EXPECT_FALSE(QFile::exists(tree.path(file))) << file.toStdString();
    // The whole list of titles is compared. One merge gives exactly one title and a crew run gives
    // none, so an extra overwrite question or error box fails the case as well.
    EXPECT_EQ(MessageTitles(env.prompts), QStringList(c.merges, kMergeAnn));
    EXPECT_FALSE(form->check_append->isChecked());
    // The combined list was written to disk, so the list the run worked in must not count as
    // unsaved afterwards.
    EXPECT_FALSE(c.castMode ? form->shared.CastChanged : form->shared.CrewChanged);
    EXPECT_EQ(form->shared.RoleSwitch, c.roleFirst);
}

// Mode 1 writes one result in the parent folder, mode 2 one result per folder, mode 3 one result
// for the whole tree, and mode 4 a tree result with a divider for each episode. In CrewEachFolder
// the folders A and A/A1 are expected to stay without a result file.
INSTANTIATE_TEST_SUITE_P(
    Modes, BatchFolderRuns,
    ::testing::Values(
        FolderRunCase{"OneFolder", 1, true, false, 1, {{"All.xml", "mode1.xml"}}, {"A/All.xml", "B/All.xml"}},
        FolderRunCase{"EachFolder", 2, true, false, 1,
                      {{"All.xml", "mode1.xml"}, {"A/All.xml", "mode2_A.xml"}, {"A/A1/All.xml", "mode2_A1.xml"},
                       {"B/All.xml", "mode2_B.xml"}},
                      {}},
        FolderRunCase{"WholeTree", 3, true, false, 1, {{"All.xml", "mode3.xml"}}, {"A/All.xml", "B/All.xml"}},
        FolderRunCase{"WholeTreeRoleFirst", 3, true, true, 1, {{"All.xml", "mode3.xml"}}, {}},
        FolderRunCase{"EpisodeDividers", 4, true, false, 1, {{"All.xml", "mode4.xml"}}, {"A/All.xml"}},
        FolderRunCase{"EpisodeDividersRoleFirst", 4, true, true, 1, {{"All.xml", "mode4.xml"}}, {}},
        FolderRunCase{"CrewTree", 3, false, false, 0, {{"All.xml", "mode3_crew.xml"}}, {"B/All.xml"}},
        FolderRunCase{"CrewEachFolder", 2, false, false, 0,
                      {{"All.xml", "mode2_crew.xml"}, {"B/All.xml", "mode2_crew_B.xml"}},
                      {"A/All.xml", "A/A1/All.xml"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The earlier result lies in the very folder the run reads and matches its pattern. It must be
// left out as input, and replaced as output after a Yes alone.
TEST(BatchAutoRuns, AnEarlierResultIsNeverMergedAndIsReplacedOnlyOnYes)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("tree"));
    const QString all = tree.path("All.xml");
    const QByteArray earlier = ExpectedBytes("mode3.xml");  // a cast list that would add rows if merged
    WriteBytes(all, earlier);

    // No has to come first: it leaves the earlier file in place, so the Yes pass starts from the
    // same state. The other way round, the second pass would find mode1.xml already there.
    for (const int answer : {Prompts::vbNo, Prompts::vbYes}) {
        SCOPED_TRACE(answer);
        // Forgets the prompts of the previous pass, so that the count and the index below refer to
        // this pass.
        env.prompts.clearLog();
        AnswerOk(env.prompts, 1);
        env.prompts.answerMessage(answer);
        TestBatchHost host(*form);
        BatchRuns(host, RunIn(tree.path())).StartAuto(1);
        EXPECT_EQ(FileBytes(all), answer == Prompts::vbNo ? earlier : ExpectedBytes("mode1.xml"));
        // The merge box is prompt 0 and the overwrite question prompt 1: the user is asked about
        // the file after the list has been put together.
        ASSERT_EQ(env.prompts.asked().size(), 2u);
        EXPECT_EQ(env.prompts.asked()[1].text, QStringLiteral("File ") + all + QStringLiteral(" already exists! Overwrite?"));
    }
}

TEST(BatchAutoRuns, AResultThatCannotBeWrittenIsReportedWithItsPath)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("tree"));
    // A folder in the result's place: it exists, and no file can replace it.
    QDir(tree.path()).mkdir(QStringLiteral("All.xml"));
    // The answers are used up in the order of the boxes: the merge, the overwrite question for the
    // existing path, and the error that follows when the write fails.
    AnswerOk(env.prompts, 1);
    env.prompts.answerMessage(Prompts::vbYes);
    env.prompts.answerMessage(Prompts::vbOK);

    TestBatchHost host(*form);
    const BatchOutcome outcome = BatchRuns(host, RunIn(tree.path())).StartAuto(1);

    // The failure reaches the caller through the outcome as well as the user through a box, so a
    // caller can hold back its own success message.
    EXPECT_TRUE(outcome.writeLost);
    const std::vector<ShownMessage> shown = ShownMessages(env.prompts);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, QStringLiteral("Could not save file: \r\n") + tree.path("All.xml"));
}

// Two runs are stopped for different reasons in the same tree, and the file check at the end
// covers both.
TEST(BatchAutoRuns, RunsThatMayNotStartTouchNoFile)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("tree"));
    TestBatchHost host(*form);

    // Episode dividers belong to cast lists.
    env.prompts.answerMessage(Prompts::vbOK);
    BatchRuns(host, RunIn(tree.path(), false)).StartAuto(4);
    EXPECT_EQ(ShownMessages(env.prompts).at(0).text, u"Mode not possible in Crew Mode!");

    // Cancel in the ask-to-save check.
    form->shared.CastChanged = true;
    env.prompts.answerMessage(Prompts::vbCancel);
    BatchRuns(host, RunIn(tree.path())).StartAuto(1);
    EXPECT_TRUE(form->shared.CastChanged);

    EXPECT_FALSE(QFile::exists(tree.path("All.xml")));
    EXPECT_FALSE(form->check_append->isChecked());
}

// Follows a manual run from its entries to the saved file. The title goes two ways: cleaned for
// the file name the dialog offers, and unchanged into the grid.
TEST(BatchManualRun, SavesTheMergedListThroughTheDialogUnderTheCleanedTitle)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("tree"));
    BatchRun run = RunIn(tree.path());
    run.title = QStringLiteral("Season: 1");
    // With the fixed name switched off, the dialog's suggestion has to come from the title.
    run.nameAllXml = false;
    // The entries stand in the order of the batch list, here against their names; the byte
    // comparison below settles the order of the merged rows.
    run.entries = {tree.path("02 - Second.xml"), tree.path("01 - Pilot.xml")};
    const QString saved = tree.path("saved.xml");
    AnswerOk(env.prompts, 1);
    env.prompts.answerSave(saved);

    TestBatchHost host(*form);
    BatchRuns(host, run).StartManual(0);

    // The dialog is the last prompt, so a save that works is not followed by another box.
    const AskedPrompt& dialog = env.prompts.asked().back();
    ASSERT_EQ(dialog.kind, AskedPrompt::SaveFile);
    EXPECT_EQ(dialog.fileRequest.fileName, u"Season - 1");
    EXPECT_EQ(FileBytes(saved), ExpectedBytes("manual.xml"));
    // The merged list stays in the grid, and counts as unchanged.
    EXPECT_EQ(form->SheetCast->Model().Value(Sheets::TitleCell), u"Season: 1");
    EXPECT_FALSE(form->shared.CastChanged);
}

// Three ways to end up without a saved file. Each one gets its own window and tree, because the
// merged list and the changed flag stay behind after a run.
TEST(BatchManualRun, ASaveThatCannotBeWrittenIsALostWriteAndACancelledDialogIsNot)
{
    enum Way { Cancelled, FolderInPlace, NoRoom };
    for (const auto& [name, way] : {std::pair{"cancelled", Cancelled},
                                    std::pair{"folder in the file's place", FolderInPlace},
                                    std::pair{"no room", NoRoom}}) {
        SCOPED_TRACE(name);
        TestEnvironment env;
        OpenedForm1 form;
        UseElementForm(*form);
        FixtureTree tree(QStringLiteral("tree"));
        BatchRun run = RunIn(tree.path());
        run.entries = {tree.path("02 - Second.xml"), tree.path("01 - Pilot.xml")};
        const QString saved = tree.path("saved.xml");
        if (way == FolderInPlace) {
            ASSERT_TRUE(QDir(tree.path()).mkdir(QStringLiteral("saved.xml")));
        }
        AnswerOk(env.prompts, 1);
        // An empty optional stands for a dialog the user cancelled.
        env.prompts.answerSave(way == Cancelled ? std::nullopt : std::optional<QString>(saved));
        // An error box is expected for the two failed writes; a cancelled dialog ends quietly, and
        // an answer queued for it would be left over.
        if (way != Cancelled)
            env.prompts.answerMessage(Prompts::vbOK);

        BatchOutcome outcome;
        {
            // Room for no merged list: the write fails part way, as on a full disk.
            std::optional<FileSizeLimit> limit;
            // The limit is set up in this one case and ends with the block, before the checks read
            // the disk. Without the check on armed(), a limit that did not take hold would let the
            // write succeed.
            if (way == NoRoom) {
                limit.emplace(64);
                ASSERT_TRUE(limit->armed());
            }
            TestBatchHost host(*form);
            outcome = BatchRuns(host, run).StartManual(0);
        }

        EXPECT_EQ(outcome.writeLost, way != Cancelled);
        const std::vector<ShownMessage> shown = ShownMessages(env.prompts);
        // The merge box comes in all three cases; the second box is the save error.
        ASSERT_EQ(shown.size(), way == Cancelled ? 1u : 2u);
        if (way != Cancelled) {
            EXPECT_EQ(shown[1].text, QStringLiteral("Could not save file: \r\n") + saved);
        }
        EXPECT_EQ(QFileInfo(saved).isDir(), way == FolderInPlace);
        // For the case without room this means that no half-written file is left under the chosen
        // name.
        EXPECT_EQ(QFileInfo::exists(saved), way == FolderInPlace);
        // Either way the merged list stays in the grid.
        EXPECT_EQ(form->SheetCast->Model().Value(Sheets::TitleCell), u"Season 1");
        const Sheets::CastColumns columns = Sheets::CastColumnsOf(Sheets::CastOrderOf(false));
        EXPECT_FALSE(form->SheetCast->Model().Value(Sheets::FirstDataRow, columns.lastName).isEmpty());
        EXPECT_FALSE(form->check_append->isChecked());
        // Unsaved by a failure, not by the user's choice: closing still offers to save it.
        EXPECT_EQ(form->shared.CastChanged, way != Cancelled);
    }
}

// One unreadable entry must not cost the user the rest: the run goes on to the save dialog with
// what it could merge.
TEST(BatchManualRun, AFileThatEndsInTheEditorStillSavesTheMergedList)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("regular"));
    BatchRun run = RunIn(tree.path());
    run.title.clear();
    run.entries = {tree.path("e1.xml"), tree.path("e2.xml")};
    const QString saved = tree.path("saved.xml");
    env.prompts.answerMessage(Prompts::vbOK);  // InvalidData: the broken file's text goes to the editor
    env.prompts.answerSave(saved);

    TestBatchHost host(*form);
    BatchRuns(host, run).StartManual(0);

    // The broken file's text was sent to the editor during the run, and the run has to hide the
    // editor again so that the merged list is in view.
    EXPECT_TRUE(form->text_editor->isHidden());
    EXPECT_EQ(env.prompts.asked().back().fileRequest.fileName, u"All.xml");
    EXPECT_EQ(FileBytes(saved), ExpectedBytes("manual_broken.xml"));
}

// The first entry is the source and each later one is a target that is overwritten in place. The
// two targets that cannot be read are placed before e3.xml, which shows that the run carries on
// after them.
TEST(BatchHiddenRun, FoldsTheFirstFileIntoEveryFileThatReadWhole)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("regular"));
    BatchRun run = RunIn(tree.path());
    const QString missing = tree.path("gone.xml");
    run.entries = {tree.path("cast.xml"), tree.path("e1.xml"), tree.path("e2.xml"), missing, tree.path("e3.xml")};
    // Taken before the run, since these two files must come out of it byte for byte as they went
    // in.
    const QByteArray broken = FileBytes(tree.path("e2.xml"));
    const QByteArray regulars = FileBytes(tree.path("cast.xml"));
    env.prompts.answerMessage(Prompts::vbOK);  // InvalidData for e2, whose text then goes to the editor
    env.prompts.answerMessage(Prompts::vbCancel);  // InvalidData for the missing file

    TestBatchHost host(*form);
    const BatchOutcome outcome = BatchRuns(host, run).StartManual(1);

    // A file that could not be read was never due to be written, so it does not count as a lost
    // write.
    EXPECT_FALSE(outcome.writeLost);
    EXPECT_EQ(FileBytes(tree.path("e1.xml")), ExpectedBytes("hidden_e1.xml"));
    EXPECT_EQ(FileBytes(tree.path("e2.xml")), broken);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(FileBytes(tree.path("e3.xml")), ExpectedBytes("hidden_e3.xml"));
    // The source is read for every target but must not collect any rows itself.
    EXPECT_EQ(FileBytes(tree.path("cast.xml")), regulars);
    EXPECT_FALSE(form->check_append->isChecked());
}

// The refusal comes back as text for the window's error line and not as a message box, hence the
// check that nothing was asked.
TEST(BatchHiddenRun, RefusesCrewModeAndTouchesNothing)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("regular"));
    BatchRun run = RunIn(tree.path(), false);
    run.entries = {tree.path("cast.xml"), tree.path("e1.xml")};
    const QByteArray before = FileBytes(tree.path("e1.xml"));

    TestBatchHost host(*form);
    const BatchOutcome outcome = BatchRuns(host, run).StartManual(1);

    EXPECT_EQ(outcome.labelError, u"Not allowed in Crew Mode");
    EXPECT_EQ(FileBytes(tree.path("e1.xml")), before);
    EXPECT_TRUE(env.prompts.asked().empty());
}

// The target is the user's only copy here, so a failed overwrite must leave the old content
// complete and not cut off at the point of failure.
TEST(BatchHiddenRun, AnOverwriteThatCannotBeWrittenIsReportedAndLeavesTheFileWhole)
{
    TestEnvironment env;
    OpenedForm1 form;
    UseElementForm(*form);
    FixtureTree tree(QStringLiteral("regular"));
    BatchRun run = RunIn(tree.path());
    run.entries = {tree.path("cast.xml"), tree.path("e3.xml")};
    const QByteArray before = FileBytes(tree.path("e3.xml"));
    // The one box expected is the save error; this pair of files causes no merge box.
    env.prompts.answerMessage(Prompts::vbOK);

    BatchOutcome outcome;
    {
        // Room for neither list: the merged text fails part way, as on a full disk.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.armed());
        TestBatchHost host(*form);
        outcome = BatchRuns(host, run).StartManual(1);
    }

    EXPECT_TRUE(outcome.writeLost);
    EXPECT_EQ(FileBytes(tree.path("e3.xml")), before);
    const std::vector<ShownMessage> shown = ShownMessages(env.prompts);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Could not save file: \r\n") + tree.path("e3.xml"));
}
