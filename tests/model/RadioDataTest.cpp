// The radio data tree: its shape and node vocabulary, the image map in both directions,
// and the special fields (scan function, transmit power, ATIS code, frequencies, texts,
// derived bytes, the variant byte).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/CEepromDataManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TFreechNode.h"
#include "model/CK7TMchNameNode.h"
#include "model/CK7TMchNode.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CK7TWxchNode.h"
#include "model/CLabeledValue.h"
#include "model/CModelManager.h"
#include "model/CNumNode.h"
#include "model/CStringNode.h"
#include "res/FactoryImages.h"

namespace {

using Path = std::vector<std::string>;

// Follows the path one child name at a time. A null start, or a name missing at any step, yields
// null instead of dereferencing a null node, so callers can test the result.
CNode* Walk(CNode* from, const Path& path)
{
    for (const std::string& name : path) {
        if (!from)
            return nullptr;
        from = from->GetChild(name);
    }
    return from;
}

// Builds failure-message text. The separator goes only before the second and later names, so
// {"CH", "INT"} gives "CH / INT" and an empty path gives "".
std::string PathText(const Path& path)
{
    std::string text;
    for (const std::string& name : path)
        text += (text.empty() ? "" : " / ") + name;
    return text;
}

// Keeps the order in which Children() returns the nodes. The shape tests compare whole vectors, so
// a reordered child fails even when the set of names is unchanged.
std::vector<std::string> ChildNames(const CNode* node)
{
    std::vector<std::string> names;
    for (const CNode* child : node->Children())
        names.push_back(child->GetName());
    return names;
}

// Each test gets a fresh manager and a 0x1000-byte image, so values set by one test never reach
// another.
class RadioDataTest : public ::testing::Test {
protected:
    // EXPECT_NE rather than ASSERT_NE, because an ASSERT cannot return from a value-returning
    // helper. A missing path is reported with its text, and the null still reaches the caller,
    // which checks it where it matters.
    CNode* Node(const Path& path)
    {
        CNode* node = Walk(radio.GetRoot(), path);
        EXPECT_NE(node, nullptr) << PathText(path);
        return node;
    }
    std::vector<std::uint8_t> Encoded()
    {
        CEepromImage out(0x1000);
        radio.Encode(radio.GetRoot(), out);
        return {out.Data(), out.Data() + out.GetSize()};
    }

    CK7TRadioDataManager radio;
    // Sized to the whole 0x1000-byte map, so every address the tests read or write lies inside the
    // image.
    CEepromImage image{0x1000};
};

// ---------------------------------------------------------------------------------
// Tree shape

TEST_F(RadioDataTest, TopLevelAndChannelGroups)
{
    // The root is nameless. Its children must appear in exactly this order, and channel, comment
    // and settings groups are found below it by name.
    CNode* root = radio.GetRoot();
    EXPECT_FALSE(root->HasName());
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"CHCOMMENT", "CH", "FREECH", "WXCH", "COMMON", "ATIS", "MakerReserved"}));
    EXPECT_EQ(ChildNames(Node({"CH"})), (std::vector<std::string>{"INT", "USA", "CAN", "MEMOCH"}));
    EXPECT_EQ(ChildNames(Node({"COMMON"})), (std::vector<std::string>{"NORMAL", "EXPERT", "SETMODE"}));

    // Each numbered group must hold CH0 … CH(count−1) and then the names in `after`. For example,
    // {"CH", "INT"} with 256 gives CH0 … CH255, PRIOCH, CALLCH: 258 names in all.
    struct Numbered {
        Path parent;
        int count;
        std::vector<std::string> after;
    };
    const Numbered numbered[] = {
        {{"CHCOMMENT"}, 256, {}},
        {{"CH", "INT"}, 256, {"PRIOCH", "CALLCH"}},
        {{"CH", "USA"}, 256, {"PRIOCH", "CALLCH"}},
        {{"CH", "CAN"}, 256, {"PRIOCH", "CALLCH"}},
        {{"FREECH"}, 22, {}},
        {{"WXCH"}, 10, {}},
    };
    for (const Numbered& n : numbered) {
        std::vector<std::string> expected;
        for (int i = 0; i < n.count; ++i)
            expected.push_back("CH" + std::to_string(i));
        expected.insert(expected.end(), n.after.begin(), n.after.end());
        EXPECT_EQ(ChildNames(Node(n.parent)), expected) << PathText(n.parent);
    }
}

TEST_F(RadioDataTest, ChannelNodesOfTheirKinds)
{
    // CH200 is used in all three channel groups, so one comment node must serve three channel
    // nodes at once.
    for (const char* group : {"INT", "USA", "CAN"}) {
        auto* channel = dynamic_cast<CK7TMchNode*>(Node({"CH", group, "CH200"}));
        ASSERT_NE(channel, nullptr) << group;
        // Channel n of every group shares the one comment node of number n.
        EXPECT_EQ(channel->GetNameNode(), Node({"CHCOMMENT", "CH200"}));
        EXPECT_EQ(ChildNames(channel), (std::vector<std::string>{"INH", "SKIP", "PIC", "TXNG", "SMP"}));
    }
    // Start texts: comments are ten spaces, free-channel names three spaces, and frequencies are
    // shown in MHz with five decimals, so 100000000 reads "100.00000".
    EXPECT_EQ(Node({"CHCOMMENT", "CH3"})->GetText(), "          ");
    EXPECT_EQ(ChildNames(Node({"FREECH", "CH21"})), (std::vector<std::string>{"NAME", "RXFREQ", "TXFREQ"}));
    EXPECT_EQ(Node({"FREECH", "CH21", "NAME"})->GetText(), "   ");
    EXPECT_EQ(Node({"FREECH", "CH0", "RXFREQ"})->GetText(), "100.00000");
    EXPECT_EQ(ChildNames(Node({"WXCH", "CH9"})), (std::vector<std::string>{"COMMENT", "ATR"}));
    EXPECT_EQ(Node({"WXCH", "CH9", "ATR"})->GetText(), "Disappear");
    EXPECT_EQ(Node({"WXCH", "CH9", "COMMENT"})->GetText(), "          ");
    EXPECT_EQ(Node({"ATIS", "IDCode"})->GetText(), "0000000000");
    // Only the clone comment is checked to be a CStringNode. It starts as the empty string, unlike
    // the space-filled channel comments.
    EXPECT_NE(dynamic_cast<CStringNode*>(Node({"COMMON", "NORMAL", "CloneComment"})), nullptr);
    EXPECT_EQ(Node({"COMMON", "NORMAL", "CloneComment"})->GetText(), "");
}

// The register holds every node the manager made, parents before their children, and
// none of the attribute children that the channel nodes own themselves.
TEST_F(RadioDataTest, RegisterListsCreatedNodesInCreationOrder)
{
    // The register holds owning pointers. Raw pointers are taken here so the order can be compared
    // with nodes reached by walking the tree.
    std::vector<const CNode*> order;
    for (const auto& node : radio.Register())
        order.push_back(node.get());
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front()->GetName(), "CHCOMMENT");
    // A set as large as the vector proves no node was registered twice.
    EXPECT_EQ(std::set<const CNode*>(order.begin(), order.end()).size(), order.size());

    std::vector<const CNode*> walked;
    std::vector<std::pair<const CNode*, const CNode*>> parentChild;
    // The lambda takes itself as a parameter so it can recurse. It records every node it reaches,
    // and every pair below the root. It does not descend into memory, free or weather channel
    // nodes, because their attribute children are not in the register.
    const auto walk = [&](auto&& self, const CNode* node) -> void {
        for (const CNode* child : node->Children()) {
            walked.push_back(child);
            if (node != radio.GetRoot())
                parentChild.emplace_back(node, child);
            const bool ownsChildren = dynamic_cast<const CK7TMchNode*>(child) ||
                                      dynamic_cast<const CK7TFreechNode*>(child) ||
                                      dynamic_cast<const CK7TWxchNode*>(child);
            if (!ownsChildren)
                self(self, child);
        }
    };
    walk(walk, radio.GetRoot());
    // Compared as sets: the register and the walk must hold the same nodes, with nothing extra on
    // either side.
    EXPECT_EQ(std::set<const CNode*>(walked.begin(), walked.end()), std::set<const CNode*>(order.begin(), order.end()));

    // A node's index in the register. A node that is not there gets order.size(), which would make
    // any parent-before-child check on it fail.
    const auto position = [&](const CNode* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    // Every parent below the root must be registered before each of its children.
    for (const auto& [parent, child] : parentChild)
        EXPECT_LT(position(parent), position(child)) << child->GetName();
    // "CHCOMMENT" is complete before the first channel links to it.
    EXPECT_LT(position(Node({"CHCOMMENT", "CH255"})), position(Node({"CH", "INT", "CH0"})));
    EXPECT_LT(position(Node({"CH", "CAN", "CALLCH"})), position(Node({"CH", "MEMOCH"})));
}

// ---------------------------------------------------------------------------------
// Node vocabulary: kind, range, start value, default, mode, labels

using Labels = std::vector<std::pair<std::string, int>>;
const Labels kOffOn = {{"OFF", 0}, {"ON", 1}};
const Labels kNone = {};
// Used as a marker. The test compares a spec's labels with it by equality, then checks the
// generated labels "1" … "255" instead of a literal list.
const Labels kDecimal = {{"decimal", 0}};  // "1" ... "255"

// Expected properties of one value node. `value` is the start value, `def` the default, and `mode`
// the node's m_nMode.
struct NodeSpec {
    Path path;
    char kind;  // 'b' bit, 'n' number
    int min, max, value, def, mode;
    Labels labels;
};

// Expected bit node: range 0..1, start and default 0, mode 0, and OFF/ON labels unless others are
// given.
NodeSpec B(Path path, Labels labels = kOffOn)
{
    return {std::move(path), 'b', 0, 1, 0, 0, 0, std::move(labels)};
}
// Expected number node. The one `value` argument serves as both start value and default, which
// holds for every N entry here.
NodeSpec N(Path path, Labels labels = kNone, int min = 0, int max = 255, int value = 0, int mode = 0)
{
    return {std::move(path), 'n', min, max, value, value, mode, std::move(labels)};
}

const std::vector<NodeSpec>& NodeSpecs()
{
    // Built once, on the first call, and kept for the rest of the program. Every test that
    // iterates the specs sees the same vector.
    static const std::vector<NodeSpec> specs = [] {
        const Path nm{"COMMON", "NORMAL"}, ex{"COMMON", "EXPERT"}, sm{"COMMON", "SETMODE"};
        // Takes the path by value, so each call extends its own copy and the shared group paths
        // stay unchanged.
        const auto at = [](Path p, const char* name) {
            p.push_back(name);
            return p;
        };
        const Labels lcd = {{"Appear", 0}, {"Disappear", 1}, {"ATIS", 2}};
        std::vector<NodeSpec> s = {
            N({"CH", "MEMOCH"}),
            N({"CH", "INT", "PRIOCH"}),
            N({"CH", "USA", "CALLCH"}),
            B({"CH", "CAN", "CH255", "TXNG"}),
            {{"WXCH", "CH4", "ATR"}, 'b', 0, 1, 1, 0, 0, {{"Appear", 0}, {"Disappear", 1}}},
            B(at(nm, "Beep")),
            B(at(nm, "AutoBackLight")),
            B(at(nm, "WXAlert")),
            N(at(nm, "ScanFunction"), {{"OFF", 0}, {"Normal", 1}, {"Priority", 2}}),
            B(at(nm, "ScanTimer")),
            B(at(nm, "AutoScan")),
            B(at(nm, "PowerSave")),
            B(at(nm, "SelfCheck")),
            N(at(nm, "LCD_Symbol_USA"), lcd),
            N(at(nm, "LCD_Symbol_INT"), lcd),
            N(at(nm, "LCD_Symbol_CAN"), lcd),
            B(at(nm, "ScramUnit"), {{"SX-41 #02", 0}, {"SX-507", 1}}),
            N(at(nm, "ScramCode")),
            B(at(ex, "TOT")),
            B(at(ex, "PTTduringScan"), {{"Inhibit", 0}, {"Accept", 1}}),
            N(at(ex, "Dual/TriWatch"), {{"OFF", 0}, {"Dualwatch (Only)", 1}, {"Dual/TriWatch", 3}}),
            B(at(ex, "UsableCH-USA")),
            B(at(ex, "UsableCH-WX")),
            B(at(ex, "UsableCH-WX_tmp"), kNone),
            B(at(ex, "UsableCH-CAN")),
            B(at(ex, "PSave-Ch")),
            B(at(ex, "PSave-Dual/Tri")),
            B(at(ex, "PSave-Scan")),
            N(at(ex, "PSave-StartTimer1"), kNone, 20, 255, 50, 1),
            N(at(ex, "PSave-StartTimer2"), kNone, 0, 255, 60, 1),
            B(at(ex, "ChannelExtention")),
            B(at(ex, "TXPower"), {{"1W", 0}, {"5W", 1}}),
            B(at(sm, "WXAlert")),
            B(at(sm, "ScanFunction")),
            B(at(sm, "ScanTimer")),
            B(at(sm, "PowerSave")),
            B(at(sm, "AutoScan")),
            B(at(sm, "AutoBackLight")),
            B(at(sm, "SelfCheck")),
            B({"ATIS", "NOTUSE-INT"}, kNone),
            B({"ATIS", "NOTUSE-USA"}, kNone),
            B({"ATIS", "NOTUSE-CAN"}, kNone),
            B({"ATIS", "TXWithout"}, kNone),
            N({"ATIS", "IntervalTimer"}, kNone, 1, 999, 999, 1),
            N({"MakerReserved", "PSave-OffTimer1"}, kDecimal, 0, 255, 12, 1),
            N({"MakerReserved", "PSave-OnTimer1"}, kDecimal, 0, 255, 50, 1),
            N({"MakerReserved", "PSave-OnTimer2"}, kDecimal, 0, 255, 100, 1),
            N({"MakerReserved", "DualWatchTimer"}, kDecimal, 30, 200, 60, 1),
            N({"MakerReserved", "AutoScanStartTimer"}, kDecimal, 1, 125, 30, 1),
            N({"MakerReserved", "TOTTimer"}, kDecimal, 0, 600, 300, 1),
            N({"MakerReserved", "RMuteDelay"}, kDecimal, 0, 255, 25, 1),
            B({"MakerReserved", "USAInitial"}, kNone),
            B({"MakerReserved", "TAMode"}, kNone),
        };
        // Appended in TX1, TX2, RX order, each as Vout, LockSense, AutoCP. This matches the order
        // the settings-group test expects under MakerReserved.
        for (const char* pll : {"TX1", "TX2", "RX"}) {
            const std::string prefix = std::string("PLL-") + pll;
            s.push_back(N({"MakerReserved", prefix + "-Vout"}, kDecimal));
            s.push_back(N({"MakerReserved", prefix + "-LockSense"}, kDecimal));
            s.push_back(B({"MakerReserved", prefix + "-AutoCP"}, kNone));
        }
        return s;
    }();
    return specs;
}

// Every settings group must list its children in exactly this order. The lists also cover
// children, such as IDCode and CloneComment, that the value specs omit.
TEST_F(RadioDataTest, SettingsGroupsListTheirNodesInOrder)
{
    const std::pair<Path, std::vector<std::string>> groups[] = {
        {{"COMMON", "NORMAL"},
         {"Beep", "AutoBackLight", "WXAlert", "ScanFunction", "ScanTimer", "AutoScan", "PowerSave", "SelfCheck",
          "LCD_Symbol_USA", "LCD_Symbol_INT", "LCD_Symbol_CAN", "ScramUnit", "ScramCode", "CloneComment"}},
        {{"COMMON", "EXPERT"},
         {"TOT", "PTTduringScan", "Dual/TriWatch", "UsableCH-USA", "UsableCH-WX", "UsableCH-WX_tmp", "UsableCH-CAN",
          "PSave-Ch", "PSave-Dual/Tri", "PSave-Scan", "PSave-StartTimer1", "PSave-StartTimer2", "ChannelExtention",
          "TXPower"}},
        {{"COMMON", "SETMODE"},
         {"WXAlert", "ScanFunction", "ScanTimer", "PowerSave", "AutoScan", "AutoBackLight", "SelfCheck"}},
        {{"ATIS"}, {"IDCode", "NOTUSE-INT", "NOTUSE-USA", "NOTUSE-CAN", "TXWithout", "IntervalTimer"}},
        {{"MakerReserved"},
         {"PSave-OffTimer1", "PSave-OnTimer1", "PSave-OnTimer2", "DualWatchTimer", "AutoScanStartTimer", "TOTTimer",
          "RMuteDelay", "USAInitial", "TAMode", "PLL-TX1-Vout", "PLL-TX1-LockSense", "PLL-TX1-AutoCP", "PLL-TX2-Vout",
          "PLL-TX2-LockSense", "PLL-TX2-AutoCP", "PLL-RX-Vout", "PLL-RX-LockSense", "PLL-RX-AutoCP"}},
    };
    for (const auto& [path, names] : groups)
        EXPECT_EQ(ChildNames(Node(path)), names) << PathText(path);
}

// Bit nodes must also be CNumNode, since the cast to CNumNode is asserted for every spec. Kind 'b'
// must hold exactly when the node is also a CBitNode.
TEST_F(RadioDataTest, EveryValueNodeHasItsRangeStartAndLabels)
{
    for (const NodeSpec& spec : NodeSpecs()) {
        SCOPED_TRACE(PathText(spec.path));
        CNode* node = Node(spec.path);
        ASSERT_NE(node, nullptr);
        auto* value = dynamic_cast<CNumNode*>(node);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(dynamic_cast<CBitNode*>(node) != nullptr, spec.kind == 'b');
        EXPECT_EQ(value->m_nMin, spec.min);
        EXPECT_EQ(value->m_nMax, spec.max);
        EXPECT_EQ(value->GetValue(), spec.value);
        EXPECT_EQ(value->m_nDefault, spec.def);
        EXPECT_EQ(value->m_nMode, spec.mode);
        // A freshly built tree must report no modification, so later IsModified checks only
        // reflect decodes.
        EXPECT_FALSE(node->IsModified());
        // Decimal-labelled nodes carry 255 labels: 1..255 show as their decimal text, and 0 maps
        // to the empty label.
        if (spec.labels == kDecimal) {
            ASSERT_EQ(value->GetLabels().size(), 255u);
            EXPECT_EQ(value->GetLabel(0), "");
            EXPECT_EQ(value->GetLabel(1), "1");
            EXPECT_EQ(value->GetLabel(255), "255");
        } else {
            EXPECT_EQ(value->GetLabels(), spec.labels);
        }
    }
}

// ---------------------------------------------------------------------------------
// The image map, one field at a time

enum class Width { Bit, Run2, Byte, Word };

// One image field of one node. `also` lists bytes Encode derives from this node, written after the
// field itself.
struct MapCase {
    Path path;
    Width width;
    std::uint32_t address;
    int bit;    // bit, or the first (highest) bit of a run
    int value;  // a value that differs from the node's start value in every bit of the field
    std::vector<std::pair<std::uint32_t, unsigned>> also = {};  // bytes Encode derives from it
};

// Keeps test listings to the node path instead of a byte dump.
void PrintTo(const MapCase& c, std::ostream* os)
{
    for (const std::string& part : c.path)
        *os << '/' << part;
}

// Writes the field exactly as Encode should. The `true` word flag puts the high byte first, as the
// free-channel record bytes 0x53, 0xF8 for the word 0x53F8 show.
void Put(CEepromImage& image, const MapCase& c, int value)
{
    switch (c.width) {
    case Width::Bit:
        image.SetBit(c.address, c.bit, value);
        break;
    case Width::Run2:
        // A two-bit run named by its highest bit. Bit 1 covers bits 1 and 0, and bit 5 covers bits
        // 5 and 4.
        image.SetBits(c.address, c.bit, 2, static_cast<unsigned>(value));
        break;
    case Width::Byte:
        image.SetByte(c.address, static_cast<unsigned>(value));
        break;
    case Width::Word:
        image.SetWord(c.address, static_cast<unsigned>(value), true);
        break;
    }
    for (const auto& [address, byte] : c.also)
        image.SetByte(address, byte);
}

// Channel flags sit at group base + channel number: USA at 0x000, INT at 0x100, CAN at 0x200. INH
// is bit 7, SKIP 6, PIC 5, TXNG 2 and SMP 1, so CAN CH128 is byte 0x280.
std::vector<MapCase> MapCases()
{
    const Path nm{"COMMON", "NORMAL"}, ex{"COMMON", "EXPERT"}, sm{"COMMON", "SETMODE"};
    const auto at = [](Path p, const char* name) {
        p.push_back(name);
        return p;
    };
    std::vector<MapCase> cases = {
        // channel flags: base + n, every attribute and every group
        {{"CH", "USA", "CH0", "INH"}, Width::Bit, 0x000, 7, 1},
        {{"CH", "USA", "CH255", "SMP"}, Width::Bit, 0x0FF, 1, 1},
        {{"CH", "INT", "CH12", "SKIP"}, Width::Bit, 0x10C, 6, 1},
        {{"CH", "INT", "CH1", "PIC"}, Width::Bit, 0x101, 5, 1},
        {{"CH", "CAN", "CH128", "TXNG"}, Width::Bit, 0x280, 2, 1},
        {{"CH", "CAN", "CH255", "INH"}, Width::Bit, 0x2FF, 7, 1},
        // channel group bytes: image order USA, INT, CAN
        {{"CH", "USA", "PRIOCH"}, Width::Byte, 0x3D0, 0, 0xA5, {{0x3B0, 0xA5}}},
        {{"CH", "INT", "PRIOCH"}, Width::Byte, 0x3D1, 0, 0x5A, {{0x3B1, 0x5A}}},
        {{"CH", "CAN", "PRIOCH"}, Width::Byte, 0x3D2, 0, 0xFF, {{0x3B2, 0xFF}}},
        {{"CH", "USA", "CALLCH"}, Width::Byte, 0x3C0, 0, 0xA5},
        {{"CH", "INT", "CALLCH"}, Width::Byte, 0x3C1, 0, 0x5A},
        {{"CH", "CAN", "CALLCH"}, Width::Byte, 0x3C2, 0, 0xFF},
        // weather channel attributes: channels 0-7 in 0x3D4, 8-9 in 0x3D3; showing one
        // makes it the last shown channel at 0x3B3
        {{"WXCH", "CH0", "ATR"}, Width::Bit, 0x3D4, 0, 0},
        {{"WXCH", "CH5", "ATR"}, Width::Bit, 0x3D4, 5, 0, {{0x3B3, 5}}},
        {{"WXCH", "CH7", "ATR"}, Width::Bit, 0x3D4, 7, 0, {{0x3B3, 7}}},
        {{"WXCH", "CH8", "ATR"}, Width::Bit, 0x3D3, 0, 0, {{0x3B3, 8}}},
        {{"WXCH", "CH9", "ATR"}, Width::Bit, 0x3D3, 1, 0, {{0x3B3, 9}}},
        // common settings
        {at(nm, "Beep"), Width::Bit, 0x3C5, 0, 1},
        {at(nm, "WXAlert"), Width::Bit, 0x3C5, 1, 1},
        {at(nm, "ScanTimer"), Width::Bit, 0x3C5, 3, 1},
        {at(nm, "AutoScan"), Width::Bit, 0x3C5, 4, 1},
        {at(nm, "AutoBackLight"), Width::Bit, 0x3C5, 6, 1},
        {at(nm, "PowerSave"), Width::Bit, 0x3C5, 7, 1},
        {at(nm, "SelfCheck"), Width::Bit, 0x3C4, 0, 1},
        {at(nm, "ScramUnit"), Width::Bit, 0x3C4, 2, 1},
        {at(nm, "ScramCode"), Width::Byte, 0x3C3, 0, 0xFF},
        {at(nm, "LCD_Symbol_USA"), Width::Run2, 0x3D6, 1, 3},
        {at(nm, "LCD_Symbol_INT"), Width::Run2, 0x3D6, 3, 3},
        {at(nm, "LCD_Symbol_CAN"), Width::Run2, 0x3D6, 5, 3},
        // expert settings
        {at(ex, "TOT"), Width::Bit, 0x3D9, 4, 1},
        {at(ex, "PTTduringScan"), Width::Bit, 0x3D8, 3, 1},
        {at(ex, "Dual/TriWatch"), Width::Run2, 0x3D8, 1, 3},
        {at(ex, "UsableCH-USA"), Width::Bit, 0x3D5, 0, 1},
        {at(ex, "UsableCH-WX"), Width::Bit, 0x3D5, 1, 1},
        {at(ex, "UsableCH-CAN"), Width::Bit, 0x3D5, 2, 1},
        {at(ex, "PSave-Ch"), Width::Bit, 0x3FA, 0, 1},
        {at(ex, "PSave-Dual/Tri"), Width::Bit, 0x3FA, 1, 1},
        {at(ex, "PSave-Scan"), Width::Bit, 0x3FA, 2, 1},
        {at(ex, "PSave-StartTimer1"), Width::Byte, 0x3FB, 0, 0xCD},  // from 50 = 0x32
        {at(ex, "PSave-StartTimer2"), Width::Byte, 0x3FE, 0, 0xC3},  // from 60 = 0x3C
        {at(ex, "ChannelExtention"), Width::Bit, 0x3D9, 5, 1},
        // set mode
        {at(sm, "WXAlert"), Width::Bit, 0x3BF, 1, 1},
        {at(sm, "ScanFunction"), Width::Bit, 0x3BF, 2, 1},
        {at(sm, "ScanTimer"), Width::Bit, 0x3BF, 3, 1},
        {at(sm, "AutoScan"), Width::Bit, 0x3BF, 4, 1},
        {at(sm, "AutoBackLight"), Width::Bit, 0x3BF, 6, 1},
        {at(sm, "PowerSave"), Width::Bit, 0x3BF, 7, 1},
        {at(sm, "SelfCheck"), Width::Bit, 0x3BE, 0, 1},
        // ATIS bits
        {{"ATIS", "NOTUSE-USA"}, Width::Bit, 0x3D9, 0, 1},
        {{"ATIS", "NOTUSE-INT"}, Width::Bit, 0x3D9, 1, 1},
        {{"ATIS", "NOTUSE-CAN"}, Width::Bit, 0x3D9, 2, 1},
        {{"ATIS", "TXWithout"}, Width::Bit, 0x3D9, 3, 1},
        // maker adjustments
        {{"MakerReserved", "DualWatchTimer"}, Width::Byte, 0x3DE, 0, 0xC3},      // from 60 = 0x3C
        {{"MakerReserved", "AutoScanStartTimer"}, Width::Byte, 0x3DF, 0, 0x61},  // from 30 = 0x1E
        {{"MakerReserved", "TOTTimer"}, Width::Word, 0x3E0, 0, 0x0258},          // 600
        {{"MakerReserved", "RMuteDelay"}, Width::Byte, 0x3E5, 0, 0xE6},          // from 25 = 0x19
        {{"MakerReserved", "PSave-OnTimer1"}, Width::Byte, 0x3FC, 0, 0xCD},      // from 50 = 0x32
        {{"MakerReserved", "PSave-OffTimer1"}, Width::Byte, 0x3FD, 0, 0xF3},     // from 12 = 0x0C
        {{"MakerReserved", "PSave-OnTimer2"}, Width::Byte, 0x3FF, 0, 0x9B},      // from 100 = 0x64
        {{"MakerReserved", "USAInitial"}, Width::Bit, 0x3D9, 7, 1},
        {{"MakerReserved", "TAMode"}, Width::Bit, 0x3D9, 6, 1},
    };
    // Returned by value, because ValuesIn copies the cases when the suite is instantiated.
    return cases;
}

class ImageMapTest : public ::testing::TestWithParam<MapCase> {};

// Changing one node changes exactly its own bits of the encoded image, and decoding
// that image gives the node the value back.
TEST_P(ImageMapTest, OneNodeOneField)
{
    // Each case builds its own manager, so cases do not share node state.
    const MapCase& c = GetParam();
    CK7TRadioDataManager radio;
    CNode* node = Walk(radio.GetRoot(), c.path);
    ASSERT_NE(node, nullptr);

    // `before` is the start tree's image. `expected` is that image with only this case's field and
    // derived bytes changed.
    CEepromImage before(0x1000);
    radio.Encode(radio.GetRoot(), before);
    CEepromImage expected(0x1000);
    expected.CopyFrom(before);
    Put(expected, c, c.value);

    node->SetValue(c.value);
    // SetValue may correct a value outside the node's range. Checking here points at a bad test
    // value instead of a confusing byte mismatch below.
    ASSERT_EQ(node->GetValue(), c.value) << "test value out of the node's range";
    CEepromImage after(0x1000);
    radio.Encode(radio.GetRoot(), after);
    // All 0x1000 bytes are compared. A stray write anywhere, not just near the field, fails, and
    // ASSERT stops at the first differing address.
    for (std::uint32_t a = 0; a < 0x1000; ++a)
        ASSERT_EQ(after.GetByte(a), expected.GetByte(a)) << "address 0x" << std::hex << a;

    // A second, fresh manager proves the value comes from the image, not from state the first
    // manager kept.
    CK7TRadioDataManager fresh;
    CNode* decoded = Walk(fresh.GetRoot(), c.path);
    const int start = decoded->GetValue();
    fresh.Decode(fresh.GetRoot(), after);
    EXPECT_EQ(decoded->GetValue(), c.value);
    EXPECT_TRUE(decoded->IsModified());
    // Decoding the start image must restore the start value, so decode writes the field rather
    // than only setting bits.
    fresh.Decode(fresh.GetRoot(), before);
    EXPECT_EQ(decoded->GetValue(), start);
}

// gtest parameter names may hold only letters, digits and underscores, so '/', '-' and '_' are
// dropped. The case index keeps names unique.
INSTANTIATE_TEST_SUITE_P(Fields, ImageMapTest, ::testing::ValuesIn(MapCases()), [](const auto& info) {
    std::string name;
    for (const std::string& part : info.param.path)
        for (char ch : part)
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
    return name + "_" + std::to_string(info.index);
});

// ---------------------------------------------------------------------------------
// Channel flags

TEST_F(RadioDataTest, ChannelFlagsByte)
{
    // SKIP is bit 6 and SMP bit 1, so INT channel 12's byte, 0x100 + 12 = 0x10C, becomes 0x40 +
    // 0x02 = 0x42.
    Node({"CH", "INT", "CH12", "SKIP"})->SetText("ON");
    Node({"CH", "INT", "CH12", "SMP"})->SetText("ON");
    radio.Encode(radio.GetRoot(), image);
    EXPECT_EQ(image.GetByte(0x10C), 0x42);

    // The unused bits 4, 3 and 0 are ignored on decode and written as 0.
    image.SetByte(0x10C, 0xFF);
    radio.Decode(radio.GetRoot(), image);
    for (const char* flag : {"INH", "SKIP", "PIC", "TXNG", "SMP"})
        EXPECT_EQ(Node({"CH", "INT", "CH12", flag})->GetText(), "ON") << flag;
    radio.Encode(radio.GetRoot(), image);
    // All five flags on give bits 7, 6, 5, 2 and 1, which is 0xE6. The unused bits stay 0 even
    // though the image held 0xFF.
    EXPECT_EQ(image.GetByte(0x10C), 0xE6);
    EXPECT_EQ(image.GetByte(0x00C), 0x00);  // USA channel 12 untouched
}

// ---------------------------------------------------------------------------------
// Special fields

struct ScanCase {
    // The three-state setting is split over two bits in different bytes.
    const char* text;
    int scanOn;    // bit 2 of 0x3D8
    int priority;  // bit 2 of 0x3C5
};

TEST_F(RadioDataTest, ScanFunctionOverTwoBits)
{
    // Before each encode, both bits are set to the opposite of the expected result. A pass then
    // proves Encode wrote each bit rather than leaving it.
    const ScanCase encodes[] = {{"OFF", 0, 0}, {"Normal", 1, 0}, {"Priority", 1, 1}};
    for (const ScanCase& c : encodes) {
        Node({"COMMON", "NORMAL", "ScanFunction"})->SetText(c.text);
        image.SetBit(0x3D8, 2, !c.scanOn);
        image.SetBit(0x3C5, 2, !c.priority);
        radio.Encode(radio.GetRoot(), image);
        EXPECT_EQ(image.GetBit(0x3D8, 2), c.scanOn) << c.text;
        EXPECT_EQ(image.GetBit(0x3C5, 2), c.priority) << c.text;
    }
    // With the scan bit clear, the priority bit does not matter: (0, 1) still reads "OFF".
    const ScanCase decodes[] = {{"OFF", 0, 0}, {"OFF", 0, 1}, {"Normal", 1, 0}, {"Priority", 1, 1}};
    for (const ScanCase& c : decodes) {
        image.SetBit(0x3D8, 2, c.scanOn);
        image.SetBit(0x3C5, 2, c.priority);
        radio.Decode(radio.GetRoot(), image);
        EXPECT_EQ(Node({"COMMON", "NORMAL", "ScanFunction"})->GetText(), c.text) << c.scanOn << c.priority;
    }
}

TEST_F(RadioDataTest, TransmitPower)
{
    CNode* power = Node({"COMMON", "EXPERT", "TXPower"});
    // The low three bits of 0x3EF belong to the power setting. 0xF9 keeps 0xF8 above them, so 5W
    // gives 0xF8 | 4 = 0xFC and 1W gives 0xF8 | 2 = 0xFA.
    image.SetByte(0x3EF, 0xF9);  // bits 7-3 are not ours
    power->SetText("5W");
    radio.Encode(radio.GetRoot(), image);
    EXPECT_EQ(image.GetByte(0x3D7), 1);
    EXPECT_EQ(image.GetByte(0x3EF), 0xFC);  // bits 2, 1, 0 = 1, 0, 0
    power->SetText("1W");
    radio.Encode(radio.GetRoot(), image);
    EXPECT_EQ(image.GetByte(0x3D7), 0);
    EXPECT_EQ(image.GetByte(0x3EF), 0xFA);  // 0, 1, 0

    // Only zero in 0x3D7 reads as 1W. Any other byte, 0x05 or 0xFF, reads as 5W.
    for (const auto& [byte, text] : {std::pair{0x05, "5W"}, std::pair{0x00, "1W"}, std::pair{0xFF, "5W"}}) {
        image.SetByte(0x3D7, static_cast<unsigned>(byte));
        radio.Decode(radio.GetRoot(), image);
        EXPECT_EQ(power->GetText(), text) << byte;
    }
}

TEST_F(RadioDataTest, DualTriWatchRun)
{
    CNode* watch = Node({"COMMON", "EXPERT", "Dual/TriWatch"});
    const std::pair<const char*, int> cases[] = {{"OFF", 0}, {"Dualwatch (Only)", 1}, {"Dual/TriWatch", 3}};
    for (const auto& [text, bits] : cases) {
        watch->SetText(text);
        radio.Encode(radio.GetRoot(), image);
        // The run starts at bit 1, so it occupies the low two bits of 0x3D8. Masking with 3
        // isolates it.
        EXPECT_EQ(image.GetByte(0x3D8) & 3, bits) << text;
    }
    // Value 2 lies inside the node's range, so decode keeps it. No label names 2, so the text is
    // empty.
    image.SetBits(0x3D8, 1, 2, 2);  // no label, but a value the node holds
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(watch->GetValue(), 2);
    EXPECT_EQ(watch->GetText(), "");
}

TEST_F(RadioDataTest, AtisCodePackedWithCheckByte)
{
    CNode* code = Node({"ATIS", "IDCode"});
    // Two digits are packed per byte from 0x400, then a check byte. The check byte is 0xFF − (sum
    // of the five bytes & 0xFF): 0x01 + 0x23 + 0x45 + 0x67 + 0x89 = 0x159, and 0xFF − 0x59 = 0xA6.
    code->SetText("0123456789");
    radio.Encode(radio.GetRoot(), image);
    const std::uint8_t packed[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xA6};
    for (std::uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(image.GetByte(0x400 + i), packed[i]) << i;

    // Decode neither checks nor needs the check byte.
    const std::uint8_t other[] = {0x92, 0x11, 0x23, 0x45, 0x60, 0x00};
    image.WriteBytes(0x400, other, sizeof other);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(code->GetText(), "9211234560");

    // A damaged nibble unpacks to a non-digit, and the code reads back as zeros.
    image.SetByte(0x402, 0x2B);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(code->GetText(), "0000000000");
    radio.Encode(radio.GetRoot(), image);
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(image.GetByte(0x400 + i), 0) << i;
    // With five zero bytes the sum is 0, so the check byte is 0xFF − 0 = 0xFF.
    EXPECT_EQ(image.GetByte(0x405), 0xFF);
}

TEST_F(RadioDataTest, FreeChannelRecord)
{
    // Records are eight bytes from 0x300, so CH21 starts at 0x300 + 21 × 8 = 0x3A8. After the
    // three name bytes come the RX code at offset 3 and the TX code at offset 5.
    CNode* last = Node({"FREECH", "CH21"});
    last->GetChild("NAME")->SetText("BAb");
    last->GetChild("RXFREQ")->SetValue(156050000);
    last->GetChild("TXFREQ")->SetValue(156050000);
    image.SetByte(0x3AF, 0x77);  // byte 7 of the record is not ours
    radio.Encode(radio.GetRoot(), image);
    // RX is stored as (freq − 21700000) / 6250 and TX as freq / 6250. For 156050000 that gives
    // 134350000 / 6250 = 21496 = 0x53F8 and 24968 = 0x6188.
    const std::uint8_t record[] = {'b', 'A', 'b', 0x53, 0xF8, 0x61, 0x88, 0x77};
    for (std::uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(image.GetByte(0x3A8 + i), record[i]) << i;
    // The first record starts at 0x300: the start values 100 MHz.
    EXPECT_EQ(image.GetWord(0x303, true), (100000000 - 21700000) / 6250);
    EXPECT_EQ(image.GetWord(0x305, true), 100000000 / 6250);
    EXPECT_EQ(image.GetByte(0x300), ' ');

    // A frequency off the raster loses its remainder.
    last->GetChild("RXFREQ")->SetValue(156053000);
    last->GetChild("TXFREQ")->SetValue(156056249);
    radio.Encode(radio.GetRoot(), image);
    EXPECT_EQ(image.GetWord(0x3AB, true), 0x53F8);
    EXPECT_EQ(image.GetWord(0x3AD, true), 0x6188);

    // Only seven bytes are written, leaving byte 7 alone. The name's zero bytes read back as
    // spaces, and 0xFFFF is far beyond either code's valid range.
    const std::uint8_t stored[] = {'C', 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    image.WriteBytes(0x3A8, stored, sizeof stored);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(last->GetChild("NAME")->GetText(), "C  ");
    // Both codes lie above the node's maximum: mode 0 gives the default.
    EXPECT_EQ(last->GetChild("RXFREQ")->GetValue(), 100000000);
    EXPECT_EQ(last->GetChild("TXFREQ")->GetValue(), 100000000);

    // The RX code 0x53F8 gives back 156050000. The TX code 0x6189 = 24969 gives 24969 × 6250 =
    // 156056250, shown as "156.05625".
    image.SetWord(0x3AB, 0x53F8, true);
    image.SetWord(0x3AD, 0x6189, true);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(last->GetChild("RXFREQ")->GetText(), "156.05000");
    EXPECT_EQ(last->GetChild("TXFREQ")->GetText(), "156.05625");
}

TEST_F(RadioDataTest, MemoryChannelComments)
{
    // Comments are ten bytes each from 0x500, so CH255 starts at 0x500 + 255 × 10 = 0xEF6. A short
    // comment is padded with zero bytes, not spaces.
    CNode* first = Node({"CHCOMMENT", "CH0"});
    CNode* last = Node({"CHCOMMENT", "CH255"});
    first->SetText("PORT");
    last->SetText("Harbour 12");
    radio.Encode(radio.GetRoot(), image);
    const std::string_view firstBytes("PORT\0\0\0\0\0\0", 10);
    for (std::uint32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(image.GetByte(0x500 + i), static_cast<std::uint8_t>(firstBytes[i])) << i;
        EXPECT_EQ(image.GetByte(0xEF6 + i), static_cast<std::uint8_t>("Harbour 12"[i])) << i;
    }
    EXPECT_EQ(image.GetByte(0x50A), ' ');  // channel 1 keeps its ten spaces

    // Clears every modified flag first, so the flag checks after the decode show what the decode
    // itself set.
    radio.GetRoot()->SetModifiedTree(false);
    // The zero byte ends the text, so the 'X' bytes are ignored. The expected "ship " shows the
    // comma read back as a space.
    const std::uint8_t stored[] = {'s', 'h', 'i', 'p', ',', 0, 'X', 'X', 'X', 'X'};
    image.WriteBytes(0x50A, stored, sizeof stored);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(Node({"CHCOMMENT", "CH1"})->GetText(), "ship ");
    // The CAN channel reads its comment through the shared name node, so it sees the decoded text
    // without a second copy.
    auto* shared = dynamic_cast<CK7TMchNode*>(Node({"CH", "CAN", "CH1"}));
    EXPECT_EQ(shared->GetNameNode()->GetText(), "ship ");
    // Every comment comes out of a decode flagged, changed or not.
    EXPECT_TRUE(Node({"CHCOMMENT", "CH0"})->IsModified());
    EXPECT_EQ(Node({"CHCOMMENT", "CH0"})->GetText(), "PORT");
}

// The node fills a short weather comment with spaces, so they, not zero bytes, follow
// the text in the image.
TEST_F(RadioDataTest, WeatherComments)
{
    // Weather comments are ten bytes each from 0x49C, so CH9 starts at 0x49C + 90 = 0x4F6.
    Node({"WXCH", "CH9", "COMMENT"})->SetText("noaa");
    radio.Encode(radio.GetRoot(), image);
    const char* written = "noaa      ";
    for (std::uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(image.GetByte(0x4F6 + i), static_cast<std::uint8_t>(written[i])) << i;

    // The expected text shows the zero bytes read as spaces, keeping all ten characters, and the
    // lowercase 'v' read as 'V'.
    const std::uint8_t stored[] = {'W', 'x', ' ', 'v', 0, 0, 0, 0, 0, 0};
    image.WriteBytes(0x49C, stored, sizeof stored);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(Node({"WXCH", "CH0", "COMMENT"})->GetText(), "Wx V      ");
}

TEST_F(RadioDataTest, CloneComment)
{
    CNode* comment = Node({"COMMON", "NORMAL", "CloneComment"});
    // The field is sixteen bytes, 0x416 … 0x425, zero-padded. The byte just past it, 0x426, must
    // keep 0x99.
    comment->SetText("Harbour master");
    image.SetByte(0x426, 0x99);
    radio.Encode(radio.GetRoot(), image);
    const std::string_view expected("Harbour master\0\0", 16);
    for (std::uint32_t i = 0; i < 16; ++i)
        EXPECT_EQ(image.GetByte(0x416 + i), static_cast<std::uint8_t>(expected[i])) << i;
    EXPECT_EQ(image.GetByte(0x426), 0x99);

    // Twenty characters are cut to the sixteen that fit, so the last field byte, 0x425, holds 'F'.
    comment->SetText("0123456789ABCDEFGHIJ");  // longer than the field: cut
    radio.Encode(radio.GetRoot(), image);
    EXPECT_EQ(image.GetByte(0x425), 'F');
    EXPECT_EQ(image.GetByte(0x426), 0x99);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(comment->GetText(), "0123456789ABCDEF");

    // A zero at the fourth byte ends the text there, giving "012".
    image.SetByte(0x419, 0);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(comment->GetText(), "012");
}

// ---------------------------------------------------------------------------------
// Derived and fixed bytes

TEST_F(RadioDataTest, LastShownWeatherChannel)
{
    // Encode writes the highest number among shown channels to 0x3B3, or 0 when none is shown. {3,
    // 7} gives 7, and all ten give 9.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0}, {{9}, 9}, {{3, 7}, 7}, {{0}, 0}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9}, {{8}, 8}};
    for (const auto& [shown, expected] : cases) {
        for (int n = 0; n < 10; ++n)
            Node({"WXCH", "CH" + std::to_string(n), "ATR"})->SetText("Disappear");
        for (int n : shown)
            Node({"WXCH", "CH" + std::to_string(n), "ATR"})->SetText("Appear");
        // Preset to a value no case expects, so each pass proves Encode rewrote the byte.
        image.SetByte(0x3B3, 0xEE);
        radio.Encode(radio.GetRoot(), image);
        EXPECT_EQ(image.GetByte(0x3B3), expected) << "shown: " << shown.size();
    }
}

TEST_F(RadioDataTest, FixedBytesAndMemoryChannel)
{
    // MEMOCH is set to 37 but is expected to encode as 0 at 0x3BD. The test then shows decode
    // still reads it.
    Node({"CH", "MEMOCH"})->SetValue(37);
    Node({"CH", "USA"})->GetChild("PRIOCH")->SetValue(16);
    Node({"CH", "INT"})->GetChild("PRIOCH")->SetValue(9);
    Node({"CH", "CAN"})->GetChild("PRIOCH")->SetValue(200);
    image.SetByte(0x3B4, 0x20);
    image.SetByte(0x3F9, 0x03);
    radio.Encode(radio.GetRoot(), image);

    EXPECT_EQ(image.GetByte(0x3BD), 0);
    EXPECT_EQ(image.GetByte(0x3B4), 0);
    // The three priority-channel bytes at 0x3D0 … 0x3D2 are copied to 0x3B0 … 0x3B2.
    for (std::uint32_t g = 0; g < 3; ++g)
        EXPECT_EQ(image.GetByte(0x3B0 + g), image.GetByte(0x3D0 + g)) << g;
    EXPECT_EQ(image.GetByte(0x3B0), 16);
    EXPECT_EQ(image.GetByte(0x3B1), 9);
    // Encode writes these fixed bytes to 0x3F0 … 0x3F8 whatever the tree holds.
    const std::uint8_t model[] = {'O', 'Z', '-', 'K', '7', 'T', 'U', 0xAA, 0x01};
    for (std::uint32_t i = 0; i < sizeof model; ++i)
        EXPECT_EQ(image.GetByte(0x3F0 + i), model[i]) << i;
    // Without a model manager, Encode leaves the variant byte at 0x3F9 as it was.
    EXPECT_EQ(image.GetByte(0x3F9), 0x03) << "no model manager: the variant byte stays";

    // MEMOCH is read from the image all the same.
    image.SetByte(0x3BD, 37);
    Node({"CH", "MEMOCH"})->SetValue(0);
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(Node({"CH", "MEMOCH"})->GetValue(), 37);
}

TEST_F(RadioDataTest, UnmappedBytesAndBitsAreLeftAlone)
{
    CEepromImage filled(0x1000);
    // Every byte starts as 0x5C. After encoding, the masked bits of each listed byte must still
    // show 0x5C's bits.
    for (std::uint32_t a = 0; a < 0x1000; ++a)
        filled.SetByte(a, 0x5C);
    radio.Encode(radio.GetRoot(), filled);
    // Bits that no field names, by byte: the free records' 8th byte, gaps among the
    // settings, the bytes around the ATIS code and clone comment, everything past the
    // channel comments; and the unnamed bits of bytes that fields share.
    const std::pair<std::uint32_t, unsigned> untouched[] = {
        {0x307, 0xFF}, {0x3AF, 0xFF}, {0x3B5, 0xFF}, {0x3B6, 0xFF}, {0x3B7, 0xFF}, {0x3B8, 0xFF}, {0x3BB, 0xFF},
        {0x3BC, 0xFF}, {0x3E2, 0xFF}, {0x3E6, 0xFF}, {0x406, 0xFF}, {0x415, 0xFF}, {0x426, 0xFF}, {0x49B, 0xFF},
        {0xF00, 0xFF}, {0xFFF, 0xFF}, {0x3BE, 0xFE}, {0x3BF, 0x21}, {0x3C4, 0xFA}, {0x3C5, 0x20}, {0x3D3, 0xFC},
        {0x3D5, 0xF8}, {0x3D6, 0xC0}, {0x3D8, 0xF0}, {0x3EF, 0xF8}, {0x3FA, 0xF8}};
    for (const auto& [address, mask] : untouched)
        EXPECT_EQ(filled.GetByte(address) & mask, 0x5Cu & mask) << std::hex << address;
}

// ---------------------------------------------------------------------------------
// Correction of stored values

TEST_F(RadioDataTest, DecodedValuesPassTheNodesCorrection)
{
    struct Case {
        Path path;
        std::uint32_t address;
        bool word;
        unsigned stored;
        int expected;
    };
    // Values outside a mode-1 node's range are moved to the nearest bound. DualWatchTimer
    // (30..200) reads 0xFF as 200 and 0 as 30, and PSave-StartTimer1 reads 5 as its minimum, 20.
    const Case cases[] = {
        {{"MakerReserved", "DualWatchTimer"}, 0x3DE, false, 0xFF, 200},
        {{"MakerReserved", "DualWatchTimer"}, 0x3DE, false, 0x00, 30},
        {{"MakerReserved", "AutoScanStartTimer"}, 0x3DF, false, 0x00, 1},
        {{"MakerReserved", "TOTTimer"}, 0x3E0, true, 0xFFFF, 600},
        {{"COMMON", "EXPERT", "PSave-StartTimer1"}, 0x3FB, false, 5, 20},
        {{"COMMON", "NORMAL", "ScramCode"}, 0x3C3, false, 0xFF, 255},
    };
    for (const Case& c : cases) {
        // Each case writes only its own field and decodes the whole tree. Earlier cases' bytes
        // stay in the image but do not affect the checked node.
        if (c.word)
            image.SetWord(c.address, c.stored, true);
        else
            image.SetByte(c.address, c.stored);
        radio.Decode(radio.GetRoot(), image);
        EXPECT_EQ(Node(c.path)->GetValue(), c.expected) << PathText(c.path) << " from " << c.stored;
    }
}

// ---------------------------------------------------------------------------------
// Whole tree

// Whatever the tree holds, encode -> decode -> encode gives the same image.
TEST_F(RadioDataTest, EncodeDecodeEncodeIsStable)
{
    // A fixed seed makes the "random" image the same on every run. The shift drops the weakest low
    // bits of each step.
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (std::uint32_t a = 0; a < 0x1000; ++a)
        image.SetByte(a, next() & 0xFF);
    // The first decode and encode bring the random bytes to values the tree can hold. That image
    // is the one that must then survive unchanged.
    radio.Decode(radio.GetRoot(), image);
    radio.Encode(radio.GetRoot(), image);
    const auto first = std::vector<std::uint8_t>(image.Data(), image.Data() + 0x1000);

    // A separate manager encodes over a copy of the same image, so bytes no field covers match
    // trivially. Only the mapped fields are really compared.
    CK7TRadioDataManager other;
    other.Decode(other.GetRoot(), image);
    CEepromImage again(0x1000);
    again.CopyFrom(image);
    other.Encode(other.GetRoot(), again);
    EXPECT_EQ(std::vector<std::uint8_t>(again.Data(), again.Data() + 0x1000), first);
}

TEST_F(RadioDataTest, SmallImageReadsNeutralValuesAndWritesNothingOutside)
{
    CEepromImage small(0x100);
    // Decoding an image smaller than the map still returns 1. Fields past its end read as if their
    // bytes were 0xFF: Beep is 1, the frequency code is out of range so the default applies, and
    // comments are spaces.
    EXPECT_EQ(radio.Decode(radio.GetRoot(), small), 1);
    EXPECT_EQ(Node({"COMMON", "NORMAL", "Beep"})->GetValue(), 1);  // neutral bit
    EXPECT_EQ(Node({"FREECH", "CH0", "RXFREQ"})->GetValue(), 100000000);
    EXPECT_EQ(Node({"CHCOMMENT", "CH0"})->GetText(), "          ");  // 0xFF shows as a space
    // Encode neither grows the image nor fails when fields lie beyond its end.
    EXPECT_EQ(radio.Encode(radio.GetRoot(), small), 1);
    EXPECT_EQ(small.GetSize(), 0x100u);

    CEepromImage none;
    EXPECT_EQ(radio.Decode(radio.GetRoot(), none), 1);
    EXPECT_EQ(radio.Encode(radio.GetRoot(), none), 1);
}

// Encode and Decode find their nodes from the root they are given; missing nodes are
// skipped.
TEST_F(RadioDataTest, WorksOnTheRootItIsGiven)
{
    // A minimal tree of unowned nodes that holds only the path to Beep, so every other field is
    // skipped.
    CNode root, common, normal;
    CBitNode beep;
    common.SetName("COMMON");
    normal.SetName("NORMAL");
    beep.SetName("Beep");
    root.AddChild(&common);
    common.AddChild(&normal);
    normal.AddChild(&beep);

    image.SetBit(0x3C5, 0, 1);
    EXPECT_EQ(radio.Decode(&root, image), 1);
    EXPECT_EQ(beep.GetValue(), 1);
    // The manager's own Beep is untouched, proving Decode used the root it was given.
    EXPECT_EQ(Node({"COMMON", "NORMAL", "Beep"})->GetValue(), 0);

    beep.SetValue(0);
    EXPECT_EQ(radio.Encode(&root, image), 1);
    EXPECT_EQ(image.GetBit(0x3C5, 0), 0);
    // A null root is accepted and still returns 1.
    EXPECT_EQ(radio.Encode(nullptr, image), 1);
    EXPECT_EQ(radio.Decode(nullptr, image), 1);
}

// Decode and Encode remember where their nodes are, but a renamed or added node in the
// manager's own tree is found by name again, also after a decode that came before it.
TEST_F(RadioDataTest, OwnTreeFollowsRenamesAndAdditions)
{
    radio.Decode(radio.GetRoot(), image);
    CNode* inh = Node({"CH", "USA", "CH5", "INH"});
    CNode* skip = Node({"CH", "USA", "CH5", "SKIP"});
    // Swaps the two flag names. Since nodes are found by name, SKIP's node now receives bit 7 and
    // INH's node bit 6.
    inh->SetName("SKIP");
    skip->SetName("INH");
    CNode* beep = Node({"COMMON", "NORMAL", "Beep"});
    beep->SetName("Beep-old");
    // A new node named "Beep" takes over the field, and the renamed old node is no longer found.
    CBitNode newBeep("Beep");
    Node({"COMMON", "NORMAL"})->AddChild(&newBeep);

    // 0x80 sets only bit 7, which now belongs to the node named INH, the former SKIP.
    image.SetByte(0x005, 0x80);  // INH only
    image.SetBit(0x3C5, 0, 1);   // Beep
    radio.Decode(radio.GetRoot(), image);
    EXPECT_EQ(skip->GetValue(), 1);
    EXPECT_EQ(inh->GetValue(), 0);
    EXPECT_EQ(newBeep.GetValue(), 1);
    EXPECT_EQ(beep->GetValue(), 0);

    newBeep.SetValue(0);
    inh->SetValue(1);  // now named SKIP: bit 6
    skip->SetValue(0);
    radio.Encode(radio.GetRoot(), image);
    // The node now named SKIP holds 1, so only bit 6 is set, giving 0x40.
    EXPECT_EQ(image.GetByte(0x005), 0x40);
    EXPECT_EQ(image.GetBit(0x3C5, 0), 0);
}

// ---------------------------------------------------------------------------------
// The variant byte

class VariantTest : public ::testing::Test {
protected:
    // The managers must all be set before Setup, which ties them together.
    void SetUp() override
    {
        clone.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
        clone.SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
        clone.SetModelManager(std::make_unique<CModelManager>());
        clone.Setup();
        // The transceiver's variants: 0 USA ... 4 JAPAN, anything else USA.
        clone.GetModelManager()->GetInfo()->SetRange(0, 4);
    }
    CK7TCloneManager clone;
};

TEST_F(VariantTest, DecodeSetsTheCorrectedVariantAndEncodeWritesIt)
{
    CEepromImage& image = *clone.GetImage();
    // Stored values inside 0..4 come back unchanged. 5 and 0xFF lie outside the range and become
    // 0.
    const std::pair<unsigned, int> cases[] = {{2, 2}, {4, 4}, {3, 3}, {5, 0}, {0xFF, 0}, {1, 1}};
    for (const auto& [stored, variant] : cases) {
        image.SetByte(0x3F9, stored);
        clone.DecodeNodes();
        EXPECT_EQ(clone.GetModelManager()->GetVariant(), variant) << stored;
        // Overwritten before each encode, so a pass proves Encode writes the decoded variant.
        image.SetByte(0x3F9, 0xEE);
        clone.EncodeNodes();
        EXPECT_EQ(image.GetByte(0x3F9), variant) << stored;
    }
}

// ---------------------------------------------------------------------------------
// Factory data through the tree

// The bits the image map covers, by range of bytes.
struct Mapped {
    // An inclusive byte range and the bits of each byte in it that fields cover.
    std::uint32_t first, last;
    unsigned mask;
};
// 0x49C … 0xEFF spans the 10 weather comments (0x49C … 0x4FF) and the 256 channel comments (0x500
// … 0xEFF), each ten bytes long.
constexpr Mapped kMapped[] = {
    {0x000, 0x2FF, 0xE6},  // channel flags; bits 4, 3, 0 unused
    {0x3B0, 0x3B2, 0xFF}, {0x3BE, 0x3BE, 0x01}, {0x3BF, 0x3BF, 0xDE}, {0x3C0, 0x3C3, 0xFF}, {0x3C4, 0x3C4, 0x05},
    {0x3C5, 0x3C5, 0xDF}, {0x3D0, 0x3D2, 0xFF}, {0x3D3, 0x3D3, 0x03}, {0x3D4, 0x3D4, 0xFF}, {0x3D5, 0x3D5, 0x07},
    {0x3D6, 0x3D6, 0x3F}, {0x3D7, 0x3D7, 0xFF}, {0x3D8, 0x3D8, 0x0F}, {0x3D9, 0x3D9, 0xFF}, {0x3DE, 0x3E1, 0xFF},
    {0x3E5, 0x3E5, 0xFF}, {0x3EF, 0x3EF, 0x07}, {0x3F0, 0x3FF, 0xFF}, {0x400, 0x404, 0xFF}, {0x416, 0x425, 0xFF},
    {0x49C, 0xEFF, 0xFF},
};

class FactoryRoundTripTest : public ::testing::TestWithParam<int> {};

// Decoding a factory image and encoding it into a zeroed image gives back every byte
// the map covers, except the ones Encode derives: the check byte of the ATIS code, the
// last shown weather channel, and 0x3B4 and 0x3BD, which it clears.
TEST_P(FactoryRoundTripTest, MappedBytesSurvive)
{
    const int variant = GetParam();
    // Each factory image is 0x1000 bytes, copied whole into the source image.
    const std::uint8_t* factory = k7t::FactoryImage(variant);
    ASSERT_NE(factory, nullptr);
    CEepromImage source(0x1000);
    source.WriteBytes(0, factory, 0x1000);

    CK7TCloneManager clone;
    clone.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    clone.SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
    clone.SetModelManager(std::make_unique<CK7TModelManager>());
    clone.Setup();
    CRadioDataManager* radio = clone.GetRadioDataManager();
    radio->Decode(radio->GetRoot(), source);
    // Decoding with the real model manager must pick up the image's own variant, numbered as the
    // parameter.
    EXPECT_EQ(clone.GetModelManager()->GetVariant(), variant);

    // Encoding into a zeroed image means any byte Encode does not write stays 0. Every mapped bit
    // must therefore come from the decoded tree.
    CEepromImage encoded(0x1000);
    radio->Encode(radio->GetRoot(), encoded);
    for (const Mapped& m : kMapped)
        for (std::uint32_t a = m.first; a <= m.last; ++a)
            EXPECT_EQ(encoded.GetByte(a) & m.mask, source.GetByte(a) & m.mask) << "address 0x" << std::hex << a;
    // Free-channel records are compared byte by byte, except their eighth byte, which no field
    // covers.
    for (std::uint32_t n = 0; n < 22; ++n)  // free records but their unused 8th byte
        for (std::uint32_t i = 0; i < 7; ++i)
            EXPECT_EQ(encoded.GetByte(0x300 + 8 * n + i), source.GetByte(0x300 + 8 * n + i)) << "free " << n;

    // The check byte is recomputed from the source's five packed bytes, not copied from the
    // source's own check byte.
    unsigned sum = 0;
    for (std::uint32_t a = 0x400; a < 0x405; ++a)
        sum += source.GetByte(a);
    EXPECT_EQ(encoded.GetByte(0x405), 0xFF - (sum & 0xFF));
    EXPECT_EQ(encoded.GetByte(0x3B4), 0);
    EXPECT_EQ(encoded.GetByte(0x3BD), 0);
    // A clear attribute bit means the channel is shown. The highest such channel number is
    // expected at 0x3B3, or 0 if none is shown.
    int lastShown = 0;
    for (int n = 0; n < 10; ++n)
        if (source.GetBit(n < 8 ? 0x3D4 : 0x3D3, n % 8) == 0)
            lastShown = n;
    EXPECT_EQ(encoded.GetByte(0x3B3), lastShown);
}

// Factory images for variants 0 to 3 are tested, each decoded and encoded separately.
INSTANTIATE_TEST_SUITE_P(Variants, FactoryRoundTripTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
