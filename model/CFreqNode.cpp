#include "model/CFreqNode.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number at the start of `text` ([sign] digits [. digits] [exponent]), after
// the blanks that "%lf" skips. "%lf" alone would also read hexadecimal numbers, "inf"
// and "nan", which are no frequencies.
std::string DecimalNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at)
            ++digits;
    if (digits == 0)
        return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    return std::string(text.substr(start, at - start));
}

}  // namespace

CFreqNode::CFreqNode()
{
    SetName(k7t::StaticName<"NumNode">());
    SetRange(100000000, 999000000);
    m_nValue = 0;
    m_nDefault = 0;
}

int CFreqNode::ParseFrequency(std::string_view text)
{
    // Only the first 15 characters count; leading blanks are skipped within them.
    const std::string taken = DecimalNumber(text.substr(0, 15));

    double mhz = 0.0;
    if (taken.empty() || std::sscanf(taken.c_str(), "%lf", &mhz) != 1)
        mhz = 0.0;
    mhz += 0.0000005;  // half a hertz, so that 156.80625 is not read as ...249.9999
    if (std::isnan(mhz) || mhz < 0.0)
        mhz = 0.0;
    if (mhz > 2000.0)
        mhz = 2000.0;

    const double whole = std::floor(mhz);
    const auto belowOneMhz = static_cast<long long>((mhz - whole) * 1000000.0);
    return static_cast<int>(static_cast<long long>(whole) * 1000000 + belowOneMhz);
}

std::string CFreqNode::FormatFrequency(int hertz)
{
    char text[32];
    const long value = hertz;
    std::snprintf(text, sizeof text, "%ld.%05ld", value / 1000000, std::labs(value % 1000000) / 10);
    return text;
}

CNode* CFreqNode::SetText(std::string_view text)
{
    CRangeValue::SetValue(RoundToStep(ParseFrequency(text)));
    SetModified(true);
    return this;
}

CK7TFreqNode::CK7TFreqNode()
{
    SetName(k7t::StaticName<"K7TFreqNode">());
    SetRange(100000000, 199990000);
    m_nValue = 100000000;
    m_nDefault = 100000000;
}

int CK7TFreqNode::RoundToStep(int hertz) const
{
    // Down to the synthesizer's 6.25 kHz raster.
    while (hertz > 0 && hertz % kStepHz != 0)
        hertz = (hertz - 1) / 250 * 250;
    return hertz;
}
