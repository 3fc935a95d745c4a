/*
 * Turns sixteen bytes of memory into one hex text line: a four-digit address, the fixed "10", then
 * two uppercase digits for each byte.
 */
#include "support/DataLines.h"

#include <cstdio>

namespace k7t::test {

std::string DataLineOf(const std::uint8_t* memory, std::size_t address)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X10", static_cast<unsigned>(address));
    std::string line = text;
    for (std::size_t i = 0; i < 16; ++i) {
        std::snprintf(text, sizeof text, "%02X", memory[address + i]);
        line += text;
    }
    return line;
}

}  // namespace k7t::test
