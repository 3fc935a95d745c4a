#include <algorithm>

#include "clone/BackupStore.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneProtocol.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/HexCodec.h"
#include "clone/ProtocolTrace.h"
#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "platform/TempFile.h"
#include "platform/Translatable.h"

// A write's verification: the memory read back after a write and held against what was
// sent, bit by bit where the transceiver keeps what it is sent.

using k7t::CloneResult;
using k7t::FileResult;

bool CCloneRsIoManager::PrepareVerifyStaging()
{
    if (!m_pVerifyStaging) {
        std::string error;
        auto staging = k7t::TempFile::Create("clv", &error);
        if (!staging) {
            m_strLocalError = error;
            return false;
        }
        m_pVerifyStaging = std::make_unique<k7t::TempFile>(std::move(*staging));
    }
    return true;
}

CloneResult CCloneRsIoManager::VerifyWrite(const CEepromImage& written)
{
    m_lastVerify.outcome = Verify::Failed;
    if (!PrepareVerifyStaging())
        return CloneResult::Ok;
    OnPhase(k7t::ClonePhase::Verifying);
    if (m_pTrace)
        m_pTrace->Note("the read-back that verifies the write:");
    // The read-back goes to a staging file of its own: the write's stays as it was sent.
    const std::string verifyPath = m_pVerifyStaging->Path();
    m_pProtocol->SetStagingPath(verifyPath);
    m_pProtocol->SetReadTotal((static_cast<int>(written.GetSize()) + 15) / 16);
    const CloneResult read = m_pProtocol->ReadClone();
    m_pProtocol->SetStagingPath(GetStagingPath());
    if (read == CloneResult::Cancelled) {
        m_lastVerify.outcome = Verify::Cancelled;
        return CloneResult::Ok;
    }
    if (read != CloneResult::Ok) {
        m_strLocalError = m_pProtocol->GetStagingError();
        return CloneResult::Ok;
    }

    // Whatever the read-back leaves out counts as differing: it starts as the opposite
    // of every byte written.
    CEepromImage back(written.GetSize());
    for (std::uint32_t a = 0; a < written.GetSize(); ++a)
        back.SetByte(a, ~written.GetByte(a) & 0xFFu);
    CCloneFileIoManager* files = m_pCloneManager->GetCloneFileIoManager();
    const FileResult loaded = files ? files->ReadCloneFile(verifyPath, back) : FileResult::CannotOpenFile;
    if (loaded != FileResult::Ok) {
        m_strLocalError =
            k7t::Translated(K7T_TR_NOOP("Core", "The data read back was refused: %1"), {k7t::ResultWord(loaded)});
        return CloneResult::Ok;
    }

    // What the write should have left: the read-back with every bit that counts taken
    // from what was sent. Only those bits can differ between the two.
    CEepromImage expected(written.GetSize());
    expected.CopyFrom(back);
    bool differs = false;
    for (const k7t::AddressRange* r = WriteRanges(); r && r->first < written.GetSize() && r->last < written.GetSize();
         ++r) {
        for (std::uint32_t a = r->first; a <= r->last; ++a) {
            const unsigned counted = ~VerifyIgnoredBits(a) & 0xFFu;
            const unsigned value = (back.GetByte(a) & ~counted) | (written.GetByte(a) & counted);
            differs = differs || value != back.GetByte(a);
            expected.SetByte(a, value);
        }
    }
    if (!differs) {
        m_lastVerify.outcome = Verify::Verified;
        return CloneResult::Ok;
    }
    m_lastVerify.outcome = Verify::Differs;
    m_lastVerify.differences = DescribeDifferences(expected, back);
    std::string error;
    if (KeepBackup(k7t::backup_event::AfterWriteVerify, verifyPath, &back, nullptr, error))
        m_lastVerify.backup = m_lastBackups.back();
    else
        m_strLocalError = error;
    return CloneResult::VerifyDiffers;
}

std::uint8_t CCloneRsIoManager::VerifyIgnoredBits(std::uint32_t) const
{
    return 0;
}

std::vector<k7t::Difference> CCloneRsIoManager::DescribeDifferences(const CEepromImage& written,
                                                                    const CEepromImage& read) const
{
    std::vector<k7t::Difference> out;
    const std::uint32_t size = std::min(written.GetSize(), read.GetSize());
    for (std::uint32_t a = 0; a < size; ++a) {
        if (written.GetByte(a) == read.GetByte(a))
            continue;
        k7t::Difference d;
        d.place = "0x";
        k7t::AppendHex(d.place, a, 4);
        k7t::AppendHex(d.before, written.GetByte(a), 2);
        k7t::AppendHex(d.after, read.GetByte(a), 2);
        out.push_back(std::move(d));
    }
    return out;
}
