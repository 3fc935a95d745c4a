/*
 * Ties the slot managers together and routes shared work through them. Wire gives each manager in
 * a slot this owner and initialises it in slot order. Loading defaults runs the defaults manager,
 * then decodes the image into the node tree. Encoding writes the nodes back into the image. The
 * maker-reserve prompt and the view refresh go through the attached services, and a fallback
 * answers when none is attached.
 */
#include "model/CCloneManager.h"

#include "model/CDefaultDataManager.h"
#include "model/CEepromDataManager.h"
#include "model/CModelManager.h"
#include "model/CRadioDataManager.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

CCloneManager::~CCloneManager() = default;

void CCloneManager::Wire()
{
    // A manager's Initialize() may use the managers of lower slots, already initialised.
    for (int slot = 1; slot <= kManagerSlots; ++slot) {
        if (CCloneManagerObject* manager = GetSlot(slot)) {
            manager->m_pCloneManager = this;
            manager->Initialize();
        }
    }
}

void CCloneManager::LoadDefaultData()
{
    CModelManager* model = GetModelManager();
    CDefaultDataManager* defaults = GetDefaultDataManager();
    // When the model or defaults manager is missing, loading is skipped but the decode below still
    // runs.
    if (model && defaults)
        defaults->LoadDefaults(model->GetVariant(), true);
    // The qualified call bypasses any DecodeNodes override in a subclass.
    CCloneManager::DecodeNodes();
}

void CCloneManager::EncodeNodes()
{
    CRadioDataManager* radio = GetRadioDataManager();
    CEepromImage* image = GetImage();
    // With no radio manager or no image, encoding does nothing.
    if (radio && image)
        radio->Encode(radio->GetRoot(), *image);
}

void CCloneManager::DecodeNodes()
{
    CRadioDataManager* radio = GetRadioDataManager();
    CEepromImage* image = GetImage();
    if (radio && image)
        radio->Decode(radio->GetRoot(), *image);
}

int CCloneManager::ConfirmMakerReserve(unsigned style)
{
    CModelManager* model = GetModelManager();
    if (model && model->IsMakerReserve())
        return k7t::answer::Cancel;
    const int answer = Ui().MessageBox(k7t::LoadString(k7t::IDS_MAKER_RESERVE_CAUTION), style);
    // Only an Ok or Yes answer turns the mode on; any other answer leaves it off, and the answer
    // is returned either way.
    if (model && (answer == k7t::answer::Ok || answer == k7t::answer::Yes))
        model->SetMakerReserve(true);
    return answer;
}

void CCloneManager::UpdateAllViews()
{
    if (k7t::DocumentLink* document = GetDocument())
        document->UpdateAllViews();
    else
        Ui().UpdateAllViews();
}

k7t::UiServices& CCloneManager::Ui() const
{
    // With no interface set, the shared NullUi instance answers instead.
    return m_pUi ? *m_pUi : k7t::NullUi::Instance();
}

k7t::Profile& CCloneManager::GetProfile() const
{
    return m_pProfile ? *m_pProfile : k7t::NullProfile();
}
