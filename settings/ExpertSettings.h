#pragma once

#include <string>
#include <vector>

#include "settings/PageValues.h"

class CNode;

namespace k7t {

// The members of the Expert page: the "COMMON"/"EXPERT" and "COMMON"/"SETMODE" items
// as the page edits them.
class ExpertSettings : public PageValues {
public:
    enum class List { TxPower, PttDuringScan, DualTriWatch };

    // Reads the nodes, then runs the WX rule so that "UsableCH-WX_tmp" starts as the
    // page's WX box.
    explicit ExpertSettings(CNode* root);

    std::vector<std::string> Entries(List list) const;

    // Without the WX channel group there is no WX alert in set mode. Copies the WX box
    // into the scratch node "UsableCH-WX_tmp", which the Common page reads, without
    // making the document look edited. Returns whether the set-mode "WX Alert" box may
    // be used.
    bool ApplyWxRule();

    bool tot = false;
    bool channelExtention = false;
    bool psaveCh = false;
    bool psaveDualTri = false;
    bool psaveScan = false;
    bool usableUsa = false;
    bool usableCan = false;
    bool usableWx = false;
    bool setModeWxAlert = false;
    bool setModeScanFunction = false;
    bool setModeScanTimer = false;
    bool setModeAutoScan = false;
    bool setModeAutoBackLight = false;
    bool setModePowerSave = false;
    bool setModeSelfCheck = false;
    std::string txPower;
    std::string pttDuringScan;
    std::string dualTriWatch;
    std::string startTimer1;  // seconds, one decimal
    std::string startTimer2;  // whole seconds
};

}  // namespace k7t
