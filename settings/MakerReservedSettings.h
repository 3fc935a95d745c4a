#pragma once

#include <array>
#include <string>
#include <string_view>

class CNode;

namespace k7t {

// The members of the Maker Reserved page: the "MakerReserved" items as the page edits them.
class MakerReservedSettings {
public:
    // The PLL adjustments, in the order of their (hidden) lists.
    // clang-format off
    static constexpr std::array<std::string_view, 9> kPllNodes = {
        "PLL-TX1-Vout", "PLL-TX1-LockSense", "PLL-TX1-AutoCP",
        "PLL-TX2-Vout", "PLL-TX2-LockSense", "PLL-TX2-AutoCP",
        "PLL-RX-Vout",  "PLL-RX-LockSense",  "PLL-RX-AutoCP",
    };
    // clang-format on

    explicit MakerReservedSettings(CNode* root);

    void Apply() const;

    std::string offTimer1;  // seconds, two decimals
    std::string onTimer1;
    std::string onTimer2;
    std::string dualWatchTimer;  // "%3d"
    std::string autoScanStartTimer;
    std::string totTimer;
    std::string rMuteDelay;
    bool usaInitial = false;
    bool taMode = false;
    std::array<int, kPllNodes.size()> pll{};  // list indexes: the node values

private:
    CNode* m_pRoot;
};

}  // namespace k7t
