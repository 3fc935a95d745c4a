#include "model/CK7TWxchNameNode.h"

#include "model/K7TCharRules.h"

namespace {
const k7t::CharRule* const kRules[CK7TWxchNameNode::kLength] = {
    &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule,
    &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule,
    &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule, &k7t::kWeatherCommentRule,
    &k7t::kWeatherCommentRule};
}  // namespace

CK7TWxchNameNode::CK7TWxchNameNode()
{
    SetName("K7TWxchNameNode");
    m_szName.fill(' ');
    m_szName[kLength] = '\0';
}

int CK7TWxchNameNode::SetString(std::string_view text)
{
    return k7t::ConvertPadded(kRules, text, m_szName.data(), kLength) ? 1 : 0;
}

int CK7TWxchNameNode::CheckString(std::string_view text) const
{
    char scratch[kLength];
    return k7t::ConvertPadded(kRules, text, scratch, kLength) ? 1 : 0;
}

CNode* CK7TWxchNameNode::SetText(std::string_view text)
{
    SetString(text);
    SetModified(true);
    return this;
}
