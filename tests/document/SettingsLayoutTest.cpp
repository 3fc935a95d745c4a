/*
 * Checks the settings table that the settings pages are built from against the node tree of a
 * freshly built radio model. Each row must name a leaf node and texts of the string table. The
 * rows must run grouped and in page order. SettingsPageOf must map node paths, in any letter case,
 * to page numbers. Value texts, and the FormatSetting and ReadSetting pair, must agree with what
 * the nodes hold. The fixture builds one CK7TRadioDataManager per test and resolves paths through
 * SettingNode against its root, so values set in one test never reach another.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/SettingsLayout.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CLabeledValue.h"
#include "model/CNode.h"
#include "res/Strings.h"

namespace k7t {
namespace {

class SettingsLayoutTest : public ::testing::Test {
protected:
    // Records a failure when the path names no node, and still returns the null to the caller.
    CNode* Node(std::string_view path) const
    {
        CNode* node = SettingNode(root, path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    // Searches SettingRows() in order for an exact path match. When none matches it records a
    // failure and returns the first row, so the caller still gets a reference and the test goes on
    // to report a wrong text.
    const SettingRow& Row(std::string_view path) const
    {
        for (const SettingRow& row : SettingRows()) {
            if (row.path == path)
                return row;
        }
        ADD_FAILURE() << "no row " << path;
        return SettingRows().front();
    }

    CK7TRadioDataManager radio;
    // Initialised after radio because members are initialised in declaration order; swapping the
    // two declarations would call GetRoot on an object not yet constructed.
    CNode* root = radio.GetRoot();
};

TEST_F(SettingsLayoutTest, EveryRowNamesANodeOfTheTreeAndATextOfTheStringTable)
{
    // Collects the paths to catch a row listed twice, since insert's second is false for a
    // duplicate.
    std::set<std::string_view> paths;
    for (const SettingRow& row : SettingRows()) {
        EXPECT_TRUE(paths.insert(row.path).second) << "twice: " << row.path;
        const CNode* node = SettingNode(root, row.path);
        ASSERT_NE(node, nullptr) << row.path;
        // Rows must name leaf nodes, not groups that have children.
        EXPECT_TRUE(node->Children().empty()) << row.path;
        EXPECT_FALSE(LoadString(row.label).empty()) << row.path;
        // A note id of 0 means the row has no note, so only non-zero ids must resolve to text.
        if (row.note != 0) {
            EXPECT_FALSE(LoadString(row.note).empty()) << row.path;
        }
        // Label-list rows must sit on CLabeledValue nodes, and every value in the row's order must
        // have a non-empty label.
        if (row.kind == SettingKind::LabelList) {
            const auto* labeled = dynamic_cast<const CLabeledValue*>(node);
            ASSERT_NE(labeled, nullptr) << row.path;
            for (int value : row.order)
                EXPECT_FALSE(labeled->GetLabel(value).empty()) << row.path << " " << value;
        }
        // Number rows, and only number rows, carry a NumberFormat other than None.
        EXPECT_EQ(row.kind == SettingKind::Number, row.format != NumberFormat::None) << row.path;
    }
}

TEST_F(SettingsLayoutTest, PagesAndTheirGroupsFollowEachOther)
{
    // The pages build their frames from runs of rows: a group's rows stand together, the
    // groups of a page too, and the pages in their tab order.
    std::set<int> seen;
    // Starts below every valid group index (each is checked to be at least 0), so the first row
    // always counts as a new group.
    int previousGroup = -1;
    int previousPage = 0;
    for (const SettingRow& row : SettingRows()) {
        ASSERT_GE(row.group, 0);
        ASSERT_LT(static_cast<std::size_t>(row.group), SettingsGroups().size());
        // A group that is seen again after a different group means its rows are split; the set
        // catches this on the group's second entry.
        if (row.group != previousGroup) {
            EXPECT_TRUE(seen.insert(row.group).second) << "group " << row.group << " comes back at " << row.path;
            previousGroup = row.group;
        }
        // The page number may stay the same or rise from row to row but never fall.
        const int page = static_cast<int>(PageOf(row));
        EXPECT_GE(page, previousPage) << row.path;
        previousPage = page;
    }
    // Every group in SettingsGroups must have at least one row.
    EXPECT_EQ(seen.size(), SettingsGroups().size());
}

TEST_F(SettingsLayoutTest, SettingsPageOfFindsThePageThatShowsANode)
{
    const struct {
        const char* path;
        int page;
    } cases[] = {
        {"COMMON.NORMAL.Beep", 0},
        {"common.normal.scramcode", 0},
        {"COMMON.NORMAL.CloneComment", 0},
        {"COMMON.NORMAL", 0},
        {"COMMON", 0},
        {"ATIS.IDCode", 1},
        {"ATIS.NOTUSE-CAN", 1},
        {"ATIS", 1},
        {"COMMON.SETMODE.WXAlert", 2},
        {"COMMON.EXPERT.Dual/TriWatch", 2},
        {"COMMON.EXPERT", 2},
        {"MakerReserved.TOTTimer", 3},
        {"MakerReserved.PLL-RX-AutoCP", 3},
        {"MakerReserved", 3},
        // The sheet's scratch node, other nodes and partial names are on no page.
        {"COMMON.EXPERT.UsableCH-WX_tmp", -1},
        {"COMMON.NORMAL.Bee", -1},
        {"COMMON.NORMAL.Beep.X", -1},
        {"COMMON.NORM", -1},
        {"CH.USA.CH12.SKIP", -1},
        {"FREECH", -1},
        {"", -1},
    };
    // Group paths such as COMMON or ATIS resolve to the page of their rows. The scratch node,
    // prefixes of names, paths that go deeper than a row, other branches and the empty string all
    // give -1.
    for (const auto& c : cases)
        EXPECT_EQ(SettingsPageOf(c.path), c.page) << '"' << c.path << '"';
}

TEST_F(SettingsLayoutTest, ValueTextsAreThePagesWithTheirUnits)
{
    const struct {
        const char* path;
        int value;
        const char* text;
    } cases[] = {
        {"COMMON.NORMAL.Beep", 1, "ON"},
        {"COMMON.NORMAL.Beep", 0, "OFF"},
        // "Use INT CH" is checked while NOTUSE-INT is 0.
        {"ATIS.NOTUSE-INT", 0, "ON"},
        {"ATIS.NOTUSE-INT", 1, "OFF"},
        {"COMMON.NORMAL.ScanFunction", 2, "Priority"},
        {"COMMON.NORMAL.ScramCode", 17, "17"},
        {"COMMON.NORMAL.ScramCode", 0, "0"},
        {"COMMON.EXPERT.PSave-StartTimer1", 50, "5.0 s"},
        {"COMMON.EXPERT.PSave-StartTimer1", 255, "25.5 s"},
        {"COMMON.EXPERT.PSave-StartTimer2", 60, "60 s"},
        {"COMMON.EXPERT.PSave-StartTimer2", 0, "OFF"},
        // A value without a label shows as its number, never as nothing.
        {"COMMON.EXPERT.Dual/TriWatch", 2, "2"},
        {"MakerReserved.PSave-OffTimer1", 12, "0.12 s"},
        {"MakerReserved.DualWatchTimer", 60, "60 ms"},
        {"MakerReserved.TOTTimer", 300, "300 s"},
        {"MakerReserved.PLL-TX1-Vout", 200, "200"},
    };
    // Each case first stores the value in the tree, then formats the row from the root, so the
    // text comes from the stored value: PSave-StartTimer1 at 50 reads "5.0 s" and at 255 reads
    // "25.5 s".
    for (const auto& c : cases) {
        Node(c.path)->SetValue(c.value);
        EXPECT_EQ(SettingValueText(Row(c.path), root), c.text) << c.path << " = " << c.value;
    }
    // Text settings are set with SetText rather than SetValue; with a null root there is nothing
    // to read, and the text is empty.
    Node("ATIS.IDCode")->SetText("0123456789");
    EXPECT_EQ(SettingValueText(Row("ATIS.IDCode"), root), "0123456789");
    EXPECT_EQ(SettingValueText(Row("ATIS.IDCode"), nullptr), "");
}

TEST_F(SettingsLayoutTest, EditsReadBackWhatTheyShow)
{
    // Round trip over every number row using the value the fresh tree holds: the text
    // FormatSetting makes must parse back in ReadSetting to the same integer.
    for (const SettingRow& row : SettingRows()) {
        if (row.kind != SettingKind::Number)
            continue;
        const CNode* node = Node(row.path);
        const int value = node->GetValue();
        EXPECT_EQ(ReadSetting(row, FormatSetting(row, value)), value) << row.path;
    }
}

}  // namespace
}  // namespace k7t
