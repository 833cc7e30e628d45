/*
 * Runs whole imports from an XML text to the sheet cells, in the two forms the reader knows: rows
 * as attributes (CastInformation, CrewInformation) and rows as nested elements (ActorInformation,
 * CreditInformation). The small builders below wrap row markup into a document, ReaderSheets
 * supplies the sheets and options and logs the calls the reader makes, and ScriptedPrompts answers
 * the message boxes. A test sets up the sheets and the answers first, then imports, then compares
 * cells, flags, calls and boxes. Entity decoding, which the element form relies on, is also tested
 * directly.
 */
#include "exchange/xml_read_list.h"
#include "exchange/xml_reader.h"
#include "exchange_test_support.h"
#include "reader_test_support.h"
#include "sheets/role_switch.h"

#include <gtest/gtest.h>

using namespace ImportExport;
using Rows = std::vector<QStringList>;

namespace {

// The same box serves two results: NotCastCrewData, where no form fits, and Failed, where reading
// began and could not be finished. A test has to check the result as well to tell them apart.
const ShownMessage InvalidDataBox{QStringLiteral("Invalid Data"),
                                  QStringLiteral("Data is not a valid Cast or Crew data!\r\nSwitching to Texteditor mode.")};

// Decoding reports an unknown entity under the same message name that escaping uses for an unknown
// character; only the inserted text differs.
ShownMessage NotFound(const QString& entity)
{
    return Expected(QStringLiteral("CharacterNotFound"), entity);
}

// Whatever way the import went, the cast sheet stands in the user's order with its screen updating on.
void ExpectRestored(const ReaderSheets& s)
{
    EXPECT_TRUE(s.cast.ScreenUpdating());
    EXPECT_EQ(Sheets::IsRoleFirstOrder(s.cast), s.roleSwitch);
}

// Cells are addressed as row, then column. The three are the title, the original title and the air
// date, in that order; the list rows begin further down, at row 4.
QStringList Titles(const Grid::GridModel& sheet)
{
    return {sheet.Value(1, 2), sheet.Value(1, 4), sheet.Value(2, 4)};
}

// The rows go in as finished markup, so the caller does any escaping. Both values are passed to
// one arg() call, which fills the places in a single pass; a "%1" inside the title would not be
// taken for a place to fill.
QString CastAttribute(const QString& rows, const QString& title = QStringLiteral("New"))
{
    return QStringLiteral("<CastInformation>\r\n <Title>%1</Title>\r\n <Actors>\r\n%2 </Actors>\r\n</CastInformation>")
        .arg(title, rows);
}

QString CrewAttribute(const QString& rows)
{
    return QStringLiteral("<CrewInformation>\r\n <Title>New</Title>\r\n <Credits>\r\n%1 </Credits>\r\n</CrewInformation>")
        .arg(rows);
}

// There is no MiddleName element, so rows built with this have an empty second cell. The values
// are inserted unescaped, which lets tests pass entities or a bare "&" through them.
QString ActorElement(const QString& first, const QString& last, const QString& role)
{
    return QStringLiteral("  <Actor>\r\n   <FirstName>%1</FirstName>\r\n   <LastName>%2</LastName>\r\n"
                          "   <Role>%3</Role>\r\n  </Actor>\r\n")
        .arg(first, last, role);
}

// The three header values are fixed; tests that check titles after an element import expect New,
// Orig and 2001-02-03.
QString CastElement(const QString& rows)
{
    return QStringLiteral("<ActorInformation>\r\n <Title>New</Title>\r\n <OriginalTitle>Orig</OriginalTitle>\r\n"
                          " <Airdate>2001-02-03</Airdate>\r\n <Actors>\r\n%1 </Actors>\r\n</ActorInformation>")
        .arg(rows);
}

// Columns are first, middle and last name, then role. A divider puts its caption in the first
// column and the word Divider in the role column. The voice and uncredited flags are added to the
// role as text with a leading blank, even when the role is empty, hence " (voice)" in the last
// row.
const Rows CastFixtureRows = {
    {"Main Cast", "", "", "Divider"},
    {"Mary", "Ann", "O'Connor", "Sally & Sue"},
    {QString::fromUtf8("José"), "", "Ferrer", "The Narrator (voice) (uncredited)"},
    {"Tab Name", "", "Smith", "Guard"},  // an attribute value's tab is a blank to any XML parser
    {"Long", "", "Role", "Captain of the Guard at the Western Gate"},
    {"Exact", "", "Forty", "Voice of the Great and Powerful Oz & Co. (voice)"},
    {"Empty", "", "Role", ""},
    {"Guest Stars", "", "", "Divider"},
    {"", "", "Solo", " (voice)"},
};

// The fifth column is the role in the language picked by crewRoleColumn, here "2": Director gives
// Regisseur. A role without a translation, such as Sound & Music, leaves it empty, and so does a
// divider.
const Rows CrewFixtureRowsGerman = {
    {"Directing", "", "", "Divider", ""},
    {"Steven", "", "Spielberg", "Director", "Regisseur"},
    {QString::fromUtf8("Zoë"), "", "D'Arcy", "", ""},
    {"Hans", "", "Zimmer", "Composer", "Komponist"},
    {"Ben", "", "Burtt", "Sound & Music", ""},
    {"Hans", "", "Zimmer", "Composer", "Komponist"},
    {"Music", "", "", "Divider", ""},
    {"John", "T.", "Williams", "", ""},
};

} // namespace

TEST(ImportXml, ReadsTheWritersAttributeFixtures)
{
    ScriptedPrompts prompts;
    ReaderSheets s;
    // Set beforehand so that the check further down proves that a replacing import clears the
    // flag.
    s.castChanged = true;
    EXPECT_EQ(s.Import(FixtureText("cast_attribute.xml")), ImportResult::Imported);
    EXPECT_EQ(s.Rows(s.cast, 4), CastFixtureRows);
    EXPECT_EQ(Titles(s.cast), QStringList({QString::fromUtf8("Tom & Jerry's Café"), "", ""}));
    EXPECT_FALSE(s.castChanged);
    // The two numbers name the list about to be replaced: 1 0 goes with a cast import and 0 1 with
    // a crew import.
    EXPECT_EQ(s.calls, std::vector<QString>({"Change2Cast", "Ask 1 0"}));
    EXPECT_EQ(s.buffer, FixtureText("cast_attribute.xml"));

    // The same sheets are used again on purpose, so that the crew import can be shown to leave the
    // cast rows alone. The log grows from import to import and has to be emptied in between.
    s.calls.clear();
    s.options.crewRoleColumn = QStringLiteral("2");
    EXPECT_EQ(s.Import(FixtureText("crew_attribute.xml")), ImportResult::Imported);
    EXPECT_EQ(s.Rows(s.crew, 5), CrewFixtureRowsGerman);
    EXPECT_EQ(s.crew.Value(1, 2), "empty");
    EXPECT_EQ(s.calls, std::vector<QString>({"Change2Crew", "Ask 0 1"}));
    EXPECT_EQ(s.Rows(s.cast, 4), CastFixtureRows) << "the other list is not touched";
    EXPECT_TRUE(ShownMessages(prompts).empty());
    ExpectRestored(s);
}

TEST(ImportXml, ReadsTheWritersElementFixtures)
{
    ScriptedPrompts prompts;
    ReaderSheets s;
    EXPECT_EQ(s.Import(FixtureText("cast_element.xml")), ImportResult::Imported);
    // Differs from the attribute rows in two ways: the roles carry no voice or uncredited text,
    // and the tab in "Tab\tName" survives, because XML turns tabs into blanks in attribute values
    // but not in element text.
    const Rows cast = {
        {"Main Cast", "", "", "Divider"},
        {"Mary", "Ann", "O'Connor", "Sally & Sue"},
        {QString::fromUtf8("José"), "", "Ferrer", "The Narrator"},
        {"Tab\tName", "", "Smith", "Guard"},
        {"Long", "", "Role", "Captain of the Guard at the Western Gate"},
        {"Exact", "", "Forty", "Voice of the Great and Powerful Oz & Co."},
        {"Empty", "", "Role", ""},
        {"Guest Stars", "", "", "Divider"},
        {"", "", "Solo", ""},
    };
    EXPECT_EQ(s.Rows(s.cast, 4), cast);
    const QString title = QString::fromUtf8("Tom & Jerry's Café");
    // Original title and air date are filled here, while the attribute import above left both
    // cells empty.
    EXPECT_EQ(Titles(s.cast), QStringList({title, "L'Original", "2003-04-05"}));
    // The element form switches the mode before it activates the list, and sets the caption last.
    // The attribute form makes neither of these two calls.
    EXPECT_EQ(s.calls, std::vector<QString>({"ProfilerMode", "Change2Cast", "Ask 1 0", "Caption " + title}));
    EXPECT_TRUE(s.buffer.contains(QStringLiteral("<Title>") + title + "</Title>")) << "the buffer holds the decoded text";

    s.calls.clear();
    s.options.crewRoleColumn = QStringLiteral("2");
    EXPECT_EQ(s.Import(FixtureText("crew_element.xml")), ImportResult::Imported);
    // The element form has no crew divider: a caption row comes back as a plain row.
    const Rows crew = {
        {"Directing", "", "", "", ""},
        {"Steven", "", "Spielberg", "Director", "Regisseur"},
        {QString::fromUtf8("Zoë"), "", "D'Arcy", "", ""},
        {"Hans", "", "Zimmer", "Composer", "Komponist"},
        {"Ben", "", "Burtt", "", ""},
        {"Music", "", "", "", ""},
        {"John", "T.", "Williams", "", ""},
    };
    EXPECT_EQ(s.Rows(s.crew, 5), crew);
    EXPECT_EQ(Titles(s.crew), QStringList({"empty", "", ""}));
    EXPECT_EQ(s.calls, std::vector<QString>({"ProfilerMode", "Change2Crew", "Ask 0 1"})) << "crew leaves the caption";
    EXPECT_TRUE(ShownMessages(prompts).empty());
    ExpectRestored(s);
}

TEST(ImportXml, OutcomesOfReplaceAndAppendInBothForms)
{
    const Rows oldRows = {{"O1", "M", "L", "R"}, {"O2", "", "L2", "R2"}};
    const QStringList oldTitles = {"Old", "OldOrig", "OldDate"};
    // Stands for a sheet without rows whose title cell still holds a prompt text. OldDate is there
    // too, so that it shows whether an import clears or keeps the date cell.
    const QStringList placeholderTitles = {"Enter Title here", "", "OldDate"};
    const Rows newRow = {{"N1", "", "L1", "R1"}};
    const QString attribute = CastAttribute(QStringLiteral("   <Actor FirstName=\"N1\" LastName=\"L1\" Role=\"R1\"/>\r\n"));
    const QString element = CastElement(ActorElement("N1", "L1", "R1"));
    const QStringList elementTitles = {"New", "Orig", "2001-02-03"};

    struct Case {
        const char* name;
        bool elementForm;
        bool append;
        bool filled;
        Rows rows;
        QStringList titles;
        bool changed;
        std::vector<QString> calls;
    };
    Rows appended = oldRows;
    appended.push_back(newRow[0]);
    // Replacing asks first and ends with the flag cleared; appending never asks. The forms differ
    // in the titles: an attribute import that appends keeps the old ones, even the placeholder,
    // while an element import always writes its own. They also differ in the flag when appending
    // to an empty list: the attribute form sets it, the element form clears it.
    const std::vector<Case> cases = {
        {"attribute, replace, filled", false, false, true, newRow, {"New", "", ""}, false, {"Change2Cast", "Ask 1 0"}},
        {"attribute, replace, empty", false, false, false, newRow, {"New", "", ""}, false, {"Change2Cast", "Ask 1 0"}},
        {"attribute, append, filled", false, true, true, appended, oldTitles, true, {"Change2Cast"}},
        {"attribute, append, empty", false, true, false, newRow, placeholderTitles, true, {"Change2Cast"}},
        {"element, replace, filled", true, false, true, newRow, elementTitles, false,
         {"ProfilerMode", "Change2Cast", "Ask 1 0", "Caption New"}},
        {"element, append, filled", true, true, true, appended, elementTitles, true,
         {"ProfilerMode", "Change2Cast", "Caption New"}},
        {"element, append, empty", true, true, false, newRow, elementTitles, false,
         {"ProfilerMode", "Change2Cast", "Caption New"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        ReaderSheets s;
        if (c.filled) {
            ReaderSheets::PutRows(s.cast, oldRows);
            s.cast.SetValue(1, 2, oldTitles[0]);
            s.cast.SetValue(1, 4, oldTitles[1]);
        } else {
            s.cast.SetValue(1, 2, placeholderTitles[0]);
        }
        // Written in every case, because the attribute form has no air date of its own: after a
        // replacing import the cell must be empty and not still say OldDate.
        s.cast.SetValue(2, 4, oldTitles[2]);
        // Starts from the opposite of the expected value, so an import that never touches the flag
        // fails the case.
        s.castChanged = !c.changed;
        s.options.append = c.append;
        EXPECT_EQ(s.Import(c.elementForm ? element : attribute), ImportResult::Imported);
        EXPECT_EQ(s.Rows(s.cast, 4), c.rows);
        EXPECT_EQ(Titles(s.cast), c.titles);
        EXPECT_EQ(s.castChanged, c.changed);
        EXPECT_EQ(s.calls, c.calls);
        EXPECT_TRUE(s.Rows(s.crew, 5).empty());
        ExpectRestored(s);
    }
}

TEST(ImportXml, CancelledAskToSaveChangesNothingButTheActiveList)
{
    for (const QString& text : {CastAttribute(QStringLiteral("   <Actor FirstName=\"N\"/>\r\n")),
                                CastElement(ActorElement("N", "L", "R"))}) {
        ScriptedPrompts prompts;
        ReaderSheets s;
        const Rows oldRows = {{"O1", "", "L", "Role1"}};
        ReaderSheets::PutRows(s.cast, oldRows);
        s.cast.SetValue(1, 2, QStringLiteral("Old"));
        // Has to follow PutRows, which writes the columns in name order; the switch then moves the
        // role to the front.
        s.SwitchToRoleFirst();
        s.castChanged = true;
        s.askAnswer = false;
        EXPECT_EQ(s.Import(text), ImportResult::Cancelled);
        // As the last entry in the log, it shows that nothing more was called once the user had
        // declined.
        EXPECT_EQ(s.calls.back(), "Ask 1 0");
        // Activating the list comes before the question, so it has happened even though the import
        // was cancelled.
        EXPECT_TRUE(s.calls.end() != std::find(s.calls.begin(), s.calls.end(), "Change2Cast"));
        EXPECT_EQ(s.Rows(s.cast, 4), Rows({{"Role1", "O1", "", "L"}})) << "still role first, never rotated";
        EXPECT_EQ(s.cast.Value(1, 2), "Old");
        EXPECT_TRUE(s.castChanged);
        ExpectRestored(s);
    }
}

TEST(ImportXml, TextInNeitherFormIsOfferedInTheEditor)
{
    // The third text has a known root but no Actors element, and the fourth has the root in lower
    // case, which does not count because XML names are case-sensitive. The last one has proper
    // rows under a root that belongs to neither form.
    const std::vector<QString> texts = {
        QStringLiteral("just some words"),
        QString(),
        QStringLiteral("<CastInformation><Title>T</Title></CastInformation>"),  // no row container
        QStringLiteral("<actorinformation><Actor></Actor>"),                     // the root tag is exact
        QStringLiteral("<Cast>\r\n <Actors><Actor FirstName=\"A\"/></Actors></Cast>"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        for (int answer : {Prompts::vbOK, Prompts::vbCancel}) {
            ScriptedPrompts prompts;
            prompts.answerMessage(answer);
            ReaderSheets s;
            s.castChanged = true;
            EXPECT_EQ(s.Import(text), ImportResult::NotCastCrewData);
            EXPECT_EQ(ShownMessages(prompts), std::vector<ShownMessage>({InvalidDataBox}));
            if (answer == Prompts::vbOK) {
                // OK hands the text to the editor unchanged; Cancel must leave no trace in the log
                // at all, not even a change of mode or list.
                EXPECT_EQ(s.calls, std::vector<QString>({"Editor"}));
                EXPECT_EQ(s.editorText, text);
            } else {
                EXPECT_TRUE(s.calls.empty());
            }
            // The buffer takes over the text with either answer, although no sheet was written.
            EXPECT_EQ(s.buffer, text);
            EXPECT_TRUE(s.castChanged);
            EXPECT_TRUE(s.Rows(s.cast, 4).empty());
            ExpectRestored(s);
        }
    }
}

TEST(ImportXml, RoleFirstSheetIsBackInRoleFirstOrderAfterEveryImport)
{
    struct Case {
        const char* name;
        QString text;
        ImportResult result;
        Rows rows;  // in role-first order
    };
    // The order has to come back on each way out: after both forms, after a failure in the middle
    // of the rows, and after a crew import, which leaves the cast rows themselves alone. In the
    // broken case the first row is complete and replaces the old one; the second stops inside its
    // first name and adds nothing.
    const std::vector<Case> cases = {
        {"attribute", CastAttribute(QStringLiteral("   <Actor FirstName=\"N\" LastName=\"L\" Role=\"R\"/>\r\n")),
         ImportResult::Imported, {{"R", "N", "", "L"}}},
        {"element", CastElement(ActorElement("N", "L", "R")), ImportResult::Imported, {{"R", "N", "", "L"}}},
        {"element, broken off", CastElement(ActorElement("N", "L", "R") + "  <Actor>\r\n   <FirstName>X"),
         ImportResult::Failed, {{"R", "N", "", "L"}}},
        {"crew import", CrewAttribute(QStringLiteral("   <Credit FirstName=\"C\"/>\r\n")), ImportResult::Imported,
         {{"Role1", "O1", "", "L"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        // Only the failing case shows a box, so only that one gets an answer.
        if (c.result == ImportResult::Failed)
            prompts.answerMessage(Prompts::vbCancel);
        ReaderSheets s;
        ReaderSheets::PutRows(s.cast, {{"O1", "", "L", "Role1"}});
        s.SwitchToRoleFirst();
        EXPECT_EQ(s.Import(c.text), c.result);
        EXPECT_EQ(s.Rows(s.cast, 4), c.rows);
        EXPECT_TRUE(s.roleSwitch);
        ExpectRestored(s);
    }
}

TEST(ImportXml, BrokenOffRowsKeepWhatWasWrittenAndShowTheDecodedText)
{
    // The first two rows are complete. The third closes its first name but never its Actor
    // element, so it is not written at all.
    const QString text = CastElement(ActorElement("A&amp;1", "L1", "R1") + ActorElement("A2", "L2", "R2")
                                     + "  <Actor>\r\n   <FirstName>A3</FirstName>\r\n");
    ScriptedPrompts prompts;
    prompts.answerMessage(Prompts::vbOK);
    ReaderSheets s;
    // Replaces the buffer in the middle of the import. A reader that took the text for the editor
    // from the buffer afterwards would show the old list.
    s.castChanged = true;
    // The save of the ask-to-save check puts the old list's text into the buffer.
    s.onAsk = [&s] { s.buffer = QStringLiteral("<CastInformation>old list</CastInformation>"); };
    EXPECT_EQ(s.Import(text), ImportResult::Failed);
    EXPECT_EQ(s.Rows(s.cast, 4), Rows({{"A&1", "", "L1", "R1"}, {"A2", "", "L2", "R2"}}));
    EXPECT_EQ(ShownMessages(prompts), std::vector<ShownMessage>({InvalidDataBox}));
    EXPECT_EQ(s.calls.back(), "Editor");
    // The editor gets the text after decoding, so "A&amp;1" appears as "A&1"; replace() changes
    // its object, hence the copy.
    EXPECT_EQ(s.editorText, QString(text).replace("&amp;", "&"));
    EXPECT_FALSE(s.castChanged) << "the flag keeps the value the import had set";
    ExpectRestored(s);

    // A name element without its end tag breaks off just the same; its row keeps the cells before it.
    struct Case {
        const char* name;
        QString text;
        Rows cast;
        Rows crew;
    };
    // The first name is closed and the last name is not. In the first case a complete row for A3
    // follows, and its </LastName> must not be taken as the end of L2: A2 stays alone in its row
    // and A3 is not read.
    const QString brokenLast = QStringLiteral("   <FirstName>A2</FirstName>\r\n   <LastName>L2\r\n");
    // Cells are written as they are read, in column order, so the break decides what remains. A
    // missing end of the role keeps M and L; a missing end of the first name leaves no row, yet
    // the old rows are already gone by then.
    const std::vector<Case> cases = {
        {"cast, last name", CastElement(ActorElement("A1", "L1", "R1") + "  <Actor>\r\n" + brokenLast + "  </Actor>\r\n"
                                        + ActorElement("A3", "L3", "R3")),
         {{"A1", "", "L1", "R1"}, {"A2", "", "", ""}}, {}},
        {"cast, role", CastElement("  <Actor><MiddleName>M</MiddleName><LastName>L</LastName><Role>R</Actor>"),
         {{"", "M", "L", ""}}, {}},
        {"cast, first name", CastElement("  <Actor><FirstName>F<LastName>L</LastName></Actor>"), {}, {}},
        {"crew, subtype", "<CreditInformation><Credit><FirstName>F</FirstName><CreditSubtype>Director</Credit>", {},
         {{"F", "", "", "", ""}}},
        {"crew, last name", "<CreditInformation><Credit><FirstName>F1</FirstName></Credit><Credit>" + brokenLast + "</Credit>",
         {}, {{"F1", "", "", "", ""}, {"A2", "", "", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts again;
        again.answerMessage(Prompts::vbCancel);
        ReaderSheets t;
        // The old crew row has two jobs: in a cast case it must survive untouched, and in a crew
        // case the import must have removed it.
        ReaderSheets::PutRows(t.crew, {{"Old", "", "", "Composer", "Composer"}});
        // Cast gets an old row only when it is the list being imported; in the crew cases it stays
        // empty, as the table expects.
        if (c.crew.empty())
            ReaderSheets::PutRows(t.cast, {{"Old", "", "", "Role"}});
        EXPECT_EQ(t.Import(c.text), ImportResult::Failed);
        EXPECT_EQ(t.Rows(t.cast, 4), c.cast);
        EXPECT_EQ(t.Rows(t.crew, 5), c.crew.empty() ? Rows({{"Old", "", "", "Composer", "Composer"}}) : c.crew);
        EXPECT_EQ(ShownMessages(again), std::vector<ShownMessage>({InvalidDataBox}));
        EXPECT_NE(t.calls.back(), "Editor") << "Cancel shows nothing";
    }
}

TEST(ImportXml, AttributeFormDetails)
{
    struct Case {
        const char* name;
        QString rows;
        Rows expected;
    };
    // In the first case only the exact spelling "True" sets a flag: "true" and "TRUE" leave A with
    // plain R, while B gets "R (voice) (uncredited)". In the third, the comment and the processing
    // instruction make no row, and the Inner element does not either, since only direct children
    // count. In the fourth, "=1" arrives as text, and the blanks around the first name are kept.
    const std::vector<Case> cases = {
        {"flags are exact", "   <Actor FirstName=\"A\" Role=\"R\" Voice=\"true\" Uncredited=\"TRUE\"/>\r\n"
                            "   <Actor FirstName=\"B\" Role=\"R\" Voice=\"True\" Uncredited=\"True\"/>\r\n"
                            "   <Actor FirstName=\"C\" Uncredited=\"True\"/>\r\n",
         {{"A", "", "", "R"}, {"B", "", "", "R (voice) (uncredited)"}, {"C", "", "", " (uncredited)"}}},
        {"missing attributes read empty; others ignored",
         "   <Actor LastName=\"L\" BirthYear=\"1950\" CreditedAs=\"X\" Extra=\"Y\"/>\r\n   <Divider/>\r\n",
         {{"", "", "L", ""}, {"", "", "", "Divider"}}},
        {"only elements are rows, whatever their name",
         "   <!-- a comment -->\r\n   <?pi data?>\r\n   <Person FirstName=\"P\"><Inner FirstName=\"no\"/></Person>\r\n",
         {{"P", "", "", ""}}},
        {"values come as the parser gives them",
         "   <Actor FirstName=\"  &apos;t &#233;&lt;=&gt; \" MiddleName=\"=1\" LastName=\"'x'\" Role=\"a&amp;b\"/>\r\n",
         {{QString::fromUtf8("  't é<=> "), "=1", "'x'", "a&b"}}},
        {"a prefix is not part of the name", "   <p:Divider xmlns:p=\"urn:x\" Caption=\"Cap\"/>\r\n",
         {{"Cap", "", "", "Divider"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        ReaderSheets s;
        EXPECT_EQ(s.Import(CastAttribute(c.rows)), ImportResult::Imported);
        EXPECT_EQ(s.Rows(s.cast, 4), c.expected);
    }

    ScriptedPrompts prompts;
    ReaderSheets s;
    s.options.crewRoleColumn = QStringLiteral("2");
    EXPECT_EQ(s.Import(CrewAttribute("   <Credit FirstName=\"A\" CreditType=\"Music\" CreditSubtype=\"director\"/>\r\n"
                                     "   <Credit FirstName=\"B\" CreditSubtype=\"Sound Editor\"/>\r\n"
                                     "   <Divider Caption=\"Cap\"/>\r\n")),
              ImportResult::Imported);
    // The translation is looked up by exact spelling, so "director" finds none, although
    // "Director" would. The blank at the end of "Tonschnitt " belongs to the expected value.
    // CreditType does not reach the sheet.
    EXPECT_EQ(s.Rows(s.crew, 5), Rows({{"A", "", "", "director", ""},
                                       {"B", "", "", "Sound Editor", "Tonschnitt "},
                                       {"Cap", "", "", "Divider", ""}}));

    // A declaration and white space around the document change nothing.
    ReaderSheets d;
    // The text is already decoded when it gets here, so the encoding named in the declaration must
    // not be applied to it again; "Zoë" has to come through as it is.
    EXPECT_EQ(d.Import("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                       + CastAttribute(QString::fromUtf8("   <Actor FirstName=\"Zoë\"/>\r\n")) + "\r\n"),
              ImportResult::Imported);
    EXPECT_EQ(d.Rows(d.cast, 4), Rows({{QString::fromUtf8("Zoë"), "", "", ""}}));
}

TEST(ImportXml, DeclarationsAreNoCastCrewDataInEitherForm)
{
    // One internal entity used many times: Qt's parser would expand every use.
    const QString repeated = QStringLiteral(
        "<!DOCTYPE CastInformation [<!ENTITY e \"eeeeeeee\">]>"
        "<CastInformation><Title>&e;&e;&e;&e;</Title><Actors><Actor FirstName=\"&e;&e;\"/></Actors></CastInformation>");
    // The entity points at a file. The document is turned down as a whole, so nothing from that
    // file can end up in the title cell.
    const QString external = QStringLiteral(
        "<!DOCTYPE CastInformation [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\r\n"
        "<CastInformation><Title>&secret;</Title><Actors><Actor FirstName=\"A\"/></Actors></CastInformation>");
    // Without the DOCTYPE this would be an ordinary importable list; the declaration alone is
    // enough for refusal, even when it defines nothing.
    const QString bareType = "<!DOCTYPE CastInformation>" + CastAttribute(QStringLiteral("<Actor FirstName=\"A\"/>"));
    const QString elementForm = "<!DOCTYPE ActorInformation [<!ENTITY e \"x\">]>" + CastElement(ActorElement("&e;", "L", "R"));
    for (const QString& text : {repeated, external, bareType, elementForm}) {
        SCOPED_TRACE(text.toStdString());
        ScriptedPrompts prompts;
        prompts.answerMessage(Prompts::vbOK);
        ReaderSheets s;
        ReaderSheets::PutRows(s.cast, {{"Old", "", "", ""}});
        s.cast.SetValue(1, 2, QStringLiteral("Old title"));
        EXPECT_EQ(s.Import(text), ImportResult::NotCastCrewData);
        EXPECT_EQ(ShownMessages(prompts), std::vector<ShownMessage>({InvalidDataBox}));
        // ProfilerMode is missing from the log also for the element text, so the refusal comes
        // before that form is even begun.
        EXPECT_EQ(s.calls, std::vector<QString>({"Editor"}));
        EXPECT_EQ(s.editorText, text);
        EXPECT_EQ(s.buffer, text);
        EXPECT_EQ(s.Rows(s.cast, 4), Rows({{"Old", "", "", ""}}));
        EXPECT_EQ(s.cast.Value(1, 2), "Old title");
        ExpectRestored(s);
    }
}

TEST(ImportXml, ATagWithMoreAttributesThanAnyRowIsRefusedOnEveryRoad)
{
    // Numbers the names a0, a1 and so on, because XML does not allow the same attribute name twice
    // in one tag.
    auto attributes = [](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral(" a%1=\"\"").arg(i);
        return text;
    };
    // With FirstName: MaxAttributes, and one more.
    const QString atLimit = attributes(int(MaxAttributes) - 1);
    // Together with FirstName this makes MaxAttributes + 1, the smallest count that must be
    // refused.
    const QString overLimit = attributes(int(MaxAttributes));
    // Before the wide tag: nothing, or something only Qt's parser reads, so that the fast reader hands it on.
    for (const QString& before : {QString(), QStringLiteral("<!-- c -->"), QStringLiteral("<?pi?>")}) {
        SCOPED_TRACE(before.toStdString());
        ScriptedPrompts prompts;
        ReaderSheets s;
        EXPECT_EQ(s.Import(before + CastAttribute("<Actor FirstName=\"A\"" + atLimit + "/>")), ImportResult::Imported);
        EXPECT_EQ(s.Rows(s.cast, 4), Rows({{"A", "", "", ""}}));

        // Scripted only now: the import at the limit before it must get by without a box.
        prompts.answerMessage(Prompts::vbCancel);
        EXPECT_EQ(s.Import(before + CastAttribute("<Actor FirstName=\"B\"" + overLimit + "/>")),
                  ImportResult::NotCastCrewData);
        EXPECT_EQ(ShownMessages(prompts), std::vector<ShownMessage>({InvalidDataBox}));
        // The row of the first import is still there, so the second was refused before the sheet
        // was cleared.
        EXPECT_EQ(s.Rows(s.cast, 4), Rows({{"A", "", "", ""}}));
    }
}

TEST(ImportXml, ElementFormDetails)
{
    struct Case {
        const char* name;
        QString text;
        Rows cast;
        Rows crew;
        QString title;
    };
    // Two cases worth tracing. Decoding runs over the whole text first, so the first name
    // a&lt;Role&gt;x&lt;/Role&gt; turns into real tags; the search for the role then finds "x"
    // inside it, and the name cell keeps the tags as text. Rows are searched for only behind the
    // last header end tag, so Early, which stands before </Title>, is skipped. Inside a row the
    // order of the elements is free: Role may precede MiddleName.
    const std::vector<Case> cases = {
        {"actors win over credits",
         "<CreditInformation><Credits><Credit><FirstName>C</FirstName></Credit></Credits>"
         "<Actor><FirstName>A</FirstName></Actor>",
         {{"A", "", "", ""}}, {}, ""},
        {"missing elements are empty, no root end tag needed",
         "<ActorInformation>\n<Actor><LastName>L</LastName></Actor><Actor><Role>R</Role><MiddleName>M</MiddleName></Actor>",
         {{"", "", "L", ""}, {"", "M", "", "R"}}, {}, ""},
        {"decoding comes before the tag search",
         "<ActorInformation><Actor><FirstName>a&lt;Role&gt;x&lt;/Role&gt;</FirstName></Actor>",
         {{"a<Role>x</Role>", "", "", "x"}}, {}, ""},
        {"rows before the last header end tag are not read",
         "<ActorInformation><Actor><FirstName>Early</FirstName></Actor><Title>T</Title>"
         "<Actor><FirstName>Late</FirstName></Actor>",
         {{"Late", "", "", ""}}, {}, "T"},
        {"a produced character is not decoded again",
         "<ActorInformation><Title>&amp;lt; &amp;amp;</Title><Actor><FirstName>&#233;&apos;</FirstName></Actor>",
         {{QString::fromUtf8("é'"), "", "", ""}}, {}, "&lt; &amp;"},
        {"values are written as read",
         "<ActorInformation><Title>'Allo 'Allo!</Title><Actor><FirstName>=Sum</FirstName><LastName>'t Hooft"
         "</LastName><Role>  </Role></Actor>",
         {{"=Sum", "", "'t Hooft", "  "}}, {}, "'Allo 'Allo!"},
        {"crew rows, any subtype", "<CreditInformation><Credit><FirstName>F</FirstName><CreditType>X</CreditType>"
         "<CreditSubtype>Composer</CreditSubtype></Credit><Credit><CreditSubtype>Nobody</CreditSubtype></Credit>",
         {}, {{"F", "", "", "Composer", "Composer"}, {"", "", "", "Nobody", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        ReaderSheets s;
        EXPECT_EQ(s.Import(c.text), ImportResult::Imported);
        EXPECT_EQ(s.Rows(s.cast, 4), c.cast);
        EXPECT_EQ(s.Rows(s.crew, 5), c.crew);
        // The title goes to the sheet of the list that was imported, so the crew cases have to
        // look there.
        EXPECT_EQ((c.crew.empty() ? s.cast : s.crew).Value(1, 2), c.title);
        EXPECT_TRUE(ShownMessages(prompts).empty());
    }

    // A root with no row element reads nothing, in the grid view.
    ScriptedPrompts prompts;
    ReaderSheets s;
    s.castChanged = true;
    EXPECT_EQ(s.Import(QStringLiteral("<ActorInformation><Title>T</Title></ActorInformation>")),
              ImportResult::NotCastCrewData);
    // Same result as for a text in neither form, but by another road: the mode has been switched,
    // no editor is opened, and the title is not written although it could be read.
    EXPECT_EQ(s.calls, std::vector<QString>({"ProfilerMode"}));
    EXPECT_EQ(s.cast.Value(1, 2), "");
    EXPECT_TRUE(s.castChanged);
}

TEST(DecodeXmlEntities, TableEntitiesAndTheApostropheOnly)
{
    struct Case {
        const char16_t* text;
        const char16_t* decoded;
        std::vector<const char16_t*> notFound;
    };
    // An entity text runs from "&" to the next ";". In "&x&amp;y;" that is "&x&amp;", which is
    // unknown and gets reported; the search then goes on right behind the first "&", so the inner
    // "&amp;" is still decoded and the result is "&x&y;". Names are case-sensitive, which is why
    // "&AMP;" is unknown.
    const std::vector<Case> cases = {
        {u"&amp;lt;", u"&lt;", {}},
        {u"&AMP;", u"&AMP;", {u"&AMP;"}},
        {u"5 &#8364;", u"5 &#8364;", {u"&#8364;"}},
        {u"&apos;&quot;&lt;&gt;", u"'\"<>", {}},
        {u"Caf&#233; &#353;&#402;", u"Café šƒ", {}},
        {u"Tom & Jerry; &amp;", u"Tom & Jerry; &", {u"& Jerry;"}},
        {u"&x&amp;y;", u"&x&y;", {u"&x&amp;"}},
        {u"no entity", u"no entity", {}},
        // each distinct entity text once
        {u"&x;&x; &y; &x;&amp;x;", u"&x;&x; &y; &x;&x;", {u"&x;", u"&y;"}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        ScriptedPrompts prompts;
        AnswerOk(prompts, int(c.notFound.size()));
        EXPECT_EQ(DecodeXmlEntities(text), QString::fromUtf16(c.decoded));
        std::vector<ShownMessage> expected;
        for (const char16_t* e : c.notFound)
            expected.push_back(NotFound(QString::fromUtf16(e)));
        EXPECT_EQ(ShownMessages(prompts), expected);
    }
    ScriptedPrompts prompts;
    // The last "&" has no ";" after it, so there is no entity text to look up. The whole call then
    // yields nothing, not even the part already decoded.
    EXPECT_EQ(DecodeXmlEntities(QStringLiteral("a &amp; b & c")), std::nullopt);

    // Stray "&" make as many distinct entity texts as there are "&": only the first few are shown, each cut
    // short.
    const int strays = int(MaxShownEntity) + 3;
    const QString stray = QString(strays, u'&') + ";&amp;";
    AnswerOk(prompts, int(MaxEntityReports));
    // Decoding goes on after the reports have stopped: the stray "&" stay as they are, and the
    // real "&amp;" at the end still becomes "&".
    EXPECT_EQ(DecodeXmlEntities(stray), QString(stray).replace("&amp;", "&"));
    std::vector<ShownMessage> expected;
    for (int i = 0; i < int(MaxEntityReports); ++i) {
        // The text that begins at the stray number i runs to the ";" and is strays + 1 - i long.
        // For i = 0 that is MaxShownEntity + 4, so it is cut and gets the dots; from i = 4 on it
        // would fit whole.
        const QString entity = stray.mid(i, strays + 1 - i);
        expected.push_back(NotFound(entity.size() > MaxShownEntity ? entity.left(MaxShownEntity) + "..." : entity));
    }
    EXPECT_EQ(ShownMessages(prompts), expected);
}

TEST(ImportXml, TextsWithoutDefinedReadingEndInTheInvalidDataBox)
{
    const Rows oldRows = {{"Old", "", "Row", "R"}};
    // All three break before the first row is reached: the first during decoding, the others at a
    // Title or an Airdate that is never closed.
    const std::vector<QString> texts = {
        CastElement(ActorElement("A & B", "L", "R")),  // an "&" with no ";" after it
        QStringLiteral("<ActorInformation><Title>T<Actor><FirstName>A</FirstName></Actor>"),
        QStringLiteral("<ActorInformation><OriginalTitle>O</OriginalTitle><Airdate>x<Actor></Actor>"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ScriptedPrompts prompts;
        prompts.answerMessage(Prompts::vbOK);
        ReaderSheets s;
        ReaderSheets::PutRows(s.cast, oldRows);
        s.castChanged = true;
        EXPECT_EQ(s.Import(text), ImportResult::Failed);
        EXPECT_EQ(ShownMessages(prompts), std::vector<ShownMessage>({InvalidDataBox}));
        // Unlike a break inside the rows, a break this early leaves the sheet and the changed flag
        // as they were. The log agrees: neither the list change nor the question took place.
        EXPECT_EQ(s.Rows(s.cast, 4), oldRows);
        EXPECT_TRUE(s.castChanged);
        EXPECT_EQ(s.calls, std::vector<QString>({"ProfilerMode", "Editor"}));
        EXPECT_EQ(s.editorText, text);
        ExpectRestored(s);
    }
}

TEST(ImportXml, AppendedRowsWriteEveryCell)
{
    // The list ends at the role-only row; what stands below it is overwritten whole.
    const Rows oldRows = {{"A", "M", "L", "R"}, {"", "", "", "role only"}, {"X", "MX", "LX", "RX"}};
    for (bool elementForm : {false, true}) {
        SCOPED_TRACE(elementForm ? "element" : "attribute");
        ScriptedPrompts prompts;
        ReaderSheets s;
        ReaderSheets::PutRows(s.cast, oldRows);
        s.options.append = true;
        // The two texts say the same: in the element form a divider is an ordinary row whose role
        // is the word Divider.
        const QString text = elementForm
            ? QStringLiteral("<ActorInformation><Actor><FirstName>N1</FirstName></Actor>"
                             "<Actor><FirstName>Cap</FirstName><Role>Divider</Role></Actor>")
            : CastAttribute(QStringLiteral("<Actor FirstName=\"N1\"/><Divider Caption=\"Cap\"/>"));
        EXPECT_EQ(s.Import(text), ImportResult::Imported);
        // N1 lands on the role-only row and Cap on the row of X. A cell skipped because its value
        // is empty would still show "role only", MX or LX here.
        EXPECT_EQ(s.Rows(s.cast, 4), Rows({{"A", "M", "L", "R"}, {"N1", "", "", ""}, {"Cap", "", "", "Divider"}}));
    }
}

TEST(ImportXml, RowsBeyondTheDataAreaAreNotWrittenAndReported)
{
    QString attributeRows, elementRows;
    // The kept row stands in row 4, so F1 goes to row 5 and Fn to row n + 4. F9996 fills row
    // 10000, the last one of the data area, and F9997 and F9998 find no place.
    for (int i = 1; i <= 9998; ++i) {
        attributeRows += QStringLiteral("<Actor FirstName=\"F%1\"/>").arg(i);
        elementRows += QStringLiteral("<Actor><FirstName>F%1</FirstName></Actor>").arg(i);
    }
    for (const QString& text : {CastAttribute(attributeRows), "<ActorInformation>" + elementRows}) {
        ScriptedPrompts prompts;
        prompts.answerMessage(Prompts::vbCancel);
        ReaderSheets s;
        ReaderSheets::PutRows(s.cast, {{"Kept", "", "", ""}});
        s.options.append = true;
        // The result is Failed although 9996 rows were written; they stay in the sheet, just like
        // the rows before a break.
        EXPECT_EQ(s.Import(text), ImportResult::Failed);
        EXPECT_EQ(ShownMessages(prompts), std::vector<ShownMessage>({InvalidDataBox}));
        EXPECT_EQ(s.cast.Value(4, 1), "Kept");
        EXPECT_EQ(s.cast.Value(10000, 1), "F9996");
        // The row below the data area must stay empty, so the surplus is dropped and not written
        // past the end.
        EXPECT_EQ(s.cast.Value(10001, 1), "");
        ExpectRestored(s);
    }
}
