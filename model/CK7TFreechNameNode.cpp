#include "model/CK7TFreechNameNode.h"

#include "model/K7TCharRules.h"

namespace {
const k7t::CharRule* const kRules[CK7TFreechNameNode::kLength] = {
    &k7t::kFreeNameRule, &k7t::kFreeNameRule, &k7t::kFreeNameLastRule};
}  // namespace

CK7TFreechNameNode::CK7TFreechNameNode()
{
    SetName("K7TFreechNameNode");
    m_szName.fill(' ');
    m_szName[kLength] = '\0';
}

int CK7TFreechNameNode::SetString(std::string_view text)
{
    return k7t::ConvertPadded(kRules, text, m_szName.data(), kLength) ? 1 : 0;
}

int CK7TFreechNameNode::CheckString(std::string_view text) const
{
    char scratch[kLength];
    return k7t::ConvertPadded(kRules, text, scratch, kLength) ? 1 : 0;
}

CNode* CK7TFreechNameNode::SetText(std::string_view text)
{
    SetString(text);
    SetModified(true);
    return this;
}
