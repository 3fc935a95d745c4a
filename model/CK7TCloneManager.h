/*
 * The clone manager for this radio, with four generic steps overridden; Setup() runs Wire().
 */
#pragma once

#include "model/CCloneManager.h"

class CK7TCloneManager : public CCloneManager {
public:
    void LoadDefaultData() override;
    void EncodeNodes() override;
    void DecodeNodes() override;
    int ConfirmMakerReserve(unsigned style) override;

    void Setup() { Wire(); }
};
