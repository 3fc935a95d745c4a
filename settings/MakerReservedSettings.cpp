/*
 * Binds the named members, then binds each index-list row of the page, in table order, to the next
 * pll entry, then loads every row from the nodes.
 */
#include "settings/MakerReservedSettings.h"

namespace k7t {

MakerReservedSettings::MakerReservedSettings(CNode* root) : PageValues(root, SettingsPage::MakerReserved)
{
    Bind("MakerReserved.PSave-OffTimer1", offTimer1);
    Bind("MakerReserved.PSave-OnTimer1", onTimer1);
    Bind("MakerReserved.PSave-OnTimer2", onTimer2);
    Bind("MakerReserved.DualWatchTimer", dualWatchTimer);
    Bind("MakerReserved.AutoScanStartTimer", autoScanStartTimer);
    Bind("MakerReserved.TOTTimer", totTimer);
    Bind("MakerReserved.RMuteDelay", rMuteDelay);
    Bind("MakerReserved.USAInitial", usaInitial);
    Bind("MakerReserved.TAMode", taMode);
    // The PLL adjustments are the page's index lists, in their order.
    std::size_t k = 0;
    // Stops after kPllCount lists; any later index-list row keeps the base's own index, and an
    // unbound pll entry stays 0.
    for (std::size_t i = 0; i < Size() && k < pll.size(); ++i) {
        if (Row(i).kind == SettingKind::IndexList)
            Bind(Row(i).path, pll[k++]);
    }
    Load();
}

}  // namespace k7t
