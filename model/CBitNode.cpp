/*
 * Every constructor leaves the node's range at 0 to 1, whatever the name.
 */
#include "model/CBitNode.h"

CBitNode::CBitNode() : CBitNode(k7t::StaticName<"BitNode">()) {}

CBitNode::CBitNode(std::string_view name) : CNumNode(name)
{
    SetRange(0, 1);
}

CBitNode::CBitNode(k7t::SharedName name) : CNumNode(name)
{
    SetRange(0, 1);
}
