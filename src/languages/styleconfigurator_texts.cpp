#include "languages/styleconfigurator_texts.h"

#include <array>

namespace Languages {

QString MoreLayoutsLinkText;

namespace {

// Rows: name, design text, then English, German, Dutch, Portuguese, Brazilian Portuguese. The controls whose
// texts no language changes come first with their design texts only.
constexpr TextRow kStyleConfiguratorTexts[] = {
    {u"cb_extended", u"Extended >>", {}},
    {u"label_posx", u"Pos X", {}},
    {u"label_posy", u"Pos Y", {}},
    {u"cb_setcontrol", u"Set", {}},
    {u"frm_StyleConfigurator", u"Layout Configurator", {u"Layout Configurator", u"Layout Konfigurator", u"Opmaakbewerker", u"Configurar Disposição", u"Configurar Disposição"}},
    {u"label_style", u"Layout Name", {u"Layout Name", u"Layoutname", u"Opmaaknaam", u"Nome da Disposição", u"Nome da Disposição"}},
    {u"cb_load", u"Load", {u"Load", u"Laden", u"Openen", u"Abrir", u"Abrir"}},
    {u"cb_save", u"&Save", {u"Save", u"Speichern", u"Opslaan", u"Guardar", u"Salvar"}},
    {u"label_creator", u"Creator", {u"Creator", u"Ersteller", u"Ontwerper", u"Criador", u"Criador"}},
    {u"label_description", u"Description", {u"Description", u"Beschreibung", u"Omschrijving", u"Decrição", u"Decrição"}},
    {u"label_controlcaption", u"Caption", {u"Caption", u"Legende", u"Naam", u"Texto", u"Texto"}},
    {u"label_selectcontrol", u"Select Control", {u"Select Control", u"Bedienelementauswahl", u"Kies onderdeel", u"Seleccionar Comando", u"Selecionar Comando"}},
    {u"check_visibilitycontrol", u"Visibility", {u"Visibility", u"Sichtbarkeit", u"Zichtbaarheid", u"Visivel", u"Visível"}},
    {u"label_StepSize", u"Step Size", {u"Step Size", u"Schrittgröße", u"Stapgrootte", u"Passo", u"Passo"}},
    {u"label_controlwidth", u"Width", {u"Width", u"Breite", u"Breedte", u"Largura", u"Largura"}},
    {u"label_controlheight", u"Height", {u"Height", u"Höhe", u"Hoogte", u"Altura", u"Altura"}},
    {u"check_dragmode", u"Drag Mode", {u"Drag Mode", u"'Ziehmodus'", u"Sleepmodus", u"Ajustar com o Rato", u"Ajustar com o Mouse"}},
    {u"cb_addframe", u"Add Frame", {u"Add Frame", u"Rahmen hinzufügen", u"Kader toevoegen", u"Adicionar Moldura", u"Adicionar Moldura"}},
    {u"int_controlwidth.ToolTipText", u"", {u"Press 'a'/'q' to decrease/increase by 100", u"Drücken von 'a'/'q' verringert/erhöht um 100", u"Druk 'a'/'q' om met 100 te verhogen/verlagen", u"Pressionar 'a'/'q' to aumentar/diminuir em 100", u"Pressionar 'a'/'q' to aumentar/diminuir em 100"}},
    {u"int_controlheight.ToolTipText", u"", {u"Press 'a'/'q' to decrease/increase by 100", u"Drücken von 'a'/'q' verringert/erhöht um 100", u"Druk 'a'/'q' om met 100 te verhogen/verlagen", u"Pressionar 'a'/'q' to aumentar/diminuir em 100", u"Pressionar 'a'/'q' to aumentar/diminuir em 100"}},
    {u"int_StepSize.ToolTipText", u"", {u"Press 'a'/'q' to decrease/increase by 100", u"Drücken von 'a'/'q' verringert/erhöht um 100", u"Druk 'a'/'q' om met 100 te verhogen/verlagen", u"Pressionar 'a'/'q' to aumentar/diminuir em 100", u"Pressionar 'a'/'q' to aumentar/diminuir em 100"}},
    {u"check_visibilitycontrol.ToolTipText", u"", {u"Visibility of the selected control", u"Sichtbarkeit des ausgewählten Bedienelementes", u"Zichtbaarheid van het gekozen onderdeel", u"Visibilidade do comando seleccionado", u"Visibilidade do comando selecionado"}},
    {u"combo_controls.ToolTipText", u"", {u"The control, you want to edit", u"Das Bedienelement, das bearbeitet wird", u"Het onderdeel, die u wilt bewerken", u"O comando que quer editar", u"O comando que quer editar"}},
    {u"text_controlcaption.ToolTipText", u"", {u"The Caption of the selected control", u"Das Label des ausgewählten Bedienelemtes", u"De naam van het gekozen onderdeel", u"O texto do comando seleccionado", u"O texto do comando selecionado"}},
    {u"check_dragmode.ToolTipText", u"", {u"Makes it possible to change the size and the position of the controls with the mouse", u"Ermöglicht es, die Bedienelemente mit der Maus in der Größe und Position zu ändern", u"Maakt het mogelijk de grootte en de positie van de onderdelen met de muis te veranderen", u"Muda o tamanho e posição do botão com o rato", u"Muda o tamanho e posição do botão com o mouse"}},
};

constexpr std::array<QStringView, LanguageCount> kMoreLayoutsLinkTexts = {
    u"get more", u"mehr", u"haal meer", u"descarregar", u"descarregar",
};

} // namespace

TextTable StyleConfiguratorTexts() { return kStyleConfiguratorTexts; }

std::optional<QString> MoreLayoutsLinkTextIn(int language)
{
    if (language < 0 || language >= LanguageCount)
        return std::nullopt;
    return kMoreLayoutsLinkTexts[size_t(language)].toString();
}

} // namespace Languages
