/*
 * Keeps labels and excluded values either in a shared table or in a per-value Own block made on
 * demand. A copy duplicates the Own block but points at the same shared table. Any label change
 * first copies the shared table into Own (Unshare), so a shared table is never written through a
 * value.
 */
#include "model/CLabeledValue.h"

namespace {
// Returned when a value has neither a shared table nor own labels, so GetLabels can always return
// a reference.
const CLabeledValue::Labels kNoLabels;
}  // namespace

CLabeledValue::CLabeledValue(const CLabeledValue& other)
    : CRangeValue(other), m_pOwn(other.m_pOwn ? std::make_unique<Own>(*other.m_pOwn) : nullptr),
      m_pSharedLabels(other.m_pSharedLabels)
{
}

CLabeledValue& CLabeledValue::operator=(const CLabeledValue& other)
{
    if (&other != this) {
        CRangeValue::operator=(other);
        m_pOwn = other.m_pOwn ? std::make_unique<Own>(*other.m_pOwn) : nullptr;
        m_pSharedLabels = other.m_pSharedLabels;
    }
    return *this;
}

CLabeledValue::~CLabeledValue() = default;

bool CLabeledValue::IsValid(int v) const
{
    // A value inside the range still fails when it is excluded.
    return CRangeValue::IsValid(v) && !IsExcluded(v);
}

const CLabeledValue::Labels& CLabeledValue::GetLabels() const
{
    if (m_pSharedLabels)
        return *m_pSharedLabels;
    return m_pOwn ? m_pOwn->labels : kNoLabels;
}

std::string CLabeledValue::GetLabel(int value) const
{
    // The first match wins, so of two labels with one value the earlier names it; a value without
    // a label gives an empty string.
    for (const auto& [text, v] : GetLabels())
        if (v == value)
            return text;
    return {};
}

CLabeledValue::Own& CLabeledValue::MakeOwn()
{
    if (!m_pOwn)
        m_pOwn = std::make_unique<Own>();
    return *m_pOwn;
}

void CLabeledValue::Unshare()
{
    if (!m_pSharedLabels)
        return;
    // MakeOwn keeps any excluded values already in the Own block; only the labels are replaced by
    // the shared copy.
    MakeOwn().labels = *m_pSharedLabels;
    m_pSharedLabels = nullptr;
}

void CLabeledValue::SetLabel(std::string_view text, int value)
{
    Unshare();
    Labels& labels = MakeOwn().labels;
    // Same text: only its value changes, and it keeps its place in the order.
    for (auto& [existing, v] : labels) {
        if (existing == text) {
            v = value;
            return;
        }
    }
    labels.emplace_back(std::string(text), value);
}

std::optional<int> CLabeledValue::FindLabel(std::string_view text) const
{
    for (const auto& [existing, v] : GetLabels())
        if (existing == text)
            return v;
    return std::nullopt;
}

void CLabeledValue::MergeLabelsFrom(const CLabeledValue& other)
{
    if (&other == this)
        return;
    for (const auto& [text, v] : other.GetLabels())
        SetLabel(text, v);
    // Exclusions exist only in an Own block, so a value without one has none to merge.
    if (other.m_pOwn)
        for (int v : other.m_pOwn->excluded)
            Exclude(v);
}

void CLabeledValue::Exclude(int value)
{
    std::vector<int>& excluded = MakeOwn().excluded;
    // Keeps the list sorted and free of duplicates for IsExcluded's binary search: with {2, 5},
    // Exclude(3) gives {2, 3, 5} and Exclude(5) changes nothing.
    const auto at = std::lower_bound(excluded.begin(), excluded.end(), value);
    if (at == excluded.end() || *at != value)
        excluded.insert(at, value);
}
