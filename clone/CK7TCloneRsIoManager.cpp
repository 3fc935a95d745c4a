#include "clone/CK7TCloneRsIoManager.h"

#include "clone/CK7TCloneFileIoManager.h"
#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneInfo.h"
#include "model/CK7TModelManager.h"
#include "platform/UiServices.h"

CK7TCloneRsIoManager::CK7TCloneRsIoManager()
{
    // Describes the transceiver as last reported, never the program's model.
    m_pTransceiverInfo = CK7TModelManager::NewInfo();
}

CK7TCloneInfo* CK7TCloneRsIoManager::GetK7TTransceiverInfo() const
{
    return static_cast<CK7TCloneInfo*>(m_pTransceiverInfo.get());
}

bool CK7TCloneRsIoManager::IsDetected(std::string_view flagName) const
{
    for (const DetectionFlag& flag : kDetectionFlags)
        if (flag.name == flagName)
            return (GetK7TTransceiverInfo()->m_byDetect >> flag.bit) & 1;
    return false;
}

std::string CK7TCloneRsIoManager::InformationModel() const
{
    const CK7TCloneInfo* info = GetK7TTransceiverInfo();
    return info->GetLabel(info->m_byDestination);
}

std::string CK7TCloneRsIoManager::TransceiverComment() const
{
    const CK7TCloneInfo* info = GetK7TTransceiverInfo();
    std::string comment;
    if (const std::uint8_t* block = info->GetBlock())
        for (int i = 0; i < CK7TModelManager::kCommentMax && i < info->GetBlockSize() && block[i] != 0; ++i)
            comment += static_cast<char>(block[i]);
    return comment;
}

std::string CK7TCloneRsIoManager::InformationComment() const
{
    std::string comment = TransceiverComment() + "\n";
    for (const DetectionFlag& flag : kDetectionFlags)
        if (IsDetected(flag.name))
            comment += flag.line;
    return comment;
}

k7t::FileResult CK7TCloneRsIoManager::SaveStaging(const std::string& path)
{
    auto* files =
        m_pCloneManager ? dynamic_cast<CK7TCloneFileIoManager*>(m_pCloneManager->GetCloneFileIoManager()) : nullptr;
    CEepromImage* image = Image();
    if (!files || !image)
        return k7t::FileResult::CannotOpenFile;
    CModelManager* model = m_pCloneManager->GetModelManager();
    const bool makerReserve = model && model->IsMakerReserve();
    const k7t::FileResult result = files->WriteCloneFile(
        path, makerReserve ? CK7TCloneFileIoManager::FullImageRanges : CK7TCloneFileIoManager::UserAreaRanges, *image);
    if (result != k7t::FileResult::Ok)
        m_strLocalError = files->GetLastError();
    return result;
}

void CK7TCloneRsIoManager::ShowInformationWindow()
{
    Ui().ShowInformation(InformationModel(), InformationComment());
}
