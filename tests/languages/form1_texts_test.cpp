/*
 * Checks the Form1 text tables against a tab-separated list of expected texts and against rows
 * copied by hand. Expected() parses one section of that list, while a Recorder passed as the
 * setter to ApplyTexts or ApplyDesignTexts notes each call the tables cause. Mismatch() then
 * compares the two as sorted lists, so a failure prints just the differing calls. Further tests
 * cover switching between languages, refused names, unknown languages, language rules, shortcuts
 * and the splitting of cell names. Languages are plain indexes from 0 to LanguageCount - 1, and an
 * empty text in a row means that no call is expected.
 */
#include "languages/form1_texts.h"

#include "languages/form1_texts_expected.h"

#include <QKeySequence>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

using namespace Languages;

namespace {

// Kept as UTF-8 so that a failure prints readable texts.
using Call = std::pair<std::string, std::string>;

// toStdString() encodes as UTF-8, so both sides of a comparison must pass through here or be UTF-8
// literals already.
std::string U8(const QString& text)
{
    return text.toStdString();
}

// One parsed line of the expected list. Texts is indexed by language number, so the column order
// in the list must follow the language constants. An empty entry in Texts, Design or Keys means
// the item has none.
struct ExpectedRow {
    QString Name;
    QString Design;
    std::array<QString, LanguageCount> Texts;
    QString Keys;
};

// Returns the rows of one section in list order; callers that check order or shortcuts depend on
// that. The whole list is parsed again on each call, and an unknown section gives an empty vector.
std::vector<ExpectedRow> Expected(const QString& section)
{
    std::vector<ExpectedRow> rows;
    // Empty lines are dropped here, but the split into fields below keeps empty parts. A row
    // without shortcut keys therefore still has nine fields, the last one empty.
    const QStringList lines = QString::fromUtf8(kForm1ExpectedTexts).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // A malformed row fails the running test whatever section was asked for, because its
        // section field can't be relied on. ADD_FAILURE doesn't return, so the next condition has
        // to skip the row.
        if (f.size() != 9)
            ADD_FAILURE() << "malformed expected row: " << line.toStdString();
        // The size is tested first so that f[0] to f[8] are known to exist before they are read.
        if (f.size() != 9 || f[0] != section)
            continue;
        // Field order is section, name, design text, five language texts, keys. The section is not
        // stored because it has just been matched.
        rows.push_back({f[1], f[2], {f[3], f[4], f[5], f[6], f[7]}, f[8]});
    }
    return rows;
}

// Every call the routine makes, and whether to take it.
struct Recorder {
    std::vector<Call> Calls;
    // Takes every name by default; a test replaces it to play a window that lacks some items. It
    // is looked up at each call, so it may be changed after Setter() was called.
    std::function<bool(const QString&)> Takes = [](const QString&) { return true; };

    TextSetter Setter()
    {
        // The lambda holds a pointer to this recorder, so the recorder must outlive the setter and
        // must not be moved meanwhile. The call is noted before Takes decides, which is why
        // refused names show up in Calls too.
        return [this](const QString& name, const QString& text) {
            Calls.emplace_back(U8(name), U8(text));
            return Takes(name);
        };
    }
};

// The calls one list has and the other lacks, order aside; empty when both hand the same texts.
std::string Mismatch(std::vector<Call> actual, std::vector<Call> expected)
{
    // set_difference needs sorted input; the parameters are copies, so the caller's lists keep
    // their order. Duplicates count: a call handed twice but expected once is reported once as
    // handed.
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    std::vector<Call> extra, missing;
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
    std::string report;
    for (const Call& c : extra)
        report += "\n  handed  " + c.first + " = \"" + c.second + "\"";
    for (const Call& c : missing)
        report += "\n  missing " + c.first + " = \"" + c.second + "\"";
    return report;
}

// Runs one table in one language with a setter that takes everything, so a name reported as
// refused is a failure in itself. The calls come back in the order they were made.
std::vector<Call> Recorded(TextTable table, int language)
{
    Recorder recorder;
    EXPECT_TRUE(ApplyTexts(table, language, recorder.Setter()).isEmpty());
    return recorder.Calls;
}

// The text the table hands to `name` in `language`; empty when it hands none.
std::string TextFor(TextTable table, int language, const std::string& name)
{
    // The loop runs to the end instead of stopping at the first hit, so that a name handed twice
    // is noticed by the count. In that case the last text is returned.
    std::string found;
    int count = 0;
    for (const Call& call : Recorded(table, language))
        if (call.first == name) {
            found = call.second;
            ++count;
        }
    EXPECT_LE(count, 1) << name;
    return found;
}

// Builds the calls a language should cause. A row without a text in that language is left out,
// since the table is expected to make no call for it rather than one with an empty text.
std::vector<Call> ExpectedCalls(const std::vector<ExpectedRow>& rows, int language)
{
    std::vector<Call> calls;
    for (const ExpectedRow& row : rows)
        if (!row.Texts[size_t(language)].isEmpty())
            calls.emplace_back(U8(row.Name), U8(row.Texts[size_t(language)]));
    return calls;
}

// Pairs a table with the section of the expected list that describes it.
struct NamedTable {
    const char* Section;
    TextTable Table;
};

// The cast row 3 headings are not here because their cell names depend on a flag; the tests read
// the "castrow3" section separately. The untexted captions have no language texts to list.
std::vector<NamedTable> TablesWithExpectations()
{
    return {{"captions", Form1Captions()},       {"sheets", Form1SheetDisplayNames()},
            {"titles", Form1TitleTexts()},       {"headings", Form1HeadingCells()},
            {"displaynames", Form1DisplayNames()}, {"frames", Form1FrameCaptions()},
            {"menus", Form1MenuCaptions()}};
}

// Every table a window applies, so a store of all items can be built.
std::vector<TextTable> AllTables()
{
    // One column order of cast row 3 is enough, as the store built from it uses the same order:
    // the first cell of each "castrow3" name.
    return {Form1Captions(),      Form1SheetDisplayNames(),     Form1MenuCaptions(),
            Form1TitleTexts(),    Form1HeadingCells(),          Form1CastRow3Headings(false),
            Form1DisplayNames(),  Form1FrameCaptions(),         Form1UntextedCaptions()};
}

} // namespace

TEST(Form1TextsTable, EachLanguageHandsOverExactlyTheListedTexts)
{
    for (const NamedTable& t : TablesWithExpectations()) {
        const std::vector<ExpectedRow> rows = Expected(QString::fromLatin1(t.Section));
        // Stops at a section name that matches nothing; otherwise an empty section compared with
        // an empty table would pass.
        ASSERT_FALSE(rows.empty()) << t.Section;
        for (int lang = 0; lang < LanguageCount; ++lang)
            EXPECT_EQ(Mismatch(Recorded(t.Table, lang), ExpectedCalls(rows, lang)), "")
                << t.Section << " in " << LanguageName(lang).toStdString();
    }

    // Row 3 of the cast grid: each heading moves to its cell of the column order.
    const std::vector<ExpectedRow> row3 = Expected(QStringLiteral("castrow3"));
    ASSERT_EQ(row3.size(), 4u);
    for (const bool roleSwitch : {false, true}) {
        std::vector<ExpectedRow> placed = row3;
        // A "castrow3" name holds two cell addresses separated by a slash: the first is the
        // heading's place in the normal order, the second its place when the role comes first. The
        // role heading, for instance, sits in D3 normally and in A3 with the switch on.
        for (ExpectedRow& row : placed)
            row.Name = QStringLiteral("SheetCast!") + row.Name.split(QLatin1Char('/'))[roleSwitch ? 1 : 0];
        for (int lang = 0; lang < LanguageCount; ++lang)
            EXPECT_EQ(Mismatch(Recorded(Form1CastRow3Headings(roleSwitch), lang), ExpectedCalls(placed, lang)), "")
                << "role first " << roleSwitch << " in " << LanguageName(lang).toStdString();
    }
}

TEST(Form1TextsTable, DesignTextsAreTheFormsOwn)
{
    for (const NamedTable& t : {NamedTable{"captions", Form1Captions()}, NamedTable{"menus", Form1MenuCaptions()}}) {
        Recorder recorder;
        EXPECT_TRUE(ApplyDesignTexts(t.Table, recorder.Setter()).isEmpty());
        std::vector<Call> expected;
        // Each listed row is expected to cause a call, so a caption or menu row with an empty
        // design column would show up as missing.
        for (const ExpectedRow& row : Expected(QString::fromLatin1(t.Section)))
            expected.emplace_back(U8(row.Name), U8(row.Design));
        EXPECT_EQ(Mismatch(recorder.Calls, expected), "") << t.Section;
        // Mismatch sorts its copies and so says nothing about order; this second comparison checks
        // the sequence of the calls as well.
        EXPECT_TRUE(recorder.Calls == expected) << t.Section << " are not in the listed order";
    }

    // Three passes write into one recorder. Both column orders of cast row 3 are applied, yet its
    // four cells are listed once each below. Since Mismatch counts duplicates, a design text
    // handed by both orders would be reported.
    Recorder cells;
    ApplyDesignTexts(Form1HeadingCells(), cells.Setter());
    ApplyDesignTexts(Form1CastRow3Headings(false), cells.Setter());
    ApplyDesignTexts(Form1CastRow3Headings(true), cells.Setter());
    const std::vector<Call> expectedCells = {
        {"SheetCrew!A1", "Title"},      {"SheetCrew!C1", "Original Title"}, {"SheetCrew!A2", "Episode No"},
        {"SheetCrew!C2", "AirDate"},    {"SheetCrew!A3", "FirstName"},      {"SheetCrew!B3", "MiddleName"},
        {"SheetCrew!C3", "LastName"},   {"SheetCrew!D3", "CreditType"},     {"SheetCrew!E3", "Localized CreditType"},
        {"SheetCast!A1", "Title"},      {"SheetCast!C1", "Original Title"}, {"SheetCast!A2", "Episode No"},
        {"SheetCast!C2", "AirDate"},    {"SheetCast!A3", "FirstName"},      {"SheetCast!B3", "MiddleName"},
        {"SheetCast!C3", "LastName"},   {"SheetCast!D3", "Role"}};
    EXPECT_EQ(Mismatch(cells.Calls, expectedCells), "");

    Recorder frames;
    ApplyDesignTexts(Form1FrameCaptions(), frames.Setter());
    ApplyDesignTexts(Form1UntextedCaptions(), frames.Setter());
    // Frame2 and the layout label are written out because they don't fit the loop or need a
    // different text. The loop adds the nine other frames, whose design text equals their name.
    std::vector<Call> expectedFrames = {{"Frame2", "Frame2"}, {"label_layoutname", "Layout"}};
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9, 10})
        expectedFrames.emplace_back("Frame" + std::to_string(i), "Frame" + std::to_string(i));
    EXPECT_EQ(Mismatch(frames.Calls, expectedFrames), "");

    Recorder titles;
    ApplyDesignTexts(Form1TitleTexts(), titles.Setter());
    // Compared directly, so one single call is allowed. UntitledName has language texts in the
    // same table but no design text, and must therefore cause no call here.
    EXPECT_EQ(titles.Calls, (std::vector<Call>{{"TitlePlaceholder", "Enter Title here"}}));

    // Captions no language sets stay at their design text: their rows hand nothing in any language.
    for (int lang = 0; lang < LanguageCount; ++lang)
        EXPECT_TRUE(Recorded(Form1UntextedCaptions(), lang).empty());
}

// Copied by hand, one row per awkward case: misspellings, lone brackets, missing or moved access keys, the
// Brazilian differences and the one gap in the Dutch set.
TEST(Form1TextsTable, AwkwardTextsAreKeptExactly)
{
    // Text is UTF-16 so that accented letters can be written as they appear; it is converted to
    // UTF-8 for the comparison.
    struct Case {
        TextTable Table;
        const char* Name;
        int Language;
        const char16_t* Text; // empty: the table hands nothing
    };
    const Case cases[] = {
        {Form1Captions(), "cb_appendvoiceportuguese", LangPortuguese, u"Adicionar dobragem)"},
        {Form1Captions(), "cb_appendvoiceportuguese", LangBrazilPortuguese, u"Adicionar (dobragem)"},
        {Form1Captions(), "cb_exit", LangPortuguese, u"Saír"},
        {Form1Captions(), "cb_exit", LangBrazilPortuguese, u"Sair"},
        {Form1Captions(), "ob_crew", LangPortuguese, u"Equipa Técnica"},
        {Form1Captions(), "ob_crew", LangBrazilPortuguese, u"Equipe Técnica"},
        {Form1Captions(), "cb_printpreview", LangBrazilPortuguese, u"Pré-vizualizar"},
        {Form1Captions(), "cb_sortactors", LangPortuguese, u"Ordenar alfabéticamente actores seleccionados"},
        {Form1Captions(), "cb_putdata", LangPortuguese, u"Exportar para o DVD Profiler"},
        {Form1Captions(), "cb_himself", LangGerman, u"Himself"},
        {Form1Captions(), "cb_appendcustom", LangEnglish, u""},
        {Form1Captions(), "check_crewroleslocalized", LangDutch, u"Nederlandse makersrollen"},
        {Form1MenuCaptions(), "menu_putdata", LangPortuguese, u"Exportar para DVD Profiler"},
        {Form1MenuCaptions(), "menu_brazilPortuguese", LangEnglish, u"&Portuguese Brazil"},
        {Form1MenuCaptions(), "menu_brazilPortuguese", LangDutch, u"&Portugees (Brazil)"},
        {Form1MenuCaptions(), "menu_brazilPortuguese", LangPortuguese, u"Português (Brasil)"},
        {Form1MenuCaptions(), "menu_brazilPortuguese", LangBrazilPortuguese, u"&Português (Brasil)"},
        {Form1MenuCaptions(), "menu_CrewBrazilPortuguese", LangEnglish, u"&Brazil Portuguese"},
        {Form1MenuCaptions(), "menu_CrewBrazilPortuguese", LangDutch, u"&Portugees (Brasil)"},
        {Form1MenuCaptions(), "menu_exit", LangPortuguese, u"Saí&r"},
        {Form1MenuCaptions(), "menu_exit", LangBrazilPortuguese, u"Sai&r"},
        {Form1MenuCaptions(), "menu_insertline", LangGerman, u"Zeile e&infügen"},
        {Form1MenuCaptions(), "menu_savexml", LangDutch, u"Op&slaan XML-bestand"},
        {Form1MenuCaptions(), "menu_tools", LangPortuguese, u"Ferra&mentas"},
        {Form1MenuCaptions(), "menu_saveboth", LangEnglish, u"Save Cast/Crew simultaniously"},
        {Form1MenuCaptions(), "menu_saveboth", LangPortuguese, u"Save Cast/Crew simultaniously"},
        {Form1MenuCaptions(), "menu_saveboth", LangBrazilPortuguese, u"Salvar Elenco/Equipe Técnica simultaneamente"},
        {Form1MenuCaptions(), "menu_autosave", LangPortuguese, u"Salvar sutomático para ficheiro temporário"},
        {Form1MenuCaptions(), "menu_alwaysontop", LangPortuguese, u"Sempre Vísivel"},
        {Form1MenuCaptions(), "menu_alwaysontop", LangBrazilPortuguese, u"Sempre Visível"},
        {Form1MenuCaptions(), "m_AppendtoFilename", LangBrazilPortuguese, u"Adionar Elenco/Equipe Técnica ao Arquivo"},
        {Form1MenuCaptions(), "menu_markall", LangPortuguese, u"Seleccionar Todos"},
        {Form1MenuCaptions(), "menu_markall", LangBrazilPortuguese, u"Selecionar Todos"},
        {Form1MenuCaptions(), "menu_CrewRolesTranslated", LangPortuguese, u"Translated Crew Roles"},
        {Form1MenuCaptions(), "menu_about", LangPortuguese, u"&Acerca"},
        {Form1MenuCaptions(), "menu_about", LangBrazilPortuguese, u"&Sobre"},
        {Form1MenuCaptions(), "menu_help", LangDutch, u"&Help"},
        {Form1MenuCaptions(), "menu_info", LangGerman, u"?"},
        {Form1MenuCaptions(), "menu_layoutcostum", LangEnglish, u"Custom..."},
        {Form1MenuCaptions(), "menu_appendlocalvoice", LangBrazilPortuguese, u"Adicionar (double)"},
        {Form1MenuCaptions(), "menu_appendvoicebrazilportuguese", LangGerman, u"(double) anfügen"},
        {Form1MenuCaptions(), "menu_appendvoicebrazilportuguese", LangDutch, u""},
        {Form1MenuCaptions(), "menu_appendcustomized", LangGerman, u""},
        {Form1MenuCaptions(), "mProfiler3Mode", LangEnglish, u""},
        {Form1MenuCaptions(), "menu_styleconfigurator", LangGerman, u""},
        {Form1MenuCaptions(), "menu_himself", LangDutch, u""},
        {Form1HeadingCells(), "SheetCrew!D3", LangGerman, u"(Stabs-)Rolle"},
        {Form1HeadingCells(), "SheetCast!C1", LangDutch, u"Original Title"},
        {Form1HeadingCells(), "SheetCast!C2", LangGerman, u""},
        {Form1CastRow3Headings(true), "SheetCast!A3", LangDutch, u"Rolnaam"},
        {Form1TitleTexts(), "TitlePlaceholder", LangDutch, u"Hier titel invoeren"},
        {Form1TitleTexts(), "UntitledName", LangPortuguese, u"sem nome"},
        {Form1SheetDisplayNames(), "SheetCrew", LangBrazilPortuguese, u"Página da Equipe Técnica"},
        {Form1DisplayNames(), "DisplayNameLayoutCombo", LangDutch, u"Opmaaknamen neerklappen"},
        {Form1DisplayNames(), "DisplayNameFrame10", LangGerman, u"Rahmen 10"},
        {Form1FrameCaptions(), "Frame2", LangBrazilPortuguese, u"Disposição"},
    };
    // TextFor returns an empty string when no call carries the name, which is what the rows with
    // an empty text match.
    for (const Case& c : cases)
        EXPECT_EQ(TextFor(c.Table, c.Language, c.Name), U8(QString::fromUtf16(c.Text)))
            << c.Name << " in " << LanguageName(c.Language).toStdString();
}

// A store of every item, starting at its design text, re-texted by language after language from the tables: each
// item must end with the listed text of the last language that has one, so nothing of an earlier language stays
// where a later one speaks.
TEST(Form1TextsTable, SwitchingLanguagesLeavesOnlyTheLatestTexts)
{
    // Collects every item that has expectations. Its size is compared with the store's below, so
    // names must not repeat across the sections: a repeated name would share one store entry and
    // make the store smaller.
    std::vector<ExpectedRow> listed;
    for (const NamedTable& t : TablesWithExpectations())
        for (const ExpectedRow& row : Expected(QString::fromLatin1(t.Section)))
            listed.push_back(row);
    for (ExpectedRow row : Expected(QStringLiteral("castrow3"))) {
        // Takes the address before the slash, the normal column order, to agree with the table
        // that AllTables() supplies for this row.
        row.Name = QStringLiteral("SheetCast!") + row.Name.section(QLatin1Char('/'), 0, 0);
        listed.push_back(row);
    }

    // Dutch is reached directly, after one language and after two, because an item without a Dutch
    // text shows whatever came before it.
    const std::vector<std::vector<int>> sequences = {{LangGerman, LangEnglish, LangDutch},
                                                     {LangDutch},
                                                     {LangGerman, LangDutch},
                                                     {LangEnglish, LangDutch},
                                                     {LangBrazilPortuguese, LangPortuguese, LangGerman}};
    for (const std::vector<int>& sequence : sequences) {
        // Stands in for the text of an item that has no design text. If no language in the
        // sequence speaks for it, the marker must still be there at the end.
        const QString untouched = QStringLiteral("(as built)");
        QMap<QString, QString> store;
        for (const ExpectedRow& row : listed)
            store.insert(row.Name, row.Design.isEmpty() ? untouched : row.Design);
        const TextSetter setter = [&store](const QString& name, const QString& text) {
            // Assigning through the index operator adds an entry for an unknown name. Such a name
            // then shows in the size check after the loop instead of being lost.
            store[name] = text;
            return true;
        };
        for (int lang : sequence)
            for (const TextTable table : AllTables())
                ApplyTexts(table, lang, setter);

        std::string sequenceName;
        for (int lang : sequence)
            sequenceName += LanguageName(lang).toStdString() + " ";
        for (const ExpectedRow& row : listed) {
            QString expected = row.Design.isEmpty() ? untouched : row.Design;
            // Replays the sequence on the expected side: a language with a text replaces the
            // value, one without leaves it. For German then Dutch, an item lacking a Dutch text
            // keeps its German one.
            for (int lang : sequence)
                if (!row.Texts[size_t(lang)].isEmpty())
                    expected = row.Texts[size_t(lang)];
            EXPECT_EQ(U8(store.value(row.Name)), U8(expected)) << row.Name.toStdString() << " after " << sequenceName;
        }
        EXPECT_EQ(store.size(), qsizetype(listed.size())) << "a text went to an item that is not listed";
    }

    // The one item the Dutch set leaves alone, after each way of getting there.
    const auto appendDoubleAfter = [](std::vector<int> sequence) {
        // Starts from "(double)" and follows this one caption through the sequence. With German,
        // English, Dutch it becomes "(double) anfügen", then "Append (double)", and Dutch changes
        // nothing, so "Append (double)" is returned.
        QString caption = QStringLiteral("(double)");
        for (int lang : sequence)
            ApplyTexts(Form1MenuCaptions(), lang, [&caption](const QString& name, const QString& text) {
                if (name == QLatin1String("menu_appendvoicebrazilportuguese"))
                    caption = text;
                return true;
            });
        return caption;
    };
    EXPECT_EQ(appendDoubleAfter({LangDutch}), QStringLiteral("(double)"));
    EXPECT_EQ(appendDoubleAfter({LangGerman, LangDutch}), QString::fromUtf8("(double) anfügen"));
    EXPECT_EQ(appendDoubleAfter({LangGerman, LangEnglish, LangDutch}), QStringLiteral("Append (double)"));
}

TEST(Form1TextsApply, ReportsTheNamesNoSetterTook)
{
    Recorder buttonsOnly;
    // Takes only names starting with "cb_". Of the 37 captions offered in German, four have
    // another prefix and must come back as refused, in table order.
    buttonsOnly.Takes = [](const QString& name) { return name.startsWith(QLatin1String("cb_")); };
    EXPECT_EQ(ApplyTexts(Form1Captions(), LangGerman, buttonsOnly.Setter()),
              (QStringList{"ob_cast", "ob_crew", "check_append", "check_crewroleslocalized"}));
    EXPECT_EQ(buttonsOnly.Calls.size(), 37u); // the refused ones were still offered, in table order
    EXPECT_EQ(buttonsOnly.Calls.front().first, "cb_import");

    // A name is reported only in a language that has a text for it.
    Recorder noDouble;
    // The setter would refuse this name in any language. German has a text for it and so reports
    // it; Dutch offers nothing, so there is nothing to refuse and the result is empty.
    noDouble.Takes = [](const QString& name) { return name != QLatin1String("menu_appendvoicebrazilportuguese"); };
    EXPECT_EQ(ApplyTexts(Form1MenuCaptions(), LangGerman, noDouble.Setter()),
              QStringList{"menu_appendvoicebrazilportuguese"});
    EXPECT_TRUE(ApplyTexts(Form1MenuCaptions(), LangDutch, noDouble.Setter()).isEmpty());

    // Without a setter every text is refused; the design pass reports the same way.
    EXPECT_EQ(ApplyTexts(Form1FrameCaptions(), LangEnglish, TextSetter()), QStringList{"Frame2"});
    // Ten is the layout label plus the nine frames other than Frame2.
    EXPECT_EQ(ApplyDesignTexts(Form1UntextedCaptions(), [](const QString&, const QString&) { return false; }).size(),
              10);
}

TEST(Form1TextsApply, AnUnknownLanguageHandsNothing)
{
    // Covers the value just below the range, the first one past it and one far outside. An unknown
    // language is not reported as refused names: the result is empty, no call is made and the rule
    // lookup gives null.
    for (int lang : {-1, LanguageCount, 99}) {
        Recorder recorder;
        EXPECT_TRUE(ApplyTexts(Form1MenuCaptions(), lang, recorder.Setter()).isEmpty());
        EXPECT_TRUE(recorder.Calls.empty());
        EXPECT_EQ(Form1LanguageRuleFor(lang), nullptr);
    }
}

// The layout configurator tells controls apart by their texts, and the row commands tell the grids apart by
// their display names, so within a language no two of these may be equal.
TEST(Form1TextsTable, TextsAreDistinctWithinEachLanguage)
{
    for (int lang = 0; lang < LanguageCount; ++lang) {
        QStringList texts;
        for (const TextTable table : {Form1Captions(), Form1SheetDisplayNames(), Form1DisplayNames()})
            for (const Call& call : Recorded(table, lang))
                texts.append(QString::fromStdString(call.second));
        // 37 captions, 2 sheet names and 15 display names make 54 texts in each language. The
        // fixed count also catches a text that is missing in one language, which the comparison
        // with the set alone would not.
        EXPECT_EQ(texts.size(), 37 + 2 + 15);
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << LanguageName(lang).toStdString();

        // Whichever of the crew role columns shows, its heading reads the same.
        EXPECT_EQ(TextFor(Form1HeadingCells(), lang, "SheetCrew!D3"), TextFor(Form1HeadingCells(), lang, "SheetCrew!E3"));
    }

    // Names are unique across the window's items, and no text carries a tab that a menu would read as a shortcut.
    QStringList items;
    for (const TextTable table : {Form1Captions(), Form1MenuCaptions(), Form1FrameCaptions(), Form1UntextedCaptions()})
        for (const TextRow& row : table) {
            items.append(row.Name.toString());
            for (const QStringView text : row.Texts)
                EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << row.Name.toString().toStdString();
        }
    // A set drops duplicates, so equal sizes mean that no name occurs twice. Lookups by name in a
    // map built from several tables depend on this.
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), items.size());
}

TEST(Form1TextsTable, CustomAppendCaptionsCarryOnlyTheirDesignText)
{
    // Keeps pointers to rows after the loop's TextTable objects are gone. This needs the rows to
    // be stored outside those objects, as they are when a table is just a view.
    QMap<QString, const TextRow*> rows;
    for (const TextTable table : {Form1Captions(), Form1MenuCaptions()})
        for (const TextRow& row : table)
            rows.insert(row.Name.toString(), &row);
    EXPECT_EQ(rows.value("cb_appendcustom")->Design, u"Append custom");
    EXPECT_EQ(rows.value("menu_appendcustomized")->Design, u"Append ()");
    for (const QStringView name : Form1CustomAppendCaptionNames) {
        // value() returns a null pointer for an unknown name, and the loop below dereferences it,
        // so the test has to stop here if the name is absent.
        ASSERT_TRUE(rows.contains(name.toString()));
        for (const QStringView text : rows.value(name.toString())->Texts)
            EXPECT_TRUE(text.isEmpty()) << name.toString().toStdString();
    }
}

TEST(Form1TextsTable, LanguageRules)
{
    struct Rule {
        const char* MenuItem;
        const char* CrewRoleColumn;
        bool Offered;
    };
    // Indexed by language number, so the rows must stay in the order of the language constants.
    // The column is compared as text, not as a number.
    const Rule expected[LanguageCount] = {{"menu_english", "1", false},
                                          {"menu_german", "2", true},
                                          {"menu_dutch", "3", true},
                                          {"menu_portuguese", "4", true},
                                          {"menu_brazilPortuguese", "7", true}};
    QSet<QString> menuItems;
    for (const TextRow& row : Form1MenuCaptions())
        menuItems.insert(row.Name.toString());
    for (int lang = 0; lang < LanguageCount; ++lang) {
        const Form1LanguageRule* rule = Form1LanguageRuleFor(lang);
        // ASSERT rather than EXPECT, because the lines below dereference the rule.
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->LanguageMenuItem, QLatin1String(expected[lang].MenuItem));
        EXPECT_EQ(rule->CrewRoleColumn, QLatin1String(expected[lang].CrewRoleColumn));
        EXPECT_EQ(rule->LocalizedCrewOffered, expected[lang].Offered);
        // Ties the rule to the menu table: renaming a language's menu item in one place but not
        // the other fails here.
        EXPECT_TRUE(menuItems.contains(rule->LanguageMenuItem.toString()));
    }
}

TEST(Form1TextsTable, ShortcutsAreFixedKeySequences)
{
    // The expected shortcuts are the rows of the menu section with a filled keys column. The final
    // comparison includes order, so the shortcut table must follow the order of that section.
    std::vector<Call> expected;
    for (const ExpectedRow& row : Expected(QStringLiteral("menus")))
        if (!row.Keys.isEmpty())
            expected.emplace_back(U8(row.Name), U8(row.Keys));

    QSet<QString> menuItems;
    for (const TextRow& row : Form1MenuCaptions())
        menuItems.insert(row.Name.toString());
    std::vector<Call> actual;
    for (const ShortcutRow& row : Form1MenuShortcuts()) {
        actual.emplace_back(U8(row.Name.toString()), U8(row.Keys.toString()));
        EXPECT_TRUE(menuItems.contains(row.Name.toString()));
        // PortableText is the spelling that doesn't depend on the platform or the user's language.
        // A count of 1 means a single key combination, not several pressed in turn.
        const QKeySequence keys = QKeySequence::fromString(row.Keys.toString(), QKeySequence::PortableText);
        EXPECT_EQ(keys.count(), 1) << row.Keys.toString().toStdString();
        // Converting back must give the same string, so the table has to use Qt's own spelling.
        // "Shift+Ctrl+F12" would parse but come back as "Ctrl+Shift+F12" and fail.
        EXPECT_EQ(keys.toString(QKeySequence::PortableText), row.Keys.toString());
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(QKeySequence::fromString(QStringLiteral("Ctrl+Shift+F12")),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
}

TEST(Form1TextsApply, CellNamesSplitIntoGridAndAddress)
{
    for (const TextTable table : {Form1HeadingCells(), Form1CastRow3Headings(false), Form1CastRow3Headings(true)})
        for (const TextRow& row : table) {
            QString grid, cell;
            ASSERT_TRUE(SplitCellName(row.Name.toString(), &grid, &cell)) << row.Name.toString().toStdString();
            EXPECT_TRUE(grid == QLatin1String("SheetCast") || grid == QLatin1String("SheetCrew"));
            // Joining the two parts with the exclamation mark must restore the name, so nothing is
            // lost or changed by the split.
            EXPECT_EQ(grid + QLatin1Char('!') + cell, row.Name.toString());
        }
    QString grid, cell;
    EXPECT_TRUE(SplitCellName(QStringLiteral("SheetCrew!E3"), &grid, &cell));
    EXPECT_EQ(grid, QStringLiteral("SheetCrew"));
    EXPECT_EQ(cell, QStringLiteral("E3"));
    // Each name breaks the form differently: no separator, no address, no grid, an item name that
    // is not a cell, row 0, digits before the letter, and two separators.
    for (const char* name : {"SheetCast", "SheetCast!", "!A1", "cb_import", "SheetCast!A0", "SheetCast!3A", "A!B!C1"})
        EXPECT_FALSE(SplitCellName(QString::fromLatin1(name), &grid, &cell)) << name;
}
