#include "model/CLabeledValue.h"

bool CLabeledValue::IsValid(int v) const
{
    return CRangeValue::IsValid(v) && !IsExcluded(v);
}

std::string CLabeledValue::GetLabel(int value) const
{
    for (const auto& [text, v] : GetLabels())
        if (v == value)
            return text;
    return {};
}

void CLabeledValue::Unshare()
{
    if (!m_pSharedLabels)
        return;
    m_labels = *m_pSharedLabels;
    m_pSharedLabels = nullptr;
}

void CLabeledValue::ShareLabels(const Labels* shared)
{
    m_labels.clear();
    m_pSharedLabels = shared;
}

void CLabeledValue::SetLabel(std::string_view text, int value)
{
    Unshare();
    for (auto& [existing, v] : m_labels) {
        if (existing == text) {
            v = value;
            return;
        }
    }
    m_labels.emplace_back(std::string(text), value);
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
    for (int v : other.m_excluded)
        Exclude(v);
}

void CLabeledValue::Exclude(int value)
{
    const auto at = std::lower_bound(m_excluded.begin(), m_excluded.end(), value);
    if (at == m_excluded.end() || *at != value)
        m_excluded.insert(at, value);
}
