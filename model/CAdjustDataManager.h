#pragma once

#include "model/CCloneManagerObject.h"

// Slot 3: derived and fixed bytes the transceiver expects, set just before a write.
class CAdjustDataManager : public CCloneManagerObject {
public:
    virtual int Adjust() { return 1; }
};
