#include "clone/CCloneRsIoManager.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include "clone/BackupStore.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneProtocol.h"
#include "clone/HexCodec.h"
#include "clone/ProtocolTrace.h"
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
#include "platform/TextEscape.h"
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
        const std::string box = k7t::Translated(k7t::LoadString(report.boxId));
        const std::string text = detail.empty() ? box : box + "\n\n" + detail;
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
        m_bVerifyAfterWrite = k7t::settings::kVerifyAfterWrite.Read(*m_pProfile) != 0;
    }
    m_pProtocol->SetPortNumber(m_nPortNumber);
    m_pProtocol->SetTrace(m_pTrace.get());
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
    PlayResultSignal(Ui(), signal == Signal::Success);
}

void CCloneRsIoManager::PlayResultSignal(k7t::UiServices& ui, bool success)
{
    auto play = [&ui](const auto& tones) {
        for (const Tone& tone : tones) {
            ui.Beep(tone.hz, tone.ms);
            ui.Sleep(tone.pauseMs);
        }
    };
    if (success)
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

std::string CCloneRsIoManager::OtherDestinationText(std::string_view pattern) const
{
    const CCloneInfo* transceiver = GetTransceiverInfo();
    const CModelManager* model = m_pCloneManager ? m_pCloneManager->GetModelManager() : nullptr;
    if (!transceiver || !model)
        return {};
    // Numbers are compared, so that a destination without a label counts too.
    const int radio = TransceiverDestination();
    const int data = model->GetVariant();
    if (radio == data)
        return {};
    const auto name = [transceiver](int value) {
        const std::string label = transceiver->GetLabel(value);
        return label.empty() ? std::to_string(value) : label;
    };
    std::string text = k7t::Translated(pattern);
    for (const auto& [mark, value] : {std::pair{"%1", name(radio)}, {"%2", name(data)}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, 2, value);
    return text;
}

CloneResult CCloneRsIoManager::ConfirmDestination()
{
    if (m_otherDestination == OtherDestination::Refuse) {
        m_strLocalError = OtherDestinationText(k7t::kOtherDestinationRefused);
        return m_strLocalError.empty() ? CloneResult::Ok : CloneResult::Cancelled;
    }
    const std::string question = OtherDestinationText(k7t::kOtherDestinationQuestion);
    if (!question.empty() && Ui().MessageBox(question, k7t::mb::YesNo | k7t::mb::IconExclamation) != k7t::answer::Yes)
        return CloneResult::Cancelled;
    return CloneResult::Ok;
}

CloneResult CCloneRsIoManager::AskInformation()
{
    // Any revision may answer: the identity check decides afterwards.
    const CCloneInfo* program = GetProgramInfo();
    m_pProtocol->SetModelCode(program ? program->GetModelCode() : 0);
    m_pProtocol->SetRevision(0);
    PreparePort();
    OnPhase(k7t::ClonePhase::Identifying);
    BeginWait();
    const CloneResult result = m_pProtocol->ReadInformation();
    TakeInformation();
    if (result == CloneResult::Ok)
        OnTransceiverReported();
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
            error = "The backup \"" + *kept + "\" does not read back: " + std::string(k7t::ResultWord(read));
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
        m_strLocalError = k7t::kReadBeforeWriteFailed + (staging.empty() ? "" : "\n" + staging);
        return result == CloneResult::Cancelled ? result : CloneResult::Failed;
    }
    std::string error;
    if (!KeepBackup(k7t::backup_event::ReadBeforeWrite, error)) {
        m_strLocalError = WithReason(k7t::Translated(k7t::kWriteBackupFailed), error);
        return CloneResult::BackupFailed;
    }
    return CloneResult::Ok;
}

CloneResult CCloneRsIoManager::ReadFromTransceiver()
{
    if (m_pTrace)
        m_pTrace->Clear();
    if (!m_pProtocol || !m_pCloneManager)
        return CloneResult::Failed;
    k7t::UiServices& ui = Ui();
    const CEepromImage* image = Image();
    const int imageSize = image ? static_cast<int>(image->GetSize()) : 0x1000;
    m_pProtocol->SetReadTotal((imageSize + 15) / 16);

    if (k7t::DocumentLink* document = m_pCloneManager->GetDocument(); document && document->IsModified()) {
        const std::string question = k7t::Translated(k7t::LoadString(k7t::IDS_READ_FROM_TRANSCEIVER)) + "," +
                                     k7t::Translated(k7t::LoadString(k7t::IDS_DATA_HAS_BEEN_EDITED));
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
            OnPhase(k7t::ClonePhase::Reading);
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
        ui.MessageBox(WithReason(k7t::Translated(k7t::kReadBackupFailed), backupError),
                      k7t::mb::Ok | k7t::mb::IconExclamation);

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
    if (m_pTrace)
        m_pTrace->Clear();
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

    PrepareWriteImage();
    if (ui.MessageBox(k7t::LoadString(k7t::IDS_WRITE_TO_TRANSCEIVER), k7t::mb::OkCancel) != k7t::answer::Ok)
        return CloneResult::Cancelled;
    return WriteConfirmed();
}

void CCloneRsIoManager::PrepareWriteImage()
{
    if (!m_pCloneManager)
        return;
    CModelManager* model = m_pCloneManager->GetModelManager();
    // Bytes that no node covers go back to the variant's factory values, then every
    // node's value is laid over them and the derived bytes are set.
    m_pCloneManager->EncodeNodes();
    m_pCloneManager->DecodeNodes();
    if (CDefaultDataManager* defaults = m_pCloneManager->GetDefaultDataManager())
        defaults->LoadDefaults(model ? model->GetVariant() : -1, false);
    m_pCloneManager->EncodeNodes();
    if (CAdjustDataManager* adjust = m_pCloneManager->GetAdjustDataManager())
        adjust->Adjust();
}

CloneResult CCloneRsIoManager::WriteConfirmed()
{
    if (!m_pProtocol || !m_pCloneManager)
        return CloneResult::Failed;
    CModelManager* model = m_pCloneManager->GetModelManager();
    m_strLocalError.clear();
    m_lastBackups.clear();
    m_lastVerify = {};
    CloneResult result = IdentifyTransceiver();
    if (result == CloneResult::Ok && ConfirmDestination() != CloneResult::Ok) {
        // Declined before anything was read, kept or sent: as a declined write question.
        // A radio refused on a port of several, where nobody was asked, says why.
        if (m_strLocalError.empty()) {
            ShowReport(Ui(), kWriteReports, CloneResult::Cancelled, {}, {});
        } else {
            Ui().SetStatusText(" " + m_strLocalError);
            Ui().MessageBox(m_strLocalError, k7t::mb::Ok | k7t::mb::IconExclamation);
        }
        // The trace ends as every write's does, with its result.
        if (m_pTrace)
            m_pTrace->Note(m_strLocalError.empty() ? "another destination: the write was declined" : m_strLocalError);
        TraceWrite(CloneResult::Cancelled);
        return CloneResult::Cancelled;
    }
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
            } else if (!KeepBackup(k7t::backup_event::BeforeWrite, GetStagingPath(), Image(), Image(), error)) {
                m_strLocalError = WithReason(k7t::Translated(k7t::kWriteBackupFailed), error);
                result = CloneResult::BackupFailed;
            } else {
                OnPhase(k7t::ClonePhase::Writing);
                result = m_pProtocol->WriteClone();
            }
        }
        if (result == CloneResult::Ok && m_bVerifyAfterWrite && Image())
            result = VerifyWrite(*Image());
        EndWait();
    }

    PlaySignal(result == CloneResult::Ok ? Signal::Success : Signal::Failure);
    TraceWrite(result);
    ReportWrite(result);
    return result;
}

void CCloneRsIoManager::TraceWrite(CloneResult result) const
{
    if (!m_pTrace)
        return;
    switch (m_lastVerify.outcome) {
    case Verify::NotRun:
        if (result == CloneResult::Ok)
            m_pTrace->Note("verify: off, the write was not read back");
        break;
    case Verify::Verified:
        m_pTrace->Note("verify: the transceiver holds what was written");
        break;
    case Verify::Failed:
        m_pTrace->Note("verify: the read-back failed, the write stands unverified" +
                       (m_strLocalError.empty() ? std::string() : ": " + m_strLocalError));
        break;
    case Verify::Cancelled:
        m_pTrace->Note("verify: the read-back was cancelled, the write stands unverified");
        break;
    case Verify::Differs:
        m_pTrace->Note("verify: the transceiver holds something else at " +
                       std::to_string(m_lastVerify.differences.size()) +
                       (m_lastVerify.differences.size() == 1 ? " place" : " places") + " (written -> read back):");
        for (const k7t::Difference& d : m_lastVerify.differences)
            m_pTrace->Note("  " + k7t::FormatDifference(d));
        break;
    }
    m_pTrace->Note("the write command's result: " + std::to_string(k7t::ResultCode(result)) +
                   (result == CloneResult::VerifyDiffers ? ", the write did not take" : ""));
}

void CCloneRsIoManager::ReportWrite(CloneResult result)
{
    k7t::UiServices& ui = Ui();
    const std::string succeeded = k7t::Translated(k7t::LoadString(k7t::IDS_CLONE_WRITE_SUCCEEDED));
    const std::string verified = k7t::Translated(k7t::kVerified);
    constexpr unsigned kNote = k7t::mb::Ok | k7t::mb::IconExclamation;
    switch (m_lastVerify.outcome) {
    case Verify::NotRun:
        // Nothing was sent and the cable is not to blame: the cause alone, no checklist.
        if (result == CloneResult::BackupFailed) {
            ui.SetStatusText(k7t::Translated(k7t::kWriteBackupFailedStatus));
            ui.MessageBox(m_strLocalError, kWarn);
            return;
        }
        ShowReport(ui, kWriteReports, result, m_strLocalError, [this] { return PortFailureDetails(); });
        return;
    case Verify::Verified:
        ui.SetStatusText(k7t::Translated(k7t::LoadString(k7t::IDS_CLONING_COMPLETED)) + " " + verified);
        ui.MessageBox(succeeded + "\n " + verified + "\n", k7t::mb::Ok);
        return;
    case Verify::Failed:
        ui.SetStatusText(k7t::kNotVerifiedStatus);
        ui.MessageBox(
            succeeded + "\n" +
                WithReason(k7t::Translated(k7t::kNotVerified), m_strLocalError.empty() ? "" : "\n" + m_strLocalError),
            kNote);
        return;
    case Verify::Cancelled:
        ui.SetStatusText(k7t::kNotVerifiedStatus);
        ui.MessageBox(succeeded + "\n" + k7t::Translated(k7t::kVerifyCancelled), kNote);
        return;
    case Verify::Differs:
        break;
    }
    // The list stays short enough for a box; the backup holds everything.
    constexpr std::size_t kShown = 20;
    std::string places;
    for (std::size_t i = 0; i < m_lastVerify.differences.size() && i < kShown; ++i) {
        k7t::Difference shown = m_lastVerify.differences[i];
        shown.item = k7t::Translated(shown.item);
        places += " " + k7t::FormatDifference(shown) + "\n";
    }
    if (m_lastVerify.differences.size() > kShown)
        places += WithReason(k7t::Translated(K7T_TR_NOOP("Core", " ... and %1 more")),
                             std::to_string(m_lastVerify.differences.size() - kShown)) +
                  "\n";
    if (!places.empty())
        places.pop_back();
    std::string text = k7t::Translated(m_lastVerify.backup.empty() ? k7t::kVerifyDiffersNotKept : k7t::kVerifyDiffers);
    if (const auto at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, m_lastVerify.backup.empty() ? m_strLocalError : m_lastVerify.backup);
    text = WithReason(text, places);
    ui.SetStatusText(k7t::kVerifyDiffersStatus);
    ui.MessageBox(text, k7t::mb::Ok | k7t::mb::IconExclamation);
}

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
        m_strLocalError = "The data read back was refused: " + std::string(k7t::ResultWord(loaded));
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

const k7t::AddressRange* CCloneRsIoManager::WriteRanges() const
{
    return nullptr;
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

int CCloneRsIoManager::TransceiverDestination() const
{
    const CCloneInfo* transceiver = GetTransceiverInfo();
    return transceiver ? transceiver->GetValue() : -1;
}

std::string CCloneRsIoManager::DestinationOf(const CEepromImage&) const
{
    return {};
}

k7t::ProtocolTrace& CCloneRsIoManager::EnableTrace(std::string program)
{
    if (!m_pTrace)
        m_pTrace = std::make_unique<k7t::ProtocolTrace>();
    m_pTrace->SetProgram(std::move(program));
    if (m_pProtocol)
        m_pProtocol->SetTrace(m_pTrace.get());
    return *m_pTrace;
}

CloneResult CCloneRsIoManager::ShowTransceiverInformation()
{
    if (m_pTrace)
        m_pTrace->Clear();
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
