// The main window's start-up and the Language menu.
#include "mainwindow/form1.h"

#include "languages/form1_texts.h"
#include "languages/language.h"
#include "languages/qt_translations.h"
#include "layouts/layouts.h"
#include "layouts/inifile.h"
#include "layouts/layout_format.h"
#include "mainwindow/functions.h"
#include "mainwindow/stored_settings.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/grid_view.h"
#include "platform/program_info.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_place.h"
#include "platform/text_editor_box.h"
#include "sheets/crew_roles.h"
#include "sheets/sheet_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

using StoredSettings::Item;

int ReadTwips(Item item)
{
    return Numbers::RoundHalfEven(StoredSettings::ReadNumber(item));
}

// A window has a size.
int ReadSize(Item item)
{
    const int twips = ReadTwips(item);
    return twips > 0 ? twips : StoredSettings::Of(item).fallback.toInt();
}

// A column of width 0 would start hidden.
double ReadColumnWidth(Item item)
{
    const double width = StoredSettings::ReadNumber(item);
    return width > 0 ? width : StoredSettings::Of(item).fallback.toDouble();
}

// A stored size from another screen, or written by hand, still gives a window that fits this screen.
QSize UsableSize(const QWidget& window, int width, int height)
{
    return Twips::FitWindowSize(QSize(width, height), Form1::MinimumWindowTwips, Twips::AvailableAreaTwips(&window));
}

// The title cell's placeholder in the language, as the main window's title texts give it.
QString TitlePlaceholderIn(int language)
{
    QString placeholder;
    Languages::ApplyTexts(Languages::Form1TitleTexts(), language, [&placeholder](const QString& name, const QString& text) {
        if (name != u"TitlePlaceholder")
            return false;
        placeholder = text;
        return true;
    });
    return placeholder;
}

} // namespace

void Form1::Form1_Load()
{
    using Languages::Language;

    Language = Languages::LanguageName(Languages::LangEnglish);

    // The settings, each with its default.
    shared.InitLoadDir = StoredSettings::ReadText(Item::InitLoadDir);
    shared.InitSaveDir = StoredSettings::ReadText(Item::InitSaveDir);
    shared.InitSaveDir2 = StoredSettings::ReadText(Item::InitSaveDir2);
    shared.Layout = StoredSettings::ReadText(Item::Layout);
    // A layout kind of no known name would leave the window without any layout.
    if (shared.Layout != Layouts::KindStandard && shared.Layout != Layouts::KindLayout1
        && shared.Layout != Layouts::KindListOnly && shared.Layout != Layouts::KindCostum)
        shared.Layout = Layouts::KindStandard.toString();
    shared.CostumLayout = StoredSettings::ReadText(Item::CostumLayout);
    // Held aside until the role-first order is restored, so that everything before sees name-first order.
    const bool storedRoleSwitch = StoredSettings::ReadBool(Item::RoleSwitch);
    const std::pair<MenuItem*, Item> marks[] = {
        {menu_appendcast, Item::AppendCast},
        {menu_twopaths, Item::SeparateLoadSavePaths},
        {menu_twosavepaths, Item::SeparateCastCrewSavePaths},
        {menu_exportresetsflag, Item::ExportResetsFlag},
        {menu_alwaysontop, Item::AlwaysOnTop},
        {menu_autosave, Item::AutoSave},
        {menu_colornames, Item::ColorNames},
        {menu_skipmiddlename, Item::SkipMiddleName},
        {menu_removespaces, Item::RemoveSpaces},
        {menu_saveboth, Item::SaveBoth},
        {mProfiler3Mode, Item::Profiler3Mode},
        {m_AppendtoFilename, Item::AppendToFilename},
    };
    for (const auto& [item, setting] : marks)
        item->setChecked(StoredSettings::ReadBool(setting));
    Language = StoredSettings::ReadText(Item::Language);
    // The box runs its Click at once when this ticks it, with the language just read.
    Forms::SetCheck(check_crewroleslocalized, StoredSettings::ReadInt(Item::LocalizedCrew) == 1);
    shared.CustomAppend = StoredSettings::ReadText(Item::CustomAppend);
    ReadProfilerVersion();

    // Nothing stored yet: the user's own language, where the program speaks it.
    if (Language == QLatin1String("default"))
        Language = functions::LanguageForLangId(ProgramInfo::UserDefaultLangID());
    if (Languages::IndexOfLanguage(Language) < 0)
        Language = Languages::LanguageName(Languages::LangEnglish);

    // Each size change runs Resize at once, and with it the built-in layout and its texts.
    WindowTwips& window = *WindowTwips::Of(this);
    const QSize size = UsableSize(*this, ReadSize(Item::Width), ReadSize(Item::Height));
    window.SetWidth(size.width());
    window.SetHeight(size.height());
    const int top = ReadTwips(Item::Top);
    window.MoveTwips(window.Left(), top);
    window.MoveTwips(ReadTwips(Item::Left), top);
    // A place that lies off every screen is moved onto the screen nearest to it.
    WindowPlace::KeepOnScreen(this);
    for (int column = 1; column <= 4; ++column)
        SheetCast->Model().SetColumnWidth(column, ReadColumnWidth(StoredSettings::CastColumnWidth(column)));
    for (int column = 1; column <= 3; ++column)
        SheetCrew->Model().SetColumnWidth(column, ReadColumnWidth(StoredSettings::CrewColumnWidth(column)));
    const double creditWidth = ReadColumnWidth(Item::ColumnWidthCrew4);
    if (Language != Languages::LanguageName(Languages::LangEnglish) && menu_localizedcrew->isChecked()) {
        SheetCrew->Model().SetColumnWidth(Sheets::LocalizedCreditColumn, creditWidth);
        Sheets::ShowCreditColumn(SheetCrew->Model(), Sheets::LocalizedCreditColumn);
    } else {
        SheetCrew->Model().SetColumnWidth(Sheets::CreditSubtypeColumn, creditWidth);
        // The column not shown keeps a real width, so that showing it later never shows it at width 0.
        SheetCrew->Model().SetColumnWidth(Sheets::LocalizedCreditColumn, creditWidth);
        Sheets::ShowCreditColumn(SheetCrew->Model(), Sheets::CreditSubtypeColumn);
    }

    shared.CastChanged = false;
    shared.CrewChanged = false;
    shared.RoleSwitch = false;
    shared.BothSheetsPreset = false;
    if (shared.CustomAppend.isEmpty())
        menu_appendcustomized->setEnabled(false);

    // A command-line word counts only as the whole command line, in any letter case.
    const QString words = commandLine_.toLower();
    for (int language : {Languages::LangGerman, Languages::LangEnglish, Languages::LangDutch,
                         Languages::LangPortuguese, Languages::LangBrazilPortuguese})
        if (words == Languages::LanguageName(language).toLower())
            Language = Languages::LanguageName(language);
    Languages::InstallQtTranslations(Languages::IndexOfLanguage(Language));

    // The built-in layouts apply the texts themselves from Resize.
    if (shared.Layout == Layouts::KindCostum)
        SetTextsForm1Current();

    functions::ShowHiddenFeatures(*this, false);
    if (words == QLatin1String("reset"))
        ResetWindowSettings();
    if (words == QLatin1String("mantle"))
        functions::ShowHiddenFeatures(*this, true);

    PlaceAboutWindow();
    if (!menu_twopaths->isChecked()) {
        // A store edited by hand could tick the dependent option alone; keep it as its menu command would.
        menu_twosavepaths->setChecked(false);
        menu_twosavepaths->setEnabled(false);
    }
    for (QWidget* control : {static_cast<QWidget*>(SheetCast), static_cast<QWidget*>(SheetCrew),
                             static_cast<QWidget*>(text_editor)}) {
        Twips::SetLeft(control, 0);
        Twips::SetTop(control, 0);
    }

    SetTopmost(menu_alwaysontop->isChecked());

    shared.TitlePlaceholder = TitlePlaceholderIn(Languages::IndexOfLanguage(Language));
    SheetCast->Model().SetValue(Sheets::TitleCell, shared.TitlePlaceholder);
    SheetCrew->Model().SetValue(Sheets::TitleCell, shared.TitlePlaceholder);

    combo_layoutname->addItems(Layouts::LayoutNames());

    if (shared.Layout == Layouts::KindCostum) {
        const QString path = Layouts::LayoutFilePath(shared.CostumLayout);
        if (INIfile::ReadIniValue(QStringLiteral("Main"), QStringLiteral("Valid"), QString(), path) == QLatin1String("1")) {
            ApplyLayoutCustom();
            Forms::SetListText(combo_layoutname, shared.CostumLayout);
        } else {
            ApplyLayoutStandard();
            Forms::SelectOption(ob_cast);
            SheetCast->setVisible(true);
        }
    }

    menu_dvdprofiler->click();
    shared.LastFindText.clear();
    shared.LastFindCaseSensitive = 0;
    if (menu_appendcast->isChecked())
        Forms::SetCheck(check_append, true);
    UpdateAutosaveTimer();

    ColorNames(menu_colornames->isChecked());
    shared.RoleSwitch = storedRoleSwitch;
    if (shared.RoleSwitch)
        RoleSwitchSub(false, QStringLiteral("Yes"));
    Profiler3Mode(mProfiler3Mode->isChecked());
    CreateSizeHandles();

    // Last, the command line goes whole to the document opener, words included.
    LoadDataFile(commandLine_, false);
}

void Form1::SetTopmost(bool topmost)
{
    WindowOrder::SetTopmost(this, topmost);
}

void Form1::menu_english_Click() { SetTextsForm1English(); }
void Form1::menu_german_Click() { SetTextsForm1German(); }
void Form1::menu_dutch_Click() { SetTextsForm1Dutch(); }
void Form1::menu_portuguese_Click() { SetTextsForm1Portuguese(); }
void Form1::menu_brazilPortuguese_Click() { SetTextsForm1BrazilPortuguese(); }

void Form1::SetTextsForm1Current()
{
    using Procedure = void (Form1::*)();
    static constexpr Procedure procedures[Languages::LanguageCount] = {
        &Form1::SetTextsForm1English, &Form1::SetTextsForm1German, &Form1::SetTextsForm1Dutch,
        &Form1::SetTextsForm1Portuguese, &Form1::SetTextsForm1BrazilPortuguese};
    const int language = Languages::IndexOfLanguage(Languages::Language);
    if (language >= 0)
        (this->*procedures[language])();
}
