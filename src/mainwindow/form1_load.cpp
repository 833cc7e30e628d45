// The main window's start-up and the Language menu.
#include "mainwindow/form1.h"

#include "languages/language.h"
#include "layouts/inifile.h"
#include "mainwindow/functions.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/grid_view.h"
#include "platform/program_info.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/text_editor_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kWindow = QStringLiteral("Settings\\Window");

QString ReadText(const QString& section, const QString& key, const QString& fallback)
{
    return SettingsStore::GetSetting(ProgramInfo::Title(), section, key, fallback);
}

bool ReadBool(const QString& section, const QString& key, bool fallback)
{
    return SettingsStore::GetSettingBool(ProgramInfo::Title(), section, key, fallback);
}

// A stored value that is no number gives the default, so no stored value can stop the start-up.
double ReadNumber(const QString& section, const QString& key, double fallback)
{
    return Numbers::TextToNumber(ReadText(section, key, QString())).value_or(fallback);
}

int ReadTwips(const QString& section, const QString& key, int fallback)
{
    return Numbers::RoundHalfEven(ReadNumber(section, key, fallback));
}

// A window has a size.
int ReadSize(const QString& section, const QString& key, int fallback)
{
    const int twips = ReadTwips(section, key, fallback);
    return twips > 0 ? twips : fallback;
}

// A column of width 0 would start hidden.
double ReadColumnWidth(const QString& key, double fallback)
{
    const double width = ReadNumber(kWindow, key, fallback);
    return width > 0 ? width : fallback;
}

// A place that lies off every screen is moved onto the screen nearest to it.
void KeepOnScreen(QWidget& window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QRect frame = window.frameGeometry();
    // Enough of the title bar to grab it with the mouse.
    const QRect grip(frame.topLeft(), QSize(std::min(frame.width(), 100), std::min(frame.height(), 20)));
    for (QScreen* screen : screens)
        if (screen->availableGeometry().intersects(grip))
            return;
    QScreen* nearest = screens.first();
    qint64 best = -1;
    for (QScreen* screen : screens) {
        const QPoint d = screen->availableGeometry().center() - frame.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (best < 0 || distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    const QRect area = nearest->availableGeometry();
    const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    window.move(left, top);
}

} // namespace

void Form1::Form1_Load()
{
    using Languages::Language;
    const QString programFolder = ProgramInfo::ProgramFolder();

    const QSet<QString> KnownLanguages = {QStringLiteral("English"), QStringLiteral("German"),
                                          QStringLiteral("Dutch"), QStringLiteral("Portuguese"),
                                          QStringLiteral("BrazilPortuguese")};
    Language = QStringLiteral("English");

    // The settings, each with its default.
    shared.InitLoadDir = ReadText(kSettings, QStringLiteral("InitLoadDir"), programFolder);
    shared.InitSaveDir = ReadText(kSettings, QStringLiteral("InitSaveDir"), programFolder);
    shared.InitSaveDir2 = ReadText(kSettings, QStringLiteral("InitSaveDir2"), programFolder);
    shared.Layout = ReadText(kSettings, QStringLiteral("Layout"), QStringLiteral("Standard"));
    // A layout kind of no known name would leave the window without any layout.
    if (!QStringList({"Standard", "Layout1", "List only", "Costum"}).contains(shared.Layout))
        shared.Layout = QStringLiteral("Standard");
    shared.CostumLayout = ReadText(kSettings, QStringLiteral("CostumLayout"), QString());
    // Held aside until the role-first order is restored, so that everything before sees name-first order.
    const bool storedRoleSwitch = ReadBool(kSettings, QStringLiteral("RoleSwitch"), false);
    struct Mark { MenuItem* item; const char* key; bool fallback; };
    const Mark marks[] = {
        {menu_appendcast, "AppendCast", false},
        {menu_twopaths, "Separate Load/Save Paths", true},
        {menu_twosavepaths, "Separate Cast/Crew Save Paths", false},
        {menu_exportresetsflag, "ExportResetsFlag", true},
        {menu_alwaysontop, "Always on top", false},
        {menu_autosave, "AutoSave", false},
        {menu_colornames, "ColorNames", true},
        {menu_skipmiddlename, "SkipMiddleName", false},
        {menu_removespaces, "RemoveSpaces", true},
        {menu_saveboth, "SaveBoth", false},
        {mProfiler3Mode, "Profiler3Mode", true},
        {m_AppendtoFilename, "AppendToFilename", false},
    };
    for (const Mark& mark : marks)
        mark.item->setChecked(ReadBool(kSettings, QString::fromLatin1(mark.key), mark.fallback));
    Language = ReadText(kSettings, QStringLiteral("Language"), QStringLiteral("default"));
    // The box runs its Click at once when this ticks it, with the language just read.
    const int localizedCrew = SettingsStore::GetSettingInt(ProgramInfo::Title(), kSettings,
                                                           QStringLiteral("Localized Crew"), 0);
    Forms::SetCheck(check_crewroleslocalized, localizedCrew == 1);
    shared.CustomAppend = ReadText(kSettings, QStringLiteral("CustomAppend"), QString());
    shared.ProfilerVersion = ReadText(kSettings, QStringLiteral("ProfilerVersion"), QStringLiteral("2.5"));
    if (shared.ProfilerVersion != QLatin1String("2.4") && shared.ProfilerVersion != QLatin1String("2.5"))
        shared.ProfilerVersion = QStringLiteral("2.5");

    // Nothing stored yet: the user's own language, where the program speaks it.
    if (Language == QLatin1String("default"))
        Language = functions::LanguageForLangId(ProgramInfo::UserDefaultLangID());
    if (!KnownLanguages.contains(Language))
        Language = QStringLiteral("English");

    // Each size change runs Resize at once, and with it the built-in layout and its texts.
    WindowTwips& window = *WindowTwips::Of(this);
    window.SetWidth(ReadSize(kWindow, QStringLiteral("Width"), 11580));
    window.SetHeight(ReadSize(kWindow, QStringLiteral("Height"), 9780));
    const int top = ReadTwips(kWindow, QStringLiteral("Top"), 500);
    window.MoveTwips(window.Left(), top);
    window.MoveTwips(ReadTwips(kWindow, QStringLiteral("Left"), 2000), top);
    KeepOnScreen(*this);
    for (int column = 1; column <= 4; ++column) {
        const double fallback = column == 4 ? 40 : 20;
        SheetCast->Model().SetColumnWidth(column, ReadColumnWidth(QStringLiteral("ColumnWidth_Cast_%1").arg(column), fallback));
    }
    for (int column = 1; column <= 3; ++column)
        SheetCrew->Model().SetColumnWidth(column, ReadColumnWidth(QStringLiteral("ColumnWidth_Crew_%1").arg(column), 20));
    const double creditWidth = ReadColumnWidth(QStringLiteral("ColumnWidth_Crew_4"), 40);
    if (Language != QLatin1String("English") && menu_localizedcrew->isChecked()) {
        SheetCrew->Model().SetColumnHidden(4, true);
        SheetCrew->Model().SetColumnWidth(5, creditWidth);
        SheetCrew->Model().SetColumnHidden(5, false);
    } else {
        SheetCrew->Model().SetColumnWidth(4, creditWidth);
        SheetCrew->Model().SetColumnHidden(4, false);
        // The column not shown keeps a real width, so that showing it later never shows it at width 0.
        SheetCrew->Model().SetColumnWidth(5, creditWidth);
        SheetCrew->Model().SetColumnHidden(5, true);
    }

    shared.CastChanged = false;
    shared.CrewChanged = false;
    shared.RoleSwitch = false;
    shared.BothSheetsPreset = false;
    if (shared.CustomAppend.isEmpty())
        menu_appendcustomized->setEnabled(false);

    // A command-line word counts only as the whole command line, in any letter case.
    const QString words = commandLine_.toLower();
    const std::pair<const char*, const char*> languageWords[] = {
        {"german", "German"}, {"english", "English"}, {"dutch", "Dutch"},
        {"portuguese", "Portuguese"}, {"brazilportuguese", "BrazilPortuguese"}};
    for (const auto& [word, language] : languageWords)
        if (words == QLatin1String(word))
            Language = QString::fromLatin1(language);

    // The built-in layouts apply the texts themselves from Resize.
    if (shared.Layout == QLatin1String("Costum"))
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

    shared.TitlePlaceholder = QStringLiteral("Enter Title here");
    if (Language == QLatin1String("German"))
        shared.TitlePlaceholder = QStringLiteral("Hier Titel eintragen");
    else if (Language == QLatin1String("Dutch"))
        shared.TitlePlaceholder = QStringLiteral("Hier titel invoeren");
    else if (Language == QLatin1String("Portuguese") || Language == QLatin1String("BrazilPortuguese"))
        shared.TitlePlaceholder = QStringLiteral("Inserir Título");
    SheetCast->Model().SetValue(1, 2, shared.TitlePlaceholder);
    SheetCrew->Model().SetValue(1, 2, shared.TitlePlaceholder);

    // The custom layouts: only a lower-case ".ini" counts. The folder gives no stable order here, so the
    // names are sorted.
    QStringList layoutFiles = QDir(programFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : std::as_const(layoutFiles))
        if (file.endsWith(QLatin1String(".ini"), Qt::CaseSensitive))
            combo_layoutname->addItem(file.left(file.size() - 4));

    if (shared.Layout == QLatin1String("Costum")) {
        const QString path = programFolder + QLatin1Char('/') + shared.CostumLayout + QStringLiteral(".ini");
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
    if (menu_autosave->isChecked())
        Timer_autosave->start();
    else
        Timer_autosave->stop();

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
    using Languages::Language;
    if (Language == QLatin1String("English"))
        SetTextsForm1English();
    else if (Language == QLatin1String("German"))
        SetTextsForm1German();
    else if (Language == QLatin1String("Dutch"))
        SetTextsForm1Dutch();
    else if (Language == QLatin1String("Portuguese"))
        SetTextsForm1Portuguese();
    else if (Language == QLatin1String("BrazilPortuguese"))
        SetTextsForm1BrazilPortuguese();
}
