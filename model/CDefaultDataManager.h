#pragma once

#include "model/CCloneManagerObject.h"

// Slot 2: copies a variant's factory image into the EEPROM image.
class CDefaultDataManager : public CCloneManagerObject {
public:
    // v < 0 means the current variant; `whole` false keeps the image's last 256 bytes.
    virtual int LoadDefaults(int /*v*/, bool /*whole*/) { return 1; }
};
