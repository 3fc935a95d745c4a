#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace k7t {

// A record of every frame on the cable during one clone command, for a user to send
// when a radio will not clone. A heading that explains itself to a reader who never saw
// the program (its version, the date with the time zone, the port, a legend), then one
// line per frame or event:
//
//     412 -> read request  FE FE EE EF E2 23 20 00 01 FD
//     415 <- data 0x0000 16  FE FE EF EE E4 30 30 ... FD
//
// the monotonic time since the exchange began in whole milliseconds (the clock's
// precision) when the program wrote the frame or read the bytes, the direction, what the
// frame is and its bytes. Recording only appends to a buffer reserved up front: the
// exchange's timing must not change, so nothing here touches a file or allocates while
// bytes arrive. The buffer is bounded; what does not fit is counted and said at the end.
class ProtocolTrace {
public:
    // Room for a whole read, write and read-back (about 200 kB) several times over.
    static constexpr std::size_t kDefaultCapacity = 1u << 20;

    explicit ProtocolTrace(std::size_t capacity = kDefaultCapacity);
    ~ProtocolTrace();
    ProtocolTrace(const ProtocolTrace&) = delete;
    ProtocolTrace& operator=(const ProtocolTrace&) = delete;

    // The program and version that the trace names first ("pr-k7t-cli 1.1").
    void SetProgram(std::string program) { m_program = std::move(program); }

    // Forgets everything recorded: a new command begins.
    void Clear();
    bool Empty() const { return Length() == 0; }

    // An exchange begins at `nowMs`: it is named with the model code and revision sent,
    // after the trace's heading when it is the command's first (the program, the date
    // and time with the zone, the device and its line settings, the legend).
    void BeginExchange(std::string_view exchange, std::string_view device, std::uint16_t modelCode,
                       std::uint16_t revision, std::int64_t nowMs);
    // A whole frame we sent.
    void Sent(const std::uint8_t* bytes, std::size_t length, std::int64_t nowMs);
    // Bytes from the line, as they came; a line is written for every frame they complete
    // (an echo of ours or the transceiver's) and for bytes outside any frame.
    void Received(const std::uint8_t* bytes, std::size_t length, std::int64_t nowMs);
    // An event of its own: a time-out, a cancel, a port error, the final status.
    void Event(std::string_view text, std::int64_t nowMs);
    // A line of its own outside the exchanges ("# text"): what the next exchange is for,
    // the command's outcome.
    void Note(std::string_view text);

    // What was recorded, as text.
    std::string Text() const;

    // Where the trace goes if the process is ended by a signal before the command is
    // through: an open descriptor (standard error, or a temporary file that is then
    // renamed to `target`). WriteOnSignal is async-signal-safe.
    void ArmForSignal(int fd, std::string temporary = {}, std::string target = {});
    void Disarm();
    static void WriteOnSignal();

    // Writes `text` to `path` whole or not at all, readable by its owner only (0600,
    // also where it replaces a file). False with the file and the reason in `error`.
    static bool WriteFile(const std::string& path, std::string_view text, std::string& error);

    // The name of a frame's command as the trace shows it ("information request").
    static std::string_view CommandName(std::uint8_t command, bool fromComputer);

private:
    std::size_t Length() const { return m_length.load(std::memory_order_acquire); }
    void Append(std::string_view text);
    void Line(std::int64_t nowMs, std::string_view direction, const std::uint8_t* frame, std::size_t length);

    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity;
    // Bytes of m_buffer that hold finished text; only grows while a line is added.
    std::atomic<std::size_t> m_length{0};
    std::size_t m_dropped = 0;
    std::string m_program = "pr-k7t";
    std::int64_t m_startMs = 0;
    // The frame being received (from the last FE), and whether one is open.
    std::uint8_t m_frame[260] = {};
    std::size_t m_frameLength = 0;
    bool m_inFrame = false;
};

}  // namespace k7t
