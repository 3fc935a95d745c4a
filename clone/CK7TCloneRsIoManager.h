#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "clone/CCloneRsIoManager.h"

class CK7TCloneInfo;

// The OZ-K7T's clone commands: its information record with destination and detection
// flags, the part of the image a write sends, and the information window.
class CK7TCloneRsIoManager : public CCloneRsIoManager {
public:
    // Detection flags of the information block's byte 17, in the order the information
    // window lists them.
    struct DetectionFlag {
        std::string_view name;
        int bit;
        std::string_view line;
    };
    static constexpr std::array<DetectionFlag, 3> kDetectionFlags = {{
        {"DETWET", 1, "\n  ! ! !  It has been WET  ! ! !"},
        {"DETHIVOLT", 0, "\n  ! ! !  It has been supplied over volt  ! ! !"},
        {"DETOPUNIT", 2, "\n ( Option unit SX-41 #02 or \n               SX-507 included. )"},
    }};

    CK7TCloneRsIoManager();

    CK7TCloneInfo* GetK7TTransceiverInfo() const;
    // Whether the last information reported the named flag; false for unknown names.
    bool IsDetected(std::string_view flagName) const;
    // The two fields of the information window.
    std::string InformationModel() const;
    std::string InformationComment() const;

    // Bits the transceiver changes by itself, which a read-back after a write does not
    // hold against it: its running state, which the adjustment resets on every write.
    struct OwnBits {
        std::uint32_t address;
        std::uint8_t bits;
    };
    static constexpr std::array<OwnBits, 7> kTransceiverOwnBits = {{
        {0x3B5, 0xFF},
        {0x3B7, 0xFF},
        {0x3B8, 0x0B},  // bits 0, 1 and 3
        {0x3BB, 0xFF},
        {0x3BC, 0xFF},
        {0x3BD, 0xFF},  // the memory channel it is on
        {0x3BF, 0x20},  // bit 5
    }};

protected:
    // The whole image in maker-reserve mode, else all but the transceiver's own last
    // 256 bytes.
    k7t::FileResult SaveStaging(const std::string& path) override;
    const k7t::AddressRange* WriteRanges() const override;
    std::uint8_t VerifyIgnoredBits(std::uint32_t address) const override;
    // The lists', the settings' and the bytes' differences, as a compare of the two
    // images shows them.
    std::vector<k7t::Difference> DescribeDifferences(const CEepromImage& written,
                                                     const CEepromImage& read) const override;
    // The variant of the image's destination byte.
    std::string DestinationOf(const CEepromImage& image) const override;
    int TransceiverDestination() const override;
    void ShowInformationWindow() override;
    std::string TransceiverComment() const override;
};
