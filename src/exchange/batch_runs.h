#pragma once
// The batch merge: many element-form cast or crew files folded into one list through the main window's
// grids (each file imported in append mode, the result written by the XML writer, whose duplicate merge
// joins the roles), from a hand-made list, a folder, a folder tree, or the first file into every other.
//
// The runs reach the main window only through BatchHost, so they are tested without the batch window.

#include "exchange/xml_reader.h"

#include <QString>
#include <QStringList>

namespace Grid {
class GridModel;
}

namespace ImportExport {

// True when the file holds the element form of the list asked for: "<ActorInformation>" and
// "</ActorInformation>" (cast), "<CreditInformation>" and "</CreditInformation>" (crew), exact and
// case-sensitive. Both asked: either; neither: false. An unreadable file is neither.
bool IsCastCrewFile(const QString& path, bool wantCast, bool wantCrew);

// The files of a folder that match a pattern ("*.xml", or several split by ";"), without hidden files,
// by name in any letter case. The batch window's file list and the folder runs use the same listing.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);

// The sub-folders of a folder, by name in any letter case; neither hidden folders nor links to folders,
// so a link that points back up the tree cannot make the walk endless.
QStringList ListSubfolders(const QString& folder);

// The name of a folder run's result: "All.xml", or the cleaned title + ".xml" when there is a title and
// "All.xml as filename" is unticked.
QString CombinedFileName(const QString& title, bool nameAllXml);

// Auto mode 4: "---- Episode NN ----" (NN the file name's first two characters) into the first-name column
// of the first data row whose name columns are all empty, in the order the cast sheet stands in. False
// when the sheet has no such row.
bool PutEpisodeDivider(Grid::GridModel& cast, bool roleSwitch, const QString& fileName);

// What the runs do with the main window.
class BatchHost {
public:
    virtual ~BatchHost() = default;
    // The ask-to-save check for the one list; false stops the run.
    virtual bool AskSaveChanges(bool cast) = 0;
    // Change2Cast or Change2Crew.
    virtual void ShowList(bool cast) = 0;
    // ClearSheet of the active list.
    virtual void ClearSheet() = 0;
    // "Append Cast/Crew" (check_append).
    virtual bool AppendTicked() = 0;
    virtual void SetAppend(bool ticked) = 0;
    // The document opener with the editor-mode flag off; what the import came to (a name the opener does
    // not import counts as NotCastCrewData).
    virtual ImportResult LoadFile(const QString& path) = 0;
    virtual bool EditorShown() = 0;
    // The grid view (ProfilerMode).
    virtual void ShowGridView() = 0;
    virtual Grid::GridModel& Sheet(bool cast) = 0;
    virtual bool RoleSwitch() = 0;
    // The XML writer over the active list; returns its text (XmlBuffer).
    virtual QString ExportList() = 0;
    // InitSaveDir := folder, then the save through the dialog with the proposed name. False when the chosen
    // file could not be written (SaveFileError was shown); a cancelled dialog loses nothing and gives true.
    virtual bool SaveThroughDialog(const QString& name, const QString& folder) = 0;
    virtual void ClearChanged(bool cast) = 0;
};

// What a run reads of the batch window.
struct BatchRun {
    bool castMode = true;      // CastModeOn
    QString title;             // text_newtitle
    bool nameAllXml = true;    // check_nameallxml
    QString folder;            // the folder list's folder
    QString pattern;           // the file list's pattern
    QStringList entries;       // list_files, in order
};

struct BatchOutcome {
    // A result file or an overwrite could not be written (SaveFileError was shown).
    bool writeLost = false;
    // The text for label_error, when the run leaves one.
    QString labelError;
};

class BatchRuns {
public:
    BatchRuns(BatchHost& host, BatchRun run) : host_(host), run_(std::move(run)) {}

    // Mode 0 the manual run, 1 the hidden run.
    BatchOutcome StartManual(int mode);
    // Modes 1 to 4.
    BatchOutcome StartAuto(int mode);

    void CombineAllFilesInFolder(const QString& folder, int mode);
    void CombineAllFilesInAllSubfolder(const QString& folder, int mode);
    void SaveCombinedFile(const QString& fileName);

private:
    void SetTitle();
    bool Write(const QString& path, const QString& text);

    BatchHost& host_;
    BatchRun run_;
    BatchOutcome outcome_;
};

} // namespace ImportExport
