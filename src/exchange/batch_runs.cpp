/*
 * Merges cast or crew files by loading them one after another through BatchHost in append mode and
 * writing out the exported list. StartManual takes the given entries: mode 0 makes one list of
 * them, mode 1 merges the first entry into each of the others. StartAuto walks a folder, and
 * except in mode 1 its sub-folders too; modes 1 and 2 save a result per folder, modes 3 and 4 one
 * for the whole walk. Both pass the save check and show the list before they load, and outcome_
 * collects what the caller must know.
 */
#include "exchange/batch_runs.h"

#include "exchange/xml_files.h"
#include "languages/localized_texts.h"
#include "languages/message_catalog.h"
#include "platform/grid_model.h"
#include "platform/prompts.h"
#include "platform/text_files.h"
#include "sheets/sheet_model.h"

#include <QDir>
#include <QFileInfo>

namespace ImportExport {

namespace {

// "Append Cast/Crew" goes back to what it was on every way out of a run.
class AppendRestore {
public:
    // Reads the tick when constructed, so it has to stand before the run's SetAppend(true).
    explicit AppendRestore(BatchHost& host) : host_(host), was_(host.AppendTicked()) {}
    ~AppendRestore() { Restore(); }
    void Restore()
    {
        // Lets a run restore early by hand without the destructor setting the box a second time.
        if (!restored_)
            host_.SetAppend(was_);
        restored_ = true;
    }
    AppendRestore(const AppendRestore&) = delete;
    AppendRestore& operator=(const AppendRestore&) = delete;

private:
    BatchHost& host_;
    bool was_;
    bool restored_ = false;
};

QDir::SortFlags ByName()
{
    return QDir::Name | QDir::IgnoreCase;
}

} // namespace

bool IsCastCrewFile(const QString& path, bool wantCast, bool wantCrew)
{
    if (!wantCast && !wantCrew)
        return false;
    const QString text = TextFiles::ReadTextFile(path);
    const bool cast = text.contains(QStringView(u"<ActorInformation>")) && text.contains(QStringView(u"</ActorInformation>"));
    const bool crew = text.contains(QStringView(u"<CreditInformation>")) && text.contains(QStringView(u"</CreditInformation>"));
    return (wantCast && cast) || (wantCrew && crew);
}

QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return {};
    QStringList filters;
    // Empty and blank parts are dropped: "*.xml; ;*.txt" gives two filters.
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts))
        if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
            filters.append(trimmed);
    // QDir takes an empty filter list as no filter and would list every file, so a pattern with
    // nothing in it ends here.
    if (filters.isEmpty())
        return {};
    QDir dir(folder);
    dir.setNameFilters(filters);
    return dir.entryList(QDir::Files, ByName());
}

QStringList ListSubfolders(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QStringList folders;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, ByName()))
        folders.append(dir.filePath(name));
    return folders;
}

QString CombinedFileName(const QString& title, bool nameAllXml)
{
    if (!title.isEmpty() && !nameAllXml)
        return CleanFileName(title) + QStringLiteral(".xml");
    return QStringLiteral("All.xml");
}

bool PutEpisodeDivider(Grid::GridModel& cast, bool roleSwitch, const QString& fileName)
{
    // The column numbers depend on whether the sheet stands role first, so they are looked up for
    // the order given.
    const Sheets::CastColumns columns = Sheets::CastColumnsOf(Sheets::CastOrderOf(roleSwitch));
    for (int row = Sheets::FirstDataRow; row <= Sheets::LastDataRow; ++row) {
        if (Sheets::NamesEmpty(cast, row, columns)) {
            // "07 Pilot.xml" gives "---- Episode 07 ----"; a name shorter than two characters is
            // taken whole.
            cast.SetValue(row, columns.firstName, QStringLiteral("---- Episode ") + fileName.left(2) + QStringLiteral(" ----"));
            return true;
        }
    }
    return false;
}

BatchOutcome BatchRuns::StartManual(int mode)
{
    outcome_ = {};
    const bool cast = run_.castMode;
    if (!host_.AskSaveChanges(cast))
        return outcome_;
    AppendRestore append(host_);
    if (!cast && mode == 1) {
        outcome_.labelError = Languages::GetLocalizedText(QStringLiteral("NotInCrewMode")).value_or(QString());
        return outcome_;
    }
    // ClearSheet acts on the active list, so the list must be shown before it.
    host_.ShowList(cast);
    host_.ClearSheet();
    host_.SetAppend(true);

    if (mode == 0) {
        for (const QString& entry : run_.entries)
            host_.LoadFile(entry);
        // The merged list is what gets saved, never a text the last import left in the editor.
        if (host_.EditorShown())
            host_.ShowGridView();
        SetTitle();
        const bool allXml = run_.title.isEmpty() || run_.nameAllXml;
        if (!host_.SaveThroughDialog(allXml ? QStringLiteral("All.xml") : CleanFileName(run_.title), run_.folder))
            outcome_.writeLost = true;
    } else {
        // Entry 0 is the source and is never written. With A, B and C, B receives A and B, then C
        // receives A and C; the sheet is cleared after each turn so that B's names do not reach C.
        for (qsizetype i = 1; i < run_.entries.size(); ++i) {
            const bool first = host_.LoadFile(run_.entries.first()) == ImportResult::Imported;
            const bool other = host_.LoadFile(run_.entries[i]) == ImportResult::Imported;
            // A file that did not read whole would be replaced by part of itself or by the editor's text.
            if (first && other && !host_.EditorShown())
                Write(run_.entries[i], host_.ExportList());
            if (host_.EditorShown())
                host_.ShowGridView();
            host_.ClearSheet();
        }
    }

    // Puts the box back now; the destructor then finds it done.
    append.Restore();
    // A merged list whose save was lost stays in the grid marked changed, so closing still offers to save it.
    if (mode != 0 || !outcome_.writeLost)
        host_.ClearChanged(cast);
    return outcome_;
}

BatchOutcome BatchRuns::StartAuto(int mode)
{
    outcome_ = {};
    const bool cast = run_.castMode;
    if (mode == 4 && !cast) {
        Languages::ShowLocalizedMessage(QStringLiteral("NotInCrewMode"));
        return outcome_;
    }
    if (!host_.AskSaveChanges(cast))
        return outcome_;
    {
        // The inner block ends the append mode before the combined file of modes 3 and 4 is saved.
        AppendRestore append(host_);
        host_.ShowList(cast);
        host_.SetAppend(true);
        CombineAllFilesInFolder(run_.folder, mode);
        if (mode != 1)
            CombineAllFilesInAllSubfolder(run_.folder, mode);
    }
    if (mode == 3 || mode == 4)
        SaveCombinedFile(QDir(run_.folder).filePath(CombinedFileName(run_.title, run_.nameAllXml)));
    host_.ClearChanged(cast);
    host_.ClearSheet();
    return outcome_;
}

void BatchRuns::CombineAllFilesInAllSubfolder(const QString& folder, int mode)
{
    for (const QString& sub : ListSubfolders(folder)) {
        // A folder's own files come before those of its sub-folders, and the walk goes down to any
        // depth.
        CombineAllFilesInFolder(sub, mode);
        CombineAllFilesInAllSubfolder(sub, mode);
    }
}

void BatchRuns::CombineAllFilesInFolder(const QString& folder, int mode)
{
    const bool cast = run_.castMode;
    // Modes 1 and 2 start each folder with an empty sheet; modes 3 and 4 let the folders add up in
    // one list.
    if (mode == 1 || mode == 2)
        host_.ClearSheet();
    const QString output = CombinedFileName(run_.title, run_.nameAllXml);
    const QDir dir(folder);
    for (const QString& name : ListFolderFiles(folder, run_.pattern)) {
        const QString path = dir.filePath(name);
        // Skips the result of an earlier run in the same folder, which would otherwise be merged
        // into the new one.
        if (name == output || !IsCastCrewFile(path, cast, !cast))
            continue;
        // Written before the import, so that the divider takes its row ahead of the names the file
        // adds.
        if (mode == 4)
            PutEpisodeDivider(host_.Sheet(true), host_.RoleSwitch(), name);
        host_.LoadFile(path);
    }
    if (mode == 1 || mode == 2)
        SaveCombinedFile(dir.filePath(output));
}

void BatchRuns::SaveCombinedFile(const QString& fileName)
{
    // The title goes into the sheet first, because ExportList reads the sheet.
    SetTitle();
    const QString text = host_.ExportList();
    if (QFileInfo::exists(fileName)
        && Languages::ShowLocalizedMessage(QStringLiteral("OverwriteFile"), fileName) != Prompts::vbYes)
        return;
    // A list without a single entry writes no file, so a folder with no matching files gets no
    // empty result.
    if (text.contains(run_.castMode ? QStringView(u"<Actor>") : QStringView(u"<Credit>")))
        Write(fileName, text);
}

void BatchRuns::SetTitle()
{
    host_.Sheet(run_.castMode).SetValue(Sheets::TitleCell, run_.title.isEmpty() ? QStringLiteral("empty") : run_.title);
}

bool BatchRuns::Write(const QString& path, const QString& text)
{
    QString error;
    if (TextFiles::WriteTextFile(path, text, &error))
        return true;
    // Stays set for the rest of the run: later successful writes do not clear it, only the next
    // start does.
    outcome_.writeLost = true;
    Languages::ShowLocalizedMessage(QStringLiteral("SaveFileError"), path, QString(), error);
    return false;
}

} // namespace ImportExport
