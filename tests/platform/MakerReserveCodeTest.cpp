/*
 * Checks the maker reserve code kept under Settings in a profile. An absent or empty entry falls
 * back to KESTREL. A typed text matches when it differs from the code only in letter case; any
 * extra or missing character, or a leading space, fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/MakerReserveCode.h"
#include "platform/Profile.h"

namespace {

TEST(MakerReserveCodeTest, DefaultAndConfiguredCodes)
{
    k7t::MemoryProfile profile;
    EXPECT_EQ(k7t::MakerReserveCode(profile), "KESTREL");
    // An empty value counts as no value, so the default still applies.
    profile.WriteString("Settings", "MakerReserveCode", "");
    EXPECT_EQ(k7t::MakerReserveCode(profile), "KESTREL");
    profile.WriteString("Settings", "MakerReserveCode", "Bench42");
    EXPECT_EQ(k7t::MakerReserveCode(profile), "Bench42");
}

TEST(MakerReserveCodeTest, MatchIgnoresLetterCaseOnly)
{
    k7t::MemoryProfile profile;
    const std::vector<std::pair<std::string, bool>> cases = {
        {"KESTREL", true},   {"kestrel", true}, {"KeStReL", true},   {"KESTRE", false},
        {"KESTRELS", false}, {"", false},       {" KESTREL", false},
    };
    for (const auto& [text, match] : cases)
        EXPECT_EQ(k7t::IsMakerReserveCode(profile, text), match) << text;
    profile.WriteString("Settings", "MakerReserveCode", "OTHER");
    // Once another code is set, the default no longer matches.
    EXPECT_FALSE(k7t::IsMakerReserveCode(profile, "KESTREL"));
    EXPECT_TRUE(k7t::IsMakerReserveCode(profile, "other"));
}

}  // namespace
