#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k7t::emu {

// Misbehaviour that the simulated transceiver can be switched to.
struct Faults {
    bool silent = false;          // echo only, never answers
    int badChecksumAtFrame = -1;  // data frame k (from 0) of a read carries a wrong checksum
    bool lowerCaseHex = false;    // data frames in lower-case hexadecimal
    bool infoByteF0 = false;      // the information block carries a byte 0xF0
    bool badEndFrame = false;     // the end-of-data frame has another text
    bool writeFails = false;      // a write is answered with result 0x01
    int hangUpAtFrame = -1;       // the cable is pulled at data frame k (from 0) of a read or write
    bool ignoresRead = false;     // answers information and takes writes, never sends its memory
    int changeAfterWrite = -1;    // after a write, the byte at this address is changed (inverted)
};

struct TransceiverConfig {
    std::uint16_t modelCode = 0x2320;
    std::uint16_t revision = 1;
    std::string comment = "OZ-K7T EMULATOR";  // padded with blanks (cut) to 16 characters
    std::uint8_t destination = 0;
    std::uint8_t flags = 0;  // bit 0 over-voltage, bit 1 wet, bit 2 option unit
    Faults faults;
};

// The transceiver's side of the cloning protocol, without I/O: every byte from the
// computer goes in through Receive; what the transceiver puts on the shared line (the
// echo of each byte, then its answers) comes out of TakeOutput.
class Transceiver {
public:
    static constexpr std::size_t kMemorySize = 4096;
    static constexpr std::size_t kLineBytes = 16;
    static constexpr std::size_t kInfoBlockSize = 18;
    using Memory = std::array<std::uint8_t, kMemorySize>;

    explicit Transceiver(TransceiverConfig config = {});

    void Receive(std::uint8_t byte);
    std::vector<std::uint8_t> TakeOutput();

    // Where the line drops when a hang-up fault fires: the number of output bytes (counted
    // from the start) that still go out before it.
    std::optional<std::uint64_t> HangUpAt() const { return m_hangUpAt; }
    std::uint64_t BytesProduced() const { return m_produced; }

    Memory& GetMemory() { return m_memory; }
    const Memory& GetMemory() const { return m_memory; }
    const TransceiverConfig& Config() const { return m_config; }
    int DataFramesSent() const { return m_framesSent; }
    // The requests seen, in order: 0xE0 information, 0xE2 read, 0xE3 write.
    const std::vector<std::uint8_t>& Requests() const { return m_requests; }
    int DataFramesReceived() const { return m_framesReceived; }

    // A memory whose every line differs, with the destination byte at 0x3F9 as the radio
    // keeps it.
    static Memory PatternMemory(std::uint8_t destination);
    // The information block: 16 comment characters, destination, flags.
    std::vector<std::uint8_t> InformationBlock() const;

private:
    void Put(std::uint8_t byte);
    void Put(const std::vector<std::uint8_t>& bytes);
    void OnFrame(const std::vector<std::uint8_t>& frame);
    void SendInformation();
    void SendMemory();
    void TakeData(const std::vector<std::uint8_t>& frame);
    void HangUp();

    TransceiverConfig m_config;
    Memory m_memory;
    std::vector<std::uint8_t> m_frame;
    bool m_inFrame = false;
    std::vector<std::uint8_t> m_output;
    std::uint64_t m_produced = 0;
    std::optional<std::uint64_t> m_hangUpAt;
    bool m_receiving = false;  // between a write request and its end frame
    bool m_writeBad = false;
    int m_framesSent = 0;
    int m_framesReceived = 0;
    std::vector<std::uint8_t> m_requests;
};

// Memory from a clone data file's text (header, "#" lines, data lines "AAAANN" + data);
// false with a reason on a line it cannot use.
bool ParseMemoryText(const std::string& text, Transceiver::Memory& memory, std::string& error);

}  // namespace k7t::emu
