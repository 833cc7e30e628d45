// The main window's start-up: settings with their defaults, the interface language, the command-line
// words, the window place, the layout files and the options that start-up applies.
#include "form1_fixture.h"
#include "common/test_files.h"

#include "languages/language.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sections for StoreSetting and StoredSetting. Options such as Language and Layout are read from
// the first, window size, place and column widths from the second. A key written under the wrong
// one would go unread, and the test would see the default instead.
const QString kSettings = QStringLiteral("Settings");
const QString kWindow = QStringLiteral("Settings\\Window");

// Rows and columns are passed on as the model counts them. In these tests cell (1, 2) holds the
// title, row 3 the headings, and row 4 is the first line of the list.
QString Cell(Grid::GridView* grid, int row, int column)
{
    return grid->Model().Value(row, column);
}

// The array is indexed by the number IndexOfLanguage returns, so its order must follow that
// numbering. A language added there needs its menu item here at the same index. A negative index,
// for a name that is not known, gives nullptr.
MenuItem* LanguageItem(Form1& form, const QString& language)
{
    const int index = Languages::IndexOfLanguage(language);
    MenuItem* items[] = {form.menu_english, form.menu_german, form.menu_dutch, form.menu_portuguese,
                         form.menu_brazilPortuguese};
    return index < 0 ? nullptr : items[index];
}

// Checks all five items, so a tick left behind on the previous language fails just as a missing
// tick does. The language is compared by its exact name; any other spelling would expect every
// item to be unticked.
void ExpectLanguageMarks(Form1& form, const QString& language)
{
    for (const char* name : {"English", "German", "Dutch", "Portuguese", "BrazilPortuguese"}) {
        const QString each = QString::fromLatin1(name);
        EXPECT_EQ(LanguageItem(form, each)->isChecked(), each == language) << name;
    }
}

} // namespace

TEST(Form1Startup, FirstRunTakesTheLanguageFromTheLocale)
{
    struct Row {
        QLocale locale;
        const char* language;
        const char* placeholder;
    };
    // The country matters for Portuguese, where Brazil has its own language, but not for German or
    // Dutch: Switzerland and Belgium give the same result as Germany and the Netherlands. French
    // stands for a locale without a translation, which ends at English. The two Portuguese rows
    // share one placeholder, so only the language name and the menu tick tell them apart.
    const Row rows[] = {
        {QLocale(QLocale::German, QLocale::Germany), "German", "Hier Titel eintragen"},
        {QLocale(QLocale::German, QLocale::Switzerland), "German", "Hier Titel eintragen"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), "Dutch", "Hier titel invoeren"},
        {QLocale(QLocale::Dutch, QLocale::Belgium), "Dutch", "Hier titel invoeren"},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "Portuguese", "Inserir Título"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "BrazilPortuguese", "Inserir Título"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "English", "Enter Title here"},
        {QLocale(QLocale::French, QLocale::France), "English", "Enter Title here"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString());
        TestEnvironment env;
        // The locale must be in place before OpenedForm1 is built, because the start-up runs
        // during that construction and picks the language there.
        ProgramInfo::SetUserLocale(row.locale);
        OpenedForm1 form;
        const QString language = QString::fromLatin1(row.language);
        EXPECT_EQ(Languages::Language, language);
        ExpectLanguageMarks(*form, language);
        // The placeholder contains a non-ASCII letter in Portuguese, so it is decoded as UTF-8;
        // the language names are plain ASCII and need only Latin-1.
        EXPECT_EQ(Cell(form->SheetCast, 1, 2), QString::fromUtf8(row.placeholder));
        EXPECT_EQ(Cell(form->SheetCrew, 1, 2), QString::fromUtf8(row.placeholder));
        EXPECT_EQ(form->shared.TitlePlaceholder, QString::fromUtf8(row.placeholder));
    }
}

TEST(Form1Startup, FirstRunStartsFromTheDefaults)
{
    TestEnvironment env;
    OpenedForm1 form;
    const QString folder = ProgramInfo::ProgramFolder();
    // All three remembered folders begin at the program folder as long as nothing is stored for
    // them.
    EXPECT_EQ(form->shared.InitLoadDir, folder);
    EXPECT_EQ(form->shared.InitSaveDir, folder);
    EXPECT_EQ(form->shared.InitSaveDir2, folder);
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
    EXPECT_EQ(form->shared.CostumLayout, QString());
    EXPECT_EQ(form->shared.ProfilerVersion, QStringLiteral("2.5"));
    EXPECT_EQ(form->shared.CustomAppend, QString());
    EXPECT_FALSE(form->shared.RoleSwitch);
    // The start-up writes headings and placeholders into both sheets. That must not count as a
    // change by the user, so both flags are still false here.
    EXPECT_FALSE(form->shared.CastChanged);
    EXPECT_FALSE(form->shared.CrewChanged);
    EXPECT_FALSE(form->shared.HiddenFeaturesEnabled);
    EXPECT_EQ(form->shared.LastFindText, QString());
    EXPECT_FALSE(form->check_crewroleslocalized->isChecked());
    // The customized append entry needs a text to append. CustomAppend is empty on a first run, so
    // the entry is disabled; the options test below stores a text and finds it enabled.
    EXPECT_FALSE(form->menu_appendcustomized->isEnabled());
    const WindowTwips& window = *WindowTwips::Of(&*form);
    // Window measures are twips, 15 to the pixel in these tests: 11580 by 9780 is a window of 772
    // by 652 pixels.
    EXPECT_EQ(window.Width(), 11580);
    EXPECT_EQ(window.Height(), 9780);
    EXPECT_EQ(window.Top(), 500);
    EXPECT_EQ(window.Left(), 2000);
    // Columns are counted from 1 and the array from 0, hence the index column - 1 in the loop.
    const double cast[] = {20, 20, 20, 40};
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(form->SheetCast->Model().ColumnWidth(column), cast[column - 1]) << column;
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(form->SheetCrew->Model().ColumnWidth(column), column == 4 ? 40 : 20) << column;
    // Columns 4 and 5 of the crew sheet take turns as the credit column, and one of them is hidden
    // at a time. The default is column 4.
    EXPECT_FALSE(form->SheetCrew->Model().ColumnHidden(4));
    EXPECT_TRUE(form->SheetCrew->Model().ColumnHidden(5));
    // Nothing was stored by the start-up itself.
    EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Width")), QStringLiteral("<none>"));
}

TEST(Form1Startup, StoredAndCommandLineLanguages)
{
    struct Row {
        const char* stored;
        const char* commandLine;
        const char* language;
    };
    // A stored name must match exactly, so "german" is not recognised and gives English, as does
    // the unsupported French. The command line ignores case and wins over the store: Dutch with
    // GERMAN starts in German. It has to be the bare word, though. With a leading blank or a
    // second word it is ignored and the stored Dutch stays.
    const Row rows[] = {
        {"german", "", "English"},
        {"French", "", "English"},
        {"Dutch", "", "Dutch"},
        {"Dutch", "GERMAN", "German"},
        {"Dutch", " german", "Dutch"},
        {"Dutch", "german x", "Dutch"},
        {"German", "English", "English"},
        {"English", "brazilportuguese", "BrazilPortuguese"},
    };
    for (const Row& row : rows) {
        // The quotes around the command line make a leading blank visible in a failure message.
        SCOPED_TRACE(std::string(row.stored) + " / '" + row.commandLine + "'");
        TestEnvironment env;
        StoreSetting(kSettings, QStringLiteral("Language"), QString::fromLatin1(row.stored));
        // The setting is stored first and the form built second, since both the stored name and
        // the command line are evaluated during construction.
        OpenedForm1 form(QString::fromLatin1(row.commandLine));
        const QString language = QString::fromLatin1(row.language);
        // The language itself is already settled before the window shows; the ticks and button
        // texts are checked only after show().
        EXPECT_EQ(Languages::Language, language);
        // A built-in layout applies the texts when the window shows.
        form->show();
        ExpectLanguageMarks(*form, language);
        const QString german = QStringLiteral("Aus Zwischenablage importieren");
        // Compares two truth values, so the button must carry the German text in the German rows
        // and must not carry it in the others.
        EXPECT_EQ(form->cb_import->text() == german, language == QLatin1String("German"));
    }
}

TEST(Form1Startup, LanguageMenuItemsApplyTheirLanguageAtOnce)
{
    TestEnvironment env;
    OpenedForm1 form;
    // A name in the list before the switch, to prove further down that changing the language
    // rewrites headings but not entries.
    form->SheetCast->Model().SetValue(4, 1, QStringLiteral("Ann"));
    form->menu_german->click();
    EXPECT_EQ(Languages::Language, QStringLiteral("German"));
    ExpectLanguageMarks(*form, QStringLiteral("German"));
    EXPECT_EQ(form->cb_import->text(), QStringLiteral("Aus Zwischenablage importieren"));
    EXPECT_EQ(form->menu_file->caption(), QStringLiteral("&Datei"));
    // Row 3 holds headings, which are translated at once, unlike the list below them.
    EXPECT_EQ(Cell(form->SheetCast, 3, 1), QStringLiteral("Vorname"));
    // The placeholder for later use changes although the title cell still shows the English one.
    // Code that compares the cell with TitlePlaceholder after a language switch therefore cannot
    // expect them to be equal.
    EXPECT_EQ(form->shared.TitlePlaceholder, QStringLiteral("Hier Titel eintragen"));
    // The texts leave the title cell and the list alone.
    EXPECT_EQ(Cell(form->SheetCast, 1, 2), QStringLiteral("Enter Title here"));
    EXPECT_EQ(Cell(form->SheetCast, 4, 1), QStringLiteral("Ann"));
    // The second switch starts from German, so it also shows that the tick moves away from a
    // language chosen by menu.
    form->menu_brazilPortuguese->click();
    ExpectLanguageMarks(*form, QStringLiteral("BrazilPortuguese"));
    EXPECT_EQ(form->menu_brazilPortuguese->caption(), QStringLiteral("&Português (Brasil)"));
}

TEST(Form1Startup, ResetPutsWindowAndColumnsBackAndStoresThem)
{
    for (const char* word : {"reset", "RESET"}) {
        SCOPED_TRACE(word);
        TestEnvironment env;
        // Every stored value differs from its default, for example 9000 against 11580. A default
        // found afterwards can then only come from the reset, not from the store.
        StoreSetting(kWindow, QStringLiteral("Width"), QStringLiteral("9000"));
        StoreSetting(kWindow, QStringLiteral("Height"), QStringLiteral("7000"));
        StoreSetting(kWindow, QStringLiteral("Top"), QStringLiteral("100"));
        StoreSetting(kWindow, QStringLiteral("Left"), QStringLiteral("150"));
        StoreSetting(kWindow, QStringLiteral("ColumnWidth_Cast_1"), QStringLiteral("33"));
        StoreSetting(kWindow, QStringLiteral("ColumnWidth_Cast_4"), QStringLiteral("12"));
        StoreSetting(kWindow, QStringLiteral("ColumnWidth_Crew_4"), QStringLiteral("17"));
        OpenedForm1 form(QString::fromLatin1(word));
        const WindowTwips& window = *WindowTwips::Of(&*form);
        EXPECT_EQ(window.Width(), 11580);
        EXPECT_EQ(window.Height(), 9780);
        EXPECT_EQ(window.Top(), 500);
        EXPECT_EQ(window.Left(), 2000);
        EXPECT_EQ(form->SheetCast->Model().ColumnWidth(1), 20);
        EXPECT_EQ(form->SheetCast->Model().ColumnWidth(4), 40);
        EXPECT_EQ(form->SheetCrew->Model().ColumnWidth(4), 40);
        // The reset writes sizes and column widths back during the start-up; the window has been
        // neither shown nor closed at this point. A later start without the word therefore finds
        // the defaults in the store.
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Width")), QStringLiteral("11580"));
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Height")), QStringLiteral("9780"));
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("ColumnWidth_Cast_1")), QStringLiteral("20"));
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("ColumnWidth_Cast_4")), QStringLiteral("40"));
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("ColumnWidth_Crew_4")), QStringLiteral("40"));
        // The place is stored when the window closes, not here.
        EXPECT_EQ(StoredSetting(kWindow, QStringLiteral("Top")), QStringLiteral("100"));
    }
    TestEnvironment env;
    StoreSetting(kWindow, QStringLiteral("Width"), QStringLiteral("9000"));
    // With a trailing blank the word is no longer the reset command, so the stored width of 9000
    // is used as it is.
    OpenedForm1 form(QStringLiteral("reset "));
    EXPECT_EQ(WindowTwips::Of(&*form)->Width(), 9000);
}

TEST(Form1Startup, MantleShowsTheHiddenFeatures)
{
    {
        // The inner block ends the form and its environment before the loop below builds new ones.
        TestEnvironment env;
        OpenedForm1 form;
        EXPECT_FALSE(form->shared.HiddenFeaturesEnabled);
        // Without the word, all four entries stay out of the menu.
        for (MenuItem* item : {form->menu_crypt, form->menu_setprofilerversion, form->menu_findreplace,
                               form->menu_styleconfigurator})
            EXPECT_FALSE(item->isVisible()) << item->name().toStdString();
    }
    // The word is accepted in either case, as the language names and "reset" are on the command
    // line.
    for (const char* word : {"mantle", "Mantle"}) {
        SCOPED_TRACE(word);
        TestEnvironment env;
        OpenedForm1 form(QString::fromLatin1(word));
        EXPECT_TRUE(form->shared.HiddenFeaturesEnabled);
        EXPECT_TRUE(form->menu_crypt->isVisible());
        EXPECT_TRUE(form->menu_setprofilerversion->isVisible());
        // The grid view shows the configurator while the mode is on.
        EXPECT_TRUE(form->menu_styleconfigurator->isVisible());
    }
}

TEST(Form1Startup, StoredValuesThatDoNotReadGiveTheirDefaults)
{
    TestEnvironment env;
    // Width is no number, and Height is a number but not a possible size; both fall back to the
    // default, each on its own.
    StoreSetting(kWindow, QStringLiteral("Width"), QStringLiteral("abc"));
    StoreSetting(kWindow, QStringLiteral("Height"), QStringLiteral("-3000"));
    // A comma is not taken as a decimal separator, so this is unreadable and gives 500. The crew
    // width 25.5 below, written with a point, is read and keeps its fraction.
    StoreSetting(kWindow, QStringLiteral("Top"), QStringLiteral("1,5"));
    StoreSetting(kWindow, QStringLiteral("ColumnWidth_Cast_4"), QStringLiteral("wide"));
    StoreSetting(kWindow, QStringLiteral("ColumnWidth_Crew_2"), QStringLiteral("25.5"));
    // Words such as "yes" and "maybe" count as off. "True" is understood as on, and other tests
    // here use "1" for the same purpose.
    StoreSetting(kSettings, QStringLiteral("Localized Crew"), QStringLiteral("yes"));
    StoreSetting(kSettings, QStringLiteral("AutoSave"), QStringLiteral("maybe"));
    StoreSetting(kSettings, QStringLiteral("ColorNames"), QStringLiteral("0"));
    StoreSetting(kSettings, QStringLiteral("SkipMiddleName"), QStringLiteral("True"));
    // Layout names are compared with their case, so "standard" is not a known layout. The result
    // is Standard all the same, because that is the fallback.
    StoreSetting(kSettings, QStringLiteral("Layout"), QStringLiteral("standard"));
    // A version that is not accepted is replaced by 2.5, not kept as stored.
    StoreSetting(kSettings, QStringLiteral("ProfilerVersion"), QStringLiteral("3"));
    OpenedForm1 form;
    const WindowTwips& window = *WindowTwips::Of(&*form);
    EXPECT_EQ(window.Width(), 11580);
    EXPECT_EQ(window.Height(), 9780);
    EXPECT_EQ(window.Top(), 500);
    EXPECT_EQ(form->SheetCast->Model().ColumnWidth(4), 40);
    // The one width in this test that can be read. It shows that a bad value in one column does
    // not throw away the stored width of another.
    EXPECT_EQ(form->SheetCrew->Model().ColumnWidth(2), 25.5);
    EXPECT_FALSE(form->check_crewroleslocalized->isChecked());
    EXPECT_FALSE(form->menu_autosave->isChecked());
    EXPECT_FALSE(form->menu_colornames->isChecked());
    EXPECT_TRUE(form->menu_skipmiddlename->isChecked());
    EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
    EXPECT_TRUE(form->menu_layoutstandard->isChecked());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));
    EXPECT_EQ(form->shared.ProfilerVersion, QStringLiteral("2.5"));
}

TEST(Form1Startup, AnyStoredSizeGivesAUsableWindowWithinTheScreen)
{
    // The screen size comes in pixels and is turned into twips, because the stored sizes and the
    // expectations are in twips.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size() * 15;
    const QSize minimum(6000, 4500);
    struct Case { const char* width; const char* height; QSize expected; };
    // Width and height are judged separately. Zero or a negative number gives the default, a small
    // positive number is raised to 6000 by 4500 (400 by 300 pixels), and a number above the screen
    // is cut to it. So 300 by 100 becomes 6000 by 4500, while 9000 by 7000 stays, provided the
    // screen is at least that large. A number too long for an int still counts as very large, not
    // as unreadable, and gives the screen's width.
    const Case cases[] = {
        {"0", "0", {11580, 9780}},
        {"1", "7", minimum},
        {"4", "2", minimum},
        {"7", "1", minimum},
        {"300", "100", minimum},
        {"9000", "7000", {9000, 7000}},
        {"6000", "4500", minimum},
        {"12000", "12000", screen.boundedTo(QSize(12000, 12000))},
        {"2147483647", "2147483647", screen},
        {"99999999999999999999", "9000", {screen.width(), 9000}},
        {"-3000", "-2147483648", {11580, 9780}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        TestEnvironment env;
        StoreSetting(kWindow, QStringLiteral("Width"), QString::fromLatin1(c.width));
        StoreSetting(kWindow, QStringLiteral("Height"), QString::fromLatin1(c.height));
        OpenedForm1 form;
        const WindowTwips& window = *WindowTwips::Of(&*form);
        EXPECT_EQ(QSize(window.Width(), window.Height()), c.expected);
        form->show();
        // The frame is measured only once the window is really on the screen. The assertion ends
        // the whole test, so after a failure here the remaining sizes are not tried.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
        // The stored size is that of the window with its frame, in pixels after the division: 6000
        // by 4500 must come out as 400 by 300.
        EXPECT_EQ(form->frameGeometry().size(), c.expected / 15);
        // Even at the smallest size, some height must be left inside the window for its contents.
        EXPECT_GT(window.ScaleHeight(), 0);
    }
}

TEST(Form1Startup, APlaceOffEveryScreenIsMovedOntoOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Each pair is left, then top. The first four lie far outside, up to the limits of an int and
    // beyond them. The last is the close case: -11580 twips is -772 pixels, exactly the default
    // width, so the window would end at the screen's left edge with nothing of it visible.
    const std::pair<const char*, const char*> places[] = {
        {"2000000", "-900000"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"99999999999999999999", "-99999999999999999999"},
        {"-11580", "500"},
    };
    for (const auto& [left, top] : places) {
        SCOPED_TRACE(testing::Message() << left << ", " << top);
        TestEnvironment env;
        StoreSetting(kWindow, QStringLiteral("Left"), QString::fromLatin1(left));
        StoreSetting(kWindow, QStringLiteral("Top"), QString::fromLatin1(top));
        OpenedForm1 form;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
        // Only the top left corner has to be on the primary screen; the window may still reach
        // past the right or bottom edge.
        EXPECT_TRUE(screen.contains(form->frameGeometry().topLeft())) << form->frameGeometry().x() << ","
                                                                      << form->frameGeometry().y();
    }
}

TEST(Form1Startup, ACommandLineOfQuotesAloneStartsNormally)
{
    // One lone quote and an empty quoted string both count as no command: normal title, English,
    // and no question put to the user.
    for (const char* commandLine : {"\"", "\"\""}) {
        SCOPED_TRACE(commandLine);
        TestEnvironment env;
        OpenedForm1 form(QString::fromLatin1(commandLine));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Marvane v1.5.5"));
        EXPECT_EQ(Languages::Language, QStringLiteral("English"));
        EXPECT_TRUE(env.prompts.asked().empty());
    }
}

TEST(Form1Startup, StoredRoleSwitchWaitsUntilTheLayoutAndTextsHaveRun)
{
    TestEnvironment env;
    StoreSetting(kSettings, QStringLiteral("RoleSwitch"), QStringLiteral("1"));
    OpenedForm1 form;
    // The flag is restored from the store, but it must be set after the layout has written its
    // texts. If it were set earlier, the headings would be turned from a different starting order.
    EXPECT_TRUE(form->shared.RoleSwitch);
    // The texts that the layout applied during the start-up saw name-first order, and the restored order
    // then turned them: role first.
    EXPECT_EQ(Cell(form->SheetCast, 3, 1), QStringLiteral("Role"));
    EXPECT_EQ(Cell(form->SheetCast, 3, 2), QStringLiteral("First Name"));
    EXPECT_EQ(Cell(form->SheetCast, 3, 4), QStringLiteral("Last Name"));
}

TEST(Form1Startup, CrewCreditColumnFollowsLanguageAndLocalizedCrew)
{
    struct Row {
        const char* language;
        const char* localized;
        bool dShown;
        bool ticked;  // English texts switch localized crew roles off
    };
    // dShown means that column 4 is the visible credit column. Localized roles move the credit to
    // column 5, as with German and "1". English drops the stored "1" when its texts are applied,
    // so the box ends unticked and column 4 stays.
    const Row rows[] = {{"English", "1", true, false}, {"German", "1", false, true}, {"German", "0", true, false},
                        {"Dutch", "1", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + row.localized);
        TestEnvironment env;
        StoreSetting(kSettings, QStringLiteral("Language"), QString::fromLatin1(row.language));
        StoreSetting(kSettings, QStringLiteral("Localized Crew"), QString::fromLatin1(row.localized));
        // There is one stored width for the credit, under the name of column 4, whichever column
        // is shown.
        StoreSetting(kWindow, QStringLiteral("ColumnWidth_Crew_4"), QStringLiteral("30"));
        OpenedForm1 form;
        const Grid::GridModel& crew = form->SheetCrew->Model();
        EXPECT_EQ(form->check_crewroleslocalized->isChecked(), row.ticked);
        // The check box and the menu item show the same option and must agree.
        EXPECT_EQ(form->menu_localizedcrew->isChecked(), row.ticked);
        EXPECT_EQ(crew.ColumnHidden(4), !row.dShown);
        EXPECT_EQ(crew.ColumnHidden(5), row.dShown);
        // The stored 30 goes to the visible column: to column 5 for German with localized roles,
        // although the key names column 4.
        EXPECT_EQ(crew.ColumnWidth(row.dShown ? 4 : 5), 30);
        // Neither credit column has width 0, so showing the other one later never shows it empty.
        EXPECT_GT(crew.ColumnWidth(4), 0);
        EXPECT_GT(crew.ColumnWidth(5), 0);
    }
}

TEST(Form1Startup, LayoutFilesAreListedByTheirLowerCaseExtension)
{
    TestEnvironment env;
    // The files must exist before the form is built, as the list is filled during the start-up.
    // Three of them must be left out: Caps.INI for its upper-case extension, notes.txt for another
    // one, and old.ini.bak because .ini is not at its end.
    for (const char* file : {"Wide.ini", "narrow.ini", "Caps.INI", "notes.txt", "old.ini.bak"})
        WriteBytes(env.programFile(QString::fromLatin1(file)), "[Main]\r\nValid=1\r\n");
    OpenedForm1 form;
    QStringList names;
    for (int i = 0; i < form->combo_layoutname->count(); ++i)
        names << form->combo_layoutname->itemText(i);
    // The names appear without extension and sorted without regard to case. A plain comparison of
    // character codes would put "Wide" first, since capital letters come before small ones.
    EXPECT_EQ(names, QStringList({"narrow", "Wide"}));
}

TEST(Form1Startup, ACustomLayoutWithoutAValidFileFallsBackToStandard)
{
    struct Row {
        const char* what;
        const char* content;  // nullptr: no file
    };
    // A file with Valid=0 and a file without the key are treated just like a file that does not
    // exist.
    const Row rows[] = {{"missing file", nullptr}, {"not valid", "[Main]\r\nValid=0\r\n"}, {"no key", "[Main]\r\n"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestEnvironment env;
        // "Costum" is the spelling used both for the layout's value and for the CostumLayout key.
        // The tests have to write it the same way to reach the custom layout branch.
        StoreSetting(kSettings, QStringLiteral("Layout"), QStringLiteral("Costum"));
        StoreSetting(kSettings, QStringLiteral("CostumLayout"), QStringLiteral("Mine"));
        if (row.content)
            WriteBytes(env.programFile(QStringLiteral("Mine.ini")), row.content);
        OpenedForm1 form;
        EXPECT_EQ(form->shared.Layout, QStringLiteral("Standard"));
        // The name of the custom layout is cleared together with the fallback, so Standard is not
        // left with "Mine" beside it.
        EXPECT_EQ(form->shared.CostumLayout, QString());
        EXPECT_TRUE(form->menu_layoutstandard->isChecked());
        // The fallback is also visible in the window: the cast sheet is selected and shown, the
        // crew sheet hidden.
        EXPECT_TRUE(form->ob_cast->isChecked());
        EXPECT_FALSE(form->SheetCast->isHidden());
        EXPECT_TRUE(form->SheetCrew->isHidden());
    }
}

TEST(Form1Startup, OptionsThatStartUpApplies)
{
    {
        // First the state without stored options, to compare with the second half. The block
        // closes this form before the next one is opened.
        TestEnvironment env;
        OpenedForm1 form;
        // Compared with a filled optional, so an empty answer fails as well: the window's order
        // must be known as not topmost, not merely unknown.
        EXPECT_EQ(env.windowOrder.isTopmost(&*form), std::optional<bool>(false));
        EXPECT_FALSE(form->Timer_autosave->isActive());
        EXPECT_TRUE(form->menu_twosavepaths->isEnabled());
    }
    TestEnvironment env;
    StoreSetting(kSettings, QStringLiteral("Always on top"), QStringLiteral("1"));
    StoreSetting(kSettings, QStringLiteral("AutoSave"), QStringLiteral("1"));
    StoreSetting(kSettings, QStringLiteral("AppendCast"), QStringLiteral("1"));
    // The stored text is appended to the word "Append" to label both the menu item and the button,
    // and having a text is what enables the item.
    StoreSetting(kSettings, QStringLiteral("CustomAppend"), QStringLiteral("(archive footage)"));
    // A store edited by hand: separate crew save paths without separate load and save paths.
    StoreSetting(kSettings, QStringLiteral("Separate Load/Save Paths"), QStringLiteral("0"));
    StoreSetting(kSettings, QStringLiteral("Separate Cast/Crew Save Paths"), QStringLiteral("1"));
    OpenedForm1 form;
    EXPECT_EQ(env.windowOrder.isTopmost(&*form), std::optional<bool>(true));
    EXPECT_TRUE(form->Timer_autosave->isActive());
    // AppendCast is shown in two places, the menu and the check box, and start-up must set both.
    EXPECT_TRUE(form->menu_appendcast->isChecked());
    EXPECT_TRUE(form->check_append->isChecked());
    EXPECT_TRUE(form->menu_appendcustomized->isEnabled());
    EXPECT_EQ(form->menu_appendcustomized->caption(), QStringLiteral("Append (archive footage)"));
    EXPECT_EQ(form->cb_appendcustom->text(), QStringLiteral("Append (archive footage)"));
    EXPECT_FALSE(form->menu_twopaths->isChecked());
    // Separate save paths depend on separate load and save paths. With the latter off, the stored
    // "1" is not honoured: the item is neither enabled nor ticked.
    EXPECT_FALSE(form->menu_twosavepaths->isEnabled());
    EXPECT_FALSE(form->menu_twosavepaths->isChecked());
}
