/*
 * Creates and holds the model's identity record, set up with its model code, revision, block size
 * and variant labels.
 */
#include "model/CK7TModelManager.h"

#include "model/CK7TCloneInfo.h"

std::unique_ptr<CK7TCloneInfo> CK7TModelManager::NewInfo()
{
    auto info = std::make_unique<CK7TCloneInfo>();
    // The range is 0..4 because there are five labels, so a record value is always an index into
    // kVariantLabels.
    info->SetRange(0, static_cast<int>(kVariantLabels.size()) - 1);
    info->m_nValue = 0;
    info->m_nDefault = 0;
    info->m_nMode = CRangeValue::ModeDefault;
    info->SetModelCode(kModelCode);
    info->SetRevision(kRevision);
    info->InitBlock(CK7TCloneInfo::kBlockLength, 0, kCommentMax);
    for (std::size_t v = 0; v < kVariantLabels.size(); ++v)
        info->SetLabel(kVariantLabels[v], static_cast<int>(v));
    return info;
}

void CK7TModelManager::Initialize()
{
    std::unique_ptr<CK7TCloneInfo> info = NewInfo();
    // What a transceiver reports until its first information block arrives.
    info->m_byDestination = 0x20;
    info->m_byDetect = 4;
    m_pInfo = std::move(info);
}

CK7TCloneInfo* CK7TModelManager::GetK7TInfo() const
{
    // The static_cast relies on Initialize being the only code shown storing m_pInfo, and it
    // always stores a CK7TCloneInfo.
    return static_cast<CK7TCloneInfo*>(m_pInfo.get());
}
