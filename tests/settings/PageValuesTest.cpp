/*
 * Checks the table-driven PageValues base through a page that names no members and reaches every
 * setting by row index. Pages built on the radio's node tree read their rows at construction.
 * Applying them with no edits must leave every node's value and text as read, and edits made
 * through Checked, Text and Index must land on the nodes their rows name. A page built with no
 * tree must read its text rows as empty and still accept Apply.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "settings/PageValues.h"

namespace k7t {
namespace {

// A page that names none of its members: everything goes through the table's rows, as a
// setting that a new row adds would.
class UnnamedPage : public PageValues {
public:
    // Load runs here so that the rows hold the tree's values as soon as the page exists, which
    // every test relies on right after construction.
    UnnamedPage(CNode* root, SettingsPage page) : PageValues(root, page) { Load(); }
};

// Keys are dotted paths: the root gets the given path, empty by default, and each child appends
// "." and its name, so a top-level child named "ATIS" is keyed ".ATIS".
std::map<std::string, std::pair<int, std::string>> Snapshot(const CNode* node, const std::string& path = "")
{
    std::map<std::string, std::pair<int, std::string>> out{{path, {node->GetValue(), node->GetText()}}};
    for (const CNode* child : node->Children())
        out.merge(Snapshot(child, path + "." + child->GetName()));
    return out;
}

class PageValuesTest : public ::testing::Test {
protected:
    CK7TRadioDataManager radio;
    CNode* root = radio.GetRoot();
};

TEST_F(PageValuesTest, EveryPageReadsAndAppliesItsRowsUnchanged)
{
    // Values away from the defaults, so that a page writing back defaults or a garbled text would
    // differ from the snapshot.
    SettingNode(root, "ATIS.IDCode")->SetText("0123456789");
    SettingNode(root, "COMMON.EXPERT.PSave-StartTimer1")->SetValue(37);
    SettingNode(root, "MakerReserved.PLL-TX2-AutoCP")->SetValue(99);
    const auto before = Snapshot(root);
    // Each page is built, must have at least one row, and is applied with no edit in between; only
    // after all pages does the tree get compared.
    for (int page = 0; page < kSettingsPageCount; ++page) {
        UnnamedPage values(root, static_cast<SettingsPage>(page));
        EXPECT_GT(values.Size(), 0U);
        values.Apply();
    }
    EXPECT_EQ(Snapshot(root), before);
}

TEST_F(PageValuesTest, MembersOfEachKindReachTheirNodes)
{
    UnnamedPage atis(root, SettingsPage::Atis);
    UnnamedPage expert(root, SettingsPage::Expert);
    UnnamedPage maker(root, SettingsPage::MakerReserved);
    // Finds a row's index by its path; a missing path records a failure and falls back to row 0 so
    // the remaining checks still run.
    const auto member = [](PageValues& values, std::string_view path) {
        for (std::size_t i = 0; i < values.Size(); ++i) {
            if (values.Row(i).path == path)
                return i;
        }
        ADD_FAILURE() << path;
        return std::size_t{0};
    };
    atis.Checked(member(atis, "ATIS.TXWithout")) = true;
    atis.Checked(member(atis, "ATIS.NOTUSE-USA")) = false;  // "Use USA CH" unchecked
    atis.Text(member(atis, "ATIS.IDCode")) = "9876543210";
    expert.Text(member(expert, "COMMON.EXPERT.TXPower")) = "5W";
    expert.Text(member(expert, "COMMON.EXPERT.PSave-StartTimer1")) = "2.4";
    // Index sets a list row's value directly, so the node reads back 42.
    maker.Index(member(maker, "MakerReserved.PLL-RX-LockSense")) = 42;
    maker.Text(member(maker, "MakerReserved.RMuteDelay")) = "25.9";
    atis.Apply();
    expert.Apply();
    maker.Apply();

    // A checked box stores 1, and the unchecked "use" box stores 1 because that node holds the
    // negation. "5W" stores 1 although it is first in its list. Timer text "2.4" is stored in
    // tenths as 24, and "25.9" is truncated to 25.
    EXPECT_EQ(SettingNode(root, "ATIS.TXWithout")->GetValue(), 1);
    EXPECT_EQ(SettingNode(root, "ATIS.NOTUSE-USA")->GetValue(), 1);
    EXPECT_EQ(SettingNode(root, "ATIS.IDCode")->GetText(), "9876543210");
    EXPECT_EQ(SettingNode(root, "COMMON.EXPERT.TXPower")->GetValue(), 1);
    EXPECT_EQ(SettingNode(root, "COMMON.EXPERT.PSave-StartTimer1")->GetValue(), 24);
    EXPECT_EQ(SettingNode(root, "MakerReserved.PLL-RX-LockSense")->GetValue(), 42);
    EXPECT_EQ(SettingNode(root, "MakerReserved.RMuteDelay")->GetValue(), 25);
}

TEST_F(PageValuesTest, APageWithoutItsTreeReadsNothingAndWritesNothing)
{
    // With a null root, text rows must read as empty strings; Apply is then called with nothing
    // checked after it.
    UnnamedPage values(nullptr, SettingsPage::Common);
    for (std::size_t i = 0; i < values.Size(); ++i) {
        if (values.Row(i).kind == SettingKind::Text) {
            EXPECT_EQ(values.Text(i), "");
        }
    }
    values.Apply();
}

}  // namespace
}  // namespace k7t
