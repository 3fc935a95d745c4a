#include "model/CK7TMchNode.h"

#include "model/CK7TMchNameNode.h"

namespace {
const CLabeledValue::Labels kOffOn = {{"OFF", 0}, {"ON", 1}};
}  // namespace

CK7TMchNode::CK7TMchNode(CK7TMchNameNode* name) : m_pName(name)
{
    SetName("K7TMchNode");
    ReserveChildren(kAttributeCount);
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        CBitNode& attribute = m_attributes[i];
        attribute.SetName(kAttributeNames[i]);
        attribute.ShareLabels(&kOffOn);
        AddChild(&attribute);
    }
}

CK7TMchNode::~CK7TMchNode() = default;
