#include "languages/about_texts.h"

namespace Languages {

namespace {

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese.
constexpr TextRow kAbout[] = {
    {u"frmAbout", u"About ", {u"About ", u"Über ", u"Over ", u"Acerca ", u"Acerca "}},
    {u"lblDisclaimer", u"Contact:", {u"Contact:", u"Kontakt:", u"Contact:", u"Contacto:", u"Contacto:"}},
    {u"frm_thanks", u"Special Thanks to", {u"Special Thanks to", u"Besonderen Dank an", u"Speciale dank aan", u"Agradecimentos a", u"Agradecimentos a"}},
    {u"cb_thanks", u"Credits", {u"Credits", u"Credits", u"Medewerkers", u"Créditos", u"Créditos"}},
};

} // namespace

TextTable AboutTexts() { return kAbout; }

} // namespace Languages
