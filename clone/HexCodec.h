#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace k7t {

// The hexadecimal text of the clone data file and of the cable's data frames. Both write
// upper-case digits; the file accepts lower-case digits on reading, the protocol does not
// (its receiver counts them as 0, so the checksum catches them).
enum class HexLetters { UpperOnly, AnyCase };

// Value of one digit; -1 for anything that is no digit under `letters`.
constexpr int HexDigitValue(char c, HexLetters letters)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (letters == HexLetters::AnyCase && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
// Value of digits that have been checked already (at most eight).
std::uint32_t HexField(std::string_view digits, HexLetters letters);
// `value` as exactly `digits` upper-case digits, high digit first.
void AppendHex(std::string& out, std::uint32_t value, int digits);

}  // namespace k7t
