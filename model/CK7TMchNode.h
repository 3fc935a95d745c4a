#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/CBitNode.h"
#include "model/CNode.h"

class CK7TMchNameNode;

// One memory channel of one channel group: its five attribute flags as children, and a
// link to the comment that the channel shares with the same number in the other groups.
class CK7TMchNode : public CNode {
public:
    // The attribute children, in child order.
    enum Attribute { Inh, Skip, Pic, Txng, Smp };
    static constexpr std::size_t kAttributeCount = 5;
    using Names = std::array<std::string_view, kAttributeCount>;
    static constexpr Names kAttributeNames = {"INH", "SKIP", "PIC", "TXNG", "SMP"};

    explicit CK7TMchNode(CK7TMchNameNode* name = nullptr);
    ~CK7TMchNode() override;

    CBitNode* GetAttribute(Attribute a) const { return const_cast<CBitNode*>(&m_attributes[a]); }
    CK7TMchNameNode* GetNameNode() const { return m_pName; }
    void SetNameNode(CK7TMchNameNode* name) { m_pName = name; }

    using SharedNames = std::array<std::string, kAttributeCount>;

private:
    CK7TMchNode(CK7TMchNameNode* name, const SharedNames& attributeNames);

    // In the channel node itself: 768 channels times five flags would otherwise be 3840
    // allocations each time a document builds its tree.
    std::array<CBitNode, kAttributeCount> m_attributes;
    CK7TMchNameNode* m_pName = nullptr;  // lives under "CHCOMMENT"; not owned
    Family m_family;                     // the attributes, listed without an allocation
};
