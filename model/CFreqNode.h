#pragma once

#include <string>
#include <string_view>

#include "model/CNumNode.h"

// A frequency in hertz, shown and entered as megahertz with five decimals.
class CFreqNode : public CNumNode {
public:
    CFreqNode();

    // Plain bounds, no excluded values.
    bool IsValid(int v) const override { return CRangeValue::IsValid(v); }
    CNode* SetText(std::string_view text) override;
    std::string GetText() const override { return FormatFrequency(m_nValue); }

    // The megahertz text as hertz, before any step rounding of a subclass.
    static int ParseFrequency(std::string_view text);
    // "%ld.%05ld": the last hertz digit is dropped, not rounded.
    static std::string FormatFrequency(int hertz);

protected:
    // Hook for radios that can only tune in steps.
    virtual int RoundToStep(int hertz) const { return hertz; }
};

class CK7TFreqNode : public CFreqNode {
public:
    static constexpr int kStepHz = 6250;

    CK7TFreqNode();

protected:
    int RoundToStep(int hertz) const override;
};
