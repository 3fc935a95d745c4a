#pragma once

#include "model/CAdjustDataManager.h"

// Sets the derived and fixed bytes that the transceiver expects, just before a write.
class CK7TAdjustDataManager : public CAdjustDataManager {
public:
    // Returns 1; does nothing without an image.
    int Adjust() override;
};
