#pragma once

#include "model/CCloneManagerObject.h"

// Slot 7: reads and writes clone data files.
class CCloneFileIoManager : public CCloneManagerObject {
};
