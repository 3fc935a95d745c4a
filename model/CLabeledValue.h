#pragma once

#include <algorithm>
#include <memory>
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
    CLabeledValue(const CLabeledValue& other);
    CLabeledValue& operator=(const CLabeledValue& other);
    CLabeledValue(CLabeledValue&&) noexcept = default;
    CLabeledValue& operator=(CLabeledValue&&) noexcept = default;
    ~CLabeledValue() override;

    bool IsValid(int v) const override;

    std::string GetLabel() const { return GetLabel(m_nValue); }
    std::string GetLabel(int value) const;
    // Adds a label, or gives an existing label text a new value.
    void SetLabel(std::string_view text, int value);
    // Labels that many values share without a copy each (the five flags of every memory
    // channel: 3840 copies of "OFF"/"ON" would cost more than the rest of the tree). The
    // table must outlive the value; the first change of a label gives the value its own.
    void ShareLabels(const Labels* shared)
    {
        if (m_pOwn)
            m_pOwn->labels.clear();
        m_pSharedLabels = shared;
    }
    // The labels in force: the shared table, else the value's own.
    const Labels& GetLabels() const;
    std::optional<int> FindLabel(std::string_view text) const;
    void Exclude(int value);
    bool IsExcluded(int value) const
    {
        return m_pOwn && std::binary_search(m_pOwn->excluded.begin(), m_pOwn->excluded.end(), value);
    }

    // Adds every label and excluded value of `other` (same text: `other`'s value wins).
    void MergeLabelsFrom(const CLabeledValue& other);

private:
    // What only this value has. Most values of a tree have none (they share their labels
    // and exclude nothing), and thousands of them exist: a pointer costs them 8 bytes
    // where the two vectors cost 48.
    struct Own {
        Labels labels;
        std::vector<int> excluded;  // sorted
    };
    Own& MakeOwn();
    void Unshare();

    std::unique_ptr<Own> m_pOwn;
    const Labels* m_pSharedLabels = nullptr;
};
