#include "model/CBitNode.h"

CBitNode::CBitNode() : CNumNode("BitNode")
{
    SetRange(0, 1);
}
