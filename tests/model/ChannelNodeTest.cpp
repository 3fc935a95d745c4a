// Channel and code nodes: the display's character rules, name lengths and padding, the
// ATIS code check, and the composite channel nodes with their attribute children.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/CK7TAtisCodeNode.h"
#include "model/CK7TFreechNameNode.h"
#include "model/CK7TFreechNode.h"
#include "model/CK7TMchNameNode.h"
#include "model/CK7TMchNode.h"
#include "model/CK7TWxchNameNode.h"
#include "model/CK7TWxchNode.h"
#include "model/K7TCharRules.h"

namespace {

// ---------------------------------------------------------------------------------
// Character rules, byte by byte

// What the display shows at one kind of position, written out independently of the
// rule tables of the model.
struct RuleExpectation {
    // A byte in kept is shown as itself. A byte at index i of from is shown as to[i]. Any other
    // byte is shown as a space.
    const char* what;
    std::string_view kept;
    std::string_view from;
    std::string_view to;
};

// Checks kept first, then from. For example, with kFree the byte 'B' is not kept and sits at
// from[0], so it shows as 'b', while 'K' is in neither and shows as ' '. An empty from never
// matches.
char Expected(const RuleExpectation& e, unsigned char c)
{
    if (e.kept.find(static_cast<char>(c)) != std::string_view::npos)
        return static_cast<char>(c);
    const auto at = e.from.find(static_cast<char>(c));
    return at != std::string_view::npos ? e.to[at] : ' ';
}

// Memory names keep both letter cases, the digits and the listed punctuation, and replace nothing.
constexpr RuleExpectation kMemory{"memory name",
                                  " *+-./0123456789=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", "", ""};
// Weather comments drop lowercase 'v' from kept and show it as 'V'.
constexpr RuleExpectation kWeather{"weather comment",
                                   " *+-./0123456789=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuwxyz", "v", "V"};
// The first two free-name positions swap case for some letters: 'e' shows as 'E', 'B' as 'b'.
constexpr RuleExpectation kFree{"free name 1st/2nd", " -0123456789=ACEFGHIJLNOPSUabcdhinortuy", "BDRTYefgjlps",
                                "bdrtyEFGJLPS"};
// The third free-name position keeps only space, 'A' and 'b'. It shows 'a' as 'A' and 'B' as 'b'.
constexpr RuleExpectation kFreeLast{"free name 3rd", " Ab", "aB", "Ab"};

// How a node shows a single byte c placed at a given position of its text.
struct RuleCase {
    RuleExpectation rule;
    std::size_t position;
    // Puts c at the given position of a node's text and returns the character the node shows
    // there.
    char (*shown)(char c, std::size_t position);
};

// Lets gtest name a case by rule and position in its output, instead of printing the structure's
// raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.rule.what << " at " << c.position;
}

// Leading 'A's place c at the wanted position. 'A' is kept by every rule used at those earlier
// positions, so the prefix itself never changes.
char ShownByMemoryName(char c, std::size_t position)
{
    // Reads the raw bytes, because the memory name's text stops at a zero byte.
    CK7TMchNameNode node;
    std::string text(position, 'A');
    text += c;
    node.SetText(text);
    return node.GetBytes()[position];
}

// Free names and weather comments read back through GetString, which pads with spaces.
template <class Node>
char ShownByPaddedName(char c, std::size_t position)
{
    Node node;
    std::string text(position, 'A');
    text += c;
    node.SetString(text);
    return node.GetString()[position];
}

constexpr auto ShownByWeather = ShownByPaddedName<CK7TWxchNameNode>;
constexpr auto ShownByFree = ShownByPaddedName<CK7TFreechNameNode>;

class CharRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CharRuleTest, EveryByteMapsAsTabled)
{
    const RuleCase& rc = GetParam();
    for (int b = 1; b < 256; ++b) {  // a zero byte ends the text rather than being shown
        const auto c = static_cast<unsigned char>(b);
        EXPECT_EQ(rc.shown(static_cast<char>(c), rc.position), Expected(rc.rule, c))
            << rc.rule.what << " at position " << rc.position << ", byte 0x" << std::hex << b;
    }
}

// Positions 0 and 9 are the first and last of a ten-character name. The free name uses one rule
// for positions 0 and 1 and another for position 2.
INSTANTIATE_TEST_SUITE_P(Positions, CharRuleTest,
                         ::testing::Values(RuleCase{kMemory, 0, ShownByMemoryName},
                                           RuleCase{kMemory, 9, ShownByMemoryName},
                                           RuleCase{kWeather, 0, ShownByWeather}, RuleCase{kWeather, 9, ShownByWeather},
                                           RuleCase{kFree, 0, ShownByFree}, RuleCase{kFree, 1, ShownByFree},
                                           RuleCase{kFreeLast, 2, ShownByFree}));

// ---------------------------------------------------------------------------------
// Memory-channel names

TEST(MchNameNodeTest, StartsAsTenSpaces)
{
    // A fresh node reads as ten spaces and is not yet modified.
    CK7TMchNameNode node;
    EXPECT_EQ(node.GetName(), "K7TMchNameNode");
    EXPECT_EQ(node.GetText(), "          ");
    EXPECT_FALSE(node.IsModified());
}

struct MchNameCase {
    std::string_view text;
    std::string_view stored;  // all 10 bytes
    bool converted;
};

class MchNameTest : public ::testing::TestWithParam<MchNameCase> {};

// SetText stores kLength bytes and fills with zeros after the text, while GetText stops at the
// first zero. For example, "PORT" is stored with six zeros and read back as "PORT".
TEST_P(MchNameTest, StoresTenBytesEndingEarly)
{
    const MchNameCase& c = GetParam();
    CK7TMchNameNode node;
    node.SetText(c.text);
    EXPECT_EQ(std::string_view(node.GetBytes(), CK7TMchNameNode::kLength), c.stored);
    EXPECT_EQ(node.GetText(), std::string(c.stored.substr(0, c.stored.find('\0'))));
    EXPECT_EQ(node.WasConverted(), c.converted);
    EXPECT_TRUE(node.IsModified());
}

using namespace std::string_view_literals;
// In "Ship,to#sh", ',' and '#' are not kept and become spaces, so the name counts as converted.
// Cutting "ABCDEFGHIJKL" to ten bytes does not count as converted. "\xB0\x01x" turns two unkept
// bytes into spaces.
INSTANTIATE_TEST_SUITE_P(Texts, MchNameTest,
                         ::testing::Values(MchNameCase{"PORT", "PORT\0\0\0\0\0\0"sv, false},
                                           MchNameCase{"", "\0\0\0\0\0\0\0\0\0\0"sv, false},
                                           MchNameCase{"Ship,to#sh", "Ship to sh"sv, true},  // lowercase stays
                                           MchNameCase{"ABCDEFGHIJKL", "ABCDEFGHIJ"sv, false},
                                           MchNameCase{"AB\0CD"sv, "AB\0\0\0\0\0\0\0\0"sv,
                                                       false},  // a zero byte ends it
                                           MchNameCase{"\xB0\x01x", "  x\0\0\0\0\0\0\0"sv, true}));

// ---------------------------------------------------------------------------------
// Free-channel names and weather comments

struct FixedNameCase {
    std::string_view text;
    std::string_view stored;
    // Per the cases, 1 when some byte had to be replaced and 0 otherwise. Padding or cutting alone
    // gives 0.
    int changed;
};

class FreechNameTest : public ::testing::TestWithParam<FixedNameCase> {};

TEST_P(FreechNameTest, ThreePositionsAllShown)
{
    const FixedNameCase& c = GetParam();
    CK7TFreechNameNode node;
    // CheckString returns the same code as SetString, but stores nothing.
    EXPECT_EQ(node.CheckString(c.text), c.changed);
    EXPECT_EQ(node.GetString(), "   ");  // the check stores nothing
    EXPECT_EQ(node.SetString(c.text), c.changed);
    EXPECT_EQ(node.GetString(), c.stored);
    EXPECT_EQ(node.GetText(), c.stored);
    EXPECT_EQ(node.GetStringText(), c.stored);
}

// For "KMx", 'K' and 'M' are not kept and 'x' is not allowed third, so all three become spaces.
// For "12a", the third 'a' shows as 'A'. Text after a zero byte is dropped, as in "CA\0".
INSTANTIATE_TEST_SUITE_P(Texts, FreechNameTest,
                         ::testing::Values(FixedNameCase{"KMx", "   ", 1}, FixedNameCase{"BAb", "bAb", 1},
                                           FixedNameCase{"12a", "12A", 1}, FixedNameCase{"12A", "12A", 0},
                                           FixedNameCase{"C", "C  ", 0},  // short: spaces after
                                           FixedNameCase{"", "   ", 0}, FixedNameCase{"CA\0"sv, "CA ", 0},
                                           FixedNameCase{"ONEMORE", "ON ", 1}));  // no E at the 3rd position

class WxchNameTest : public ::testing::TestWithParam<FixedNameCase> {};

TEST_P(WxchNameTest, TenPositionsAllShown)
{
    const FixedNameCase& c = GetParam();
    CK7TWxchNameNode node;
    EXPECT_EQ(node.CheckString(c.text), c.changed);
    EXPECT_EQ(node.GetString(), "          ");
    EXPECT_EQ(node.SetString(c.text), c.changed);
    EXPECT_EQ(node.GetString(), c.stored);
    EXPECT_EQ(node.GetText(), c.stored);
}

// Only 'v' changes in "wx1 vhf". "Weather 12345" is cut to ten with code 0, and '_' in "a_b"
// becomes a space.
INSTANTIATE_TEST_SUITE_P(Texts, WxchNameTest,
                         ::testing::Values(FixedNameCase{"NOAA", "NOAA      ", 0},
                                           FixedNameCase{"wx1 vhf", "wx1 Vhf   ", 1},
                                           FixedNameCase{"WX\0\0\0\0\0\0\0\0"sv, "WX        ", 0},
                                           FixedNameCase{"Weather 12345", "Weather 12", 0},
                                           FixedNameCase{"a_b", "a b       ", 1}));

// SetString leaves the modified mark clear, and only SetText sets it.
TEST(NameNodeTest, SetTextMarksModified)
{
    CK7TFreechNameNode free;
    CK7TWxchNameNode weather;
    EXPECT_EQ(free.GetName(), "K7TFreechNameNode");
    EXPECT_EQ(weather.GetName(), "K7TWxchNameNode");
    free.SetString("ABC");
    weather.SetString("ABC");
    EXPECT_FALSE(free.IsModified());
    EXPECT_FALSE(weather.IsModified());
    free.SetText("ABC");
    weather.SetText("ABC");
    EXPECT_TRUE(free.IsModified());
    EXPECT_TRUE(weather.IsModified());
}

// ---------------------------------------------------------------------------------
// ATIS code

TEST(AtisCodeNodeTest, CreatedEmptyReadsAsZeros)
{
    CK7TAtisCodeNode node;
    EXPECT_EQ(node.GetName(), "AtisCodeNode");
    // A ten-digit code that starts empty reads as ten zeros.
    EXPECT_EQ(node.m_nDigits, 10);
    EXPECT_EQ(node.GetString(), "0000000000");
    EXPECT_EQ(node.GetText(), "0000000000");
}

struct AtisCase {
    std::string_view text;
    int check;
    std::string_view readBack;
};

class AtisCodeTest : public ::testing::TestWithParam<AtisCase> {};

// Only exactly ten characters, each from '0' to '9', are accepted (code 0). Nine or eleven digits,
// a letter, a space, an empty string, or ':' (the character right after '9') give 1 and read back
// as ten zeros. CheckAndFix rewrites its argument to that read-back value.
TEST_P(AtisCodeTest, OnlyTenDigitsSurvive)
{
    const AtisCase& c = GetParam();
    CK7TAtisCodeNode node;
    EXPECT_EQ(node.CheckString(c.text), c.check);
    EXPECT_EQ(node.SetString(c.text), c.check);  // stored even when refused
    EXPECT_EQ(node.GetString(), c.readBack);

    std::string fixed(c.text);
    EXPECT_EQ(node.CheckAndFix(fixed), c.check);
    EXPECT_EQ(fixed, c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AtisCodeTest,
    ::testing::Values(AtisCase{"0123456789", 0, "0123456789"}, AtisCase{"9211234567", 0, "9211234567"},
                      AtisCase{"012345678", 1, "0000000000"}, AtisCase{"01234567890", 1, "0000000000"},
                      AtisCase{"01234A6789", 1, "0000000000"}, AtisCase{"01234:6789", 1, "0000000000"},
                      AtisCase{"01234 6789", 1, "0000000000"}, AtisCase{"", 1, "0000000000"}));

TEST(AtisCodeNodeTest, SetTextMarksEvenWhenRefused)
{
    CK7TAtisCodeNode node;
    // "12" is refused, yet SetText still marks the node modified, and it reads back as zeros.
    node.SetText("12");
    EXPECT_TRUE(node.IsModified());
    EXPECT_EQ(node.GetText(), "0000000000");
}

// ---------------------------------------------------------------------------------
// Composite channel nodes

std::vector<std::string> ChildNames(const CNode& node)
{
    // Names in child order, so the comparisons below also check the order.
    std::vector<std::string> names;
    for (const CNode* child : node.Children())
        names.push_back(child->GetName());
    return names;
}

TEST(MchNodeTest, FiveFlagChildrenAndSharedComment)
{
    CK7TMchNameNode comment;
    CK7TMchNode channel(&comment);
    EXPECT_EQ(channel.GetName(), "K7TMchNode");
    EXPECT_EQ(ChildNames(channel), (std::vector<std::string>{"INH", "SKIP", "PIC", "TXNG", "SMP"}));
    EXPECT_EQ(channel.GetNameNode(), &comment);
    for (std::size_t i = 0; i < CK7TMchNode::kAttributeCount; ++i) {
        auto* flag = channel.GetAttribute(static_cast<CK7TMchNode::Attribute>(i));
        ASSERT_EQ(channel.Children()[i], flag);
        EXPECT_EQ(flag->GetValue(), 0);
        EXPECT_EQ(flag->GetText(), "OFF");
        flag->SetText("ON");
        EXPECT_EQ(flag->GetValue(), 1);
        flag->SetValue(2);
        EXPECT_EQ(flag->GetValue(), 0) << "a bit holds 0 or 1";
    }

    // The channel itself holds no value.
    channel.SetValue(3);
    channel.SetText("x");
    channel.SetName("CH12");
    // The value stays 0 despite SetValue(3), and the text is the name just set rather than "x".
    EXPECT_EQ(channel.GetValue(), 0);
    EXPECT_EQ(channel.GetText(), "CH12");
}

// Every channel's flags carry the same names: renaming one channel's flag, or the
// channel, leaves the others as they were.
TEST(MchNodeTest, RenamesStayWithOneChannel)
{
    // Renaming first's Skip flag and first itself changes neither second nor a new node. GetChild
    // then finds the flag by its new name.
    CK7TMchNode first, second;
    first.GetAttribute(CK7TMchNode::Skip)->SetName("MINE");
    first.SetName("CH1");
    EXPECT_EQ(ChildNames(first), (std::vector<std::string>{"INH", "MINE", "PIC", "TXNG", "SMP"}));
    EXPECT_EQ(ChildNames(second), (std::vector<std::string>{"INH", "SKIP", "PIC", "TXNG", "SMP"}));
    EXPECT_EQ(second.GetName(), "K7TMchNode");
    EXPECT_EQ(CK7TMchNode().GetAttribute(CK7TMchNode::Skip)->GetName(), "SKIP");
    EXPECT_EQ(first.GetChild("MINE"), first.GetAttribute(CK7TMchNode::Skip));

    // Its list takes further children as any node's does.
    CBitNode extra("EXTRA");
    // An added child goes after the five attributes, giving six children, and GetChild finds it by
    // name.
    first.AddChild(&extra);
    EXPECT_EQ(first.Children().size(), CK7TMchNode::kAttributeCount + 1);
    EXPECT_EQ(first.GetChild("EXTRA"), &extra);
}

TEST(FreechNodeTest, NameAndFrequencyChildren)
{
    // Children come in the order name, receive, transmit. Both frequencies start at their minimum
    // 100000000, which is also the default, with a maximum of 199990000 and mode 0. The name
    // starts as three spaces.
    CK7TFreechNode channel;
    EXPECT_EQ(channel.GetName(), "K7TFreechNode");
    EXPECT_EQ(ChildNames(channel), (std::vector<std::string>{"NAME", "RXFREQ", "TXFREQ"}));
    EXPECT_EQ(channel.Children()[0], channel.GetNameNode());
    for (CK7TFreqNode* freq : {channel.GetRxFreq(), channel.GetTxFreq()}) {
        EXPECT_EQ(freq->GetValue(), 100000000);
        EXPECT_EQ(freq->m_nDefault, 100000000);
        EXPECT_EQ(freq->m_nMin, 100000000);
        EXPECT_EQ(freq->m_nMax, 199990000);
        EXPECT_EQ(freq->m_nMode, 0);
    }
    EXPECT_EQ(channel.GetNameNode()->GetString(), "   ");
}

TEST(WxchNodeTest, CommentAndHiddenByDefault)
{
    CK7TWxchNode channel;
    EXPECT_EQ(channel.GetName(), "K7TWxchNode");
    EXPECT_EQ(ChildNames(channel), (std::vector<std::string>{"COMMENT", "ATR"}));
    // ATR starts at 1 ("Disappear") although its m_nDefault is 0. "Appear" sets it to 0, and the
    // comment starts as ten spaces.
    CBitNode* atr = channel.GetAtr();
    EXPECT_EQ(atr->GetValue(), 1);
    EXPECT_EQ(atr->GetText(), "Disappear");
    EXPECT_EQ(atr->m_nDefault, 0);
    atr->SetText("Appear");
    EXPECT_EQ(atr->GetValue(), 0);
    atr->SetValue(7);  // out of range: the default, shown
    EXPECT_EQ(atr->GetText(), "Appear");
    EXPECT_EQ(channel.GetComment()->GetString(), "          ");
}

}  // namespace
