/*
 * Stores a node's free text. Both the setter and the copy go through SetString, which runs the
 * overridable CheckString but keeps the text whatever the check returns.
 */
#include "model/CStringNode.h"

CStringNode::CStringNode()
{
    SetName(k7t::StaticName<"StringNode">());
}

int CStringNode::SetString(std::string_view text)
{
    const int result = CheckString(text);
    m_strValue.assign(text);
    return result;
}

int CStringNode::CheckString(std::string_view) const
{
    return 0;
}

CNode* CStringNode::SetText(std::string_view text)
{
    SetString(text);
    SetModified(true);
    return this;
}

void CStringNode::CopyFrom(const CNode& other)
{
    CNode::CopyFrom(other);
    if (auto* text = dynamic_cast<const CStringNode*>(&other))
        SetString(text->GetString());
}
