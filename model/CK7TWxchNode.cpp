#include "model/CK7TWxchNode.h"

CK7TWxchNode::CK7TWxchNode() : m_pComment(std::make_unique<CK7TWxchNameNode>()), m_pAtr(std::make_unique<CBitNode>())
{
    SetName(k7t::StaticName<"K7TWxchNode">());
    m_pComment->SetName(k7t::StaticName<"COMMENT">());
    m_pAtr->SetName(k7t::StaticName<"ATR">());
    m_pAtr->SetLabel("Appear", 0);
    m_pAtr->SetLabel("Disappear", 1);
    // A new weather channel stays hidden until decoded; an invalid value falls back to shown.
    m_pAtr->m_nValue = 1;
    m_pAtr->m_nDefault = 0;
    AddChild(m_pComment.get());
    AddChild(m_pAtr.get());
}

CK7TWxchNode::~CK7TWxchNode() = default;
