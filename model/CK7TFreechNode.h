#pragma once

#include <memory>

#include "model/CFreqNode.h"
#include "model/CK7TFreechNameNode.h"
#include "model/CNode.h"

// A free channel: a short name and its own receive and transmit frequencies.
class CK7TFreechNode : public CNode {
public:
    CK7TFreechNode();
    ~CK7TFreechNode() override;

    CK7TFreechNameNode* GetNameNode() const { return m_pName.get(); }
    CK7TFreqNode* GetRxFreq() const { return m_pRxFreq.get(); }
    CK7TFreqNode* GetTxFreq() const { return m_pTxFreq.get(); }

private:
    std::unique_ptr<CK7TFreechNameNode> m_pName;
    std::unique_ptr<CK7TFreqNode> m_pRxFreq;
    std::unique_ptr<CK7TFreqNode> m_pTxFreq;
};
