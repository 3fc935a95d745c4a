#pragma once

#include <cstdint>

namespace k7t {

// Bytes in one factory image: a whole EEPROM image.
inline constexpr int kFactoryImageSize = 4096;

// The factory image of destination variant 0 "USA", 1 "UK", 2 "FRANCE" or 3 "HOLLAND"
// (kFactoryImageSize bytes); nullptr for a variant without factory data.
const std::uint8_t* FactoryImage(int variant);

}  // namespace k7t
