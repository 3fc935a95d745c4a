#include "settings/AtisSettings.h"

#include "model/CNode.h"
#include "settings/PageRules.h"

namespace k7t {

namespace {
CNode* Atis(const CNode* root)
{
    return root ? root->GetChild("ATIS") : nullptr;
}
}  // namespace

AtisSettings::AtisSettings(CNode* root) : m_pRoot(root)
{
    const CNode* atis = Atis(root);
    txWithout = NodeValue(atis, "TXWithout") != 0;
    useInt = NodeValue(atis, "NOTUSE-INT") == 0;
    useUsa = NodeValue(atis, "NOTUSE-USA") == 0;
    useCan = NodeValue(atis, "NOTUSE-CAN") == 0;
    idCode = NodeText(atis, "IDCode");
}

void AtisSettings::Apply() const
{
    CNode* atis = Atis(m_pRoot);
    SetNodeValue(atis, "TXWithout", txWithout);
    SetNodeValue(atis, "NOTUSE-INT", !useInt);
    SetNodeValue(atis, "NOTUSE-USA", !useUsa);
    SetNodeValue(atis, "NOTUSE-CAN", !useCan);
    SetNodeText(atis, "IDCode", idCode);
}

}  // namespace k7t
