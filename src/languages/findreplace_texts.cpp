#include "languages/findreplace_texts.h"

namespace Languages {

namespace {

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese.
// Both Portuguese languages show the English texts.
constexpr TextRow kFindReplace[] = {
    {u"frmFindReplace", u"Replace All", {u"Replace All", u"Alle ersetzen", u"Alles vervangen", u"Replace All", u"Replace All"}},
    {u"label_searchterm", u"Replace", {u"Replace", u"Ersetze", u"Vervangen", u"Replace", u"Replace"}},
    {u"label_ReplaceWithString", u"With", {u"With", u"mit", u"Met", u"With", u"With"}},
    {u"cb_cancel", u"Cancel", {u"Cancel", u"Abbrechen", u"Annuleren", u"Cancel", u"Cancel"}},
    {u"cb_Replace", u"Replace All", {u"Replace All", u"Alle ersetzen", u"Alles vervangen", u"Replace All", u"Replace All"}},
    {u"check_CaseSense", u"Case sensitive", {u"Case-sensitive", u"Groß-/Kleinschreibung", u"Hoofdlettergevoelig", u"Case-sensitive", u"Case-sensitive"}},
};

} // namespace

TextTable FindReplaceTexts() { return kFindReplace; }

} // namespace Languages
