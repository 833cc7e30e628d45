/*
 * Fills the crew-role table and the character-entity table into bare grid models and checks their
 * extent and contents. Both tests walk down from the first row until a key cell is empty and
 * compare the count with the table's constant, so a gap in the middle shows up as a short count.
 * Spot checks then pin the text of chosen rows, because other code finds entries by position.
 */
#include "platform/grid_model.h"
#include "sheets/reference_tables.h"

#include <QSet>
#include <gtest/gtest.h>

using Grid::GridModel;

TEST(SheetCrewRoles, HoldsTwentyEightRolesInSevenLanguagesEndingAtRow30)
{
    GridModel table;
    Sheets::FillSheetCrewRoles(table);
    EXPECT_EQ(table.GetBlock(table.At(u"A1:H1"))[0],
              QStringList({"", "English", "German", "Dutch", "Portuguese", "French", "Italian", "BrazilPortuguese"}));
    const QSet<QString> creditTypes{"Direction", "Writing", "Production", "Cinematography", "Film Editing",
                                    "Music", "Sound", "Art"};
    int rows = 0;
    // Only column A decides where the table ends. Columns B to H are checked inside the loop, so a
    // missing translation is reported with its row and column and does not shorten the count.
    while (!table.Value(Sheets::FirstCrewRoleRow + rows, 1).isEmpty()) {
        const int row = Sheets::FirstCrewRoleRow + rows;
        EXPECT_TRUE(creditTypes.contains(table.Value(row, 1))) << row;
        for (int column = 2; column <= 8; ++column)
            EXPECT_FALSE(table.Value(row, column).isEmpty()) << row << "/" << column;
        EXPECT_EQ(table.Value(row, 9), "");
        ++rows;
    }
    EXPECT_EQ(rows, Sheets::CrewRoleCount);
    // Starting at row 2, 28 roles fill rows 2 to 29, which makes row 30 the first free one.
    EXPECT_EQ(Sheets::FirstCrewRoleRow + rows, 30);
    EXPECT_EQ(table.GetBlock(table.At(u"A30:H30"))[0], QStringList(8, QString()));

    struct Spot {
        const char* address;
        const char16_t* text;
    };
    // The comparison is exact, including the trailing blank in C20, C21 and C23, so trimming those
    // cells in the table breaks this test.
    const Spot spots[] = {
        {"A2", u"Direction"}, {"B2", u"Director"}, {"F2", u"Réalisateur"},
        {"B20", u"Sound Editor"}, {"C20", u"Tonschnitt "}, {"C21", u"Tonmischer "}, {"C23", u"Bühnenbildner "},
        {"H15", u"Canção Orginal de"}, {"E15", u"Canção Original de"},
        {"D6", u"Originele karakters van"}, {"F6", u"Basé sur les personnages créés par"},
        {"G4", u"Sceneggiatura/addatamento"}, {"C22", u"(Produktions-)Tonmischer"},
        {"A13", u"Film Editing"}, {"E19", u"Coordenação de Edição de Sons"}, {"H24", u"Diretor de Arte"},
        {"A29", u"Art"}, {"B29", u"Creature Design"}, {"H29", u"Creature Design"},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(table.Value(table.At(QString::fromLatin1(s.address))), QString::fromUtf16(s.text)) << s.address;
    // Index i of a picker is table row 2 + i: the 19th entry is the Sound Editor.
    EXPECT_EQ(table.Value(Sheets::FirstCrewRoleRow + 18, 1 + 2), QStringLiteral("Tonschnitt "));
}

TEST(CharSet, Holds105EntityPairsInOrder)
{
    GridModel table;
    Sheets::FillCharSet(table);
    int rows = 0;
    // A row counts only when both the entity and its character are there; either one missing ends
    // the walk.
    while (!table.Value(rows + 1, 1).isEmpty() && !table.Value(rows + 1, 2).isEmpty())
        ++rows;
    EXPECT_EQ(rows, Sheets::CharSetCount);
    EXPECT_EQ(table.Value(106, 1), "");
    EXPECT_EQ(table.Value(106, 2), "");

    struct Pair {
        int row;
        const char* entity;
        char16_t character;
    };
    // Rows 3 to 97 are pinned at both ends and between: the row is the character number less 158,
    // so 161 stands in row 3, 208 in row 50 and 255 in row 97. The rows after that follow no such
    // rule and are listed one by one.
    const Pair pairs[] = {
        {1, "&amp;", u'&'},     {2, "&quot;", u'"'},    {3, "&#161;", 0x00A1}, {15, "&#173;", 0x00AD},
        {50, "&#208;", 0x00D0}, {97, "&#255;", 0x00FF}, {98, "&#353;", 0x0161}, {99, "&#352;", 0x0160},
        {100, "&#339;", 0x0153}, {101, "&#338;", 0x0152}, {102, "&#376;", 0x0178}, {103, "&#402;", 0x0192},
        {104, "&lt;", u'<'},    {105, "&gt;", u'>'},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(table.Value(p.row, 1), QString::fromLatin1(p.entity)) << p.row;
        EXPECT_EQ(table.Value(p.row, 2), QString(QChar(p.character))) << p.row;
    }
    // A set drops duplicates, so a size equal to the row count proves that no entity and no
    // character occurs twice, and a lookup is unambiguous in both directions.
    QSet<QString> entities, characters;
    for (int row = 1; row <= rows; ++row) {
        entities.insert(table.Value(row, 1));
        characters.insert(table.Value(row, 2));
        EXPECT_EQ(table.Value(row, 2).size(), 1) << row;
    }
    EXPECT_EQ(entities.size(), Sheets::CharSetCount);
    EXPECT_EQ(characters.size(), Sheets::CharSetCount);
    // Neither the euro sign nor the apostrophe has a row, in either direction.
    for (const QString& absent : {QString(QChar(0x20AC)), QStringLiteral("'")})
        EXPECT_FALSE(characters.contains(absent));
    for (const QString& absent : {QStringLiteral("&#8364;"), QStringLiteral("&euro;"), QStringLiteral("&apos;")})
        EXPECT_FALSE(entities.contains(absent));
}
