// The generic node classes: correction, labels, frequencies, strings, modified flags,
// copying and child lookup.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/CBitNode.h"
#include "model/CFreqNode.h"
#include "model/CNode.h"
#include "model/CNumNode.h"
#include "model/CRangeValue.h"
#include "model/CStringNode.h"

namespace {

// ---------------------------------------------------------------------------------
// Correction

struct CorrectCase {
    const char* what;
    int min, max, def, mode, current;
    std::vector<int> excluded;
    int input;
    int expected;
};

class CorrectTest : public ::testing::TestWithParam<CorrectCase> {};

TEST_P(CorrectTest, StoresCorrectedValue)
{
    const CorrectCase& c = GetParam();
    CNumNode node;
    node.SetRange(c.min, c.max);
    node.m_nDefault = c.def;
    node.m_nMode = c.mode;
    node.m_nValue = c.current;
    for (int v : c.excluded)
        node.Exclude(v);
    node.SetValue(c.input);
    EXPECT_EQ(node.GetValue(), c.expected) << c.what;
    EXPECT_TRUE(node.IsModified()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CorrectTest,
    ::testing::Values(CorrectCase{"valid value kept", 0, 255, 0, 0, 9, {}, 200, 200},
                      CorrectCase{"mode 0: excluded value gives the default", 0, 255, 0, 0, 9, {7}, 7, 0},
                      CorrectCase{"mode 0: too high gives the default", 10, 20, 15, 0, 12, {}, 21, 15},
                      CorrectCase{"mode 0: invalid default, lowest valid from min", 10, 20, 3, 0, 12, {10, 11}, 99, 12},
                      CorrectCase{"mode 0: nothing valid gives min", 10, 11, 3, 0, 12, {10, 11}, 99, 10},
                      CorrectCase{"mode 0: inverted bounds give min", 20, 10, 3, 0, 12, {}, 15, 20},
                      CorrectCase{"mode 1: too high clamps to max", 0, 255, 0, 1, 9, {}, 300, 255},
                      CorrectCase{"mode 1: too low clamps to min", 20, 255, 50, 1, 60, {}, -5, 20},
                      CorrectCase{"mode 1: excluded value, lowest valid from min", 0, 255, 0, 1, 9, {7}, 7, 0},
                      CorrectCase{"mode 1: excluded min, next valid", 5, 255, 0, 1, 9, {5, 6}, 7, 7},
                      CorrectCase{"mode 1: clamped to excluded max, lowest valid", 5, 9, 0, 1, 7, {9}, 50, 5},
                      CorrectCase{"mode 1: nothing valid gives the clamped value", 5, 6, 0, 1, 5, {5, 6}, 50, 6},
                      CorrectCase{"mode 2: excluded keeps the current", 0, 255, 0, 2, 9, {7}, 7, 9},
                      CorrectCase{"mode 2: out of range keeps the current", 0, 255, 0, 2, 9, {}, 256, 9},
                      CorrectCase{
                          "extreme bounds do not overflow", INT_MAX - 1, INT_MAX, 0, 0, 0, {INT_MAX - 1}, 0, INT_MAX}));

TEST(RangeValueTest, SetValueAndResetOfThePlainValue)
{
    CRangeValue value(0, 10, 4, 6, CRangeValue::ModeClamp);
    EXPECT_EQ(value.SetValue(11), 10);
    EXPECT_EQ(value.GetValue(), 10);
    value.Reset();
    EXPECT_EQ(value.GetValue(), 6);
}

// ---------------------------------------------------------------------------------
// Labels

TEST(LabelTest, BitNodeTextFollowsLabels)
{
    CBitNode node;
    EXPECT_EQ(node.GetName(), "BitNode");
    node.SetLabel("OFF", 0);
    node.SetLabel("ON", 1);
    node.SetText("ON");
    EXPECT_EQ(node.GetValue(), 1);
    EXPECT_EQ(node.GetText(), "ON");
    node.SetValue(0);
    EXPECT_EQ(node.GetText(), "OFF");

    CBitNode bare;
    bare.SetValue(1);
    EXPECT_EQ(bare.GetText(), "");
}

TEST(LabelTest, UnknownTextKeepsValueButMarks)
{
    CNumNode node;
    EXPECT_EQ(node.GetName(), "NumNode");
    node.SetLabel("Normal", 1);
    node.SetValue(1);
    node.SetModified(false);
    node.SetText("normal");  // labels are case-sensitive
    EXPECT_EQ(node.GetValue(), 1);
    EXPECT_TRUE(node.IsModified());
}

TEST(LabelTest, LabelValuePassesCorrection)
{
    CNumNode node;
    node.SetRange(0, 1);
    node.SetLabel("Big", 3);
    node.SetValue(1);
    node.SetText("Big");
    EXPECT_EQ(node.GetValue(), 0);  // mode 0: the default
}

TEST(LabelTest, FirstLabelOfSharedValueWinsAndRelabelReplaces)
{
    CNumNode node;
    node.SetLabel("A", 2);
    node.SetLabel("B", 2);
    node.SetValue(2);
    EXPECT_EQ(node.GetText(), "A");
    node.SetLabel("A", 5);
    EXPECT_EQ(node.GetText(), "B");
    EXPECT_EQ(node.FindLabel("A"), 5);
}

// ---------------------------------------------------------------------------------
// Frequencies

struct FreqCase {
    const char* text;
    int expected;
};

class K7TFreqTextTest : public ::testing::TestWithParam<FreqCase> {};

TEST_P(K7TFreqTextTest, ParsesRoundsAndCorrects)
{
    CK7TFreqNode node;
    node.SetText(GetParam().text);
    EXPECT_EQ(node.GetValue(), GetParam().expected) << '"' << GetParam().text << '"';
    EXPECT_TRUE(node.IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, K7TFreqTextTest,
    ::testing::Values(FreqCase{"156.8124", 156806250},   // down to the 6.25 kHz raster
                      FreqCase{"156.80625", 156806250},  // the half hertz keeps the last step
                      FreqCase{"156.8", 156800000}, FreqCase{"  157.0", 157000000},  // leading blanks skipped
                      FreqCase{"\t \t157.0", 157000000},
                      FreqCase{"157.0MHz", 157000000},  // trailing characters ignored
                      FreqCase{"250", 100000000},       // above the maximum: the default
                      FreqCase{"abc", 100000000},       // no number: 0, then the default
                      FreqCase{"", 100000000}, FreqCase{"-157", 100000000}, FreqCase{"199.99", 199987500},
                      FreqCase{"199.99375", 100000000},  // on the raster but above the maximum
                      FreqCase{"1e3", 100000000},
                      // only 15 characters count: the blanks eat the number
                      FreqCase{"              157.0", 100000000}, FreqCase{"           157.0", 157000000}));

TEST(FreqTest, ParseFrequencyLimitsAndSteps)
{
    EXPECT_EQ(CFreqNode::ParseFrequency("5000"), 2000000000);  // capped at 2000 MHz
    EXPECT_EQ(CFreqNode::ParseFrequency("nan"), 0);
    EXPECT_EQ(CFreqNode::ParseFrequency("-1"), 0);
    EXPECT_EQ(CFreqNode::ParseFrequency("156.8124"), 156812400);  // no raster in the generic node
    EXPECT_EQ(CFreqNode::ParseFrequency("0.000001"), 1);
}

// Only a decimal number of megahertz is read; what the C library would also take
// (hexadecimal, "inf", "nan") is no number, and an unfinished exponent is left over.
TEST(FreqTest, ParseFrequencyReadsOnlyDecimalNumbers)
{
    const struct {
        const char* text;
        int hertz;
    } cases[] = {
        {"0x9C.CE", 0},  // the "0", then trailing characters
        {"0x1p7", 0},
        {"inf", 0},
        {"INFINITY", 0},
        {"-inf", 0},
        {"nan(1)", 0},
        {"+156.8", 156800000},
        {"1.568e2", 156800000},
        {"1568E-1", 156800000},
        {".5e3", 500000000},
        {"156.8e", 156800000},  // no exponent digits: "e" is trailing
        {"156.8e+", 156800000},
        {"156.", 156000000},
        {"+", 0},
        {".", 0},
        {"\n156.8", 156800000},  // the conversion's own blank skipping stays
        {"1e400", 2000000000},   // decimal, only too large
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFreqNode::ParseFrequency(c.text), c.hertz) << '"' << c.text << '"';
}

TEST(FreqTest, GenericNodeHasNoRaster)
{
    CFreqNode node;
    EXPECT_EQ(node.GetName(), "NumNode");
    node.SetText("156.8124");
    EXPECT_EQ(node.GetValue(), 156812400);
    node.SetText("99");  // below its 100 MHz minimum, invalid default 0: the lowest valid
    EXPECT_EQ(node.GetValue(), 100000000);
}

TEST(FreqTest, FormatDropsLastDigit)
{
    EXPECT_EQ(CFreqNode::FormatFrequency(156800000), "156.80000");
    EXPECT_EQ(CFreqNode::FormatFrequency(156806250), "156.80625");
    EXPECT_EQ(CFreqNode::FormatFrequency(156806259), "156.80625");
    EXPECT_EQ(CFreqNode::FormatFrequency(0), "0.00000");

    CK7TFreqNode node;
    EXPECT_EQ(node.GetName(), "K7TFreqNode");
    EXPECT_EQ(node.GetText(), "100.00000");
    node.SetValue(162025000);
    EXPECT_EQ(node.GetText(), "162.02500");
}

TEST(FreqTest, FreqNodeIgnoresExcludedValues)
{
    CK7TFreqNode node;
    node.Exclude(156800000);
    node.SetValue(156800000);
    EXPECT_EQ(node.GetValue(), 156800000);
}

// ---------------------------------------------------------------------------------
// Strings

TEST(StringNodeTest, StoresAnyTextAndMarks)
{
    CStringNode node;
    EXPECT_EQ(node.GetName(), "StringNode");
    EXPECT_EQ(node.GetText(), "");
    EXPECT_EQ(node.SetString("free text, 0x80: \x80"), 0);
    EXPECT_FALSE(node.IsModified());  // SetString alone does not mark
    node.SetText("Harbour");
    EXPECT_EQ(node.GetText(), "Harbour");
    EXPECT_EQ(node.GetStringText(), "Harbour");
    EXPECT_TRUE(node.IsModified());
}

// ---------------------------------------------------------------------------------
// Modified flags

class TreeFixture : public ::testing::Test {
protected:
    // root -> a -> (a1, a2 -> a21), b
    void SetUp() override
    {
        for (const char* name : {"a", "a1", "a2", "a21", "b"}) {
            nodes.push_back(std::make_unique<CNode>());
            nodes.back()->SetName(name);
        }
        root.AddChild(Node("a"));
        root.AddChild(Node("b"));
        Node("a")->AddChild(Node("a1"));
        Node("a")->AddChild(Node("a2"));
        Node("a2")->AddChild(Node("a21"));
    }
    CNode* Node(const std::string& name)
    {
        for (auto& n : nodes)
            if (n->GetName() == name)
                return n.get();
        return nullptr;
    }

    CNode root;
    std::vector<std::unique_ptr<CNode>> nodes;
};

TEST_F(TreeFixture, SetModifiedTreeClearsBelowAndFlagsOnlyItself)
{
    for (auto& n : nodes)
        n->SetModified(true);
    root.SetModifiedTree(true);
    EXPECT_TRUE(root.IsModified());
    for (auto& n : nodes)
        EXPECT_FALSE(n->IsModified()) << n->GetName();
    EXPECT_TRUE(root.IsModifiedTree());

    root.SetModifiedTree(false);
    EXPECT_FALSE(root.IsModifiedTree());
}

TEST_F(TreeFixture, SetModifiedTreeOnAnotherNodeClearsThatSubtree)
{
    Node("a21")->SetModified(true);
    Node("b")->SetModified(true);
    root.SetModifiedTree(false, Node("a"));
    EXPECT_FALSE(Node("a21")->IsModified());
    EXPECT_TRUE(Node("b")->IsModified());
}

TEST_F(TreeFixture, IsModifiedTreeFindsDeepEdits)
{
    EXPECT_FALSE(root.IsModifiedTree());
    Node("a21")->SetData(5);  // any setter marks
    EXPECT_TRUE(root.IsModifiedTree());
    EXPECT_TRUE(Node("a")->IsModifiedTree());
    EXPECT_FALSE(Node("b")->IsModifiedTree());
    EXPECT_FALSE(root.IsModifiedTree(Node("b")));  // searches b's children, root unflagged
    EXPECT_TRUE(Node("b")->IsModifiedTree(Node("a")));
}

// ---------------------------------------------------------------------------------
// Copy and lookup

TEST_F(TreeFixture, CopyFromTakesNameTagDataAndSharesChildren)
{
    Node("a")->SetTag(42);
    Node("a")->SetData(7);
    CNode copy;
    copy.SetModified(false);
    copy.CopyFrom(*Node("a"));
    EXPECT_EQ(copy.GetName(), "a");
    EXPECT_EQ(copy.GetTag(), 42);
    EXPECT_EQ(copy.GetData(), 7);
    EXPECT_EQ(copy.GetLevel(), Node("a")->GetLevel() + 1);
    EXPECT_TRUE(copy.IsModified());
    ASSERT_EQ(copy.Children().size(), 2u);
    EXPECT_EQ(copy.Children()[0], Node("a1"));  // the same objects, not copies
    EXPECT_GE(copy.GetSerial(), Node("a21")->GetSerial());

    CNode unnamed;
    copy.Assign(unnamed);
    EXPECT_FALSE(copy.HasName());
    EXPECT_EQ(copy.Children().size(), 2u);  // unnamed has none to add
}

TEST(CopyTest, NumNodeCopiesLabelsNotRangeOrValue)
{
    CNumNode source;
    source.SetRange(0, 1);
    source.SetValue(1);
    source.SetLabel("ON", 1);
    source.SetLabel("Shared", 4);
    source.Exclude(3);
    source.SetName("src");

    CNumNode target;
    target.SetLabel("Shared", 2);
    target.SetValue(9);
    target.CopyFrom(source);
    EXPECT_EQ(target.GetName(), "src");
    EXPECT_EQ(target.m_nMax, 255);
    EXPECT_EQ(target.GetValue(), 9);
    EXPECT_EQ(target.FindLabel("ON"), 1);
    EXPECT_EQ(target.FindLabel("Shared"), 4);  // the other's value wins
    EXPECT_TRUE(target.IsExcluded(3));
}

TEST(CopyTest, StringNodeCopiesText)
{
    CStringNode source;
    source.SetText("Dock 4");
    CStringNode target;
    target.CopyFrom(source);
    EXPECT_EQ(target.GetText(), "Dock 4");
}

TEST_F(TreeFixture, ChildLookupIsExactAndFirstWins)
{
    EXPECT_EQ(root.GetChild("a"), Node("a"));
    EXPECT_EQ(root.GetChild("A"), nullptr);
    EXPECT_EQ(root.GetChild("a1"), nullptr);  // only direct children
    EXPECT_EQ(root.FindChild("b"), std::optional<std::size_t>(1));
    EXPECT_EQ(root.GetPath({"a", "a2", "a21"}), Node("a21"));
    EXPECT_EQ(root.GetPath({"a", "x", "a21"}), nullptr);

    CNode duplicate;
    duplicate.SetName("a");
    root.AddChild(&duplicate);
    EXPECT_EQ(root.GetChild("a"), Node("a"));

    CNode ch12;
    ch12.SetName(k7t::ChannelName(12));
    root.AddChild(&ch12);
    EXPECT_EQ(root.GetChild("CH12"), &ch12);
    EXPECT_EQ(root.GetChild("ch12"), nullptr);
    EXPECT_EQ(root.GetChild("CH012"), nullptr);
}

// A position hint only saves the search: a wrong or stale hint still finds the child.
TEST_F(TreeFixture, ChildLookupWithAHint)
{
    EXPECT_EQ(root.GetChild("b", 1), Node("b"));
    EXPECT_EQ(root.GetChild("b", 0), Node("b"));
    EXPECT_EQ(root.GetChild("b", 7), Node("b"));
    EXPECT_EQ(root.GetChild("c", 1), nullptr);
    CNode* b = Node("b");
    b->SetName("c");
    EXPECT_EQ(root.GetChild("b", 1), nullptr);
    EXPECT_EQ(root.GetChild("c", 1), b);
}

// A parent with many children (a channel group) looks names up through an index once it
// has been asked often enough; the answers must be those of a walk, before and after
// the index exists and after renames and additions.
TEST(ChildIndexTest, ManyChildrenAnswerAsAWalkWould)
{
    std::vector<std::unique_ptr<CNode>> children;
    CNode group;
    const auto add = [&](const std::string& name) {
        children.push_back(std::make_unique<CNode>());
        children.back()->SetName(name);
        return group.AddChild(children.back().get());
    };
    for (int n = 0; n < 40; ++n)
        add(k7t::ChannelName(n));
    CNode* second7 = add("CH7");  // a duplicate: the first one wins
    const auto expectAll = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < 40; ++i)
                ASSERT_EQ(group.FindChild(children[i]->GetName()), std::optional<std::size_t>(i));
            ASSERT_EQ(group.GetChild("CH40"), nullptr);
        }
    };
    expectAll("first look-ups");
    EXPECT_NE(group.GetChild("CH7"), second7);

    children[3]->SetName("PRIOCH");
    EXPECT_EQ(group.GetChild("CH3"), nullptr);
    EXPECT_EQ(group.GetChild("PRIOCH"), children[3].get());
    children[3]->SetName(k7t::ChannelName(3));

    CNode* later = add("CALLCH");
    EXPECT_EQ(group.GetChild("CALLCH"), later);
    expectAll("after a rename and an addition");
}

// A batch changes when other threads see the count, never what this thread sees or
// the serials: nodes made inside one count and number as they would outside.
TEST(NodeBaseTest, CountBatchKeepsCountAndSerials)
{
    const int before = CNodeBase::CreatedCount();
    std::optional<CNodeBase::CountBatch> outer(std::in_place);
    CNode first;
    {
        const CNodeBase::CountBatch inner;
        CNode second;
        EXPECT_EQ(second.GetSerial(), before + 2);
    }
    EXPECT_EQ(CNodeBase::CreatedCount(), before + 2);
    int seenByOther = 0;
    std::thread([&] { seenByOther = CNodeBase::CreatedCount(); }).join();
    EXPECT_EQ(seenByOther, before);
    outer.reset();
    EXPECT_EQ(first.GetSerial(), before + 1);
    std::thread([&] { seenByOther = CNodeBase::CreatedCount(); }).join();
    EXPECT_EQ(seenByOther, before + 2);
    CNode after;
    EXPECT_EQ(after.GetSerial(), before + 3);
}

// Nodes of a tree share their fixed names; a rename must stay with the node renamed.
TEST(NodeBaseTest, SharedNamesStayWithTheirOwnersThroughRenames)
{
    CBitNode a(k7t::StaticName<"FLAG">());
    CBitNode b(k7t::StaticName<"FLAG">());
    CNode plain(k7t::SharedChannelName(7));
    EXPECT_EQ(a.GetName(), "FLAG");
    EXPECT_EQ(plain.GetName(), "CH7");
    EXPECT_TRUE(a.IsSameName(b));

    a.SetName("OTHER");
    EXPECT_EQ(a.GetName(), "OTHER");
    EXPECT_EQ(b.GetName(), "FLAG");
    EXPECT_EQ(CBitNode(k7t::StaticName<"FLAG">()).GetName(), "FLAG");
    EXPECT_FALSE(a.IsSameName(b));

    // Back to the shared name, then a copy of its own again: equal names compare the same
    // whichever way each node holds its name.
    a.SetName(k7t::StaticName<"FLAG">());
    EXPECT_TRUE(a.IsSameName(b));
    a.SetName(std::string("FLAG"));
    EXPECT_TRUE(a.IsSameName(b));
    EXPECT_TRUE(b.IsSameName(a));
    // A name taken from the node itself.
    a.SetName(std::string_view(a.GetName()).substr(1));
    EXPECT_EQ(a.GetName(), "LAG");

    plain.SetName(std::nullopt);
    EXPECT_FALSE(plain.HasName());
    EXPECT_EQ(plain.GetName(), "");
    EXPECT_FALSE(plain.IsSameName(CNode("")));
    EXPECT_TRUE(plain.IsSameName(CNode()));
    plain.SetName("");
    EXPECT_TRUE(plain.HasName());
    EXPECT_TRUE(plain.IsSameName(CNode("")));
    EXPECT_EQ(k7t::SharedChannelName(255).Text(), "CH255");
}

// Leaves hold no child list until they are given a child; then they are parents like any.
TEST(NodeBaseTest, LeafTakesChildrenLikeAnyNode)
{
    CBitNode leaf("leaf");
    EXPECT_TRUE(leaf.Children().empty());
    EXPECT_EQ(leaf.GetChild("x"), nullptr);
    EXPECT_EQ(leaf.GetChild("x", 0), nullptr);
    EXPECT_FALSE(leaf.FindChild("x"));
    leaf.SetModified(true);
    leaf.SetModifiedTree(false);
    EXPECT_FALSE(leaf.IsModifiedTree());

    CNode x("x"), y("y"), z("z");
    leaf.AddChild(&x);
    CNode* const more[] = {&y, &z};
    leaf.AddChildren(more);
    leaf.AddChildren({});
    ASSERT_EQ(leaf.Children().size(), 3u);
    EXPECT_EQ(leaf.Children()[2], &z);
    EXPECT_EQ(leaf.GetChild("y"), &y);
    z.SetModified(true);
    EXPECT_TRUE(leaf.IsModifiedTree());

    CNumNode copy;
    copy.CopyFrom(leaf);
    EXPECT_EQ(copy.Children(), leaf.Children());
}

TEST(NodeBaseTest, FreshNodeState)
{
    const int before = CNodeBase::CreatedCount();
    CNode node;
    EXPECT_EQ(CNodeBase::CreatedCount(), before + 1);
    EXPECT_EQ(node.GetSerial(), before + 1);
    EXPECT_EQ(node.GetName(), "");
    EXPECT_EQ(node.GetTag(), -1);
    EXPECT_EQ(node.GetData(), 0);
    EXPECT_EQ(node.GetLevel(), 0);
    EXPECT_FALSE(node.IsModified());
    // Plain nodes ignore values and texts; their value is the data.
    node.SetValue(5);
    node.SetText("x");
    EXPECT_EQ(node.GetValue(), 0);
    EXPECT_FALSE(node.IsModified());
    node.SetName("named");
    EXPECT_EQ(node.GetText(), "named");
}

}  // namespace
