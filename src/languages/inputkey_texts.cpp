#include "languages/inputkey_texts.h"

namespace Languages {

namespace {

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese.
// Both Portuguese languages show the English texts.
constexpr TextRow kInputKey[] = {
    {u"frm_inputkey", u"Enter key", {u"Enter Key", u"Schlüsseleingabe", u"Sleutel opgeven", u"Enter Key", u"Enter Key"}},
    {u"cb_cancel", u"Cancel", {u"Cancel", u"Abbrechen", u"Annuleren", u"Cancel", u"Cancel"}},
    {u"cb_OK", u"OK", {u"OK", u"OK", u"OK", u"OK", u"OK"}},
    {u"label_inputkey", u"Enter the encryption key:", {u"Enter the encryption key:", u"Geben Sie den Schlüssel ein:", u"Geef de encryptiesleutel:", u"Enter the encryption key:", u"Enter the encryption key:"}},
};

} // namespace

TextTable InputKeyTexts() { return kInputKey; }

} // namespace Languages
