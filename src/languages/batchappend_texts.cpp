/*
 * Supplies the wording of the batch merge window as one constant table, with a row per control and
 * a column per language. It neither picks a language nor touches a control; a caller takes the
 * whole table and does both.
 */
#include "languages/batchappend_texts.h"

namespace Languages {

namespace {

// Fills four cells of its row: the design text, English and both Portuguese columns, so one edit
// changes them together. Short captions such as "Add All" repeat the literal instead, and each
// copy must be edited.
constexpr QStringView kTitle = u"Batchlist for Cast/Crew Append";
constexpr QStringView kDescription = u"Creates an XML file with the listed cast/crew files below merged into one file";
// Used for the tool tip only; the table has no caption row for check_voicehandling.
constexpr QStringView kVoice = u"Special handling of (voice) appendix";

// Columns are the name, the design text, then English, German, Dutch, Portuguese and Brazilian
// Portuguese. Position alone decides the language, so swapped texts still compile: cb_removeall
// gives "Alle entfernen" from the second language column and "Alles verwijderen" from the third.
constexpr TextRow kBatchAppendTexts[] = {
    {u"frm_batchappend", kTitle, {kTitle, u"Zusammenführen von Besetzungen/Stab", u"Afwerklijst voor toevoegen van acteurs/makers", kTitle, kTitle}},
    {u"cb_addall", u"Add All", {u"Add All", u"Alle hinzufügen", u"Alles toevoegen", u"Add All", u"Add All"}},
    {u"cb_addfile", u"Add", {u"Add", u"Hinzufügen", u"Toevoegen", u"Add", u"Add"}},
    {u"cb_removeall", u"Remove All", {u"Remove All", u"Alle entfernen", u"Alles verwijderen", u"Remove All", u"Remove All"}},
    {u"cb_removefile", u"Remove", {u"Remove", u"Entfernen", u"Verwijderen", u"Remove", u"Remove"}},
    {u"cb_start", u"Start", {u"Start", u"Start", u"Start", u"Start", u"Start"}},
    {u"check_nameallxml", u"All.xml as filename", {u"All.xml as filename", u"All.xml als Dateiname", u"All.xml als bestandsnaam", u"All.xml as filename", u"All.xml as filename"}},
    {u"label_description", kDescription,
     {kDescription,
      u"Erstellt eine XML-Datei, wobei unten aufgelistete Besetzungs-/Stabsdateien in eine Datei zusammengeführt werden",
      u"Maakt een samengevoegd XML-bestand met de onderstaande acteurs-/makersbestanden", kDescription, kDescription}},
    {u"label_newtitle", u"Title for new XML data", {u"Title for new XML data", u"Titel für die neuen XML Daten", u"Titel voor de nieuwe XML-gegevens", u"Title for new XML data", u"Title for new XML data"}},
    {u"check_voicehandling.ToolTipText", kVoice,
     {kVoice, u"Spezielle Handhabung des (voice) Anhängsels", u"Speciale behandeling van de (voice)-toevoeging", kVoice, kVoice}},
};

} // namespace

TextTable BatchAppendTexts() { return kBatchAppendTexts; }

} // namespace Languages
