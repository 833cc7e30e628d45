/*
 * Holds the user-visible texts of a form as constant tables and pushes them into the user
 * interface through a callback. A caller picks a table with one of the accessor functions and
 * hands it, with a setter, to ApplyDesignTexts for the language-independent start texts or to
 * ApplyTexts for one language. Both run the same loop, which skips rows without a text and returns
 * the names that the setter did not accept. Keyboard shortcuts and per-language rules are read
 * directly, and SplitCellName takes apart the row names that address a grid cell.
 */
#include "languages/form1_texts.h"

#include <QRegularExpression>

namespace Languages {

namespace {

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese.

constexpr TextRow kCaptions[] = {
    {u"cb_import", u"Import from Clipboard", {u"Import from Clipboard", u"Aus Zwischenablage importieren", u"Importeer van Klembord", u"Importar da Área de Transferência", u"Importar da Área de Transferência"}},
    {u"cb_export", u"Export to Clipboard", {u"Export to Clipboard", u"In Zwischenablage exportieren", u"Exporteer naar Klembord", u"Exportar para Área de Transferência", u"Exportar para Área de Transferência"}},
    {u"ob_cast", u"Cast", {u"Cast", u"Besetzung", u"Acteurs", u"Elenco", u"Elenco"}},
    {u"ob_crew", u"Crew", {u"Crew", u"Stab", u"Makers", u"Equipa Técnica", u"Equipe Técnica"}},
    {u"cb_clearall", u"Clear All", {u"Clear All", u"Alles löschen", u"Alles wissen", u"Limpar tudo", u"Limpar tudo"}},
    {u"cb_roleswitch", u"ActorName - Role", {u"Role first/last", u"Rolle zuerst/zuletzt", u"Rol eerst/laatst", u"Papel Inicio/Final", u"Papel Inicio/Final"}},
    {u"cb_insertline", u"Insert Line", {u"Insert Line", u"Zeile einfügen", u"Regel invoegen", u"Inserir Linha", u"Inserir Linha"}},
    {u"cb_deleteline", u"Delete Line", {u"Delete Line", u"Zeile löschen", u"Regel verwijderen", u"Apagar Linha", u"Apagar Linha"}},
    {u"cb_loadxml", u"Load XML", {u"Load XML File", u"XML Datei laden", u"Openen XML-bestand", u"Abrir ficheiro XML", u"Abrir arquivo XML"}},
    {u"cb_savexml", u"Save XML", {u"Save XML File", u"XML Datei speichern", u"Opslaan XML-bestand", u"Guardar ficheiro XML", u"Salvar arquivo XML"}},
    {u"cb_printpreview", u"Print Preview", {u"Print Preview", u"Druckvorschau", u"Afdrukvoorbeeld", u"Pré-vizualizar", u"Pré-vizualizar"}},
    {u"cb_print", u"Print", {u"Print", u"Drucken", u"Afdrukken", u"Imprimir", u"Imprimir"}},
    {u"cb_copyabove", u"Copy Above", {u"Copy Content Above", u"Übernehme obigen Zelleninhalt", u"Inhoud hierboven kopiëren", u"Copiar célula acima", u"Copiar célula acima"}},
    {u"cb_cut", u"Cut", {u"Cut", u"Ausschneiden", u"Knippen", u"Cortar", u"Cortar"}},
    {u"cb_copy", u"Copy", {u"Copy", u"Kopieren", u"Kopiëren", u"Copiar", u"Copiar"}},
    {u"cb_paste", u"Paste", {u"Paste", u"Einfügen", u"Plakken", u"Colar", u"Colar"}},
    {u"cb_appenduncredited", u"Append (uncredited)", {u"Append (uncredited)", u"(uncredited) anfügen", u"(uncredited) toevoegen", u"Adicionar (uncredited)", u"Adicionar (uncredited)"}},
    {u"cb_appendvoice", u"Append (voice)", {u"Append (voice)", u"(voice) anfügen", u"(voice) toevoegen", u"Adicionar (voice)", u"Adicionar (voice)"}},
    {u"cb_appendpuppeteer", u"Append (puppeteer)", {u"Append (puppeteer)", u"(puppeteer) anfügen", u"(puppeteer) toevoegen", u"Adicionar (puppeteer)", u"Adicionar (puppeteer)"}},
    {u"cb_styleconfigurator", u"Style Configurator", {u"Layout Configurator", u"Layout Konfigurator", u"Opmaakbewerker", u"Configurador de Disposição", u"Configurador de Disposição"}},
    {u"cb_adopttitle", u"Adopt Title", {u"Adopt Title", u"Übernehme Titel", u"Titel overnemen", u"Mesmo Título", u"Mesmo Título"}},
    {u"cb_exit", u"Exit", {u"Exit", u"Beenden", u"Afsluiten", u"Saír", u"Sair"}},
    {u"cb_clear", u"Clear", {u"Clear Sheet", u"Blatt leeren", u"Verwijderen", u"Limpar", u"Limpar"}},
    {u"cb_appendvoicegerman", u"Append (dt. Stimme)", {u"Append (dt. Stimme)", u"(dt. Stimme) anfügen", u"(dt. Stimme) toevoegen", u"Adicionar (dt. Stimme)", u"Adicionar (dt. Stimme)"}},
    {u"cb_appendvoicedutch", u"Append (stem)", {u"Append (stem)", u"(stem) anfügen", u"(stem) toevoegen", u"Adicionar (stem)", u"Adicionar (stem)"}},
    {u"cb_appendvoiceportuguese", u"Append (dobragem)", {u"Append (dobragem)", u"(dobragem) anfügen", u"(dobragem) toevoegen", u"Adicionar dobragem)", u"Adicionar (dobragem)"}},
    {u"cb_appendcustom", u"Append custom", {}},
    {u"cb_sortactors", u"Sort Actors", {u"Sort Selected Actors Alphabetically", u"Markierte Schauspieler alphabetisch sortieren", u"Gekozen acteurs alfabetisch sorteren", u"Ordenar alfabéticamente actores seleccionados", u"Ordenar alfabeticamente atores selecionados"}},
    {u"cb_find", u"Find", {u"Find", u"Suchen", u"Zoeken", u"Localizar", u"Localizar"}},
    {u"cb_himself", u"Himself", {u"Himself", u"Himself", u"Himself", u"Himself", u"Himself"}},
    {u"cb_herself", u"Herself", {u"Herself", u"Herself", u"Herself", u"Herself", u"Herself"}},
    {u"cb_themselves", u"Themselves", {u"Themselves", u"Themselves", u"Themselves", u"Themselves", u"Themselves"}},
    {u"cb_markline", u"Mark Line", {u"Mark Line", u"Zeile markieren", u"Regel markeren", u"Validar todos", u"Validar todos"}},
    {u"cb_getdata", u"Get Data", {u"Import from DVD Profiler", u"Von DVD Profiler importieren", u"Importeer van DVD Profiler", u"Importar do DVD Profiler", u"Importar do DVD Profiler"}},
    {u"cb_putdata", u"Put Data", {u"Export to DVD Profiler", u"Nach DVD Profiler exportieren", u"Exporteer naar DVD Profiler", u"Exportar para o DVD Profiler", u"Exportar para o DVD Profiler"}},
    {u"cb_setcustomappend", u"Set Custom Append", {u"Set customized append", u"Benutzerdefiniertes Anhängsel definieren", u"Maak eigen toevoeging", u"Definir Múltiplo Elenco Personalizado", u"Definir Múltiplo Elenco Personalizado"}},
    {u"check_append", u"Append Cast", {u"Append Cast/Crew", u"An bestehende Besetzung/Stab anhängen", u"Acteurs/Makers samenvoegen", u"Múltiplo Elenco/Equipa Técnica", u"Múltiplo Elenco/Equipe Técnica"}},
    {u"check_crewroleslocalized", u"Localized Crew Roles", {u"Localized Crew Roles", u"Deutsche Stabsbezeichnungen", u"Nederlandse makersrollen", u"Traduzir Equipa Técnica", u"Traduzir Equipe Técnica"}},
};

// The row names equal the part before the exclamation mark in the cell names, such as SheetCast in
// "SheetCast!A1", so a rename has to be made in those tables too. The design text is empty, so
// ApplyDesignTexts passes over both rows and a text arrives only with a language, for instance
// "Acteurslijst" for SheetCast in Dutch.
constexpr TextRow kSheetDisplayNames[] = {
    {u"SheetCast", u"", {u"Sheet Cast", u"Arbeitsblatt Besetzung", u"Acteurslijst", u"Página do Elenco", u"Página do Elenco"}},
    {u"SheetCrew", u"", {u"Sheet Crew", u"Arbeitsblatt Stab", u"Makerslijst", u"Página da Equipa Técnica", u"Página da Equipe Técnica"}},
};

// Only TitlePlaceholder has a design text. ApplyDesignTexts therefore calls the setter once for
// this table, with "Enter Title here", while ApplyTexts calls it for both rows.
constexpr TextRow kTitleTexts[] = {
    {u"UntitledName", u"", {u"Untitled", u"Unbenannt", u"Naamloos", u"sem nome", u"sem nome"}},
    {u"TitlePlaceholder", u"Enter Title here", {u"Enter Title here", u"Hier Titel eintragen", u"Hier titel invoeren", u"Inserir Título", u"Inserir Título"}},
};

// C2 keeps its label in every language.
constexpr TextRow kHeadingCells[] = {
    {u"SheetCrew!A1", u"Title", {u"Title", u"Titel", u"Titel", u"Título", u"Título"}},
    {u"SheetCrew!C1", u"Original Title", {u"Original Title", u"Originaltitel", u"Original Title", u"Original Title", u"Original Title"}},
    {u"SheetCrew!A2", u"Episode No", {u"Episode No", u"Episoden-Nr", u"Episode No", u"Episode No", u"Episode No"}},
    {u"SheetCrew!C2", u"AirDate", {}},
    {u"SheetCrew!A3", u"FirstName", {u"First Name", u"Vorname", u"Voornaam", u"Nome", u"Nome"}},
    {u"SheetCrew!B3", u"MiddleName", {u"Middle Name", u"Mittelname", u"Middennaam", u"Meio", u"Meio"}},
    {u"SheetCrew!C3", u"LastName", {u"Last Name", u"Nachname", u"Achternaam", u"Apelido", u"Apelido"}},
    {u"SheetCrew!D3", u"CreditType", {u"Credit Type", u"(Stabs-)Rolle", u"Rolnaam", u"Papel", u"Papel"}},
    {u"SheetCrew!E3", u"Localized CreditType", {u"Credit Type", u"(Stabs-)Rolle", u"Rolnaam", u"Papel", u"Papel"}},
    {u"SheetCast!A1", u"Title", {u"Title", u"Titel", u"Titel", u"Título", u"Título"}},
    {u"SheetCast!C1", u"Original Title", {u"Original Title", u"Originaltitel", u"Original Title", u"Original Title", u"Original Title"}},
    {u"SheetCast!A2", u"Episode No", {u"Episode No", u"Episoden-Nr", u"Episode No", u"Episode No", u"Episode No"}},
    {u"SheetCast!C2", u"AirDate", {}},
};

// The cast grid's row 3 carries the same four headings in either column order.
constexpr std::array<QStringView, LanguageCount> kFirstNameHeading = {u"First Name", u"Vorname", u"Voornaam", u"Nome", u"Nome"};
// Lands in B3 when names come first and in C3 when the role comes first. Sharing one array between
// the two row tables keeps the wording identical in both orders.
constexpr std::array<QStringView, LanguageCount> kMiddleNameHeading = {u"Middle Name", u"Mittelname", u"Middennaam", u"Meio", u"Meio"};
// Lands in C3 or D3, depending on the order. The crew grid spells out its own copies of the three
// name headings in kHeadingCells, so a changed wording here does not reach SheetCrew.
constexpr std::array<QStringView, LanguageCount> kLastNameHeading = {u"Last Name", u"Nachname", u"Achternaam", u"Apelido", u"Apelido"};
// This heading makes the longest move between the two orders: it stands in D3 when names come
// first and in A3 when the role comes first, which pushes each name heading one column to the
// right.
constexpr std::array<QStringView, LanguageCount> kRoleHeading = {u"Role", u"Rolle", u"Rolnaam", u"Papel", u"Papel"};

// Rows are applied from top to bottom, so D3 is set before B3 and C3. As the four cells are
// distinct, that order does not change the resulting headings, only the order in which refused
// names are reported.
constexpr TextRow kCastRow3NameFirst[] = {
    {u"SheetCast!A3", u"FirstName", kFirstNameHeading},
    {u"SheetCast!D3", u"Role", kRoleHeading},
    {u"SheetCast!B3", u"MiddleName", kMiddleNameHeading},
    {u"SheetCast!C3", u"LastName", kLastNameHeading},
};

// The grid starts in name-first order, so this order has no design texts of its own.
constexpr TextRow kCastRow3RoleFirst[] = {
    {u"SheetCast!A3", u"", kRoleHeading},
    {u"SheetCast!B3", u"", kFirstNameHeading},
    {u"SheetCast!C3", u"", kMiddleNameHeading},
    {u"SheetCast!D3", u"", kLastNameHeading},
};

// None of these rows has a design text, so ApplyDesignTexts never calls the setter for this table
// and returns an empty list. The names are separate from those of the captions:
// "DisplayNameFrame2" here and "Frame2" in kFrameCaptions reach the setter as two different names
// with different texts, in German "Rahmen 2" and "Layout".
constexpr TextRow kDisplayNames[] = {
    {u"DisplayNameCrewRoleList", u"", {u"List Crew Roles", u"Liste der Stabsbezeichnungen", u"Lijst Makersrollen", u"Listar Equipa Técnica", u"Listar Equipe Técnica"}},
    {u"DisplayNameMoveUp", u"", {u"Move Up Button", u"Nach oben Schaltfläche", u"Knop omhoog", u"Mover Botão Acima", u"Mover Botão Acima"}},
    {u"DisplayNameMoveDown", u"", {u"Move Down Button", u"Nach unten Schaltfläche", u"Knop omlaag", u"Mover Botão Abaixo", u"Mover Botão Abaixo"}},
    {u"DisplayNameBothSheets", u"", {u"Display Both Sheets", u"Beide Arbeitsblätter anzeigen", u"Toon beide bladen", u"Mostrar Ambas as Páginas", u"Mostrar Ambas as Páginas"}},
    {u"DisplayNameLayoutCombo", u"", {u"DropDown Layout Name", u"DropDown Layout Name", u"Opmaaknamen neerklappen", u"DropDown Layout Name", u"DropDown Layout Name"}},
    {u"DisplayNameFrame1", u"", {u"Frame 1", u"Rahmen 1", u"Kader 1", u"Moldura 1", u"Moldura 1"}},
    {u"DisplayNameFrame2", u"", {u"Frame 2", u"Rahmen 2", u"Kader 2", u"Moldura 2", u"Moldura 2"}},
    {u"DisplayNameFrame3", u"", {u"Frame 3", u"Rahmen 3", u"Kader 3", u"Moldura 3", u"Moldura 3"}},
    {u"DisplayNameFrame4", u"", {u"Frame 4", u"Rahmen 4", u"Kader 4", u"Moldura 4", u"Moldura 4"}},
    {u"DisplayNameFrame5", u"", {u"Frame 5", u"Rahmen 5", u"Kader 5", u"Moldura 5", u"Moldura 5"}},
    {u"DisplayNameFrame6", u"", {u"Frame 6", u"Rahmen 6", u"Kader 6", u"Moldura 6", u"Moldura 6"}},
    {u"DisplayNameFrame7", u"", {u"Frame 7", u"Rahmen 7", u"Kader 7", u"Moldura 7", u"Moldura 7"}},
    {u"DisplayNameFrame8", u"", {u"Frame 8", u"Rahmen 8", u"Kader 8", u"Moldura 8", u"Moldura 8"}},
    {u"DisplayNameFrame9", u"", {u"Frame 9", u"Rahmen 9", u"Kader 9", u"Moldura 9", u"Moldura 9"}},
    {u"DisplayNameFrame10", u"", {u"Frame 10", u"Rahmen 10", u"Kader 10", u"Moldura 10", u"Moldura 10"}},
};

// Frame2 is the one frame whose caption is translated; the other nine stand in kUntextedCaptions.
// To translate another frame, give its row texts for the languages, otherwise ApplyTexts keeps
// skipping it.
constexpr TextRow kFrameCaptions[] = {
    {u"Frame2", u"Frame2", {u"Layout", u"Layout", u"Opmaak", u"Disposição", u"Disposição"}},
};

// Empty braces leave each language slot as a null view. ApplyTexts thus never calls the setter for
// this table, and the rows take effect only through ApplyDesignTexts, which sets Frame1 to
// "Frame1" and label_layoutname to "Layout".
constexpr TextRow kUntextedCaptions[] = {
    {u"label_layoutname", u"Layout", {}},
    {u"Frame1", u"Frame1", {}},
    {u"Frame3", u"Frame3", {}},
    {u"Frame4", u"Frame4", {}},
    {u"Frame5", u"Frame5", {}},
    {u"Frame6", u"Frame6", {}},
    {u"Frame7", u"Frame7", {}},
    {u"Frame8", u"Frame8", {}},
    {u"Frame9", u"Frame9", {}},
    {u"Frame10", u"Frame10", {}},
};

// The Dutch set has no text for menu_appendvoicebrazilportuguese: it keeps whatever it showed before.
constexpr TextRow kMenuCaptions[] = {
    {u"menu_file", u"&File", {u"&File", u"&Datei", u"&Bestand", u"&Ficheiro", u"&Arquivo"}},
    {u"menu_newwindow", u"New Window", {u"&New Window", u"&Neues Fenster", u"&Nieuw venster", u"&New Window", u"&New Window"}},
    {u"menu_getdata", u"Get Data", {u"Import from DVD Profiler", u"Von DVD Profiler importieren", u"Importeer van DVD Profiler", u"Importar do DVD Profiler", u"Importar do DVD Profiler"}},
    {u"menu_putdata", u"Put Data", {u"Export to DVD Profiler", u"Nach DVD Profiler exportieren", u"Exporteer naar DVD Profiler", u"Exportar para DVD Profiler", u"Exportar para DVD Profiler"}},
    {u"menu_import", u"&Import from Clipboard", {u"&Import from Clipboard", u"Aus Zwischenablage &importieren", u"&Importeer van Klembord", u"&Importar da Área de Transferência", u"&Importar da Área de Transferência"}},
    {u"menu_export", u"&Export to Clipboard", {u"&Export to Clipboard", u"In Zwischenablage &exportieren", u"&Exporteer naar Klembord", u"&Exportar para Área de Transferência", u"&Exportar para Área de Transferência"}},
    {u"menu_loadxml", u"&Load XML file", {u"&Load XML file", u"XML Datei &laden", u"&Openen XML-bestand", u"&Abrir ficheiro XML", u"&Abrir arquivo XML"}},
    {u"menu_savexml", u"&Save XML file", {u"&Save XML file", u"XML Datei &speichern", u"Op&slaan XML-bestand", u"&Guardar ficheiro XML", u"&Salvar arquivo XML"}},
    {u"menu_printpreview", u"Print Preview", {u"Print Preview", u"Druckvorschau", u"Afdrukvoorbeeld", u"Pré-vizualizar", u"Pré-vizualizar"}},
    {u"menu_print", u"Print", {u"&Print", u"&Drucken", u"Af&drukken", u"&Imprimir", u"&Imprimir"}},
    {u"menu_exit", u"Exit", {u"E&xit", u"&Beenden", u"&Afsluiten", u"Saí&r", u"Sai&r"}},
    {u"menu_edit", u"&Edit", {u"&Edit", u"&Bearbeiten", u"&Bewerken", u"&Editar", u"&Editar"}},
    {u"menu_cut", u"Cut", {u"Cut", u"Ausschneiden", u"Knippen", u"Cortar", u"Cortar"}},
    {u"menu_copy", u"&Copy", {u"Copy", u"Kopieren", u"Kopiëren", u"Copiar", u"Copiar"}},
    {u"menu_paste", u"&Paste", {u"Paste", u"Einfügen", u"Plakken", u"Colar", u"Colar"}},
    {u"menu_insertline", u"&Insert Line", {u"&Insert Line", u"Zeile e&infügen", u"Regel &invoegen", u"&Inserir Linha", u"&Inserir Linha"}},
    {u"menu_deleteline", u"&Delete Line", {u"&Delete Line", u"Zeile &löschen", u"Regel &verwijderen", u"&Apagar Linha", u"&Apagar Linha"}},
    {u"menu_moveup", u"Move &Up", {u"Move &Up", u"Nach &oben", u"Verplaats om&hoog", u"Mover para &Cima", u"Mover para &Cima"}},
    {u"menu_movedown", u"Move &Down", {u"Move &Down", u"Nach &unten", u"Verplaats om&laag", u"Mover para &Baixo", u"Mover para &Baixo"}},
    {u"menu_copyabove", u"Copy Content Above", {u"Copy Content Above", u"Übernehme obigen &Zelleninhalt", u"Inhoud hierboven kopiëren", u"Copiar célula acima", u"Copiar célula acima"}},
    {u"menu_adopttitle", u"Adopt Title from Cast List", {u"Adopt &Title", u"Übernehme &Titel", u"Titel over&nemen", u"Mesmo &Título", u"Mesmo &Título"}},
    {u"menu_markline", u"Mark Line", {u"Mark Line", u"Zeile markieren", u"Regel markeren", u"Validar todos", u"Validar todos"}},
    {u"menu_markall", u"Mark &All", {u"Mark &All", u"&Alles markieren", u"&Alles markeren", u"Seleccionar Todos", u"Selecionar Todos"}},
    {u"menu_find", u"&Find", {u"Find", u"Suchen", u"&Zoeken", u"Localizar", u"Localizar"}},
    {u"menu_findNext", u"Find Next", {u"Find Next", u"Weitersuchen", u"Zoek volgende", u"Localizar Seguinte", u"Localizar Seguinte"}},
    {u"menu_findreplace", u"Find and &Replace", {u"Find and Replace", u"Suchen und Ersetzen", u"Find and Replace", u"Find and Replace", u"Find and Replace"}},
    {u"menu_clear", u"&Clear", {u"&Clear", u"&Blatt leeren", u"&Verwijderen", u"&Limpar", u"&Limpar"}},
    {u"menu_clearall", u"Clear All", {u"Clear &All", u"Alles löschen", u"&Alles verwijderen", u"L&impar tudo", u"L&impar tudo"}},
    {u"menu_config", u"&Settings", {u"&Settings", u"&Einstellungen", u"&Instellingen", u"&Definições", u"&Definições"}},
    {u"menu_appendcast", u"&Append Cast", {u"&Append Cast/Crew", u"An bestehende Besetzung/Stab &anhängen", u"Acteurs/Makers &samenvoegen", u"&Múltiplo Elenco/Equipa Técnica", u"&Múltiplo Elenco/Equipe Técnica"}},
    {u"menu_roleswitch", u"&Switch ActorName - Role", {u"&Switch ActorName/Role", u"&Tausche Schauspielername/Rolle", u"Acteurs&rol eerst/laatst", u"&Papel Inicio/Final", u"&Papel Inicio/Final"}},
    {u"menu_twopaths", u"Separate Load/Save Paths", {u"Separate Load/Save Paths", u"Unterschiedliche Pfade für Laden/Speichern", u"Aparte plaatsen voor openen/opslaan", u"Caminhos Abrir/Guardar diferentes", u"Caminhos Abrir/Salvar diferentes"}},
    {u"menu_twosavepaths", u"Separate Cast/Crew Save Paths", {u"Separate Cast/Crew Save Paths", u"Unterschiedliche Speicherpfade für Besetzung/Stab", u"Aparte opslagplaatsen voor acteurs/makers", u"Caminhos Guardar Elenco/Equipa Técnica diferentes", u"Caminhos Salvar Elenco/Equipe Técnica diferentes"}},
    {u"menu_language", u"&Language", {u"&Language", u"&Sprache", u"&Taal", u"I&dioma", u"I&dioma"}},
    {u"menu_english", u"&English", {u"&English", u"&Englisch", u"&Engels", u"&Inglês", u"&Inglês"}},
    {u"menu_german", u"&German", {u"&German", u"&Deutsch", u"&Duits", u"&Alemão", u"&Alemão"}},
    {u"menu_dutch", u"&Dutch", {u"&Dutch", u"&Niederländisch", u"&Nederlands", u"&Holandês", u"&Holandês"}},
    {u"menu_portuguese", u"&Portuguese", {u"&Portuguese", u"&Portugiesisch", u"&Portugees", u"&Português", u"&Português"}},
    {u"menu_brazilPortuguese", u"&Brazil Portuguese", {u"&Portuguese Brazil", u"&Portugiesisch (Brasilien)", u"&Portugees (Brazil)", u"Português (Brasil)", u"&Português (Brasil)"}},
    {u"menu_othersettings", u"Other", {u"Other", u"Sonstige", u"Anders", u"Outro", u"Outro"}},
    {u"menu_exportresetsflag", u"Reset Changes Flag on Export", {u"No Warning after Export", u"Keine Warnung nach Export", u"Geen waarschuwing na export", u"Não receber avisos depois de Exportação", u"Não receber avisos depois da Exportação"}},
    {u"menu_autosave", u"Autosave in temp file", {u"Autosave to a temporary file", u"Automatisch in eine temporäre Datei speichern", u"Automatisch opslaan als tijdelijk bestand", u"Salvar sutomático para ficheiro temporário", u"Salvar automático para arquivo temporário"}},
    {u"menu_colornames", u"Colorize Names", {u"Colorize Names", u"Namen farblich darstellen", u"Namen gekleurd weergeven", u"Nomes Coloridos", u"Nomes Coloridos"}},
    {u"menu_skipmiddlename", u"Skip Middle Name on Tab", {u"Skip MiddleName on Tab", u"Mittelname bei Tabulatorsprung überspringen", u"Middennaam met tabtoets overslaan", u"Saltar Nome do Meio com a tecla Tab", u"Saltar Nome do Meio com a tecla Tab"}},
    {u"menu_removespaces", u"Remove incorrect spaces before export", {u"Remove redundant spaces before Export", u"Überflüssige Leerzeichen vor dem Export entfernen", u"Overbodige spaties voor export verwijderen", u"Remove redundant spaces before Export", u"Remover espaços redundantes antes da Exportação"}},
    {u"menu_saveboth", u"Save Cast/Crew simultaniously", {u"Save Cast/Crew simultaniously", u"Besetzung/Stab gleichzeitig abspeichern", u"Acteurs en makers tegelijk opslaan", u"Save Cast/Crew simultaniously", u"Salvar Elenco/Equipe Técnica simultaneamente"}},
    {u"menu_setprofilerversion", u"Set Profiler Version", {u"Set DVD Profiler Version", u"DVD Profiler Version auswählen", u"Kies DVD Profiler versie", u"Definir versão do DVD Profiler", u"Definir versão do DVD Profiler"}},
    {u"m_AppendtoFilename", u"Append Cast/Crew to filename", {u"Append Cast/Crew to Filename", u"Cast/Crew an Dateinamen anhängen", u"Append Cast/Crew to Filename", u"Append Cast/Crew to Filename", u"Adionar Elenco/Equipe Técnica ao Arquivo"}},
    {u"menu_localizedcrew", u"Localized Crew Roles", {u"Localized Crew Roles", u"Deutsche Stabsbezeichnungen", u"Nederlandse makersrollen", u"Traduzir Equipa Técnica", u"Traduzir Equipe Técnica"}},
    {u"menu_CrewRolesTranslated", u"Translated Crew Roles", {u"&Translated Crew Roles", u"&Übersetze Stabsbezeichnungen", u"&Vertaalde makersrollen", u"Translated Crew Roles", u"Equipe Técnica Traduzida"}},
    {u"menu_CrewEnglish", u"English", {u"&English", u"&Englisch", u"&Engels", u"&Inglês", u"&Inglês"}},
    {u"menu_CrewGerman", u"German", {u"&German", u"&Deutsch", u"&Duits", u"&Alemão", u"&Alemão"}},
    {u"menu_CrewDutch", u"Dutch", {u"&Dutch", u"&Niederländisch", u"&Nederlands", u"&Holandês", u"&Holandês"}},
    {u"menu_CrewPortuguese", u"Portuguese", {u"&Portuguese", u"&Portugiesisch", u"&Portugees", u"&Português", u"&Português"}},
    {u"menu_CrewBrazilPortuguese", u"Brazil Portuguese", {u"&Brazil Portuguese", u"&Portugiesisch (Brasilien)", u"&Portugees (Brasil)", u"&Português (Brasil)", u"&Português (Brasil)"}},
    {u"menu_CrewFrench", u"French", {u"&French", u"&Französisch", u"&Frans", u"&French", u"&French"}},
    {u"menu_CrewItalian", u"Italian", {u"&Italian", u"&Italienisch", u"&Italiaans", u"I&talian", u"I&talian"}},
    {u"mProfiler3Mode", u"Profiler 3 Mode", {}},
    {u"menu_alwaysontop", u"Always On Top", {u"Always on top", u"Immer im Vordergrund", u"Altijd op voorgrond", u"Sempre Vísivel", u"Sempre Visível"}},
    {u"menu_view", u"&View", {u"&View", u"&Ansicht", u"Be&kijk", u"&Ver", u"&Ver"}},
    {u"menu_viewcast", u"&Cast List", {u"&Cast", u"&Besetzung", u"&Acteurs", u"&Elenco", u"&Elenco"}},
    {u"menu_viewcrew", u"C&rew List", {u"C&rew", u"&Stab", u"&Makers", u"E&quipa Técnica", u"E&quipe Técnica"}},
    {u"menu_dvdprofiler", u"Profiler mode", {u"&Profiler mode", u"&Profiler Modus", u"&Profiler modus", u"Modo &Profiler", u"Modo &Profiler"}},
    {u"menu_import2profiler", u"Import to Profiler mode", {u"&Import to Profiler mode", u"In den Profiler Modus &importieren", u"&Importeer naar Profiler modus", u"&Importar para modo Profiler", u"&Importar para modo Profiler"}},
    {u"menu_editor", u"Texteditor mode", {u"&Text Editor mode", u"&Texteditor Modus", u"&Tekstbewerkingsmodus", u"Modo Editor de &Texto", u"Modo Editor de &Texto"}},
    {u"menu_viewxml", u"View as XML", {u"View as &XML", u"Als &XML ansehen", u"Bekijk als &XML", u"Ver Código &XML", u"Ver Código &XML"}},
    {u"menu_windowsetting", u"&Window Settings", {u"&Window Settings", u"&Fenstereinstellungen", u"&Vensterinstellingen", u"&Definições da Janela", u"&Definições da Janela"}},
    {u"menu_savewindowsettings", u"Save Window Settings", {u"&Save Window Settings", u"Fenstereinstellungen &speichern", u"&Opslaan vensterinstellingen", u"&Guardar Definições da Janela", u"&Salvar Definições da Janela"}},
    {u"menu_resetwindowsettings", u"Reset Window Settings", {u"&Reset Window Settings", u"Fenstereinstellungen &zurücksetzen", u"&Herstel vensterinstellingen", u"Definições da Janela &Pré-definidas", u"Definições da Janela &Pré-definidas"}},
    {u"menu_layout", u"&Layout", {u"&Layout", u"&Layout", u"&Opmaak", u"&Disposição", u"&Disposição"}},
    {u"menu_layoutstandard", u"Standard", {u"Standard", u"Standard", u"Standaard", u"Standard", u"Standard"}},
    {u"menu_layoutlistonly", u"List only", {u"List only", u"Nur Liste", u"Alleen lijst", u"Listagem", u"Listagem"}},
    {u"menu_layout1", u"Layout 1", {u"Layout 1", u"Layout 1", u"Opmaak 1", u"Disposição 1", u"Disposição 1"}},
    {u"menu_layoutcostum", u"Costum", {u"Custom...", u"Benutzerdefiniert...", u"Aangepast...", u"Personalizar...", u"Personalizar..."}},
    {u"menu_tools", u"Tools", {u"&Tools", u"&Werkzeuge", u"&Hulpmiddelen", u"Ferra&mentas", u"Ferra&mentas"}},
    {u"menu_appenduncredited", u"Append (uncredited)", {u"Append (uncredited)", u"(uncredited) anfügen", u"(uncredited) toevoegen", u"Adicionar (uncredited)", u"Adicionar (uncredited)"}},
    {u"menu_appendvoice", u"Append (voice)", {u"Append (voice)", u"(voice) anfügen", u"(voice) toevoegen", u"Adicionar (voice)", u"Adicionar (voice)"}},
    {u"menu_appendlocalvoice", u"Append localized (voice)", {u"Append localized voice", u"(dt. Stimme) anfügen", u"(stem) toevoegen", u"Adicionar (dobragem)", u"Adicionar (double)"}},
    {u"menu_appendpuppeteer", u"Append (puppeteer)", {u"Append (puppeteer)", u"(puppeteer) anfügen", u"(puppeteer) toevoegen", u"Adicionar (puppeteer)", u"Adicionar (puppeteer)"}},
    {u"menu_append", u"Append...", {u"Append...", u"Füge an...", u"Toevoegen...", u"Adicionar...", u"Adicionar..."}},
    {u"menu_appendvoicegerman", u"(dt. Stimme)", {u"Append (dt. Stimme)", u"(dt. Stimme) anfügen", u"(dt. Stimme) toevoegen", u"Adicionar (dt. Stimme)", u"Adicionar (dt. Stimme)"}},
    {u"menu_appendvoicedutch", u"(stem)", {u"Append (stem)", u"(stem) anfügen", u"(stem) toevoegen", u"Adicionar (stem)", u"Adicionar (stem)"}},
    {u"menu_appendvoiceportuguese", u"(dobragem)", {u"Append (dobragem)", u"(dobragem) anfügen", u"(dobragem) toevoegen", u"Adicionar (dobragem)", u"Adicionar (dobragem)"}},
    {u"menu_appendvoicebrazilportuguese", u"(double)", {u"Append (double)", u"(double) anfügen", u"", u"Adicionar (double)", u"Adicionar (double)"}},
    {u"menu_himself", u"Himself", {}},
    {u"menu_herself", u"Herself", {}},
    {u"menu_themselves", u"Themselves", {}},
    {u"menu_appendcustomized", u"Append ()", {}},
    {u"menu_setappendcustomized", u"Set Append ()", {u"Set customized append", u"Benutzerdefiniertes Anhängsel definieren", u"Maak eigen toevoeging", u"Definir Múltiplo Elenco Personalizado", u"Definir Múltiplo Elenco Personalizado"}},
    {u"menu_sortactors", u"Sort selected actors alphabetically", {u"Sort Selected Actors Alphabetically", u"Markierte Schauspieler alphabetisch sortieren", u"Gekozen acteurs alfabetisch sorteren", u"Ordenar alfabéticamente actores seleccionados", u"Ordenar alfabeticamente atores selecionados"}},
    {u"menu_crypt", u"Encrypt/Decrypt", {u"Encrypt/Decrypt", u"Ver-/Entschlüsseln", u"Encrypt/Decrypt", u"Encrypt/Decrypt", u"Encrypt/Decrypt"}},
    {u"menu_styleconfigurator", u"Layout Configurator", {}},
    {u"menu_charset", u"Character Set", {u"Character Set", u"Zeichensatz", u"Karaktertabel", u"Character Set", u"Character Set"}},
    {u"menu_batchappend", u"Batchlist for Cast Append", {u"Batch List for Cast/Crew Append", u"Zusammenführen von Besetzungen/Stab", u"Afwerklijst voor toevoegen van acteurs/makers", u"Lista automatizada para Elenco/Equipa Técnica Adicional", u"Lista automatizada para Elenco/Equipe Técnica Adicional"}},
    {u"menu_info", u"?", {u"?", u"?", u"?", u"?", u"?"}},
    {u"menu_help", u"&Help", {u"&Help", u"&Hilfe", u"&Help", u"Aj&uda", u"Aj&uda"}},
    {u"menu_changenotes", u"&Change Notes", {u"&Change Notes", u"Änderungs&protokoll", u"&Versienotities", u"Alterar &Notas", u"Alterar &Notas"}},
    {u"menu_about", u"&About", {u"&About", u"&Über", u"&Over", u"&Acerca", u"&Sobre"}},
};

// The names match rows of kMenuCaptions, so a renamed menu entry must be changed in both places.
// The keys do not depend on the language. Each combination occurs once; keep it that way when
// adding a row, because Qt treats a key sequence shared within one context as ambiguous.
constexpr ShortcutRow kMenuShortcuts[] = {
    {u"menu_newwindow", u"Ctrl+N"},
    {u"menu_import", u"Ctrl+I"},
    {u"menu_export", u"Ctrl+E"},
    {u"menu_loadxml", u"Ctrl+L"},
    {u"menu_savexml", u"Ctrl+S"},
    {u"menu_print", u"Ctrl+P"},
    {u"menu_exit", u"Ctrl+Q"},
    {u"menu_cut", u"Ctrl+X"},
    {u"menu_copy", u"Ctrl+C"},
    {u"menu_paste", u"Ctrl+V"},
    {u"menu_insertline", u"F11"},
    {u"menu_deleteline", u"F12"},
    {u"menu_copyabove", u"Ctrl+U"},
    {u"menu_markline", u"F9"},
    {u"menu_markall", u"Ctrl+A"},
    {u"menu_find", u"Ctrl+F"},
    {u"menu_findNext", u"F3"},
    {u"menu_clearall", u"Ctrl+Shift+F12"},
    {u"menu_appendcast", u"F7"},
    {u"menu_roleswitch", u"F8"},
    {u"mProfiler3Mode", u"Ctrl+F5"},
    {u"menu_viewcast", u"F5"},
    {u"menu_viewcrew", u"F6"},
    {u"menu_layoutstandard", u"Ctrl+F1"},
    {u"menu_layoutlistonly", u"Ctrl+F2"},
    {u"menu_layout1", u"Ctrl+F3"},
    {u"menu_appenduncredited", u"Shift+F2"},
    {u"menu_appendvoice", u"Shift+F3"},
    {u"menu_appendpuppeteer", u"Shift+F4"},
    {u"menu_himself", u"Shift+F6"},
    {u"menu_herself", u"Shift+F7"},
    {u"menu_themselves", u"Shift+F8"},
    {u"menu_appendcustomized", u"Shift+F5"},
    {u"menu_help", u"F1"},
};

// The position in this array is the language index, in the same order as the texts of a row: 0 is
// English, 4 is Brazilian Portuguese. The first column names the matching entry in kMenuCaptions.
// The number in the second column is a string of its own and not the index plus one, as the last
// row shows with "7" at index 4. The flag is false for English alone. A new language needs its row
// here at the same position as its text in the tables.
constexpr Form1LanguageRule kLanguageRules[LanguageCount] = {
    {u"menu_english", u"1", false},
    {u"menu_german", u"2", true},
    {u"menu_dutch", u"3", true},
    {u"menu_portuguese", u"4", true},
    {u"menu_brazilPortuguese", u"7", true},
};

// Common loop behind ApplyTexts and ApplyDesignTexts, which differ only in the column that pick
// reads from a row. A refusal does not stop the loop or undo earlier rows, so the remaining texts
// are still applied. pick must not be empty, since calling an empty std::function throws; both
// callers pass a lambda.
QStringList Apply(TextTable table, const TextSetter& setter, const std::function<QStringView(const TextRow&)>& pick)
{
    // Filled in table order. A name that appeared in two rows and was refused both times would be
    // listed twice, as nothing here removes duplicates.
    QStringList refused;
    for (const TextRow& row : table) {
        // Only a view on the row's text, so nothing is copied for rows that turn out to have none.
        const QStringView text = pick(row);
        // isEmpty is true for a null view as well as for a zero-length one, so a row with empty
        // braces and a row with an empty literal behave alike. Such a row neither reaches the
        // setter nor counts as refused. For example, cb_appendcustom has no texts, so its design
        // text "Append custom" survives each change of language. It also means that an empty text
        // in a table cannot be used to blank a caption.
        if (text.isEmpty())
            continue;
        // toString makes an owned copy. The same string serves the setter call and, if that fails,
        // the list of refused names.
        const QString name = row.Name.toString();
        // The test for an empty setter comes first, so the call is made only when there is
        // something to call. Without a setter, each row that has a text is reported as refused:
        // for kFrameCaptions in Dutch the result is a list holding just "Frame2".
        if (!setter || !setter(name, text.toString()))
            refused.append(name);
    }
    // An empty list means that no text was refused. It does not tell whether any text was set,
    // because a table whose rows were all skipped gives the same result.
    return refused;
}

} // namespace

// Sends the texts of one language to the setter, one call per row that has a text, and returns the
// refused names. Rows without a text in that language keep what they showed, so the outcome can
// depend on what was applied before. Language 0 is not a no-op after the design texts: cb_loadxml
// goes from "Load XML" to "Load XML File".
QStringList ApplyTexts(TextTable table, int language, const TextSetter& setter)
{
    // An index outside the range changes nothing and returns an empty list, which looks the same
    // as full success. A caller that has to tell the two apart can ask Form1LanguageRuleFor first,
    // which gives a null pointer for the same indexes.
    if (language < 0 || language >= LanguageCount)
        return {};
    // The cast to size_t would turn a negative index into a huge one, so this line relies on the
    // range check above. The lambda holds its own copy of the index and is used only during this
    // call.
    return Apply(table, setter, [language](const TextRow& row) { return row.Texts[size_t(language)]; });
}

// Sends the language-independent start texts to the setter and returns the refused names. Call it
// before ApplyTexts: rows without translations get their only text here, while in the reverse
// order translated captions would be overwritten, for example cb_exit in German would go from
// "Beenden" back to "Exit".
QStringList ApplyDesignTexts(TextTable table, const TextSetter& setter)
{
    // No index is involved, so no range check is needed. Rows with an empty design text are
    // skipped by the loop in the same way as missing translations.
    return Apply(table, setter, [](const TextRow& row) { return row.Design; });
}

// The row array has static storage duration, so the rows and the literals they point to exist
// until the program ends. The same is true for the arrays behind the other accessors.
TextTable Form1Captions() { return kCaptions; }
// Gives texts only through ApplyTexts, as the rows carry no design text.
TextTable Form1SheetDisplayNames() { return kSheetDisplayNames; }
// The texts contain ampersands, which Qt menus read as the marker for the mnemonic letter, and
// they are passed to the setter unchanged. The letter may differ by language: menu_file has
// "&File", "&Datei" and "&Bestand". A setter that shows such a text outside a menu or button has
// to deal with the marker itself.
TextTable Form1MenuCaptions() { return kMenuCaptions; }
// The names in this table are keys that the setter has to recognise, and a key it does not accept
// comes back in the list of refused names.
TextTable Form1TitleTexts() { return kTitleTexts; }
// Row names have the form grid, exclamation mark, cell, and SplitCellName separates them for the
// setter. The table covers rows 1 to 3 of the crew grid but only rows 1 and 2 of the cast grid,
// whose third row has to be applied separately with Form1CastRow3Headings.
TextTable Form1HeadingCells() { return kHeadingCells; }
// Returns the headings for the column order in force: first name, middle name, last name, role
// when roleSwitch is false, and role, first name, middle name, last name when it is true. Both
// tables cover A3 to D3, so applying one through ApplyTexts replaces all headings of the other and
// nothing has to be cleared. After a change of order, the table must be applied again in the
// current language.
TextTable Form1CastRow3Headings(bool roleSwitch)
{
    // Converting each branch to TextTable gives both the same type whatever the array lengths.
    // Plain arrays of different lengths would decay to pointers in this expression and lose their
    // size, so a row added to one table would stop the code from compiling.
    return roleSwitch ? TextTable(kCastRow3RoleFirst) : TextTable(kCastRow3NameFirst);
}
// Like the sheet names, these rows have texts only per language, so they need a call to ApplyTexts
// even when the language is English.
TextTable Form1DisplayNames() { return kDisplayNames; }
// Here both calls matter: the design text is just "Frame2", and the readable caption, such as
// "Opmaak" in Dutch, comes with the language.
TextTable Form1FrameCaptions() { return kFrameCaptions; }
// Meant for ApplyDesignTexts. One application is enough, because a later change of language does
// not touch these rows.
TextTable Form1UntextedCaptions() { return kUntextedCaptions; }

// The span only points at the constant array, so it is cheap to pass by value and the caller has
// nothing to release. ApplyTexts does not handle these rows; the caller walks through them and
// assigns the keys itself.
std::span<const ShortcutRow> Form1MenuShortcuts() { return kMenuShortcuts; }

// Looks up the rule for a language index, the same index that ApplyTexts takes. The result is null
// for an index out of range, so check it before use. Otherwise it points into the constant array:
// it stays valid for the whole run and must not be deleted.
const Form1LanguageRule* Form1LanguageRuleFor(int language)
{
    // Both bounds are tested before the element is addressed. Index 4 yields the row of
    // menu_brazilPortuguese, and index -1 yields a null pointer.
    return language >= 0 && language < LanguageCount ? &kLanguageRules[language] : nullptr;
}

// Splits a name such as "SheetCrew!A1" into the grid "SheetCrew" and the cell "A1". It returns
// false for names of another form and then leaves both outputs as they were, so a caller must not
// read them without checking the result. Either output pointer may be null if that part is not
// wanted.
bool SplitCellName(const QString& name, QString* grid, QString* cell)
{
    // Being static, the pattern is compiled on the first call and then reused. The anchors require
    // the whole name to fit: word characters, one exclamation mark, capital column letters and a
    // row number that does not start with zero. "SheetCast!AA10" matches, whereas "SheetCast!a1",
    // "SheetCast!A0" and "Sheet Cast!A1" do not.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)!([A-Z]+[1-9][0-9]*)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    // Names without a cell part, such as "UntitledName" or "Frame2", end here, so one setter can
    // use the result to tell grid cells from other targets.
    if (!match.hasMatch())
        return false;
    // The captures are taken from the match object and not from name, so writing the grid first
    // does not disturb the cell that is read afterwards, even if grid points to the string passed
    // as name.
    if (grid)
        *grid = match.captured(1);
    // Column letters and row number stay together, so "SheetCrew!C2" gives "C2"; turning that into
    // indexes is left to the caller.
    if (cell)
        *cell = match.captured(2);
    // Also reached when both pointers are null, which makes the function usable as a plain test of
    // whether a name addresses a cell.
    return true;
}

} // namespace Languages
