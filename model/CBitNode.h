#pragma once

#include "model/CNumNode.h"

// A one-bit number node.
class CBitNode : public CNumNode {
public:
    CBitNode();
};
