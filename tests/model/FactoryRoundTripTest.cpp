// The factory images through the real node tree: every byte a node covers must read into
// its node without correction or character conversion, so that encoding the fresh tree
// gives the factory image back.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/CEepromDataManager.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"
#include "res/FactoryImages.h"

namespace {

// Fixture giving each test a fresh K7T clone manager that owns all four managers, with raw
// pointers kept to the image, radio data and model managers so a test can reach them after
// ownership has moved into the clone manager.
class FactoryRoundTrip : public testing::TestWithParam<int> {
protected:
    FactoryRoundTrip()
    {
        auto eeprom = std::make_unique<CK7TEepromDataManager>();
        auto radioData = std::make_unique<CK7TRadioDataManager>();
        auto modelManager = std::make_unique<CK7TModelManager>();
        // The pointers are taken before the std::move calls below, which leave the unique_ptrs
        // empty; they stay usable only as long as clone owns the managers.
        image = eeprom.get();
        radio = radioData.get();
        model = modelManager.get();
        clone.SetEepromDataManager(std::move(eeprom));
        clone.SetDefaultDataManager(std::make_unique<CK7TDefaultDataManager>());
        clone.SetRadioDataManager(std::move(radioData));
        clone.SetModelManager(std::move(modelManager));
        // Setup runs only after every manager has been handed over.
        clone.Setup();
    }

    CK7TCloneManager clone;
    CK7TEepromDataManager* image = nullptr;
    CK7TRadioDataManager* radio = nullptr;
    CK7TModelManager* model = nullptr;
};

TEST_P(FactoryRoundTrip, EncodingTheDecodedTreeGivesTheImageBack)
{
    const int variant = GetParam();
    const std::uint8_t* table = k7t::FactoryImage(variant);
    // The variant is chosen before LoadDefaultData, so the factory data loaded and decoded is that
    // variant's; the test then checks the load kept it.
    model->SetVariant(variant, false);
    clone.LoadDefaultData();
    EXPECT_EQ(model->GetVariant(), variant);

    // Encoding writes the freshly decoded tree back into the image, which is then compared byte by
    // byte over addresses 0 to 0xFFF against the factory table.
    clone.EncodeNodes();
    for (std::uint32_t a = 0; a < 0x1000; ++a) {
        if (a == 0x405) {
            // The factory leaves the ATIS check byte 0; the encoder computes 0xFF for the
            // all-zero code.
            EXPECT_EQ(image->GetByte(a), 0xFF);
            continue;
        }
        // The failure message names the address in hex, so a mismatch points straight at the byte.
        EXPECT_EQ(image->GetByte(a), table[a]) << "address 0x" << std::hex << a;
    }
}

TEST_P(FactoryRoundTrip, FreshTreeMatchesTheDocumentedStartValues)
{
    model->SetVariant(GetParam(), false);
    clone.LoadDefaultData();
    CNode* root = radio->GetRoot();
    struct Case {
        std::vector<std::string_view> path;
        int value;
    };
    const Case cases[] = {
        {{"COMMON", "EXPERT", "PSave-StartTimer1"}, 50},
        {{"COMMON", "EXPERT", "PSave-StartTimer2"}, 60},
        {{"MakerReserved", "PSave-OnTimer1"}, 50},
        {{"MakerReserved", "PSave-OffTimer1"}, 12},
        {{"MakerReserved", "PSave-OnTimer2"}, 100},
        {{"MakerReserved", "DualWatchTimer"}, 60},
        {{"MakerReserved", "AutoScanStartTimer"}, 30},
        {{"MakerReserved", "TOTTimer"}, 300},
        {{"MakerReserved", "RMuteDelay"}, 25},
        {{"CH", "USA", "PRIOCH"}, 32},
        {{"WXCH", "CH9", "ATR"}, 0},
        {{"COMMON", "NORMAL", "ScanFunction"}, 0},
    };
    // Walks each path one child at a time; a missing name leaves node null for the rest of the
    // walk, and the assertion then reports the path's last name.
    for (const Case& c : cases) {
        const CNode* node = root;
        for (std::string_view name : c.path)
            node = node ? node->GetChild(name) : nullptr;
        ASSERT_NE(node, nullptr) << c.path.back();
        EXPECT_EQ(node->GetValue(), c.value) << c.path.back();
    }
    // The clone comment keeps its padding to sixteen characters, so trimming on decode would fail
    // here.
    EXPECT_EQ(root->GetPath({"COMMON", "NORMAL", "CloneComment"})->GetText(), "REV1.1          ");
}

// Every test of the fixture runs once for each of the four destination variants.
INSTANTIATE_TEST_SUITE_P(AllDestinations, FactoryRoundTrip, testing::Values(0, 1, 2, 3));

}  // namespace
