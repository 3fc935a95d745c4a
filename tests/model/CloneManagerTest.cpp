/*
 * Tests that check how the clone manager owns, wires and sequences its seven slot managers, and
 * how it handles the maker-reserve caution and node encode/decode. Each slot's manager is a Probe,
 * which logs to a shared Journal. A Probe notes whether its owner pointer was already set when
 * Initialize() ran, and which other slots had run before it. The tests then check Setup()'s
 * initialisation order, destruction order, the K7T-specific caution box against the generic one,
 * which operations ask the UI for a tree rebuild, and that a manager with no slots filled still
 * runs every call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CAdjustDataManager.h"
#include "model/CCloneManager.h"
#include "platform/UiServices.h"
#include "res/FactoryImages.h"
#include "res/Strings.h"
#include "model/K7TTestManagers.h"

namespace {

using k7t::test::K7TManagers;

// What every slot's manager saw when its Initialize() ran, and when it was destroyed.
struct Journal {
    // Slot numbers in the order Initialize() ran; a slot only appears here once its own
    // Initialize() has finished.
    std::vector<int> initialized;
    // Filled from the Probe destructor, which runs before the base manager's destructor, in the
    // order the clone manager releases its slots.
    std::vector<int> destroyed;
    bool Initialized(int slot) const
    {
        // Linear search; the list never holds more than seven entries in these tests.
        for (int s : initialized)
            if (s == slot)
                return true;
        return false;
    }
};

// Mixed into a manager of each slot kind.
template <class Base, int Slot>
class Probe : public Base {
public:
    explicit Probe(Journal& journal) : m_journal(journal) {}
    ~Probe() override { m_journal.destroyed.push_back(Slot); }
    // Checks run before this slot is logged, so a slot never counts itself among the lower or
    // higher slots.
    void Initialize() override
    {
        ownerWired = this->m_pCloneManager != nullptr;
        lowerSlotsReady = true;
        // For slot 1 this loop is empty, so it always reports its lower slots as ready.
        for (int s = 1; s < Slot; ++s)
            lowerSlotsReady = lowerSlotsReady && m_journal.Initialized(s);
        for (int s = Slot + 1; s <= 7; ++s)
            higherSlotsInitialized = higherSlotsInitialized || m_journal.Initialized(s);
        // Only slot 5 probes further: it checks that slot 1's image, at 0x1000 bytes, and the slot
        // 6 object are both reachable through the owner before slot 6 is initialised.
        if (Slot == 5 && this->m_pCloneManager) {
            // The model manager may already use the image of slot 1.
            CEepromImage* image = this->m_pCloneManager->GetImage();
            imageReachable = image && image->GetSize() == 0x1000;
            CCloneManagerObject* rsIo = this->m_pCloneManager->GetSlot(6);
            slot6Present = rsIo != nullptr;
        }
        m_journal.initialized.push_back(Slot);
    }

    bool ownerWired = false;
    bool lowerSlotsReady = false;
    bool higherSlotsInitialized = false;
    bool imageReachable = false;
    bool slot6Present = false;

private:
    Journal& m_journal;
};

TEST(CloneManager, WiringInitialisesSlotsInOrderAndDestructionFollowsIt)
{
    Journal journal;
    Probe<CModelManager, 5>* model = nullptr;
    {
        CK7TCloneManager clone;
        auto eeprom = std::make_unique<Probe<CK7TEepromDataManager, 1>>(journal);
        auto defaults = std::make_unique<Probe<CDefaultDataManager, 2>>(journal);
        auto adjust = std::make_unique<Probe<CAdjustDataManager, 3>>(journal);
        auto radio = std::make_unique<Probe<CRadioDataManager, 4>>(journal);
        auto modelManager = std::make_unique<Probe<CModelManager, 5>>(journal);
        auto rsIo = std::make_unique<Probe<CCloneRsIoManager, 6>>(journal);
        auto fileIo = std::make_unique<Probe<CCloneFileIoManager, 7>>(journal);
        // Raw pointers are taken before the moves, because std::move empties each unique_ptr and
        // ownership passes to the clone manager.
        model = modelManager.get();
        auto* fileIoProbe = fileIo.get();
        // Stored out of order: the slot, not the order of storing, decides.
        clone.SetCloneFileIoManager(std::move(fileIo));
        clone.SetModelManager(std::move(modelManager));
        clone.SetEepromDataManager(std::move(eeprom));
        clone.SetCloneRsIoManager(std::move(rsIo));
        clone.SetRadioDataManager(std::move(radio));
        clone.SetAdjustDataManager(std::move(adjust));
        clone.SetDefaultDataManager(std::move(defaults));
        // Setup() is what sets each owner pointer and calls Initialize(); the setters only store.
        clone.Setup();

        EXPECT_EQ(journal.initialized, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_TRUE(model->ownerWired);
        EXPECT_TRUE(model->lowerSlotsReady);
        EXPECT_TRUE(model->imageReachable);
        EXPECT_TRUE(model->slot6Present);             // stored, but ...
        EXPECT_FALSE(model->higherSlotsInitialized);  // ... not yet initialised
        // Slot 7 runs last, so it must see all six lower slots already initialised.
        EXPECT_TRUE(fileIoProbe->lowerSlotsReady);
        // The clone manager owns the managers, so none is destroyed while it is alive.
        EXPECT_TRUE(journal.destroyed.empty());
    }
    // Leaving the scope destroys the clone manager, and its slots go with it in slot order 1 to 7,
    // not the order they were stored in.
    EXPECT_EQ(journal.destroyed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(CloneManager, CreateManagerWiresAndInitialises)
{
    Journal journal;
    CCloneManager clone;
    // CreateManager forwards the journal to the Probe constructor, then sets the owner pointer
    // before it calls Initialize(), which is why ownerWired reads true.
    auto manager = clone.CreateManager<Probe<CAdjustDataManager, 3>>(journal);
    EXPECT_EQ(manager->m_pCloneManager, &clone);
    EXPECT_TRUE(manager->ownerWired);
    EXPECT_EQ(journal.initialized, std::vector<int>{3});
}

class MakerReserve : public testing::Test {
protected:
    K7TManagers m;
    // The caution text the K7T box must show; each test gets a fresh fixture, so the UI's box log
    // starts empty.
    const std::string caution = k7t::LoadString(k7t::IDS_MAKER_RESERVE_CAUTION);
};

TEST_F(MakerReserve, AnsweredOkSwitchesTheModeOn)
{
    // The fake UI returns the queued answer for the next box and records each box's text and style
    // in boxes.
    m.ui.QueueAnswer(k7t::answer::Ok);
    // The K7T box is always OK/Cancel with the exclamation icon, whatever is asked for.
    EXPECT_EQ(m.clone.ConfirmMakerReserve(k7t::mb::YesNo), k7t::answer::Ok);
    ASSERT_EQ(m.ui.boxes.size(), 1u);
    EXPECT_EQ(m.ui.boxes[0].text, caution);
    EXPECT_EQ(m.ui.boxes[0].style, k7t::mb::OkCancel | k7t::mb::IconExclamation);
    EXPECT_TRUE(m.model->IsMakerReserve());

    // Once on, the caution is not shown again and the answer is Cancel (2).
    EXPECT_EQ(m.clone.ConfirmMakerReserve(k7t::mb::OkCancel), 2);
    EXPECT_EQ(m.ui.boxes.size(), 1u);
    EXPECT_TRUE(m.model->IsMakerReserve());
}

TEST_F(MakerReserve, AnsweredCancelLeavesTheModeOff)
{
    m.ui.QueueAnswer(k7t::answer::Cancel);
    EXPECT_EQ(m.clone.ConfirmMakerReserve(k7t::mb::OkCancel), k7t::answer::Cancel);
    EXPECT_FALSE(m.model->IsMakerReserve());

    // Asked again, the caution shows again.
    m.ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(m.clone.ConfirmMakerReserve(k7t::mb::OkCancel), k7t::answer::Ok);
    EXPECT_EQ(m.ui.boxes.size(), 2u);
    EXPECT_TRUE(m.model->IsMakerReserve());
}

TEST_F(MakerReserve, GenericManagerUsesTheStyleGivenAndTakesYes)
{
    m.ui.QueueAnswer(k7t::answer::Yes);
    // The qualified name skips the K7T override and calls the base version directly, which passes
    // the caller's style through and accepts Yes as consent.
    EXPECT_EQ(m.clone.CCloneManager::ConfirmMakerReserve(k7t::mb::YesNo), k7t::answer::Yes);
    ASSERT_EQ(m.ui.boxes.size(), 1u);
    EXPECT_EQ(m.ui.boxes[0].style, k7t::mb::YesNo);
    EXPECT_TRUE(m.model->IsMakerReserve());
}

TEST(CloneManager, DecodeRequestsATreeRebuildButLoadingDefaultsDoesNot)
{
    K7TManagers m;
    // Variant 2 selects which factory table LoadDefaultData copies into the image before it
    // decodes.
    m.model->SetVariant(2, false);
    m.clone.LoadDefaultData();
    EXPECT_EQ(m.radio->decodes, 1);
    EXPECT_EQ(m.radio->variantByteAtDecode, 2);
    for (std::uint32_t a = 0; a < 0x1000; ++a)
        ASSERT_EQ(m.image->GetByte(a), k7t::FactoryImage(2)[a]) << a;  // whole image
    // Loading defaults decodes once but asks for no rebuild; only DecodeNodes does, and
    // EncodeNodes never does.
    EXPECT_EQ(m.ui.rebuilds, 0);

    m.clone.DecodeNodes();
    EXPECT_EQ(m.radio->decodes, 2);
    EXPECT_EQ(m.ui.rebuilds, 1);

    m.clone.EncodeNodes();
    EXPECT_EQ(m.radio->encodes, 1);
    EXPECT_EQ(m.ui.rebuilds, 1);
}

TEST(CloneManager, EmptySlotsAreHarmless)
{
    CK7TCloneManager clone;
    k7t::test::FakeUi ui;
    // No slot is filled, yet the UI is still needed because ConfirmMakerReserve shows its box even
    // with no model manager to switch.
    clone.SetUi(&ui);
    clone.Setup();
    clone.LoadDefaultData();
    clone.EncodeNodes();
    clone.DecodeNodes();
    EXPECT_EQ(clone.GetImage(), nullptr);
    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(clone.ConfirmMakerReserve(k7t::mb::OkCancel), k7t::answer::Ok);  // nothing to switch on
}

}  // namespace
