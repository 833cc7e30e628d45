#include "exchange/xml_format.h"
#include "exchange_test_support.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace ImportExport;

namespace {

struct EscapeCase {
    const char16_t* text;
    const char16_t* escaped;
    std::vector<const char16_t*> notFound;  // the characters reported, in order
};

} // namespace

TEST(EscapeXmlText, ReplacesWhatIsNotPlainAndReportsWhatTheTableLacks)
{
    const std::vector<EscapeCase> cases = {
        {u"Plain text 0-9 (a+b=c) ?!#$%*,./:;@[\\]^_`{|}~", u"Plain text 0-9 (a+b=c) ?!#$%*,./:;@[\\]^_`{|}~", {}},
        {u"O'Brien", u"O&apos;Brien", {}},
        {u"Tom & Jerry", u"Tom &amp; Jerry", {}},
        {u"say \"hi\"", u"say &quot;hi&quot;", {}},
        {u"<b>", u"&lt;b&gt;", {}},
        {u"Café", u"Caf&#233;", {}},
        {u"¡ÿ", u"&#161;&#255;", {}},
        {u"Šašek Œuvre Ÿ ƒ", u"&#352;a&#353;ek &#338;uvre &#376; &#402;", {}},
        {u"soft\u00ADhyphen", u"soft&#173;hyphen", {}},
        // In the code page but not in the table: kept and reported, once each.
        {u"a\tb\tc", u"a\tb\tc", {u"\t", u"\t"}},
        {u"line\r\nend", u"line\r\nend", {u"\r", u"\n"}},
        {u"non\u00A0breaking", u"non\u00A0breaking", {u"\u00A0"}},
        {u"5 €", u"5 €", {u"€"}},
        {u"\u2018quoted\u2019", u"\u2018quoted\u2019", {u"\u2018", u"\u2019"}},
        // Outside the code page: counts as "?" and stays, silently.
        {u"Łukasz Żak", u"Łukasz Żak", {}},
        {u"日本", u"日本", {}},
        {u"", u"", {}},
    };
    for (const EscapeCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        ScriptedPrompts prompts;
        AnswerOk(prompts, int(c.notFound.size()));
        EXPECT_EQ(EscapeXmlText(text), QString::fromUtf16(c.escaped));
        std::vector<ShownMessage> expected;
        for (const char16_t* ch : c.notFound)
            expected.push_back(Expected(QStringLiteral("CharacterNotFound"), QString::fromUtf16(ch)));
        EXPECT_EQ(ShownMessages(prompts), expected);
    }
}

TEST(AirDateText, ReadsIsoAndTheLocaleFormatsOnly)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { const char* cell; std::optional<QString> written; };
    const std::vector<Case> cases = {
        {"2003-04-05", QStringLiteral("2003-04-05")},
        {"4/5/2003", QStringLiteral("2003-04-05")},
        {"4/5/03", QStringLiteral("2003-04-05")},
        {"12/31/99", QStringLiteral("1999-12-31")},
        {"Saturday, April 5, 2003", QStringLiteral("2003-04-05")},
        {"2003-02-30", std::nullopt},
        {"13/5/2003", std::nullopt},
        {"sometime in May", std::nullopt},
        {"10:30", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AirDateText(QString::fromUtf8(c.cell)), c.written) << c.cell;

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(AirDateText(QStringLiteral("05.04.2003")), QStringLiteral("2003-04-05"));
    EXPECT_EQ(AirDateText(QStringLiteral("05.04.03")), QStringLiteral("2003-04-05"));
    EXPECT_EQ(AirDateText(QStringLiteral("4/5/2003")), std::nullopt);
    EXPECT_EQ(AirDateText(QStringLiteral("2003-04-05")), QStringLiteral("2003-04-05"));
    QLocale::setDefault(saved);
}

TEST(BlankTrimming, RemovesBlanksOnlyNeverOtherWhiteSpace)
{
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral("  a b  ")), QStringLiteral("  a b"));
    EXPECT_EQ(TrimLeadingBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b  "));
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral("a\t ")), QStringLiteral("a\t"));
    EXPECT_EQ(TrimLeadingBlanks(QStringLiteral("\u00A0a")), QStringLiteral("\u00A0a"));
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral("   ")), QString());
}
