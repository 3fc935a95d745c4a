#pragma once

#include "model/CDefaultDataManager.h"

// Copies the factory image of a destination variant into the EEPROM image.
class CK7TDefaultDataManager : public CDefaultDataManager {
public:
    // v < 0 takes the model manager's current variant. Variants without factory data
    // (and a clone manager without a 4096-byte image) load nothing and return 0. `whole` copies all
    // 4096 bytes; otherwise 0xF00-0xFFF, the transceiver's own area, keep their contents.
    int LoadDefaults(int v, bool whole) override;
};
