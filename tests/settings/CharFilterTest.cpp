/*
 * Checks CharFilter, which decides whether a typed character is accepted. A filter either takes
 * any character of an allowed text or any character in a set of classes. Backspace, return and the
 * ctrl+v code (0x16) pass every filter, and a default-built filter takes everything.
 */
#include <gtest/gtest.h>

#include "settings/CharFilter.h"

namespace k7t {
namespace {

struct FilterCase {
    const char* what;
    CharFilter filter;
    char32_t c;
    bool accepted;
};

TEST(CharFilter, AllowedTextOrClassMask)
{
    // "0" appears twice in the allowed text, and the duplicate changes nothing.
    const auto code = CharFilter::Allowing("01234567890");
    const auto timer = CharFilter::Allowing("01234567890.");
    const auto digits = CharFilter::OfClasses(CharFilter::Digit);
    const auto letters = CharFilter::OfClasses(CharFilter::Letter);
    const auto other = CharFilter::OfClasses(CharFilter::Other);
    const FilterCase cases[] = {
        {"allowed digit", code, U'5', true},
        {"letter not allowed", code, U'a', false},
        {"point not allowed for the code", code, U'.', false},
        {"point allowed for a timer", timer, U'.', true},
        {"blank not allowed", timer, U' ', false},
        {"backspace always", code, U'\b', true},
        {"return always", digits, U'\r', true},
        {"ctrl+v code always", digits, 0x16, true},
        {"digit class", digits, U'7', true},
        {"letter outside digit class", digits, U'x', false},
        {"minus outside digit class", digits, U'-', false},
        {"accented letter outside digit class", digits, U'\u00e9', false},
        {"fullwidth digit is no digit", digits, U'\uff17', false},
        {"letter class", letters, U'Q', true},
        {"digit outside letter class", letters, U'3', false},
        {"other class", other, U'-', true},
        {"blank is other", other, U' ', true},
        {"delete is other", other, 0x7F, true},
        {"non-ascii outside an allowed text", timer, U'\u00b2', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter.Accepts(c.c), c.accepted) << c.what;
}

TEST(CharFilter, DefaultTakesEverything)
{
    const CharFilter any;
    for (char32_t c : {U'a', U'0', U'#', U' ', U'\u00e9'})
        EXPECT_TRUE(any.Accepts(c));
}

}  // namespace
}  // namespace k7t
