// The fast reader of the attribute form against Qt's parser, which is the reference: whatever the fast
// reader decides (a reading, not the attribute form, not well-formed) must be what Qt's reading gives.
#include "exchange/xml_attribute_form.h"
#include "exchange/xml_fast_reader.h"
#include "exchange_test_support.h"
#include "fuzz_texts.h"
#include "reader_test_support.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace ImportExport;
using Outcome = FastReadOutcome;

namespace {

// The tests compare outcomes by these names, so that a failure prints words instead of numbers.
// The switch has no default, which lets a compiler warn when a new outcome is not listed.
const char* Name(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Read: return "Read";
    case Outcome::OtherRoot: return "OtherRoot";
    case Outcome::Rejected: return "Rejected";
    case Outcome::Unsupported: return "Unsupported";
    }
    return "?";
}

std::string Shown(const QString& text)
{
    QString shown;
    for (QChar c : text) {
        if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            shown += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown.toStdString();
}

// The title comes first, then one line per row with its cells parted by a bar, so that two
// readings printed below each other can be compared by eye.
std::string Shown(const ReadList& list)
{
    std::string text = (list.kind == ListKind::Cast ? "cast [" : "crew [") + Shown(list.title) + "]";
    for (size_t row = 0; row < list.RowCount(); ++row)
        text += "\n  {" + Shown(list.Row(row).join(QStringLiteral("|"))) + "}";
    return text;
}

// Keeps one role table for all the readings, so that a difference between two of them cannot come
// from the lookup.
class Readers {
public:
    // Runs both readers and checks that they agree; the fast reader's outcome.
    Outcome ExpectSameReading(const QString& text)
    {
        // Three readings of the same text: the fast reader alone, Qt's parser alone, and
        // ReadAttributeForm, which is held to Qt's result whatever the fast reader decided.
        const FastRead fast = ReadAttributeFormFast(text, roles_);
        const std::optional<ReadList> qt = ReadAttributeFormWithQt(text, roles_);
        const std::optional<ReadList> used = ReadAttributeForm(text, roles_);
        if (fast.outcome == Outcome::Read) {
            // EXPECT and not ASSERT, because an ASSERT cannot stand in a function that returns a
            // value. The test of qt below therefore has to guard the access to it.
            EXPECT_TRUE(qt) << "only the fast reader reads " << Shown(text);
            if (qt) {
                EXPECT_EQ(fast.list, *qt) << Shown(text) << "\nfast: " << Shown(fast.list) << "\nQt:   " << Shown(*qt);
            }
        } else if (fast.outcome != Outcome::Unsupported) {
            // OtherRoot and Rejected both claim that there is nothing to read, so Qt must find
            // nothing either. Unsupported makes no claim and is left out of this check.
            EXPECT_FALSE(qt) << "the fast reader says " << Name(fast.outcome) << ", Qt reads " << Shown(text);
        }
        // Holds for Unsupported as well: there the fast reader gives no verdict, and
        // ReadAttributeForm must still end where Qt does.
        EXPECT_EQ(used.has_value(), qt.has_value()) << Shown(text);
        if (used && qt) {
            EXPECT_EQ(*used, *qt) << Shown(text);
        }
        return fast.outcome;
    }

private:
    // German crew roles, so that column E shows the lookup.
    const CrewRoleTable roles_{CrewRoles(), QStringLiteral("2")};
};

// Title and rows go in as they are, without escaping, so a test can put broken markup or
// references in either place.
QString Cast(const QString& rows, const QString& title = QStringLiteral("T"))
{
    return "<CastInformation>\r\n <Title>" + title + "</Title>\r\n <Actors>\r\n" + rows + " </Actors>\r\n</CastInformation>";
}

QString Actor(const QString& attributes)
{
    return "   <Actor " + attributes + "/>\r\n";
}

// Characters and references put into attribute values and the title: most such texts stay well-formed, so
// that the two readings' values are compared.
QString ValueMutated(QString text, std::mt19937& random)
{
    // No plain double quote and no plain "<" is among them, since either would break a quoted
    // value; they come as references. "]]>" is allowed in a value but not in the text of a title,
    // so it tells the two places apart.
    static const char* const fragments[] = {
        "&amp;", "&lt;", "&gt;", "&apos;", "&quot;", "&#233;", "&#x1F600;", "&#9;", "&#10;", "&#13;", "&#32;", "\t", "\n",
        "\r", "\r\n", "\r\r\n", " ", "'", ">", "]]>", "]]", "\xC3\xA9", "\xF0\x9F\x98\x80", "True", "\x7f", "/>", "="};
    std::vector<qsizetype> starts;  // just inside an opening quote, or inside the title
    // Starts at 2 because it looks two characters back. In ' A="x"' the equals sign is at 2 and
    // the quote at 3, so position 4, that of the x, is kept.
    for (qsizetype at = 2; at < text.size(); ++at)
        if (text[at - 1] == u'"' && text[at - 2] == u'=')
            starts.push_back(at);
    if (const qsizetype title = text.indexOf(QStringLiteral("<Title>")); title >= 0)
        starts.push_back(title + 7);
    // Without a place to insert, the text stays as it is; the remainder by a size of 0 below would
    // be undefined.
    if (starts.empty())
        return text;
    const int edits = 1 + int(random() % 3);
    for (int i = 0; i < edits; ++i) {
        const qsizetype at = starts[random() % starts.size()];
        text.insert(at, QString::fromUtf8(fragments[random() % std::size(fragments)]));
    }
    return text;
}

} // namespace

TEST(FastAttributeReader, ReadsEveryFixtureAsQtDoes)
{
    Readers readers;
    for (const char* name : {"cast_attribute.xml", "crew_attribute.xml", "empty_cast_attribute.xml", "empty_crew_attribute.xml"}) {
        SCOPED_TRACE(name);
        // Asks for Read and not just for agreement: a fallback to Qt would give the same list, but
        // would mean that the fast reader does not cover what the writer produces.
        EXPECT_STREQ(Name(readers.ExpectSameReading(FixtureText(name))), "Read") << "the writer's texts need no fallback";
    }
    for (const char* name : {"cast_element.xml", "crew_element.xml"}) {
        SCOPED_TRACE(name);
        // The element form starts with another root, so the fast reader has to turn it away by the
        // root and not as broken text.
        EXPECT_STREQ(Name(readers.ExpectSameReading(FixtureText(name))), "OtherRoot");
    }
}

TEST(FastAttributeReader, EdgeCasesDecideAsQtDoes)
{
    const QString bom(QChar(0xFEFF));
    // Names an encoding although the text is already a QString. The declaration must be accepted
    // without the characters being decoded a second time.
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n");
    const QString row = Actor(QStringLiteral("FirstName=\"F\" Role=\"R\""));
    // The two subtypes differ only in the case of one letter, so the readings are also compared on
    // how the role lookup treats case. There is no white space between the elements, unlike in the
    // texts from Cast.
    const QString crew = QStringLiteral(
        "<CrewInformation><Title>C</Title><Credits><Credit FirstName=\"A\" CreditSubtype=\"Director\"/>"
        "<Divider Caption=\"D\"/><Credit CreditSubtype=\"director\"/></Credits></CrewInformation>");
    struct Case {
        QString text;
        Outcome expected;
    };
    // The expected outcome pins down the fast reader alone; the values are compared with Qt's in
    // ExpectSameReading. Some pairs sit close together on purpose: FirstName beside firstname is
    // read, as XML names depend on case, while FirstName given twice is rejected. One byte order
    // mark at the start is read, while a second one, or one after the root, is rejected.
    const std::vector<Case> cases = {
        // read
        {Cast(row), Outcome::Read},
        {crew, Outcome::Read},
        {declaration + Cast(row) + "\r\n", Outcome::Read},
        {"<?xml version='1.0' standalone='yes' ?>" + Cast(row), Outcome::Read},
        {"<?xml version = \"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>" + Cast(row), Outcome::Read},
        {bom + Cast(row), Outcome::Read},
        {bom + declaration + Cast(row), Outcome::Read},
        {Cast(Actor("FirstName=\"a\tb\nc\rd\r\ne\r\r\nf\" LastName='x&#9;&#10;&#13;&#13;\ny'")), Outcome::Read},
        {Cast(row, QStringLiteral("a\r\nb\rc\r\r\nd&#13;\ne\tf")), Outcome::Read},
        {Cast(Actor("FirstName=\"&lt;&gt;&amp;&apos;&quot;\" MiddleName=\"&#65;&#x42;&#x4a;&#0067;&#x00044;\"")), Outcome::Read},
        {Cast(Actor(QString::fromUtf8("FirstName=\"&#x10000;&#x10FFFF;&#xFFFD;\xF0\x9F\x98\x80\xC3\xA9\""))), Outcome::Read},
        {Cast(Actor("FirstName='a\"b' LastName=\"a'b\" Role=\"x > y ]]> z\"")), Outcome::Read},
        {Cast(Actor("Role=\"R\" Voice=\"True\" Uncredited=\"True\"") + Actor("Voice=\"true\" Uncredited=\"&#84;rue\"")),
         Outcome::Read},
        {Cast(Actor("FirstName=\"&#x7F;\x7f&#x85;\"")), Outcome::Read},
        {Cast("   <Divider Caption=\"Cap\" FirstName=\"no\"/>\r\n   <Divider/>\r\n   <Person FirstName=\"P\"><Inner/>text</Person>\r\n"),
         Outcome::Read},
        {Cast(row, QStringLiteral("a<b>c<i/>d</b>e")), Outcome::Read},
        {QStringLiteral("<CastInformation x='1'><Other><Title>no</Title></Other><Actors><Actor FirstName='A'/></Actors>"
                        "<Title>late</Title><Title>second</Title><Actors><Actor FirstName='no'/></Actors></CastInformation>"),
         Outcome::Read},
        {QStringLiteral("<CastInformation><Title/><Actors/></CastInformation>"), Outcome::Read},
        {QStringLiteral("<CastInformation><Actors>text<Actor FirstName='A'></Actor ></Actors\r\n></CastInformation>  "),
         Outcome::Read},
        {QStringLiteral("<CastInformation\r\n><Actors><Actor\r\nFirstName\r\n=\r\n'A'\r\n/></Actors></CastInformation>"),
         Outcome::Read},
        {QStringLiteral("<CastInformation><Actors><Actor _a.b-c='1' FirstName='A' firstname='B'/></Actors></CastInformation>"),
         Outcome::Read},
        // not the attribute form
        {FixtureText("cast_element.xml"), Outcome::OtherRoot},
        {"<Other>" + Cast(row) + "</Other>", Outcome::OtherRoot},
        {QStringLiteral("<CastInformationX><Actors/></CastInformationX>"), Outcome::OtherRoot},
        // not well-formed, or no row container
        {QStringLiteral("<CastInformation><Title>T</Title></CastInformation>"), Outcome::Rejected},
        {QStringLiteral("<CastInformation/>"), Outcome::Rejected},
        {QStringLiteral("<CrewInformation><Actors/></CrewInformation>"), Outcome::Rejected},
        {Cast(Actor("FirstName=\"A\" FirstName=\"B\"")), Outcome::Rejected},
        {Cast(Actor("FirstName=\"a<b\"")), Outcome::Rejected},
        {Cast(Actor("FirstName=\"A\"LastName=\"B\"")), Outcome::Rejected},
        {Cast(Actor("FirstName=A")), Outcome::Rejected},
        {Cast(Actor("FirstName")), Outcome::Rejected},
        {Cast(Actor("FirstName=\"A")), Outcome::Rejected},
        {Cast("   <1Actor/>\r\n"), Outcome::Rejected},
        {Cast("   <-Actor/>\r\n"), Outcome::Rejected},
        {Cast("   < Actor/>\r\n"), Outcome::Rejected},
        {Cast("   <Actor$/>\r\n"), Outcome::Rejected},
        {Cast("   <Actor / >\r\n"), Outcome::Rejected},
        {Cast("   <Actor></ Actor>\r\n"), Outcome::Rejected},
        {Cast("   <Actor>\r\n"), Outcome::Rejected},
        {Cast("   <Actor></Credit>\r\n"), Outcome::Rejected},
        {QStringLiteral("<CastInformation><Actors><Actor/></CastInformation>"), Outcome::Rejected},
        {QStringLiteral("<CastInformation><Actors/>"), Outcome::Rejected},
        {Cast(row) + "x", Outcome::Rejected},
        {Cast(row) + Cast(row), Outcome::Rejected},
        {Cast(row) + bom, Outcome::Rejected},
        {"x" + Cast(row), Outcome::Rejected},
        {bom + bom + Cast(row), Outcome::Rejected},
        {Cast(row, QStringLiteral("a]]>b")), Outcome::Rejected},
        {Cast(row, QStringLiteral("a\x01")), Outcome::Rejected},
        {Cast(Actor("FirstName=\"\x1f\"")), Outcome::Rejected},
        {Cast(Actor(QStringLiteral("FirstName=\"") + QChar(0xFFFE) + "\"")), Outcome::Rejected},
        {Cast(row, QString(QChar(0xFFFF))), Outcome::Rejected},
    };
    Readers readers;
    for (const Case& c : cases) {
        SCOPED_TRACE(Shown(c.text));
        // Runs the comparison with Qt and checks the outcome in one line, so a case can fail for
        // either reason.
        EXPECT_STREQ(Name(readers.ExpectSameReading(c.text)), Name(c.expected));
    }

    // The white-space rules both readings follow, spelled out once: in a value each tab, line feed, carriage
    // return or carriage return with line feed is one blank, a reference stays its character; in text a
    // carriage return with or without a line feed is one line feed.
    const CrewRoleTable noRoles(CrewRoles(), QStringLiteral("1"));
    // In the first name, "\r\r\n" is a carriage return followed by a pair, hence the two blanks
    // between e and f. In the last name the three references keep their characters and the plain
    // line feed after them becomes a blank.
    const FastRead spaces = ReadAttributeFormFast(
        Cast(Actor("FirstName=\"a\tb\nc\rd\r\ne\r\r\nf\" LastName='x&#9;&#10;&#13;\ny'"), QStringLiteral("a\r\nb\rc&#13;\nd")),
        noRoles);
    // Stops the test here if there is no row, since Row(0) below needs one.
    ASSERT_EQ(spaces.list.RowCount(), 1u);
    // The carriage return from &#13; is kept and does not merge with the line feed after it; only
    // one written directly in the text does.
    EXPECT_EQ(spaces.list.title, QStringLiteral("a\nb\nc\r\nd"));
    EXPECT_EQ(spaces.list.Row(0), QStringList({"a b c d e  f", "", "x\t\n\r y", ""}));

    // References: the predefined five and characters XML allows, nothing else.
    for (const char* reference : {"&#0;", "&#xD800;", "&#xDFFF;", "&#x110000;", "&#xFFFE;", "&#x1F;", "&#99999999999;",
                                  "&#;", "&#x;", "&#X41;", "&#65a;", "&#x41 ;", "&foo;", "&AMP;", "&amp", "& ", "&#65"}) {
        SCOPED_TRACE(reference);
        // &#X41; fails because the x must be small, &AMP; because names depend on case.
        // &#99999999999; does not fit in 32 bits and has to be refused, not wrapped round to some
        // other character.
        EXPECT_STREQ(Name(readers.ExpectSameReading(Cast(Actor(QStringLiteral("FirstName=\"%1\"").arg(reference))))),
                     "Rejected");
        // The same reference again in the title, because values and text follow different
        // white-space rules and both have to refuse it.
        EXPECT_STREQ(Name(readers.ExpectSameReading(Cast(row, QString::fromLatin1(reference)))), "Rejected");
    }

    // Outside the subset: Qt decides, whichever way.
    const std::vector<QString> unsupported = {
        "<!DOCTYPE CastInformation>" + Cast(row),
        "<!-- c -->" + Cast(row),
        Cast(row) + "<!-- c -->",
        Cast("   <!-- c -->\r\n" + row),
        Cast(row, QStringLiteral("<![CDATA[x]]>")),
        "<?pi x?>" + Cast(row),
        Cast(row) + "<?pi x?>",
        " " + declaration + Cast(row),
        "<?xml version=\"1.1\"?>" + Cast(row),
        "<?xml encoding=\"UTF-8\"?>" + Cast(row),
        "<?xml version=\"1.0\" standalone=\"no\" encoding=\"UTF-8\"?>" + Cast(row),
        Cast("   <p:Divider Caption=\"Cap\"/>\r\n"),
        Cast(Actor("p:FirstName=\"A\"")),
        Cast(Actor("xmlns=\"urn:x\"")),
        Cast(Actor("LastN\\me=\"x\"")),
        Cast(Actor("~a=\"1\" b{}=\"2\"")),
        Cast(Actor("CreditedA\x1e=\"\"")),
        Cast(QString::fromUtf8("   <Acteur\xC3\xA9 FirstName=\"A\"/>\r\n")),
        Cast(Actor(QStringLiteral("FirstName=\"a") + QChar(0xD800) + "\"")),
        Cast(row, QString(QChar(0xDC00))),
        Cast(row, QStringLiteral("]]") + QChar(0)),
        Cast(row, QString(QChar(0))),
        Cast(Actor(QStringLiteral("FirstName=\"a") + QChar(0) + "\"")),
        Cast(Actor("FirstName=\"&#x0x41;\"")),
    };
    for (const QString& text : unsupported) {
        SCOPED_TRACE(Shown(text));
        // The fast reader has to hold back even where the answer looks plain, as with the
        // reference &#x0x41; or a declaration with its parts in the wrong order. ExpectSameReading
        // still checks that ReadAttributeForm then gives what Qt gives.
        EXPECT_STREQ(Name(readers.ExpectSameReading(text)), "Unsupported");
    }
}

TEST(FastAttributeReader, MutatedAndRandomTextsDecideAsQtDoes)
{
    // Fragments the subset is about, besides those of the reader's fuzz test.
    std::vector<QString> fragments = FuzzFragments();
    for (const char* fragment : {"&#0;", "&#xD800;", "&#x41;", "&#x0x41;", "&foo;", "&quot;", "\r", "\n", "\t", "\x01",
                                 " x=\"1\"", " FirstName=\"A\"", " Voice=\"True\"", "=\"", "<Divider", "/>", "</", "<Actor",
                                 "<Credit", "<Title/>", "<Actors/>", "]]", "\xEF\xBB\xBF", "\xF0\x9F\x98\x80", "p:", "xml"})
        fragments.push_back(QString::fromUtf8(fragment));
    // A lone surrogate has no valid UTF-8 form, so it cannot come from the list above and is added
    // as a single UTF-16 unit.
    fragments.push_back(QString(QChar(0xD800)));
    fragments.push_back(QString(QChar(0xFFFE)));

    const std::vector<QString> seeds = {FixtureText("cast_attribute.xml"), FixtureText("crew_attribute.xml"),
                                        FixtureText("empty_cast_attribute.xml"), FixtureText("empty_crew_attribute.xml")};
    // A fixed seed gives the same sequence of numbers in each run, so a text that fails comes back
    // in the next one and the counts below do not drift by chance.
    std::mt19937 random(20250107);
    Readers readers;
    std::map<Outcome, int> outcomes;
    for (int i = 0; i < 6000; ++i) {
        const QString& seed = seeds[random() % seeds.size()];
        // Of the 6000 texts, 600 are random (i = 0, 10, 20 and so on), the other 2400 even ones
        // have their values or title changed, and the 3000 odd ones are changed by Mutated.
        const QString text = i % 10 == 0 ? RandomText(random, fragments)
                           : i % 2 == 0  ? ValueMutated(seed, random)
                                         : Mutated(seed, random, fragments);
        ++outcomes[readers.ExpectSameReading(text)];
        // Stops at the first text that fails, as more of them would bury it. The counts are then
        // too low as well, so failures of the limits below may only follow from this one.
        if (::testing::Test::HasFailure())
            break;
    }
    // Most mutations must be decided by the fast reader itself, or the comparison shows little.
    EXPECT_GT(outcomes[Outcome::Read], 1500);
    EXPECT_GT(outcomes[Outcome::Rejected], 2000);
    EXPECT_LT(outcomes[Outcome::Unsupported], 1000);
    // Puts the counts in the test report, so that a shift between the outcomes can be seen before
    // a limit is crossed.
    RecordProperty("read", outcomes[Outcome::Read]);
    RecordProperty("rejected", outcomes[Outcome::Rejected]);
    RecordProperty("unsupported", outcomes[Outcome::Unsupported]);
}

TEST(FastAttributeReader, QtsParserIsGivenNoDeclarationAndNoWideTag)
{
    // Gives the attributes the names a0, a1 and so on. They have to differ, since a repeated name
    // would make the text malformed and it would be refused for that instead of for its width.
    auto attributes = [](int count, const char* value = "") {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral(" a%1='%2'").arg(i).arg(QLatin1String(value));
        return text;
    };
    const QString row = Actor(QStringLiteral("FirstName=\"F\""));
    // One attribute more than allowed; the cases with exactly MaxAttributes below must still fit,
    // so the limit is tested from both sides.
    const QString wide = "<Actor" + attributes(int(MaxAttributes) + 1) + "/>";
    struct Case {
        QString text;
        bool fits;
    };
    // What looks like a declaration counts only where it is markup: inside a closed comment, a
    // CDATA section or a processing instruction it is plain content and the text fits. The wide
    // tag is refused also behind a comment or an opening that has no end.
    const std::vector<Case> cases = {
        {Cast(row), true},
        {Cast("<Actor" + attributes(int(MaxAttributes)) + "/>"), true},
        {Cast("<Actor" + attributes(int(MaxAttributes), "a=b") + "/>"), true},  // "=" in a value is no attribute
        {"<!-- <!DOCTYPE x> -->" + Cast(row, QStringLiteral("<![CDATA[<!ENTITY y>]]>")), true},
        {"<?pi <!DOCTYPE x> ?>" + Cast(row), true},
        {Cast(wide), false},
        {"<!-- c -->" + Cast(wide), false},
        {"<!-- c --" + Cast(wide), false},  // an unterminated comment hides nothing
        {"<![CDATA[" + Cast(wide), false},
        {"<!DOCTYPE CastInformation>" + Cast(row), false},
        {"<!ENTITY e 'x'>" + Cast(row), false},
        {Cast(row, QStringLiteral("<!DOCTYPE x>")), false},
    };
    Readers readers;
    for (const Case& c : cases) {
        SCOPED_TRACE(Shown(c.text));
        EXPECT_EQ(FitsQtParser(c.text), c.fits);
        // Compares the readings for the refused texts too, so a text that Qt's parser is not given
        // must not be read by the fast reader either.
        readers.ExpectSameReading(c.text);
        if (!c.fits) {
            // Agreement alone would also hold if both gave a list, so this asks for no reading at
            // all. With the comparison above it follows that ReadAttributeFormWithQt gives none
            // either.
            EXPECT_FALSE(ReadAttributeForm(c.text, CrewRoleTable(CrewRoles(), QStringLiteral("1"))));
        }
    }
}
