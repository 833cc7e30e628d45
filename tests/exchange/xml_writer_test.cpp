/*
 * Runs the XML export on in-memory sheets and checks the text, the message boxes and the state the
 * sheets are left in. A test fills a cast or crew sheet from row 4 down, queues an OK for the
 * messages it expects and then exports; the queue has to exist first, because the export asks
 * while it runs. The export works on the sheets themselves, trimming cells, merging duplicates and
 * colouring cut roles, so the checks read the cells as well as the returned text. The passes for
 * trimming, cast merging and crew duplicates are also called directly, without an export around
 * them.
 */
#include "exchange/xml_writer.h"
#include "exchange_test_support.h"
#include "platform/grid_model.h"
#include "sheets/role_switch.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ImportExport;
using Grid::GridModel;

namespace {

const QString Tab = QStringLiteral("\t");

// Two sheets and the shared values the writer reads, as the main window holds them.
struct Lists {
    GridModel cast;
    GridModel crew;
    // Not empty at the start, so that an export which appended to the buffer instead of replacing
    // its content would fail the comparison of the texts.
    QString buffer = QStringLiteral("left over");
    // Both flags start as true, so a reset can be seen, and so can a reset of the wrong list.
    bool castChanged = true;
    bool crewChanged = true;
    // Goes along with the column order of the cast sheet: RoleSwitchSub sets it when it puts the
    // role first, and an export must leave it as it found it.
    bool roleSwitch = false;
    bool voiceHandling = false;

    // The target works on the members of this object, so changes to cells and flags can be checked
    // here after the call. With default options the text is in the attribute form and blanks are
    // trimmed.
    QString Export(bool castView, ExportOptions options = {})
    {
        // The query reads voiceHandling when it is asked, so a test may set the member at any time
        // before the export.
        ExportTarget target{cast, crew, CrewRoles(), buffer, castChanged, crewChanged, roleSwitch, castView,
                            [this] { return voiceHandling; }};
        ExportXml(target, options);
        return buffer;
    }
};

ExportOptions Form(bool attribute)
{
    ExportOptions options;
    options.profiler3Mode = attribute;
    return options;
}

// Whether an attribute-form text is well-formed XML.
bool Parses(const QString& text)
{
    QXmlStreamReader reader(text);
    // The reader also counts as being at its end once it has met an error, so the loop stops on
    // malformed text too, and only hasError tells the two apart.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// One sheet, one form and the file with the exact bytes to expect. The flag cast decides both
// which sheet the fixture is loaded into and which list is exported.
struct GoldenCase {
    const char* name;
    const char* fixture;
    bool cast;
    bool attribute;
    const char* expected;
    std::vector<ShownMessage> messages;
};

// Both forms of a list share their messages. The element form's merge must therefore have nothing
// to report for the cast fixture.
std::vector<GoldenCase> GoldenCases()
{
    // The long role has 41 characters, one more than the limit of 40, and is reported in full
    // rather than as cut.
    const std::vector<ShownMessage> castMessages = {
        Expected("CharacterNotFound", Tab),
        Expected("ShortenRole", "Captain of the Guard at the Western Gates", "Long Role"),
    };
    // MissingCredit names the person in escaped form, as in the XML text, while InvalidCreditType
    // gives the subtype with its bare ampersand.
    const std::vector<ShownMessage> crewMessages = {
        Expected("MissingCredit", "Zo&#235; D&apos;Arcy"),
        Expected("InvalidCreditType", "Ben Burtt", "Sound & Music"),
        Expected("MissingCredit", "John T. Williams"),
    };
    return {
        {"CastAttribute", "cast.json", true, true, "cast_attribute.xml", castMessages},
        {"CastElement", "cast.json", true, false, "cast_element.xml", castMessages},
        {"CrewAttribute", "crew.json", false, true, "crew_attribute.xml", crewMessages},
        {"CrewElement", "crew.json", false, false, "crew_element.xml", crewMessages},
        {"EmptyCastAttribute", "empty.json", true, true, "empty_cast_attribute.xml", {}},
        {"EmptyCastElement", "empty.json", true, false, "empty_cast_element.xml", {}},
        {"EmptyCrewAttribute", "empty.json", false, true, "empty_crew_attribute.xml", {}},
        {"EmptyCrewElement", "empty.json", false, false, "empty_crew_element.xml", {}},
    };
}

} // namespace

// Every list in every form, byte for byte against the hand-written texts, with its messages in order;
// a cast sheet in role-first order gives the same text and is back in that order afterwards.
TEST(ExportXml, WritesTheExpectedTextInBothOrdersOfTheCastSheet)
{
    for (const GoldenCase& c : GoldenCases()) {
        for (bool roleFirst : {false, true}) {
            // Only the cast sheet has a role-first order, so a crew case runs once.
            if (roleFirst && !c.cast)
                continue;
            SCOPED_TRACE(std::string(c.name) + (roleFirst ? " role first" : " name first"));
            Lists lists;
            LoadSheet(c.cast ? lists.cast : lists.crew, QString::fromUtf8(c.fixture));
            // The switch has to follow the loading, since the fixture holds its columns in
            // name-first order.
            if (roleFirst)
                Sheets::RoleSwitchSub(lists.cast, lists.roleSwitch, true, QString(), false);
            ScriptedPrompts prompts;
            AnswerOk(prompts, int(c.messages.size()));

            const QString text = lists.Export(c.cast, Form(c.attribute));

            // Comparing bytes makes line ends and the encoding part of the check.
            EXPECT_EQ(text.toUtf8(), FixtureBytes(QString::fromUtf8(c.expected)));
            EXPECT_EQ(ShownMessages(prompts), c.messages);
            if (c.attribute) {
                EXPECT_TRUE(Parses(text));
            }
            // In the crew cases the cast sheet is empty and counts as name first, so the same
            // check holds there.
            EXPECT_EQ(Sheets::IsRoleFirstOrder(lists.cast), roleFirst);
            EXPECT_EQ(lists.roleSwitch, roleFirst);
            EXPECT_TRUE(lists.cast.ScreenUpdating());
        }
    }
}

TEST(ExportXml, TidiesTheCastSheetAndMarksACutRoleRedWhereTheRoleStands)
{
    for (bool roleFirst : {false, true}) {
        SCOPED_TRACE(roleFirst ? "role first" : "name first");
        Lists lists;
        LoadSheet(lists.cast, QStringLiteral("cast.json"));
        if (roleFirst)
            Sheets::RoleSwitchSub(lists.cast, lists.roleSwitch, true, QString(), false);
        ScriptedPrompts prompts;
        // For the tab and for the role that is too long, the two messages this fixture gives in
        // the cast list.
        AnswerOk(prompts, 2);
        lists.Export(true);

        // With the role first it stands in column 1 and the names move one column to the right, so
        // the first name is in column 2 instead of 1.
        const int role = roleFirst ? 1 : 4;
        const int first = roleFirst ? 2 : 1;
        EXPECT_EQ(lists.cast.Value(5, role), "Sally & Sue");  // trimmed
        EXPECT_EQ(lists.cast.Value(8, role), "Captain of the Guard at the Western Gates");  // cut only in the text
        EXPECT_EQ(lists.cast.FontColorRgb(8, role), 255);
        // The colour must be on the role alone. A colour set before the columns were put back in
        // order, and not moved with them, would turn up on a name.
        for (int column = 1; column <= 4; ++column) {
            if (column != role) {
                EXPECT_EQ(lists.cast.FontColorRgb(8, column), 0) << column;
            }
        }
        EXPECT_EQ(lists.cast.Value(7, first), "Tab\tName");  // only blanks are trimmed
        EXPECT_EQ(lists.cast.Value(14, first), "Below");     // below the list end: untouched
    }
}

TEST(ExportXml, ClearsTheWrittenListsFlagOnlyWhenNoWarningAfterExportIsTicked)
{
    for (bool resets : {true, false}) {
        for (bool castView : {true, false}) {
            SCOPED_TRACE(std::string(resets ? "resets" : "keeps") + (castView ? " cast" : " crew"));
            Lists lists;
            lists.cast.SetValue(4, 1, QStringLiteral("  Padded  "));
            lists.crew.SetValue(4, 1, QStringLiteral("  Padded  "));
            // A subtype the export accepts without a message; no answers are queued in this test.
            lists.crew.SetValue(4, 4, QStringLiteral("Director"));
            ExportOptions options;
            options.exportResetsFlag = resets;
            lists.Export(castView, options);
            // With resets on and the cast exported, castChanged becomes false and crewChanged
            // stays true; for the crew it is the other way round. With resets off both stay true.
            EXPECT_EQ(lists.castChanged, !(resets && castView));
            EXPECT_EQ(lists.crewChanged, !(resets && !castView));
            // The trimming does not depend on the flag option, so the exported sheet is tidied in
            // all four runs.
            EXPECT_EQ((castView ? lists.cast : lists.crew).Value(4, 1), "Padded");
        }
    }
}

TEST(ExportXml, LeavesBlanksAloneWhenRemoveSpacesIsOff)
{
    Lists lists;
    lists.cast.SetValue(4, 1, QStringLiteral("Ann "));
    lists.cast.SetValue(4, 4, QStringLiteral(" Nurse"));
    ExportOptions options;
    options.removeSpaces = false;
    const QString text = lists.Export(true, options);
    EXPECT_TRUE(text.contains(QStringLiteral("FirstName=\"Ann \"")));
    EXPECT_TRUE(text.contains(QStringLiteral("Role=\" Nurse\"")));
    EXPECT_EQ(lists.cast.Value(4, 1), "Ann ");
}

TEST(ExportXml, RestoresTheOrderAndScreenUpdatingWhenAStepFails)
{
    // A message box that fails stands for any step that does not return normally.
    class ThrowingPrompts : public Prompts::Backend {
    public:
        // Installs itself for its own lifetime, and the destructor takes it out again, so no later
        // test can meet the throwing box.
        ThrowingPrompts() { Prompts::setBackend(this); }
        ~ThrowingPrompts() override { Prompts::setBackend(nullptr); }
        int messageBox(const QString&, int, const QString&) override { throw std::runtime_error("box failed"); }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
        std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest&) override { return {}; }
        std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest&) override { return {}; }
        QAction* popupMenu(QMenu&, const QPoint&) override { return nullptr; }
        int runModal(QDialog&) override { return 0; }
    };
    Lists lists;
    LoadSheet(lists.cast, QStringLiteral("cast.json"));
    // Starting role first gives the export an order to restore; a sheet that was name first from
    // the start would pass without any restoring.
    Sheets::RoleSwitchSub(lists.cast, lists.roleSwitch, true, QString(), false);
    const QString roleOfRow6 = lists.cast.Value(6, 1);
    {
        // The fixture gives messages, so the export reaches a box and fails there. The exception
        // must come through to the caller and not be swallowed by the clean-up.
        ThrowingPrompts prompts;
        EXPECT_THROW(lists.Export(true), std::runtime_error);
    }
    EXPECT_TRUE(Sheets::IsRoleFirstOrder(lists.cast));
    EXPECT_TRUE(lists.roleSwitch);
    EXPECT_TRUE(lists.cast.ScreenUpdating());
    // The order test and the flag could be right while the cells were not moved back, so one role
    // is looked up in column 1 as well.
    EXPECT_EQ(lists.cast.Value(6, 1), roleOfRow6);
}

TEST(ExportXml, RolesAtTheLimit)
{
    struct Case {
        QString role;
        // The value as it stands in the XML, after escaping.
        QString written;
        // A cut role gives one message and turns its cell red; a role that only loses a marker
        // gives neither.
        bool reported;
    };
    const QString forty = QStringLiteral("Voice of the Great and Powerful Wizard O");
    // The limit applies to the role without its marker and before escaping. The role ending in Co.
    // has exactly 40 characters and is written whole, though the escaped ampersand makes it 44 in
    // the text. The marker is matched by case, so (Voice) is ordinary text.
    const std::vector<Case> cases = {
        {forty + " (voice)", forty, false},
        {forty + "  (uncredited)", forty, false},
        {forty + "x", forty, true},
        {QStringLiteral("Voice of the Great and Powerful Oz & Co."), "Voice of the Great and Powerful Oz &amp; Co.",
         false},
        // The cut may end in a blank, which goes with the trailing blanks.
        {QStringLiteral("Voice of the Great and Powerful Wizard  Oz"), "Voice of the Great and Powerful Wizard", true},
        // A character of two units (U+1F3AD) across the cut goes whole; one before it stays whole.
        {QString(39, u'x') + QStringLiteral("\U0001F3AD"), QString(39, u'x'), true},
        {QString(38, u'x') + QStringLiteral("\U0001F3ADy"), QString(38, u'x') + QStringLiteral("\U0001F3AD"), true},
        {QStringLiteral("(voice)"), "", false},
        {QStringLiteral("Nurse (Voice)"), "Nurse (Voice)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.toStdString());
        Lists lists;
        lists.cast.SetValue(4, 1, QStringLiteral("Ann"));
        lists.cast.SetValue(4, 4, c.role);
        ScriptedPrompts prompts;
        AnswerOk(prompts, c.reported ? 1 : 0);
        ExportOptions options;
        // Trimming is off so that the role reaches the cut as typed and the cell can be compared
        // with it afterwards.
        options.removeSpaces = false;
        const QString text = lists.Export(true, options);
        // Both quotes are part of the search, so a role that was cut too late or too early does
        // not match.
        EXPECT_TRUE(text.contains(QStringLiteral(" Role=\"") + c.written + "\" ")) << text.toStdString();
        EXPECT_EQ(ShownMessages(prompts).size(), c.reported ? 1u : 0u);
        EXPECT_EQ(lists.cast.FontColorRgb(4, 4), c.reported ? 255 : 0);
        EXPECT_EQ(lists.cast.Value(4, 4), c.role);
    }
}

TEST(ExportXml, ListEndsAtTheFirstRowWithoutNames)
{
    Lists lists;
    lists.cast.SetValue(4, 3, QStringLiteral("Cher"));  // a last name alone still counts
    // Row 5 has a role but no name, which ends the list there; the name in row 6 is then out of
    // reach.
    lists.cast.SetValue(5, 4, QStringLiteral("Role without a name"));
    lists.cast.SetValue(6, 1, QStringLiteral("Hidden"));
    const QString text = lists.Export(true);
    EXPECT_TRUE(text.contains(QStringLiteral("LastName=\"Cher\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("Role without a name")));
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden")));
}

TEST(ExportXml, ACrewSubtypeOutsideTheTableStillGivesReadableXml)
{
    Lists lists;
    lists.crew.SetValue(4, 1, QStringLiteral("Ann"));
    // Not a known subtype, so the type stays empty and a message follows. The subtype is written
    // all the same, and its quotes and angle brackets must be escaped or the attribute would end
    // early.
    lists.crew.SetValue(4, 4, QStringLiteral("Director \"2nd <Unit>\""));
    ScriptedPrompts prompts;
    AnswerOk(prompts, 1);
    const QString text = lists.Export(false);
    EXPECT_TRUE(
        text.contains(QStringLiteral("CreditType=\"\" CreditSubtype=\"Director &quot;2nd &lt;Unit&gt;&quot;\"")));
    EXPECT_TRUE(Parses(text));
    EXPECT_EQ(ShownMessages(prompts),
              std::vector<ShownMessage>{Expected("InvalidCreditType", "Ann ", "Director \"2nd <Unit>\"")});
}

TEST(TrimSheetSpaces, TrimsBlanksOfColumnsAToDUpToTheFirstEmptyFirstName)
{
    GridModel sheet;
    const std::vector<QStringList> rows = {
        {"  Ann ", " ", "   ", " Nurse  ", " kept E "},
        {"'t Hooft ", "\tTab ", "Plain", "=Sum ", ""},
        {"", " No first ", "", "", ""},
        {" Below ", "", "", "", ""},
    };
    sheet.PutBlock(4, 1, rows);
    // Row 6 has an empty first name and stops the pass, so its middle name and row 7 keep their
    // blanks. In row 5 only blanks go: the tab, the leading apostrophe and the equals sign stay.
    TrimSheetSpaces(sheet);
    EXPECT_EQ(RowCells(sheet, 4), (QStringList{"Ann", "", "", "Nurse"}));
    EXPECT_EQ(sheet.Value(4, 5), " kept E ");
    EXPECT_EQ(RowCells(sheet, 5), (QStringList{"'t Hooft", "\tTab", "Plain", "=Sum"}));
    EXPECT_EQ(sheet.Value(6, 2), " No first ");
    EXPECT_EQ(sheet.Value(7, 1), " Below ");
}

namespace {

struct MergeCase {
    const char* name;
    std::vector<QStringList> rows;
    bool voiceHandling;
    std::vector<QStringList> after;
    std::vector<ShownMessage> messages;
};

} // namespace

TEST(DuplicateMerge, MergesEachPersonsRowsIntoTheFirstOne)
{
    // A merge is silent if the duplicate adds nothing and the role has a single part, as with
    // Nurse and Nurse; A/B with B is reported though it stays A/B. With voice handling the markers
    // are taken off first, with or without a blank before them: Fox (voice) and Owl(voice) become
    // Fox/Owl, and one marker is put at the end. An empty role becomes the bare marker, without a
    // message if nothing was merged. Dividers get no marker.
    const std::vector<MergeCase> cases = {
        {"parts in the order they first appear",
         {{"Ann", "", "Lee", "A/B"}, {"Bob", "", "Ray", "X"}, {"Ann", "", "Lee", "B/C"}},
         false,
         {{"Ann", "", "Lee", "A/B/C"}, {"Bob", "", "Ray", "X"}},
         {Expected("MergeRoles", "Ann Lee", "A/B/C")}},
        {"names compare exactly",
         {{"Ann", "", "Lee", "A"}, {"ann", "", "Lee", "B"}, {"Ann", "M", "Lee", "C"}},
         false,
         {{"Ann", "", "Lee", "A"}, {"ann", "", "Lee", "B"}, {"Ann", "M", "Lee", "C"}},
         {}},
        {"a one-part role that gains nothing: deleted silently",
         {{"Ann", "", "Lee", "Nurse"}, {"Ann", "", "Lee", "Nurse"}, {"Ann", "", "Lee", ""}},
         false,
         {{"Ann", "", "Lee", "Nurse"}},
         {}},
        {"a two-part role that gains nothing is still reported",
         {{"Ann", "", "Lee", "A/B"}, {"Ann", "", "Lee", "B"}},
         false,
         {{"Ann", "", "Lee", "A/B"}},
         {Expected("MergeRoles", "Ann Lee", "A/B")}},
        {"an empty first role takes the duplicate's",
         {{"Ann", "", "Lee", ""}, {"Ann", "", "Lee", "Nurse"}},
         false,
         {{"Ann", "", "Lee", "Nurse"}},
         {Expected("MergeRoles", "Ann Lee", "Nurse")}},
        {"a row without first name stops the search",
         {{"Ann", "", "Lee", "A"}, {"", "", "Solo", "S"}, {"Ann", "", "Lee", "B"}},
         false,
         {{"Ann", "", "Lee", "A"}, {"", "", "Solo", "S"}, {"Ann", "", "Lee", "B"}},
         {}},
        {"dividers with the same caption both stay",
         {{"Guest Stars", "", "", "Divider"}, {"Ann", "", "Lee", "A"}, {"Guest Stars", "", "", "Divider"},
          {"Ann", "", "Lee", "B"}},
         true,
         {{"Guest Stars", "", "", "Divider"}, {"Ann", "", "Lee", "A/B (voice)"}, {"Guest Stars", "", "", "Divider"}},
         {Expected("MergeRoles", "Ann Lee", "A/B (voice)")}},
        {"voice handling: every role ends in one (voice)",
         {{"Ann", "", "Lee", "Fox (voice)"}, {"Bob", "", "Ray", ""}, {"Ann", "", "Lee", "Owl(voice)"}},
         true,
         {{"Ann", "", "Lee", "Fox/Owl (voice)"}, {"Bob", "", "Ray", "(voice)"}},
         {Expected("MergeRoles", "Ann Lee", "Fox/Owl (voice)")}},
        {"without voice handling the markers are parts of the text",
         {{"Ann", "", "Lee", "Fox (voice)"}, {"Ann", "", "Lee", "Fox"}},
         false,
         {{"Ann", "", "Lee", "Fox (voice)/Fox"}},
         {Expected("MergeRoles", "Ann Lee", "Fox (voice)/Fox")}},
        {"a chain of duplicates, and a leading apostrophe stays",
         {{"'t", "", "Hooft", "'A"}, {"'t", "", "Hooft", "'B"}, {"'t", "", "Hooft", "'A/C"}, {"Zed", "", "", "Z"}},
         false,
         {{"'t", "", "Hooft", "'A/'B/C"}, {"Zed", "", "", "Z"}},
         {Expected("MergeRoles", "'t Hooft", "'A/'B/C")}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel cast;
        cast.PutBlock(4, 1, c.rows);
        ScriptedPrompts prompts;
        AnswerOk(prompts, int(c.messages.size()));
        DuplicateMerge(cast, c.voiceHandling);
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(RowCells(cast, int(4 + i)), c.after[i]) << "row " << 4 + i;
        EXPECT_EQ(RowCells(cast, int(4 + c.after.size())), (QStringList{"", "", "", ""}));
        EXPECT_EQ(ShownMessages(prompts), c.messages);
    }
}

TEST(DuplicateMerge, KeepsEveryPartWhenAPersonHasMoreThanAHundredAndOne)
{
    GridModel cast;
    std::vector<QStringList> rows;
    QStringList parts;
    // The 150 rows of Ann fill rows 4 to 153 and Bob follows in row 154. With 149 rows deleted he
    // must end up in row 5.
    for (int i = 1; i <= 150; ++i) {
        rows.push_back({"Ann", "", "Lee", QStringLiteral("Part %1").arg(i)});
        parts << QStringLiteral("Part %1").arg(i);
    }
    rows.push_back({"Bob", "", "Ray", "Last"});
    cast.PutBlock(4, 1, rows);
    ScriptedPrompts prompts;
    // One message for the person, not one for each row that is merged.
    AnswerOk(prompts, 1);
    DuplicateMerge(cast, false);
    EXPECT_EQ(cast.Value(4, 4), parts.join(u'/'));
    EXPECT_EQ(RowCells(cast, 5), (QStringList{"Bob", "", "Ray", "Last"}));
    EXPECT_EQ(cast.Value(6, 1), "");
}

TEST(ExportXml, MergesOnlyInTheElementForm)
{
    for (bool attribute : {true, false}) {
        SCOPED_TRACE(attribute ? "attribute" : "element");
        Lists lists;
        lists.cast.PutBlock(4, 1, {{"Ann", "", "Lee", "A/B"}, {"Ann", "", "Lee", "B/C"}});
        ScriptedPrompts prompts;
        AnswerOk(prompts, attribute ? 0 : 1);
        const QString text = lists.Export(true, Form(attribute));
        // In the attribute form a blank follows the tag name, in the element form the tag closes
        // at once, so the two need different search texts.
        EXPECT_EQ(text.count(attribute ? QStringLiteral("<Actor ") : QStringLiteral("<Actor>")), attribute ? 2 : 1);
        // The merge changes the sheet and not just the text: row 5 is gone from it after an
        // element export.
        EXPECT_EQ(lists.cast.Value(5, 1), attribute ? "Ann" : "");
        EXPECT_EQ(lists.cast.Value(4, 4), attribute ? "A/B" : "A/B/C");
    }
}

TEST(ExportXml, VoiceHandlingFollowsTheBatchWindowQuery)
{
    for (bool voice : {false, true}) {
        Lists lists;
        lists.voiceHandling = voice;
        lists.cast.PutBlock(4, 1, {{"Ann", "", "Lee", "Fox"}, {"Bob", "", "Ray", ""}});
        const QString text = lists.Export(true, Form(false));
        // The same text either way: the marker that voice handling adds to the cell is left out of
        // the role element.
        EXPECT_EQ(text.contains(QStringLiteral("<Role>Fox</Role>")), true) << voice;
        EXPECT_EQ(lists.cast.Value(4, 4), voice ? "Fox (voice)" : "Fox");
        EXPECT_EQ(lists.cast.Value(5, 4), voice ? "(voice)" : "");
    }
}

TEST(CrewDuplicatePass, DeletesRepeatedRowsOfAStretchButNoDivider)
{
    GridModel crew;
    // Row 6 repeats row 4 and goes, although column E differs: names and subtype decide. Writer is
    // another subtype and stays. The second Music divider stays too. The row with the last name
    // Gap has no first name and ends the stretch, so the Director row below it is not compared
    // with row 4.
    crew.PutBlock(4, 1, {{"Ann", "", "Lee", "Director", "Regisseur"},
                         {"Music", "", "", "Divider"},
                         {"Ann", "", "Lee", "Director", "other E"},
                         {"Ann", "", "Lee", "Writer"},
                         {"Music", "", "", "Divider"},
                         {"", "", "Gap", "Composer"},
                         {"Ann", "", "Lee", "Director"}});
    CrewDuplicatePass(crew);
    EXPECT_EQ(RowCells(crew, 4), (QStringList{"Ann", "", "Lee", "Director"}));
    EXPECT_EQ(RowCells(crew, 5), (QStringList{"Music", "", "", "Divider"}));
    EXPECT_EQ(RowCells(crew, 6), (QStringList{"Ann", "", "Lee", "Writer"}));
    EXPECT_EQ(RowCells(crew, 7), (QStringList{"Music", "", "", "Divider"}));
    EXPECT_EQ(RowCells(crew, 8), (QStringList{"", "", "Gap", "Composer"}));
    EXPECT_EQ(RowCells(crew, 9), (QStringList{"Ann", "", "Lee", "Director"}));
    EXPECT_EQ(crew.Value(10, 1), "");
}

// Trimming reaches down to the first row whose first name is empty before its own trim, which may lie
// below the row that ends the written list.
TEST(ExportXml, TrimsDownToTheFirstEmptyFirstNameAlsoPastTheListsEnd)
{
    for (bool attribute : {true, false}) {
        for (bool castView : {true, false}) {
            SCOPED_TRACE(std::string(attribute ? "attribute" : "element") + (castView ? " cast" : " crew"));
            Lists lists;
            GridModel& sheet = castView ? lists.cast : lists.crew;
            // The blanks in row 5 are not yet empty when the trimming gets there, so it goes on to
            // Bob in row 6 and stops at row 7. Once trimmed, row 5 has no names and ends the list,
            // so Bob is tidied in the sheet but not written.
            sheet.PutBlock(4, 1, {{"Ann ", "", "Lee", "Director "}, {"  ", "", "", ""}, {" Bob", " ", "", " Writer"},
                                  {"", "", "Cy ", ""}, {" Dee", "", "", ""}});
            // No answers are queued: neither list may bring up a message for these rows.
            ScriptedPrompts prompts;
            const QString text = lists.Export(castView, Form(attribute));
            EXPECT_EQ(RowCells(sheet, 4), (QStringList{"Ann", "", "Lee", "Director"}));
            EXPECT_EQ(RowCells(sheet, 5), (QStringList{"", "", "", ""}));
            EXPECT_EQ(RowCells(sheet, 6), (QStringList{"Bob", "", "", "Writer"}));
            EXPECT_EQ(RowCells(sheet, 7), (QStringList{"", "", "Cy ", ""}));
            EXPECT_EQ(sheet.Value(8, 1), " Dee");
            EXPECT_FALSE(text.contains(QStringLiteral("Bob")));
        }
    }
}
