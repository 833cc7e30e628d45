#include "platform/codepage.h"
#include "platform/numbers.h"

#include <QSet>
#include <gtest/gtest.h>

using Numbers::RoundHalfEven;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const std::vector<std::pair<double, int>> cases = {
        {20.5, 20}, {21.5, 22}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.5 * 15, 8}, {18.0 / 12, 2}, {30.0 / 12, 2}, {8000.0 / 15, 533}, {2.4999, 2}, {1e12, INT_MAX}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(TextToNumber, AcceptsPlainDecimalsOnly)
{
    const std::vector<std::pair<QString, std::optional<double>>> cases = {
        {"12", 12}, {"  -3.25 ", -3.25}, {"+7", 7}, {".5", 0.5}, {"5.", 5}, {"0010", 10},
        {"", std::nullopt}, {"  ", std::nullopt}, {"+", std::nullopt}, {".", std::nullopt},
        {"12,5", std::nullopt}, {"1e3", std::nullopt}, {"1 000", std::nullopt}, {"abc", std::nullopt},
        {"12abc", std::nullopt}, {"--1", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Numbers::TextToNumber(text), expected) << text.toStdString();

    EXPECT_EQ(Numbers::TextToInt(u"12.5"), 12);
    EXPECT_EQ(Numbers::TextToInt(u"13.5"), 14);
    EXPECT_EQ(Numbers::TextToInt(u"40000", -32768, 32767), std::nullopt);
    EXPECT_EQ(Numbers::TextToInt(u"99999999999"), std::nullopt);

    EXPECT_EQ(Numbers::TextToBool(u"1"), true);
    EXPECT_EQ(Numbers::TextToBool(u"0"), false);
    EXPECT_EQ(Numbers::TextToBool(u"-1"), true);
    EXPECT_EQ(Numbers::TextToBool(u"TRUE"), true);
    EXPECT_EQ(Numbers::TextToBool(u" false "), false);
    EXPECT_EQ(Numbers::TextToBool(u"yes"), std::nullopt);
    EXPECT_EQ(Numbers::TextToBool(u""), std::nullopt);
}

TEST(CodePage, EveryByteRoundTripsThroughItsOwnCharacter)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = CodePage::FromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(CodePage::ToAnsi(text), all);
    EXPECT_TRUE(CodePage::IsAnsiEncodable(text));

    QSet<char16_t> distinct;
    for (QChar c : text)
        distinct.insert(c.unicode());
    EXPECT_EQ(distinct.size(), 256);

    const std::vector<std::pair<int, char16_t>> known = {
        {0x41, u'A'},    {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090},  {0x93, 0x201C}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE9, 0x00E9},  {0xFF, 0x00FF}};
    for (const auto& [byte, ch] : known) {
        EXPECT_EQ(CodePage::AnsiToUnicode(static_cast<unsigned char>(byte)), ch) << byte;
        EXPECT_EQ(CodePage::AnsiCode(ch), byte) << byte;
    }
}

TEST(CodePage, CharactersOutsideBecomeQuestionMarks)
{
    // U+0080 is not the character of byte 0x80 (that is the euro sign), so it has no byte.
    const QString text = QString::fromUtf16(u"a\u0080b\u0100c\U0001F600d\u0416");
    EXPECT_EQ(CodePage::ToAnsi(text), QByteArray("a?b?c?d?"));
    EXPECT_FALSE(CodePage::IsAnsiEncodable(text));
    EXPECT_EQ(CodePage::FirstUnencodable(text), 1);
    EXPECT_EQ(CodePage::FirstUnencodable(u"caf\u00E9 \u20AC"), -1);
    EXPECT_EQ(CodePage::AnsiCode(0x0416), '?');
}
