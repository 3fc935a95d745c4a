/*
 * Binds the Expert page's named members to their rows, loads every row from the nodes, then runs
 * the WX rule once so the scratch node starts equal to the loaded WX box. Entries maps a List
 * value to its member and asks the base for that row's entries.
 */
#include "settings/ExpertSettings.h"

#include "model/CNode.h"

namespace k7t {

namespace {

// In the order of ExpertSettings::List.
constexpr std::string ExpertSettings::*kLists[] = {
    &ExpertSettings::txPower,
    &ExpertSettings::pttDuringScan,
    &ExpertSettings::dualTriWatch,
};

}  // namespace

ExpertSettings::ExpertSettings(CNode* root) : PageValues(root, SettingsPage::Expert)
{
    Bind("COMMON.EXPERT.TOT", tot);
    Bind("COMMON.EXPERT.ChannelExtention", channelExtention);
    Bind("COMMON.EXPERT.PSave-Ch", psaveCh);
    Bind("COMMON.EXPERT.PSave-Dual/Tri", psaveDualTri);
    Bind("COMMON.EXPERT.PSave-Scan", psaveScan);
    Bind("COMMON.EXPERT.UsableCH-USA", usableUsa);
    Bind("COMMON.EXPERT.UsableCH-CAN", usableCan);
    Bind("COMMON.EXPERT.UsableCH-WX", usableWx);
    Bind("COMMON.SETMODE.WXAlert", setModeWxAlert);
    Bind("COMMON.SETMODE.ScanFunction", setModeScanFunction);
    Bind("COMMON.SETMODE.ScanTimer", setModeScanTimer);
    Bind("COMMON.SETMODE.AutoScan", setModeAutoScan);
    Bind("COMMON.SETMODE.AutoBackLight", setModeAutoBackLight);
    Bind("COMMON.SETMODE.PowerSave", setModePowerSave);
    Bind("COMMON.SETMODE.SelfCheck", setModeSelfCheck);
    Bind("COMMON.EXPERT.TXPower", txPower);
    Bind("COMMON.EXPERT.PTTduringScan", pttDuringScan);
    Bind("COMMON.EXPERT.Dual/TriWatch", dualTriWatch);
    Bind("COMMON.EXPERT.PSave-StartTimer1", startTimer1);
    Bind("COMMON.EXPERT.PSave-StartTimer2", startTimer2);
    Load();
    ApplyWxRule();
}

std::vector<std::string> ExpertSettings::Entries(List list) const
{
    // Indexed by the enum's value, so List and kLists must keep one order; for example
    // List::DualTriWatch is 2, giving dualTriWatch, whose row RowOf finds by the member's address.
    return PageValues::Entries(RowOf(this->*kLists[static_cast<int>(list)]));
}

bool ExpertSettings::ApplyWxRule()
{
    // Only ever clears the alert; a set WX box leaves setModeWxAlert unchanged.
    if (!usableWx)
        setModeWxAlert = false;
    // Without the scratch node only the member rule applies.
    if (CNode* scratch = SettingNode(Root(), "COMMON.EXPERT.UsableCH-WX_tmp")) {
        scratch->SetValue(usableWx);
        scratch->SetModifiedTree(false);
    }
    return usableWx;
}

}  // namespace k7t
