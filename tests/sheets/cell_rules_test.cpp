// The typed-entry rules of the sheets, without a window.
#include "platform/grid_model.h"
#include "sheets/cell_rules.h"
#include "sheets/sheet_model.h"

#include "languages/print_qstring.h"

#include <gtest/gtest.h>

#include <optional>

using Grid::GridModel;
using Grid::Range;

namespace {

QString Chars(int n, const QString& start = QString())
{
    // n is the length of the whole text including start, so start must not be longer than n.
    return start + QString(n - start.size(), u'x');
}

} // namespace

TEST(CellRules, EntriesAreCutToTheLengthOfTheirCellAndTellTheirLimit)
{
    struct Case {
        const char* what;
        bool cast;
        bool roleFirst;
        bool profiler3;
        const char* cell;
        const char* divider;  // row 4's role cell, holding "Divider" before the entry
        QString typed;
        QString stored;
        // Empty where nothing had to be cut and there is no limit to tell.
        std::optional<int> told;
        bool plainFont;
    };
    // A role may hold 40 characters plus its suffixes: " (voice)" adds 8, which makes 48, and "
    // (uncredited)" adds 13 more, which makes 61. The limit told stays 40. The suffixes stand in
    // the middle of these texts, with the filling after them.
    const QString voice50 = Chars(50, QStringLiteral("Narrator (voice)"));
    const QString both62 = Chars(62, QStringLiteral("Guard (voice) (uncredited)"));
    // Which limit applies depends on the column order and, in the cast sheet, on whether the row's
    // role cell says "Divider". The emoji takes two UTF-16 units, so 24 + 2 = 26 is over the limit
    // of 25; a cut at 25 would split it, so 24 are kept. Trailing blanks go first: 25 characters
    // and 3 blanks fit without a limit being told.
    const Case cases[] = {
        {"name of 26", true, false, false, "C4", nullptr, Chars(26), Chars(25), 25, false},
        {"name of 25", true, false, false, "B4", nullptr, Chars(25), Chars(25), std::nullopt, false},
        {"role of 41", true, false, false, "D4", nullptr, Chars(41), Chars(40), 40, true},
        {"voice role keeps 48, told 40", true, false, false, "D4", nullptr, voice50, voice50.left(48), 40, true},
        {"both suffixes keep 61", true, false, false, "D4", nullptr, both62, both62.left(61), 40, true},
        {"name-first: E is a role", true, false, false, "E4", nullptr, Chars(41), Chars(40), 40, true},
        {"role-first: A is the role", true, true, false, "A4", nullptr, Chars(41), Chars(40), 40, true},
        {"role-first: E is free", true, true, false, "E4", nullptr, Chars(80), Chars(80), std::nullopt, false},
        {"divider caption of 41", true, false, false, "A4", "D4", Chars(41), Chars(40), 40, false},
        {"divider row's middle name", true, false, false, "B4", "D4", Chars(35), Chars(25), 25, false},
        {"role-first divider caption", true, true, false, "B4", "A4", Chars(35), Chars(35), std::nullopt, false},
        {"cast title", true, false, false, "B1", nullptr, Chars(80), Chars(65), 65, false},
        {"cast title, Profiler 3", true, false, true, "B1", nullptr, Chars(101), Chars(100), 100, false},
        {"original title is free", true, false, false, "D1", nullptr, Chars(200), Chars(200), std::nullopt, false},
        {"heading row is free", true, false, false, "A3", nullptr, Chars(30), Chars(30), std::nullopt, false},
        {"crew name", false, false, false, "A4", nullptr, Chars(26), Chars(25), 25, false},
        {"crew divider is a name", false, false, false, "A4", "D4", Chars(35), Chars(25), 25, false},
        {"crew credit type is free", false, false, false, "D4", nullptr, Chars(60), Chars(60), std::nullopt, false},
        {"crew title ignores Profiler 3", false, false, true, "B1", nullptr, Chars(80), Chars(65), 65, false},
        {"trailing blanks go, leading stay", true, false, false, "C4", nullptr, "  Hanna   ", "  Hanna", std::nullopt,
         false},
        {"blanks go before the cut", false, false, false, "A4", nullptr, Chars(25) + "   ", Chars(25), std::nullopt,
         false},
        {"a tab is no blank", true, false, false, "C4", nullptr, "Hanna\t", "Hanna\t", std::nullopt, false},
        {"no half character", true, false, false, "C4", nullptr, Chars(24) + QString::fromUtf8("😀"), Chars(24), 25,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sheet for each case, so no divider is carried over to the next one.
        GridModel sheet;
        if (c.divider)
            sheet.SetValue(sheet.At(QString::fromLatin1(c.divider)), QStringLiteral("Divider"));
        const Range cell = sheet.At(QString::fromLatin1(c.cell));
        // CrewEntry does not get the sheet, so a divider in the row can have no influence on a
        // crew name.
        const Sheets::TypedEntry entry = c.cast ? Sheets::CastEntry(sheet, cell, c.typed, c.roleFirst, c.profiler3)
                                                : Sheets::CrewEntry(cell, c.typed);
        EXPECT_EQ(entry.value, c.stored);
        EXPECT_EQ(entry.toldLimit, c.told);
        EXPECT_EQ(entry.plainFont, c.plainFont);
    }
}

TEST(CellRules, StartingAnEditOfTheEpisodeNumberRaisesIt)
{
    struct Case {
        const char* what;
        const char* episode;
        const char* started;
        const char* after;
    };
    // The number goes up by one only if the edit starts with the very text in the cell: "7" with
    // "7" gives 8, and 7.5 keeps its fraction. Other text, a value that is no number and an empty
    // cell leave it as it was.
    const Case cases[] = {
        {"the number itself", "7", "7", "8"},
        {"a fraction", "7.5", "7.5", "8.5"},
        {"another value", "7", "Al", "7"},
        {"no number", "S1", "S1", "S1"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridModel sheet;
        sheet.SetValue(Sheets::EpisodeNoCell, QString::fromLatin1(c.episode));
        Sheets::RaiseEpisodeNumber(sheet, QString::fromLatin1(c.started));
        EXPECT_EQ(sheet.Value(Sheets::EpisodeNoCell), QString::fromLatin1(c.after));
    }

    GridModel cast, crew;
    cast.SetValue(Sheets::EpisodeNoCell, QStringLiteral("12"));
    crew.SetValue(Sheets::EpisodeNoCell, QStringLiteral("3"));
    // Copies from the first sheet to the second and replaces the 3 that was there.
    Sheets::CopyEpisodeNumber(cast, crew);
    EXPECT_EQ(crew.Value(Sheets::EpisodeNoCell), QStringLiteral("12"));
}

TEST(CellRules, CaptionListRowsAndEditableCrewCells)
{
    EXPECT_EQ(Sheets::CaptionForTitle(QStringLiteral("Film"), QStringLiteral("Marvane v1.5.5")), QStringLiteral("Film"));
    EXPECT_EQ(Sheets::CaptionForTitle(QString(), QStringLiteral("Marvane v1.5.5")), QStringLiteral("Marvane v1.5.5"));
    // A title of one blank is not empty, so it is used as it stands and the program's name does
    // not step in.
    EXPECT_EQ(Sheets::CaptionForTitle(QStringLiteral(" "), QStringLiteral("Marvane v1.5.5")), QStringLiteral(" "));

    // The two rows on either side of the boundary: the column headings are outside the list and
    // the first data row is in it.
    EXPECT_FALSE(Sheets::InListRows(Sheets::ColumnHeaderRow));
    EXPECT_TRUE(Sheets::InListRows(Sheets::FirstDataRow));

    // Editing depends on the column as well as the row: in row 4 the credit subtype may be edited
    // and the localized credit may not.
    EXPECT_TRUE(Sheets::CrewCellEditable(Range::Cell(4, Sheets::CreditSubtypeColumn)));
    EXPECT_FALSE(Sheets::CrewCellEditable(Range::Cell(4, Sheets::LocalizedCreditColumn)));
    EXPECT_FALSE(Sheets::CrewCellEditable(Range::Cell(1, 6)));
}
