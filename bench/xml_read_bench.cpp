// Reading a full list (9,997 rows, the whole data area) in each form into the grid, beside a bare pass of
// Qt's stream parser over the same text.
#include "exchange/xml_reader.h"
#include "platform/grid_model.h"

#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

using namespace ImportExport;

namespace {

// Times the import of a full cast or crew list from text into a sheet, and a plain parse of the
// same text for comparison. CastText and CrewText generate the input, Text keeps the four results,
// and ImportFullList and BareStreamPass each run one of them in a loop. Both check their outcome,
// so a failed import or parse shows as an error and not as a fast time.
constexpr int FullList = 9997;

QString CastText(bool attributeForm)
{
    QString text = attributeForm ? QStringLiteral("<CastInformation>\r\n <Title>Caf&#233; &amp; Bar</Title>\r\n <Actors>\r\n")
                                 : QStringLiteral("<ActorInformation>\r\n <Title>Caf&#233; &amp; Bar</Title>\r\n"
                                                  " <Airdate>2003-04-05</Airdate>\r\n <Actors>\r\n");
    for (int i = 0; i < FullList; ++i) {
        // The names and roles are already escaped here, so the reader has to decode a numeric
        // reference, &apos; and &amp; on every row.
        const QString first = QStringLiteral("Jos&#233;%1").arg(i);
        const QString last = QStringLiteral("O&apos;Brien");
        const QString role = QStringLiteral("Officer &amp; Gentleman #%1").arg(i);
        // The Voice flag exists in the attribute form only: it is True where i divides by 7, as
        // for i = 0, 7 and 14, and False elsewhere.
        if (attributeForm)
            text += QStringLiteral("   <Actor FirstName=\"%1\" MiddleName=\"Q.\" LastName=\"%2\" BirthYear=\"0\" Role=\"%3\""
                                   " CreditedAs=\"\" Voice=\"%4\" Uncredited=\"False\"/>\r\n")
                        .arg(first, last, role, i % 7 ? QStringLiteral("False") : QStringLiteral("True"));
        else
            text += QStringLiteral("  <Actor>\r\n   <FirstName>%1</FirstName>\r\n   <MiddleName>Q.</MiddleName>\r\n"
                                   "   <LastName>%2</LastName>\r\n   <Role>%3</Role>\r\n  </Actor>\r\n")
                        .arg(first, last, role);
    }
    text += attributeForm ? QStringLiteral(" </Actors>\r\n</CastInformation>") : QStringLiteral(" </Actors>\r\n</ActorInformation>");
    return text;
}

QString CrewText(bool attributeForm)
{
    QString text = attributeForm ? QStringLiteral("<CrewInformation>\r\n <Title>Crew</Title>\r\n <Credits>\r\n")
                                 : QStringLiteral("<CreditInformation>\r\n <Title>Crew</Title>\r\n <Credits>\r\n");
    for (int i = 0; i < FullList; ++i) {
        // Only the first name differs from row to row. Type and subtype stay Music and Composer, a
        // pair that the role table in ImportFullList contains.
        const QString first = QStringLiteral("Zo&#235;%1").arg(i);
        if (attributeForm)
            text += QStringLiteral("   <Credit FirstName=\"%1\" MiddleName=\"\" LastName=\"D&apos;Arcy\" BirthYear=\"0\""
                                   " CreditType=\"Music\" CreditSubtype=\"Composer\" CreditedAs=\"\"/>\r\n")
                        .arg(first);
        else
            text += QStringLiteral("  <Credit>\r\n   <FirstName>%1</FirstName>\r\n   <LastName>D&apos;Arcy</LastName>\r\n"
                                   "   <CreditType>Music</CreditType>\r\n   <CreditSubtype>Composer</CreditSubtype>\r\n"
                                   "  </Credit>\r\n")
                        .arg(first);
    }
    text += attributeForm ? QStringLiteral(" </Credits>\r\n</CrewInformation>") : QStringLiteral(" </Credits>\r\n</CreditInformation>");
    return text;
}

void ImportFullList(benchmark::State& state, const QString& text, bool crew)
{
    Grid::GridModel cast, crewSheet, crewRoles;
    // A small table is enough: a header row and two roles, the second of which matches every
    // credit that CrewText writes.
    crewRoles.PutBlock(1, 1, {{"", "English", "German"}, {"Direction", "Director", "Regisseur"},
                              {"Music", "Composer", "Komponist"}});
    QString buffer;
    bool castChanged = false, crewChanged = false, roleSwitch = false;
    ImportTarget target{cast, crewSheet, crewRoles, buffer, castChanged, crewChanged, roleSwitch};
    ImportOptions options;
    options.crewRoleColumn = QStringLiteral("2");
    const ImportHooks hooks;  // no ask-to-save, no view: the grid work alone
    for (auto _ : state) {
        // The import works on the buffer, so each pass puts the text back. QString shares its data
        // on assignment, so this costs next to nothing, and a change to the buffer leaves the
        // source text as it was.
        buffer = text;
        const ImportResult result = ImportXml(target, options, hooks);
        if (result != ImportResult::Imported)
            state.SkipWithError("the list was not imported");
    }
    // The list fills rows 4 to 10000, so a name in the last one shows that the import ran to the
    // end. Looking in the other sheet would find it empty.
    const Grid::GridModel& sheet = crew ? crewSheet : cast;
    if (sheet.Value(10000, 1).isEmpty())
        state.SkipWithError("the last row was not written");
    state.counters["rows"] = FullList;
    // The size counts UTF-16 units, but the generated text is pure ASCII with its accents as
    // references, so it equals the size in bytes.
    state.counters["kB"] = double(text.size()) / 1024.0;
}

void BareStreamPass(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        QXmlStreamReader xml(text);
        xml.setNamespaceProcessing(false);  // as the reader parses
        qsizetype attributes = 0;
        // atEnd also turns true after a parse error, so broken text ends the loop and is caught by
        // hasError below. In the element form the sum stays 0, as no tag there has attributes.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                attributes += xml.attributes().size();
        benchmark::DoNotOptimize(attributes);
        if (xml.hasError())
            state.SkipWithError("the text did not parse");
    }
}

const QString& Text(bool crew, bool attributeForm)
{
    // The first call builds all four texts, whichever one is wanted. It happens while the
    // arguments are evaluated, before any timed loop starts. The flags serve as indexes: crew in
    // the element form is texts[1][0].
    static const QString texts[2][2] = {{CastText(false), CastText(true)}, {CrewText(false), CrewText(true)}};
    return texts[crew][attributeForm];
}

// Text takes crew first and the form second. The last argument must name the same list as the
// first, or the last-row check looks in the wrong sheet.
void BM_ImportCastAttributeForm(benchmark::State& state) { ImportFullList(state, Text(false, true), false); }
void BM_ImportCastElementForm(benchmark::State& state) { ImportFullList(state, Text(false, false), false); }
void BM_ImportCrewAttributeForm(benchmark::State& state) { ImportFullList(state, Text(true, true), true); }
void BM_ImportCrewElementForm(benchmark::State& state) { ImportFullList(state, Text(true, false), true); }
void BM_BareStreamPassCastAttributeForm(benchmark::State& state) { BareStreamPass(state, Text(false, true)); }
void BM_BareStreamPassCastElementForm(benchmark::State& state) { BareStreamPass(state, Text(false, false)); }
void BM_BareStreamPassCrewAttributeForm(benchmark::State& state) { BareStreamPass(state, Text(true, true)); }
void BM_BareStreamPassCrewElementForm(benchmark::State& state) { BareStreamPass(state, Text(true, false)); }

} // namespace

// Each import is followed by the bare pass over the very same string, so the two times compare
// directly.
BENCHMARK(BM_ImportCastAttributeForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStreamPassCastAttributeForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCastElementForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStreamPassCastElementForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCrewAttributeForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStreamPassCrewAttributeForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCrewElementForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStreamPassCrewElementForm)->Unit(benchmark::kMillisecond);
