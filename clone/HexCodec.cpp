#include "clone/HexCodec.h"

namespace k7t {

namespace {
constexpr char kUpperDigits[] = "0123456789ABCDEF";
}

std::uint32_t HexField(std::string_view digits, HexLetters letters)
{
    std::uint32_t value = 0;
    for (char c : digits)
        value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(c, letters));
    return value;
}

void AppendHex(std::string& out, std::uint32_t value, int digits)
{
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kUpperDigits[(value >> shift) & 0xF];
}

}  // namespace k7t
