#pragma once

#include "model/CCloneManagerObject.h"
#include "model/CEepromImage.h"

// Slot 1: the image itself, as a manager.
class CEepromDataManager : public CEepromImage, public CCloneManagerObject {
public:
    CEepromDataManager() : CEepromImage(0x10000) {}
};

class CK7TEepromDataManager : public CEepromDataManager {
public:
    static constexpr std::uint32_t kImageSize = 0x1000;
    // 0x000-0xEFF may be replaced by a partial default load; 0xF00-0xFFF only by a
    // whole-image one.
    static constexpr std::uint32_t kUserAreaSize = 0xF00;

    CK7TEepromDataManager() { Resize(kImageSize); }
};
