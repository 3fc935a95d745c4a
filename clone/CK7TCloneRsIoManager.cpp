/*
 * Fills the generic clone commands' hooks for the K7T. It reads the destination, comment and
 * detection flags out of the transceiver record that the information exchange filled. It picks the
 * address ranges a write sends by the model manager's maker-reserve mode. It compares a write with
 * its read-back by decoding both images into separate clone managers and running the list,
 * settings and byte compares on them. GetK7TTransceiverInfo's static_cast assumes that the record
 * made in the constructor is a CK7TCloneInfo.
 */
#include "clone/CK7TCloneRsIoManager.h"

#include "clone/CK7TCloneFileIoManager.h"
#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneInfo.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"
#include "model/K7TCompare.h"
#include "platform/TextEscape.h"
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
    // Unknown names match no entry and give false; a known flag reads its bit of m_byDetect, so
    // with m_byDetect 0x02 only DETWET (bit 1) is reported.
    for (const DetectionFlag& flag : kDetectionFlags)
        if (flag.name == flagName)
            return (GetK7TTransceiverInfo()->m_byDetect >> flag.bit) & 1;
    return false;
}

std::string CK7TCloneRsIoManager::InformationModel() const
{
    const CK7TCloneInfo* info = GetK7TTransceiverInfo();
    // The model field is the record's label for its reported destination code.
    return info->GetLabel(info->m_byDestination);
}

int CK7TCloneRsIoManager::TransceiverDestination() const
{
    return GetK7TTransceiverInfo()->m_byDestination;
}

std::string CK7TCloneRsIoManager::TransceiverComment() const
{
    const CK7TCloneInfo* info = GetK7TTransceiverInfo();
    std::string comment;
    // With no block the comment is empty; otherwise copying stops at kCommentMax, at the block's
    // size or at the first zero byte, whichever comes first.
    if (const std::uint8_t* block = info->GetBlock())
        for (int i = 0; i < CK7TModelManager::kCommentMax && i < info->GetBlockSize() && block[i] != 0; ++i)
            comment += static_cast<char>(block[i]);
    return comment;
}

std::string CK7TCloneRsIoManager::InformationComment() const
{
    // The radio's bytes on their line, whatever they hold: the lines after it are ours.
    std::string comment = k7t::OneLineText(TransceiverComment()) + "\n";
    // Reported flags follow in kDetectionFlags order, and each line carries its own leading
    // newline.
    for (const DetectionFlag& flag : kDetectionFlags)
        if (IsDetected(flag.name))
            comment += flag.line;
    return comment;
}

k7t::FileResult CK7TCloneRsIoManager::SaveStaging(const std::string& path)
{
    // Only a K7T file manager can write the staging file. Without one, or without an image, the
    // result is CannotOpenFile and m_strLocalError stays as it was.
    auto* files =
        m_pCloneManager ? dynamic_cast<CK7TCloneFileIoManager*>(m_pCloneManager->GetCloneFileIoManager()) : nullptr;
    CEepromImage* image = Image();
    if (!files || !image)
        return k7t::FileResult::CannotOpenFile;
    // On failure the file layer's own message becomes the command's local error.
    const k7t::FileResult result = files->WriteCloneFile(path, WriteRanges(), *image);
    if (result != k7t::FileResult::Ok)
        m_strLocalError = files->GetLastError();
    return result;
}

void CK7TCloneRsIoManager::ShowInformationWindow()
{
    Ui().ShowInformation(InformationModel(), InformationComment());
}

const k7t::AddressRange* CK7TCloneRsIoManager::WriteRanges() const
{
    const CModelManager* model = m_pCloneManager ? m_pCloneManager->GetModelManager() : nullptr;
    // With no clone or model manager the write falls back to the user area and leaves the last 256
    // bytes alone.
    return model && model->IsMakerReserve() ? CK7TCloneFileIoManager::FullImageRanges
                                            : CK7TCloneFileIoManager::UserAreaRanges;
}

std::uint8_t CK7TCloneRsIoManager::VerifyIgnoredBits(std::uint32_t address) const
{
    // Addresses outside kTransceiverOwnBits give 0, so every bit there counts; 0x3B8 ignores only
    // the mask 0x0B.
    for (const OwnBits& own : kTransceiverOwnBits)
        if (own.address == address)
            return own.bits;
    return 0;
}

std::string CK7TCloneRsIoManager::DestinationOf(const CEepromImage& image) const
{
    // The image's destination byte is named with the transceiver record's labels, so both sides of
    // the destination check use one table.
    return GetK7TTransceiverInfo()->GetLabel(image.GetByte(CK7TRadioDataManager::kVariantAddress));
}

namespace {

// An image decoded into a node tree of its own, for comparing.
std::unique_ptr<CK7TCloneManager> DecodedCopy(const CEepromImage& image)
{
    // Each copy gets its own managers, so decoding touches neither the program's node tree nor the
    // other copy.
    auto manager = std::make_unique<CK7TCloneManager>();
    manager->SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    manager->SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
    manager->SetModelManager(std::make_unique<CK7TModelManager>());
    manager->Setup();
    manager->GetImage()->CopyFrom(image);
    manager->DecodeNodes();
    return manager;
}

}  // namespace

std::vector<k7t::Difference> CK7TCloneRsIoManager::DescribeDifferences(const CEepromImage& written,
                                                                       const CEepromImage& read) const
{
    const auto a = DecodedCopy(written);
    const auto b = DecodedCopy(read);
    // The bytes are named by what this write sent.
    const CModelManager* model = m_pCloneManager ? m_pCloneManager->GetModelManager() : nullptr;
    // Only the written copy's model manager is switched; the read-back copy keeps its default
    // mode.
    a->GetModelManager()->SetMakerReserve(model && model->IsMakerReserve());
    CNode* rootA = a->GetRadioDataManager()->GetRoot();
    CNode* rootB = b->GetRadioDataManager()->GetRoot();
    // The result lists the list differences first, then the settings, then the raw bytes.
    std::vector<k7t::Difference> out = k7t::CompareLists(rootA, rootB);
    for (auto& d : k7t::CompareSettings(rootA, rootB))
        out.push_back(std::move(d));
    for (auto& d : k7t::CompareBytes(*a, *b))
        out.push_back(std::move(d));
    return out;
}
