/*
 * Checks the number and list helpers of the settings pages. Integers are read with C library
 * rules: leading blanks are skipped, trailing text is ignored and results are clamped to int.
 * Fractions are scaled by 10 or 100 and then rounded or truncated. Values are formatted as tenths,
 * hundredths or three-wide fields. List entries are matched by prefix and sorted, ignoring case. A
 * decimal-comma locale must not change reading or formatting.
 */
#include <clocale>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "settings/PageRules.h"

namespace k7t {
namespace {

struct IntegerCase {
    const char* text;
    int expected;
};

TEST(PageRules, ReadsIntegersAsTheCLibrary)
{
    // "- 5" gives 0 because the sign must touch the digits. Out-of-range values clamp to INT_MAX
    // or INT_MIN.
    const IntegerCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42", 42},
        {"\t7", 7},
        {"42abc", 42},
        {"12.9", 12},
        {"-5", -5},
        {"+7", 7},
        {"- 5", 0},
        {"007", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.expected) << '"' << c.text << '"';
}

struct ScaledCase {
    const char* text;
    int scale;
    int expected;
};

TEST(PageRules, ReadsFractionsScaledAndRounded)
{
    // Values round half up after scaling. "2.45" x 10 is 24.5, giving 25, and "0.005" x 100 is
    // 0.5, giving 1. An exponent is read ("1e1" gives 100), and reading stops at a second point
    // ("1.2.3" gives 12).
    const ScaledCase cases[] = {
        {"2.4", 10, 24}, {"30", 10, 300},   {"1.0", 10, 10},        {"25.5", 10, 255}, {"", 10, 0},
        {"abc", 10, 0},  {".5", 10, 5},     {"1.2.3", 10, 12},      {" 2.45", 10, 25}, {"2.44", 10, 24},
        {"1", 100, 100}, {"0.12", 100, 12}, {"2.55", 100, 255},     {"0.005", 100, 1}, {"1e1", 10, 100},
        {"1e", 10, 10},  {"-1.0", 10, -9},  {"1e999", 10, INT_MAX}, {".", 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadScaled(c.text, c.scale), c.expected) << '"' << c.text << "\" x " << c.scale;
}

TEST(PageRules, ReadsFractionsTruncated)
{
    // Truncation goes toward zero, so "-0.5" gives 0 and "199.99" gives 199.
    const IntegerCase cases[] = {
        {"300.9", 300}, {" 60", 60}, {"-0.5", 0}, {"199.99", 199}, {"", 0}, {"7x", 7}, {"1e3", 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadTruncated(c.text), c.expected) << '"' << c.text << '"';
}

TEST(PageRules, FormatsAsThePagesShowValues)
{
    // Tenths and hundredths always keep a leading zero and all their decimals. FormatWidth3 pads
    // on the left with spaces to three characters.
    EXPECT_EQ(FormatTenths(25), "2.5");
    EXPECT_EQ(FormatTenths(5), "0.5");
    EXPECT_EQ(FormatTenths(50), "5.0");
    EXPECT_EQ(FormatTenths(255), "25.5");
    EXPECT_EQ(FormatHundredths(12), "0.12");
    EXPECT_EQ(FormatHundredths(100), "1.00");
    EXPECT_EQ(FormatHundredths(255), "2.55");
    EXPECT_EQ(FormatWidth3(5), "  5");
    EXPECT_EQ(FormatWidth3(60), " 60");
    EXPECT_EQ(FormatWidth3(600), "600");
    EXPECT_EQ(FormatUnsigned(0), "0");
    EXPECT_EQ(FormatUnsigned(127), "127");
}

// The desktop program runs under the user's locale; a decimal comma there must not
// reach the radio's texts, either way.
TEST(PageRules, NumbersIgnoreTheLocalesDecimalPoint)
{
    // The name is copied into a string because the pointer setlocale returns may be overwritten by
    // the next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string tenths = FormatTenths(25);
    const int scaled = ReadScaled("2.4", 10);
    // The old locale comes back before any expectation, so later tests run under it whatever the
    // outcome here.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(tenths, "2.5");
    EXPECT_EQ(scaled, 24);
}

TEST(PageRules, ListSelectsTheFirstEntryBeginningWithTheText)
{
    const std::vector<std::string> entries = {"Dual/TriWatch", "Dualwatch (Only)", "OFF"};
    EXPECT_EQ(FindEntryByPrefix(entries, "Dual/TriWatch"), 0);
    EXPECT_EQ(FindEntryByPrefix(entries, "Dualwatch (Only)"), 1);
    // Case is ignored: "dualw" first matches index 1, while "Dual" also begins index 1 but index 0
    // comes first.
    EXPECT_EQ(FindEntryByPrefix(entries, "dualw"), 1);
    EXPECT_EQ(FindEntryByPrefix(entries, "off"), 2);
    EXPECT_EQ(FindEntryByPrefix(entries, "Dual"), 0);
    EXPECT_EQ(FindEntryByPrefix(entries, "ON"), -1);
    // An unlabelled node value has the text "": nothing is selected.
    EXPECT_EQ(FindEntryByPrefix(entries, ""), -1);
}

TEST(PageRules, SortsEntriesIgnoringCase)
{
    std::vector<std::string> entries = {"OFF", "Dualwatch (Only)", "Dual/TriWatch", "apple"};
    // A plain byte sort would put "apple" last, since 'a' comes after 'O' in ASCII. Ignoring case
    // puts it first.
    SortEntries(entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"apple", "Dual/TriWatch", "Dualwatch (Only)", "OFF"}));
}

}  // namespace
}  // namespace k7t
