/*
 * Binds each ATIS page member to its setting path, then calls Load once all five are bound.
 */
#include "settings/AtisSettings.h"

namespace k7t {

AtisSettings::AtisSettings(CNode* root) : PageValues(root, SettingsPage::Atis)
{
    Bind("ATIS.TXWithout", txWithout);
    Bind("ATIS.NOTUSE-INT", useInt);
    Bind("ATIS.NOTUSE-USA", useUsa);
    Bind("ATIS.NOTUSE-CAN", useCan);
    Bind("ATIS.IDCode", idCode);
    Load();
}

}  // namespace k7t
