#include "model/CK7TMchNode.h"

#include "model/CK7TMchNameNode.h"

CK7TMchNode::CK7TMchNode(CK7TMchNameNode* name) : m_pName(name)
{
    SetName("K7TMchNode");
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        auto attribute = std::make_unique<CBitNode>();
        attribute->SetName(kAttributeNames[i]);
        attribute->SetLabel("OFF", 0);
        attribute->SetLabel("ON", 1);
        AddChild(attribute.get());
        m_attributes[i] = std::move(attribute);
    }
}

CK7TMchNode::~CK7TMchNode() = default;
