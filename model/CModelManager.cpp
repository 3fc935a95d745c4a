/*
 * Holds the destination variant in a CCloneInfo record that Initialize creates; before that,
 * GetVariant returns 0 and SetVariant does nothing. A reloading change goes through the clone
 * manager: factory defaults for the variant, decode, then refresh of the views.
 */
#include "model/CModelManager.h"

#include "model/CCloneManager.h"
#include "model/CDefaultDataManager.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

CModelManager::~CModelManager() = default;

void CModelManager::Initialize()
{
    auto info = std::make_unique<CCloneInfo>();
    info->SetRange(0, 255);
    info->m_nValue = 0;
    info->m_nDefault = 0;
    info->m_nMode = CRangeValue::ModeDefault;
    info->InitBlock(1, 0, 1);
    m_pInfo = std::move(info);
}

int CModelManager::GetVariant() const
{
    return m_pInfo ? m_pInfo->GetValue() : 0;
}

void CModelManager::SetVariant(int v, bool reload)
{
    if (!m_pInfo)
        return;
    m_pInfo->SetValue(v);
    if (!reload || !m_pCloneManager)
        return;
    if (CDefaultDataManager* defaults = m_pCloneManager->GetDefaultDataManager())
        defaults->LoadDefaults(GetVariant(), true);
    // Decodes only after the defaults are loaded, then refreshes the views from the decoded tree.
    m_pCloneManager->DecodeNodes();
    m_pCloneManager->UpdateAllViews();
}

int CModelManager::ChangeVariant(int v, bool confirm)
{
    if (confirm && m_pCloneManager) {
        const int answer = m_pCloneManager->Ui().MessageBox(k7t::kChangeModelQuestion, k7t::mb::YesNo);
        if (answer != k7t::answer::Yes)
            return 0;
    }
    // Without a clone manager only the variant is stored, and 1 is still returned.
    SetVariant(v, true);
    if (m_pCloneManager)
        if (k7t::DocumentLink* document = m_pCloneManager->GetDocument())
            document->SetModifiedFlag(true);
    return 1;
}
