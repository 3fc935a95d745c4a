/*
 * Chooses a replacement for out-of-bounds or rejected values according to the correction mode. The
 * scan for the lowest valid value calls the virtual IsValid, so a subclass's own rule decides
 * which value is chosen.
 */
#include "model/CRangeValue.h"

bool CRangeValue::FindLowestValid(int& out) const
{
    if (m_nMin > m_nMax)
        return false;
    // Widened so that a bound of INT_MAX does not overflow the loop.
    for (long long v = m_nMin; v <= m_nMax; ++v) {
        if (IsValid(static_cast<int>(v))) {
            out = static_cast<int>(v);
            return true;
        }
    }
    return false;
}

int CRangeValue::LowestValidFromMin() const
{
    int v = m_nMin;
    return FindLowestValid(v) ? v : m_nMin;
}

int CRangeValue::Correct(int v) const
{
    if (IsValid(v))
        return v;
    switch (m_nMode) {
    case ModeClamp: {
        const int clamped = v < m_nMin ? m_nMin : (v > m_nMax ? m_nMax : v);
        if (IsValid(clamped))
            return clamped;
        int lowest = clamped;
        // A bound a subclass rejects falls back to the scan from the minimum: with min 0 and max
        // 10, where 10 is rejected, 15 clamps to 10 and then becomes the lowest valid value
        // counted from 0.
        return FindLowestValid(lowest) ? lowest : clamped;
    }
    case ModeKeep:
        return m_nValue;
    default:
        if (IsValid(m_nDefault))
            return m_nDefault;
        return LowestValidFromMin();
    }
}
