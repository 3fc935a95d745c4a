#pragma once

#include <algorithm>
#include <optional>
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
    using Labels = std::vector<std::pair<std::string, int>>;

    using CRangeValue::CRangeValue;

    bool IsValid(int v) const override;

    std::string GetLabel() const { return GetLabel(m_nValue); }
    std::string GetLabel(int value) const;
    // Adds a label, or gives an existing label text a new value.
    void SetLabel(std::string_view text, int value);
    // Labels that many values share without a copy each (the five flags of every memory
    // channel: 3840 copies of "OFF"/"ON" would cost more than the rest of the tree). The
    // table must outlive the value; the first change of a label gives the value its own.
    void ShareLabels(const Labels* shared);
    // The labels in force: the shared table, else m_labels.
    const Labels& GetLabels() const { return m_pSharedLabels ? *m_pSharedLabels : m_labels; }
    std::optional<int> FindLabel(std::string_view text) const;
    void Exclude(int value);
    bool IsExcluded(int value) const { return std::binary_search(m_excluded.begin(), m_excluded.end(), value); }

    // Adds every label and excluded value of `other` (same text: `other`'s value wins).
    void MergeLabelsFrom(const CLabeledValue& other);

    // The value's own labels; empty while it shares a table.
    Labels m_labels;
    // Sorted. Rarely more than a few, and thousands of values exist per tree: a vector
    // is half the size of a set.
    std::vector<int> m_excluded;

private:
    void Unshare();

    const Labels* m_pSharedLabels = nullptr;
};
