#include "mainwindow/functions.h"

#include "exchange/xml_files.h"
#include "languages/language.h"
#include "languages/message_catalog.h"
#include "mainwindow/form1.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/prompts.h"

namespace functions {

int BoolToNumber(bool value)
{
    return value ? 1 : 0;
}

QVariant BoolToNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return BoolToNumber(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        // True is -1 when compared as a number.
        const double number = value.toDouble();
        if (number == -1.0)
            return 1;
        if (number == 0.0)
            return 0;
        return {};
    }
    default:
        return {};
    }
}

void BuildWindowTitle(Form1& form)
{
    form.shared.DefaultWindowTitle = ProgramInfo::Title() + QStringLiteral(" v") + ProgramInfo::Version();
}

void ApplyWindowTitle(Form1& form)
{
    form.setWindowTitle(form.shared.DefaultWindowTitle);
}

void ShowHiddenFeatures(Form1& form, bool show)
{
    form.menu_crypt->setVisible(show);
    form.menu_styleconfigurator->setVisible(false);
    form.menu_setprofilerversion->setVisible(show);
    form.menu_findreplace->setVisible(show);
    form.shared.HiddenFeaturesEnabled = show;
}

QString LanguageForLangId(int langId)
{
    const int primary = langId & 0x1FF;
    using namespace Languages;
    if (primary == 0x07)
        return LanguageName(LangGerman);
    if (primary == 0x13)
        return LanguageName(LangDutch);
    if (langId == 0x0816)
        return LanguageName(LangPortuguese);
    if (langId == 0x0416)
        return LanguageName(LangBrazilPortuguese);
    return LanguageName(LangEnglish);
}

namespace {

// One list's question; false when the user cancels or the save does not happen.
bool AskSaveList(Form1& form, bool cast)
{
    const int answer = Languages::ShowLocalizedMessage(cast ? QStringLiteral("SaveCastChanges")
                                                            : QStringLiteral("SaveCrewChanges"));
    if (answer == Prompts::vbCancel)
        return false;
    if (answer != Prompts::vbYes)
        return true;
    // The grid view as a whole, not only the editor box hidden: the save takes the grid path either way,
    // and a window that stays open should not show the grid under the editor's menus.
    form.ProfilerMode();
    if (cast)
        form.Change2Cast();
    else
        form.Change2Crew();
    const Grid::GridView* sheet = cast ? form.SheetCast : form.SheetCrew;
    return form.SaveDataFile(ImportExport::WithXmlExtension(ImportExport::CleanFileName(sheet->Model().Value(Sheets::TitleCell))), true);
}

} // namespace

bool AskSaveChanges(Form1& form, bool checkCast, bool checkCrew)
{
    if (checkCast && form.shared.CastChanged && !AskSaveList(form, true))
        return false;
    if (checkCrew && form.shared.CrewChanged && !AskSaveList(form, false))
        return false;
    return true;
}

} // namespace functions
