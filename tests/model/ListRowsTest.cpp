/*
 * Tests for the helpers that turn the radio's node tree into list rows. Memory rows come from a
 * group and row index, free rows from a free channel index, and weather rows from a weather index.
 * The tests also cover channel labels, in-use counts and group names. Each test builds a fresh
 * ListTree, so node edits made in one test never reach another. Every test first writes values
 * through the tree, then reads the rows back cell by cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"

namespace {

// The radio's node tree, as the lists find it in the document.
class ListTree {
public:
    // Walks the root by exact child names. The tests dereference the result unchecked, so a
    // misspelt path fails by crashing rather than by an assertion.
    CNode* At(std::initializer_list<std::string_view> path) { return root.GetPath(path); }
    // Takes the row index, not the shown label: Channel("USA", 7) is row 7, which the lists show
    // as " 03A".
    CNode* Channel(const char* group, int n) { return At({"CH", group, k7t::ChannelName(n)}); }

    // radio must stay declared before root, because members initialise in declaration order and
    // root binds to the radio's root node.
    CK7TRadioDataManager radio;
    CNode& root = *radio.GetRoot();
};

using Row = k7t::ListRow;

// A label is the row halved, padded to two digits or three from 100, with "A" for an odd row. Row
// 19 gives 19/2 = 9 and is odd, so " 09A". Rows past 233 and negative rows get an empty label.
TEST(ListRowsTest, ChannelLabelsCoverRowsUpTo233)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {0, " 00 "},   {1, " 00A"},   {2, " 01 "},   {19, " 09A"}, {20, " 10 "}, {199, " 99A"},
        {200, "100 "}, {232, "116 "}, {233, "116A"}, {234, ""},    {-1, ""},
    };
    // Each case pairs a row index with the label expected for it.
    for (const auto& [row, label] : cases)
        EXPECT_EQ(k7t::ChannelLabel(row), label) << "row " << row;
}

TEST(ListRowsTest, MemoryRowWithAllFlagsClear)
{
    // A fresh tree has every channel flag at zero and priority and call both at row 0.
    ListTree tree;
    // Scan tag and duplex are shown for a zero flag; priority and call are both row 0.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 1, 0), (Row{" 00 ", " P C  ", "TAG", "", "", "DUP", "          ", ""}));
    // Row 5 halves to 2 and is odd, so " 02A". No mark is shown because neither priority nor call
    // points at row 5.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 1, 5), (Row{" 02A", "      ", "TAG", "", "", "DUP", "          ", ""}));
}

TEST(ListRowsTest, MemoryRowFlagCells)
{
    ListTree tree;
    // Priority and call hold row indexes inside the USA group, not list labels.
    tree.At({"CH", "USA", "PRIOCH"})->SetValue(7);
    tree.At({"CH", "USA", "CALLCH"})->SetValue(9);
    // The comment is keyed by row under CHCOMMENT, outside any group.
    tree.At({"CHCOMMENT", "CH7"})->SetText("SAFETY    ");
    // Setting all four flags turns every one of the four middle cells to its opposite state.
    CNode* ch7 = tree.Channel("USA", 7);
    ch7->GetChild("SKIP")->SetValue(1);
    ch7->GetChild("TXNG")->SetValue(1);
    ch7->GetChild("PIC")->SetValue(1);
    ch7->GetChild("SMP")->SetValue(1);

    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 1, 7), (Row{" 03A", " P    ", "", "INH", "POC", "", "SAFETY    ", ""}));
    // Row 9 is the call row only, so just the C mark is shown, in the fourth position.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 1, 9), (Row{" 04A", "   C  ", "TAG", "", "", "DUP", "          ", ""}));
    // Row 8 lies between the priority and call rows and gets neither mark.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 1, 8)[1], "      ");
    // The comment belongs to the channel number, so every group shows it.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 0, 7)[6], "SAFETY    ");
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 2, 7)[6], "SAFETY    ");
    // A name cut short ends at its first zero byte.
    tree.At({"CHCOMMENT", "CH9"})->SetText("VTS");
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 1, 9)[6], "VTS");
    // Priority and call belong to the group.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 0, 7)[1], "      ");
}

TEST(ListRowsTest, InhibitedChannelShowsDashesButKeepsMarks)
{
    ListTree tree;
    tree.At({"CH", "CAN", "PRIOCH"})->SetValue(3);
    // INH on the channel's own node turns the five cells from the scan tag through the comment
    // into dashes. The label and the priority mark stay.
    tree.Channel("CAN", 3)->GetChild("INH")->SetValue(1);
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 2, 3), (Row{" 01A", " P    ", "---", "---", "---", "---", "---", ""}));
    EXPECT_FALSE(k7t::IsChannelInUse(&tree.root, 2, 3));
    // The row next to the inhibited one is still counted as in use.
    EXPECT_TRUE(k7t::IsChannelInUse(&tree.root, 2, 4));
}

TEST(ListRowsTest, FreeChannelRowsInMemoryList)
{
    ListTree tree;
    // Free channel 0 keeps both default frequencies. Free channel 1 gets only a new TX frequency,
    // so its RX and TX differ.
    CNode* free0 = tree.At({"FREECH", "CH0"});
    free0->GetChild("NAME")->SetText("L1 ");
    CNode* free1 = tree.At({"FREECH", "CH1"});
    free1->GetChild("NAME")->SetText("L2 ");
    free1->GetChild("TXFREQ")->SetValue(160650000);
    // Row 234 is free channel 0: same frequencies, so no duplex even though SMP is 0.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 0, 234), (Row{"L1 ", "      ", "TAG", "", "", "", "          ", ""}));
    // Row 235 is free channel 1, which is 234 + 1.
    const Row row235 = k7t::MemoryChannelRow(&tree.root, 0, 235);
    EXPECT_EQ(row235[0], "L2 ");
    EXPECT_EQ(row235[5], "DUP");
    // SMP has no say on the free rows.
    tree.Channel("INT", 235)->GetChild("SMP")->SetValue(1);
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 0, 235)[5], "DUP");
}

TEST(ListRowsTest, ChannelsInUseCountsAllRows)
{
    ListTree tree;
    // A group has 256 rows, and all of them count as in use on a fresh tree.
    EXPECT_EQ(k7t::ChannelsInUse(&tree.root, 1), 256);
    // Inhibits the first, a middle and the last numbered row, then the first and last free row.
    // That leaves 256 - 5 = 251, and the INT group is untouched.
    for (int n : {0, 100, 233, 234, 255})
        tree.Channel("USA", n)->GetChild("INH")->SetValue(1);
    EXPECT_EQ(k7t::ChannelsInUse(&tree.root, 1), 251);
    EXPECT_EQ(k7t::ChannelsInUse(&tree.root, 0), 256);
}

TEST(ListRowsTest, OutOfRangeGroupOrRowGivesEmptyCells)
{
    ListTree tree;
    // Memory rows have eight cells. Free and weather rows have four.
    const Row empty(8);
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, -1, 0), empty);
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 3, 0), empty);
    // Rows run 0..255, so 256 is one past the end. A null root gives the same empty row.
    EXPECT_EQ(k7t::MemoryChannelRow(&tree.root, 0, 256), empty);
    EXPECT_EQ(k7t::MemoryChannelRow(nullptr, 0, 0), empty);
    EXPECT_EQ(k7t::ChannelsInUse(&tree.root, 5), 0);
    // Valid free indexes are 0..21 and valid weather indexes are 0..9, so each value here is one
    // past the end.
    EXPECT_EQ(k7t::FreeChannelRow(&tree.root, 22), Row(4));
    EXPECT_EQ(k7t::WeatherChannelRow(&tree.root, 10), Row(4));
}

TEST(ListRowsTest, FreeListStripsCellsAndMarksEqualFrequencies)
{
    ListTree tree;
    CNode* ch0 = tree.At({"FREECH", "CH0"});
    ch0->GetChild("NAME")->SetText("AC ");
    CNode* ch1 = tree.At({"FREECH", "CH1"});
    ch1->GetChild("NAME")->SetText(" 1 ");
    ch1->GetChild("RXFREQ")->SetValue(157100000);
    ch1->GetChild("TXFREQ")->SetValue(161700000);

    // Name and frequency cells come back with their padding stripped, so "AC " shows as "AC".
    const auto rows = k7t::FreeChannelRows(&tree.root);
    ASSERT_EQ(rows.size(), 22u);
    // When TX equals RX, the TX cell shows "<---" instead of repeating the frequency.
    EXPECT_EQ(rows[0], (Row{"AC", "100.00000", "<---", ""}));
    EXPECT_EQ(rows[1], (Row{"1", "157.10000", "161.70000", ""}));
    EXPECT_EQ(rows[21], (Row{"", "100.00000", "<---", ""}));
}

TEST(ListRowsTest, WeatherListNumbersFromOneAndNamesTheAttribute)
{
    ListTree tree;
    tree.At({"WXCH", "CH0", "ATR"})->SetValue(0);
    tree.At({"WXCH", "CH0", "COMMENT"})->SetText(" NOAA 1   ");

    const auto rows = k7t::WeatherChannelRows(&tree.root);
    ASSERT_EQ(rows.size(), 10u);
    // The number cell counts from 1, and ATR 0 shows as "Appear". The comment loses its blanks on
    // both sides.
    EXPECT_EQ(rows[0], (Row{"1", "Appear", "NOAA 1", ""}));
    EXPECT_EQ(rows[9], (Row{"10", "Disappear", "", ""}));
}

TEST(ListRowsTest, GroupNamesInListOrder)
{
    // Group indexes 0, 1 and 2 are the same ones the row tests above pass as their group argument.
    EXPECT_EQ(k7t::ChannelGroupName(0), "INT");
    EXPECT_EQ(k7t::ChannelGroupName(1), "USA");
    EXPECT_EQ(k7t::ChannelGroupName(2), "CAN");
    EXPECT_EQ(k7t::ChannelGroupName(3), "");
}

}  // namespace
