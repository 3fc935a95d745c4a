#pragma once

#include <string>
#include <string_view>

namespace k7t {

// Which typed characters a filtered edit takes: those of an allowed text, or, when that
// is empty, those whose class is in a mask. Editing and control keys (codes below 32)
// always pass.
class CharFilter {
public:
    enum Class : unsigned {
        Digit = 0x1,
        Letter = 0x2,
        Other = 0x4,  // any other printable character
        AnyClass = 0xFFFF,
    };

    CharFilter() = default;
    // Only these (ASCII) characters.
    static CharFilter Allowing(std::string_view characters);
    // Only characters of these classes.
    static CharFilter OfClasses(unsigned mask);

    bool Accepts(char32_t c) const;
    static Class ClassOf(char32_t c);

private:
    std::string m_allowed;
    unsigned m_mask = AnyClass;
};

}  // namespace k7t
