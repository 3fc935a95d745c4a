#pragma once

#include "model/CCloneManagerObject.h"

// Slot 6: the clone commands over the cable.
class CCloneRsIoManager : public CCloneManagerObject {
};
