#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/PageValues.h"

class CNode;

namespace k7t {

// The members of the Maker Reserved page: the "MakerReserved" items as the page edits them.
class MakerReservedSettings : public PageValues {
public:
    // The PLL adjustments, each a hidden list of "0" ... "255".
    static constexpr std::size_t kPllCount = 9;

    explicit MakerReservedSettings(CNode* root);

    std::string offTimer1;  // seconds, two decimals
    std::string onTimer1;
    std::string onTimer2;
    std::string dualWatchTimer;  // "%3d"
    std::string autoScanStartTimer;
    std::string totTimer;
    std::string rMuteDelay;
    bool usaInitial = false;
    bool taMode = false;
    std::array<int, kPllCount> pll{};  // list indexes: the node values
};

}  // namespace k7t
