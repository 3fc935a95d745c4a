/*
 * Builds a memory-channel node whose five OFF/ON attribute flags live inside the node itself and
 * are listed as its children.
 */
#include "model/CK7TMchNode.h"

#include <string>

#include "model/CK7TMchNameNode.h"

namespace {
const CLabeledValue::Labels kOffOn = {{"OFF", 0}, {"ON", 1}};

// The five names are turned into std::string once, on first use, and every channel then passes the
// same table to SharedName.
const CK7TMchNode::SharedNames& AttributeNames()
{
    static const auto names = [] {
        CK7TMchNode::SharedNames table;
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = CK7TMchNode::kAttributeNames[i];
        return table;
    }();
    return names;
}
}  // namespace

// The public constructor always passes the one static name table, so all channels use the same
// names.
CK7TMchNode::CK7TMchNode(CK7TMchNameNode* name) : CK7TMchNode(name, AttributeNames()) {}

CK7TMchNode::CK7TMchNode(CK7TMchNameNode* name, const SharedNames& names)
    : CNode(k7t::StaticName<"K7TMchNode">()), m_attributes{CBitNode(k7t::SharedName(names[Inh])),
                                                           CBitNode(k7t::SharedName(names[Skip])),
                                                           CBitNode(k7t::SharedName(names[Pic])),
                                                           CBitNode(k7t::SharedName(names[Txng])),
                                                           CBitNode(k7t::SharedName(names[Smp]))},
      m_pName(name)
{
    static_assert(kAttributeCount == 5);
    KeepFamilyIn(m_family);
    std::array<CNode*, kAttributeCount> children;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        // Every attribute shares the namespace-scope kOffOn table, which outlives every channel.
        m_attributes[a].ShareLabels(&kOffOn);
        children[a] = &m_attributes[a];
    }
    // The children are added in Attribute order, so child index a is the flag that GetAttribute(a)
    // returns.
    AddChildren(children);
}

CK7TMchNode::~CK7TMchNode() = default;
