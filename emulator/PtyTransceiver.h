#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "emulator/Transceiver.h"

namespace k7t::emu {

struct Options {
    TransceiverConfig transceiver;
    // Line speed to pace the output at (10 bits a byte); 0 sends as fast as the
    // pseudo-terminal takes it.
    int baud = 0;
    // Memory to start with instead of the pattern: a clone data file, else `memory`.
    std::string memoryFile;
    std::optional<Transceiver::Memory> memory;
};

// The simulated transceiver on the master side of a pseudo-terminal, served by a thread:
// open DevicePath() like the device of a cloning cable. The runner keeps a descriptor of
// its own on the slave side, so the line stays up between the client's exchanges; a
// hang-up fault closes the master, which the client sees as a pulled cable.
class PtyTransceiver {
public:
    explicit PtyTransceiver(Options options = {});
    ~PtyTransceiver();
    PtyTransceiver(const PtyTransceiver&) = delete;
    PtyTransceiver& operator=(const PtyTransceiver&) = delete;

    // false with a reason when the pseudo-terminal or the thread cannot be had.
    bool Start(std::string* error = nullptr);
    void Stop();

    const std::string& DevicePath() const { return m_devicePath; }
    Transceiver::Memory GetMemory() const;
    void SetMemory(const Transceiver::Memory& memory);
    // The requests seen so far (Transceiver::Requests).
    std::vector<std::uint8_t> Requests() const;
    // The line was pulled by a hang-up fault.
    bool HungUp() const { return m_hungUp.load(); }
    // Bytes that went out on the line (echoes and answers).
    std::uint64_t BytesOnLine() const { return m_written.load(); }

private:
    void Run();
    void CloseMaster();
    // Whether a host has the device open with its lock, as the cable's port takes it.
    bool HostHoldsLock() const;

    Options m_options;
    mutable std::mutex m_mutex;  // guards m_model
    Transceiver m_model;
    std::string m_devicePath;
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_hungUp{false};
    std::atomic<std::uint64_t> m_written{0};
};

}  // namespace k7t::emu
