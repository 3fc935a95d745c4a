#include "settings/CommonSettings.h"

#include <algorithm>

#include "model/CNode.h"
#include "settings/PageRules.h"

namespace k7t {

namespace {

CNode* Normal(const CNode* root)
{
    return root ? root->GetPath({"COMMON", "NORMAL"}) : nullptr;
}

// Node name and the values in the order the list offers their labels.
struct ListSource {
    const char* node;
    std::vector<int> order;
};

// In the order of CommonSettings::List.
// clang-format off
const ListSource kSources[] = {
    {"ScanFunction", {1, 2, 0}},    // "Normal", "Priority", "OFF"
    {"ScanTimer", {0, 1}},          // "OFF", "ON"
    {"LCD_Symbol_USA", {0, 1, 2}},  // "Appear", "Disappear", "ATIS"
    {"LCD_Symbol_INT", {0, 1, 2}},
    {"LCD_Symbol_CAN", {0, 1, 2}},
    {"ScramUnit", {1, 0}},  // "SX-507", "SX-41 #02"
};
// clang-format on

constexpr const char* kSx507 = "SX-507";

}  // namespace

CommonSettings::CommonSettings(CNode* root) : m_pRoot(root)
{
    const CNode* normal = Normal(root);
    beep = NodeValue(normal, "Beep") != 0;
    autoBackLight = NodeValue(normal, "AutoBackLight") != 0;
    wxAlert = NodeValue(normal, "WXAlert") != 0;
    powerSave = NodeValue(normal, "PowerSave") != 0;
    selfCheck = NodeValue(normal, "SelfCheck") != 0;
    autoScan = NodeValue(normal, "AutoScan") != 0;
    scanFunction = NodeText(normal, "ScanFunction");
    scanTimer = NodeText(normal, "ScanTimer");
    scramUnit = NodeText(normal, "ScramUnit");
    lcdSymbolUsa = NodeText(normal, "LCD_Symbol_USA");
    lcdSymbolInt = NodeText(normal, "LCD_Symbol_INT");
    lcdSymbolCan = NodeText(normal, "LCD_Symbol_CAN");
    scramCode = FormatUnsigned(NodeValue(normal, "ScramCode"));
    cloneComment = NodeText(normal, "CloneComment");
}

std::vector<std::string> CommonSettings::Entries(List list) const
{
    const ListSource& source = kSources[static_cast<int>(list)];
    const CNode* normal = Normal(m_pRoot);
    return LabelEntries(normal ? normal->GetChild(source.node) : nullptr, source.order);
}

void CommonSettings::ClampScramCode()
{
    const bool sx507 = scramUnit == kSx507;
    const int code = std::clamp(ReadInteger(scramCode), sx507 ? 1 : 0, sx507 ? 32 : 127);
    scramCode = FormatUnsigned(code);
}

bool CommonSettings::ApplyWxAlertRule()
{
    const bool usable = NodeValue(m_pRoot ? m_pRoot->GetPath({"COMMON", "EXPERT"}) : nullptr, "UsableCH-WX_tmp") == 1;
    if (!usable)
        wxAlert = false;
    return usable;
}

void CommonSettings::Apply() const
{
    CNode* normal = Normal(m_pRoot);
    SetNodeValue(normal, "Beep", beep);
    SetNodeValue(normal, "AutoBackLight", autoBackLight);
    SetNodeValue(normal, "WXAlert", wxAlert);
    SetNodeValue(normal, "PowerSave", powerSave);
    SetNodeValue(normal, "SelfCheck", selfCheck);
    SetNodeValue(normal, "AutoScan", autoScan);
    SetNodeText(normal, "ScanFunction", scanFunction);
    SetNodeText(normal, "ScanTimer", scanTimer);
    SetNodeText(normal, "ScramUnit", scramUnit);
    SetNodeText(normal, "LCD_Symbol_USA", lcdSymbolUsa);
    SetNodeText(normal, "LCD_Symbol_INT", lcdSymbolInt);
    SetNodeText(normal, "LCD_Symbol_CAN", lcdSymbolCan);
    SetNodeValue(normal, "ScramCode", ReadInteger(scramCode));
    SetNodeText(normal, "CloneComment", cloneComment);
}

}  // namespace k7t
