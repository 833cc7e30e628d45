// The main window's texts in the current interface language.
#include "mainwindow/form1.h"

#include "languages/form1_texts.h"
#include "languages/language.h"
#include "languages/localized_texts.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/grid_view.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>

namespace {

// The crew-role lists, the crew columns D and E and the localized-roles cascade come with the main window's
// texts; until then a language sets its captions, headings, marks and values.
void ApplyForm1Texts(Form1& form, int language)
{
    using namespace Languages;
    Language = LanguageName(language);
    const Form1LanguageRule* rule = Form1LanguageRuleFor(language);
    const auto setter = [&form](const QString& name, const QString& text) { return form.SetTextOf(name, text); };
    ApplyTexts(Form1Captions(), language, setter);
    ApplyTexts(Form1SheetDisplayNames(), language, setter);
    for (MenuItem* item : {form.menu_english, form.menu_german, form.menu_dutch, form.menu_portuguese,
                           form.menu_brazilPortuguese})
        item->setChecked(item->action()->objectName() == rule->LanguageMenuItem);
    ApplyTexts(Form1MenuCaptions(), language, setter);
    ApplyTexts(Form1TitleTexts(), language, setter);
    ApplyTexts(Form1HeadingCells(), language, setter);
    ApplyTexts(Form1CastRow3Headings(form.shared.RoleSwitch), language, setter);
    ApplyTexts(Form1DisplayNames(), language, setter);
    if (form.shared.Layout != QLatin1String("Costum"))
        ApplyTexts(Form1FrameCaptions(), language, setter);
    form.shared.CrewRoleColumn = rule->CrewRoleColumn.toString();
    form.menu_localizedcrew->setVisible(rule->LocalizedCrewOffered);
    form.menu_appendlocalvoice->setVisible(rule->LocalizedCrewOffered);
    const QString customCaption = GetCustomAppendCaption(form.shared.CustomAppend).value_or(QString());
    form.cb_appendcustom->setText(customCaption);
    form.menu_appendcustomized->setCaption(customCaption);
}

} // namespace

void Form1::SetTextsForm1English() { ApplyForm1Texts(*this, Languages::LangEnglish); }
void Form1::SetTextsForm1German() { ApplyForm1Texts(*this, Languages::LangGerman); }
void Form1::SetTextsForm1Dutch() { ApplyForm1Texts(*this, Languages::LangDutch); }
void Form1::SetTextsForm1Portuguese() { ApplyForm1Texts(*this, Languages::LangPortuguese); }
void Form1::SetTextsForm1BrazilPortuguese() { ApplyForm1Texts(*this, Languages::LangBrazilPortuguese); }
