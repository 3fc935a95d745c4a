#include "clone/CCloneRsIoManager.h"

#include <array>
#include <fstream>
#include <sstream>
#include <optional>

#include "clone/BackupStore.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneProtocol.h"
#include "model/CAdjustDataManager.h"
#include "model/CCloneInfo.h"
#include "model/CDefaultDataManager.h"
#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CModelManager.h"
#include "platform/Clock.h"
#include "platform/PortDiagnosis.h"
#include "platform/Profile.h"
#include "platform/SerialPorts.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace {

using k7t::CloneResult;
using k7t::FileResult;

// The audible signals: tone, length, then the pause after it.
struct Tone {
    int hz;
    int ms;
    int pauseMs;
};
constexpr std::array<Tone, 2> kSuccessTones = {{{1000, 50, 50}, {1000, 50, 500}}};
constexpr std::array<Tone, 4> kFailureTones = {{{500, 400, 100}, {500, 400, 100}, {500, 400, 100}, {500, 400, 500}}};

// How each command reports a result: status-bar text and message box. A row without a
// result covers every result not listed before it.
struct Report {
    std::optional<CloneResult> result;
    int statusId;
    int boxId;  // 0: no box
    unsigned style;
};
constexpr unsigned kWarn = k7t::mb::Ok | k7t::mb::IconExclamation;

constexpr std::array<Report, 5> kReadReports = {{
    {CloneResult::Ok, k7t::IDS_CLONING_COMPLETED, 0, 0},
    {CloneResult::Cancelled, k7t::IDS_TERMINATED_CLONING, 0, 0},
    {CloneResult::WrongTransceiver, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CANNOT_BE_PROGRAMMED, kWarn},
    {CloneResult::PortUnavailable, k7t::IDS_ERR_CANNOT_ACCESS_PORT, k7t::IDS_CHECK_PORT_CABLE_POWER, kWarn},
    {std::nullopt, k7t::IDS_ERR_CANNOT_READ, k7t::IDS_CHECK_PORT_CABLE_SOFTWARE, kWarn},
}};

constexpr std::array<Report, 5> kWriteReports = {{
    {CloneResult::Ok, k7t::IDS_CLONING_COMPLETED, k7t::IDS_CLONE_WRITE_SUCCEEDED, k7t::mb::Ok},
    {CloneResult::Cancelled, k7t::IDS_TERMINATED_CLONING, 0, 0},
    {CloneResult::WrongTransceiver, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CANNOT_BE_PROGRAMMED, kWarn},
    {CloneResult::PortUnavailable, k7t::IDS_ERR_CANNOT_ACCESS_PORT, k7t::IDS_CHECK_PORT_CABLE_POWER, kWarn},
    {std::nullopt, k7t::IDS_ERR_CANNOT_WRITE, k7t::IDS_CHECK_PORT_CABLE_SOFTWARE, kWarn},
}};

// Success shows the information window instead.
constexpr std::array<Report, 3> kInformationReports = {{
    {CloneResult::WrongTransceiver, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CANNOT_BE_PROGRAMMED, kWarn},
    {CloneResult::PortUnavailable, k7t::IDS_ERR_CANNOT_ACCESS_PORT, k7t::IDS_CHECK_PORT_CABLE_POWER, kWarn},
    {std::nullopt, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CHECK_PORT_CABLE_SOFTWARE, kWarn},
}};

// `detail`: what failed on our side (a file and the reason), shown after the box's text.
// `portDetails`: the system's side of a port that could not be opened, for a front end
// that can show it under the box.
template <std::size_t N>
void ShowReport(k7t::UiServices& ui, const std::array<Report, N>& table, CloneResult result, const std::string& detail,
                const k7t::UiServices::DetailLines& portDetails)
{
    for (const Report& report : table) {
        if (report.result && *report.result != result)
            continue;
        ui.SetStatusText(k7t::LoadString(report.statusId));
        if (report.boxId == 0)
            return;
        const std::string text =
            detail.empty() ? k7t::LoadString(report.boxId) : k7t::LoadString(report.boxId) + "\n\n" + detail;
        if (result == CloneResult::PortUnavailable)
            ui.MessageBoxWithDetails(text, report.style, portDetails);
        else
            ui.MessageBox(text, report.style);
        return;
    }
}

// A message with the reason put in for its "%1".
std::string WithReason(std::string_view text, const std::string& reason)
{
    std::string message(text);
    if (const auto at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, reason);
    return message;
}

}  // namespace

CCloneRsIoManager::CCloneRsIoManager() : m_pTransceiverInfo(std::make_unique<CCloneInfo>()) {}

CCloneRsIoManager::~CCloneRsIoManager()
{
    if (m_pProfile)
        k7t::settings::kPortNumber.Write(*m_pProfile, m_nPortNumber);
    // The staging file goes with m_pStaging.
}

void CCloneRsIoManager::Initialize()
{
    m_pProtocol = CreateProtocol(Ui(), m_pClock ? *m_pClock : k7t::SteadyClock::Instance());
    m_pProtocol->SetReadTotal(256);
    if (m_pCloneManager) {
        m_pProfile = &m_pCloneManager->GetProfile();
        m_nPortNumber = k7t::settings::kPortNumber.Read(*m_pProfile);
        m_bBackupBeforeWrite = k7t::settings::kBackupBeforeWrite.Read(*m_pProfile) != 0;
    }
    m_pProtocol->SetPortNumber(m_nPortNumber);
    if (const CCloneInfo* program = GetProgramInfo()) {
        m_pProtocol->SetModelCode(program->GetModelCode());
        m_pProtocol->SetRevision(program->GetRevision());
    }
}

std::string CCloneRsIoManager::GetDevicePath() const
{
    if (!m_strDevicePath.empty())
        return m_strDevicePath;
    return k7t::DevicePathForPort(m_pProfile ? *m_pProfile : k7t::NullProfile(), m_nPortNumber);
}

std::vector<std::string> CCloneRsIoManager::PortFailureDetails() const
{
    return k7t::DescribeDiagnosis(k7t::DiagnosePort(GetDevicePath()), m_strDevicePath.empty() ? m_nPortNumber : 0);
}

std::string CCloneRsIoManager::GetStagingPath() const
{
    return m_pStaging ? m_pStaging->Path() : std::string();
}

bool CCloneRsIoManager::PrepareStaging()
{
    // Created at the first exchange that needs one, so that commands that never talk
    // to the transceiver leave nothing in the temporary directory.
    if (!m_pStaging) {
        std::string error;
        auto staging = k7t::TempFile::Create("cl", &error);
        if (!staging) {
            m_strLocalError = error;
            return false;
        }
        m_pStaging = std::make_unique<k7t::TempFile>(std::move(*staging));
    }
    m_pProtocol->SetStagingPath(GetStagingPath());
    return true;
}

k7t::UiServices& CCloneRsIoManager::Ui() const
{
    return m_pCloneManager ? m_pCloneManager->Ui() : k7t::NullUi::Instance();
}

CEepromImage* CCloneRsIoManager::Image() const
{
    return m_pCloneManager ? m_pCloneManager->GetImage() : nullptr;
}

CCloneInfo* CCloneRsIoManager::GetProgramInfo() const
{
    CModelManager* model = m_pCloneManager ? m_pCloneManager->GetModelManager() : nullptr;
    return model ? model->GetInfo() : nullptr;
}

FileResult CCloneRsIoManager::LoadStaging(const std::string& path)
{
    CCloneFileIoManager* files = m_pCloneManager ? m_pCloneManager->GetCloneFileIoManager() : nullptr;
    CEepromImage* image = Image();
    if (!files || !image)
        return FileResult::CannotOpenFile;
    const FileResult result = files->ReadCloneFile(path, *image);
    if (result == FileResult::CannotOpenFile)
        m_strLocalError = files->GetLastError();
    return result;
}

FileResult CCloneRsIoManager::SaveStaging(const std::string&)
{
    // Which part of the image goes to the transceiver is the model's to say.
    return FileResult::CannotOpenFile;
}

void CCloneRsIoManager::ShowInformationWindow() {}

std::unique_ptr<CCloneProtocol> CCloneRsIoManager::CreateProtocol(k7t::UiServices& ui, k7t::Clock& clock)
{
    return std::make_unique<CCloneProtocol>(ui, clock);
}

void CCloneRsIoManager::BeginWait()
{
    Ui().BeginWaitCursor();
}

void CCloneRsIoManager::EndWait()
{
    Ui().EndWaitCursor();
}

void CCloneRsIoManager::PlaySignal(Signal signal) const
{
    auto play = [this](const auto& tones) {
        for (const Tone& tone : tones) {
            Ui().Beep(tone.hz, tone.ms);
            Ui().Sleep(tone.pauseMs);
        }
    };
    if (signal == Signal::Success)
        play(kSuccessTones);
    else
        play(kFailureTones);
}

void CCloneRsIoManager::PreparePort()
{
    m_pProtocol->SetPortNumber(m_nPortNumber);
    m_pProtocol->SetPortName(GetDevicePath());
}

void CCloneRsIoManager::TakeInformation()
{
    CCloneInfo* info = GetTransceiverInfo();
    if (!info)
        return;
    info->SetModelCode(m_pProtocol->GetInfoModelCode());
    info->SetRevision(m_pProtocol->GetInfoRevision());
    const auto& block = m_pProtocol->GetInfoBlock();
    // The protocol pads a short reply with zero bytes, so the record's whole block is
    // always covered.
    if (static_cast<int>(block.size()) >= info->BlockLength())
        info->SetBlock(block.data(), info->BlockLength());
    info->UpdateFromBlock();
}

CloneResult CCloneRsIoManager::CheckIdentity() const
{
    const CCloneInfo* program = GetProgramInfo();
    const CCloneInfo* transceiver = GetTransceiverInfo();
    if (!program || !transceiver)
        return CloneResult::WrongTransceiver;
    if (transceiver->GetModelCode() != program->GetModelCode())
        return CloneResult::WrongTransceiver;
    if (program->GetRevision() != 0 && transceiver->GetRevision() != program->GetRevision())
        return CloneResult::WrongTransceiver;
    return CloneResult::Ok;
}

CloneResult CCloneRsIoManager::AskInformation()
{
    // Any revision may answer: the identity check decides afterwards.
    const CCloneInfo* program = GetProgramInfo();
    m_pProtocol->SetModelCode(program ? program->GetModelCode() : 0);
    m_pProtocol->SetRevision(0);
    PreparePort();
    BeginWait();
    const CloneResult result = m_pProtocol->ReadInformation();
    TakeInformation();
    EndWait();
    return result;
}

CloneResult CCloneRsIoManager::IdentifyTransceiver()
{
    CloneResult result = AskInformation();
    if (result == CloneResult::Ok)
        result = CheckIdentity();
    if (result == CloneResult::Ok) {
        const CCloneInfo* transceiver = GetTransceiverInfo();
        m_pProtocol->SetModelCode(transceiver->GetModelCode());
        m_pProtocol->SetRevision(transceiver->GetRevision());
    }
    return result;
}

std::string CCloneRsIoManager::GetBackupDirectory() const
{
    return m_strBackupDirectory.empty() ? k7t::BackupStore::DefaultDirectory() : m_strBackupDirectory;
}

bool CCloneRsIoManager::KeepBackup(std::string_view event, std::string& error)
{
    const CCloneInfo* transceiver = GetTransceiverInfo();
    std::string destination = transceiver ? transceiver->GetLabel(transceiver->GetValue()) : std::string();
    if (destination.empty() && transceiver)
        destination = std::to_string(transceiver->GetValue());
    std::ifstream in(GetStagingPath(), std::ios::binary);
    std::ostringstream staging;
    if (!in || !(staging << in.rdbuf())) {
        error = "Cannot read \"" + GetStagingPath() + "\"";
        return false;
    }
    // A received memory's staging file says nothing in its comment line; the
    // transceiver's own comment tells its backups apart in a listing.
    std::string contents = staging.str();
    if (const auto line2 = contents.find('\n') + 1; contents.compare(line2, 2, "#\r") == 0)
        contents.insert(line2 + 1, TransceiverComment());
    const auto path = k7t::BackupStore(GetBackupDirectory()).Keep(contents, destination, event, error);
    if (path)
        m_lastBackups.push_back(*path);
    return path.has_value();
}

CloneResult CCloneRsIoManager::BackUpTransceiver()
{
    const CEepromImage* image = Image();
    m_pProtocol->SetReadTotal(((image ? static_cast<int>(image->GetSize()) : 0x1000) + 15) / 16);
    CloneResult result = m_pProtocol->ReadClone();
    if (result != CloneResult::Ok) {
        const std::string staging = m_pProtocol->GetStagingError();
        m_strLocalError = k7t::kReadBeforeWriteFailed + (staging.empty() ? "" : "\n" + staging);
        return result == CloneResult::Cancelled ? result : CloneResult::Failed;
    }
    std::string error;
    if (!KeepBackup(k7t::backup_event::ReadBeforeWrite, error)) {
        m_strLocalError = WithReason(k7t::kWriteBackupFailed, error);
        return CloneResult::Failed;
    }
    return CloneResult::Ok;
}

CloneResult CCloneRsIoManager::ReadFromTransceiver()
{
    if (!m_pProtocol || !m_pCloneManager)
        return CloneResult::Failed;
    k7t::UiServices& ui = Ui();
    const CEepromImage* image = Image();
    const int imageSize = image ? static_cast<int>(image->GetSize()) : 0x1000;
    m_pProtocol->SetReadTotal((imageSize + 15) / 16);

    if (k7t::DocumentLink* document = m_pCloneManager->GetDocument(); document && document->IsModified()) {
        const std::string question =
            k7t::LoadString(k7t::IDS_READ_FROM_TRANSCEIVER) + "," + k7t::LoadString(k7t::IDS_DATA_HAS_BEEN_EDITED);
        if (ui.MessageBox(question, k7t::mb::OkCancel) != k7t::answer::Ok)
            return CloneResult::Cancelled;
    }

    m_strLocalError.clear();
    m_lastBackups.clear();
    bool backupFailed = false;
    std::string backupError;
    CloneResult result = IdentifyTransceiver();
    if (result == CloneResult::Ok) {
        BeginWait();
        if (!PrepareStaging()) {
            result = CloneResult::Failed;
        } else {
            result = m_pProtocol->ReadClone();
            m_strLocalError = m_pProtocol->GetStagingError();
            // Kept before anything else happens to it; a backup that fails loses
            // nothing yet, since the data still reaches the document below.
            if (result == CloneResult::Ok && !KeepBackup(k7t::backup_event::Read, backupError))
                backupFailed = true;
            // Data that the file reader rejects never reaches the image; reporting
            // success would leave the user believing the old image is the radio's.
            if (result == CloneResult::Ok && LoadStaging(GetStagingPath()) != FileResult::Ok)
                result = CloneResult::Failed;
        }
        EndWait();
    }

    PlaySignal(result == CloneResult::Ok ? Signal::Success : Signal::Failure);
    ShowReport(ui, kReadReports, result, m_strLocalError, [this] { return PortFailureDetails(); });
    if (backupFailed)
        ui.MessageBox(WithReason(k7t::kReadBackupFailed, backupError), k7t::mb::Ok | k7t::mb::IconExclamation);

    if (result == CloneResult::Ok) {
        if (CModelManager* model = m_pCloneManager->GetModelManager())
            model->SetVariant(GetTransceiverInfo()->GetValue(), false);
        m_pCloneManager->DecodeNodes();
        m_pCloneManager->UpdateAllViews();
    }
    return result;
}

CloneResult CCloneRsIoManager::WriteToTransceiver()
{
    if (!m_pProtocol || !m_pCloneManager)
        return CloneResult::Failed;
    k7t::UiServices& ui = Ui();
    CModelManager* model = m_pCloneManager->GetModelManager();
    if (model && model->IsMakerReserve()) {
        const int answer =
            ui.MessageBox(k7t::LoadString(k7t::IDS_MAKER_RESERVE_CAUTION), k7t::mb::YesNo | k7t::mb::IconExclamation);
        if (answer != k7t::answer::Yes)
            return CloneResult::Failed;
    }

    // Bytes that no node covers go back to the variant's factory values, then every
    // node's value is laid over them and the derived bytes are set.
    m_pCloneManager->EncodeNodes();
    m_pCloneManager->DecodeNodes();
    if (CDefaultDataManager* defaults = m_pCloneManager->GetDefaultDataManager())
        defaults->LoadDefaults(model ? model->GetVariant() : -1, false);
    m_pCloneManager->EncodeNodes();
    if (CAdjustDataManager* adjust = m_pCloneManager->GetAdjustDataManager())
        adjust->Adjust();

    if (ui.MessageBox(k7t::LoadString(k7t::IDS_WRITE_TO_TRANSCEIVER), k7t::mb::OkCancel) != k7t::answer::Ok)
        return CloneResult::Cancelled;

    m_strLocalError.clear();
    m_lastBackups.clear();
    CloneResult result = IdentifyTransceiver();
    if (result == CloneResult::Ok) {
        BeginWait();
        std::string error;
        if (!PrepareStaging()) {
            result = CloneResult::Failed;
        } else if (model && (model->IsMakerReserve() || m_bBackupBeforeWrite)) {
            // A maker-reserve write overwrites the transceiver's own adjustment bytes,
            // which no file but its own memory holds.
            result = BackUpTransceiver();
        }
        // A staging file that could not be written still holds the last exchange's
        // lines (a whole read, say): sending them would program the wrong memory. A
        // write does not start without its backup.
        if (result == CloneResult::Ok) {
            if (SaveStaging(GetStagingPath()) != FileResult::Ok) {
                result = CloneResult::Failed;
            } else if (!KeepBackup(k7t::backup_event::BeforeWrite, error)) {
                m_strLocalError = WithReason(k7t::kWriteBackupFailed, error);
                result = CloneResult::Failed;
            } else {
                result = m_pProtocol->WriteClone();
            }
        }
        EndWait();
    }

    PlaySignal(result == CloneResult::Ok ? Signal::Success : Signal::Failure);
    ShowReport(ui, kWriteReports, result, m_strLocalError, [this] { return PortFailureDetails(); });
    return result;
}

CloneResult CCloneRsIoManager::ShowTransceiverInformation()
{
    if (!m_pProtocol)
        return CloneResult::Failed;
    k7t::UiServices& ui = Ui();
    const CloneResult result = IdentifyTransceiver();
    if (result == CloneResult::Ok) {
        PlaySignal(Signal::Success);
        ShowInformationWindow();
        return result;
    }
    PlaySignal(Signal::Failure);
    ShowReport(ui, kInformationReports, result, {}, [this] { return PortFailureDetails(); });
    return result;
}
