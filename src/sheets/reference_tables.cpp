/*
 * Writes two fixed tables into grid models cell by cell. The crew roles come from constant arrays
 * whose positions decide the target row and column; the character table is partly computed, from
 * runs of character codes, and partly written out. Both functions write to fixed positions and
 * clear nothing first, so running one again gives the same cells, and whatever else the model
 * holds stays. The row constants in the header describe this layout and must change together with
 * it.
 */
#include "sheets/reference_tables.h"

#include "platform/grid_model.h"

namespace Sheets {

namespace {

// Exactly as shipped: the trailing blanks of three German names and the spelling "Orginal" are part of it.
constexpr const char16_t* CrewRoles[CrewRoleCount][1 + CrewRoleLanguageCount] = {
    {u"Direction", u"Director", u"Regisseur", u"Regisseur", u"Realizador", u"Réalisateur", u"Regista", u"Diretor"},
    {u"Writing", u"Original Material By", u"Vorlage", u"Origineel materiaal van", u"Material Original de", u"Oeuvre originale de", u"Materiale originale di", u"Material Original de"},
    {u"Writing", u"Screenwriter", u"Drehbuch", u"Scenarioschrijver", u"Adaptado por", u"Scénariste", u"Sceneggiatura/addatamento", u"Adaptado por"},
    {u"Writing", u"Writer", u"Buch", u"Schrijver", u"Argumentista", u"Ecrivain", u"Titoli per studio", u"Escritor"},
    {u"Writing", u"Original Characters By", u"Charaktere", u"Originele karakters van", u"Personagens Originais de", u"Basé sur les personnages créés par", u"Personaggi originali di", u"Personagens Originais de"},
    {u"Writing", u"Created By", u"Created By", u"Created By", u"Created By", u"Created By", u"Created By", u"Created By"},
    {u"Writing", u"Story By", u"Story", u"Story By", u"Story By", u"Story By", u"Story By", u"Story By"},
    {u"Production", u"Producer", u"Produktionsleitung", u"Producent", u"Produtor", u"Producteur", u"Produttore", u"Produtor"},
    {u"Production", u"Executive Producer", u"Produzent", u"Uitvoerend Producent", u"Produtor Executivo", u"Producteur Exécutif", u"Produttore esecutivo", u"Produtor Executivo"},
    {u"Cinematography", u"Director of Photography", u"Kameramann", u"Cameraregisseur", u"Director de Fotografia", u"Directeur de la photographie", u"Direttore della fotografia", u"Diretor de Fotografia"},
    {u"Cinematography", u"Cinematographer", u"Oberbeleuchter", u"Cameraman", u"Fotógrafo de Cena", u"Concepteur graphique", u"Capo operatore", u"Fotógrafo de Cena"},
    {u"Film Editing", u"Film Editor", u"Schnitt", u"Filmmonteur", u"Editor", u"Monteur", u"Montaggio", u"Editor"},
    {u"Music", u"Composer", u"Komponist", u"Componist", u"Compositor", u"Compositeur", u"Compositore", u"Compositor"},
    {u"Music", u"Song Writer", u"Liedtext", u"Liedjesschrijver", u"Canção Original de", u"Parolier", u"Paroliere", u"Canção Orginal de"},
    {u"Music", u"Theme By", u"Thema", u"Theme By", u"Theme By", u"Theme By", u"Theme By", u"Theme By"},
    {u"Sound", u"Sound", u"Ton", u"Geluid", u"Som", u"Son", u"Suono", u"Som"},
    {u"Sound", u"Sound Designer", u"Tonmeister", u"Geluidsontwerper", u"Desenho de Som", u"Ingénieur du son", u"Ingegnere del suono", u"Som Designer"},
    {u"Sound", u"Supervising Sound Editor", u"Leitender Tontechniker", u"Geluidsbewerkingsopzichter", u"Coordenação de Edição de Sons", u"Superviseur du montage son", u"Ingegnere supervisore del suono", u"Supervisor de Editor de Som"},
    {u"Sound", u"Sound Editor", u"Tonschnitt ", u"Geluidsbewerker", u"Editor de Som", u"Monteur son", u"Montaggio audio", u"Editor de Som"},
    {u"Sound", u"Sound Re-Recording Mixer", u"Tonmischer ", u"Geluidsheropnamemixer", u"Misturas", u"Mixeur du réenregistrement", u"Mixaggio e registrazione audio", u"Gravação Som Mixer"},
    {u"Sound", u"Production Sound Mixer", u"(Produktions-)Tonmischer", u"Productiegeluidsmixer", u"Produtor de Misturas", u"Mixeur son", u"Mixaggio audio", u"Produção Som Mixer"},
    {u"Art", u"Production Designer", u"Bühnenbildner ", u"Productieontwerper", u"Designer de Produção", u"Ingénieur de production", u"Ingegnere di produzione", u"Designer de Produção"},
    {u"Art", u"Art Director", u"Ausstatter", u"Decorregisseur", u"Director Artístico", u"Directeur artistique", u"Regista (Arte)", u"Diretor de Arte"},
    {u"Art", u"Costume Designer", u"Kostüme", u"Costume Designer", u"Costume Designer", u"Costume Designer", u"Costume Designer", u"Costume Designer"},
    {u"Art", u"Make-up Artist", u"Maske", u"Make-up Artist", u"Make-up Artist", u"Make-up Artist", u"Make-up Artist", u"Make-up Artist"},
    {u"Art", u"Visual Effects", u"Visuelle Effekte", u"Visual Effects", u"Visual Effects", u"Visual Effects", u"Visual Effects", u"Visual Effects"},
    {u"Art", u"Make-up Effects", u"Make-up Effects", u"Make-up Effects", u"Make-up Effects", u"Make-up Effects", u"Make-up Effects", u"Make-up Effects"},
    {u"Art", u"Creature Design", u"Creature Design", u"Creature Design", u"Creature Design", u"Creature Design", u"Creature Design", u"Creature Design"},
};

// The order must match the name columns of CrewRoles, which follow its credit type column: entry 0
// here heads CrewRoles[i][1], entry 6 heads CrewRoles[i][7]. Nothing checks this; swapping two
// entries here alone would put the wrong heading over two columns of names.
constexpr const char16_t* CrewRoleLanguages[CrewRoleLanguageCount] = {
    u"English", u"German", u"Dutch", u"Portuguese", u"French", u"Italian", u"BrazilPortuguese",
};

} // namespace

// Fills A2 to H29 completely and B1 to H1 above it. A role without its own name in a language
// repeats the English one, as "Created By" does in all seven, so a reader of the table finds text
// in each role cell.
void FillSheetCrewRoles(Grid::GridModel& table)
{
    Grid::UpdateBatch batch(table);
    // Language 0 goes to column 2 and language 6 to column 8. A1, above the credit types, is not
    // written.
    for (int language = 0; language < CrewRoleLanguageCount; ++language)
        table.SetValue(1, 2 + language, QString::fromUtf16(CrewRoleLanguages[language]));
    // Array indexes count from 0 and grid cells from 1. For i = 7 and column = 2 the German name
    // "Produktionsleitung" lands in row 9, column 3. The last role, i = 27, lands in row 29. A
    // role added to the array needs CrewRoleCount raised too, or the array no longer compiles; a
    // count above the number of roles would leave null entries, which become empty cells.
    for (int i = 0; i < CrewRoleCount; ++i)
        for (int column = 0; column < 1 + CrewRoleLanguageCount; ++column)
            table.SetValue(FirstCrewRoleRow + i, 1 + column, QString::fromUtf16(CrewRoles[i][column]));
}

// Each row pairs an entity in column 1 with the single character it stands for in column 2. The
// blocks below use 2, 95, 6 and 2 rows, which add up to CharSetCount, 105, without a gap.
void FillCharSet(Grid::GridModel& table)
{
    Grid::UpdateBatch batch(table);
    table.SetValue(1, 1, QStringLiteral("&amp;"));
    table.SetValue(1, 2, QStringLiteral("&"));
    table.SetValue(2, 1, QStringLiteral("&quot;"));
    table.SetValue(2, 2, QStringLiteral("\""));
    // Rows 3 to 97: the numeric entities of U+00A1 to U+00FF in order.
    for (int row = 3; row <= 97; ++row) {
        // The offset ties the code to the row: row 3 gives 161 (U+00A1) and row 97 gives 255
        // (U+00FF). Moving the block to other rows means changing the offset as well.
        const int code = 158 + row;
        // The entity carries the code in decimal, so row 3 holds the number 161, not the
        // hexadecimal A1.
        table.SetValue(row, 1, QStringLiteral("&#%1;").arg(code));
        table.SetValue(row, 2, QString(QChar(code)));
    }
    // Rows 98 to 103: š Š œ Œ Ÿ ƒ.
    const int extras[] = {353, 352, 339, 338, 376, 402};
    // These codes do not follow one another, so the row is counted separately: 353 goes to row 98
    // and 402 to row 103.
    int row = 98;
    for (int code : extras) {
        table.SetValue(row, 1, QStringLiteral("&#%1;").arg(code));
        // One QChar is enough because each code used here fits in one UTF-16 unit; a character
        // above U+FFFF would need a surrogate pair.
        table.SetValue(row, 2, QString(QChar(code)));
        ++row;
    }
    // The last two rows are fixed numbers and do not continue the counter. A seventh code in the
    // list above would be written to row 104 and then overwritten here.
    table.SetValue(104, 1, QStringLiteral("&lt;"));
    table.SetValue(104, 2, QStringLiteral("<"));
    table.SetValue(105, 1, QStringLiteral("&gt;"));
    table.SetValue(105, 2, QStringLiteral(">"));
}

} // namespace Sheets
