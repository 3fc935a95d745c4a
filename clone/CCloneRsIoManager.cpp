/*
 * Carries out the clone manager's transceiver commands (read, write, show information) on top of
 * CCloneProtocol. Each command first requests the transceiver's information block and checks its
 * model and revision against the program's record. Only then does it switch the protocol to the
 * transceiver's own code and revision for the data exchange. Data passes through a temporary
 * staging file created on first use. A read fills that file and loads it into the clone manager's
 * image through the file manager; a write has SaveStaging prepare it and then sends it. Profile,
 * UI, image and model are reached through m_pCloneManager, which is why commands check it or fall
 * back to the null profile and null UI.
 */
#include "clone/CCloneRsIoManager.h"

#include "clone/BackupStore.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneProtocol.h"
#include "clone/CloneReports.h"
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
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace {

using k7t::CloneResult;
using k7t::FileResult;

}  // namespace

CCloneRsIoManager::CCloneRsIoManager() : m_pTransceiverInfo(std::make_unique<CCloneInfo>()) {}

CCloneRsIoManager::~CCloneRsIoManager()
{
    // The port number goes back to the profile only when Initialize took a profile from the clone
    // manager.
    if (m_pProfile)
        k7t::settings::kPortNumber.Write(*m_pProfile, m_nPortNumber);
    // The staging file goes with m_pStaging.
}

// Must run before any command, since it creates the protocol that the commands check for. It reads
// the port number and the backup and verify switches from the profile, and sets the program's
// model code and revision as the protocol's starting values. Without a clone manager, the port
// number and switches keep their earlier values.
void CCloneRsIoManager::Initialize()
{
    m_pProtocol = CreateProtocol(Ui(), m_pClock ? *m_pClock : k7t::SteadyClock::Instance());
    // 256 lines is only the starting total; ReadFromTransceiver replaces it from the image size.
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
    // A device path set directly takes precedence over the lookup by port number.
    if (!m_strDevicePath.empty())
        return m_strDevicePath;
    return k7t::DevicePathForPort(m_pProfile ? *m_pProfile : k7t::NullProfile(), m_nPortNumber);
}

std::vector<std::string> CCloneRsIoManager::PortFailureDetails() const
{
    // Diagnoses the device that was or would be opened. The port number is passed only when the
    // path came from it, and 0 otherwise.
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
        // On failure the reason goes to m_strLocalError, so the read report can show it.
        auto staging = k7t::TempFile::Create("cl", &error);
        if (!staging) {
            m_strLocalError = error;
            return false;
        }
        m_pStaging = std::make_unique<k7t::TempFile>(std::move(*staging));
    }
    // Every call passes the path on again, even when the file already exists.
    m_pProtocol->SetStagingPath(GetStagingPath());
    return true;
}

k7t::UiServices& CCloneRsIoManager::Ui() const
{
    // With no clone manager, the null UI lets commands ask questions and report without null
    // checks.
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
    // The file manager leaves the image unchanged on any result but Ok. A missing file manager or
    // image also gives CannotOpenFile, but then m_strLocalError is left as it was; only a real
    // CannotOpenFile from the read carries its text.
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
    // Model codes must match exactly. Revision is checked only when the program's revision is not
    // 0. For example, program revision 0 accepts a transceiver of revision 3, while program
    // revision 2 refuses it.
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
    // Returns empty when either record is missing or the two destinations match. Otherwise the
    // pattern gets the transceiver's destination as %1 and the data's as %2. For example, radio 2
    // without a label and data 5 labelled "X" give "2" and "X".
    if (radio == data)
        return {};
    const auto name = [transceiver](int value) {
        const std::string label = transceiver->GetLabel(value);
        return label.empty() ? std::to_string(value) : label;
    };
    return k7t::Translated(pattern, {name(radio), name(data)});
}

CloneResult CCloneRsIoManager::ConfirmDestination()
{
    // With Refuse nobody is asked. A non-empty text means the destinations differ: the command is
    // cancelled, and the text is left in m_strLocalError for the caller to show.
    if (m_otherDestination == OtherDestination::Refuse) {
        m_strLocalError = OtherDestinationText(k7t::kOtherDestinationRefused);
        return m_strLocalError.empty() ? CloneResult::Ok : CloneResult::Cancelled;
    }
    const std::string question = OtherDestinationText(k7t::kOtherDestinationQuestion);
    // Otherwise the user is asked only when the destinations differ, and any answer but Yes
    // cancels.
    if (!question.empty() && Ui().MessageBox(question, k7t::mb::YesNo | k7t::mb::IconExclamation) != k7t::answer::Yes)
        return CloneResult::Cancelled;
    return CloneResult::Ok;
}

CloneResult CCloneRsIoManager::AskInformation()
{
    // Any revision may answer: the identity check decides afterwards.
    const CCloneInfo* program = GetProgramInfo();
    // Model code 0 is sent when the program has no record.
    m_pProtocol->SetModelCode(program ? program->GetModelCode() : 0);
    m_pProtocol->SetRevision(0);
    PreparePort();
    OnPhase(k7t::ClonePhase::Identifying);
    BeginWait();
    const CloneResult result = m_pProtocol->ReadInformation();
    // The reply is copied into the transceiver record whatever the result; OnTransceiverReported
    // runs only on success.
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
    // On success the protocol moves from the program's code and revision 0 to the transceiver's
    // own, which the following read or write exchange then uses.
    if (result == CloneResult::Ok) {
        const CCloneInfo* transceiver = GetTransceiverInfo();
        m_pProtocol->SetModelCode(transceiver->GetModelCode());
        m_pProtocol->SetRevision(transceiver->GetRevision());
    }
    return result;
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
    // One progress line per 16 bytes, rounded up: 0x1000 bytes (used when there is no image) give
    // 256 lines, and 100 bytes give 7.
    m_pProtocol->SetReadTotal((imageSize + 15) / 16);

    // A read replaces edited data, so a modified document needs OK first; refusing returns before
    // the port is touched.
    if (k7t::DocumentLink* document = m_pCloneManager->GetDocument(); document && document->IsModified()) {
        const std::string question = k7t::Translated(k7t::LoadString(k7t::IDS_READ_FROM_TRANSCEIVER)) + "," +
                                     k7t::Translated(k7t::LoadString(k7t::IDS_DATA_HAS_BEEN_EDITED));
        if (ui.MessageBox(question, k7t::mb::OkCancel) != k7t::answer::Ok)
            return CloneResult::Cancelled;
    }

    // Per-command state is reset here, so reports and backups never carry over from an earlier
    // command.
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
            // The staging error is taken whatever the result, so a read that failed because its
            // staging file could not be written reports that file and its reason.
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

    // Signal and report follow every outcome, identity failures included; the backup warning comes
    // after the main report.
    PlaySignal(result == CloneResult::Ok ? Signal::Success : Signal::Failure);
    // Port diagnosis is passed as a lambda, so it runs only if ShowReport calls it.
    k7t::ShowReport(ui, k7t::CommandReport::Read, result, m_strLocalError, [this] { return PortFailureDetails(); });
    if (backupFailed)
        ui.MessageBox(k7t::WithReason(k7t::Translated(k7t::kReadBackupFailed), backupError),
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
        // Declining the maker-reserve caution gives Failed, not Cancelled.
        if (answer != k7t::answer::Yes)
            return CloneResult::Failed;
    }

    // The image is rebuilt before the confirmation question, so it is rebuilt even when the user
    // then cancels.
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

// Steps in order: identify, confirm the destination, prepare staging, optionally back up the
// transceiver, SaveStaging, keep a local backup, the write exchange, then optional verification.
// Each step runs only if the one before gave Ok, so the first failure decides the result and is
// reported once at the end.
CloneResult CCloneRsIoManager::WriteConfirmed()
{
    if (!m_pProtocol || !m_pCloneManager)
        return CloneResult::Failed;
    CModelManager* model = m_pCloneManager->GetModelManager();
    m_strLocalError.clear();
    m_lastBackups.clear();
    // Verification state is cleared, so a report never shows the result of an earlier write.
    m_lastVerify = {};
    CloneResult result = IdentifyTransceiver();
    if (result == CloneResult::Ok && ConfirmDestination() != CloneResult::Ok) {
        // Declined before anything was read, kept or sent: as a declined write question.
        // A radio refused on a port of several, where nobody was asked, says why.
        if (m_strLocalError.empty()) {
            k7t::ShowReport(Ui(), k7t::CommandReport::Write, CloneResult::Cancelled, {}, {});
        } else {
            Ui().SetStatusText(" " + m_strLocalError);
            Ui().MessageBox(m_strLocalError, k7t::mb::Ok | k7t::mb::IconExclamation);
        }
        // The trace ends as every write's does, with its result.
        if (m_pTrace)
            m_pTrace->Note(m_strLocalError.empty() ? "another destination: the write was declined" : m_strLocalError);
        // The declined write still ends its trace with a Cancelled result.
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
            // Any result but Ok from SaveStaging ends the write as Failed, with nothing sent.
            if (SaveStaging(GetStagingPath()) != FileResult::Ok) {
                result = CloneResult::Failed;
            } else if (!KeepBackup(k7t::backup_event::BeforeWrite, GetStagingPath(), Image(), Image(), error)) {
                m_strLocalError = k7t::WithReason(k7t::Translated(k7t::kWriteBackupFailed), error);
                result = CloneResult::BackupFailed;
            } else {
                OnPhase(k7t::ClonePhase::Writing);
                result = m_pProtocol->WriteClone();
            }
        }
        // Verification runs only after a successful write and only when there is an image to
        // compare.
        if (result == CloneResult::Ok && m_bVerifyAfterWrite && Image())
            result = VerifyWrite(*Image());
        EndWait();
    }

    PlaySignal(result == CloneResult::Ok ? Signal::Success : Signal::Failure);
    // The trace is finished before the report, so it is complete whatever the report asks of the
    // user.
    TraceWrite(result);
    ReportWrite(result);
    return result;
}

const k7t::AddressRange* CCloneRsIoManager::WriteRanges() const
{
    return nullptr;
}

int CCloneRsIoManager::TransceiverDestination() const
{
    const CCloneInfo* transceiver = GetTransceiverInfo();
    // Gives -1 when there is no transceiver record.
    return transceiver ? transceiver->GetValue() : -1;
}

std::string CCloneRsIoManager::DestinationOf(const CEepromImage&) const
{
    return {};
}

k7t::ProtocolTrace& CCloneRsIoManager::EnableTrace(std::string program)
{
    // The trace is created on the first call and reused after that. If the protocol exists it is
    // pointed at the trace now; otherwise Initialize does it later.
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
    // Uses the same identity step as read and write, so a wrong model or revision is reported as a
    // failure; no staging file is created.
    const CloneResult result = IdentifyTransceiver();
    if (result == CloneResult::Ok) {
        PlaySignal(Signal::Success);
        ShowInformationWindow();
        return result;
    }
    PlaySignal(Signal::Failure);
    // Only failures are reported, and with no local text; success shows the window instead.
    k7t::ShowReport(ui, k7t::CommandReport::Information, result, {}, [this] { return PortFailureDetails(); });
    return result;
}
