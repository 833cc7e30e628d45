#pragma once
// Cast/crew XML files: the names proposed for them, the file dialogs' filter, the folders they remember,
// writing a saved text, and the ask-to-save check before a list is thrown away.

#include <QString>

class Form1;

namespace ImportExport {

// The filter of the open and save dialogs, with the XML entry (2) chosen.
QString XmlFileFilter();
inline constexpr int XmlFilterIndex = 2;

// Makes a title usable as a file name: ":" becomes " -", "?", "\", "/", "*", "<" and ">" are removed, a
// double quote becomes "'". Nothing else changes.
QString CleanFileName(const QString& text);

// What the proposed name of Save XML is made of.
struct ProposedNameInput {
    QString title;              // the active sheet's title cell
    bool castActive = true;     // CastViewActive
    bool appendListName = false;  // m_AppendtoFilename: "_Cast"/"_Crew"
    bool editorShown = false;
    QString caption;            // the main window's caption, named by the editor view
    QString defaultWindowTitle;
    QString untitledName;       // UntitledName
    QString titlePlaceholder;   // TitlePlaceholder
    QString episodeNo;          // the cast sheet's episode number, for either list
};

// The name Save XML proposes: the title (or, in the editor view, the caption), the list's suffix, ".xml",
// the untitled name for a list still at its placeholder, cleaned, and the episode number in front (with a
// "0" before a single character). The whole name is cleaned after the episode prefix, and a name that
// already begins with the prefix does not get it again.
QString ProposedFileName(const ProposedNameInput& input);

// A folder as the program remembers it: the path of the chosen file without its file name.
QString FolderOf(const QString& path);

// Whether two folders are the same, however they are written.
bool SameFolder(const QString& a, const QString& b);

} // namespace ImportExport

namespace functions {

// The guard before a list is thrown away: for each list asked for whose changed flag is set, asks whether to
// save it, and on Yes saves it through the save dialog. True means go on; false (Cancel, or a save that
// did not happen) means stop.
bool AskSaveChanges(Form1& form, bool checkCast, bool checkCrew);

} // namespace functions
