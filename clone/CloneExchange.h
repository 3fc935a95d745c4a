#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace k7t {

// The exchange modes of the cloning protocol.
enum class CloneMode : int { Read = 1, Write = 3, Information = 4 };

// Exchange status, internal to the protocol: the loop runs while it is Running. The
// numbers are the radio's documented ones; only ResultOf turns them into a result.
enum class CloneStatus : int {
    Running = 0,
    Cancelled = 1,
    Finished = 2,        // reported as 0
    ProtocolError = 80,  // reported as 77
    NoAnswer = 81,       // silent line before any answer; reported as 77
    AnswerMissing = 82,  // request echoed, transceiver silent; reported as 77
};

// Results of an exchange and of the clone commands, as the user and the command line's
// exit status see them. BadStagingHeader shares its number with the internal
// ProtocolError but never its meaning: the two types do not mix.
enum class CloneResult : int {
    Ok = 0,
    Cancelled = 1,  // or declined
    Failed = 77,
    BadStagingHeader = 80,
    WrongTransceiver = 85,
    PortUnavailable = 91,
    // The write went through, but the memory read back differs from what was sent.
    VerifyDiffers = 79,
    // A write refused before its first data frame: no backup of it could be kept (the
    // number of a file that cannot be created).
    BackupFailed = 73,
};

// Where a clone command has got to, for a front end that shows several at once.
enum class ClonePhase : int {
    Waiting,      // not started yet
    Identifying,  // the information exchange that opens every command
    BackingUp,    // reading the memory before a write
    Reading,
    Writing,
    Verifying,  // reading the memory back after a write
    Done,
};

// The numeric code of a result (exit status, messages).
constexpr int ResultCode(CloneResult result)
{
    return static_cast<int>(result);
}

// What the exchange asks its driver to do, in order.
struct CloneAction {
    enum class Kind { Send, Wait, StagingLine };
    Kind kind = Kind::Send;
    std::vector<std::uint8_t> bytes;  // Send: one whole frame, FE FE … FD
    int milliseconds = 0;             // Wait
    std::string line;                 // StagingLine: a data line, without line end
};

// One exchange of the cloning protocol with the transceiver, without any I/O: it is fed
// the received bytes and the time, and answers with actions (send a frame, wait, append a
// staging line), the status and the progress. The shared cable echoes every byte we send,
// so every frame comes back once as an echo before the transceiver answers.
class CloneExchange {
public:
    static constexpr std::uint8_t kPreamble = 0xFE;
    static constexpr std::uint8_t kEndOfFrame = 0xFD;
    static constexpr std::uint8_t kRadioAddress = 0xEE;
    static constexpr std::uint8_t kComputerAddress = 0xEF;
    static constexpr std::uint8_t kCmdInfoRequest = 0xE0;
    static constexpr std::uint8_t kCmdInfoReply = 0xE1;
    static constexpr std::uint8_t kCmdReadRequest = 0xE2;
    static constexpr std::uint8_t kCmdWriteRequest = 0xE3;
    static constexpr std::uint8_t kCmdData = 0xE4;
    static constexpr std::uint8_t kCmdEnd = 0xE5;
    static constexpr std::uint8_t kCmdWriteResult = 0xE6;
    static constexpr std::string_view kEndText = "Ozra Inc.";
    static constexpr std::size_t kMaxFrame = 255;
    // Information bytes are text and small numbers; 0xF0 and up would collide with framing.
    static constexpr std::uint8_t kInfoByteLimit = 0xF0;
    static constexpr std::size_t kInfoBlockSize = 18;
    static constexpr int kRequestWaitMs = 200;
    static constexpr int kCloseWaitMs = 500;
    // The line counts as silent once the whole-second clock has moved on by more than this.
    static constexpr std::int64_t kSilentSeconds = 2;

    struct Setup {
        CloneMode mode = CloneMode::Information;
        std::uint16_t modelCode = 0;
        std::uint16_t revision = 0;
        // Data frames of a whole exchange, for progress: read, lines of a full image;
        // write, the staging file's lines that do not begin with "#" (header included).
        int total = 256;
        // Write only: the staging file's lines after the header, in file order.
        std::vector<std::string> lines;
    };

    // Resets everything but the last information received, and asks for the wait after
    // opening, the request and the wait after it. `nowMs`: the time before those waits.
    void Start(Setup setup, std::int64_t nowMs);

    // One byte from the line at time `nowMs` (milliseconds of a monotonic clock).
    void OnByte(std::uint8_t byte, std::int64_t nowMs);
    // A pass of the loop without a byte: checks the silence time-out.
    void OnTick(std::int64_t nowMs);
    // The user cancelled in the progress window.
    void OnCancel();
    // The port failed (cable pulled, device gone): the line is silent for good, so the
    // exchange ends with the time-out it would have reached anyway, only sooner.
    void OnPortFailure();
    // Something on our side failed (the staging file could not be written).
    void OnLocalFailure();

    // Actions produced since the last call, in order.
    std::vector<CloneAction> TakeActions();

    CloneStatus Status() const { return m_status; }
    bool Done() const { return m_status != CloneStatus::Running; }
    CloneMode Mode() const { return m_setup.mode; }
    int FrameCounter() const { return m_frameCounter; }
    CloneStatus TimeoutStatus() const { return m_timeoutStatus; }
    // 0..100 in steps of 10.
    int Progress() const;

    // The last valid information reply. The block is at least kInfoBlockSize long: bytes
    // the reply did not carry are 0, so readers of the fixed fields never see stale data.
    std::uint16_t InfoModelCode() const { return m_infoModelCode; }
    std::uint16_t InfoRevision() const { return m_infoRevision; }
    std::size_t InfoLength() const { return m_infoLength; }
    const std::vector<std::uint8_t>& InfoBlock() const { return m_infoBlock; }

    // The status as the caller sees it: 2 -> 0, 0 and 1 stay, anything else 77.
    static CloneResult ResultOf(CloneStatus status);

    // The frame arithmetic, open to the tests and the fuzz targets.
    // '0'-'9', 'A'-'F'; anything else (lower case included) is 0.
    static std::uint8_t HexDigit(char c);
    // Pairs of digits to bytes; an odd final digit is its own value.
    static std::vector<std::uint8_t> DecodeHex(std::string_view text);
    // Two's complement of the byte sum: the sum over data and checksum is then 0.
    static std::uint8_t Checksum(const std::vector<std::uint8_t>& bytes);
    // Frame of our data line: FE FE EE EF E4, the line, its checksum in hex, FD.
    static std::vector<std::uint8_t> DataFrame(std::string_view line);

private:
    void Send(std::vector<std::uint8_t> frame);
    void Wait(int milliseconds);
    void TakeTimeMark(std::int64_t nowMs);
    // false for a frame that the exchange ignores.
    bool Dispatch(const std::vector<std::uint8_t>& frame);
    bool OnEcho(const std::vector<std::uint8_t>& frame);
    bool OnTransceiverFrame(const std::vector<std::uint8_t>& frame);
    void OnInformation(const std::vector<std::uint8_t>& frame);
    void OnData(const std::vector<std::uint8_t>& frame);
    void OnEnd(const std::vector<std::uint8_t>& frame);
    void OnWriteResult(const std::vector<std::uint8_t>& frame);
    void SendNextLine();
    void Fail(CloneStatus status);

    Setup m_setup;
    CloneStatus m_status = CloneStatus::Finished;
    CloneStatus m_timeoutStatus = CloneStatus::NoAnswer;
    int m_frameCounter = 0;
    bool m_writeFlag = false;
    bool m_endEcho = false;
    std::size_t m_nextLine = 0;
    std::vector<std::uint8_t> m_receive;
    std::vector<std::uint8_t> m_expectedEcho;
    std::vector<CloneAction> m_actions;
    // Silence counts from the last frame (or the start) plus the waits it asked for.
    int m_waitsSinceMarkMs = 0;
    std::int64_t m_markSecond = 0;

    std::uint16_t m_infoModelCode = 0;
    std::uint16_t m_infoRevision = 0;
    std::size_t m_infoLength = 0;
    std::vector<std::uint8_t> m_infoBlock = std::vector<std::uint8_t>(kInfoBlockSize, 0);
};

}  // namespace k7t
