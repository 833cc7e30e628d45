#pragma once
// The main window's texts as listed for the program, pulled out separately from the tables under test, one row per
// line: section, name, design text, English, German, Dutch, Portuguese, Brazilian Portuguese, shortcut; fields are
// separated by tabs, an empty field means none. castrow3 names give the cell in name-first order, then in
// role-first order.

inline constexpr char kForm1ExpectedTexts[] = R"TSV(captions	cb_import	Import from Clipboard	Import from Clipboard	Aus Zwischenablage importieren	Importeer van Klembord	Importar da Área de Transferência	Importar da Área de Transferência	
captions	cb_export	Export to Clipboard	Export to Clipboard	In Zwischenablage exportieren	Exporteer naar Klembord	Exportar para Área de Transferência	Exportar para Área de Transferência	
captions	ob_cast	Cast	Cast	Besetzung	Acteurs	Elenco	Elenco	
captions	ob_crew	Crew	Crew	Stab	Makers	Equipa Técnica	Equipe Técnica	
captions	cb_clearall	Clear All	Clear All	Alles löschen	Alles wissen	Limpar tudo	Limpar tudo	
captions	cb_roleswitch	ActorName - Role	Role first/last	Rolle zuerst/zuletzt	Rol eerst/laatst	Papel Inicio/Final	Papel Inicio/Final	
captions	cb_insertline	Insert Line	Insert Line	Zeile einfügen	Regel invoegen	Inserir Linha	Inserir Linha	
captions	cb_deleteline	Delete Line	Delete Line	Zeile löschen	Regel verwijderen	Apagar Linha	Apagar Linha	
captions	cb_loadxml	Load XML	Load XML File	XML Datei laden	Openen XML-bestand	Abrir ficheiro XML	Abrir arquivo XML	
captions	cb_savexml	Save XML	Save XML File	XML Datei speichern	Opslaan XML-bestand	Guardar ficheiro XML	Salvar arquivo XML	
captions	cb_printpreview	Print Preview	Print Preview	Druckvorschau	Afdrukvoorbeeld	Pré-vizualizar	Pré-vizualizar	
captions	cb_print	Print	Print	Drucken	Afdrukken	Imprimir	Imprimir	
captions	cb_copyabove	Copy Above	Copy Content Above	Übernehme obigen Zelleninhalt	Inhoud hierboven kopiëren	Copiar célula acima	Copiar célula acima	
captions	cb_cut	Cut	Cut	Ausschneiden	Knippen	Cortar	Cortar	
captions	cb_copy	Copy	Copy	Kopieren	Kopiëren	Copiar	Copiar	
captions	cb_paste	Paste	Paste	Einfügen	Plakken	Colar	Colar	
captions	cb_appenduncredited	Append (uncredited)	Append (uncredited)	(uncredited) anfügen	(uncredited) toevoegen	Adicionar (uncredited)	Adicionar (uncredited)	
captions	cb_appendvoice	Append (voice)	Append (voice)	(voice) anfügen	(voice) toevoegen	Adicionar (voice)	Adicionar (voice)	
captions	cb_appendpuppeteer	Append (puppeteer)	Append (puppeteer)	(puppeteer) anfügen	(puppeteer) toevoegen	Adicionar (puppeteer)	Adicionar (puppeteer)	
captions	cb_styleconfigurator	Style Configurator	Layout Configurator	Layout Konfigurator	Opmaakbewerker	Configurador de Disposição	Configurador de Disposição	
captions	cb_adopttitle	Adopt Title	Adopt Title	Übernehme Titel	Titel overnemen	Mesmo Título	Mesmo Título	
captions	cb_exit	Exit	Exit	Beenden	Afsluiten	Saír	Sair	
captions	cb_clear	Clear	Clear Sheet	Blatt leeren	Verwijderen	Limpar	Limpar	
captions	cb_appendvoicegerman	Append (dt. Stimme)	Append (dt. Stimme)	(dt. Stimme) anfügen	(dt. Stimme) toevoegen	Adicionar (dt. Stimme)	Adicionar (dt. Stimme)	
captions	cb_appendvoicedutch	Append (stem)	Append (stem)	(stem) anfügen	(stem) toevoegen	Adicionar (stem)	Adicionar (stem)	
captions	cb_appendvoiceportuguese	Append (dobragem)	Append (dobragem)	(dobragem) anfügen	(dobragem) toevoegen	Adicionar dobragem)	Adicionar (dobragem)	
captions	cb_appendcustom	Append custom						
captions	cb_sortactors	Sort Actors	Sort Selected Actors Alphabetically	Markierte Schauspieler alphabetisch sortieren	Gekozen acteurs alfabetisch sorteren	Ordenar alfabéticamente actores seleccionados	Ordenar alfabeticamente atores selecionados	
captions	cb_find	Find	Find	Suchen	Zoeken	Localizar	Localizar	
captions	cb_himself	Himself	Himself	Himself	Himself	Himself	Himself	
captions	cb_herself	Herself	Herself	Herself	Herself	Herself	Herself	
captions	cb_themselves	Themselves	Themselves	Themselves	Themselves	Themselves	Themselves	
captions	cb_markline	Mark Line	Mark Line	Zeile markieren	Regel markeren	Validar todos	Validar todos	
captions	cb_getdata	Get Data	Import from DVD Profiler	Von DVD Profiler importieren	Importeer van DVD Profiler	Importar do DVD Profiler	Importar do DVD Profiler	
captions	cb_putdata	Put Data	Export to DVD Profiler	Nach DVD Profiler exportieren	Exporteer naar DVD Profiler	Exportar para o DVD Profiler	Exportar para o DVD Profiler	
captions	cb_setcustomappend	Set Custom Append	Set customized append	Benutzerdefiniertes Anhängsel definieren	Maak eigen toevoeging	Definir Múltiplo Elenco Personalizado	Definir Múltiplo Elenco Personalizado	
captions	check_append	Append Cast	Append Cast/Crew	An bestehende Besetzung/Stab anhängen	Acteurs/Makers samenvoegen	Múltiplo Elenco/Equipa Técnica	Múltiplo Elenco/Equipe Técnica	
captions	check_crewroleslocalized	Localized Crew Roles	Localized Crew Roles	Deutsche Stabsbezeichnungen	Nederlandse makersrollen	Traduzir Equipa Técnica	Traduzir Equipe Técnica	
sheets	SheetCast		Sheet Cast	Arbeitsblatt Besetzung	Acteurslijst	Página do Elenco	Página do Elenco	
sheets	SheetCrew		Sheet Crew	Arbeitsblatt Stab	Makerslijst	Página da Equipa Técnica	Página da Equipe Técnica	
titles	UntitledName		Untitled	Unbenannt	Naamloos	sem nome	sem nome	
titles	TitlePlaceholder		Enter Title here	Hier Titel eintragen	Hier titel invoeren	Inserir Título	Inserir Título	
headings	SheetCrew!A1		Title	Titel	Titel	Título	Título	
headings	SheetCrew!C1		Original Title	Originaltitel	Original Title	Original Title	Original Title	
headings	SheetCrew!A2		Episode No	Episoden-Nr	Episode No	Episode No	Episode No	
headings	SheetCrew!A3		First Name	Vorname	Voornaam	Nome	Nome	
headings	SheetCrew!B3		Middle Name	Mittelname	Middennaam	Meio	Meio	
headings	SheetCrew!C3		Last Name	Nachname	Achternaam	Apelido	Apelido	
headings	SheetCrew!D3		Credit Type	(Stabs-)Rolle	Rolnaam	Papel	Papel	
headings	SheetCrew!E3		Credit Type	(Stabs-)Rolle	Rolnaam	Papel	Papel	
headings	SheetCast!A1		Title	Titel	Titel	Título	Título	
headings	SheetCast!C1		Original Title	Originaltitel	Original Title	Original Title	Original Title	
headings	SheetCast!A2		Episode No	Episoden-Nr	Episode No	Episode No	Episode No	
castrow3	A3/B3		First Name	Vorname	Voornaam	Nome	Nome	
castrow3	B3/C3		Middle Name	Mittelname	Middennaam	Meio	Meio	
castrow3	C3/D3		Last Name	Nachname	Achternaam	Apelido	Apelido	
castrow3	D3/A3		Role	Rolle	Rolnaam	Papel	Papel	
displaynames	DisplayNameCrewRoleList		List Crew Roles	Liste der Stabsbezeichnungen	Lijst Makersrollen	Listar Equipa Técnica	Listar Equipe Técnica	
displaynames	DisplayNameMoveUp		Move Up Button	Nach oben Schaltfläche	Knop omhoog	Mover Botão Acima	Mover Botão Acima	
displaynames	DisplayNameMoveDown		Move Down Button	Nach unten Schaltfläche	Knop omlaag	Mover Botão Abaixo	Mover Botão Abaixo	
displaynames	DisplayNameBothSheets		Display Both Sheets	Beide Arbeitsblätter anzeigen	Toon beide bladen	Mostrar Ambas as Páginas	Mostrar Ambas as Páginas	
displaynames	DisplayNameLayoutCombo		DropDown Layout Name	DropDown Layout Name	Opmaaknamen neerklappen	DropDown Layout Name	DropDown Layout Name	
displaynames	DisplayNameFrame1		Frame 1	Rahmen 1	Kader 1	Moldura 1	Moldura 1	
displaynames	DisplayNameFrame2		Frame 2	Rahmen 2	Kader 2	Moldura 2	Moldura 2	
displaynames	DisplayNameFrame3		Frame 3	Rahmen 3	Kader 3	Moldura 3	Moldura 3	
displaynames	DisplayNameFrame4		Frame 4	Rahmen 4	Kader 4	Moldura 4	Moldura 4	
displaynames	DisplayNameFrame5		Frame 5	Rahmen 5	Kader 5	Moldura 5	Moldura 5	
displaynames	DisplayNameFrame6		Frame 6	Rahmen 6	Kader 6	Moldura 6	Moldura 6	
displaynames	DisplayNameFrame7		Frame 7	Rahmen 7	Kader 7	Moldura 7	Moldura 7	
displaynames	DisplayNameFrame8		Frame 8	Rahmen 8	Kader 8	Moldura 8	Moldura 8	
displaynames	DisplayNameFrame9		Frame 9	Rahmen 9	Kader 9	Moldura 9	Moldura 9	
displaynames	DisplayNameFrame10		Frame 10	Rahmen 10	Kader 10	Moldura 10	Moldura 10	
frames	Frame2		Layout	Layout	Opmaak	Disposição	Disposição	
menus	menu_file	&File	&File	&Datei	&Bestand	&Ficheiro	&Arquivo	
menus	menu_newwindow	New Window	&New Window	&Neues Fenster	&Nieuw venster	&New Window	&New Window	Ctrl+N
menus	menu_getdata	Get Data	Import from DVD Profiler	Von DVD Profiler importieren	Importeer van DVD Profiler	Importar do DVD Profiler	Importar do DVD Profiler	
menus	menu_putdata	Put Data	Export to DVD Profiler	Nach DVD Profiler exportieren	Exporteer naar DVD Profiler	Exportar para DVD Profiler	Exportar para DVD Profiler	
menus	menu_import	&Import from Clipboard	&Import from Clipboard	Aus Zwischenablage &importieren	&Importeer van Klembord	&Importar da Área de Transferência	&Importar da Área de Transferência	Ctrl+I
menus	menu_export	&Export to Clipboard	&Export to Clipboard	In Zwischenablage &exportieren	&Exporteer naar Klembord	&Exportar para Área de Transferência	&Exportar para Área de Transferência	Ctrl+E
menus	menu_loadxml	&Load XML file	&Load XML file	XML Datei &laden	&Openen XML-bestand	&Abrir ficheiro XML	&Abrir arquivo XML	Ctrl+L
menus	menu_savexml	&Save XML file	&Save XML file	XML Datei &speichern	Op&slaan XML-bestand	&Guardar ficheiro XML	&Salvar arquivo XML	Ctrl+S
menus	menu_printpreview	Print Preview	Print Preview	Druckvorschau	Afdrukvoorbeeld	Pré-vizualizar	Pré-vizualizar	
menus	menu_print	Print	&Print	&Drucken	Af&drukken	&Imprimir	&Imprimir	Ctrl+P
menus	menu_exit	Exit	E&xit	&Beenden	&Afsluiten	Saí&r	Sai&r	Ctrl+Q
menus	menu_edit	&Edit	&Edit	&Bearbeiten	&Bewerken	&Editar	&Editar	
menus	menu_cut	Cut	Cut	Ausschneiden	Knippen	Cortar	Cortar	Ctrl+X
menus	menu_copy	&Copy	Copy	Kopieren	Kopiëren	Copiar	Copiar	Ctrl+C
menus	menu_paste	&Paste	Paste	Einfügen	Plakken	Colar	Colar	Ctrl+V
menus	menu_insertline	&Insert Line	&Insert Line	Zeile e&infügen	Regel &invoegen	&Inserir Linha	&Inserir Linha	F11
menus	menu_deleteline	&Delete Line	&Delete Line	Zeile &löschen	Regel &verwijderen	&Apagar Linha	&Apagar Linha	F12
menus	menu_moveup	Move &Up	Move &Up	Nach &oben	Verplaats om&hoog	Mover para &Cima	Mover para &Cima	
menus	menu_movedown	Move &Down	Move &Down	Nach &unten	Verplaats om&laag	Mover para &Baixo	Mover para &Baixo	
menus	menu_copyabove	Copy Content Above	Copy Content Above	Übernehme obigen &Zelleninhalt	Inhoud hierboven kopiëren	Copiar célula acima	Copiar célula acima	Ctrl+U
menus	menu_adopttitle	Adopt Title from Cast List	Adopt &Title	Übernehme &Titel	Titel over&nemen	Mesmo &Título	Mesmo &Título	
menus	menu_markline	Mark Line	Mark Line	Zeile markieren	Regel markeren	Validar todos	Validar todos	F9
menus	menu_markall	Mark &All	Mark &All	&Alles markieren	&Alles markeren	Seleccionar Todos	Selecionar Todos	Ctrl+A
menus	menu_find	&Find	Find	Suchen	&Zoeken	Localizar	Localizar	Ctrl+F
menus	menu_findNext	Find Next	Find Next	Weitersuchen	Zoek volgende	Localizar Seguinte	Localizar Seguinte	F3
menus	menu_findreplace	Find and &Replace	Find and Replace	Suchen und Ersetzen	Find and Replace	Find and Replace	Find and Replace	
menus	menu_clear	&Clear	&Clear	&Blatt leeren	&Verwijderen	&Limpar	&Limpar	
menus	menu_clearall	Clear All	Clear &All	Alles löschen	&Alles verwijderen	L&impar tudo	L&impar tudo	Ctrl+Shift+F12
menus	menu_config	&Settings	&Settings	&Einstellungen	&Instellingen	&Definições	&Definições	
menus	menu_appendcast	&Append Cast	&Append Cast/Crew	An bestehende Besetzung/Stab &anhängen	Acteurs/Makers &samenvoegen	&Múltiplo Elenco/Equipa Técnica	&Múltiplo Elenco/Equipe Técnica	F7
menus	menu_roleswitch	&Switch ActorName - Role	&Switch ActorName/Role	&Tausche Schauspielername/Rolle	Acteurs&rol eerst/laatst	&Papel Inicio/Final	&Papel Inicio/Final	F8
menus	menu_twopaths	Separate Load/Save Paths	Separate Load/Save Paths	Unterschiedliche Pfade für Laden/Speichern	Aparte plaatsen voor openen/opslaan	Caminhos Abrir/Guardar diferentes	Caminhos Abrir/Salvar diferentes	
menus	menu_twosavepaths	Separate Cast/Crew Save Paths	Separate Cast/Crew Save Paths	Unterschiedliche Speicherpfade für Besetzung/Stab	Aparte opslagplaatsen voor acteurs/makers	Caminhos Guardar Elenco/Equipa Técnica diferentes	Caminhos Salvar Elenco/Equipe Técnica diferentes	
menus	menu_language	&Language	&Language	&Sprache	&Taal	I&dioma	I&dioma	
menus	menu_english	&English	&English	&Englisch	&Engels	&Inglês	&Inglês	
menus	menu_german	&German	&German	&Deutsch	&Duits	&Alemão	&Alemão	
menus	menu_dutch	&Dutch	&Dutch	&Niederländisch	&Nederlands	&Holandês	&Holandês	
menus	menu_portuguese	&Portuguese	&Portuguese	&Portugiesisch	&Portugees	&Português	&Português	
menus	menu_brazilPortuguese	&Brazil Portuguese	&Portuguese Brazil	&Portugiesisch (Brasilien)	&Portugees (Brazil)	Português (Brasil)	&Português (Brasil)	
menus	menu_othersettings	Other	Other	Sonstige	Anders	Outro	Outro	
menus	menu_exportresetsflag	Reset Changes Flag on Export	No Warning after Export	Keine Warnung nach Export	Geen waarschuwing na export	Não receber avisos depois de Exportação	Não receber avisos depois da Exportação	
menus	menu_autosave	Autosave in temp file	Autosave to a temporary file	Automatisch in eine temporäre Datei speichern	Automatisch opslaan als tijdelijk bestand	Salvar sutomático para ficheiro temporário	Salvar automático para arquivo temporário	
menus	menu_colornames	Colorize Names	Colorize Names	Namen farblich darstellen	Namen gekleurd weergeven	Nomes Coloridos	Nomes Coloridos	
menus	menu_skipmiddlename	Skip Middle Name on Tab	Skip MiddleName on Tab	Mittelname bei Tabulatorsprung überspringen	Middennaam met tabtoets overslaan	Saltar Nome do Meio com a tecla Tab	Saltar Nome do Meio com a tecla Tab	
menus	menu_removespaces	Remove incorrect spaces before export	Remove redundant spaces before Export	Überflüssige Leerzeichen vor dem Export entfernen	Overbodige spaties voor export verwijderen	Remove redundant spaces before Export	Remover espaços redundantes antes da Exportação	
menus	menu_saveboth	Save Cast/Crew simultaniously	Save Cast/Crew simultaniously	Besetzung/Stab gleichzeitig abspeichern	Acteurs en makers tegelijk opslaan	Save Cast/Crew simultaniously	Salvar Elenco/Equipe Técnica simultaneamente	
menus	menu_setprofilerversion	Set Profiler Version	Set DVD Profiler Version	DVD Profiler Version auswählen	Kies DVD Profiler versie	Definir versão do DVD Profiler	Definir versão do DVD Profiler	
menus	m_AppendtoFilename	Append Cast/Crew to filename	Append Cast/Crew to Filename	Cast/Crew an Dateinamen anhängen	Append Cast/Crew to Filename	Append Cast/Crew to Filename	Adionar Elenco/Equipe Técnica ao Arquivo	
menus	menu_localizedcrew	Localized Crew Roles	Localized Crew Roles	Deutsche Stabsbezeichnungen	Nederlandse makersrollen	Traduzir Equipa Técnica	Traduzir Equipe Técnica	
menus	menu_CrewRolesTranslated	Translated Crew Roles	&Translated Crew Roles	&Übersetze Stabsbezeichnungen	&Vertaalde makersrollen	Translated Crew Roles	Equipe Técnica Traduzida	
menus	menu_CrewEnglish	English	&English	&Englisch	&Engels	&Inglês	&Inglês	
menus	menu_CrewGerman	German	&German	&Deutsch	&Duits	&Alemão	&Alemão	
menus	menu_CrewDutch	Dutch	&Dutch	&Niederländisch	&Nederlands	&Holandês	&Holandês	
menus	menu_CrewPortuguese	Portuguese	&Portuguese	&Portugiesisch	&Portugees	&Português	&Português	
menus	menu_CrewBrazilPortuguese	Brazil Portuguese	&Brazil Portuguese	&Portugiesisch (Brasilien)	&Portugees (Brasil)	&Português (Brasil)	&Português (Brasil)	
menus	menu_CrewFrench	French	&French	&Französisch	&Frans	&French	&French	
menus	menu_CrewItalian	Italian	&Italian	&Italienisch	&Italiaans	I&talian	I&talian	
menus	mProfiler3Mode	Profiler 3 Mode						Ctrl+F5
menus	menu_alwaysontop	Always On Top	Always on top	Immer im Vordergrund	Altijd op voorgrond	Sempre Vísivel	Sempre Visível	
menus	menu_view	&View	&View	&Ansicht	Be&kijk	&Ver	&Ver	
menus	menu_viewcast	&Cast List	&Cast	&Besetzung	&Acteurs	&Elenco	&Elenco	F5
menus	menu_viewcrew	C&rew List	C&rew	&Stab	&Makers	E&quipa Técnica	E&quipe Técnica	F6
menus	menu_dvdprofiler	Profiler mode	&Profiler mode	&Profiler Modus	&Profiler modus	Modo &Profiler	Modo &Profiler	
menus	menu_import2profiler	Import to Profiler mode	&Import to Profiler mode	In den Profiler Modus &importieren	&Importeer naar Profiler modus	&Importar para modo Profiler	&Importar para modo Profiler	
menus	menu_editor	Texteditor mode	&Text Editor mode	&Texteditor Modus	&Tekstbewerkingsmodus	Modo Editor de &Texto	Modo Editor de &Texto	
menus	menu_viewxml	View as XML	View as &XML	Als &XML ansehen	Bekijk als &XML	Ver Código &XML	Ver Código &XML	
menus	menu_windowsetting	&Window Settings	&Window Settings	&Fenstereinstellungen	&Vensterinstellingen	&Definições da Janela	&Definições da Janela	
menus	menu_savewindowsettings	Save Window Settings	&Save Window Settings	Fenstereinstellungen &speichern	&Opslaan vensterinstellingen	&Guardar Definições da Janela	&Salvar Definições da Janela	
menus	menu_resetwindowsettings	Reset Window Settings	&Reset Window Settings	Fenstereinstellungen &zurücksetzen	&Herstel vensterinstellingen	Definições da Janela &Pré-definidas	Definições da Janela &Pré-definidas	
menus	menu_layout	&Layout	&Layout	&Layout	&Opmaak	&Disposição	&Disposição	
menus	menu_layoutstandard	Standard	Standard	Standard	Standaard	Standard	Standard	Ctrl+F1
menus	menu_layoutlistonly	List only	List only	Nur Liste	Alleen lijst	Listagem	Listagem	Ctrl+F2
menus	menu_layout1	Layout 1	Layout 1	Layout 1	Opmaak 1	Disposição 1	Disposição 1	Ctrl+F3
menus	menu_layoutcostum	Costum	Custom...	Benutzerdefiniert...	Aangepast...	Personalizar...	Personalizar...	
menus	menu_tools	Tools	&Tools	&Werkzeuge	&Hulpmiddelen	Ferra&mentas	Ferra&mentas	
menus	menu_appenduncredited	Append (uncredited)	Append (uncredited)	(uncredited) anfügen	(uncredited) toevoegen	Adicionar (uncredited)	Adicionar (uncredited)	Shift+F2
menus	menu_appendvoice	Append (voice)	Append (voice)	(voice) anfügen	(voice) toevoegen	Adicionar (voice)	Adicionar (voice)	Shift+F3
menus	menu_appendlocalvoice	Append localized (voice)	Append localized voice	(dt. Stimme) anfügen	(stem) toevoegen	Adicionar (dobragem)	Adicionar (double)	
menus	menu_appendpuppeteer	Append (puppeteer)	Append (puppeteer)	(puppeteer) anfügen	(puppeteer) toevoegen	Adicionar (puppeteer)	Adicionar (puppeteer)	Shift+F4
menus	menu_append	Append...	Append...	Füge an...	Toevoegen...	Adicionar...	Adicionar...	
menus	menu_appendvoicegerman	(dt. Stimme)	Append (dt. Stimme)	(dt. Stimme) anfügen	(dt. Stimme) toevoegen	Adicionar (dt. Stimme)	Adicionar (dt. Stimme)	
menus	menu_appendvoicedutch	(stem)	Append (stem)	(stem) anfügen	(stem) toevoegen	Adicionar (stem)	Adicionar (stem)	
menus	menu_appendvoiceportuguese	(dobragem)	Append (dobragem)	(dobragem) anfügen	(dobragem) toevoegen	Adicionar (dobragem)	Adicionar (dobragem)	
menus	menu_appendvoicebrazilportuguese	(double)	Append (double)	(double) anfügen		Adicionar (double)	Adicionar (double)	
menus	menu_himself	Himself						Shift+F6
menus	menu_herself	Herself						Shift+F7
menus	menu_themselves	Themselves						Shift+F8
menus	menu_appendcustomized	Append ()						Shift+F5
menus	menu_setappendcustomized	Set Append ()	Set customized append	Benutzerdefiniertes Anhängsel definieren	Maak eigen toevoeging	Definir Múltiplo Elenco Personalizado	Definir Múltiplo Elenco Personalizado	
menus	menu_sortactors	Sort selected actors alphabetically	Sort Selected Actors Alphabetically	Markierte Schauspieler alphabetisch sortieren	Gekozen acteurs alfabetisch sorteren	Ordenar alfabéticamente actores seleccionados	Ordenar alfabeticamente atores selecionados	
menus	menu_crypt	Encrypt/Decrypt	Encrypt/Decrypt	Ver-/Entschlüsseln	Encrypt/Decrypt	Encrypt/Decrypt	Encrypt/Decrypt	
menus	menu_styleconfigurator	Layout Configurator						
menus	menu_charset	Character Set	Character Set	Zeichensatz	Karaktertabel	Character Set	Character Set	
menus	menu_batchappend	Batchlist for Cast Append	Batch List for Cast/Crew Append	Zusammenführen von Besetzungen/Stab	Afwerklijst voor toevoegen van acteurs/makers	Lista automatizada para Elenco/Equipa Técnica Adicional	Lista automatizada para Elenco/Equipe Técnica Adicional	
menus	menu_info	?	?	?	?	?	?	
menus	menu_help	&Help	&Help	&Hilfe	&Help	Aj&uda	Aj&uda	F1
menus	menu_changenotes	&Change Notes	&Change Notes	Änderungs&protokoll	&Versienotities	Alterar &Notas	Alterar &Notas	
menus	menu_about	&About	&About	&Über	&Over	&Acerca	&Sobre	
)TSV";
