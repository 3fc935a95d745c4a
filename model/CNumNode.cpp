/*
 * Implements the numeric node's setters and copy: values pass through the range correction, text
 * is matched against the labels, and both setters mark the node modified whatever the outcome.
 */
#include "model/CNumNode.h"

CNumNode::CNumNode() : CNumNode(k7t::StaticName<"NumNode">()) {}

CNumNode::CNumNode(std::string_view creationName) : CLabeledValue(0, 255, 0, 0, ModeDefault), CNode(creationName) {}

CNumNode::CNumNode(k7t::SharedName creationName) : CLabeledValue(0, 255, 0, 0, ModeDefault), CNode(creationName) {}

CNode* CNumNode::SetValue(int value)
{
    CRangeValue::SetValue(value);
    SetModified(true);
    return this;
}

CNode* CNumNode::SetText(std::string_view text)
{
    if (auto value = FindLabel(text))
        CRangeValue::SetValue(*value);
    SetModified(true);
    return this;
}

void CNumNode::CopyFrom(const CNode& other)
{
    CNode::CopyFrom(other);
    // A source that is no labeled value contributes only its node part; labels are merged, not
    // replaced.
    if (auto* labeled = dynamic_cast<const CLabeledValue*>(&other))
        MergeLabelsFrom(*labeled);
}
