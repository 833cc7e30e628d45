/*
 * Checks the text helpers of the XML exchange against tables of literal input and expected output:
 * escaping for XML, reading an air date from a cell, and trimming blanks at one end. The helpers
 * return their result, but escaping also reports through message boxes. Its test therefore scripts
 * the answers first, makes the call, and then compares both the returned text and the boxes shown.
 * Date reading gets its locale as an argument, so the results do not hang on the locale of the
 * machine.
 */
#include "exchange/xml_format.h"
#include "exchange_test_support.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace ImportExport;

namespace {

// One row of the table; an empty notFound means that no box may come up.
struct EscapeCase {
    const char16_t* text;
    const char16_t* escaped;
    std::vector<const char16_t*> notFound;  // the characters reported, in order
};

} // namespace

TEST(EscapeXmlText, ReplacesWhatIsNotPlainAndReportsWhatTheTableLacks)
{
    // Numeric entities carry the Unicode code point, not the byte of the code page: Š is U+0160,
    // which is 352, so it becomes &#352;.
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
        {u"a\U0001F3ADb", u"a\U0001F3ADb", {}},
        // U+0080 has no byte (0x80 is the euro sign); U+0081 stands for the unassigned byte 0x81.
        {u"\u0080\u0081", u"\u0080\u0081", {u"\u0081"}},
        {u"", u"", {}},
    };
    for (const EscapeCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        ScriptedPrompts prompts;
        // The answers must be in place before the call, because the boxes come up while it runs.
        AnswerOk(prompts, int(c.notFound.size()));
        EXPECT_EQ(EscapeXmlText(text), QString::fromUtf16(c.escaped));
        std::vector<ShownMessage> expected;
        for (const char16_t* ch : c.notFound)
            expected.push_back(Expected(QStringLiteral("CharacterNotFound"), QString::fromUtf16(ch)));
        // Comparing the whole list also catches a surplus box or a wrong order, which matters for
        // the rows that must stay silent.
        EXPECT_EQ(ShownMessages(prompts), expected);
    }
}

TEST(AirDateText, ReadsIsoAndTheSystemLocaleFormatsOnly)
{
    struct Case {
        const char* locale;
        const char* cell;
        // nullopt means that the cell is no date; a date is always expected in ISO form, whatever
        // form the cell had.
        std::optional<QString> written;
    };
    const QString april5 = QStringLiteral("2003-04-05");
    const std::vector<Case> cases = {
        // ISO in every locale, blanks at either end ignored
        {"en_US", "2003-04-05", april5},
        {"de_DE", "  2003-04-05 ", april5},
        {"ja_JP", "2003-04-05", april5},
        // short and long formats of the locale, two-digit years from 1930 to 2029
        {"en_US", "4/5/2003", april5},
        {"en_US", " 4/5/03  ", april5},
        {"en_US", "12/31/99", QStringLiteral("1999-12-31")},
        {"en_US", "1/1/29", QStringLiteral("2029-01-01")},
        {"en_US", "1/1/30", QStringLiteral("1930-01-01")},
        {"en_US", "Saturday, April 5, 2003", april5},
        {"de_DE", "05.04.2003", april5},
        {"de_DE", "05.04.03", april5},
        {"de_DE", "Samstag, 5. April 2003", april5},
        {"ja_JP", "2003/04/05", april5},
        {"ja_JP", "2003\u5e744\u67085\u65e5\u571f\u66dc\u65e5", april5},
        // another locale's forms, impossible dates, times and words are no dates
        {"de_DE", "4/5/2003", std::nullopt},
        {"en_US", "05.04.2003", std::nullopt},
        {"ja_JP", "4/5/2003", std::nullopt},
        {"en_US", "Samstag, 5. April 2003", std::nullopt},
        {"en_US", "2003-02-30", std::nullopt},
        {"en_US", "13/5/2003", std::nullopt},
        {"de_DE", "31.02.2003", std::nullopt},
        {"en_US", "sometime in May", std::nullopt},
        {"en_US", "10:30", std::nullopt},
        {"en_US", "   ", std::nullopt},
        {"en_US", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // The table holds narrow literals, and the Japanese long date has characters outside
        // ASCII, so the cell is read as UTF-8.
        const QString cell = QString::fromUtf8(c.cell);
        EXPECT_EQ(AirDateText(cell, QLocale(QString::fromLatin1(c.locale))), c.written) << c.locale << " " << c.cell;
    }
}

TEST(BlankTrimming, RemovesBlanksOnlyNeverOtherWhiteSpace)
{
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral("  a b  ")), QStringLiteral("  a b"));
    EXPECT_EQ(TrimLeadingBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b  "));
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral("a\t ")), QStringLiteral("a\t"));
    // A no-break space is white space to Qt's own trimming, but here it has to stay.
    EXPECT_EQ(TrimLeadingBlanks(QStringLiteral("\u00A0a")), QStringLiteral("\u00A0a"));
    // Nothing but blanks leaves an empty text; a null and an empty QString compare equal, so
    // either would pass.
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral("   ")), QString());
}
