/*
 * Keeps the seven clone managers and a link to the open document in one place, so each manager can
 * find the others through it. Ownership passes in through the typed setters, and the owning
 * storage is the protected m_slots array, which GetSlot reads through the common manager base. A
 * typed pointer is also kept for each manager, and the typed getters return that without a cast.
 * The document is only linked: the caller keeps it alive while the template is in use.
 */
#pragma once

#include <array>
#include <memory>

#include "model/CCloneManagerObject.h"
#include "model/DocumentLink.h"

class CEepromImage;
class CEepromDataManager;
class CDefaultDataManager;
class CAdjustDataManager;
class CRadioDataManager;
class CModelManager;
class CCloneRsIoManager;
class CCloneFileIoManager;

// Eight slots: seven owned managers and the (unowned) document.
class CCloneManagerTemplate {
public:
    // Slot numbers start at 1, as GetSlot takes them, so there is no slot 0.
    enum Slot {
        SlotEepromData = 1,
        SlotDefaultData = 2,
        SlotAdjustData = 3,
        SlotRadioData = 4,
        SlotModel = 5,
        SlotCloneRsIo = 6,
        SlotCloneFileIo = 7,
    };
    // The length of m_slots; the document is not counted because it is never owned here.
    static constexpr int kManagerSlots = 7;

    CCloneManagerTemplate();
    virtual ~CCloneManagerTemplate();

    // The managers are held by unique_ptr, so the template can only be moved between owners by
    // hand, never copied.
    CCloneManagerTemplate(const CCloneManagerTemplate&) = delete;
    CCloneManagerTemplate& operator=(const CCloneManagerTemplate&) = delete;

    // Storing a manager hands it over; a slot's previous manager is deleted.
    void SetEepromDataManager(std::unique_ptr<CEepromDataManager> manager);
    void SetDefaultDataManager(std::unique_ptr<CDefaultDataManager> manager);
    void SetAdjustDataManager(std::unique_ptr<CAdjustDataManager> manager);
    void SetRadioDataManager(std::unique_ptr<CRadioDataManager> manager);
    void SetModelManager(std::unique_ptr<CModelManager> manager);
    void SetCloneRsIoManager(std::unique_ptr<CCloneRsIoManager> manager);
    void SetCloneFileIoManager(std::unique_ptr<CCloneFileIoManager> manager);
    // Stores the pointer as given, with no ownership change; null clears the link.
    void SetDocument(k7t::DocumentLink* document) { m_pDocument = document; }

    CEepromDataManager* GetEepromDataManager() const { return m_pEepromData; }
    // The image part of slot 1; null when the slot is empty.
    CEepromImage* GetImage() const;
    CDefaultDataManager* GetDefaultDataManager() const { return m_pDefaultData; }
    CAdjustDataManager* GetAdjustDataManager() const { return m_pAdjustData; }
    CRadioDataManager* GetRadioDataManager() const { return m_pRadioData; }
    CModelManager* GetModelManager() const { return m_pModel; }
    CCloneRsIoManager* GetCloneRsIoManager() const { return m_pCloneRsIo; }
    CCloneFileIoManager* GetCloneFileIoManager() const { return m_pCloneFileIo; }
    k7t::DocumentLink* GetDocument() const { return m_pDocument; }

    // The manager of slot 1..7 through its manager base; null for an empty slot.
    CCloneManagerObject* GetSlot(int slot) const;

protected:
    // Slots 1..7, deleted in slot order by the destructor.
    std::array<std::unique_ptr<CCloneManagerObject>, kManagerSlots> m_slots;

private:
    // Takes a manager through its base type for the given slot number.
    void Store(int slot, std::unique_ptr<CCloneManagerObject> manager);

    // Each typed pointer starts null and stays null until its setter is called, so every getter
    // can return null.
    CEepromDataManager* m_pEepromData = nullptr;
    CDefaultDataManager* m_pDefaultData = nullptr;
    CAdjustDataManager* m_pAdjustData = nullptr;
    CRadioDataManager* m_pRadioData = nullptr;
    CModelManager* m_pModel = nullptr;
    CCloneRsIoManager* m_pCloneRsIo = nullptr;
    CCloneFileIoManager* m_pCloneFileIo = nullptr;
    k7t::DocumentLink* m_pDocument = nullptr;
};
