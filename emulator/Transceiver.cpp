/*
 * Simulates the radio's side of the cloning protocol as a byte machine with no I/O. Receive echoes
 * every byte through Put, gathers the bytes between a 0xFE preamble and a 0xFD end into m_frame,
 * and hands each finished frame to OnFrame. OnFrame records the request and dispatches to
 * SendInformation, SendMemory, TakeData or the end-of-write answer. Answers pile up in m_output
 * until TakeOutput swaps them out. A hang-up fault fixes m_hangUpAt at the count of bytes produced
 * so far; after that, Put and Receive drop everything.
 */
#include "emulator/Transceiver.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace k7t::emu {

namespace {

constexpr std::uint8_t kPreamble = 0xFE;
constexpr std::uint8_t kEnd = 0xFD;
constexpr std::uint8_t kRadio = 0xEE;
constexpr std::uint8_t kComputer = 0xEF;
constexpr std::string_view kEndText = "Ozra Inc.";
constexpr std::string_view kBadEndText = "OZRA INC.";
// Bytes past this length are still echoed but not stored, so a stream that never sends an end byte
// cannot grow m_frame without limit.
constexpr std::size_t kMaxFrame = 255;

// Returns -1 for any non-hex character, which callers use to reject a frame or line; both letter
// cases are accepted.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Emits two ASCII digits, high nibble first: 0x3F becomes '3','F', or '3','f' when lower is set.
void AppendHex(std::vector<std::uint8_t>& out, std::uint8_t byte, bool lower)
{
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    out.push_back(static_cast<std::uint8_t>(digits[byte >> 4]));
    out.push_back(static_cast<std::uint8_t>(digits[byte & 0x0F]));
}

}  // namespace

Transceiver::Transceiver(TransceiverConfig config)
    : m_config(std::move(config)), m_memory(PatternMemory(m_config.destination))
{
}

Transceiver::Memory Transceiver::PatternMemory(std::uint8_t destination)
{
    Memory memory{};
    // Example: address 0x101 gives 257*7 + 1*13 + 0x5A = 1902, and 1902 & 0xFF = 0x6E; address 0
    // gives 0x5A.
    for (std::size_t a = 0; a < memory.size(); ++a)
        memory[a] = static_cast<std::uint8_t>((a * 7 + (a >> 8) * 13 + 0x5A) & 0xFF);
    memory[0x3F9] = destination;
    return memory;
}

std::vector<std::uint8_t> Transceiver::InformationBlock() const
{
    // Starts as all blanks, so a short comment stays padded and a longer one is cut at 16
    // characters.
    std::vector<std::uint8_t> block(kInfoBlockSize, ' ');
    for (std::size_t i = 0; i < 16 && i < m_config.comment.size(); ++i)
        block[i] = static_cast<std::uint8_t>(m_config.comment[i]);
    block[16] = m_config.destination;
    block[17] = m_config.flags;
    // Applied after the destination is stored, so the fault overrides it.
    if (m_config.faults.infoByteF0)
        block[16] = 0xF0;
    return block;
}

std::vector<std::uint8_t> Transceiver::TakeOutput()
{
    std::vector<std::uint8_t> out;
    // Swapping leaves m_output empty, so each byte is handed out exactly once.
    out.swap(m_output);
    return out;
}

void Transceiver::Put(std::uint8_t byte)
{
    if (m_hangUpAt)
        return;
    m_output.push_back(byte);
    ++m_produced;
}

void Transceiver::Put(const std::vector<std::uint8_t>& bytes)
{
    for (std::uint8_t b : bytes)
        Put(b);
}

void Transceiver::HangUp()
{
    // The first hang-up wins. The recorded count is what the runner uses to cut the line exactly
    // there.
    if (!m_hangUpAt)
        m_hangUpAt = m_produced;
}

void Transceiver::Receive(std::uint8_t byte)
{
    if (m_hangUpAt)
        return;
    // A preamble always restarts the frame and drops any partial one, so a doubled preamble leaves
    // an empty frame.
    if (byte == kPreamble) {
        m_frame.clear();
        m_inFrame = true;
        Put(byte);
        return;
    }
    // Bytes outside a frame are echoed too; only bytes inside one are kept for parsing.
    if (byte != kEnd) {
        if (m_inFrame && m_frame.size() < kMaxFrame)
            m_frame.push_back(byte);
        Put(byte);
        return;
    }
    // A write's data frame k pulls the cable before its end byte comes back.
    const bool dataFrame = m_inFrame && m_receiving && m_frame.size() >= 3 && m_frame[0] == kRadio &&
                           m_frame[1] == kComputer && m_frame[2] == 0xE4;
    if (dataFrame && m_framesReceived == m_config.faults.hangUpAtFrame) {
        HangUp();
        return;
    }
    // The end byte is echoed before OnFrame runs, so in m_output the echo always precedes any
    // answer.
    Put(byte);
    if (m_inFrame) {
        m_inFrame = false;
        OnFrame(m_frame);
    }
}

void Transceiver::OnFrame(const std::vector<std::uint8_t>& frame)
{
    // Only frames addressed from the computer to the radio (EE EF) are acted on; any other frame
    // is echoed and ignored.
    if (frame.size() < 3 || frame[0] != kRadio || frame[1] != kComputer)
        return;
    if (frame[2] == 0xE0 || frame[2] == 0xE2 || frame[2] == 0xE3)
        m_requests.push_back(frame[2]);
    switch (frame[2]) {
    case 0xE0:
        if (!m_config.faults.silent)
            SendInformation();
        break;
    case 0xE2:
        if (!m_config.faults.silent && !m_config.faults.ignoresRead)
            SendMemory();
        break;
    case 0xE3:
        // A new write request clears the previous result and restarts the data-frame count that
        // the hang-up index is matched against.
        m_receiving = true;
        m_writeBad = false;
        m_framesReceived = 0;
        break;
    case 0xE4:
        if (m_receiving)
            TakeData(frame);
        break;
    case 0xE5:
        if (m_receiving) {
            m_receiving = false;
            // The text must match exactly, including case and length, so the upper-case variant
            // fails.
            const bool endOk =
                frame.size() == 3 + kEndText.size() && std::equal(kEndText.begin(), kEndText.end(), frame.begin() + 3);
            if (!m_config.faults.silent) {
                // The result is 0x01 if any data frame was rejected, the end text differed, or the
                // fault is set.
                const std::uint8_t result = (m_writeBad || !endOk || m_config.faults.writeFails) ? 0x01 : 0x00;
                Put({kPreamble, kPreamble, kComputer, kRadio, 0xE6, result, kEnd});
            }
            // A cell that does not keep what it was given.
            if (const int at = m_config.faults.changeAfterWrite; at >= 0 && at < static_cast<int>(kMemorySize))
                m_memory[static_cast<std::size_t>(at)] ^= 0xFF;
        }
        break;
    default:
        break;
    }
}

void Transceiver::SendInformation()
{
    std::vector<std::uint8_t> frame = {kPreamble,
                                       kPreamble,
                                       kComputer,
                                       kRadio,
                                       0xE1,
                                       static_cast<std::uint8_t>(m_config.modelCode >> 8),
                                       static_cast<std::uint8_t>(m_config.modelCode & 0xFF),
                                       static_cast<std::uint8_t>(m_config.revision >> 8),
                                       static_cast<std::uint8_t>(m_config.revision & 0xFF)};
    const std::vector<std::uint8_t> block = InformationBlock();
    frame.insert(frame.end(), block.begin(), block.end());
    frame.push_back(kEnd);
    Put(frame);
}

void Transceiver::SendMemory()
{
    const bool lower = m_config.faults.lowerCaseHex;
    // 4096 / 16 gives 256 data frames. Each index is checked before its frame is built, so with k
    // = 0 nothing of the read and no end frame goes out.
    for (std::size_t line = 0; line < kMemorySize / kLineBytes; ++line) {
        if (static_cast<int>(line) == m_config.faults.hangUpAtFrame) {
            HangUp();
            return;
        }
        const std::size_t address = line * kLineBytes;
        // Header of each frame: address high, address low, count, then the 16 memory bytes.
        std::vector<std::uint8_t> binary = {static_cast<std::uint8_t>(address >> 8),
                                            static_cast<std::uint8_t>(address & 0xFF),
                                            static_cast<std::uint8_t>(kLineBytes)};
        binary.insert(binary.end(), m_memory.begin() + static_cast<std::ptrdiff_t>(address),
                      m_memory.begin() + static_cast<std::ptrdiff_t>(address + kLineBytes));
        unsigned sum = 0;
        for (std::uint8_t b : binary)
            sum += b;
        // Makes the byte sum of header, data and checksum zero mod 256: a sum of 0x1A3 gives 0x100
        // - 0xA3 = 0x5D, and a sum of 0x200 gives 0.
        std::uint8_t checksum = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
        if (static_cast<int>(line) == m_config.faults.badChecksumAtFrame)
            checksum = static_cast<std::uint8_t>(checksum + 1);

        std::vector<std::uint8_t> frame = {kPreamble, kPreamble, kComputer, kRadio, 0xE4};
        for (std::uint8_t b : binary)
            AppendHex(frame, b, lower);
        AppendHex(frame, checksum, lower);
        frame.push_back(kEnd);
        Put(frame);
        ++m_framesSent;
    }
    // The end frame carries its text as plain characters, not hex digits.
    const std::string_view text = m_config.faults.badEndFrame ? kBadEndText : kEndText;
    Put({kPreamble, kPreamble, kComputer, kRadio, 0xE5});
    for (char c : text)
        Put(static_cast<std::uint8_t>(c));
    Put(kEnd);
}

void Transceiver::TakeData(const std::vector<std::uint8_t>& frame)
{
    // Counted before validation, so rejected frames still advance the index that the hang-up fault
    // compares against.
    ++m_framesReceived;
    // Payload: "AAAANN" + data digits + 2 checksum digits.
    const std::size_t digits = frame.size() - 3;
    // The frame holds EE EF E4 and then the digits; 8 is the least, for 4 address, 2 count and 2
    // checksum digits.
    if (digits < 8 || digits % 2 != 0) {
        m_writeBad = true;
        return;
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 3; i + 1 < frame.size(); i += 2) {
        const int hi = HexValue(static_cast<char>(frame[i]));
        const int lo = HexValue(static_cast<char>(frame[i + 1]));
        if (hi < 0 || lo < 0) {
            m_writeBad = true;
            return;
        }
        bytes.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    const std::size_t address = static_cast<std::size_t>(bytes[0] << 8 | bytes[1]);
    const std::size_t count = bytes[2];
    // The checksum byte is included in the sum, so a valid frame totals 0 mod 256. The count must
    // match the bytes between header and checksum: 16 data bytes make 20 bytes in all. Memory
    // changes only when every check passes.
    if ((sum & 0xFF) != 0 || count != bytes.size() - 4 || address + count > kMemorySize) {
        m_writeBad = true;
        return;
    }
    std::copy(bytes.begin() + 3, bytes.begin() + 3 + static_cast<std::ptrdiff_t>(count),
              m_memory.begin() + static_cast<std::ptrdiff_t>(address));
}

bool ParseMemoryText(const std::string& text, Transceiver::Memory& memory, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Strips the carriage return of CRLF files.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        // The first line is skipped whatever it holds; number counts from 1 including it.
        if (number == 1 || line.empty() || line.front() == '#')
            continue;  // header, comment
        // File lines carry no checksum: "0000" "10" plus 32 data digits is 38 characters, and
        // count 0 can never pass because it needs exactly 6.
        bool hex = line.size() >= 8 && line.size() % 2 == 0;
        for (char c : line)
            hex = hex && HexValue(c) >= 0;
        std::size_t address = 0;
        std::size_t count = 0;
        if (hex) {
            for (std::size_t i = 0; i < 4; ++i)
                address = address * 16 + static_cast<std::size_t>(HexValue(line[i]));
            count = static_cast<std::size_t>(HexValue(line[4]) * 16 + HexValue(line[5]));
        }
        if (!hex || line.size() != count * 2 + 6 || address + count > memory.size()) {
            error = "line " + std::to_string(number) + ": not a data line";
            return false;
        }
        for (std::size_t i = 0; i < count; ++i)
            memory[address + i] = static_cast<std::uint8_t>(HexValue(line[6 + 2 * i]) * 16 + HexValue(line[7 + 2 * i]));
    }
    return true;
}

}  // namespace k7t::emu
