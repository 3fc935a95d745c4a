#pragma once

#include <array>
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

protected:
    // The whole image in maker-reserve mode, else all but the transceiver's own last
    // 256 bytes.
    k7t::FileResult SaveStaging(const std::string& path) override;
    void ShowInformationWindow() override;
    std::string TransceiverComment() const override;
};
