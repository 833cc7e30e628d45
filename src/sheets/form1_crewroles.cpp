// The crew-role pickers in the role language, and localized crew roles taken from the interface language.
#include "mainwindow/form1.h"

#include "languages/form1_texts.h"
#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/crew_roles.h"
#include "sheets/reference_tables.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QListWidget>

#include <array>

namespace {

using Sheets::CreditSubtypeColumn;
using Sheets::LocalizedCreditColumn;

// The crew-role column that the interface language speaks; English for a language of no rule.
QString CrewRoleColumnOf(const QString& language)
{
    const Languages::Form1LanguageRule* rule = Languages::Form1LanguageRuleFor(Languages::IndexOfLanguage(language));
    return rule ? rule->CrewRoleColumn.toString() : QStringLiteral("1");
}

std::array<MenuItem*, 7> RoleLanguageItems(const Form1& form)
{
    return {form.menu_CrewEnglish, form.menu_CrewGerman, form.menu_CrewDutch, form.menu_CrewPortuguese,
            form.menu_CrewBrazilPortuguese, form.menu_CrewFrench, form.menu_CrewItalian};
}

// A role-language item: its own mark flips (a second click removes it, the language stays), the others go,
// the localized box goes off (its own work runs first when it was ticked), then the lists and the column
// shown follow the language.
void ChooseRoleLanguage(Form1& form, MenuItem* chosen, int roleLanguage)
{
    chosen->setChecked(!chosen->isChecked());
    for (MenuItem* item : RoleLanguageItems(form))
        if (item != chosen)
            item->setChecked(false);
    Forms::SetCheck(form.check_crewroleslocalized, false);
    form.shared.CrewRoleColumn = QString::number(roleLanguage);
    form.FillCrewRoleLists(roleLanguage);
    Sheets::SwitchCreditColumn(form.SheetCrew->Model(), roleLanguage == 1 ? CreditSubtypeColumn : LocalizedCreditColumn);
}

// The pick of the clicked list's entry into the crew sheet's selection, whichever list was clicked. A list
// with no current entry (just refilled) picks nothing.
void PickCrewRole(Form1& form, const QListWidget* list)
{
    const int index = list->currentRow();
    if (index < 0 || index >= list->count())
        return;
    Grid::GridView& crew = *form.SheetCrew;
    if (Sheets::WriteCrewRole(crew.Model(), *form.SheetCrewRoles, crew.Selection(), index,
                              form.shared.CrewRoleColumn.toInt()) > 0)
        form.shared.CrewChanged = true;
}

} // namespace

void Form1::FillCrewRoleLists(int column)
{
    list_crewroles->clear();
    list_crewrolescontext->clear();
    const int firstRow = Sheets::FirstCrewRoleRow;
    for (int i = 0; !SheetCrewRoles->Value(firstRow + i, 1).isEmpty(); ++i) {
        list_crewroles->addItem(SheetCrewRoles->Value(firstRow + i, 1 + column));
        list_crewrolescontext->addItem(list_crewroles->item(i)->text());
    }
}

void Form1::menu_localizedcrew_Click()
{
    Forms::SetCheck(check_crewroleslocalized, !menu_localizedcrew->isChecked());
}

void Form1::check_crewroleslocalized_Click()
{
    Grid::GridModel& crew = SheetCrew->Model();
    if (check_crewroleslocalized->isChecked()) {
        shared.CrewRoleColumn = CrewRoleColumnOf(Languages::Language);
        menu_localizedcrew->setChecked(true);
        for (MenuItem* item : RoleLanguageItems(*this))
            item->setChecked(false);
        FillCrewRoleLists(shared.CrewRoleColumn.toInt());
        Sheets::SwitchCreditColumn(crew, LocalizedCreditColumn);
    } else {
        menu_localizedcrew->setChecked(false);
        shared.CrewRoleColumn = QStringLiteral("1");
        FillCrewRoleLists(1);
        Sheets::SwitchCreditColumn(crew, CreditSubtypeColumn);
    }
}

void Form1::menu_CrewEnglish_Click() { ChooseRoleLanguage(*this, menu_CrewEnglish, 1); }
void Form1::menu_CrewGerman_Click() { ChooseRoleLanguage(*this, menu_CrewGerman, 2); }
void Form1::menu_CrewDutch_Click() { ChooseRoleLanguage(*this, menu_CrewDutch, 3); }
void Form1::menu_CrewPortuguese_Click() { ChooseRoleLanguage(*this, menu_CrewPortuguese, 4); }
void Form1::menu_CrewBrazilPortuguese_Click() { ChooseRoleLanguage(*this, menu_CrewBrazilPortuguese, 7); }
void Form1::menu_CrewFrench_Click() { ChooseRoleLanguage(*this, menu_CrewFrench, 5); }
void Form1::menu_CrewItalian_Click() { ChooseRoleLanguage(*this, menu_CrewItalian, 6); }

void Form1::list_crewroles_Click()
{
    PickCrewRole(*this, list_crewroles);
    FocusActiveGrid();
}

void Form1::list_crewrolescontext_Click()
{
    PickCrewRole(*this, list_crewrolescontext);
    list_crewrolescontext->hide();
    SheetCrew->setFocus(Qt::OtherFocusReason);
}
