/*
 * A fixed-width name node whose text is converted position by position through a per-position rule
 * table by ConvertPadded.
 */
#include "model/PaddedNameNode.h"

#include "model/K7TCharRules.h"

namespace k7t {

PaddedNameNode::PaddedNameNode(SharedName nodeName, std::size_t length, const CharRule* const* rules)
    : m_rules(rules), m_szName(length, ' ')
{
    SetName(nodeName);
}

int PaddedNameNode::SetString(std::string_view text)
{
    return ConvertPadded(m_rules, text, m_szName.data(), m_szName.size()) ? 1 : 0;
}

int PaddedNameNode::CheckString(std::string_view text) const
{
    // A same-width scratch buffer lets the check run ConvertPadded without touching m_szName.
    std::string scratch(m_szName.size(), ' ');
    return ConvertPadded(m_rules, text, scratch.data(), scratch.size()) ? 1 : 0;
}

std::string PaddedNameNode::Converted(std::string_view text) const
{
    std::string converted(m_szName.size(), ' ');
    ConvertPadded(m_rules, text, converted.data(), converted.size());
    return converted;
}

CNode* PaddedNameNode::SetText(std::string_view text)
{
    // The node is marked modified even when SetString reports no change.
    SetString(text);
    SetModified(true);
    return this;
}

}  // namespace k7t
