/*
 * Keeps a memory-channel comment as ten fixed bytes and converts the kept characters by the
 * memory-name rule.
 */
#include "model/CK7TMchNameNode.h"

#include "model/K7TCharRules.h"

CK7TMchNameNode::CK7TMchNameNode() : CNode(k7t::StaticName<"K7TMchNameNode">())
{
    // A new comment holds ten spaces, not zeros, so GetText reads ten blanks until the first
    // SetText.
    m_szName.fill(' ');
    m_szName[kLength] = '\0';
}

CNode* CK7TMchNameNode::SetText(std::string_view text)
{
    std::size_t i = 0;
    for (; i < kLength && i < text.size() && text[i] != '\0'; ++i)
        m_szName[i] = text[i];
    // Zero bytes fill the rest, so GetText stops at the end of a short name.
    for (; i < kLength; ++i)
        m_szName[i] = '\0';
    m_bConverted = k7t::ConvertUntilZero(k7t::kMemoryNameRule, m_szName.data(), kLength);
    SetModified(true);
    return this;
}

std::string CK7TMchNameNode::GetText() const
{
    return std::string(m_szName.data());
}
