#pragma once

#include "model/CNumNode.h"

// A one-bit number node.
class CBitNode : public CNumNode {
public:
    CBitNode();
    // Named at once: the channels create thousands of these while the tree is built.
    explicit CBitNode(std::string_view name);
    explicit CBitNode(k7t::SharedName name);
};
