#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/PathPatterns.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TNodePath.h"

namespace k7t {
namespace {

class PathPatternsTest : public ::testing::Test {
protected:
    // The matches as the lists label them.
    std::vector<std::string> Shown(const std::string& pattern)
    {
        const PatternMatches found = MatchPathPattern(radio.GetRoot(), pattern);
        std::vector<std::string> shown;
        for (const PathMatch& match : found.matches) {
            EXPECT_EQ(match.node, ResolveNodePath(radio.GetRoot(), JoinNodePath(match.names)).node)
                << JoinNodePath(match.names);
            shown.push_back(ShownNodePath(match.names));
        }
        EXPECT_EQ(found.error.empty(), !shown.empty()) << pattern << ": " << found.error;
        return shown;
    }

    CK7TRadioDataManager radio;
};

TEST_F(PathPatternsTest, TellsPatternsFromPaths)
{
    for (const char* pattern : {"*", "CH.USA.*.SKIP", "CHCOMMENT.*", "CH.USA.60..88.SKIP", "FREECH.F1..F5"})
        EXPECT_TRUE(IsPathPattern(pattern)) << pattern;
    for (const char* path : {"CH.USA.16.SKIP", "CH.USA.1*", "COMMON.EXPERT.Dual/TriWatch", "CH.USA.", ""})
        EXPECT_FALSE(IsPathPattern(path)) << path;
}

TEST_F(PathPatternsTest, StarTakesEveryChildAndPassesOverThoseWithoutTheRest)
{
    const auto comments = Shown("CHCOMMENT.*");
    ASSERT_EQ(comments.size(), 256u);
    EXPECT_EQ(comments[0], "CHCOMMENT.00");
    EXPECT_EQ(comments[1], "CHCOMMENT.00A");
    EXPECT_EQ(comments[255], "CHCOMMENT.F22");

    // PRIOCH and CALLCH have no SKIP: the channels' 256 are all.
    const auto skips = Shown("CH.USA.*.SKIP");
    ASSERT_EQ(skips.size(), 256u);
    EXPECT_EQ(skips[120], "CH.USA.60.SKIP");
    EXPECT_EQ(skips[255], "CH.USA.F22.SKIP");

    EXPECT_EQ(Shown("WXCH.*.ATR").size(), 10u);
    // Names in the rest are taken as a path takes them; only the branches that have them count.
    EXPECT_EQ(Shown("CH.*.16a.inh"), (std::vector<std::string>{"CH.INT.16A.INH", "CH.USA.16A.INH", "CH.CAN.16A.INH"}));
    EXPECT_EQ(Shown("COMMON.*.WXAlert"), (std::vector<std::string>{"COMMON.NORMAL.WXAlert", "COMMON.SETMODE.WXAlert"}));
    // A place that ends at a group covers the group, and a path without a pattern its node.
    EXPECT_EQ(Shown("CH.USA.*").size(), 258u);
    EXPECT_EQ(Shown("CH.USA.16.SKIP"), std::vector<std::string>{"CH.USA.16.SKIP"});
}

TEST_F(PathPatternsTest, NodesThatNoFileKeepsAreLeftOut)
{
    // As a group leaves them out: the scratch copy of a setting, the memory channel, the
    // interval timer.
    const auto expert = Shown("COMMON.EXPERT.*");
    EXPECT_FALSE(expert.empty());
    EXPECT_EQ(std::count(expert.begin(), expert.end(), "COMMON.EXPERT.UsableCH-WX"), 1);
    EXPECT_EQ(std::count(expert.begin(), expert.end(), "COMMON.EXPERT.UsableCH-WX_tmp"), 0);
    EXPECT_EQ(Shown("CH.*"), (std::vector<std::string>{"CH.INT", "CH.USA", "CH.CAN"}));

    const PatternMatches none = MatchPathPattern(radio.GetRoot(), "*.IntervalTimer");
    EXPECT_TRUE(none.matches.empty());
    EXPECT_NE(none.error.find("keeps none"), std::string::npos) << none.error;
}

TEST_F(PathPatternsTest, RunsGoInListOrderByLabel)
{
    const struct {
        const char* pattern;
        std::vector<std::string> first;  // the first matches
        std::string last;
        std::size_t count;
    } cases[] = {
        // Channel 60 to 88 with the "A" channels between them: rows 120 to 176.
        {"CH.USA.60..88.SKIP", {"CH.USA.60.SKIP", "CH.USA.60A.SKIP", "CH.USA.61.SKIP"}, "CH.USA.88.SKIP", 57},
        {"CH.INT.60A..61", {"CH.INT.60A", "CH.INT.61"}, "CH.INT.61", 2},
        {"FREECH.F1..F5.NAME", {"FREECH.F1.NAME", "FREECH.F2.NAME"}, "FREECH.F5.NAME", 5},
        // Across the last regular channel into the free channels of the group.
        {"CH.CAN.116A..F2.TXNG", {"CH.CAN.116A.TXNG", "CH.CAN.F1.TXNG"}, "CH.CAN.F2.TXNG", 3},
        {"WXCH.WX9..WX10.ATR", {"WXCH.WX9.ATR"}, "WXCH.WX10.ATR", 2},
        // Row names, other letter case, one channel, a run inside a pattern.
        {"CHCOMMENT.CH120..CH121", {"CHCOMMENT.60", "CHCOMMENT.60A"}, "CHCOMMENT.60A", 2},
        {"ch.usa.16..16.skip", {"CH.USA.16.SKIP"}, "CH.USA.16.SKIP", 1},
        {"CH.*.01..02A.SMP", {"CH.INT.01.SMP", "CH.INT.01A.SMP"}, "CH.CAN.02A.SMP", 12},
    };
    for (const auto& c : cases) {
        const auto shown = Shown(c.pattern);
        ASSERT_EQ(shown.size(), c.count) << c.pattern;
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(c.first.size())),
                  c.first)
            << c.pattern;
        EXPECT_EQ(shown.back(), c.last) << c.pattern;
    }
}

TEST_F(PathPatternsTest, WhatMatchesNothingSaysWhy)
{
    const struct {
        const char* pattern;
        const char* reason;  // part of the error
    } cases[] = {
        {"CH.USA.88..60.SKIP", "88 comes after 60"},
        {"CH.USA.F1..116", "F1 comes after 116"},
        {"CH.USA.60..117.SKIP", "has no '117' (channels are 00 ... 116A"},
        {"CH.USA.00..F23", "has no 'F23'"},
        {"FREECH.F0..F3", "has no 'F0'"},
        {"COMMON.NORMAL.Beep..ScanTimer", "no run of channels"},
        {"CH.USA.PRIOCH..CALLCH", "no run of channels"},
        {"CH.USA.60..", "no run of channels FROM..TO"},
        {"CH.USA...60", "no run of channels FROM..TO"},
        {"CH.USA.60..70..80", "no run of channels FROM..TO"},
        {".CH.*", "empty name"},
        {"CH.USA.*.SKIPP", "nothing below CH.USA.* matches 'SKIPP'"},
        {"CH.USA.*.SKIP.*", "nothing below CH.USA.*.SKIP matches '*' (CH.USA.00.SKIP has no nodes below it)"},
        {"NOSUCH.*", "the top level has no 'NOSUCH'"},
    };
    for (const auto& c : cases) {
        const PatternMatches found = MatchPathPattern(radio.GetRoot(), c.pattern);
        EXPECT_TRUE(found.matches.empty()) << c.pattern;
        EXPECT_NE(found.error.find(c.reason), std::string::npos) << c.pattern << ": " << found.error;
    }
}

}  // namespace
}  // namespace k7t
