/*
 * Checks the small text helpers: case folding and comparison for ASCII letters only, trimming with
 * a chosen set of blanks, quoting that escapes the quoted text, strict whole-text integer parsing,
 * and recognition of COM1 to COM4.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace {

TEST(TextTest, CaseIsFoldedForAsciiLettersOnly)
{
    EXPECT_TRUE(k7t::SameIgnoringCase("Comment", "COMMENT"));
    EXPECT_TRUE(k7t::SameIgnoringCase("", ""));
    EXPECT_FALSE(k7t::SameIgnoringCase("COM", "COM1"));
    EXPECT_FALSE(k7t::SameIgnoringCase("COM1", "COM"));
    // '@' and '`' sit next to the letters; UTF-8 bytes are no letters to fold.
    EXPECT_FALSE(k7t::SameIgnoringCase("@", "`"));
    // In UTF-8 these two bytes differ only by 0x20 in the second byte (0xa9 and 0x89), and they
    // must still compare unequal.
    EXPECT_FALSE(k7t::SameIgnoringCase("\xc3\xa9", "\xc3\x89"));
    EXPECT_EQ(k7t::AsciiLower("A4 Letter \xc3\x89"), "a4 letter \xc3\x89");
    EXPECT_EQ(k7t::AsciiUpper('z'), 'Z');
    EXPECT_EQ(k7t::AsciiUpper('{'), '{');
}

TEST(TextTest, TrimTakesOnlyTheGivenBlanks)
{
    struct Case {
        std::string_view text;
        std::string_view blanks;
        std::string_view both;
        std::string_view right;
    };
    const Case cases[] = {
        {"  16A  ", k7t::kSpace, "16A", "  16A"},
        {"   ", k7t::kSpace, "", ""},
        {"", k7t::kSpace, "", ""},
        {"\tCH 1\t", k7t::kSpace, "\tCH 1\t", "\tCH 1\t"},
        {" \tCH 1\r\n", k7t::kWhiteSpace, "CH 1", " \tCH 1"},
        {"a b", k7t::kSpace, "a b", "a b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(k7t::Trim(c.text, c.blanks), c.both) << c.text;
        EXPECT_EQ(k7t::TrimRight(c.text, c.blanks), c.right) << c.text;
    }
}

TEST(TextTest, QuotedInputIsEscapedBetweenTheQuotes)
{
    EXPECT_EQ(k7t::Quoted("16A"), "\"16A\"");
    // The second argument picks the quote character. The escape byte inside is shown as \x1b.
    EXPECT_EQ(k7t::Quoted("a\x1b[2Jb", '\''), "'a\\x1b[2Jb'");
}

TEST(TextTest, IntegersAreWholeTextsWithOneOptionalSign)
{
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(k7t::ParseInt(text), value) << text;
}

TEST(TextTest, ComPortNamesOneToFour)
{
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"COM1", 1},
        {"com4", 4},
        {"Com2", 2},
        {"COM0", std::nullopt},
        {"COM5", std::nullopt},
        {"COM", std::nullopt},
        {"COM12", std::nullopt},
        {"/dev/ttyS0", std::nullopt},
        {"CON1", std::nullopt},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(k7t::ComPortNumber(name), number) << name;
}

}  // namespace
