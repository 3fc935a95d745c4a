#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Translatable.h"

namespace k7t {
class UiServices;
}

// One serial device with the fixed line settings of the cloning cable: raw 8N1, no flow
// control, DTR low, RTS high. Moves bytes without ever waiting for them; knows nothing
// of frames. A descriptor of -1 is the closed (and the invalid) handle.
class CSerialPort {
public:
    static constexpr int kInvalidHandle = -1;
    static constexpr std::size_t kQueueSize = 8192;
    static constexpr std::size_t kMaxReadChunk = 256;

    // Texts of the failures, blanks included, as the radio's software has always shown them.
    static constexpr const char* kNotOpen = K7T_TR_NOOP("Core", " not Open ");
    static constexpr const char* kInvalidSetting = K7T_TR_NOOP("Core", " invarid setting ");
    static constexpr const char* kWriteError = K7T_TR_NOOP("Core", " write error ");
    static constexpr const char* kReadError = K7T_TR_NOOP("Core", " read error ");
    static constexpr const char* kErrorCaption = K7T_TR_NOOP("Core", " COM Port Error    ");

    // `ui` receives the failure boxes of the base ReportError; none are shown without one.
    explicit CSerialPort(k7t::UiServices* ui = nullptr);
    virtual ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    virtual int GetHandle() const { return m_hPort; }
    // 1 on success (also when already open, changing nothing), 0 on failure.
    virtual int Open(const std::string& name, std::uint32_t baudRate);
    // Opens and sets up the device; the descriptor or kInvalidHandle.
    virtual int OpenPort(const std::string& name, std::uint32_t baudRate, std::size_t queueSize);
    virtual void Close();
    virtual void CloseHandle(int handle);
    // 1 when the whole buffer went to the driver, else 0 after " write error ".
    virtual int Write(const std::uint8_t* buffer, std::size_t length);
    // Never waits: takes at most min(waiting, 256, maximum) bytes. 1 with bytesRead set when
    // bytes came; 0 when nothing is waiting, and 0 after " read error " when the device is
    // gone or failed.
    virtual int Read(std::uint8_t* buffer, std::size_t maximum, std::size_t* bytesRead);
    // Waits until everything written has left the port.
    virtual void Flush();
    virtual void ReportError(const char* text, int systemError);

    bool IsOpen() const { return m_hPort != kInvalidHandle; }
    const std::string& GetPortName() const { return m_portName; }
    std::uint32_t GetBaudRate() const { return m_baudRate; }

    // Waits at most `milliseconds` for input or a hang-up of the open port; true when
    // something is there for Read to find (bytes or the failure).
    virtual bool WaitForInput(int milliseconds) const;

private:
    void ReportIfHungUp();

    k7t::UiServices* m_ui;
    std::string m_portName = "/dev/ttyUSB0";
    std::uint32_t m_baudRate = 9600;
    int m_hPort = kInvalidHandle;
};
