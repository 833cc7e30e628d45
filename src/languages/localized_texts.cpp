/*
 * Looks up input prompts, short texts and caption words in constant tables and picks the column
 * for the language that the global Language names. The three public functions ask IndexOfLanguage
 * afresh on each call, so a change of language shows at the next call and texts already handed out
 * stay as they were. They differ when Language is none of the five: the input box still opens,
 * with empty prompt and title, while the other two return no value.
 */
#include "languages/localized_texts.h"

#include "languages/language.h"
#include "platform/prompts.h"

#include <QStringView>
#include <array>

namespace Languages {

namespace {

struct PromptTexts {
    QStringView prompt;
    QStringView title;
};

struct InputPromptEntry {
    QStringView key;
    // Indexed by LanguageIndex, so the order of the five pairs must follow that enum.
    std::array<PromptTexts, LanguageCount> texts; // English, German, Dutch, Portuguese, BrazilPortuguese
};

constexpr InputPromptEntry InputPromptCatalog[] = {
    {u"SetCustomAppend", {{
        {u"Enter the customized Appendix", u"Custom Append"},
        {u"Geben Sie das benutzerdefinierte Anhängsel ein", u"Benutzerdefiniertes Anhängsel"},
        {u"Geef eigen toevoeging", u"Eigen toevoeging"},
        {u"Inserir Múltipo Elenco Personalizado", u"Múltiplo Elenco Personalizado"},
        {u"Inserir Múltipo Elenco Personalizado", u"Múltiplo Elenco Personalizado"},
    }}},
    {u"EnterColumnWidth", {{
        {u"Please enter your desired column width", u"Column Width"},
        {u"Bitte geben Sie Ihre gewünschte Spaltenbreite ein", u"Spaltenbreite"},
        {u"Geef uw gewenste kolombreedte op", u"Kolombreedte"},
        {u"Insira a largura da coluna desejado", u"Largura da Coluna"},
        {u"Insira a largura da coluna desejada", u"Largura da Coluna"},
    }}},
};

struct ShortTextEntry {
    QStringView key;
    // Three columns for five languages: ShortTextColumn turns a LanguageIndex into a column here,
    // so the language index must not be used directly; 3 or 4 would run past the end.
    std::array<QStringView, 3> texts; // English, German, Dutch
};

// Keys are compared whole and case-sensitively, and the first match wins. Blanks at the end of a
// text, as in "Manual Mode ", belong to it and reach the caller.
constexpr ShortTextEntry ShortTextCatalog[] = {
    {u"NoCast", {u"No valid cast data!", u"Keine gültige Besetzungsdaten!", u"Geen geldige acteursgegevens!"}},
    {u"NoCrew", {u"No valid crew data!", u"Keine gültige Stabsdaten!", u"Geen geldige makersgegevens!"}},
    {u"NotInCrewMode", {u"Not allowed in Crew Mode", u"Nicht im Stabsmodus erlaubt", u"Niet toegestaan in makersmodus"}},
    {u"AutoMode", {u"Auto Mode", u"Auto-Modus", u"Auto-Modus"}},
    {u"AutoMode1Desc", {u"Combine all cast/crew files of currently selected folder",
                        u"Alle Besetzungs- bzw. Stabsdateien im ausgewählten Verzeichnis zusammenführen",
                        u"Alle acteurs-/makersbestanden van de huidige geselecteerde map samenvoegen"}},
    {u"AutoMode2Desc", {u"Combine all cast/crew files of currently selected folder and of each subfolder (with a resulting file in each folder)",
                        u"Alle Besetzungs- bzw. Stabsdateien im ausgewählten Verzeichnis und dessen Unterverzeichnissen zusammenführen (mit der daraus entstehenden Dateien im jeweiligen Verzeichnis",
                        u"Alle acteurs-/makersbestanden van de huidige geselecteerde map en onderliggende mappen samenvoegen (met de samengevoegde bestanden ieder in een afzonderlijke map)"}},
    {u"AutoMode3Desc", {u"Combine all cast/crew files in all subfolders of currently selected parent folder into one file in parent folder",
                        u"Alle Besetzungs- bzw. Stabsdateien in allen Unterverzeichnissen des ausgewählten Verzeichnisses in eine Datei im ausgewählten Verzeichnis zusammenführen",
                        u"Alle acteurs-/makersbestanden van de onderliggende mappen in één bestand in de huidige geselecteerde bovenliggende map samenvoegen"}},
    {u"AutoMode4Desc", {u"The same as Mode 3 with additional episode dividers",
                        u"Dasselbe wie Modus 3, nur mit Episodentrennung",
                        u"The same as Mode 3 with additional episode dividers"}},
    {u"HiddenModeDesc", {u"Hidden Mode: Use at your own risk. First file gets integrated into all following files",
                         u"Versteckter Modus: Verwendung auf eigene Gefahr. Erste Datei wird in alle folgenden Dateien integriert",
                         u"Verborgen modus: Gebruik op eigen risico. Eerste bestand wordt in alle volgende bestanden geïntegreerd"}},
    {u"ManualMode", {u"Manual Mode ", u"Manueller Modus ", u"Handmatige modus "}},
    {u"IntegrateRegular", {u"Integrate Regular Cast", u"Stammschauspieler integrieren", u"Hoofdacteurs integreren"}},
    {u"CastMode", {u"Cast Mode", u"Besetzungsmodus", u"Acteursmodus"}},
    {u"CrewMode", {u"Crew Mode", u"Stabsmodus", u"Makersmodus"}},
};

// The Portuguese languages read the English short texts.
constexpr std::array<int, LanguageCount> ShortTextColumn = {0, 1, 2, 0, 0};

// The words on either side of the suffix, with their separating blank included, because
// GetCustomAppendCaption adds none of its own. With the suffix "X", English gives "Append X" and
// German "X anfügen".
struct CaptionWords {
    QStringView before;
    QStringView after;
};

constexpr std::array<CaptionWords, LanguageCount> CustomAppendCaption = {{
    {u"Append ", u""},
    {u"", u" anfügen"},
    {u"", u" toevoegen"},
    {u"Adicionar ", u""},
    {u"Append ", u""},
}};

} // namespace

std::optional<QString> AskLocalizedInput(const QString& key, const QString& defaultText)
{
    // Both stay null unless language and key are found, which is how an unknown key ends in an
    // untitled box.
    QString prompt;
    QString title;
    const int language = IndexOfLanguage(Language);
    if (language >= 0) {
        for (const InputPromptEntry& entry : InputPromptCatalog) {
            if (key == entry.key) {
                prompt = entry.texts[size_t(language)].prompt.toString();
                title = entry.texts[size_t(language)].title.toString();
                break;
            }
        }
    }
    // Outside the lookup on purpose of the flow: the box opens whether or not a text was found,
    // and its answer goes back unchanged.
    return Prompts::InputBox(prompt, title, defaultText);
}

std::optional<QString> GetLocalizedText(const QString& key)
{
    const int language = IndexOfLanguage(Language);
    // Must come before the lookup: -1 cast to size_t would index far outside ShortTextColumn.
    if (language < 0)
        return std::nullopt;
    // Two steps of indexing: Brazilian Portuguese is language 4, ShortTextColumn[4] is 0, so
    // "CastMode" gives "Cast Mode".
    for (const ShortTextEntry& entry : ShortTextCatalog)
        if (key == entry.key)
            return entry.texts[size_t(ShortTextColumn[size_t(language)])].toString();
    return std::nullopt;
}

std::optional<QString> GetCustomAppendCaption(const QString& customAppend)
{
    const int language = IndexOfLanguage(Language);
    if (language < 0)
        return std::nullopt;
    const CaptionWords& words = CustomAppendCaption[size_t(language)];
    // The suffix goes in exactly as given. An empty one leaves just the words, so English then
    // yields "Append " with its trailing blank.
    return words.before.toString() + customAppend + words.after.toString();
}

} // namespace Languages
