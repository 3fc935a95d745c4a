/*
 * Tests that the channel plan HTML page prints the radio's settings as labelled value cells,
 * grouped under page headings and bold frame titles. The fixture edits the node tree of a radio
 * data manager through SettingNode paths and renders it with ChannelPlanHtml and a fixed header.
 * SettingsPart cuts the page at its Settings heading, so text earlier on the page cannot match a
 * label. ValuesOf then collects the text of the cell that follows each matching label cell, so a
 * label printed twice yields two values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ChannelPlan.h"
#include "document/SettingsLayout.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "res/Strings.h"

namespace k7t {
namespace {

// The texts of the value cells right of each cell that ends with `label`.
std::vector<std::string> ValuesOf(const std::string& html, const std::string& label)
{
    std::vector<std::string> values;
    // Matching the label together with the closing tag and the start of the next cell means only a
    // cell that ends with the label counts. The value cell may still carry attributes before its
    // '>'.
    const std::string cell = label + "</td><td";
    // Searching again from one past each hit finds every occurrence in page order, so the vector
    // order follows the page.
    for (auto at = html.find(cell); at != std::string::npos; at = html.find(cell, at + 1)) {
        // begin points just past the '>' that closes the value cell's opening tag. For "X</td><td
        // class=v>5.0 s</td>" it points at '5', and the substring up to the next "</td>" is "5.0
        // s".
        const auto begin = html.find('>', at + cell.size()) + 1;
        values.push_back(html.substr(begin, html.find("</td>", begin) - begin));
    }
    return values;
}

class ChannelPlanSettingsTest : public ::testing::Test {
protected:
    void Set(std::string_view path, int value) { SettingNode(root, path)->SetValue(value); }
    std::string Plan(bool makerReserve = false) const
    {
        // Only makerReserve changes what the settings part holds: when it is true the Maker
        // Reserved page is printed as well.
        ChannelPlanHeader header{"boat.zcf", "UK", "2026-12-13", makerReserve};
        return ChannelPlanHtml(root, header);
    }
    // The settings part of the page: after its heading.
    std::string SettingsPart(bool makerReserve = false) const
    {
        const std::string html = Plan(makerReserve);
        const auto at = html.find("<h2>Settings</h2>");
        // EXPECT_NE records the failure but goes on, so the missing heading is reported. Returning
        // an empty string then keeps npos from being used as an offset, and every later label
        // search simply finds nothing.
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? std::string() : html.substr(at);
    }

    CK7TRadioDataManager radio;
    CNode* root = radio.GetRoot();
};

TEST_F(ChannelPlanSettingsTest, SettingsPrintAsTheSheetShowsThemWithUnits)
{
    // The stored value 50 prints as "5.0 s", one decimal place. The second timer's 0 prints as the
    // word OFF rather than a number.
    Set("COMMON.EXPERT.PSave-StartTimer1", 50);
    Set("COMMON.EXPERT.PSave-StartTimer2", 0);
    Set("COMMON.NORMAL.ScramCode", 17);
    Set("COMMON.NORMAL.Beep", 1);
    // With this flag at 1, the expected cells show "Use USA CH" as OFF and "Use INT CH" as ON,
    // each indented under its frame.
    Set("ATIS.NOTUSE-USA", 1);
    Set("COMMON.EXPERT.Dual/TriWatch", 2);
    // The ID code is a text setting, so it is set through SetText and printed exactly as stored.
    SettingNode(root, "ATIS.IDCode")->SetText("0123456789");
    const std::string html = SettingsPart();

    // Each setting as a label cell and its value cell.
    const struct {
        const char* label;
        std::vector<std::string> values;
    } cells[] = {
        {"Start Timer 1st (2.0-25.5 sec)", {"5.0 s"}},
        {"Start Timer 2nd (OFF(0)-255 sec)", {"OFF"}},
        {"Scramble Code", {"17"}},
        {"Operation Beep", {"ON"}},
        {"&nbsp;&nbsp;&nbsp;&nbsp;Use USA CH", {"OFF"}},
        {"&nbsp;&nbsp;&nbsp;&nbsp;Use INT CH", {"ON"}},
        {"ATIS ID Code", {"0123456789"}},
        // The list of the functions frame, then the box of the power-save frame.
        {"Dual/Tri Watch", {"2", "OFF"}},
        {"Scramble Unit", {"SX-41 #02"}},
        {"TX Power", {"1W"}},
    };
    // Each label's whole value list is compared, so a missing or an extra occurrence of the label
    // also fails.
    for (const auto& c : cells)
        EXPECT_EQ(ValuesOf(html, c.label), c.values) << c.label;
    // The pages in their order, the titled frames as headings.
    const auto common = html.find("<h3>Common</h3>");
    const auto atis = html.find("<h3>ATIS Code</h3>");
    const auto expert = html.find("<h3>Expert</h3>");
    ASSERT_NE(common, std::string::npos);
    ASSERT_NE(atis, std::string::npos);
    ASSERT_NE(expert, std::string::npos);
    EXPECT_LT(common, atis);
    EXPECT_LT(atis, expert);
    // Frame titles are printed in bold, not as headings.
    for (const char* title : {"Appear Items in Set-Mode", "Useable CH Group", "Power Save"})
        EXPECT_NE(html.find(std::string("<b>") + title + "</b>"), std::string::npos) << title;
}

TEST_F(ChannelPlanSettingsTest, EverySettingOfTheShownPagesIsPrintedAndNoneBlank)
{
    SettingNode(root, "COMMON.NORMAL.CloneComment")->SetText("DOCK 7");
    SettingNode(root, "ATIS.IDCode")->SetText("0123456789");
    // The page is built both without and with the Maker Reserved page, and every row is checked
    // against each.
    for (bool makerReserve : {false, true}) {
        const std::string html = SettingsPart(makerReserve);
        for (const SettingRow& row : SettingRows()) {
            const SettingsGroup& group = GroupOf(row);
            // A row is expected on the page unless its group is hidden; rows of the Maker Reserved
            // page are expected only when that page is requested.
            const bool shown = !group.hidden && (group.page != SettingsPage::MakerReserved || makerReserve);
            const std::vector<std::string> values = ValuesOf(html, LoadString(row.label));
            // Rows of hidden groups must have no value cell at all. Maker Reserved rows of a page
            // that was not requested are not checked for absence.
            if (shown) {
                EXPECT_FALSE(values.empty()) << row.path;
            } else if (group.hidden) {
                EXPECT_TRUE(values.empty()) << row.path;
            }
            // Every value has a text ("Dual/Tri Watch" and others stand on two pages).
            for (const std::string& value : values)
                EXPECT_FALSE(value.empty()) << row.path;
        }
        // Node paths are for scripts, not for the boat owner.
        for (const char* raw : {"COMMON.", "ATIS.", "MakerReserved.", "_tmp"})
            EXPECT_EQ(html.find(raw), std::string::npos) << raw;
        // The Maker Reserved heading appears exactly when it was requested, no more and no less.
        EXPECT_EQ(html.find("<h3>Maker Reserved</h3>") != std::string::npos, makerReserve);
    }
}

}  // namespace
}  // namespace k7t
