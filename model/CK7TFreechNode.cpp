/*
 * Builds a free channel node whose unique_ptr members own its name and its two frequency children.
 */
#include "model/CK7TFreechNode.h"

CK7TFreechNode::CK7TFreechNode()
    : m_pName(std::make_unique<CK7TFreechNameNode>()), m_pRxFreq(std::make_unique<CK7TFreqNode>()),
      m_pTxFreq(std::make_unique<CK7TFreqNode>())
{
    SetName(k7t::StaticName<"K7TFreechNode">());
    m_pName->SetName(k7t::StaticName<"NAME">());
    m_pRxFreq->SetName(k7t::StaticName<"RXFREQ">());
    m_pTxFreq->SetName(k7t::StaticName<"TXFREQ">());
    // The child order is NAME, RXFREQ, TXFREQ, and lookups by name depend on the names set just
    // above.
    AddChild(m_pName.get());
    AddChild(m_pRxFreq.get());
    AddChild(m_pTxFreq.get());
}

CK7TFreechNode::~CK7TFreechNode() = default;
