#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace k7t::test {

// The clone data line of the 16 bytes at `address` ("AAAA10" and 32 digits), as a
// transceiver sends them and the staging file records them.
std::string DataLineOf(const std::uint8_t* memory, std::size_t address);

template <class Memory>
std::string DataLineOf(const Memory& memory, std::size_t address)
{
    return DataLineOf(memory.data(), address);
}

}  // namespace k7t::test
