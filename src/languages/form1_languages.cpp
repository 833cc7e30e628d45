// The main window's texts in the current interface language, with the states that follow the language.
#include "mainwindow/form1.h"

#include "languages/form1_texts.h"
#include "languages/language.h"
#include "languages/localized_texts.h"
#include "languages/qt_translations.h"
#include "layouts/layouts.h"
#include "platform/forms.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/crew_roles.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using Sheets::CreditSubtypeColumn;
using Sheets::LocalizedCreditColumn;

void ApplyForm1Texts(Form1& form, int language)
{
    using namespace Languages;
    const Form1LanguageRule* rule = Form1LanguageRuleFor(language);
    if (!rule)
        return;
    Grid::GridModel& crew = form.SheetCrew->Model();
    const auto setter = [&form](const QString& name, const QString& text) { return form.SetTextOf(name, text); };

    // English offers no localized crew roles: switch them off first.
    if (!rule->LocalizedCrewOffered && form.menu_localizedcrew->isChecked()) {
        Forms::SetCheck(form.check_crewroleslocalized, false);
        form.menu_localizedcrew->setChecked(false);
        form.FillCrewRoleLists(1);
        Sheets::SwitchCreditColumn(crew, CreditSubtypeColumn);
    }

    // The language is taken at once so that both custom-append captions speak it, not the one before.
    Language = LanguageName(language);
    InstallQtTranslations(language);

    ApplyTexts(Form1Captions(), language, setter);
    form.cb_appendcustom->setText(GetCustomAppendCaption(form.shared.CustomAppend).value_or(QString()));
    form.check_crewroleslocalized->setEnabled(rule->LocalizedCrewOffered);

    ApplyTexts(Form1SheetDisplayNames(), language, setter);

    for (MenuItem* item : {form.menu_german, form.menu_english, form.menu_dutch, form.menu_portuguese,
                           form.menu_brazilPortuguese})
        item->setChecked(item->name() == rule->LanguageMenuItem);

    ApplyTexts(Form1MenuCaptions(), language, setter);
    form.menu_appendcustomized->setCaption(GetCustomAppendCaption(form.shared.CustomAppend).value_or(QString()));
    form.menu_localizedcrew->setVisible(rule->LocalizedCrewOffered);
    form.menu_appendlocalvoice->setVisible(rule->LocalizedCrewOffered);

    ApplyTexts(Form1TitleTexts(), language, setter);

    form.shared.CrewRoleColumn = rule->CrewRoleColumn.toString();

    // Without localized roles the lists speak English, though CrewRoleColumn keeps this language for column E.
    // No width changes here.
    const bool localized = rule->LocalizedCrewOffered && form.menu_localizedcrew->isChecked();
    form.FillCrewRoleLists(localized ? form.shared.CrewRoleColumn.toInt() : 1);
    Sheets::ShowCreditColumn(crew, localized ? LocalizedCreditColumn : CreditSubtypeColumn);

    // Only labels and headings: a title placeholder already in B1 keeps the language it was written in.
    ApplyTexts(Form1HeadingCells(), language, setter);
    ApplyTexts(Form1CastRow3Headings(form.shared.RoleSwitch), language, setter);

    ApplyTexts(Form1DisplayNames(), language, setter);

    // A custom layout gave Frame2 a caption of its own.
    if (form.shared.Layout != Layouts::KindCostum)
        ApplyTexts(Form1FrameCaptions(), language, setter);

    // Last, so that its rebuilt list shows the new captions; a configurator that is not loaded is never
    // created for it.
    form.RetextShownConfigurator(language);
}

} // namespace

void Form1::SetTextsForm1English() { ApplyForm1Texts(*this, Languages::LangEnglish); }
void Form1::SetTextsForm1German() { ApplyForm1Texts(*this, Languages::LangGerman); }
void Form1::SetTextsForm1Dutch() { ApplyForm1Texts(*this, Languages::LangDutch); }
void Form1::SetTextsForm1Portuguese() { ApplyForm1Texts(*this, Languages::LangPortuguese); }
void Form1::SetTextsForm1BrazilPortuguese() { ApplyForm1Texts(*this, Languages::LangBrazilPortuguese); }
