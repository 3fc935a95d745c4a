/*
 * Owns the slot managers in a fixed array, indexed by slot number minus one. Each typed setter
 * keeps a raw pointer for typed access and then hands ownership to the array. GetSlot gives the
 * untyped view that Wire walks. GetImage returns the eeprom data manager itself, which is a
 * CEepromImage.
 */
#include "model/CCloneManagerTemplate.h"

#include "model/CAdjustDataManager.h"
#include "model/CDefaultDataManager.h"
#include "model/CEepromDataManager.h"
#include "model/CModelManager.h"
#include "model/CRadioDataManager.h"

CCloneManagerTemplate::CCloneManagerTemplate() = default;

// Members would destroy the array's elements last to first, so they are reset explicitly here.
CCloneManagerTemplate::~CCloneManagerTemplate()
{
    // Slot order, 1 to 7; the document in slot 8 is not ours.
    for (auto& slot : m_slots)
        slot.reset();
}

void CCloneManagerTemplate::Store(int slot, std::unique_ptr<CCloneManagerObject> manager)
{
    // The slot must lie from 1 to kManagerSlots. Replacing a slot destroys the manager stored
    // there before.
    m_slots[static_cast<std::size_t>(slot - 1)] = std::move(manager);
}

void CCloneManagerTemplate::SetEepromDataManager(std::unique_ptr<CEepromDataManager> manager)
{
    // The pointer is taken before the move, because the unique_ptr is empty afterwards.
    m_pEepromData = manager.get();
    Store(SlotEepromData, std::move(manager));
}

void CCloneManagerTemplate::SetDefaultDataManager(std::unique_ptr<CDefaultDataManager> manager)
{
    m_pDefaultData = manager.get();
    Store(SlotDefaultData, std::move(manager));
}

void CCloneManagerTemplate::SetAdjustDataManager(std::unique_ptr<CAdjustDataManager> manager)
{
    m_pAdjustData = manager.get();
    Store(SlotAdjustData, std::move(manager));
}

void CCloneManagerTemplate::SetRadioDataManager(std::unique_ptr<CRadioDataManager> manager)
{
    m_pRadioData = manager.get();
    Store(SlotRadioData, std::move(manager));
}

void CCloneManagerTemplate::SetModelManager(std::unique_ptr<CModelManager> manager)
{
    m_pModel = manager.get();
    Store(SlotModel, std::move(manager));
}

CEepromImage* CCloneManagerTemplate::GetImage() const
{
    return m_pEepromData;  // null slot, null image
}

CCloneManagerObject* CCloneManagerTemplate::GetSlot(int slot) const
{
    // Slot 0 and any slot above kManagerSlots return null rather than indexing past the array.
    if (slot < 1 || slot > kManagerSlots)
        return nullptr;
    return m_slots[static_cast<std::size_t>(slot - 1)].get();
}
