#pragma once

#include <cstdint>

#include "model/CCloneInfo.h"

// The OZ-K7T identity record. Its 18-byte information block holds the 16-character
// clone comment, the destination code (byte 16) and the detection flags (byte 17).
class CK7TCloneInfo : public CCloneInfo {
public:
    static constexpr int kBlockLength = 18;
    static constexpr int kDestinationByte = 16;
    static constexpr int kDetectByte = 17;

    int BlockLength() const override { return kBlockLength; }
    // Takes destination and detection flags from the block; the destination becomes
    // the record's value through the variant correction (unknown codes give variant 0).
    void UpdateFromBlock() override;

    std::uint8_t m_byDestination = 0;
    std::uint8_t m_byDetect = 0;
};
