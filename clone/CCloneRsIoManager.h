#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clone/CCloneFileIoManager.h"
#include "clone/CloneExchange.h"
#include "model/CCloneManagerObject.h"
#include "model/K7TCompare.h"

class CCloneInfo;
class CCloneProtocol;
class CEepromImage;

namespace k7t {
class Clock;
class Profile;
class ProtocolTrace;
class TempFile;
class UiServices;
}  // namespace k7t

// Slot 6: the clone commands over the cable (Clone > Read, Write, Information). Each runs
// one or two exchanges of the clone protocol and reports the outcome as a result code,
// a status-bar text, a message box and the audible signal. Result codes: 0 success,
// 1 cancelled or declined, 77 failure, 85 wrong transceiver, 91 port cannot be opened.
// The commands and the identity check are in CCloneRsIoManager.cpp; how they report in
// CloneReports.cpp, a write's read-back in WriteVerify.cpp, the backups in
// ExchangeBackups.cpp.
class CCloneRsIoManager : public CCloneManagerObject {
public:
    CCloneRsIoManager();
    // Writes the port number back to the settings and removes the staging file.
    ~CCloneRsIoManager() override;

    // Staging file, protocol object and the persisted port number.
    void Initialize() override;

    virtual k7t::CloneResult ReadFromTransceiver();
    virtual k7t::CloneResult WriteToTransceiver();
    // The steps of a write before its question: the nodes into the image, factory data
    // where no node reaches, then the derived bytes.
    void PrepareWriteImage();
    // A write once the image is prepared and the question answered: identity, backups,
    // the exchange, the read-back, the signal and the report.
    k7t::CloneResult WriteConfirmed();
    virtual k7t::CloneResult ShowTransceiverInformation();
    virtual void SetPortNumber(int n) { m_nPortNumber = n; }
    virtual int GetPortNumber() const { return m_nPortNumber; }

    // A device to use instead of the one mapped to the port number ("" clears it): the
    // command line's --port /dev/... . Not persisted.
    void SetDevicePath(std::string path) { m_strDevicePath = std::move(path); }
    // The device the next exchange opens.
    std::string GetDevicePath() const;
    // Why that device cannot be used, as lines for people: the device (and the COM
    // number it came from, unless it was given as a path), the system's reason and the
    // hints for the usual causes. Probes the device and the process table.
    std::vector<std::string> PortFailureDetails() const;
    // Where the staging file lives; "" until a read or write has needed one.
    std::string GetStagingPath() const;
    // Where the backups of received and sent images go; "" (the start) for
    // BackupStore::DefaultDirectory() at the time of the backup.
    void SetBackupDirectory(std::string directory) { m_strBackupDirectory = std::move(directory); }
    std::string GetBackupDirectory() const;
    // Whether a normal write first reads and keeps the transceiver's memory, as a
    // maker-reserve write always does; from "Settings"/"BackupBeforeWrite" at
    // Initialize().
    void SetBackupBeforeWrite(bool backup) { m_bBackupBeforeWrite = backup; }
    bool GetBackupBeforeWrite() const { return m_bBackupBeforeWrite; }
    // The backups the last command kept, in order.
    const std::vector<std::string>& GetLastBackups() const { return m_lastBackups; }

    // Whether a successful write is followed by reading the memory back and comparing it
    // with what was sent; from "Settings"/"VerifyAfterWrite" at Initialize().
    void SetVerifyAfterWrite(bool verify) { m_bVerifyAfterWrite = verify; }
    bool GetVerifyAfterWrite() const { return m_bVerifyAfterWrite; }
    // How the last write's read-back came out.
    enum class Verify {
        NotRun,     // no write, a failed one, or verifying is off
        Verified,   // the transceiver holds what was sent
        Differs,    // it holds something else (result VerifyDiffers)
        Failed,     // the read-back failed: the write stands, unverified
        Cancelled,  // the read-back was cancelled: the write stands, unverified
    };
    struct VerifyReport {
        Verify outcome = Verify::NotRun;
        // Where the memory differs, as the compare workflow names places: written ->
        // read back.
        std::vector<k7t::Difference> differences;
        std::string backup;  // the kept read-back, when it differs
    };
    const VerifyReport& GetLastVerify() const { return m_lastVerify; }

    // Records every frame of the clone commands from now on, each command's trace
    // replacing the last one's; `program` names the program and its version in it.
    k7t::ProtocolTrace& EnableTrace(std::string program);
    // The last command's trace; null while tracing is off.
    const k7t::ProtocolTrace* GetTrace() const { return m_pTrace.get(); }

    // Tests drive the exchanges' time-outs with their own clock. Takes effect at
    // Initialize().
    void SetClock(k7t::Clock* clock) { m_pClock = clock; }

    // The transceiver as last reported.
    virtual CCloneInfo* GetTransceiverInfo() const { return m_pTransceiverInfo.get(); }

    // Ok when the reported transceiver is the program's model (and, unless the program's
    // revision is 0, its revision); else WrongTransceiver (85).
    k7t::CloneResult CheckIdentity() const;
    // What a write does with a transceiver that reports another destination than the
    // data's variant: its destination decides which channels it may use where it is
    // used, so it is never changed without a word.
    enum class OtherDestination {
        Ask,     // a Yes/No question; No ends the write as Cancel does
        Refuse,  // not written, the reason as the outcome: nobody is there to ask when
                 // several radios are written at once
    };
    void SetOtherDestination(OtherDestination rule) { m_otherDestination = rule; }
    // The opening that read and write share: information, identity check, and from then
    // on requests that carry the transceiver's own model code and revision. Reports
    // nothing, so a front end may also ask it before its question what is connected.
    k7t::CloneResult IdentifyTransceiver();

protected:
    // Hooks of a model.
    // The program's own record: the model manager's current one.
    virtual CCloneInfo* GetProgramInfo() const;
    // The received staging file into the image; the file layer's result word.
    virtual k7t::FileResult LoadStaging(const std::string& path);
    // The image into the staging file for a write; the file layer's result word.
    virtual k7t::FileResult SaveStaging(const std::string& path);
    // The part of the image a write sends, as a range list.
    virtual const k7t::AddressRange* WriteRanges() const;
    // Bits of a sent byte that the transceiver is known to change by itself, which a
    // read-back therefore does not hold against the write.
    virtual std::uint8_t VerifyIgnoredBits(std::uint32_t address) const;
    // The places where `read` differs from `written`, in the user's terms; the base
    // lists the bytes.
    virtual std::vector<k7t::Difference> DescribeDifferences(const CEepromImage& written,
                                                             const CEepromImage& read) const;
    // The destination code the transceiver last reported, as it came: a code without a
    // label is not taken for another one. The base takes the record's value.
    virtual int TransceiverDestination() const;
    // The destination that an image's data is for ("HOLLAND"); "" when unknown.
    virtual std::string DestinationOf(const CEepromImage& image) const;
    // The "Information" window for the transceiver record.
    virtual void ShowInformationWindow();
    // The comment the transceiver reported, for the backups of what it sends (its
    // staging file has an empty comment line).
    virtual std::string TransceiverComment() const { return {}; }
    virtual void BeginWait();
    virtual void EndWait();
    // Told where a command has got to, and when the transceiver record is fresh from an
    // information reply.
    virtual void OnPhase(k7t::ClonePhase) {}
    virtual void OnTransceiverReported() {}
    // The protocol object of the exchanges, made at Initialize(); a scripted port can
    // stand in for the serial device here.
    virtual std::unique_ptr<CCloneProtocol> CreateProtocol(k7t::UiServices& ui, k7t::Clock& clock);

    enum class Signal { Success, Failure };
    void PlaySignal(Signal signal) const;

public:
    // The audible signal of a clone command's result on `ui`: a front end that runs
    // several commands at once plays each one's when it ends.
    static void PlayResultSignal(k7t::UiServices& ui, bool success);

protected:
    k7t::UiServices& Ui() const;
    CEepromImage* Image() const;
    // Takes the protocol's last information reply into the transceiver record.
    void TakeInformation();
    // Points the protocol at the device of the moment.
    void PreparePort();
    // Creates the staging file if there is none yet and lends it to the protocol; false,
    // with the reason in m_strLocalError, when the temporary directory cannot take it.
    bool PrepareStaging();
    // The information exchange that opens every command: the reply goes into the
    // transceiver record; the exchange's result.
    k7t::CloneResult AskInformation();
    // Keeps the clone data file at `path` as a backup of `event`, named by the
    // destination of `data` (null: of the file's own data) and, where it differs, the
    // transceiver's; `rest` fills in
    // the bytes the file leaves out, so that every backup is a whole image. False with
    // the reason in `error`.
    bool KeepBackup(std::string_view event, const std::string& path, const CEepromImage* data, const CEepromImage* rest,
                    std::string& error);
    bool KeepBackup(std::string_view event, std::string& error);
    // Reads the memory back after a write of `written` and compares; Ok, or
    // VerifyDiffers. Fills m_lastVerify.
    k7t::CloneResult VerifyWrite(const CEepromImage& written);
    // The status text and box of a write, with its read-back's outcome.
    void ReportWrite(k7t::CloneResult result);
    // The end of a write's trace: its read-back's outcome and the command's result, which
    // the exchanges' own results do not tell.
    void TraceWrite(k7t::CloneResult result) const;
    // The staging file of the read-back, beside the write's own.
    bool PrepareVerifyStaging();
    // Reads the transceiver's memory into the staging file and keeps it, before a
    // write; anything but Ok stops the write, with the reason in m_strLocalError.
    k7t::CloneResult BackUpTransceiver();
    // After the write's identity check: Ok to go on, Cancelled when the transceiver is of
    // another destination and the question was declined (or the rule refuses it).
    k7t::CloneResult ConfirmDestination();
    // `text` with the destination the transceiver last reported (%1) and the data's
    // variant (%2); empty when they agree.
    std::string OtherDestinationText(std::string_view text) const;

    std::unique_ptr<CCloneInfo> m_pTransceiverInfo;
    std::unique_ptr<CCloneProtocol> m_pProtocol;
    std::unique_ptr<k7t::TempFile> m_pStaging;
    int m_nPortNumber = 1;
    std::string m_strDevicePath;
    // What failed on our side in the running command (a file and the reason), shown
    // after the fixed text of its failure box.
    std::string m_strLocalError;
    std::string m_strBackupDirectory;
    bool m_bBackupBeforeWrite = false;
    OtherDestination m_otherDestination = OtherDestination::Ask;
    bool m_bVerifyAfterWrite = true;
    std::vector<std::string> m_lastBackups;
    VerifyReport m_lastVerify;
    std::unique_ptr<k7t::TempFile> m_pVerifyStaging;
    std::unique_ptr<k7t::ProtocolTrace> m_pTrace;
    k7t::Profile* m_pProfile = nullptr;  // kept for the destructor, when the owner is going
    k7t::Clock* m_pClock = nullptr;
};
