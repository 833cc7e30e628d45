// The main window's text procedures on a real window: every text the listed tables give, read back from the
// widgets themselves, and the states that follow the language.
#include "mainwindow/form1_fixture.h"

#include "languages/form1_texts.h"
#include "languages/form1_texts_expected.h"
#include "languages/language.h"
#include "platform/forms.h"
#include "platform/grid_model.h"
#include "platform/grid_view.h"
#include "platform/menu_item.h"
#include "sheets/reference_tables.h"
#include "sheets/sheet_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QMap>
#include <gtest/gtest.h>

#include <vector>

using namespace Languages;

namespace {

// Numbers of the crew sheet's two credit-type columns, counted from 1. The tests expect one of
// them shown at a time: D while localized crew roles are off, E while they are on.
constexpr int ColumnD = 4, ColumnE = 5;

// One parsed line of the expected table. An empty Design or Texts entry means the table lists no
// text there, which the tests treat differently from a wrong text.
struct Listed {
    QString Section;
    QString Name;
    QString Design;
    // Indexed by the Lang constants, so the table's language fields must stand in the same order
    // as those constants: English, German, Dutch, Portuguese, Brazilian Portuguese.
    std::array<QString, LanguageCount> Texts;
};

// The listed rows; a cast row-3 name "A3/B3" becomes the cell of the given column order.
std::vector<Listed> ListedRows(bool roleSwitch = false)
{
    std::vector<Listed> rows;
    // SkipEmptyParts only drops the empty piece after the table's final newline. The split by tabs
    // below keeps empty fields, because a field's position tells which language it belongs to.
    for (const QString& line : QString::fromUtf8(kForm1ExpectedTexts).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Nine fields means eight tabs, so a row without a shortcut still needs its trailing tab.
        // A bad row is reported and left out, which keeps the indexing below within bounds while
        // the other rows are still tested.
        if (f.size() != 9) {
            ADD_FAILURE() << "malformed expected row: " << line.toStdString();
            continue;
        }
        // f[8], the shortcut, is not carried over, so comparisons made through these rows never
        // cover shortcuts.
        Listed row{f[0], f[1], f[2], {f[3], f[4], f[5], f[6], f[7]}};
        // Picks the half of the name that fits the order: "D3/A3" becomes "SheetCast!D3" normally
        // and "SheetCast!A3" with roleSwitch. The result has the same form as the names in the
        // headings section, so Shown can read both the same way.
        if (row.Section == QLatin1String("castrow3"))
            row.Name = QStringLiteral("SheetCast!") + row.Name.section(QLatin1Char('/'), roleSwitch ? 1 : 0, roleSwitch ? 1 : 0);
        rows.push_back(row);
    }
    return rows;
}

// The text an item shows, read from the widget or value itself rather than through the window's setter.
QString Shown(const Form1& form, const Listed& row)
{
    // The section decides where the text is read from. An item that can't be found yields a marker
    // such as "<no button>", so the comparison fails with a readable message instead of following
    // a null pointer.
    const QString& s = row.Section;
    if (s == QLatin1String("menus")) {
        const MenuItem* item = form.MenuItemNamed(row.Name);
        return item ? item->caption() : QStringLiteral("<no menu item>");
    }
    if (s == QLatin1String("captions")) {
        // Only direct children of the client area are searched, so a button moved into another
        // container would be reported as missing.
        const auto* button = form.ClientArea()->findChild<QAbstractButton*>(row.Name, Qt::FindDirectChildrenOnly);
        return button ? button->text() : QStringLiteral("<no button>");
    }
    if (s == QLatin1String("frames")) {
        const auto* frame = form.ClientArea()->findChild<QGroupBox*>(row.Name, Qt::FindDirectChildrenOnly);
        return frame ? frame->title() : QStringLiteral("<no frame>");
    }
    if (s == QLatin1String("sheets"))
        return (row.Name == QLatin1String("SheetCast") ? form.SheetCast : form.SheetCrew)->DisplayText();
    // The part before "!" selects the sheet and the part after it the cell: "SheetCrew!D3" reads
    // D3 from the crew grid.
    if (s == QLatin1String("headings") || s == QLatin1String("castrow3")) {
        const Grid::GridModel& grid = (row.Name.startsWith(QLatin1String("SheetCast")) ? form.SheetCast : form.SheetCrew)->Model();
        return grid.Value(grid.At(row.Name.section(QLatin1Char('!'), 1)));
    }
    const SharedState& v = form.shared;
    // Reached by the titles and displaynames sections, whose texts live in the shared state and
    // not in a widget.
    const QMap<QString, QString> values = {
        {"UntitledName", v.UntitledName},
        {"TitlePlaceholder", v.TitlePlaceholder},
        {"DisplayNameCrewRoleList", v.DisplayNameCrewRoleList},
        {"DisplayNameMoveUp", v.DisplayNameMoveUp},
        {"DisplayNameMoveDown", v.DisplayNameMoveDown},
        {"DisplayNameBothSheets", v.DisplayNameBothSheets},
        {"DisplayNameLayoutCombo", v.DisplayNameLayoutCombo},
    };
    if (values.contains(row.Name))
        return values.value(row.Name);
    // The prefix is 16 characters long and the rest is a number counted from 1:
    // "DisplayNameFrame10" gives 10 and so index 9.
    if (row.Name.startsWith(QLatin1String("DisplayNameFrame")))
        return v.DisplayNameFrame.at(size_t(row.Name.mid(16).toInt() - 1));
    return QStringLiteral("<unknown item>");
}

void ApplyLanguage(Form1& form, int language)
{
    // There is no default case: a number outside the five constants would leave the window's texts
    // as they are.
    switch (language) {
    case LangEnglish: form.SetTextsForm1English(); break;
    case LangGerman: form.SetTextsForm1German(); break;
    case LangDutch: form.SetTextsForm1Dutch(); break;
    case LangPortuguese: form.SetTextsForm1Portuguese(); break;
    case LangBrazilPortuguese: form.SetTextsForm1BrazilPortuguese(); break;
    }
}

// The custom-append caption, written out per language.
QString CustomCaption(int language, const QString& suffix)
{
    // With the suffix "(archive)", German gives "(archive) anfügen" and Portuguese "Adicionar
    // (archive)". Brazilian Portuguese falls to the default with English and gives "Append
    // (archive)", although its listed append captions begin with "Adicionar".
    switch (language) {
    case LangGerman: return suffix + QString::fromUtf8(" anfügen");
    case LangDutch: return suffix + QStringLiteral(" toevoegen");
    case LangPortuguese: return QStringLiteral("Adicionar ") + suffix;
    default: return QStringLiteral("Append ") + suffix;
    }
}

// The table leaves these two items' language fields empty, yet each language does change them,
// because their caption is built from the suffix. Without this exception they would be taken for
// items that keep their old text.
bool IsCustomAppendItem(const QString& name)
{
    return name == QLatin1String("cb_appendcustom") || name == QLatin1String("menu_appendcustomized");
}

std::string Names(const std::vector<int>& languages)
{
    std::string text;
    for (int lang : languages)
        text += LanguageName(lang).toStdString() + " ";
    return text;
}

// The fourth crew role in each language column the texts can choose, spelled out here.
QString FourthRoleIn(int column)
{
    const QMap<int, QString> names = {{1, "Writer"}, {2, "Buch"}, {3, "Schrijver"}, {4, "Argumentista"}, {7, "Escritor"}};
    // A column that is not in the map gives an empty string, which then fails against the real
    // list entry.
    return names.value(column);
}

} // namespace

// Each sequence starts on a fresh window (which the start-up left in English) and checks every listed item
// after every step: the latest language's text wherever it has one, and otherwise what the item showed before.
TEST(Form1Languages, EveryItemShowsTheListedTextOfTheLatestLanguage)
{
    // The single steps check each language straight from the English start. The longer runs check
    // that nothing is left over from an earlier language, except where the latest one has no text
    // for an item.
    const std::vector<std::vector<int>> sequences = {{LangEnglish},         {LangGerman},     {LangDutch},
                                                     {LangPortuguese},      {LangBrazilPortuguese},
                                                     {LangGerman, LangEnglish, LangDutch},
                                                     {LangBrazilPortuguese, LangPortuguese, LangGerman}};
    const std::vector<Listed> rows = ListedRows();
    for (const std::vector<int>& sequence : sequences) {
        // The environment is declared before the window, so it is destroyed after it; keep this
        // order.
        TestEnvironment env;
        OpenedForm1 form;
        const QString suffix = QStringLiteral("(archive)");
        // Must be set before a language is applied, since the custom captions are expected to
        // contain it right after that call.
        form->shared.CustomAppend = suffix;
        std::vector<int> done;
        for (int lang : sequence) {
            done.push_back(lang);
            // Taken anew before every step, so an item that the language skips is compared with
            // the previous step's text and not with the start-up text. before[i] belongs to
            // rows[i], so both must be walked in the same order.
            std::vector<QString> before;
            for (const Listed& row : rows)
                before.push_back(Shown(*form, row));
            ApplyLanguage(*form, lang);
            for (size_t i = 0; i < rows.size(); ++i) {
                const Listed& row = rows[i];
                // An empty field means that this language doesn't touch the item. The Dutch field
                // of menu_appendvoicebrazilportuguese is one such case.
                QString expected = row.Texts[size_t(lang)].isEmpty() ? before[i] : row.Texts[size_t(lang)];
                if (IsCustomAppendItem(row.Name))
                    expected = CustomCaption(lang, suffix);
                EXPECT_EQ(Shown(*form, row).toStdString(), expected.toStdString())
                    << row.Name.toStdString() << " after " << Names(done);
            }
        }
        // The global holds the language's name, not its number.
        EXPECT_EQ(Language, LanguageName(sequence.back()));
    }

    // After German, English, Dutch the one item the Dutch set leaves alone keeps English, not German.
    TestEnvironment env;
    OpenedForm1 form;
    for (int lang : {LangGerman, LangEnglish, LangDutch})
        ApplyLanguage(*form, lang);
    // German had set "(double) anfügen" before English replaced it. The literal is compared
    // directly, so this check doesn't rest on the snapshot logic above.
    EXPECT_EQ(form->menu_appendvoicebrazilportuguese->caption(), QStringLiteral("Append (double)"));
}

// Items that no language sets show their design text, whatever was applied.
TEST(Form1Languages, ItemsNoLanguageSetsKeepTheirDesignText)
{
    TestEnvironment env;
    OpenedForm1 form;
    // All four languages run on the same window, so a text wrongly set by one of them would still
    // show up in the later rounds unless it were overwritten.
    for (int lang : {LangGerman, LangPortuguese, LangDutch, LangEnglish}) {
        ApplyLanguage(*form, lang);
        for (const Listed& row : ListedRows()) {
            // Passes over the suffix-built captions, rows without a design text and rows that at
            // least one language fills. What remains are menu items such as menu_himself and
            // mProfiler3Mode.
            if (IsCustomAppendItem(row.Name) || row.Design.isEmpty()
                || std::any_of(row.Texts.begin(), row.Texts.end(), [](const QString& t) { return !t.isEmpty(); }))
                continue;
            EXPECT_EQ(Shown(*form, row), row.Design) << row.Name.toStdString();
        }
        // These items have no row in the expected table, so they are checked by hand. Value takes
        // the row first: (2, 3) is cell C2.
        EXPECT_EQ(form->SheetCast->Model().Value(2, 3), QStringLiteral("AirDate"));
        EXPECT_EQ(form->SheetCrew->Model().Value(2, 3), QStringLiteral("AirDate"));
        EXPECT_EQ(form->label_layoutname->text(), QStringLiteral("Layout"));
        EXPECT_EQ(form->Frame1->title(), QStringLiteral("Frame1"));
        EXPECT_EQ(form->Frame10->title(), QStringLiteral("Frame10"));
    }
}

// Every row of every table, design pass included, names something the real window has.
TEST(Form1Languages, EveryTableRowReachesARealItem)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Hands SetTextOf's answer on to the apply functions, whose returned list has to be empty for
    // the test to pass.
    const TextSetter setter = [&form](const QString& name, const QString& text) { return form->SetTextOf(name, text); };
    // The row-3 headings appear twice because their cells depend on the cast order; both variants
    // must name real cells.
    const std::vector<TextTable> tables = {Form1Captions(),      Form1SheetDisplayNames(),     Form1MenuCaptions(),
                                           Form1TitleTexts(),    Form1HeadingCells(),          Form1CastRow3Headings(false),
                                           Form1CastRow3Headings(true), Form1DisplayNames(),   Form1FrameCaptions(),
                                           Form1UntextedCaptions()};
    for (const TextTable table : tables) {
        EXPECT_EQ(ApplyDesignTexts(table, setter), QStringList());
        for (int lang = 0; lang < LanguageCount; ++lang)
            EXPECT_EQ(ApplyTexts(table, lang, setter), QStringList()) << LanguageName(lang).toStdString();
    }
    // The items whose captions are built from the suffix are real as well.
    for (const QStringView name : Form1CustomAppendCaptionNames)
        EXPECT_TRUE(form->SetTextOf(name.toString(), QStringLiteral("x"))) << name.toString().toStdString();
    // The counter-check: if SetTextOf accepted any name, the expectations above would pass without
    // proving anything.
    EXPECT_FALSE(form->SetTextOf(QStringLiteral("cb_nosuchbutton"), QStringLiteral("x")));
}

// The crew-role state after each language, from each state of localized crew roles.
TEST(Form1Languages, CrewRoleStatesFollowTheLanguage)
{
    struct Case {
        int Language;
        // Kept as text because the shared state holds the column as a string. Brazilian Portuguese
        // uses column 7, so the column can't be worked out from the language's number.
        const char* Column;
        // Whether the language offers localized crew roles; only English does not.
        bool Offered;
    };
    const Case cases[] = {{LangEnglish, "1", false},
                          {LangGerman, "2", true},
                          {LangDutch, "3", true},
                          {LangPortuguese, "4", true},
                          {LangBrazilPortuguese, "7", true}};
    for (const Case& c : cases) {
        for (const bool localizedBefore : {false, true}) {
            SCOPED_TRACE(LanguageName(c.Language).toStdString() + (localizedBefore ? " localized" : " plain"));
            TestEnvironment env;
            OpenedForm1 form;
            // The window opens in English, where the box is disabled. German offers localized
            // roles, so both states of the box can be set up from here.
            form->SetTextsForm1German();
            Forms::SetCheck(form->check_crewroleslocalized, localizedBefore);
            ApplyLanguage(*form, c.Language);

            // Localized roles stay on only if they were on and the new language offers them.
            // Brazilian Portuguese after "on" lists column 7 and its fourth role is "Escritor";
            // after "off" it lists column 1 and shows "Writer", while CrewRoleColumn is "7" in
            // both cases. English always ends at column 1.
            const bool localized = c.Offered && localizedBefore;
            const int listColumn = localized ? QString::fromLatin1(c.Column).toInt() : 1;
            EXPECT_EQ(form->shared.CrewRoleColumn, QString::fromLatin1(c.Column));
            // These are ASSERTs because the loop below dereferences item(i), which QListWidget
            // returns as null beyond the end of the list.
            ASSERT_EQ(form->list_crewroles->count(), 28);
            ASSERT_EQ(form->list_crewrolescontext->count(), 28);
            // Compared with a word spelled out in this test. The loop below only shows that the
            // lists agree with the sheet, so it wouldn't notice wrong content in the sheet itself.
            EXPECT_EQ(form->list_crewroles->item(3)->text(), FourthRoleIn(listColumn));
            for (int i = 0; i < 28; ++i) {
                // The role columns start one further right in the sheet: list column 1 is read
                // from sheet column 2, and column 7 from sheet column 8.
                const QString role = form->SheetCrewRoles->Value(Sheets::FirstCrewRoleRow + i, 1 + listColumn);
                EXPECT_EQ(form->list_crewroles->item(i)->text(), role) << i;
                EXPECT_EQ(form->list_crewrolescontext->item(i)->text(), role) << i;
            }
            const Grid::GridModel& crew = form->SheetCrew->Model();
            EXPECT_EQ(crew.ColumnHidden(ColumnD), localized);
            EXPECT_EQ(crew.ColumnHidden(ColumnE), !localized);
            // Not being hidden is not enough: the column that is shown must also have a width.
            EXPECT_GT(crew.ColumnWidth(localized ? ColumnE : ColumnD), 0);
            EXPECT_EQ(form->menu_localizedcrew->isVisible(), c.Offered);
            EXPECT_EQ(form->menu_appendlocalvoice->isVisible(), c.Offered);
            EXPECT_EQ(form->menu_localizedcrew->isChecked(), localized);
            EXPECT_EQ(form->check_crewroleslocalized->isChecked(), localized);
            EXPECT_EQ(form->check_crewroleslocalized->isEnabled(), c.Offered);

            const Form1LanguageRule* rule = Form1LanguageRuleFor(c.Language);
            for (MenuItem* item : {form->menu_english, form->menu_german, form->menu_dutch, form->menu_portuguese,
                                   form->menu_brazilPortuguese})
                EXPECT_EQ(item->isChecked(), item->name() == rule->LanguageMenuItem) << item->name().toStdString();

            // Texts are no edits.
            EXPECT_FALSE(form->shared.CastChanged);
            EXPECT_FALSE(form->shared.CrewChanged);
            // Applying a language may write headings but must leave the first data row empty in
            // columns A to E.
            for (int column = 1; column <= 5; ++column)
                EXPECT_EQ(crew.Value(Sheets::FirstDataRow, column), QString()) << column;
        }
    }
}

// Switching to English with localized roles on gives column D the width E had, and runs the box's own Click
// on the way (its role-language marks stay as they were).
TEST(Form1Languages, EnglishSwitchesLocalizedRolesOffAndKeepsTheShownWidth)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->SetTextsForm1Dutch();
    // Turning the box on makes E the shown column, so the width of 27 set next is the one the user
    // would see.
    Forms::SetCheck(form->check_crewroleslocalized, true);
    Grid::GridModel& crew = form->SheetCrew->Model();
    crew.SetColumnWidth(ColumnE, 27);
    crew.SetColumnWidth(ColumnD, 11);  // the hidden column's own width, which must not come back
    form->menu_CrewFrench->setChecked(true);

    form->SetTextsForm1English();
    EXPECT_FALSE(form->check_crewroleslocalized->isChecked());
    EXPECT_FALSE(form->check_crewroleslocalized->isEnabled());
    EXPECT_FALSE(form->menu_localizedcrew->isChecked());
    EXPECT_FALSE(form->menu_localizedcrew->isVisible());
    EXPECT_FALSE(form->menu_appendlocalvoice->isVisible());
    EXPECT_FALSE(crew.ColumnHidden(ColumnD));
    EXPECT_TRUE(crew.ColumnHidden(ColumnE));
    // 27 was E's width while it was shown; 11 would mean that D had come back with its own old
    // width.
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 27);
    EXPECT_EQ(form->list_crewroles->item(3)->text(), QStringLiteral("Writer"));
    EXPECT_TRUE(form->menu_CrewFrench->isChecked());

    // English again finds nothing to switch off: nothing visible changes.
    crew.SetColumnWidth(ColumnE, 50);
    // E is hidden at this point and its width was just set to 50. If the second call carried the
    // width over again, D would end at 50 instead of 27.
    form->SetTextsForm1English();
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 27);
    EXPECT_FALSE(crew.ColumnHidden(ColumnD));
    EXPECT_TRUE(crew.ColumnHidden(ColumnE));
}

// A credit column that was hidden by giving it width 0 (by dragging it shut or from a layout file) comes back
// at the width it had, never at 0.
TEST(Form1Languages, NoLanguageShowsACreditColumnAtWidthZero)
{
    TestEnvironment env;
    OpenedForm1 form;
    Grid::GridModel& crew = form->SheetCrew->Model();
    form->SetTextsForm1German();
    crew.SetColumnWidth(ColumnD, 33);
    // A width of 0 hides the column, but the grid must still remember the 33 set just before.
    crew.SetColumnWidth(ColumnD, 0);
    // The precondition for the rest: if D weren't hidden here, the next call would have nothing to
    // bring back.
    ASSERT_TRUE(crew.ColumnHidden(ColumnD));
    form->SetTextsForm1German();
    EXPECT_FALSE(crew.ColumnHidden(ColumnD));
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 33);

    // Localized on with the shown column shut: E takes D's kept width, and English brings D back at it.
    crew.SetColumnWidth(ColumnE, 0);
    Forms::SetCheck(form->check_crewroleslocalized, true);
    // E is now the shown column. Shutting it again makes the language call itself bring it back,
    // not the check box.
    crew.SetColumnWidth(ColumnE, 0);
    form->SetTextsForm1Portuguese();
    EXPECT_FALSE(crew.ColumnHidden(ColumnE));
    EXPECT_EQ(crew.ColumnWidth(ColumnE), 33);
    // Now neither credit column is visible, and English has to show D, with 33 as the last usable
    // width.
    crew.SetColumnWidth(ColumnE, 0);
    form->SetTextsForm1English();
    EXPECT_FALSE(crew.ColumnHidden(ColumnD));
    EXPECT_EQ(crew.ColumnWidth(ColumnD), 33);
}

TEST(Form1Languages, HeadingsFollowTheCastOrderAndTitleValuesAreLeftAlone)
{
    TestEnvironment env;
    OpenedForm1 form;
    form->SetTextsForm1German();
    // A list cleared under German carries the German placeholder.
    Grid::GridModel& cast = form->SheetCast->Model();
    // Puts the placeholder into the title cell as an ordinary value. After the switch to Dutch the
    // cell must still hold the German text, while the shared placeholder has become the Dutch one.
    cast.SetValue(Sheets::TitleCell, form->shared.TitlePlaceholder);
    cast.SetValue(Sheets::OriginalTitleCell, QStringLiteral("Orig"));
    cast.SetValue(Sheets::EpisodeNoCell, QStringLiteral("12"));
    cast.SetValue(Sheets::AirDateCell, QStringLiteral("1999"));

    // Set before the language is applied, because the row-3 headings are written for the order in
    // force at that moment.
    form->shared.RoleSwitch = true;
    form->SetTextsForm1Dutch();
    for (const Listed& row : ListedRows(true)) {
        // The other sections don't depend on the cast order, and the sequence test already covers
        // them.
        if (row.Section == QLatin1String("castrow3")) {
            EXPECT_EQ(Shown(*form, row), row.Texts[LangDutch]) << row.Name.toStdString();
        }
    }
    // Role first puts the role heading in A3 and moves the last name to D3. These literals check
    // the result without relying on how ListedRows splits the names.
    EXPECT_EQ(cast.Value(3, 1), QStringLiteral("Rolnaam"));
    EXPECT_EQ(cast.Value(3, 4), QStringLiteral("Achternaam"));
    EXPECT_EQ(cast.Value(Sheets::TitleCell), QStringLiteral("Hier Titel eintragen"));
    EXPECT_EQ(form->shared.TitlePlaceholder, QStringLiteral("Hier titel invoeren"));
    EXPECT_EQ(cast.Value(Sheets::OriginalTitleCell), QStringLiteral("Orig"));
    EXPECT_EQ(cast.Value(Sheets::EpisodeNoCell), QStringLiteral("12"));
    EXPECT_EQ(cast.Value(Sheets::AirDateCell), QStringLiteral("1999"));

    // Applying the same language again must rewrite the headings for the changed order, so D3 goes
    // back from the last name to the role.
    form->shared.RoleSwitch = false;
    form->SetTextsForm1Dutch();
    EXPECT_EQ(cast.Value(3, 1), QStringLiteral("Voornaam"));
    EXPECT_EQ(cast.Value(3, 4), QStringLiteral("Rolnaam"));
}

TEST(Form1Languages, CustomLayoutKeepsItsFrameCaptionButNotItsButtonCaptions)
{
    TestEnvironment env;
    OpenedForm1 form;
    // Under this layout value, spelled exactly so, the title of Frame2 is expected to survive a
    // language change. The caption of cb_import is replaced all the same.
    form->shared.Layout = QStringLiteral("Costum");
    form->Frame2->setTitle(QStringLiteral("From the file"));
    form->cb_import->setText(QStringLiteral("Also from the file"));
    form->SetTextsForm1German();
    EXPECT_EQ(form->Frame2->title(), QStringLiteral("From the file"));
    EXPECT_EQ(form->cb_import->text(), QStringLiteral("Aus Zwischenablage importieren"));

    form->shared.Layout = QStringLiteral("Standard");
    form->SetTextsForm1German();
    // "Layout" is the German text listed for Frame2, so leaving the custom layout lets the
    // language set the title again.
    EXPECT_EQ(form->Frame2->title(), QStringLiteral("Layout"));
}

// The Language menu: a pick from the menu runs the language's texts and moves the mark; shortcuts stay.
TEST(Form1Languages, LanguageMenuItemsApplyTheirLanguage)
{
    TestEnvironment env;
    OpenedForm1 form;
    // English comes last because the window already starts in it; picked first, it would prove no
    // change.
    const std::pair<MenuItem*, int> items[] = {{form->menu_german, LangGerman},
                                               {form->menu_dutch, LangDutch},
                                               {form->menu_portuguese, LangPortuguese},
                                               {form->menu_brazilPortuguese, LangBrazilPortuguese},
                                               {form->menu_english, LangEnglish}};
    for (const auto& [picked, lang] : items) {
        // Triggers the action itself, so the menu's own connection is tested and not just the text
        // procedure.
        picked->action()->trigger();
        EXPECT_EQ(Language, LanguageName(lang));
        for (const auto& [item, other] : items) {
            // The mark is checked on the menu item and on its QAction, so the two can't drift
            // apart unnoticed.
            EXPECT_EQ(item->isChecked(), item == picked) << item->name().toStdString();
            EXPECT_EQ(item->action()->isChecked(), item == picked) << item->name().toStdString();
        }
        // Relies on cb_import being the first row of the expected table; a new row put before it
        // would break this line.
        EXPECT_EQ(form->cb_import->text(), ListedRows().front().Texts[size_t(lang)]);
        EXPECT_EQ(form->menu_import->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    }
}
