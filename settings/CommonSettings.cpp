/*
 * Binds the Common page's members to their COMMON.NORMAL nodes and adds the page's two rules. The
 * scrambler code clamp takes its range from the chosen unit. The WX alert rule reads an expert
 * scratch node. Entries maps a List value to its member through kLists and returns the entries of
 * that member's row.
 */
#include "settings/CommonSettings.h"

#include <algorithm>

#include "model/CNode.h"
#include "settings/PageRules.h"

namespace k7t {

namespace {

constexpr const char* kSx507 = "SX-507";

// In the order of CommonSettings::List.
constexpr std::string CommonSettings::*kLists[] = {
    &CommonSettings::scanFunction, &CommonSettings::scanTimer,    &CommonSettings::lcdSymbolUsa,
    &CommonSettings::lcdSymbolInt, &CommonSettings::lcdSymbolCan, &CommonSettings::scramUnit,
};

}  // namespace

CommonSettings::CommonSettings(CNode* root) : PageValues(root, SettingsPage::Common)
{
    Bind("COMMON.NORMAL.Beep", beep);
    Bind("COMMON.NORMAL.AutoBackLight", autoBackLight);
    Bind("COMMON.NORMAL.WXAlert", wxAlert);
    Bind("COMMON.NORMAL.PowerSave", powerSave);
    Bind("COMMON.NORMAL.SelfCheck", selfCheck);
    Bind("COMMON.NORMAL.AutoScan", autoScan);
    Bind("COMMON.NORMAL.ScanFunction", scanFunction);
    Bind("COMMON.NORMAL.ScanTimer", scanTimer);
    Bind("COMMON.NORMAL.ScramUnit", scramUnit);
    Bind("COMMON.NORMAL.LCD_Symbol_USA", lcdSymbolUsa);
    Bind("COMMON.NORMAL.LCD_Symbol_INT", lcdSymbolInt);
    Bind("COMMON.NORMAL.LCD_Symbol_CAN", lcdSymbolCan);
    Bind("COMMON.NORMAL.ScramCode", scramCode);
    Bind("COMMON.NORMAL.CloneComment", cloneComment);
    Load();
}

std::vector<std::string> CommonSettings::Entries(List list) const
{
    return PageValues::Entries(RowOf(this->*kLists[static_cast<int>(list)]));
}

void CommonSettings::ClampScramCode()
{
    const bool sx507 = scramUnit == kSx507;
    // An SX-507 unit takes codes 1 to 32 and any other unit 0 to 127. For example, "200" with
    // another unit becomes "127", and "0" with the SX-507 becomes "1".
    const int code = std::clamp(ReadInteger(scramCode), sx507 ? 1 : 0, sx507 ? 32 : 127);
    scramCode = FormatUnsigned(code);
}

bool CommonSettings::ApplyWxAlertRule()
{
    // A missing scratch node counts as not usable, and then the WX alert is switched off; a usable
    // one leaves wxAlert as the person set it.
    const CNode* scratch = SettingNode(Root(), "COMMON.EXPERT.UsableCH-WX_tmp");
    const bool usable = scratch && scratch->GetValue() == 1;
    if (!usable)
        wxAlert = false;
    return usable;
}

}  // namespace k7t
