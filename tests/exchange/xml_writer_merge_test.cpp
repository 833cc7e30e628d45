// The element form's duplicate merge on awkward inputs: empty parts, repeated parts, names in other
// columns, dividers among the people, stretches, and a merged role that the writer then cuts.
#include "exchange/xml_writer.h"
#include "exchange_test_support.h"
#include "platform/grid_model.h"

#include <gtest/gtest.h>

using namespace ImportExport;
using Grid::GridModel;

namespace {

// One run of the merge: rows are put on an empty sheet from row 4 down, in the order first name,
// middle name, last name, role. The rows in after must then stand from row 4 down, with nothing
// directly below them.
struct AwkwardMerge {
    const char* name;
    std::vector<QStringList> rows;
    bool voiceHandling;
    std::vector<QStringList> after;
    // In the order the boxes must appear. The name in a message is the first name and a blank, the
    // middle name and a blank if there is one, then the last name. A person without a last name
    // therefore ends in a blank: Ann with the middle name Lee gives "Ann Lee ".
    std::vector<ShownMessage> messages;
};

} // namespace

TEST(DuplicateMerge, AwkwardInputs)
{
    // In the first case rows one and five hold the same names, yet both stay: the third row has no
    // first name and so splits the list into two stretches. Among the empty parts, /A already has
    // an empty part, so B//C adds only B and C, and without the leading slash A/B/C remains. D//E
    // gains nothing from D/ but is still reported, while /X and / lose their slash silently, as
    // those people have no second row. A role of Divider keeps a row out of the merge even under a
    // person's names.
    const std::vector<AwkwardMerge> cases = {
        {"the same names in other columns are other people",
         {{"Ann", "", "Lee", "A"}, {"Ann", "Lee", "", "B"}, {"", "Ann", "Lee", "C"}, {"Lee", "", "Ann", "D"},
          {"Ann", "", "Lee", "E"}},
         false,
         {{"Ann", "", "Lee", "A"}, {"Ann", "Lee", "", "B"}, {"", "Ann", "Lee", "C"}, {"Lee", "", "Ann", "D"},
          {"Ann", "", "Lee", "E"}},
         {}},
        {"each stretch merges on its own",
         {{"Ann", "Lee", "", "A"}, {"Ann", "Lee", "", "B"}, {"", "", "Gap", ""}, {"Ann", "Lee", "", "C"},
          {"Ann", "Lee", "", "D"}},
         false,
         {{"Ann", "Lee", "", "A/B"}, {"", "", "Gap", ""}, {"Ann", "Lee", "", "C/D"}},
         {Expected("MergeRoles", "Ann Lee ", "A/B"), Expected("MergeRoles", "Ann Lee ", "C/D")}},
        {"empty parts: leading ones go, later ones stay, an empty part is added once",
         {{"Ann", "", "Lee", "/A"}, {"Dee", "", "", "D//E"}, {"Ann", "", "Lee", "B//C"}, {"Dee", "", "", "D/"},
          {"Bob", "", "", "/X"}, {"Cy", "", "", "/"}},
         false,
         {{"Ann", "", "Lee", "A/B/C"}, {"Dee", "", "", "D//E"}, {"Bob", "", "", "X"}, {"Cy", "", "", ""}},
         {Expected("MergeRoles", "Ann Lee", "A/B/C"), Expected("MergeRoles", "Dee ", "D//E")}},
        {"the first row's repeated parts stay, a duplicate's are added once",
         {{"Ann", "", "Lee", "A/A"}, {"Ann", "", "Lee", "B/B/A"}},
         false,
         {{"Ann", "", "Lee", "A/A/B"}},
         {Expected("MergeRoles", "Ann Lee", "A/A/B")}},
        {"a duplicate without role changes nothing and is not reported",
         {{"Ann", "", "Lee", "A/B"}, {"Ann", "", "Lee", ""}},
         false,
         {{"Ann", "", "Lee", "A/B"}},
         {}},
        {"a divider between duplicates, and a person named like the divider",
         {{"Guests", "", "", "Divider"}, {"Ann", "", "Lee", "A"}, {"Guests", "", "", "Host"},
          {"Ann", "", "Lee", "Divider"}, {"Guests", "", "", "Divider"}, {"Ann", "", "Lee", "B"},
          {"Guests", "", "", "Judge"}},
         false,
         {{"Guests", "", "", "Divider"}, {"Ann", "", "Lee", "A/B"}, {"Guests", "", "", "Host/Judge"},
          {"Ann", "", "Lee", "Divider"}, {"Guests", "", "", "Divider"}},
         {Expected("MergeRoles", "Ann Lee", "A/B"), Expected("MergeRoles", "Guests ", "Host/Judge")}},
        {"people interleaved, messages in the order of their first rows",
         {{"Bob", "", "", "X"}, {"Ann", "", "", "A"}, {"Bob", "", "", "Y"}, {"Ann", "", "", "B"},
          {"Bob", "", "", "Z"}},
         false,
         {{"Bob", "", "", "X/Y/Z"}, {"Ann", "", "", "A/B"}},
         {Expected("MergeRoles", "Bob ", "X/Y/Z"), Expected("MergeRoles", "Ann ", "A/B")}},
        {"voice handling: markers inside parts, and a voice-only first role",
         {{"Ann", "", "Lee", "(voice)"}, {"Ann", "", "Lee", "Fox (voice)/Owl(voice)"}, {"Bob", "", "", "/Cat"}},
         true,
         {{"Ann", "", "Lee", "Fox/Owl (voice)"}, {"Bob", "", "", "Cat (voice)"}},
         {Expected("MergeRoles", "Ann Lee", "Fox/Owl (voice)")}},
        {"parts compare exactly",
         {{"Zoë", "", "Ä", "Nurse"}, {"Zoë", "", "Ä", "nurse"}, {"Zoë", "", "Ä", "Nurse "}},
         false,
         {{"Zoë", "", "Ä", "Nurse/nurse/Nurse "}},
         {Expected("MergeRoles", "Zoë Ä", "Nurse/nurse/Nurse ")}},
    };
    for (const AwkwardMerge& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel cast;
        cast.PutBlock(4, 1, c.rows);
        ScriptedPrompts prompts;
        // The answers must be queued before the merge runs, because the boxes come up while it
        // works.
        AnswerOk(prompts, int(c.messages.size()));
        DuplicateMerge(cast, c.voiceHandling);
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(RowCells(cast, int(4 + i)), c.after[i]) << "row " << 4 + i;
        // A duplicate whose parts were taken over but whose row was not deleted would show up
        // here, below the last expected row.
        EXPECT_EQ(RowCells(cast, int(4 + c.after.size())), (QStringList{"", "", "", ""}));
        EXPECT_EQ(ShownMessages(prompts), c.messages);
    }
}

// Deleted duplicates take their whole rows with them: the rows below move up with their formats, and
// rows below the list's end move up too but stay unwritten.
TEST(DuplicateMerge, DeletedRowsTakeTheirFormatsAndTheRowsBelowMoveUp)
{
    GridModel cast;
    // Rows 5 and 7 are the ones to go. Bob moves from 6 to 5, Cy from 8 to 6, the empty row from 9
    // to 7 and Below from 10 to 8.
    cast.PutBlock(4, 1,
                  {{"Ann", "", "Lee", "A"}, {"Ann", "", "Lee", "B"}, {"Bob", "", "", "X"}, {"Ann", "", "Lee", "C"},
                   {"Cy", "", "", "Y"}, {}, {"Below", "", "", "Z"}});
    // This colour sits on a row that is deleted and must vanish with it. The next two sit on Bob
    // and Cy and must be found one and two rows higher.
    cast.SetFontColor(Grid::Range::Cell(5, 4), 255);
    cast.SetFontColor(Grid::Range::Cell(6, 4), 16711680);
    cast.SetFontColor(Grid::Range::Cell(8, 4), 65280);
    ScriptedPrompts prompts;
    AnswerOk(prompts, 1);
    DuplicateMerge(cast, false);
    EXPECT_EQ(RowCells(cast, 4), (QStringList{"Ann", "", "Lee", "A/B/C"}));
    EXPECT_EQ(RowCells(cast, 5), (QStringList{"Bob", "", "", "X"}));
    EXPECT_EQ(RowCells(cast, 6), (QStringList{"Cy", "", "", "Y"}));
    EXPECT_EQ(RowCells(cast, 7), (QStringList{"", "", "", ""}));
    EXPECT_EQ(RowCells(cast, 8), (QStringList{"Below", "", "", "Z"}));
    EXPECT_EQ(cast.FontColorRgb(5, 4), 16711680);
    EXPECT_EQ(cast.FontColorRgb(6, 4), 65280);
    // The first row takes over the role parts of the deleted rows but not their colour.
    EXPECT_EQ(cast.FontColorRgb(4, 4), 0);
}

// A merged role past the limit: merged first, then cut in the text, reported in that order, and the
// merged cell keeps the whole role, red.
TEST(ExportXml, AMergedRolePastTheLimitIsMergedThenCut)
{
    GridModel cast, crew;
    QString buffer;
    bool castChanged = true, crewChanged = true, roleSwitch = false;
    const QString first = QStringLiteral("Captain of the Guard");  // 20
    const QString second = QStringLiteral("Keeper of the Key & Gates");  // 25
    cast.PutBlock(4, 1, {{"Ann", "", "O'Lee", first}, {"Ann", "", "O'Lee", second + " (voice)"}});
    ExportTarget target{cast, crew, CrewRoles(), buffer, castChanged, crewChanged, roleSwitch, true,
                        [] { return false; }};
    ExportOptions options;
    // Only the element form merges duplicates; in the attribute form both rows would be written as
    // they are.
    options.profiler3Mode = false;
    ScriptedPrompts prompts;
    AnswerOk(prompts, 2);
    ExportXml(target, options);

    const QString merged = first + "/" + second + " (voice)";
    // The marker comes off before the length is measured: 20 + 1 + 25 makes 46 characters, past
    // the limit of 40.
    const QString withoutMarker = first + "/" + second;
    // The merge reports the name as it stands in the sheet. The cut reports it with the apostrophe
    // already escaped, while its role is still unescaped and uncut.
    EXPECT_EQ(ShownMessages(prompts), (std::vector<ShownMessage>{Expected("MergeRoles", "Ann O'Lee", merged),
                                                                 Expected("ShortenRole", withoutMarker, "Ann O&apos;Lee")}));
    // The cut keeps 40 characters: the first role, the slash and 19 of the second role, which end
    // in the ampersand. It counts as one character because escaping comes after the cut.
    EXPECT_TRUE(buffer.contains(QStringLiteral("<Role>Captain of the Guard/Keeper of the Key &amp;</Role>")))
        << buffer.toStdString();
    EXPECT_EQ(cast.Value(4, 4), merged);
    EXPECT_EQ(cast.FontColorRgb(4, 4), 255);
    EXPECT_EQ(cast.Value(5, 1), "");
}
