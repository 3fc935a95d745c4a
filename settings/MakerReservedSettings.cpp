#include "settings/MakerReservedSettings.h"

#include "model/CNode.h"
#include "settings/PageRules.h"

namespace k7t {

namespace {
CNode* Maker(const CNode* root)
{
    return root ? root->GetChild("MakerReserved") : nullptr;
}
}  // namespace

MakerReservedSettings::MakerReservedSettings(CNode* root) : m_pRoot(root)
{
    const CNode* maker = Maker(root);
    offTimer1 = FormatHundredths(NodeValue(maker, "PSave-OffTimer1"));
    onTimer1 = FormatHundredths(NodeValue(maker, "PSave-OnTimer1"));
    onTimer2 = FormatHundredths(NodeValue(maker, "PSave-OnTimer2"));
    dualWatchTimer = FormatWidth3(NodeValue(maker, "DualWatchTimer"));
    autoScanStartTimer = FormatWidth3(NodeValue(maker, "AutoScanStartTimer"));
    totTimer = FormatWidth3(NodeValue(maker, "TOTTimer"));
    rMuteDelay = FormatWidth3(NodeValue(maker, "RMuteDelay"));
    usaInitial = NodeValue(maker, "USAInitial") != 0;
    taMode = NodeValue(maker, "TAMode") != 0;
    for (std::size_t k = 0; k < kPllNodes.size(); ++k)
        pll[k] = NodeValue(maker, kPllNodes[k]);
}

void MakerReservedSettings::Apply() const
{
    CNode* maker = Maker(m_pRoot);
    SetNodeValue(maker, "PSave-OffTimer1", ReadScaled(offTimer1, 100));
    SetNodeValue(maker, "PSave-OnTimer1", ReadScaled(onTimer1, 100));
    SetNodeValue(maker, "PSave-OnTimer2", ReadScaled(onTimer2, 100));
    SetNodeValue(maker, "DualWatchTimer", ReadTruncated(dualWatchTimer));
    SetNodeValue(maker, "AutoScanStartTimer", ReadTruncated(autoScanStartTimer));
    SetNodeValue(maker, "TOTTimer", ReadTruncated(totTimer));
    SetNodeValue(maker, "RMuteDelay", ReadTruncated(rMuteDelay));
    for (std::size_t k = 0; k < kPllNodes.size(); ++k)
        SetNodeValue(maker, kPllNodes[k], pll[k]);
    SetNodeValue(maker, "USAInitial", usaInitial);
    SetNodeValue(maker, "TAMode", taMode);
}

}  // namespace k7t
