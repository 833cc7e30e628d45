/*
 * Turns a message key into a message box: FindMessage finds the entry, IndexOfLanguage picks the
 * text pair, Compose fills the placeholders of prompt and title, and Prompts::MsgBox shows the
 * result in the entry's style. Adding or changing a message is therefore a change of data in the
 * catalogue, as long as it needs no new placeholder letter. The tables are constant; the one piece
 * of shared state read here is the global Language, looked up at each call, so a switch of
 * language takes effect with the next message.
 */
#include "languages/message_catalog.h"

#include "languages/language.h"
#include "platform/prompts.h"

#include <QStringView>
#include <array>

namespace Languages {

namespace {

using namespace Prompts;

// Views on string literals, which live for the whole run, so the catalogue can be a compile-time
// constant and copies no text. Prompt and title are both templates: "GetDataError", for example,
// takes its insert in the title.
struct MessageTexts {
    QStringView prompt;
    QStringView title;
};

// Texts are templates: {A} and {B} are the caller's inserts, {N} is the length of A less 40,
// {T} the program's title and {E} the system's error description.
struct MessageEntry {
    // Matched whole and case-sensitively by FindMessage. It is the same in all languages and is
    // not shown to the user.
    QStringView key;
    // Button set plus icon, added together as Prompts constants. It is shared by the five
    // languages, so a translation can't change which buttons appear. Callers depend on the button
    // set: an entry with vbYesNo answers Yes or No, so changing the style also changes the results
    // a caller has to handle.
    int style;
    // Indexed by LanguageIndex, so the order of the pairs must follow that enum. An entry with
    // fewer than five pairs would still compile; the remaining ones would be empty views and the
    // box would show no text in those languages.
    std::array<MessageTexts, LanguageCount> texts; // English, German, Dutch, Portuguese, BrazilPortuguese
};

// Placeholders are found by letter and not by position, so a translation may place them in the
// order its grammar needs, as "InvalidCreditType" does with {B} ahead of {A}. What A and B mean is
// settled per key: "ShortenEntry" takes a character count as A, "OverwriteFile" a file name, and
// "CharacterNotFound" leaves its entire prompt to A. When a text is edited, its placeholders have
// to be kept in each language, since a dropped one simply vanishes from the message without any
// error.
constexpr MessageEntry MessageCatalog[] = {
    {u"ShortenEntry", vbOKOnly + vbInformation, {{
        {u"Entry too long! Shortened to {A} characters.",
         u"Too long"},
        {u"Eintrag zu lang! Auf {A} Zeichen gekürzt.",
         u"Zu lang"},
        {u"Ingave te lang! Ingekort tot {A} karakters.",
         u"Te lang"},
        {u"Entrada demasiado longa! Cortada para {A} carácteres.",
         u"Demasiado Longa"},
        {u"Entrada demasiado longa! Cortada para {A} caracteres.",
         u"Demasiado Longa"},
    }}},
    {u"SaveFileError", vbOKOnly + vbCritical, {{
        {u"Could not save file: \r\n{A}",
         u"{E}"},
        {u"Datei konnte nicht gespeichert werden: \r\n{A}",
         u"{E}"},
        {u"Kan bestand niet opslaan: \r\n{A}",
         u"{E}"},
        {u"Impossível guardar ficheiro: \r\n{A}",
         u"{E}"},
        {u"Impossível salvar arquivo: \r\n{A}",
         u"{E}"},
    }}},
    {u"SaveCastChanges", vbYesNoCancel + vbExclamation, {{
        {u"Changes in Cast Sheet haven't been saved yet! Save now?",
         u"Cast has changed"},
        {u"Änderungen auf dem Arbeitsblatt 'Besetzung' wurden noch nicht gespeichert!\r\nJetzt speichern?",
         u"Besetzung hat sich geändert"},
        {u"Veranderingen in de acteurslijst zijn nog niet opgeslagen!\r\nNu opslaan?",
         u"Acteurslijst is veranderd"},
        {u"As alterações na folha do Elenco não foram guardadas!\r\nGuardar agora?",
         u"O Elenco foi alterado"},
        {u"As alterações na folha do Elenco não foram salvas!\r\nSalvar agora?",
         u"O Elenco foi alterado"},
    }}},
    {u"SaveCrewChanges", vbYesNoCancel + vbExclamation, {{
        {u"Changes in Crew Sheet haven't been saved yet! Save now?",
         u"Crew has changed"},
        {u"Änderungen auf dem Arbeitsblatt 'Stab' wurden noch nicht gespeichert!\r\nJetzt speichern?",
         u"Stab hat sich geändert"},
        {u"Veranderingen in de makerslijst zijn nog niet opgeslagen!\r\nNu opslaan?",
         u"Makerslijst is veranderd"},
        {u"As alterações na folha da Equipa Técnica não foram guardadas!\r\nGuardar agora?",
         u"A Equipa Técnica foi alterada"},
        {u"As alterações na folha da Equipe Técnica não foram salvas!\r\nSalvar agora?",
         u"A Equipe Técnica foi alterada"},
    }}},
    {u"MergeRoles", vbOKOnly + vbInformation, {{
        {u"Merged roles for actor {A}\r\n to {B}",
         u"Merge of roles"},
        {u"Rollen des Schaupielers {A}\r\n zu {B} zusammengeführt",
         u"Rollen zusammengeführt"},
        {u"Samengevoegde rollen voor acteur {A}\r\n naar {B}",
         u"Samenvoeging van rollen"},
        {u"Papéis do actor {A}\r\n unidos para {B}",
         u"União dos papéis"},
        {u"Papéis do ator {A}\r\n unidos para {B}",
         u"União dos papéis"},
    }}},
    {u"ShortenRole", vbOKOnly + vbInformation, {{
        {u"RoleName '{A}'\r\nof actor {B} is {N} character(s) too long!\r\nIt has been shortened to 40 characters!",
         u"RoleName too long"},
        {u"Rolle '{A}'\r\ndes Schauspielers {B} ist um {N} Zeichen zu lang!\r\nSie wurde auf 40 Zeichen gekürzt!",
         u"Rolle zu lang"},
        {u"Rolnaam '{A}'\r\nvan acteur {B} is {N} karakter(s) te lang!\r\nHet is ingekort tot 40 karakters!",
         u"Rolnaam te lang"},
        {u"Papel '{A}'\r\ndo actor {B} é {N} carácter(es) demasiado longo!\r\nFoi cortado para 40 characters!",
         u"Papel demasiado longo"},
        {u"Papel '{A}'\r\ndo ator {B} é {N} caracter(es) demasiado longo!\r\nFoi cortado para 40 caracteres!",
         u"Papel demasiado longo"},
    }}},
    {u"MissingCredit", vbOKOnly + vbExclamation, {{
        {u"CreditType for crew member {A} is missing.\r\nImport in DVDProfiler will not be possible!",
         u"CreditType missing"},
        {u"Rolle des Stabmitglieds {A} fehlt.\r\nImport in DVDProfiler ist nicht möglich!",
         u"Rolle fehlt"},
        {u"Makersrol voor maker {A} ontbreekt.\r\nImporteren in DVDProfiler zal niet mogelijk zijn!",
         u"Makersrol ontbreekt"},
        {u"Crédito do membro da equipa técnica {A} não está disponível.\r\nImportação no DVDProfiler não será possível!",
         u"Crédito em falta"},
        {u"Crédito do membro da equipe técnica {A} não está disponível.\r\nImportação no DVDProfiler não será possível!",
         u"Crédito em falta"},
    }}},
    {u"InvalidFile", vbOKOnly + vbExclamation, {{
        {u"This is not a valid file!",
         u"Invalid File"},
        {u"Dies ist keine gültige Datei!",
         u"Ungültige Datei"},
        {u"Dit is geen geldig bestand!",
         u"Ongeldig bestand"},
        {u"Não é um ficheiro válido!",
         u"Ficheiro Inválido"},
        {u"Não é um arquivo válido!",
         u"Arquivo Inválido"},
    }}},
    {u"CharacterNotFound", vbOKOnly + vbExclamation, {{
        {u"{A}",
         u"Character not found"},
        {u"{A}",
         u"Zeichen nicht gefunden"},
        {u"{A}",
         u"Karakter niet gevonden"},
        {u"{A}",
         u"Carácter não encontrado"},
        {u"{A}",
         u"Caracter não encontrado"},
    }}},
    {u"InvalidData", vbOKCancel + vbInformation, {{
        {u"Data is not a valid Cast or Crew data!\r\nSwitching to Texteditor mode.",
         u"Invalid Data"},
        {u"Daten sind keine gültigen Besetzungs- oder Stabsdaten!\r\nSchalte auf Texteditormodus um.",
         u"Ungültige Daten"},
        {u"Gegevens zijn geen geldige acteurs- of makersgegevens!\r\nSchakelt om naar tekstbewerkingsmodus.",
         u"Ongeldige gegevens"},
        {u"Dados Inválidos de Elenco ou Equipa Técnica!\r\nAlternar para o modo Editor de Texto.",
         u"Dados Inválidos"},
        {u"Dados Inválidos de Elenco ou Equipe Técnica!\r\nAlternar para o modo Editor de Texto.",
         u"Dados Inválidos"},
    }}},
    {u"LayoutVersionDifferent", vbYesNo + vbQuestion, {{
        {u"This Layout file was generated with {T} v{A}.\r\nYou are using v{B}.\r\nThis can lead to unwanted Layout appearances. Proceed?",
         u"Different Version"},
        {u"Diese Layoutdatei wurde mit {T} v{A} erzeugt.\r\nDie verwendete Version ist v{B}.\r\nDies kann zu ungewünschten Layouterscheinungen führen. Fortsetzen?",
         u"Unterschiedliche Versionen"},
        {u"Dit opmaakbestand was gegenereerd door {T} v{A}.\r\nU gebruikt v{B}.\r\nDit kan leiden tot een ongewenste opmaakweergave. Doorgaan?",
         u"Andere versie"},
        {u"Este ficheiro de disposição foi gerado com {T} v{A}.\r\nEstá a usar a v{B}.\r\nIsso pode levar a uma disposição errada dos items. Continuar?",
         u"Versão Diferente"},
        {u"Este arquivo de disposição foi gerado com {T} v{A}.\r\nEstá a usar a v{B}.\r\nIsso pode levar a uma disposição errada dos itens. Continuar?",
         u"Versão Diferente"},
    }}},
    {u"GetDataError", vbOKOnly + vbExclamation, {{
        {u"An error has occurred.\r\nMake sure that DVD Profiler is running, the title from which you want to import selected\r\nand that you are not in edit mode.",
         u"Error {A}"},
        {u"Ein Fehler ist aufgetreten.\r\nStellen Sie sicher, dass das Programm DVD Profiler läuft, der Titel, von welchen Sie importieren möchten, ausgewählt ist\r\nund sich nicht im Bearbeitungsmodus befinden.",
         u"Fehler {A}"},
        {u"Er is een fout opgetreden.\r\nZorg ervoor dat DVD Profiler is opgestart, de titel waarvan u wilt importeren heeft gekozen\r\nen dat u zich niet in de bewerkmodus bevindt.",
         u"Fout {A}"},
        {u"Erro detectado\r\nVerifique o DVD Profiler está aberto, e o título de onde quer importar dados seleccionado\r\ne que não está no modo de edição.",
         u"Erro {A}"},
        {u"Erro detectado\r\nVerifique se o DVD Profiler está aberto, e o título de onde quer importar dados selecionado\r\ne que não está no modo de edição.",
         u"Erro {A}"},
    }}},
    {u"PutDataError", vbOKOnly + vbExclamation, {{
        {u"An error has occurred.\r\nMake sure that DVD Profiler is running, the title to which you want to export selected\r\nand that you are not in edit mode.",
         u"Error {A}"},
        {u"Ein Fehler ist aufgetreten.\r\nStellen Sie sicher, dass das Programm DVD Profiler läuft, der Titel, in welchen Sie exportieren möchten, ausgewählt ist\r\nund sich nicht im Bearbeitungsmodus befinden.",
         u"Fehler {A}"},
        {u"Er is een fout opgetreden.\r\nZorg ervoor dat DVD Profiler is opgestart, de titel waarnaar u wilt exporteren heeft gekozen\r\nen dat u zich niet in de bewerkmodus bevindt.",
         u"Fout {A}"},
        {u"Erro detectado\r\nVerifique se o DVD Profiler está aberto, e o título para onde quer exportar dados seleccionado\r\ne que não está no modo de edição.",
         u"Erro {A}"},
        {u"Erro detectado\r\nVerifique se o DVD Profiler está aberto, e o título para onde quer exportar dados selecionado\r\ne que não está no modo de edição.",
         u"Erro {A}"},
    }}},
    {u"PutDataQuestion", vbYesNo + vbQuestion, {{
        {u"You are about to integrate the current data into DVD Profiler.\r\nMake sure you have the correct title selected in DVD Profiler before you continue!\r\nProceed?",
         u"Export to DVD Profiler"},
        {u"Sie sind dabei, die aktuellen Daten in DVD Profiler zu integrieren.\r\nStellen Sie sicher, dass Sie den richtigen Titel in DVD Profiler ausgewählt haben, bevor Sie fortfahren!\r\nFortfahren?",
         u"Nach DVD Profiler exportieren"},
        {u"U staat op het punt de huidige gegevens in DVD Profiler te integreren.\r\nZorg ervoor dat u de juiste titel heeft gekozen in DVD Profiler voordat u doorgaat!\r\nDoorgaan?",
         u"Exporteer naar DVD Profiler"},
        {u"Está prestes a integrar os dados correntes no DVD Profiler.\r\nVerifique que o título correcto está seleccionado no DVD Profiler antes de continuar!\r\nProceder?",
         u"Exportar para o DVD Profiler"},
        {u"Está prestes a integrar os dados correntes no DVD Profiler.\r\nVerifique que o título correto está selecionado no DVD Profiler antes de continuar!\r\nProceder?",
         u"Exportar para o DVD Profiler"},
    }}},
    {u"RegisterAutoIt", vbYesNo + vbQuestion, {{
        {u"Before you can use this function, you need to register 'AutoItX3.dll'. Register Now?",
         u"Register AutoItX3.dll?"},
        {u"Bevor Sie diese Funktion benutzen können, müssen Sie 'AutoItX3.dll' registrieren. Jetzt registrieren?",
         u"Register AutoItX3.dll?"},
        {u"Voordat u deze functie kunt gebruiken, dient u 'AutoItX3.dll' te registreren. Nu registreren?",
         u"AutoItX3.dll registreren?"},
        {u"Antes de usar esta função, tem de registar 'AutoItX3.dll'. Registar Agora?",
         u"Registar AutoItX3.dll?"},
        {u"Antes de usar esta função, tem de registrar 'AutoItX3.dll'. Registrar Agora?",
         u"Registar AutoItX3.dll?"},
    }}},
    {u"OverwriteFile", vbYesNo + vbExclamation, {{
        {u"File {A} already exists! Overwrite?",
         u"File exists"},
        {u"Datei {A} bereits vorhanden! Überschreiben?",
         u"Datei vorhanden"},
        {u"Bestand {A} bestaat al! Overschrijven?",
         u"Bestand bestaat"},
        {u"Ficheiro {A} já existe! Escrever por cima?",
         u"File exists"},
        {u"Arquivo {A} já existe! Sobrescrever?",
         u"File exists"},
    }}},
    {u"Finished", vbOKOnly + vbInformation, {{
        {u"Finished!",
         u"Done"},
        {u"Fertig!",
         u"Abgeschlossen"},
        {u"Klaar!",
         u"Afgesloten"},
        {u"Terminado!",
         u"Done"},
        {u"Terminado!",
         u"Done"},
    }}},
    {u"DeleteFiles", vbYesNo + vbQuestion, {{
        {u"Delete File(s)?",
         u"Delete"},
        {u"Datei(en) löschen?",
         u"Löschen"},
        {u"Bestand(en) verwijderen?",
         u"Verwijderen"},
        {u"Deletar Arquivo(s)?",
         u"Delete"},
        {u"Deletar Arquivo(s)?",
         u"Delete"},
    }}},
    {u"NoTitle", vbYesNo + vbQuestion, {{
        {u"No title given. To ensure the import into DVD Profiler, the title 'empty' is given.\r\nContinue batch execution?",
         u"No title given"},
        {u"Kein Titel angegeben. Um sicherzustellen, dass der Import in DVD Profiler funktioniert, wurde der Titel 'empty' gesetzt.\r\nMit der Stapelverarbeitung fortfahren?",
         u"Kein Titel angegeben"},
        {u"Geen titel opgegeven. Om toch in DVD Profiler te kunnen importeren, wordt de titel 'empty' gebruikt.\r\nDoorgaan met de afwerklijst?",
         u"Geen titel opgegeven"},
        {u"Nenhum título fornecido. Para assegurar a importação para DVD Profiler, um título em 'branco' sera fornecido.\r\nContinue a execução do lote?",
         u"No title given"},
        {u"Nenhum título fornecido. Para assegurar a importação para DVD Profiler, um título em 'branco' sera fornecido.\r\nContinue a execução do lote?",
         u"No title given"},
    }}},
    {u"InvalidCreditType", vbOKOnly + vbExclamation, {{
        {u"The credit type {B} for crew member {A} is invalid!\r\nImport in DVD Profiler will not be possible.",
         u"Invalid Credit Type"},
        {u"Die Stabsrolle {B} des Stabmitglieds {A} ist ungültig!\r\nDer Import in DVD Profiler funktioniert dadurch nicht.",
         u"Ungültige Stabsrolle"},
        {u"De rol {B} voor maker {A} is ongeldig!\r\nImporteren in DVD Profiler is daardoor niet mogelijk.",
         u"Ongeldige makersrol"},
        {u"O tipo de crédito {B} para o membro da equipe técnica {A} é inválido!\r\nA importação ao DVD Profiler não sera possível.",
         u"Invalid Credit Type"},
        {u"O tipo de crédito {B} para o membro da equipe técnica {A} é inválido!\r\nA importação ao DVD Profiler não sera possível.",
         u"Invalid Credit Type"},
    }}},
    {u"NotInCrewMode", vbOKOnly + vbExclamation, {{
        {u"Mode not possible in Crew Mode!",
         u"Incorrect Mode"},
        {u"Modus ist im Stabsmodus nicht möglich!",
         u"Falscher Modus"},
        {u"Mode not possible in Crew Mode!",
         u"Incorrect Mode"},
        {u"Mode not possible in Crew Mode!",
         u"Incorrect Mode"},
        {u"Mode not possible in Crew Mode!",
         u"Incorrect Mode"},
    }}},
};

// The values for one message, one field per placeholder letter. It is filled by position in
// ShowLocalizedMessage, and as all fields are QString, the compiler would not notice if their
// order here and there came to differ.
struct Inserts {
    QString A, B, N, T, E;

    // Gives the insert for a placeholder letter as a pointer into this object, valid only while
    // the object lives. Null means that the letter names no insert, which is different from an
    // insert that is empty: Compose replaces the placeholder with nothing in the second case and
    // leaves it standing in the first.
    const QString* of(QChar name) const
    {
        // The match is case-sensitive, so {a} is not a placeholder. A new letter needs a field, a
        // case here and a value in ShowLocalizedMessage.
        switch (name.unicode()) {
        case u'A': return &A;
        case u'B': return &B;
        case u'N': return &N;
        case u'T': return &T;
        case u'E': return &E;
        default: return nullptr;
        }
    }
};

// One pass over the template only, so an insert that itself looks like a placeholder stays as it is.
QString Compose(QStringView text, const Inserts& inserts)
{
    QString out;
    // A first estimate from the template's length; the string grows by itself when the inserts are
    // longer than their placeholders.
    out.reserve(text.size());
    // The index runs over the template and not over the output, so text that was inserted is not
    // looked at again. If A is "{B}", the message shows {B} literally.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A placeholder is exactly three characters: brace, letter, brace. The length test has to
        // stand before the read of text[i + 2], as it keeps that read inside the view. For "{A}"
        // at i = 0 the test is 2 < 3 and passes; for a template ending in "{A" it is 2 < 2, so the
        // brace is copied as ordinary text.
        if (text[i] == u'{' && i + 2 < text.size() && text[i + 2] == u'}') {
            // With an unknown letter the code falls through and copies the brace alone; the letter
            // and closing brace follow in the next two rounds, so "{x}" appears unchanged.
            if (const QString* insert = inserts.of(text[i + 1])) {
                out += *insert;
                // Two here and one from the loop's ++i step over the three characters. In "v{A}."
                // with A = "2.1", the match is at i = 1, the next character read is the point at i
                // = 4, and the result is "v2.1.".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Searches the catalogue from the top and returns the first entry with the key, so a second entry
// with the same key would not be reached. The pointer leads into the constant table: it stays
// valid for the whole run and must not be deleted.
const MessageEntry* FindMessage(const QString& key)
{
    for (const MessageEntry& entry : MessageCatalog)
        if (key == entry.key)
            return &entry;
    // Null is the normal answer for an unknown key, and the caller has to test for it before
    // reading the entry.
    return nullptr;
}

} // namespace

// Finds the entry first and the language second, so an unknown key is settled before any text is
// chosen or composed. The call returns when MsgBox does, with its result passed on unchanged.
int ShowLocalizedMessage(const QString& key, const QString& A, const QString& B, const QString& systemError)
{
    const MessageEntry* entry = FindMessage(key);
    // OK is neither Yes nor No. A caller that asks a yes/no question with a misspelt key therefore
    // sees no box and gets a value that matches neither answer.
    if (!entry)
        return Prompts::vbOK;
    // The program never leaves Language outside the five; should it happen, the question is still
    // asked, in English, rather than answered silently.
    const int language = IndexOfLanguage(Language);
    // The fallback is needed before the cast: -1 as size_t would index far outside the five pairs.
    const MessageTexts& texts = entry->texts[size_t(language < 0 ? LangEnglish : language)];
    // The order must be that of the fields: A, B, N, T, E. N is worked out for each message,
    // though only "ShortenRole" shows it, so for other keys it may be negative and goes unseen.
    // That key has to be given the role name before it is cut: a name of 47 characters gives "7",
    // while the name already cut to 40 would give "0". The length counts UTF-16 units, as
    // QString::size does.
    const Inserts inserts{A, B, QString::number(A.size() - 40), QStringLiteral("Marvane"), systemError};
    // Prompt and title are composed separately from the same inserts, so a placeholder may stand
    // in either or both. An insert left empty by the caller disappears from the text; for
    // "SaveFileError" without a systemError, that leaves an empty title.
    return Prompts::MsgBox(Compose(texts.prompt, inserts), entry->style, Compose(texts.title, inserts));
}

} // namespace Languages
