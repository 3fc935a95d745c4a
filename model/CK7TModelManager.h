#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "model/CModelManager.h"

class CK7TCloneInfo;

// The OZ-K7T's identity and destination variants.
class CK7TModelManager : public CModelManager {
public:
    static constexpr int kModelCode = 0x2320;
    static constexpr int kRevision = 1;
    static constexpr int kCommentMax = 16;
    // Destination variants by index; only the first four have factory data.
    static constexpr std::array<std::string_view, 5> kVariantLabels = {"USA", "UK", "FRANCE", "HOLLAND", "JAPAN"};

    // A record of this model with its variant labels: variant 0, empty block. The
    // program's own record and the transceiver's start from it.
    static std::unique_ptr<CK7TCloneInfo> NewInfo();

    void Initialize() override;

    // The record as the model's own type (null before Initialize()).
    CK7TCloneInfo* GetK7TInfo() const;
};
