#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clone/CSerialPort.h"
#include "clone/CloneExchange.h"
#include "platform/Clock.h"

namespace k7t {
class ProtocolTrace;
class UiServices;
}  // namespace k7t

// The cloning protocol over the cable: one exchange at a time (information, read, write),
// each opening the port at its start and closing it at its end. A read writes the received
// data lines into the staging file; a write sends the staging file's lines. The rules of
// the exchange live in k7t::CloneExchange; this class moves its bytes over the port.
class CCloneProtocol : public CSerialPort {
public:
    static constexpr std::uint32_t kBaudRate = 9600;
    // How long the loop waits on the port between passes; short enough that the progress
    // window stays lively, long enough that an idle line costs no processor time.
    static constexpr int kPollIntervalMs = 10;

    explicit CCloneProtocol(k7t::UiServices& ui, k7t::Clock& clock = k7t::SteadyClock::Instance());
    ~CCloneProtocol() override;

    // Results: 0 success, 1 cancelled, 77 failure, 91 the port cannot be opened; a write
    // whose staging file has no header gives 80 without touching the port.
    k7t::CloneResult ReadInformation();
    k7t::CloneResult ReadClone();
    k7t::CloneResult WriteClone();

    void SetPortNumber(int n) { m_portNumber = n; }
    int GetPortNumber() const { return m_portNumber; }
    // The device to open; when empty, the default device of the port number.
    void SetPortName(std::string path) { m_portPath = std::move(path); }
    // The device that the next exchange opens.
    std::string DevicePath() const;
    void SetModelCode(int code) { m_modelCode = static_cast<std::uint16_t>(code); }
    void SetRevision(int rev) { m_revision = static_cast<std::uint16_t>(rev); }
    int GetModelCode() const { return m_modelCode; }
    int GetRevision() const { return m_revision; }
    void SetStagingPath(std::string path) { m_stagingPath = std::move(path); }
    const std::string& GetStagingPath() const { return m_stagingPath; }
    // Why the last read could not write its staging file (the file and the reason);
    // empty when it could.
    const std::string& GetStagingError() const { return m_stagingError; }
    // Data lines of a whole image, the progress total of a read.
    void SetReadTotal(int lines) { m_readTotal = lines; }
    int GetReadTotal() const { return m_readTotal; }

    // The last information reply received (kept when a later exchange fails). The block has
    // at least 18 bytes; those the reply did not carry are 0.
    int GetInfoModelCode() const { return m_exchange.InfoModelCode(); }
    int GetInfoRevision() const { return m_exchange.InfoRevision(); }
    const std::vector<std::uint8_t>& GetInfoBlock() const { return m_exchange.InfoBlock(); }
    // Information bytes that the last reply really carried.
    std::size_t GetInfoLength() const { return m_exchange.InfoLength(); }

    // Where the exchanges record their frames and events; null records nothing.
    void SetTrace(k7t::ProtocolTrace* trace) { m_trace = trace; }

    // Serial failures show nothing of their own: they end the exchange, whose result the
    // clone commands report.
    void ReportError(const char* text, int systemError) override;

private:
    k7t::CloneResult RunExchange(k7t::CloneExchange::Setup setup);
    void Perform(std::vector<k7t::CloneAction> actions);
    void StagingFailed(int errnum);
    void TraceEnd(k7t::CloneResult result);

    k7t::UiServices& m_ui;
    k7t::Clock& m_clock;
    k7t::CloneExchange m_exchange;
    int m_portNumber = 1;
    std::string m_portPath;
    std::uint16_t m_modelCode = 0;
    std::uint16_t m_revision = 0;
    std::string m_stagingPath;
    int m_readTotal = 256;
    bool m_portFailed = false;
    // The staging file of the running read exchange, if any.
    std::FILE* m_staging = nullptr;
    bool m_stagingFailed = false;
    std::string m_stagingError;
    k7t::ProtocolTrace* m_trace = nullptr;
};
