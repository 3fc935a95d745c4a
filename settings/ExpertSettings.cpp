#include "settings/ExpertSettings.h"

#include "model/CNode.h"
#include "settings/PageRules.h"

namespace k7t {

namespace {

CNode* Expert(const CNode* root)
{
    return root ? root->GetPath({"COMMON", "EXPERT"}) : nullptr;
}

CNode* SetMode(const CNode* root)
{
    return root ? root->GetPath({"COMMON", "SETMODE"}) : nullptr;
}

struct ListSource {
    const char* node;
    std::vector<int> order;
    bool sorted;
};

// In the order of ExpertSettings::List.
const ListSource kSources[] = {
    {"TXPower", {1, 0}, false},          // "5W", "1W"
    {"PTTduringScan", {1, 0}, false},    // "Accept", "Inhibit"
    {"Dual/TriWatch", {0, 1, 3}, true},  // no label for 2
};

}  // namespace

ExpertSettings::ExpertSettings(CNode* root) : m_pRoot(root)
{
    const CNode* expert = Expert(root);
    tot = NodeValue(expert, "TOT") != 0;
    channelExtention = NodeValue(expert, "ChannelExtention") != 0;
    psaveCh = NodeValue(expert, "PSave-Ch") != 0;
    psaveDualTri = NodeValue(expert, "PSave-Dual/Tri") != 0;
    psaveScan = NodeValue(expert, "PSave-Scan") != 0;
    usableUsa = NodeValue(expert, "UsableCH-USA") != 0;
    usableCan = NodeValue(expert, "UsableCH-CAN") != 0;
    usableWx = NodeValue(expert, "UsableCH-WX") != 0;
    const CNode* setMode = SetMode(root);
    setModeWxAlert = NodeValue(setMode, "WXAlert") != 0;
    setModeScanFunction = NodeValue(setMode, "ScanFunction") != 0;
    setModeScanTimer = NodeValue(setMode, "ScanTimer") != 0;
    setModeAutoScan = NodeValue(setMode, "AutoScan") != 0;
    setModeAutoBackLight = NodeValue(setMode, "AutoBackLight") != 0;
    setModePowerSave = NodeValue(setMode, "PowerSave") != 0;
    setModeSelfCheck = NodeValue(setMode, "SelfCheck") != 0;
    pttDuringScan = NodeText(expert, "PTTduringScan");
    dualTriWatch = NodeText(expert, "Dual/TriWatch");
    txPower = NodeText(expert, "TXPower");
    startTimer1 = FormatTenths(NodeValue(expert, "PSave-StartTimer1"));
    startTimer2 = FormatUnsigned(NodeValue(expert, "PSave-StartTimer2"));
    ApplyWxRule();
}

std::vector<std::string> ExpertSettings::Entries(List list) const
{
    const ListSource& source = kSources[static_cast<int>(list)];
    const CNode* expert = Expert(m_pRoot);
    auto entries = LabelEntries(expert ? expert->GetChild(source.node) : nullptr, source.order);
    if (source.sorted)
        SortEntries(entries);
    return entries;
}

bool ExpertSettings::ApplyWxRule()
{
    if (!usableWx)
        setModeWxAlert = false;
    CNode* expert = Expert(m_pRoot);
    if (CNode* scratch = expert ? expert->GetChild("UsableCH-WX_tmp") : nullptr) {
        scratch->SetValue(usableWx);
        scratch->SetModifiedTree(false);
    }
    return usableWx;
}

void ExpertSettings::Apply() const
{
    CNode* expert = Expert(m_pRoot);
    SetNodeValue(expert, "TOT", tot);
    SetNodeValue(expert, "ChannelExtention", channelExtention);
    SetNodeText(expert, "PTTduringScan", pttDuringScan);
    SetNodeText(expert, "Dual/TriWatch", dualTriWatch);
    SetNodeText(expert, "TXPower", txPower);
    SetNodeValue(expert, "PSave-Ch", psaveCh);
    SetNodeValue(expert, "PSave-Dual/Tri", psaveDualTri);
    SetNodeValue(expert, "PSave-Scan", psaveScan);
    SetNodeValue(expert, "PSave-StartTimer1", ReadScaled(startTimer1, 10));
    SetNodeValue(expert, "PSave-StartTimer2", ReadInteger(startTimer2));
    SetNodeValue(expert, "UsableCH-USA", usableUsa);
    SetNodeValue(expert, "UsableCH-CAN", usableCan);
    SetNodeValue(expert, "UsableCH-WX", usableWx);
    CNode* setMode = SetMode(m_pRoot);
    SetNodeValue(setMode, "WXAlert", setModeWxAlert);
    SetNodeValue(setMode, "ScanFunction", setModeScanFunction);
    SetNodeValue(setMode, "ScanTimer", setModeScanTimer);
    SetNodeValue(setMode, "AutoScan", setModeAutoScan);
    SetNodeValue(setMode, "AutoBackLight", setModeAutoBackLight);
    SetNodeValue(setMode, "PowerSave", setModePowerSave);
    SetNodeValue(setMode, "SelfCheck", setModeSelfCheck);
}

}  // namespace k7t
