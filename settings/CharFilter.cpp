/*
 * Decides for each code point whether a filtered edit takes it. A non-empty allowed text takes
 * precedence over the class mask, and codes below 32 pass either way.
 */
#include "settings/CharFilter.h"

#include <cwctype>

namespace k7t {

CharFilter CharFilter::Allowing(std::string_view characters)
{
    CharFilter filter;
    filter.m_allowed.assign(characters);
    filter.m_mask = AnyClass;
    return filter;
}

CharFilter CharFilter::OfClasses(unsigned mask)
{
    CharFilter filter;
    filter.m_mask = mask;
    return filter;
}

CharFilter::Class CharFilter::ClassOf(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return Digit;
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return Letter;
    // Non-ASCII letters are classed with iswalpha, so the result depends on the current C locale.
    if (c >= 0x80 && c <= 0x10FFFF && std::iswalpha(static_cast<std::wint_t>(c)))
        return Letter;
    return Other;
}

bool CharFilter::Accepts(char32_t c) const
{
    if (c < 32)
        return true;
    // The allowed text holds single bytes, so any non-ASCII character is refused once it is set;
    // for example "é" fails against "0123456789".
    if (!m_allowed.empty())
        return c < 0x80 && m_allowed.find(static_cast<char>(c)) != std::string::npos;
    return (m_mask & ClassOf(c)) != 0;
}

}  // namespace k7t
