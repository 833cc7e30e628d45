/*
 * Holds the Find dialog's captions as a compile-time table and hands it out as a read-only span,
 * ready to be passed to ApplyTexts or ApplyDesignTexts.
 */
#include "languages/frm_find_texts.h"

namespace Languages {

namespace {

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese.
constexpr TextRow kFindTexts[] = {
    {u"frmFind", u"Find", {u"Find", u"Suchen", u"Zoeken", u"Localizar", u"Localizar"}},
    {u"label_find", u"Search for", {u"Search for", u"Suche nach", u"Zoeken naar", u"Insira texto a localizar", u"Insira texto a localizar"}},
    {u"cb_OK", u"OK", {u"OK", u"OK", u"OK", u"OK", u"OK"}},
    {u"cb_cancel", u"Cancel", {u"Cancel", u"Abbrechen", u"Annuleren", u"Cancelar", u"Cancelar"}},
    {u"check_casesense", u"case sensitive", {u"Case-sensitive", u"Groß-/Kleinschreibung", u"Hoofdlettergevoelig", u"Sensível a Maiúsculas/Minúsculas", u"Sensível a Maiúsculas/Minúsculas"}},
};

} // namespace

// The span points at static storage, so it stays valid for the whole run.
TextTable FindTexts() { return kFindTexts; }

} // namespace Languages
