#pragma once
// Cast/crew XML files: the names proposed for them, the file dialogs' filter and the folders they remember.

#include <QString>

namespace ImportExport {

// The filter of the open and save dialogs, with the XML entry (2) chosen.
QString XmlFileFilter();
inline constexpr int XmlFilterIndex = 2;

// Makes a title usable as a file name: ":" becomes " -", "?", "\", "/", "*", "<" and ">" are removed, a
// double quote becomes "'". Nothing else changes.
QString CleanFileName(const QString& text);

// The name as it is when it ends in ".xml" or ".txt" (any letter case), else with ".xml" added: a title
// such as "Dr. No" has an extension of sorts, which the save dialog would not complete.
QString WithXmlExtension(const QString& name);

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
