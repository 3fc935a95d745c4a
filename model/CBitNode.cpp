#include "model/CBitNode.h"

CBitNode::CBitNode() : CBitNode("BitNode") {}

CBitNode::CBitNode(std::string_view name) : CNumNode(name)
{
    SetRange(0, 1);
}
