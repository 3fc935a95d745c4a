#include <algorithm>
#include <fstream>
#include <sstream>

#include "clone/BackupStore.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneProtocol.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/CloneReports.h"
#include "clone/HexCodec.h"
#include "model/CCloneInfo.h"
#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "platform/TextEscape.h"
#include "platform/Translatable.h"
#include "res/Strings.h"

// The backups of an exchange: every memory a transceiver sends and every image written
// to one is kept as a whole clone data file before anything else happens to it.

using k7t::CloneResult;
using k7t::FileResult;

std::string CCloneRsIoManager::GetBackupDirectory() const
{
    return m_strBackupDirectory.empty() ? k7t::BackupStore::DefaultDirectory() : m_strBackupDirectory;
}

bool CCloneRsIoManager::KeepBackup(std::string_view event, std::string& error)
{
    return KeepBackup(event, GetStagingPath(), nullptr, nullptr, error);
}

bool CCloneRsIoManager::KeepBackup(std::string_view event, const std::string& path, const CEepromImage* data,
                                   const CEepromImage* rest, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream staging;
    if (!in || !(staging << in.rdbuf())) {
        error = k7t::Translated(K7T_TR_NOOP("Core", "Cannot read \"%1\""), {path});
        return false;
    }
    std::string contents = staging.str();
    const CCloneInfo* transceiver = GetTransceiverInfo();
    std::string radio = transceiver ? transceiver->GetLabel(transceiver->GetValue()) : std::string();
    if (radio.empty() && transceiver)
        radio = std::to_string(transceiver->GetValue());
    // A file written to a transceiver of another destination is named for both.
    std::string destination;
    if (data) {
        destination = DestinationOf(*data);
    } else if (const CEepromImage* image = Image()) {
        // The data is the file's own: what the transceiver sent.
        CCloneFileIoManager* files = m_pCloneManager ? m_pCloneManager->GetCloneFileIoManager() : nullptr;
        CEepromImage received(image->GetSize());
        if (files && files->ReadCloneText(contents, received) == FileResult::Ok)
            destination = DestinationOf(received);
    }
    if (destination.empty())
        destination = radio;
    else if (!radio.empty() && radio != destination)
        destination += std::string(k7t::kBackupRadioMark) + radio;
    // A received memory's staging file says nothing in its comment line; the
    // transceiver's own comment tells its backups apart in a listing. Escaped: a line
    // break of the radio's would split the comment line and spoil the backup.
    if (const auto line2 = contents.find('\n') + 1; contents.compare(line2, 2, "#\r") == 0)
        contents.insert(line2 + 1, k7t::EscapedBytes(TransceiverComment()));
    // What a write leaves out comes from the document's image, after a comment line that
    // says so: a backup is always a whole image that a write can send back.
    if (rest) {
        const k7t::AddressRange* sent = WriteRanges();
        std::vector<bool> covered(rest->GetSize(), false);
        for (const k7t::AddressRange* r = sent; r && r->first < rest->GetSize() && r->last < rest->GetSize(); ++r)
            for (std::uint32_t a = r->first; a <= r->last; ++a)
                covered[a] = true;
        std::string lines;
        for (std::uint32_t line = 0; line < rest->GetSize(); line += 16) {
            const std::uint32_t end = std::min<std::uint32_t>(line + 16, rest->GetSize());
            bool missing = false;
            for (std::uint32_t a = line; a < end; ++a)
                missing = missing || !covered[a];
            if (!missing)
                continue;
            k7t::AppendHex(lines, line, 4);
            k7t::AppendHex(lines, end - line, 2);
            for (std::uint32_t a = line; a < end; ++a)
                k7t::AppendHex(lines, rest->GetByte(a), 2);
            lines += "\r\n";
        }
        if (!lines.empty()) {
            if (!contents.empty() && contents.back() != '\n')
                contents += "\r\n";
            contents += std::string(k7t::kBackupNotSentMark) + "\r\n" + lines;
        }
    }
    const auto kept = k7t::BackupStore(GetBackupDirectory()).Keep(contents, destination, event, error);
    if (!kept)
        return false;
    // A backup counts once its lines read back as a clone data file: one that does not
    // would fail the very day it is needed. (Whether the data is complete is a load's
    // question, which the received data itself may fail.)
    CCloneFileIoManager* files = m_pCloneManager ? m_pCloneManager->GetCloneFileIoManager() : nullptr;
    const CEepromImage* image = Image();
    if (files && image) {
        CEepromImage back(image->GetSize());
        const FileResult read = files->ReadCloneFile(*kept, back);
        if (read != FileResult::Ok && read != FileResult::NotEnoughData) {
            error = k7t::Translated(K7T_TR_NOOP("Core", "The backup \"%1\" does not read back: %2"),
                                    {*kept, k7t::ResultWord(read)});
            return false;
        }
    }
    m_lastBackups.push_back(*kept);
    return true;
}

CloneResult CCloneRsIoManager::BackUpTransceiver()
{
    const CEepromImage* image = Image();
    m_pProtocol->SetReadTotal(((image ? static_cast<int>(image->GetSize()) : 0x1000) + 15) / 16);
    OnPhase(k7t::ClonePhase::BackingUp);
    CloneResult result = m_pProtocol->ReadClone();
    if (result != CloneResult::Ok) {
        const std::string staging = m_pProtocol->GetStagingError();
        m_strLocalError = k7t::Translated(k7t::kReadBeforeWriteFailed) + (staging.empty() ? "" : "\n" + staging);
        return result == CloneResult::Cancelled ? result : CloneResult::Failed;
    }
    std::string error;
    if (!KeepBackup(k7t::backup_event::ReadBeforeWrite, error)) {
        m_strLocalError = k7t::WithReason(k7t::Translated(k7t::kWriteBackupFailed), error);
        return CloneResult::BackupFailed;
    }
    return CloneResult::Ok;
}
