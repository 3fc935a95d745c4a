#pragma once

// A clone manager with the K7T image, default data and model managers, a radio data
// manager that only records what it is asked, a scripted interface and a document stand-in.

#include <cstdint>

#include "model/CEepromDataManager.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CRadioDataManager.h"
#include "model/DocumentLink.h"
#include "support/FakeUi.h"

namespace k7t::test {

class FakeDocument : public DocumentLink {
public:
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool flag) override { modified = flag; }
    void UpdateAllViews() override { ++viewUpdates; }

    bool modified = false;
    int viewUpdates = 0;
};

// Records decodes and encodes, and what the image's variant byte was at the last decode.
class RecordingRadioDataManager : public CRadioDataManager {
public:
    int Encode(CNode*, CEepromImage&) override
    {
        ++encodes;
        return 1;
    }
    int Decode(CNode*, const CEepromImage& image) override
    {
        ++decodes;
        variantByteAtDecode = image.GetByte(0x3F9);
        return 1;
    }

    int encodes = 0;
    int decodes = 0;
    int variantByteAtDecode = -1;
};

struct K7TManagers {
    K7TManagers()
    {
        auto eeprom = std::make_unique<CK7TEepromDataManager>();
        auto defaults = std::make_unique<CK7TDefaultDataManager>();
        auto radioData = std::make_unique<RecordingRadioDataManager>();
        auto modelManager = std::make_unique<CK7TModelManager>();
        image = eeprom.get();
        radio = radioData.get();
        model = modelManager.get();
        defaultData = defaults.get();
        clone.SetEepromDataManager(std::move(eeprom));
        clone.SetDefaultDataManager(std::move(defaults));
        clone.SetRadioDataManager(std::move(radioData));
        clone.SetModelManager(std::move(modelManager));
        clone.SetDocument(&document);
        clone.SetUi(&ui);
        clone.Setup();
    }

    FakeUi ui;
    FakeDocument document;
    CK7TCloneManager clone;
    CK7TEepromDataManager* image = nullptr;
    CK7TDefaultDataManager* defaultData = nullptr;
    RecordingRadioDataManager* radio = nullptr;
    CK7TModelManager* model = nullptr;
};

}  // namespace k7t::test
