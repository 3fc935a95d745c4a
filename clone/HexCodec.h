#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace k7t {

// The hexadecimal text of the clone data file and of the cable's data frames. Both write
// upper-case digits; the file accepts lower-case digits on reading, the protocol does not
// (its receiver counts them as 0, so the checksum catches them).
enum class HexLetters { UpperOnly, AnyCase };

namespace detail {
// Digit values by character, -1 for the rest: a digit costs one look-up wherever hex text
// is read (a whole clone file is 8,000 of them).
constexpr std::array<std::int8_t, 256> DigitValues(HexLetters letters)
{
    std::array<std::int8_t, 256> values{};
    for (int c = 0; c < 256; ++c) {
        int value = -1;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        else if (letters == HexLetters::AnyCase && c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(value);
    }
    return values;
}
inline constexpr std::array<std::int8_t, 256> kUpperOnlyValues = DigitValues(HexLetters::UpperOnly);
inline constexpr std::array<std::int8_t, 256> kAnyCaseValues = DigitValues(HexLetters::AnyCase);
}  // namespace detail

// Value of one digit; -1 for anything that is no digit under `letters`.
constexpr int HexDigitValue(char c, HexLetters letters)
{
    const auto& values = letters == HexLetters::AnyCase ? detail::kAnyCaseValues : detail::kUpperOnlyValues;
    return values[static_cast<unsigned char>(c)];
}
// Value of digits that have been checked already (at most eight).
constexpr std::uint32_t HexField(std::string_view digits, HexLetters letters)
{
    std::uint32_t value = 0;
    for (char c : digits)
        value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(c, letters));
    return value;
}
// `value` as exactly `digits` upper-case digits, high digit first.
void AppendHex(std::string& out, std::uint32_t value, int digits);

}  // namespace k7t
