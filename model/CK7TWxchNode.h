#pragma once

#include <memory>

#include "model/CBitNode.h"
#include "model/CK7TWxchNameNode.h"
#include "model/CNode.h"

// A weather channel: its comment and whether the radio shows it ("ATR": 0 "Appear",
// 1 "Disappear").
class CK7TWxchNode : public CNode {
public:
    CK7TWxchNode();
    ~CK7TWxchNode() override;

    CK7TWxchNameNode* GetComment() const { return m_pComment.get(); }
    CBitNode* GetAtr() const { return m_pAtr.get(); }

private:
    std::unique_ptr<CK7TWxchNameNode> m_pComment;
    std::unique_ptr<CBitNode> m_pAtr;
};
