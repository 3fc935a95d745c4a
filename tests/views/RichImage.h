#pragma once

#include <string>
#include <string_view>

#include "ViewTestSupport.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"

namespace k7t::test {

// A group with every kind of row: priority (4) and call (7) rows, an inhibited row (10),
// a transmit-inhibited row (3), a POC row (5), duplex on an even row (2) and off on
// another (6), a full-length comment (6), and free channels with and without duplex.
inline void MakeRich(CNode* root)
{
    for (std::string_view g : k7t::kChannelGroupNames) {
        SetValue(root, {"CH", g, "PRIOCH"}, 4);
        SetValue(root, {"CH", g, "CALLCH"}, 7);
        for (int row = 0; row < 40; ++row) {
            SetValue(root, {"CH", g, k7t::ChannelName(row), "INH"}, 0);
            SetValue(root, {"CH", g, k7t::ChannelName(row), "SKIP"}, row % 3 == 0 ? 1 : 0);
            SetValue(root, {"CH", g, k7t::ChannelName(row), "TXNG"}, row == 3 ? 1 : 0);
            SetValue(root, {"CH", g, k7t::ChannelName(row), "PIC"}, row == 5 ? 1 : 0);
            SetValue(root, {"CH", g, k7t::ChannelName(row), "SMP"}, row == 2 ? 0 : 1);
        }
        SetValue(root, {"CH", g, k7t::ChannelName(10), "INH"}, 1);
        SetValue(root, {"CH", g, k7t::ChannelName(234), "INH"}, 0);
        SetValue(root, {"CH", g, k7t::ChannelName(235), "INH"}, 0);
    }
    root->GetPath({"CHCOMMENT", k7t::ChannelName(6)})->SetText("LONGCOMMNT");
    root->GetPath({"CHCOMMENT", k7t::ChannelName(2)})->SetText("SHIP");
    root->GetPath({"FREECH", k7t::ChannelName(0), "RXFREQ"})->SetText("156.050");
    root->GetPath({"FREECH", k7t::ChannelName(0), "TXFREQ"})->SetText("160.650");
    root->GetPath({"FREECH", k7t::ChannelName(0), "NAME"})->SetText("F0A");
    root->GetPath({"FREECH", k7t::ChannelName(1), "RXFREQ"})->SetText("156.800");
    root->GetPath({"FREECH", k7t::ChannelName(1), "TXFREQ"})->SetText("156.800");
    SetValue(root, {"WXCH", k7t::ChannelName(2), "ATR"}, 1);
    root->GetPath({"WXCH", k7t::ChannelName(3), "COMMENT"})->SetText(" NOAA ");
}

}  // namespace k7t::test
