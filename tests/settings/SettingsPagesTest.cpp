/*
 * Exercises the Common, ATIS, Expert and Maker Reserved page classes directly against a fresh
 * radio tree, with no widgets involved. Pages built and applied without edits must write back
 * exactly what they read. List members map labels to node values, and typed texts are clamped,
 * scaled, rounded or truncated on Apply. The weather-channel rules keep the scratch node
 * "UsableCH-WX_tmp" in step without marking the tree modified. Snapshots of the three setting
 * groups let a test compare everything before and after.
 */
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "settings/AtisSettings.h"
#include "settings/CommonSettings.h"
#include "settings/ExpertSettings.h"
#include "settings/MakerReservedSettings.h"

namespace k7t {
namespace {

class SettingsPages : public ::testing::Test {
protected:
    // Looks a node up by its path segments; a missing node records a test failure, and the result
    // is returned either way.
    CNode* Node(std::initializer_list<std::string_view> path) const
    {
        CNode* node = root->GetPath(path);
        EXPECT_NE(node, nullptr);
        return node;
    }
    int Value(std::initializer_list<std::string_view> path) const { return Node(path)->GetValue(); }
    std::string Text(std::initializer_list<std::string_view> path) const { return Node(path)->GetText(); }

    CK7TRadioDataManager radio;
    CNode* root = radio.GetRoot();
};

// Every settings node below "COMMON", "ATIS" and "MakerReserved" as value and text.
using Snapshot = std::map<std::string, std::pair<int, std::string>>;
// Depth-first; every node, inner ones included, is keyed by the group name followed by "." and
// each child's name down the path.
void Collect(const CNode* node, const std::string& path, Snapshot& out)
{
    out[path] = {node->GetValue(), node->GetText()};
    for (const CNode* child : node->Children())
        Collect(child, path + "." + child->GetName(), out);
}
// Only the three setting groups are collected, so nodes elsewhere in the tree don't take part in
// the comparison.
Snapshot Settings(const CNode* root)
{
    Snapshot snapshot;
    for (const char* group : {"COMMON", "ATIS", "MakerReserved"})
        Collect(root->GetChild(group), group, snapshot);
    return snapshot;
}

// Varied values, so that a swapped or inverted member shows.
void Vary(CNode* node, int& n)
{
    // n counts up over the whole walk, and every third leaf gets 0 instead, so leaves met in order
    // get 1, 2, 0, 4, 5, 0, and so on. Inner nodes are left as they are and only recursed into.
    for (CNode* child : node->Children()) {
        if (child->Children().empty())
            child->SetValue(++n % 3 == 0 ? 0 : n);
        Vary(child, n);
    }
}

TEST_F(SettingsPages, PagesThatChangeNothingApplyTheValuesTheyRead)
{
    int n = 0;
    for (const char* group : {"COMMON", "ATIS", "MakerReserved"})
        Vary(root->GetChild(group), n);
    // Vary sets only values, so the text settings get their own non-default texts here.
    Node({"ATIS", "IDCode"})->SetText("0123456789");
    Node({"COMMON", "NORMAL", "CloneComment"})->SetText("DOCK 7");
    // The scratch copy follows "UsableCH-WX" when the Expert page is built.
    Node({"COMMON", "EXPERT", "UsableCH-WX_tmp"})->SetValue(Value({"COMMON", "EXPERT", "UsableCH-WX"}));
    const Snapshot before = Settings(root);

    // All four pages are built before any of them applies, so each one reads the tree as it was
    // when the snapshot was taken.
    CommonSettings common(root);
    AtisSettings atis(root);
    ExpertSettings expert(root);
    MakerReservedSettings maker(root);
    common.Apply();
    atis.Apply();
    expert.Apply();
    maker.Apply();

    EXPECT_EQ(Settings(root), before);
}

TEST_F(SettingsPages, ListsOfferTheLabelsInThePagesOrder)
{
    const CommonSettings common(root);
    using C = CommonSettings::List;
    // Entries come in the order the page shows them, which the stored values need not follow (see
    // CommonApplyWritesListsByLabelAndTheCodeAsANumber).
    EXPECT_EQ(common.Entries(C::ScanFunction), (std::vector<std::string>{"Normal", "Priority", "OFF"}));
    EXPECT_EQ(common.Entries(C::ScanTimer), (std::vector<std::string>{"OFF", "ON"}));
    for (auto lcd : {C::LcdSymbolUsa, C::LcdSymbolInt, C::LcdSymbolCan})
        EXPECT_EQ(common.Entries(lcd), (std::vector<std::string>{"Appear", "Disappear", "ATIS"}));
    EXPECT_EQ(common.Entries(C::ScramUnit), (std::vector<std::string>{"SX-507", "SX-41 #02"}));

    const ExpertSettings expert(root);
    using E = ExpertSettings::List;
    EXPECT_EQ(expert.Entries(E::TxPower), (std::vector<std::string>{"5W", "1W"}));
    EXPECT_EQ(expert.Entries(E::PttDuringScan), (std::vector<std::string>{"Accept", "Inhibit"}));
    EXPECT_EQ(expert.Entries(E::DualTriWatch), (std::vector<std::string>{"Dual/TriWatch", "Dualwatch (Only)", "OFF"}));
}

// One scrambler-code case: the unit label, the code as typed, and the code ClampScramCode must
// leave.
struct ClampCase {
    const char* unit;
    const char* code;
    const char* expected;
};

TEST_F(SettingsPages, ScramblerCodeStaysInTheUnitsRange)
{
    // The first-listed unit keeps codes from 1 to 32 and the second from 0 to 127. An empty code
    // becomes the unit's minimum, "007" loses its leading zeros, "-3" becomes 0, and an empty unit
    // label is clamped like the second unit, so "200" gives "127".
    const ClampCase cases[] = {
        {"SX-507", "99", "32"}, {"SX-41 #02", "200", "127"}, {"SX-507", "0", "1"},        {"SX-41 #02", "0", "0"},
        {"SX-507", "32", "32"}, {"SX-507", "1", "1"},        {"SX-41 #02", "127", "127"}, {"SX-507", "", "1"},
        {"SX-41 #02", "", "0"}, {"SX-507", "007", "7"},      {"SX-41 #02", "-3", "0"},    {"", "200", "127"},
    };
    for (const auto& c : cases) {
        // A fresh page for each case, so no case starts from the text an earlier one left.
        CommonSettings common(root);
        common.scramUnit = c.unit;
        common.scramCode = c.code;
        common.ClampScramCode();
        EXPECT_EQ(common.scramCode, c.expected) << c.unit << " with \"" << c.code << '"';
    }
}

TEST_F(SettingsPages, CommonWxAlertFollowsTheScratchCopyOfUsableWx)
{
    CommonSettings common(root);
    CNode* scratch = Node({"COMMON", "EXPERT", "UsableCH-WX_tmp"});

    // ApplyWxAlertRule reads the scratch node, returns whether the alert box may be used, and
    // clears wxAlert when it may not.
    scratch->SetValue(1);
    common.wxAlert = true;
    EXPECT_TRUE(common.ApplyWxAlertRule());
    EXPECT_TRUE(common.wxAlert);

    scratch->SetValue(0);
    EXPECT_FALSE(common.ApplyWxAlertRule());
    EXPECT_FALSE(common.wxAlert);

    // Usable again: the box may be used, but stays unchecked.
    scratch->SetValue(1);
    EXPECT_TRUE(common.ApplyWxAlertRule());
    EXPECT_FALSE(common.wxAlert);
}

// Building the Expert page copies "UsableCH-WX" into the scratch node and loads the set-mode
// alert. Neither that copy nor ApplyWxRule marks the tree, which was cleared beforehand so that
// this shows. ApplyWxRule writes usableWx to the scratch node and returns it, and clears
// setModeWxAlert when it is false. Turning WX on again doesn't bring the alert back.
TEST_F(SettingsPages, ExpertWxRuleClearsSetModeAlertAndCopiesWxWithoutMarkingTheTree)
{
    Node({"COMMON", "EXPERT", "UsableCH-WX"})->SetValue(1);
    Node({"COMMON", "SETMODE", "WXAlert"})->SetValue(1);
    root->SetModifiedTree(false);

    ExpertSettings expert(root);
    EXPECT_EQ(Value({"COMMON", "EXPERT", "UsableCH-WX_tmp"}), 1);
    EXPECT_TRUE(expert.setModeWxAlert);
    EXPECT_FALSE(root->IsModifiedTree());

    expert.usableWx = false;
    EXPECT_FALSE(expert.ApplyWxRule());
    EXPECT_FALSE(expert.setModeWxAlert);
    EXPECT_EQ(Value({"COMMON", "EXPERT", "UsableCH-WX_tmp"}), 0);
    EXPECT_FALSE(root->IsModifiedTree());

    expert.usableWx = true;
    EXPECT_TRUE(expert.ApplyWxRule());
    EXPECT_FALSE(expert.setModeWxAlert);
    EXPECT_EQ(Value({"COMMON", "EXPERT", "UsableCH-WX_tmp"}), 1);
}

// With WX off at construction, the page overrides both the stale scratch value 1 and the stored
// alert 1, so both start off.
TEST_F(SettingsPages, ExpertPageBuiltWithoutWxStartsWithTheAlertOff)
{
    Node({"COMMON", "EXPERT", "UsableCH-WX"})->SetValue(0);
    Node({"COMMON", "EXPERT", "UsableCH-WX_tmp"})->SetValue(1);
    Node({"COMMON", "SETMODE", "WXAlert"})->SetValue(1);
    const ExpertSettings expert(root);
    EXPECT_FALSE(expert.setModeWxAlert);
    EXPECT_EQ(Value({"COMMON", "EXPERT", "UsableCH-WX_tmp"}), 0);
}

struct TimerCase {
    const char* text;
    int stored;
};

// Start timer 1 is held in tenths, so node 25 shows "2.5". Typed "2.4" stores 24, "30" caps at
// 255, and "1.0" or an empty text rise to the minimum 20. Timer 2 is whole seconds: "12.7"
// truncates to 12, "300" caps at 255, and "abc" stores 0.
TEST_F(SettingsPages, StartTimersReadTheirTextsThroughTheNodes)
{
    Node({"COMMON", "EXPERT", "PSave-StartTimer1"})->SetValue(25);
    EXPECT_EQ(ExpertSettings(root).startTimer1, "2.5");

    const TimerCase first[] = {{"2.4", 24}, {"30", 255}, {"1.0", 20}, {"25.5", 255}, {"2.0", 20}, {"", 20}};
    for (const auto& c : first) {
        ExpertSettings expert(root);
        expert.startTimer1 = c.text;
        expert.Apply();
        EXPECT_EQ(Value({"COMMON", "EXPERT", "PSave-StartTimer1"}), c.stored) << '"' << c.text << '"';
    }
    const TimerCase second[] = {{"0", 0}, {"12.7", 12}, {"300", 255}, {"abc", 0}};
    for (const auto& c : second) {
        ExpertSettings expert(root);
        expert.startTimer2 = c.text;
        expert.Apply();
        EXPECT_EQ(Value({"COMMON", "EXPERT", "PSave-StartTimer2"}), c.stored) << '"' << c.text << '"';
    }
}

// A pointer to a string member, so one loop can drive several timer fields of the page.
struct MakerCase {
    std::string MakerReservedSettings::*member;
    const char* node;
    const char* text;
    int stored;
};

// The off timer is held in hundredths: 12 shows "0.12", "1" stores 100, and "0.125" rounds to 13.
// The on timer caps at 255, and TOT truncates "300.9" to 300 and caps "700" at 600. The scan-speed
// timer shows padded as " 60", raises "10" to 30 and truncates "199.9" to 199. The auto-scan start
// raises 0 to 1, and a leading space is accepted.
TEST_F(SettingsPages, MakerReservedTimersScaleOrTruncateThroughTheNodes)
{
    Node({"MakerReserved", "PSave-OffTimer1"})->SetValue(12);
    Node({"MakerReserved", "DualWatchTimer"})->SetValue(60);
    const MakerReservedSettings shown(root);
    EXPECT_EQ(shown.offTimer1, "0.12");
    EXPECT_EQ(shown.dualWatchTimer, " 60");

    using M = MakerReservedSettings;
    const MakerCase cases[] = {
        {&M::offTimer1, "PSave-OffTimer1", "1", 100},
        {&M::offTimer1, "PSave-OffTimer1", "0.125", 13},
        {&M::onTimer1, "PSave-OnTimer1", "2.56", 255},
        {&M::onTimer2, "PSave-OnTimer2", "0", 0},
        {&M::totTimer, "TOTTimer", "300.9", 300},
        {&M::totTimer, "TOTTimer", "700", 600},
        {&M::dualWatchTimer, "DualWatchTimer", "10", 30},
        {&M::dualWatchTimer, "DualWatchTimer", "199.9", 199},
        {&M::autoScanStartTimer, "AutoScanStartTimer", "0", 1},
        {&M::rMuteDelay, "RMuteDelay", " 25", 25},
    };
    for (const auto& c : cases) {
        MakerReservedSettings maker(root);
        maker.*c.member = c.text;
        maker.Apply();
        EXPECT_EQ(Value({"MakerReserved", c.node}), c.stored) << c.node << " \"" << c.text << '"';
    }
}

// pll holds the raw node values in a fixed order: index 0 is "PLL-TX1-Vout", index 2 is
// "PLL-TX1-AutoCP" and index 6 is "PLL-RX-Vout". An untouched entry writes back what it read, here
// 200.
TEST_F(SettingsPages, MakerReservedPllIndexesAreTheNodeValues)
{
    Node({"MakerReserved", "PLL-RX-Vout"})->SetValue(200);
    MakerReservedSettings maker(root);
    EXPECT_EQ(maker.pll[6], 200);
    maker.pll[0] = 17;
    maker.pll[2] = 1;
    maker.Apply();
    EXPECT_EQ(Value({"MakerReserved", "PLL-TX1-Vout"}), 17);
    EXPECT_EQ(Value({"MakerReserved", "PLL-TX1-AutoCP"}), 1);
    EXPECT_EQ(Value({"MakerReserved", "PLL-RX-Vout"}), 200);
}

// Each use box is the negation of its NOTUSE node, on reading and on Apply; the untouched CAN box
// writes 0 back.
TEST_F(SettingsPages, AtisUseBoxesAreTheInverseOfNotUse)
{
    Node({"ATIS", "NOTUSE-INT"})->SetValue(0);
    Node({"ATIS", "NOTUSE-USA"})->SetValue(1);
    Node({"ATIS", "NOTUSE-CAN"})->SetValue(0);
    AtisSettings atis(root);
    EXPECT_TRUE(atis.useInt);
    EXPECT_FALSE(atis.useUsa);
    EXPECT_TRUE(atis.useCan);

    atis.useInt = false;
    atis.useUsa = true;
    atis.Apply();
    EXPECT_EQ(Value({"ATIS", "NOTUSE-INT"}), 1);
    EXPECT_EQ(Value({"ATIS", "NOTUSE-USA"}), 0);
    EXPECT_EQ(Value({"ATIS", "NOTUSE-CAN"}), 0);
}

TEST_F(SettingsPages, AtisCodeMustHaveTenDigitsToLeaveThePage)
{
    AtisSettings atis(root);
    // CanLeave accepts only a ten-digit code: nine digits and the empty code are refused.
    for (const auto& [code, ok] : {std::pair{"012345678", false}, {"0123456789", true}, {"", false}}) {
        atis.idCode = code;
        EXPECT_EQ(atis.CanLeave(), ok) << '"' << code << '"';
    }
    atis.idCode = "9876543210";
    atis.Apply();
    EXPECT_EQ(Text({"ATIS", "IDCode"}), "9876543210");
}

TEST_F(SettingsPages, UnlabelledListValueSurvivesApply)
{
    // A transceiver may hold 2, which has no label: the list shows nothing, and the
    // value stays.
    Node({"COMMON", "EXPERT", "Dual/TriWatch"})->SetValue(2);
    // The value 2 has no label, so the list member reads as empty, and Apply leaves the node's 2
    // instead of writing an empty label.
    ExpertSettings expert(root);
    EXPECT_EQ(expert.dualTriWatch, "");
    expert.Apply();
    EXPECT_EQ(Value({"COMMON", "EXPERT", "Dual/TriWatch"}), 2);
}

TEST_F(SettingsPages, CommonApplyWritesListsByLabelAndTheCodeAsANumber)
{
    // List members are written by label, and the stored values don't follow list positions.
    // "Priority", second in its list, stores 2, and "ATIS", third in its list, also stores 2. The
    // first-listed unit stores 1. The scramble code text "17" is stored as the number 17.
    CommonSettings common(root);
    common.scanFunction = "Priority";
    common.scramUnit = "SX-507";
    common.lcdSymbolCan = "ATIS";
    common.scramCode = "17";
    common.cloneComment = "HARBOUR";
    common.beep = true;
    common.Apply();
    EXPECT_EQ(Value({"COMMON", "NORMAL", "ScanFunction"}), 2);
    EXPECT_EQ(Value({"COMMON", "NORMAL", "ScramUnit"}), 1);
    EXPECT_EQ(Value({"COMMON", "NORMAL", "LCD_Symbol_CAN"}), 2);
    EXPECT_EQ(Value({"COMMON", "NORMAL", "ScramCode"}), 17);
    EXPECT_EQ(Text({"COMMON", "NORMAL", "CloneComment"}), "HARBOUR");
    EXPECT_EQ(Value({"COMMON", "NORMAL", "Beep"}), 1);
}

}  // namespace
}  // namespace k7t
