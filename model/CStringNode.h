#pragma once

#include <string>
#include <string_view>

#include "model/CNode.h"

// A node whose value is free text.
class CStringNode : public CNode {
public:
    CStringNode();

    virtual std::string GetStringText() const { return GetString(); }
    // Checks, then stores the text even when the check failed; returns the check result.
    virtual int SetString(std::string_view text);
    virtual std::string GetString() const { return m_strValue; }
    // 0 when acceptable.
    virtual int CheckString(std::string_view text) const;
    // CheckString on a string that a subclass may also repair.
    virtual int CheckAndFix(std::string& text) const { return CheckString(text); }

    CNode* SetText(std::string_view text) override;
    std::string GetText() const override { return GetStringText(); }
    void CopyFrom(const CNode& other) override;
    int GetValue() const override { return m_nData; }

protected:
    mutable std::string m_strValue;
};
