#include "model/CBitNode.h"

CBitNode::CBitNode()
{
    SetName("BitNode");
    SetRange(0, 1);
}
