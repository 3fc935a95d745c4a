// Channels addressed as the lists label them, paths in any letter case, and the check
// of an assignment before a node stores it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TNodeCheck.h"
#include "model/K7TNodePath.h"

namespace {

using k7t::AssignmentCheck;
using Verdict = AssignmentCheck::Verdict;

// Fixture that owns a radio data manager and resolves paths against its root. Node reports a
// failed path with its error text and returns null.
class NodeAddressTest : public ::testing::Test {
protected:
    CNode* Root() { return radio.GetRoot(); }
    CNode* Node(const std::string& path)
    {
        const k7t::ResolvedPath resolved = k7t::ResolveNodePath(Root(), path);
        EXPECT_NE(resolved.node, nullptr) << path << ": " << resolved.error;
        return resolved.node;
    }

    CK7TRadioDataManager radio;
};

TEST_F(NodeAddressTest, ListLabelsNameTheSameNodesAsTheRowForms)
{
    const struct {
        std::string address;
        std::string rows;
    } cases[] = {
        {"CH.USA.16", "CH.USA.CH32"},
        {"CH.USA.16A", "CH.USA.CH33"},
        {"CH.INT.08.SKIP", "CH.INT.CH16.SKIP"},
        {"CH.CAN.8", "CH.CAN.CH16"},
        {"CH.CAN.00", "CH.CAN.CH0"},
        {"CH.USA.116a", "CH.USA.CH233"},
        {"CH.USA.F1", "CH.USA.CH234"},
        {"CH.USA.f22.INH", "CH.USA.CH255.INH"},
        {"CHCOMMENT.16", "CHCOMMENT.CH32"},
        {"FREECH.F1.RXFREQ", "FREECH.CH0.RXFREQ"},
        {"FREECH.F22", "FREECH.CH21"},
        {"WXCH.WX1.ATR", "WXCH.CH0.ATR"},
        {"WXCH.wx10", "WXCH.CH9"},
        // Row forms and names in any letter case where only one node fits.
        {"CH.USA.CH32", "CH.USA.CH32"},
        {"ch.usa.ch32.skip", "CH.USA.CH32.SKIP"},
        {"common.expert.dual/triwatch", "COMMON.EXPERT.Dual/TriWatch"},
        {"makerreserved.totTimer", "MakerReserved.TOTTimer"},
    };
    // Both forms must reach the same node. The resolved names are the row form in the tree's own
    // letter case.
    for (const auto& c : cases) {
        const k7t::ResolvedPath byAddress = k7t::ResolveNodePath(Root(), c.address);
        const k7t::ResolvedPath byRow = k7t::ResolveNodePath(Root(), c.rows);
        ASSERT_NE(byAddress.node, nullptr) << c.address << ": " << byAddress.error;
        EXPECT_EQ(byAddress.node, byRow.node) << c.address;
        EXPECT_EQ(k7t::JoinNodePath(byAddress.names), c.rows) << c.address;
    }
}

TEST_F(NodeAddressTest, AddressesOutsideTheListsNameNothing)
{
    // Each path fails for its own reason. 117 is past 116A, F23 and F0 are outside F1..F22, and
    // only an A suffix exists. The free list takes only F labels without a leading zero. Weather
    // labels need WX in 1..10. Other failures are an empty segment, a segment past a leaf, and a
    // row past 255.
    for (const char* path :
         {"CH.USA.117", "CH.USA.F23", "CH.USA.F0", "CH.USA.16B", "CH.USA.A", "FREECH.16", "FREECH.F01", "WXCH.WX0",
          "WXCH.WX11", "WXCH.1", "CHCOMMENT.WX1", "CH.USA.CH256", "CH..USA", "", "CH.USA.16.SKIP.X", "CH.MEMOCH.X"}) {
        // Every refusal must carry an error text as well as a null node.
        const k7t::ResolvedPath resolved = k7t::ResolveNodePath(Root(), path);
        EXPECT_EQ(resolved.node, nullptr) << path;
        EXPECT_FALSE(resolved.error.empty()) << path;
    }
    // The reason helps with the next try.
    EXPECT_NE(k7t::ResolveNodePath(Root(), "CH.USA.200").error.find("F1 ... F22"), std::string::npos);
    EXPECT_NE(k7t::ResolveNodePath(Root(), "WXCH.11").error.find("WX1 ... WX10"), std::string::npos);
}

// ShownNodePath is the reverse mapping: row names become list labels, and names that are not rows
// stay as they are.
TEST_F(NodeAddressTest, ShownPathsUseTheListLabels)
{
    const struct {
        std::vector<std::string> names;
        std::string shown;
    } cases[] = {
        {{"CH", "USA", "CH33", "SKIP"}, "CH.USA.16A.SKIP"},
        {{"CH", "INT", "CH16"}, "CH.INT.08"},
        {{"CH", "CAN", "CH234"}, "CH.CAN.F1"},
        {{"CHCOMMENT", "CH0"}, "CHCOMMENT.00"},
        {{"FREECH", "CH21", "TXFREQ"}, "FREECH.F22.TXFREQ"},
        {{"WXCH", "CH9", "ATR"}, "WXCH.WX10.ATR"},
        {{"CH", "USA", "PRIOCH"}, "CH.USA.PRIOCH"},
        {{"COMMON", "NORMAL", "Beep"}, "COMMON.NORMAL.Beep"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(k7t::ShownNodePath(c.names), c.shown);
        // And the shown form leads back to the same node.
        EXPECT_EQ(k7t::JoinNodePath(k7t::ResolveNodePath(Root(), c.shown).names), k7t::JoinNodePath(c.names));
    }
}

// CheckText returns a verdict, a result text and a reason without storing anything, and Apply
// stores the result. A frequency rounds down to the 6.25 kHz raster: 156.8124 MHz is 156812400 Hz,
// 156812400 / 6250 = 25089.98, floor 25089 · 6250 = 156806250, shown as 156.80625. Numbers outside
// a range are clamped on some nodes and refused on others.
TEST_F(NodeAddressTest, TextAssignmentsAreCheckedBeforeTheNodeStoresThem)
{
    const struct {
        std::string path;
        std::string text;
        Verdict verdict;
        std::string result;      // the node's text afterwards ("" when refused)
        std::string reasonPart;  // part of the reason ("" for AsGiven)
    } cases[] = {
        {"CH.USA.CH136.SKIP", "on", Verdict::AsGiven, "ON", ""},
        {"CH.USA.CH136.SKIP", "yes", Verdict::Refused, "", "OFF|ON"},
        {"WXCH.CH8.ATR", "Hide", Verdict::Refused, "", "Appear|Disappear"},
        {"WXCH.CH8.ATR", "disappear", Verdict::AsGiven, "Disappear", ""},
        {"COMMON.EXPERT.Dual/TriWatch", "dual/triwatch", Verdict::AsGiven, "Dual/TriWatch", ""},
        // A value without a label reads as its number and goes back as one; a labelled
        // value goes by its label.
        {"COMMON.EXPERT.Dual/TriWatch", "2", Verdict::AsGiven, "2", ""},
        {"COMMON.EXPERT.Dual/TriWatch", "1", Verdict::Refused, "", "PATH:=NUMBER"},
        {"COMMON.EXPERT.Dual/TriWatch", "256", Verdict::Refused, "", "outside 0..255"},
        {"COMMON.NORMAL.Beep", "1", Verdict::Refused, "", "PATH:=NUMBER"},
        {"FREECH.CH3.RXFREQ", "abc", Verdict::Refused, "", "not a frequency"},
        {"FREECH.CH3.RXFREQ", "156,8", Verdict::Refused, "", "not a frequency"},
        {"FREECH.CH3.RXFREQ", "200", Verdict::Refused, "", "outside 100.00000..199.99000 MHz"},
        {"FREECH.CH3.RXFREQ", "99.99375", Verdict::Refused, "", "outside"},
        {"FREECH.CH3.RXFREQ", "156.8124", Verdict::Corrected, "156.80625", "6.25 kHz"},
        {"FREECH.CH3.RXFREQ", "156.8062501", Verdict::Corrected, "156.80625", "6.25 kHz"},
        {"FREECH.CH3.RXFREQ", " 156.80625 ", Verdict::AsGiven, "156.80625", ""},
        {"FREECH.CH3.TXFREQ", "157", Verdict::AsGiven, "157.00000", ""},
        {"CHCOMMENT.CH5", "HARBOR", Verdict::AsGiven, "HARBOR    ", ""},
        {"CHCOMMENT.CH5", "HARBORMASTER", Verdict::Corrected, "HARBORMAST", "longer than 10"},
        {"CHCOMMENT.CH5", "A,B#C", Verdict::Corrected, "A B C     ", "',' shows as a space"},
        {"WXCH.CH0.COMMENT", "vhf", Verdict::Corrected, "Vhf       ", "'v' becomes 'V'"},
        {"FREECH.CH0.NAME", "MARINA", Verdict::Corrected, " A ", "longer than 3"},
        {"FREECH.CH0.NAME", "L1", Verdict::AsGiven, "L1 ", ""},
        {"FREECH.CH0.NAME", "12a", Verdict::Corrected, "12A", "'a' becomes 'A'"},
        {"ATIS.IDCode", "012345678", Verdict::Refused, "", "10 digits"},
        {"ATIS.IDCode", "0123456789", Verdict::AsGiven, "0123456789", ""},
        {"COMMON.NORMAL.CloneComment", "A COMMENT OF 20 CHARS", Verdict::Corrected, "A COMMENT OF 20 ", "16"},
        {"MakerReserved.TOTTimer", "600", Verdict::AsGiven, "600", ""},
        {"MakerReserved.TOTTimer", "601", Verdict::Corrected, "600", "outside 0..600"},
        {"COMMON.EXPERT.PSave-StartTimer1", "5", Verdict::Corrected, "20", "outside 20..255"},
        {"COMMON.NORMAL.ScramCode", "300", Verdict::Refused, "", "outside 0..255"},
        {"CH.USA.CH5", "ON", Verdict::Refused, "", "group"},
    };
    for (const auto& c : cases) {
        CNode* node = Node(c.path);
        // Snapshot taken so the test can prove that checking, and applying a refusal, leave the
        // node's text as it was.
        const std::string before = node->GetText();
        const AssignmentCheck check = k7t::CheckText(node, c.text);
        const std::string label = c.path + "=" + c.text;
        EXPECT_EQ(check.verdict, c.verdict) << label << ": " << check.reason;
        EXPECT_EQ(check.result, c.result) << label;
        EXPECT_NE(check.reason.find(c.reasonPart), std::string::npos) << label << ": " << check.reason;
        EXPECT_EQ(node->GetText(), before) << label << ": checking stores nothing";
        k7t::Apply(node, check);
        // Accepted and corrected results are read back through NodeValueText, so frequencies show
        // in MHz form.
        if (c.verdict != Verdict::Refused) {
            EXPECT_EQ(k7t::NodeValueText(node), c.result) << label;
        } else {
            EXPECT_EQ(node->GetText(), before) << label;
        }
    }
}

// CheckValue takes the raw stored number. 156806251 Hz is one hertz off the raster and drops to
// 156806250. Nodes that hold text or children refuse any number.
TEST_F(NodeAddressTest, ValueAssignmentsAreChecked)
{
    const struct {
        std::string path;
        int value;
        Verdict verdict;
        std::string result;
    } cases[] = {
        {"CH.USA.CH12.SKIP", 1, Verdict::AsGiven, "ON"},
        {"CH.USA.CH12.SKIP", 2, Verdict::Refused, ""},
        {"COMMON.EXPERT.Dual/TriWatch", 2, Verdict::AsGiven, "2"},  // no label for 2, but kept as given
        {"COMMON.EXPERT.Dual/TriWatch", 3, Verdict::AsGiven, "Dual/TriWatch"},
        {"FREECH.CH0.RXFREQ", 156806250, Verdict::AsGiven, "156.80625"},
        {"FREECH.CH0.RXFREQ", 156806251, Verdict::Corrected, "156.80625"},
        {"FREECH.CH0.RXFREQ", 99000000, Verdict::Refused, ""},
        {"MakerReserved.DualWatchTimer", 10, Verdict::Corrected, "30"},
        {"ATIS.NOTUSE-INT", 1, Verdict::AsGiven, "1"},
        {"CHCOMMENT.CH5", 3, Verdict::Refused, ""},
        {"WXCH.CH0", 1, Verdict::Refused, ""},
    };
    for (const auto& c : cases) {
        CNode* node = Node(c.path);
        const AssignmentCheck check = k7t::CheckValue(node, c.value);
        EXPECT_EQ(check.verdict, c.verdict) << c.path << ":=" << c.value << ": " << check.reason;
        EXPECT_EQ(check.result, c.result) << c.path << ":=" << c.value;
        // A corrected or refused value must always say why.
        if (c.verdict != Verdict::AsGiven) {
            EXPECT_FALSE(check.reason.empty()) << c.path;
        }
    }
}

// DescribeNode reports the kind of value a node takes and a text of what it allows.
TEST_F(NodeAddressTest, RulesDescribeWhatANodeTakes)
{
    const struct {
        std::string path;
        k7t::ValueKind kind;
        std::string allowed;
    } cases[] = {
        {"CH.USA.CH0.SKIP", k7t::ValueKind::Choice, "OFF|ON"},
        {"COMMON.NORMAL.ScramUnit", k7t::ValueKind::Choice, "SX-41 #02|SX-507"},
        {"MakerReserved.TOTTimer", k7t::ValueKind::Number, "0..600"},
        {"ATIS.TXWithout", k7t::ValueKind::Number, "0..1"},
        {"FREECH.CH0.TXFREQ", k7t::ValueKind::Frequency, "100.00000..199.99000 MHz in steps of 6.25 kHz"},
        {"CHCOMMENT.CH0", k7t::ValueKind::Text, "up to 10 characters: space * + - . / 0-9 = A-Z a-z"},
        {"WXCH.CH0.COMMENT", k7t::ValueKind::Text, "up to 10 characters: space * + - . / 0-9 = A-Z a-u w-z (v>V)"},
        {"FREECH.CH0.NAME", k7t::ValueKind::Text, "up to 3 characters: positions 1-2: "},
        {"ATIS.IDCode", k7t::ValueKind::Digits, "10 digits 0-9"},
        {"CH.USA", k7t::ValueKind::None, ""},
    };
    for (const auto& c : cases) {
        const k7t::NodeRule rule = k7t::DescribeNode(Node(c.path));
        EXPECT_EQ(rule.kind, c.kind) << c.path;
        // Only the expected prefix is compared, so the allowed text may go on to list more.
        EXPECT_EQ(rule.allowed.substr(0, c.allowed.size()), c.allowed) << c.path << ": " << rule.allowed;
    }
}

// IsStored is static and decides from the names alone. The first four paths are known nodes that
// no image byte holds.
TEST(NodeStorage, NodesThatNoImageByteHoldsAreKnown)
{
    for (const std::vector<std::string>& names :
         std::vector<std::vector<std::string>>{{"CH", "MEMOCH"},
                                               {"COMMON", "EXPERT", "UsableCH-WX_tmp"},
                                               {"ATIS", "IntervalTimer"},
                                               {"MakerReserved", "PLL-TX1-Vout"}})
        EXPECT_FALSE(CK7TRadioDataManager::IsStored(names)) << names.back();
    // Channel flags, group marks, comments, settings and maker values are each held in the image.
    for (const std::vector<std::string>& names : std::vector<std::vector<std::string>>{{"CH", "USA", "CH5", "SKIP"},
                                                                                       {"CH", "INT", "PRIOCH"},
                                                                                       {"CHCOMMENT", "CH5"},
                                                                                       {"COMMON", "SETMODE", "WXAlert"},
                                                                                       {"ATIS", "IDCode"},
                                                                                       {"MakerReserved", "TOTTimer"}})
        EXPECT_TRUE(CK7TRadioDataManager::IsStored(names)) << names.back();
}

}  // namespace
