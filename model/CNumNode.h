#pragma once

#include "model/CLabeledValue.h"
#include "model/CNode.h"

// A numeric node: its value passes the range value's correction; its text is the
// label of the value.
class CNumNode : public CLabeledValue, public CNode {
public:
    CNumNode();

    CNode* SetValue(int value) override;
    // A text that is no label leaves the value unchanged (the node is still marked).
    CNode* SetText(std::string_view text) override;
    std::string GetText() const override { return GetLabel(); }
    int GetValue() const override { return m_nValue; }
    // The node part, then the other's labels and excluded values; range and value stay.
    void CopyFrom(const CNode& other) override;

protected:
    // For subclasses with a creation name of their own: one naming instead of two.
    explicit CNumNode(std::string_view creationName);
    explicit CNumNode(k7t::SharedName creationName);
};
