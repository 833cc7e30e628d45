// The crew-role pickers in the role language, and localized crew roles taken from the interface language.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/reference_tables.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

using Sheets::CreditSubtypeColumn;
using Sheets::LocalizedCreditColumn;

// Copies the width before hiding and showing, so the newly shown column takes the width of the one that was
// shown. The grid reports a hidden column's kept width, never 0, so the copy never hides the column it goes to.
void SwitchCreditColumn(Grid::GridModel& crew, int shown)
{
    const int other = shown == CreditSubtypeColumn ? LocalizedCreditColumn : CreditSubtypeColumn;
    crew.SetColumnWidth(shown, crew.ColumnWidth(other));
    crew.SetColumnHidden(other, true);
    crew.SetColumnHidden(shown, false);
}

QString CrewRoleColumnOf(const QString& language)
{
    if (language == QLatin1String("German"))
        return QStringLiteral("2");
    if (language == QLatin1String("Dutch"))
        return QStringLiteral("3");
    if (language == QLatin1String("Portuguese"))
        return QStringLiteral("4");
    if (language == QLatin1String("BrazilPortuguese"))
        return QStringLiteral("7");
    return QStringLiteral("1");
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
        for (MenuItem* item : {menu_CrewEnglish, menu_CrewGerman, menu_CrewDutch, menu_CrewPortuguese,
                               menu_CrewBrazilPortuguese, menu_CrewFrench, menu_CrewItalian})
            item->setChecked(false);
        FillCrewRoleLists(shared.CrewRoleColumn.toInt());
        SwitchCreditColumn(crew, LocalizedCreditColumn);
    } else {
        menu_localizedcrew->setChecked(false);
        shared.CrewRoleColumn = QStringLiteral("1");
        FillCrewRoleLists(1);
        SwitchCreditColumn(crew, CreditSubtypeColumn);
    }
}
