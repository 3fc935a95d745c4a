/*
 * Records a clone command's cable traffic as text in one preallocated buffer, and writes it out
 * either on demand or from a signal handler. BeginExchange writes the heading (only into an empty
 * trace) and resets the frame state. Sent and Received turn bytes into lines through Line, which
 * formats on the stack and hands each line to Append, the only writer of the buffer. Received and
 * Event share the partial-frame state in m_frame, m_frameLength and m_inFrame. ArmForSignal
 * publishes the buffer, its length and a descriptor in a static record, so WriteOnSignal can flush
 * the trace without locks or allocation.
 */
#include "clone/ProtocolTrace.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "clone/CloneExchange.h"
#include "clone/HexCodec.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

// Frame bytes as Line and Received test them: each frame opens with two preamble bytes and closes
// with the end byte.
constexpr std::uint8_t kPreamble = 0xFE;
constexpr std::uint8_t kEndOfFrame = 0xFD;
// The address bytes: a frame with kRadio at index 2 and kComputer at index 3 is one the program
// sent.
constexpr std::uint8_t kComputer = 0xEF;
constexpr std::uint8_t kRadio = 0xEE;
// Indexed by a byte's high and low nibble to write two hex digits without snprintf.
constexpr char kDigits[] = "0123456789ABCDEF";
constexpr HexLetters kUpper = HexLetters::UpperOnly;
// Kept back for the line that says how much did not fit.
constexpr std::size_t kReserve = 128;

// What a signal handler needs, in memory it may read without a lock.
struct SignalTarget {
    // Published last, with release order, by ArmForSignal; a non-null value tells WriteOnSignal
    // that the other fields are ready to read.
    std::atomic<const ProtocolTrace*> trace{nullptr};
    const char* buffer = nullptr;
    const std::atomic<std::size_t>* length = nullptr;
    int fd = -1;
    // Fixed arrays rather than strings, so the handler reads the paths without touching the heap.
    char temporary[PATH_MAX] = {};
    char target[PATH_MAX] = {};
};
// constinit gives the record its value at compile time, so a signal that comes early still finds a
// null trace.
constinit SignalTarget g_signal;

// Fails when the path and its terminator do not fit, e.g. a PATH_MAX-long string; the array is
// then left unchanged.
bool CopyPath(char (&to)[PATH_MAX], const std::string& from)
{
    if (from.size() >= PATH_MAX)
        return false;
    std::memcpy(to, from.c_str(), from.size() + 1);
    return true;
}

}  // namespace

// Left unwritten until a trace needs it: the desktop program holds one from its start.
ProtocolTrace::ProtocolTrace(std::size_t capacity)
    : m_buffer(std::make_unique_for_overwrite<char[]>(capacity + kReserve)), m_capacity(capacity)
{
}

// Disarming first stops a later signal from reading the buffer that is freed next.
ProtocolTrace::~ProtocolTrace()
{
    Disarm();
}

// After this Empty() is true, so the next BeginExchange writes the full heading again.
void ProtocolTrace::Clear()
{
    m_length.store(0, std::memory_order_release);
    m_dropped = 0;
    m_inFrame = false;
    m_frameLength = 0;
}

// Names the command byte at frame index 4; an unknown code is called a command when the computer
// sent it and a frame otherwise.
std::string_view ProtocolTrace::CommandName(std::uint8_t command, bool fromComputer)
{
    switch (command) {
    case 0xE0:
        return "information request";
    case 0xE1:
        return "information reply";
    case 0xE2:
        return "read request";
    case 0xE3:
        return "write request";
    case 0xE4:
        return "data";
    case 0xE5:
        return "end";
    case 0xE6:
        return "result";
    default:
        return fromComputer ? "unknown command" : "unknown frame";
    }
}

// Adds a line whole or not at all: one that would pass m_capacity is only counted in m_dropped,
// which Text reports. The release store makes the copied bytes visible before the new length is
// seen.
void ProtocolTrace::Append(std::string_view text)
{
    const std::size_t length = m_length.load(std::memory_order_relaxed);
    if (length + text.size() > m_capacity) {
        ++m_dropped;
        return;
    }
    std::memcpy(m_buffer.get() + length, text.data(), text.size());
    m_length.store(length + text.size(), std::memory_order_release);
}

// Sets the time origin for every later line and drops any partial frame left from the previous
// exchange.
void ProtocolTrace::BeginExchange(std::string_view exchange, std::string_view device, std::uint16_t modelCode,
                                  std::uint16_t revision, std::int64_t nowMs)
{
    m_startMs = nowMs;
    m_inFrame = false;
    m_frameLength = 0;
    std::string heading;
    if (Empty()) {
        // For a reader who never saw the program: when and where, and how to read a line.
        char when[80] = "(unknown)";
        // If localtime_r fails, the heading keeps "(unknown)" as its date.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local))
            std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S %z (%Z)", &local);
        const std::string pause = std::to_string(CloneExchange::kRequestWaitMs);
        heading = "# " + m_program + " protocol trace\n# port " + std::string(device) + ", 9600 8N1\n# begun " + when +
                  "\n"
                  "# A line: time, direction, what the frame is, its bytes in hex.\n"
                  "# time: milliseconds on the monotonic clock since the exchange began (before the port\n"
                  "#   opens) at which the program wrote the frame or read the bytes from the port, in\n"
                  "#   whole milliseconds, the clock's precision. The program pauses " +
                  pause +
                  " ms after opening\n"
                  "#   the port, after each request and before a write's first data line; bytes that\n"
                  "#   arrive during a pause are read, and timed, after it.\n"
                  "# direction: \"->\" sent by the program, \"==\" the echo of a frame it sent (the cable\n"
                  "#   returns every byte sent), \"<-\" received from the transceiver, \"--\" an event\n"
                  "#   (time-out, cancel, port error, the exchange's result).\n";
    }
    char codes[64];
    // Both codes as four upper-case hex digits, e.g. model code 0x0123 prints as "0123".
    std::snprintf(codes, sizeof codes, ", model code %04X, revision %04X\n", modelCode, revision);
    heading += "# " + std::string(exchange) + " exchange" + codes;
    Append(heading);
}

// The line buffer holds at most 127 head bytes, a separator, 3 bytes for each of up to 260 frame
// bytes and a newline: 909 of its 910 bytes.
void ProtocolTrace::Line(std::int64_t nowMs, std::string_view direction, const std::uint8_t* frame, std::size_t length)
{
    // A line of a whole frame: the time, the direction, the command (with the data line's
    // address and length), the bytes. Built on the stack: no allocation per frame.
    char line[128 + 3 * sizeof m_frame + 2];
    constexpr std::size_t kHead = 128;  // room for everything before the bytes
    std::size_t n = 0;
    // Adds what snprintf wrote but never lets n pass kHead - 1, so a long name is cut off rather
    // than overrunning the head; a negative return adds nothing.
    const auto put = [&](int written) {
        n = written < 0 ? n : std::min(kHead - 1, n + static_cast<std::size_t>(written));
    };
    put(std::snprintf(line, kHead, "%7lld %.*s", static_cast<long long>(nowMs - m_startMs),
                      static_cast<int>(direction.size()), direction.data()));
    // FE FE to from command ... FD
    const bool whole = length >= 6 && frame[0] == kPreamble && frame[length - 1] == kEndOfFrame;
    // Only a run of at least six bytes that opens with the preamble and closes with the end byte
    // is named by its command.
    if (whole) {
        const bool fromComputer = frame[2] == kRadio && frame[3] == kComputer;
        const std::string_view name = CommandName(frame[4], fromComputer);
        put(std::snprintf(line + n, kHead - n, " %.*s", static_cast<int>(name.size()), name.data()));
        // A data frame carries "AAAANN" in ASCII digits first.
        if (frame[4] == 0xE4 && length >= 12)
            put(std::snprintf(
                line + n, kHead - n, " 0x%.4s %u", reinterpret_cast<const char*>(frame + 5),
                static_cast<unsigned>(std::max(0, HexDigitValue(static_cast<char>(frame[9]), kUpper)) * 16 +
                                      std::max(0, HexDigitValue(static_cast<char>(frame[10]), kUpper)))));
    } else {
        // A run that starts with the preamble but lacks its end, or a lone byte outside any frame.
        put(std::snprintf(line + n, kHead - n, frame[0] == kPreamble ? " incomplete frame" : " bytes outside a frame"));
    }
    // With the space that opens each byte, this leaves two spaces between the description and the
    // bytes.
    line[n++] = ' ';
    for (std::size_t i = 0; i < length && i < sizeof m_frame; ++i) {
        line[n++] = ' ';
        line[n++] = kDigits[frame[i] >> 4];
        line[n++] = kDigits[frame[i] & 0x0F];
    }
    line[n++] = '\n';
    Append(std::string_view(line, n));
}

void ProtocolTrace::Sent(const std::uint8_t* bytes, std::size_t length, std::int64_t nowMs)
{
    // Frames longer than m_frame are cut to 260 bytes, the same bound as received frames.
    Line(nowMs, "->", bytes, std::min(length, sizeof m_frame));
}

void ProtocolTrace::Received(const std::uint8_t* bytes, std::size_t length, std::int64_t nowMs)
{
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = bytes[i];
        // A preamble inside an open frame starts a new frame unless it is the second byte of the
        // pair; the partial frame is written out first.
        if (b == kPreamble && m_inFrame && m_frameLength >= 2 && m_frame[m_frameLength - 1] != kPreamble) {
            // A frame that never ended: show what came of it.
            Line(nowMs, "<-", m_frame, m_frameLength);
            m_frameLength = 0;
        }
        if (b == kPreamble)
            m_inFrame = true;
        // A byte with no preamble before it gets a line of its own.
        if (!m_inFrame) {
            Line(nowMs, "<-", &b, 1);
            continue;
        }
        // Bytes beyond 260 are not stored, but the end byte still closes the frame and writes it.
        if (m_frameLength < sizeof m_frame)
            m_frame[m_frameLength++] = b;
        if (b == kEndOfFrame) {
            // Our own frame comes back first as the cable's echo.
            const bool echo = m_frameLength >= 4 && m_frame[2] == kRadio && m_frame[3] == kComputer;
            Line(nowMs, echo ? "==" : "<-", m_frame, m_frameLength);
            m_frameLength = 0;
            m_inFrame = false;
        }
    }
}

void ProtocolTrace::Event(std::string_view text, std::int64_t nowMs)
{
    // Flushes a partial frame first, so its bytes show before the event that cut it short.
    if (m_inFrame && m_frameLength > 0) {
        Line(nowMs, "<-", m_frame, m_frameLength);
        m_frameLength = 0;
        m_inFrame = false;
    }
    char stamp[32];
    // The same seven-wide time column as Line.
    const int n = std::snprintf(stamp, sizeof stamp, "%7lld -- ", static_cast<long long>(nowMs - m_startMs));
    std::string line(stamp, static_cast<std::size_t>(n));
    line.append(text);
    line += '\n';
    Append(line);
}

void ProtocolTrace::Note(std::string_view text)
{
    std::string line = "# ";
    line.append(text);
    line += '\n';
    Append(line);
}

std::string ProtocolTrace::Text() const
{
    std::string text(m_buffer.get(), Length());
    // The dropped count becomes a closing line, e.g. "# 3 more lines did not fit in the trace".
    if (m_dropped > 0)
        text += "# " + std::to_string(m_dropped) + " more lines did not fit in the trace\n";
    return text;
}

void ProtocolTrace::ArmForSignal(int fd, std::string temporary, std::string target)
{
    // Re-arming replaces the earlier target; if either path does not fit, the trace stays
    // disarmed.
    Disarm();
    if (!CopyPath(g_signal.temporary, temporary) || !CopyPath(g_signal.target, target))
        return;
    g_signal.buffer = m_buffer.get();
    g_signal.length = &m_length;
    g_signal.fd = fd;
    g_signal.trace.store(this, std::memory_order_release);
}

// Clears the armed trace only if it is this one; a trace armed by another object is left as it is.
void ProtocolTrace::Disarm()
{
    const ProtocolTrace* self = this;
    g_signal.trace.compare_exchange_strong(self, nullptr);
}

bool ProtocolTrace::WriteFile(const std::string& path, std::string_view text, std::string& error)
{
    const auto slash = path.find_last_of('/');
    // "/a/b" gives directory "/a" and name "b"; "/b" gives "/"; "b" gives ".". The temporary file
    // sits in the same directory, so the rename stays on one filesystem.
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The rename would replace a file made read-only as well: refuse it as opening it
    // for writing would.
    struct stat st {};
    // A file that exists but cannot be written is refused before anything is created; errno still
    // holds the reason access gave.
    if (::stat(path.c_str(), &st) == 0 && ::access(path.c_str(), W_OK) != 0) {
        error = Translated(K7T_TR_NOOP("Core", "Cannot write \"%1\": %2"), {path, std::strerror(errno)});
        return false;
    }
    std::string temporary = directory + "/." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());  // 0600
    int errnum = fd < 0 ? errno : 0;
    // Writes until everything is out, retrying after EINTR; any other error ends the loop and is
    // kept in errnum.
    for (std::size_t done = 0; errnum == 0 && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR)
            errnum = errno;
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // The data is flushed to disk before the rename, so `path` ends up holding either the old file
    // or the whole text.
    if (errnum == 0 && ::fsync(fd) != 0)
        errnum = errno;
    if (fd >= 0 && ::close(fd) != 0 && errnum == 0)
        errnum = errno;
    if (errnum == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        errnum = errno;
    if (errnum == 0)
        return true;
    // When a step fails, the temporary file is removed if it was created; `path` is left
    // untouched.
    if (fd >= 0)
        ::unlink(temporary.c_str());
    error = Translated(K7T_TR_NOOP("Core", "Cannot write \"%1\": %2"), {path, std::strerror(errnum)});
    return false;
}

void ProtocolTrace::WriteOnSignal()
{
    // exchange makes sure that only the first signal writes, even if another one arrives while it
    // does; an unarmed trace writes nothing.
    if (!g_signal.trace.exchange(nullptr))
        return;
    // Reads the length published by Append's release store, so only finished lines are written.
    const std::size_t length = g_signal.length->load(std::memory_order_acquire);
    static constexpr char kEnded[] = "# the program was ended by a signal\n";
    for (const auto& [data, size] : {std::pair<const char*, std::size_t>{g_signal.buffer, length},
                                     std::pair<const char*, std::size_t>{kEnded, sizeof kEnded - 1}}) {
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = ::write(g_signal.fd, data + done, size - done);
            // An error or a zero write drops the rest of that piece; the handler cannot report it.
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
    }
    // With no paths given, fd is written to as it is and nothing is renamed.
    if (g_signal.temporary[0] != '\0' && g_signal.target[0] != '\0') {
        ::fsync(g_signal.fd);
        ::rename(g_signal.temporary, g_signal.target);
    }
}

}  // namespace k7t
