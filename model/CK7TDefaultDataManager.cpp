/*
 * Copies a variant's factory table into the start of the EEPROM image.
 */
#include "model/CK7TDefaultDataManager.h"

#include "model/CCloneManager.h"
#include "model/CEepromDataManager.h"
#include "model/CModelManager.h"
#include "res/FactoryImages.h"

int CK7TDefaultDataManager::LoadDefaults(int v, bool whole)
{
    if (!m_pCloneManager)
        return 0;
    if (v < 0) {
        const CModelManager* model = m_pCloneManager->GetModelManager();
        if (!model)
            return 0;
        v = model->GetVariant();
    }
    const std::uint8_t* table = k7t::FactoryImage(v);
    CEepromImage* image = m_pCloneManager->GetImage();
    // A whole load copies 4096 bytes, otherwise 3840 (0xF00), leaving 0xF00-0xFFF as they were.
    const std::uint32_t length = whole ? CK7TEepromDataManager::kImageSize : CK7TEepromDataManager::kUserAreaSize;
    // The size is checked here so that a short image returns 0 instead of WriteBytes doing nothing
    // silently.
    if (!table || !image || image->GetSize() < length)
        return 0;
    image->WriteBytes(0, table, length);
    return 1;
}
