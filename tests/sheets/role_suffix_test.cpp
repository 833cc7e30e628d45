// The role suffix tools on the cast sheet, without a window: the marker appended once, in either column
// order, only to list rows that hold an actor.
#include "languages/print_qstring.h"
#include "platform/grid_model.h"
#include "sheets/role_suffix.h"
#include "sheets/sheet_model.h"

#include <gtest/gtest.h>

namespace {

using Grid::Range;
using Sheets::RoleSuffix;

// One list row of the cast. The middle name is left out, so that column stays empty in these
// tests.
struct Row {
    const char* first;
    const char* last;
    const char* role;
};

// Rows 4 to 10: roles with and without markers, a divider, a row without a name and an actor after it.
const Row kRows[] = {
    {"Ann", "Lee", "Bob"},
    {"Cy", "Moe", "Bob (voice)"},
    {"Di", "Ng", "Bob (Voice)"},
    {"Ed", "Oz", ""},
    {"Part One", "", "Divider"},
    {"", "", ""},
    {"Fay", "Po", "'Crazy' Joe (uncredited)"},
};

// The columns come from CastColumnsOf, so the same people land in the right places in either
// order. The heading in row 3 is there to show later that the tools leave it alone.
void FillCast(Grid::GridModel& cast, Sheets::CastColumnOrder order)
{
    const Sheets::CastColumns columns = Sheets::CastColumnsOf(order);
    cast.SetValue(3, columns.role, QStringLiteral("Role"));
    int row = 4;
    for (const Row& r : kRows) {
        cast.SetValue(row, columns.firstName, QString::fromLatin1(r.first));
        cast.SetValue(row, columns.lastName, QString::fromLatin1(r.last));
        cast.SetValue(row, columns.role, QString::fromLatin1(r.role));
        ++row;
    }
}

// Reads the role of rows 4 to 10, one entry for each element of kRows. Adding a row there means
// changing this range and the expected lists too.
QStringList Roles(const Grid::GridModel& cast, Sheets::CastColumnOrder order)
{
    QStringList roles;
    for (int row = 4; row <= 10; ++row)
        roles << cast.Value(row, Sheets::CastColumnsOf(order).role);
    return roles;
}

} // namespace

TEST(RoleSuffix, EachMarkerIsAppendedOnceToTheActorsOfTheSelection)
{
    struct Case {
        RoleSuffix suffix;
        QStringList roles;  // rows 4 to 10 afterwards
    };
    const QString divider = QStringLiteral("Divider");
    const QString joe = QStringLiteral("'Crazy' Joe (uncredited)");
    // The search for an existing marker respects case: "Bob (voice)" stays as it is, but "Bob
    // (Voice)" gets a second marker. An actor with an empty role ends up with the marker alone,
    // its leading blank included. The Divider row has a first name but no last name and is left
    // untouched, as is the row without any name.
    const Case cases[] = {
        {RoleSuffix::Voice, {"Bob (voice)", "Bob (voice)", "Bob (Voice) (voice)", " (voice)", divider, "", joe + " (voice)"}},
        {RoleSuffix::Uncredited,
         {"Bob (uncredited)", "Bob (voice) (uncredited)", "Bob (Voice) (uncredited)", " (uncredited)", divider, "", joe}},
        {RoleSuffix::Puppeteer,
         {"Bob (puppeteer)", "Bob (voice) (puppeteer)", "Bob (Voice) (puppeteer)", " (puppeteer)", divider, "",
          joe + " (puppeteer)"}},
        {RoleSuffix::VoiceGerman,
         {"Bob (dt. Stimme)", "Bob (voice) (dt. Stimme)", "Bob (Voice) (dt. Stimme)", " (dt. Stimme)", divider, "",
          joe + " (dt. Stimme)"}},
        {RoleSuffix::VoiceDutch,
         {"Bob (stem)", "Bob (voice) (stem)", "Bob (Voice) (stem)", " (stem)", divider, "", joe + " (stem)"}},
        {RoleSuffix::VoicePortuguese,
         {"Bob (dobragem)", "Bob (voice) (dobragem)", "Bob (Voice) (dobragem)", " (dobragem)", divider, "",
          joe + " (dobragem)"}},
        {RoleSuffix::VoiceBrazilPortuguese,
         {"Bob (double)", "Bob (voice) (double)", "Bob (Voice) (double)", " (double)", divider, "", joe + " (double)"}},
    };
    for (Sheets::CastColumnOrder order : {Sheets::NameFirstOrder, Sheets::RoleFirstOrder}) {
        for (const Case& c : cases) {
            // Two texts are needed: the one searched for and the one added. The added one begins
            // with a blank.
            const Sheets::RoleSuffixText text = Sheets::TextOf(c.suffix);
            SCOPED_TRACE(text.appended.toString().toStdString() + (order == Sheets::RoleFirstOrder ? " role first" : ""));
            Grid::GridModel cast;
            FillCast(cast, order);
            // Every cell of rows 2 to 10, so rows are visited once per selected cell.
            const int visited = Sheets::AppendRoleSuffix(cast, Range::Block(2, 1, 10, 4), order,
                                                         text.contained.toString(), text.appended.toString());
            EXPECT_EQ(Roles(cast, order), c.roles);
            // The block covers 9 rows of 4 cells, 36 in all, yet the result is 5: it counts the
            // rows with an actor, Ann, Cy, Di, Ed and Fay. Cy is counted for the voice marker as
            // well, although his role already holds it and does not change.
            EXPECT_EQ(visited, 5);
            EXPECT_EQ(cast.Value(3, Sheets::CastColumnsOf(order).role), QStringLiteral("Role"));
        }
    }
}

TEST(RoleSuffix, AWholeColumnSelectionWritesNoEmptyRow)
{
    for (Sheets::CastColumnOrder order : {Sheets::NameFirstOrder, Sheets::RoleFirstOrder}) {
        Grid::GridModel cast;
        FillCast(cast, order);
        const int role = Sheets::CastColumnsOf(order).role;
        // Runs from row 1 to the last row of the sheet, so it takes in the title block, the
        // heading and the thousands of unused rows below the list.
        const Range column = Range::Block(1, role, cast.RowCount(), role);
        EXPECT_EQ(Sheets::SetRoleText(cast, column, order, QStringLiteral("Himself")), 5);
        // Runs after SetRoleText, so each actor's role is "Himself" by now and gains exactly one
        // marker. The old texts, Ed's empty role included, are gone.
        EXPECT_EQ(Sheets::AppendRoleSuffix(cast, column, order, QStringLiteral("(voice)"), QStringLiteral(" (voice)")), 5);
        const QStringList expected = {"Himself (voice)", "Himself (voice)", "Himself (voice)", "Himself (voice)",
                                      "Divider", "", "Himself (voice)"};
        EXPECT_EQ(Roles(cast, order), expected) << order;
        // ASSERT stops at the first row that was written to, where EXPECT would report every row
        // down to the end of the sheet.
        for (int row = 11; row <= cast.RowCount(); ++row)
            ASSERT_EQ(cast.Value(row, role), QString()) << row;
        EXPECT_EQ(cast.Value(3, role), QStringLiteral("Role"));
    }
}

TEST(RoleSuffix, TheTitleBlockAloneAndAnEmptyCustomSuffixChangeNothing)
{
    Grid::GridModel cast;
    FillCast(cast, Sheets::NameFirstOrder);
    const QStringList before = Roles(cast, Sheets::NameFirstOrder);
    // Rows 1 to 3 lie above the list, so both tools return 0 even though the heading row holds
    // text in the role column.
    EXPECT_EQ(Sheets::AppendRoleSuffix(cast, Range::Block(1, 1, 3, 4), Sheets::NameFirstOrder, "(voice)", " (voice)"), 0);
    EXPECT_EQ(Sheets::SetRoleText(cast, Range::Block(1, 1, 3, 4), Sheets::NameFirstOrder, "Herself"), 0);
    // An empty suffix counts as contained: the rows are visited, nothing is appended.
    EXPECT_EQ(Sheets::AppendRoleSuffix(cast, Range::Block(4, 1, 10, 1), Sheets::NameFirstOrder, QString(), QString()), 5);
    EXPECT_EQ(Roles(cast, Sheets::NameFirstOrder), before);
    // Column 4 is the role column in name-first order, so this is the heading that both calls on
    // the title block had in their selection.
    EXPECT_EQ(cast.Value(3, 4), QStringLiteral("Role"));
}

// The language name must match exactly: "german" gives no suffix. English and an empty name give
// none either, so a caller has to handle the empty result.
TEST(RoleSuffix, TheLocalizedVoiceFollowsTheInterfaceLanguage)
{
    EXPECT_EQ(Sheets::LocalVoiceSuffix(u"German"), RoleSuffix::VoiceGerman);
    EXPECT_EQ(Sheets::LocalVoiceSuffix(u"Dutch"), RoleSuffix::VoiceDutch);
    EXPECT_EQ(Sheets::LocalVoiceSuffix(u"Portuguese"), RoleSuffix::VoicePortuguese);
    EXPECT_EQ(Sheets::LocalVoiceSuffix(u"BrazilPortuguese"), RoleSuffix::VoiceBrazilPortuguese);
    for (const char16_t* none : {u"English", u"german", u""})
        EXPECT_EQ(Sheets::LocalVoiceSuffix(none), std::nullopt);
}
