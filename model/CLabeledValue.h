#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/CRangeValue.h"

// A range value with text labels and values excluded from the range. Labels keep the
// order in which they were added; where two labels share a value, the first added is
// the value's label.
class CLabeledValue : public CRangeValue {
public:
    using CRangeValue::CRangeValue;

    bool IsValid(int v) const override;

    std::string GetLabel() const { return GetLabel(m_nValue); }
    std::string GetLabel(int value) const;
    // Adds a label, or gives an existing label text a new value.
    void SetLabel(std::string_view text, int value);
    std::optional<int> FindLabel(std::string_view text) const;
    void Exclude(int value) { m_excluded.insert(value); }
    bool IsExcluded(int value) const { return m_excluded.count(value) != 0; }

    // Adds every label and excluded value of `other` (same text: `other`'s value wins).
    void MergeLabelsFrom(const CLabeledValue& other);

    std::vector<std::pair<std::string, int>> m_labels;
    std::set<int> m_excluded;
};
