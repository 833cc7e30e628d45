/*
 * Builds the version history as one block of text from a constant table. GetChangeNotes walks
 * kHistory from top to bottom and each version's items from left to right, so the order of the
 * table is the order of the output and nothing is sorted. The table is fixed at build time, and
 * each call puts the text together anew.
 */
#include "mainwindow/change_notes.h"

#include <QStringList>

namespace ChangeNotes {

namespace {

// One release with its items. A version appears in the text only through its items, so an entry
// with an empty list would leave no line at all, not even its number.
struct Version {
    const char16_t* number;
    std::initializer_list<const char16_t*> items;
};

// Newest first.
const Version kHistory[] = {
    {u"1.5.5", {u"Added new Profiler 3.5 crew roles"}},
    {u"1.5.4", {u"Fixed lost episode numbers when switching between cast and crew"}},
    {u"1.5.3", {u"Crew roles of the localized lists are written in English on export"}},
    {u"1.5.2", {u"Fixed wrong order of divider rows after sorting actors"}},
    {u"1.5.1", {u"Fixed crash when importing empty cast lists"}},
    {u"1.5.0", {u"Profiler 3 mode"}},
    {u"1.4.4", {u"Window position is kept on screen after a change of the display", u"Fixed Skip MiddleName on Tab in the last row"}},
    {u"1.4.3", {u"Fixed import of cast lists with group dividers"}},
    {u"1.4.2", {u"Set DVD Profiler Version dialog", u"Fixed apostrophes at the start of a name"}},
    {u"1.4.1", {u"Fixed Export to DVD Profiler with an empty title", u"Faster loading of long cast lists"}},
    {u"1.4.0", {u"Import/Export with AutoIt", u"Always on top", u"Autosave to a temporary file", u"No Warning after Export",
                u"Remove redundant spaces before Export", u"Append Cast/Crew to Filename", u"Brazilian Portuguese crew roles",
                u"Fixed line breaks in the text editor"}},
    {u"1.3.0", {u"Batch List for Cast Append", u"Auto modes of the batch list", u"Episode dividers in batch mode",
                u"Special handling of (voice) appendix", u"All.xml as filename", u"Save Cast/Crew simultaniously",
                u"Separate Cast/Crew Save Paths", u"Character Set window", u"Find and Find Next", u"Colorize Names",
                u"Append (puppeteer)", u"Himself, Herself and Themselves", u"Customized append",
                u"Sort selected actors alphabetically", u"Fixed drag and drop of XML files"}},
    {u"1.2.2", {u"Copy Content Above", u"Adopt Title from the cast list", u"Fixed Middle Name column width", u"Fixed crash on empty clipboard"}},
    {u"1.2.1", {u"Localized crew roles", u"Translated crew roles in French and Italian", u"Mark Line and Mark All",
                u"Role first/last switch keeps leading apostrophes", u"Fixed saving of window settings"}},
    {u"1.2.0", {u"Layout Configurator for custom Layouts", u"Layout 1 and List only layouts", u"Custom layouts from files",
                u"Drag Mode for the controls of a layout", u"Frames for grouping controls", u"Print and Print Preview",
                u"Column width for printing", u"View as XML", u"Text Editor mode", u"Fixed tab order of the buttons"}},
    {u"1.1.9", {u"Separate Load/Save Paths"}},
    {u"1.1.8", {u"Import of the attribute form of cast/crew XML"}},
    {u"1.1.7", {u"Load and Save XML files", u"Drop XML files on the window", u"Open an XML file from the command line"}},
    {u"1.1.6", {u"Portuguese interface language (translation by Carla Mendes)"}},
    {u"1.1.5", {u"Append (uncredited)", u"Append (voice)"}},
    {u"1.1.4", {u"Insert Line and Delete Line", u"Move Up and Move Down"}},
    {u"1.1.3", {u"Crew list", u"Credit types checked before export", u"Roles longer than 40 characters are shortened",
                u"Fixed special characters in names"}},
    {u"1.1.2", {u"Dutch interface language (translation by Gerrit Hoekstra)", u"Fixed German umlauts on export"}},
    {u"1.1.1", {u"German interface language", u"Episode numbers", u"Original title", u"Entries too long are shortened",
                u"Merged roles of the same actor", u"Clear Sheet and Clear All", u"Ask to save changes before clearing",
                u"Window settings"}},
    {u"1.1.0", {u"Official Release"}},
};

} // namespace

QString GetChangeNotes()
{
    QStringList lines;
    for (const Version& version : kHistory) {
        // Holds the version number for the first item and is empty for the rest. For 1.4.4 with
        // its two items, the first line starts with "1.4.4" and a tab, the second with the tab
        // alone.
        QString lead = QString::fromUtf16(version.number);
        for (const char16_t* item : version.items) {
            // The tab is added even after an empty lead, so that each line has the same two
            // fields.
            lines << lead + QLatin1Char('\t') + QString::fromUtf16(item);
            // Without this, every further item would repeat the version number.
            lead.clear();
        }
    }
    // The break goes only between lines, so the text does not end in one; an empty table would
    // give an empty string.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace ChangeNotes
