/*
 * Writes a value as fixed-width upper-case hex, high digit first; bits above the width are
 * dropped, so 0x123 in two digits gives "23".
 */
#include "clone/HexCodec.h"

namespace k7t {

namespace {
constexpr char kUpperDigits[] = "0123456789ABCDEF";
}

void AppendHex(std::string& out, std::uint32_t value, int digits)
{
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kUpperDigits[(value >> shift) & 0xF];
}

}  // namespace k7t
