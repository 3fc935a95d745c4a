#pragma once

// A number with inclusive bounds, a default and a correction rule that every stored
// value passes through.
class CRangeValue {
public:
    enum Mode {
        ModeDefault = 0,  // invalid values fall back to the default, else the lowest valid value
        ModeClamp = 1,    // invalid values are clamped into the bounds
        ModeKeep = 2,     // invalid values leave the current value
    };

    CRangeValue() = default;
    CRangeValue(int min, int max, int value, int def, int mode = ModeDefault)
        : m_nMode(mode), m_nValue(value), m_nMin(min), m_nMax(max), m_nDefault(def)
    {
    }
    virtual ~CRangeValue() = default;

    virtual bool IsValid(int v) const { return m_nMin <= v && v <= m_nMax; }
    virtual int Correct(int v) const;

    // Not virtual: the numeric nodes derive from this and from CNode, whose
    // GetValue/SetValue are the virtual ones callers use.
    int GetValue() const { return m_nValue; }
    int SetValue(int v) { return m_nValue = Correct(v); }
    void Reset() { m_nValue = m_nDefault; }

    void SetRange(int min, int max)
    {
        m_nMin = min;
        m_nMax = max;
    }

    int m_nMode = ModeDefault;
    int m_nValue = 0;
    int m_nMin = 0;
    int m_nMax = 255;
    int m_nDefault = 0;

private:
    int LowestValidFromMin() const;
    bool FindLowestValid(int& out) const;
};
