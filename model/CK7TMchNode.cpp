#include "model/CK7TMchNode.h"

#include "model/CK7TMchNameNode.h"

namespace {
const CLabeledValue::Labels kOffOn = {{"OFF", 0}, {"ON", 1}};
}  // namespace

CK7TMchNode::CK7TMchNode(CK7TMchNameNode* name)
    : CNode("K7TMchNode"), m_attributes{CBitNode(kAttributeNames[Inh]), CBitNode(kAttributeNames[Skip]),
                                        CBitNode(kAttributeNames[Pic]), CBitNode(kAttributeNames[Txng]),
                                        CBitNode(kAttributeNames[Smp])},
      m_pName(name)
{
    static_assert(kAttributeCount == 5);
    ReserveChildren(kAttributeCount);
    for (CBitNode& attribute : m_attributes) {
        attribute.ShareLabels(&kOffOn);
        AddChild(&attribute);
    }
}

CK7TMchNode::~CK7TMchNode() = default;
