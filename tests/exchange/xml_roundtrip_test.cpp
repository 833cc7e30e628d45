// The writer's expected texts read back and written again.
#include "exchange/xml_reader.h"
#include "exchange/xml_writer.h"
#include "exchange_test_support.h"
#include "reader_test_support.h"

#include <gtest/gtest.h>

using namespace ImportExport;

namespace {

struct RoundTrip {
    const char* fixture;
    bool cast;
    bool attribute;
    // What a reading loses by the rules of the form, as (written, read back) pairs of the text.
    std::vector<std::pair<QString, QString>> losses;
    int writerMessages;  // of the second writing
};

QString ReadAndWrite(const QString& text, const RoundTrip& c, std::vector<ShownMessage>* writerMessages)
{
    ReaderSheets s;
    {
        ScriptedPrompts prompts;
        EXPECT_EQ(s.Import(text), ImportResult::Imported);
        EXPECT_TRUE(ShownMessages(prompts).empty());
    }
    ScriptedPrompts prompts;
    AnswerOk(prompts, c.writerMessages);
    ExportTarget target{s.cast, s.crew, s.crewRoles, s.buffer, s.castChanged, s.crewChanged, s.roleSwitch, c.cast, {}};
    ExportOptions options;
    options.profiler3Mode = c.attribute;
    ExportXml(target, options);
    if (writerMessages)
        *writerMessages = ShownMessages(prompts);
    return s.buffer;
}

} // namespace

TEST(XmlRoundTrip, EveryWriterTextReadBackIsWrittenAgainAsItWas)
{
    const std::vector<RoundTrip> cases = {
        // XML turns a tab in an attribute value into a blank; no parser gives the tab back.
        {"cast_attribute.xml", true, true, {{"FirstName=\"Tab\tName\"", "FirstName=\"Tab Name\""}}, 0},
        // A role made only of markers was written as an empty element, which reads back as no role.
        {"cast_element.xml", true, false, {{"   <Role></Role>\r\n", ""}}, 1},
        {"crew_attribute.xml", false, true, {}, 3},
        // The caption rows come back as plain credits, which the writer reports as lacking their type.
        {"crew_element.xml", false, false, {}, 5},
        {"empty_cast_attribute.xml", true, true, {}, 0},
        {"empty_crew_attribute.xml", false, true, {}, 0},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString fixture = FixtureText(QString::fromLatin1(c.fixture));
        QString expected = fixture;
        for (const auto& [written, readBack] : c.losses) {
            ASSERT_TRUE(expected.contains(written));
            expected.replace(written, readBack);
        }
        std::vector<ShownMessage> messages;
        const QString again = ReadAndWrite(fixture, c, &messages);
        EXPECT_EQ(again, expected);
        EXPECT_EQ(int(messages.size()), c.writerMessages);
        // What one round trip gives, every further one keeps.
        EXPECT_EQ(ReadAndWrite(again, c, nullptr), again);
    }
}

TEST(XmlRoundTrip, AnElementFormListWithoutRowsIsNotRead)
{
    for (const char* fixture : {"empty_cast_element.xml", "empty_crew_element.xml"}) {
        SCOPED_TRACE(fixture);
        ScriptedPrompts prompts;
        ReaderSheets s;
        s.cast.SetValue(1, 2, QStringLiteral("Kept"));
        s.crew.SetValue(1, 2, QStringLiteral("Kept"));
        EXPECT_EQ(s.Import(FixtureText(QString::fromLatin1(fixture))), ImportResult::NotCastCrewData);
        EXPECT_EQ(s.cast.Value(1, 2), "Kept");
        EXPECT_EQ(s.crew.Value(1, 2), "Kept");
        EXPECT_EQ(s.calls, std::vector<QString>({"ProfilerMode"}));
    }
}

TEST(XmlRoundTrip, HardValuesSurviveBothForms)
{
    // A leading apostrophe or "=", markup characters, letters beyond ASCII and a divider.
    const std::vector<QStringList> rows = {
        {"'t", "=x", "O'Brien", "Tom & Jerry <3> \"q\""},
        {QString::fromUtf8("Zoë"), "", QString::fromUtf8("Šťastný"), QString::fromUtf8("Œuvre ƒ ¡")},
        {"Cast", "", "", "Divider"},
        {"Voice", "", "Only", "Bob (voice) (uncredited)"},
    };
    for (bool attribute : {true, false}) {
        SCOPED_TRACE(attribute ? "attribute" : "element");
        ReaderSheets s;
        ReaderSheets::PutRows(s.cast, rows);
        s.cast.SetValue(1, 2, QStringLiteral("'Allo 'Allo! & <more>"));
        ScriptedPrompts prompts;
        ExportTarget target{s.cast, s.crew, s.crewRoles, s.buffer, s.castChanged, s.crewChanged, s.roleSwitch, true, {}};
        ExportOptions options;
        options.profiler3Mode = attribute;
        ExportXml(target, options);
        ReaderSheets back;
        EXPECT_EQ(back.Import(s.buffer), ImportResult::Imported);
        std::vector<QStringList> expected = rows;
        if (!attribute)
            expected[3][3] = QStringLiteral("Bob");  // the element form carries no role markers
        EXPECT_EQ(back.Rows(back.cast, 4), expected);
        EXPECT_EQ(back.cast.Value(1, 2), "'Allo 'Allo! & <more>");
    }
}
