/*
 * Runs one clone exchange at a time over the serial port. Each public command fills a
 * k7t::CloneExchange setup. RunExchange then opens the port, feeds every received byte to the
 * exchange and carries out the actions it returns, until the exchange reports it is done. Perform
 * is where those actions reach the outside: sending bytes, sleeping, or appending a line to the
 * staging file. A read opens the staging file and writes its header before the port is opened. A
 * write loads the whole staging file into the setup before the port is opened. Port and staging
 * failures are kept in flags, which the exchange, the trace and the final result consult.
 */
#include "clone/CCloneProtocol.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "clone/ProtocolTrace.h"
#include "platform/SerialPorts.h"
#include "platform/Translatable.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace {

using k7t::CloneResult;

// Lines of the clone data file end with CR LF.
constexpr const char* kLineEnd = "\r\n";

// Removes every trailing CR and LF, so lines read with getline look the same whether the file
// ended them with CR LF or LF alone; an empty string stays empty.
void StripLineEnd(std::string& line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
}

}  // namespace

CCloneProtocol::CCloneProtocol(k7t::UiServices& ui, k7t::Clock& clock) : CSerialPort(nullptr), m_ui(ui), m_clock(clock)
{
}

CCloneProtocol::~CCloneProtocol()
{
    Close();
    if (m_staging)
        std::fclose(m_staging);
}

// No text is kept, only the flag. RunExchange and Perform turn it into OnPortFailure of the
// exchange, and TraceEnd uses it to tell a failed port from a silent line.
void CCloneProtocol::ReportError(const char* /*text*/, int /*systemError*/)
{
    m_portFailed = true;
}

std::string CCloneProtocol::DevicePath() const
{
    // A path given through SetPortName wins; only when it is empty does the port number choose the
    // default device.
    return m_portPath.empty() ? k7t::DefaultDevicePath(m_portNumber) : m_portPath;
}

CloneResult CCloneProtocol::ReadInformation()
{
    k7t::CloneExchange::Setup setup;
    setup.mode = k7t::CloneMode::Information;
    setup.modelCode = m_modelCode;
    setup.revision = m_revision;
    return RunExchange(std::move(setup));
}

CloneResult CCloneProtocol::ReadClone()
{
    m_ui.SetStatusText(k7t::LoadString(k7t::IDS_NOW_READING));
    // Clears what an earlier read left, so that StagingFailed records this read's first error and
    // not an old one.
    m_stagingFailed = false;
    m_stagingError.clear();
    m_staging = std::fopen(m_stagingPath.c_str(), "wb");
    if (!m_staging) {
        StagingFailed(errno);
        return CloneResult::Failed;
    }
    // The header comes before any data line: model code and revision as four hex digits each, then
    // a line holding only '#'. For example, model 0x0123 and revision 2 give "01230002" and then
    // "#", each ended with CR LF.
    if (std::fprintf(m_staging, "%04X%04X%s#%s", m_modelCode, m_revision, kLineEnd, kLineEnd) < 0)
        StagingFailed(errno);

    k7t::CloneExchange::Setup setup;
    setup.mode = k7t::CloneMode::Read;
    setup.modelCode = m_modelCode;
    setup.revision = m_revision;
    setup.total = m_readTotal;
    // If the header could not be written, the port is never opened and the read fails at once.
    CloneResult result = m_stagingFailed ? CloneResult::Failed : RunExchange(std::move(setup));

    // A staging file that did not take all lines is no copy of the transceiver's memory.
    if (std::fclose(m_staging) != 0)
        StagingFailed(errno);
    m_staging = nullptr;
    // An exchange that succeeded on the line still fails when any staging line, or the closing
    // flush, failed; a cancelled or port-failure result is kept as it is.
    if (m_stagingFailed && result == CloneResult::Ok)
        result = CloneResult::Failed;
    return result;
}

CloneResult CCloneProtocol::WriteClone()
{
    m_ui.SetStatusText(k7t::LoadString(k7t::IDS_NOW_WRITING));
    std::ifstream file(m_stagingPath, std::ios::binary);
    std::string header;
    // A missing or empty staging file gives BadStagingHeader before the port is touched.
    if (!file || !std::getline(file, header))
        return CloneResult::BadStagingHeader;
    StripLineEnd(header);
    // Only the length of the header is checked; its digits are not compared with m_modelCode here.
    if (header.size() < 8)
        return CloneResult::BadStagingHeader;

    k7t::CloneExchange::Setup setup;
    setup.mode = k7t::CloneMode::Write;
    setup.modelCode = m_modelCode;
    setup.revision = m_revision;
    setup.total = 1;  // the header
    for (std::string line; std::getline(file, line);) {
        StripLineEnd(line);
        // The progress total counts the header plus every line that does not start with '#', empty
        // lines included. For example, a header, "#" and 256 data lines give 257. Every line, '#'
        // ones too, is still handed to the exchange.
        if (line.empty() || line.front() != '#')
            ++setup.total;
        setup.lines.push_back(std::move(line));
    }
    // A staging file that could not be read to its end must not pass for a whole memory.
    if (file.bad())
        return CloneResult::Failed;
    file.close();
    return RunExchange(std::move(setup));
}

CloneResult CCloneProtocol::RunExchange(k7t::CloneExchange::Setup setup)
{
    // An information exchange runs with no progress window; reads and writes show one from start
    // to end.
    const bool showProgress = setup.mode != k7t::CloneMode::Information;
    if (showProgress)
        m_ui.ProgressBegin(k7t::LoadString(k7t::IDS_CLONING_CAPTION));

    // Reset for each exchange, so a port failure left by the previous exchange cannot end this
    // one.
    m_portFailed = false;
    if (m_trace) {
        static constexpr const char* kNames[] = {"", "read", "", "write", "information"};
        const bool information = setup.mode == k7t::CloneMode::Information;
        m_trace->BeginExchange(kNames[static_cast<int>(setup.mode)], DevicePath(), setup.modelCode,
                               information ? 0 : setup.revision, m_clock.NowMs());
    }
    // When the port cannot be opened the exchange is never started, so nothing is sent and the
    // progress window is closed at once.
    if (!Open(DevicePath(), kBaudRate)) {
        if (showProgress)
            m_ui.ProgressEnd();
        if (m_trace)
            m_trace->Event("the port cannot be opened; end: result 91", m_clock.NowMs());
        return CloneResult::PortUnavailable;
    }

    m_exchange.Start(std::move(setup), m_clock.NowMs());
    // Actions due at the start are carried out before the first wait on the port.
    Perform(m_exchange.TakeActions());

    std::array<std::uint8_t, kMaxReadChunk> buffer{};
    while (!m_exchange.Done()) {
        // Sleep in the kernel until the radio says something (or the line drops), instead
        // of spinning on an empty port.
        WaitForInput(kPollIntervalMs);
        std::size_t count = 0;
        if (Read(buffer.data(), buffer.size(), &count)) {
            if (m_trace)
                m_trace->Received(buffer.data(), count, m_clock.NowMs());
            // Bytes go to the exchange one at a time, and each byte's actions are carried out
            // before the next byte is fed. Bytes that arrive after the exchange is done are
            // dropped.
            for (std::size_t i = 0; i < count && !m_exchange.Done(); ++i) {
                m_exchange.OnByte(buffer[i], m_clock.NowMs());
                Perform(m_exchange.TakeActions());
            }
        } else if (m_portFailed) {
            m_exchange.OnPortFailure();
        }
        if (showProgress) {
            m_ui.ProgressSetPos(m_exchange.Progress());
            m_ui.PumpMessages();
            // Cancel is checked once per pass and handed to the exchange, which decides how the
            // exchange ends.
            if (m_ui.ProgressTakeCancel())
                m_exchange.OnCancel();
        }
        // Ticks after every pass, so the exchange can time out a silent line even when no byte
        // arrived.
        m_exchange.OnTick(m_clock.NowMs());
    }
    // The result comes from the exchange's final status, not from the last port call.
    const CloneResult result = k7t::CloneExchange::ResultOf(m_exchange.Status());
    if (m_trace)
        TraceEnd(result);

    Close();
    if (showProgress) {
        // Leaves the full bar (or where it stopped) on the screen for a moment.
        m_clock.Sleep(k7t::CloneExchange::kCloseWaitMs);
        m_ui.ProgressEnd();
    }
    return result;
}

void CCloneProtocol::Perform(std::vector<k7t::CloneAction> actions)
{
    for (k7t::CloneAction& action : actions) {
        switch (action.kind) {
        case k7t::CloneAction::Kind::Send:
            if (m_trace)
                m_trace->Sent(action.bytes.data(), action.bytes.size(), m_clock.NowMs());
            if (!Write(action.bytes.data(), action.bytes.size()) || m_portFailed)
                m_exchange.OnPortFailure();
            break;
        case k7t::CloneAction::Kind::Wait:
            m_clock.Sleep(action.milliseconds);
            break;
        case k7t::CloneAction::Kind::StagingLine:
            // A StagingLine with no open staging file counts as a write failure too. StagingFailed
            // records the reason, then the exchange is ended as a local failure.
            if (!m_staging || std::fputs(action.line.c_str(), m_staging) < 0 || std::fputs(kLineEnd, m_staging) < 0) {
                StagingFailed(errno);
                m_exchange.OnLocalFailure();
            }
            break;
        }
    }
}

// Adds one event explaining the end, then the numeric result.
void CCloneProtocol::TraceEnd(CloneResult result)
{
    const std::int64_t now = m_clock.NowMs();
    switch (m_exchange.Status()) {
    case k7t::CloneStatus::Cancelled:
        m_trace->Event("cancelled by the user", now);
        break;
    case k7t::CloneStatus::NoAnswer:
    case k7t::CloneStatus::AnswerMissing:
        // A failed port also leaves the exchange without an answer, so the port flag is checked
        // before the two time-out texts.
        if (m_portFailed)
            m_trace->Event("port error: the device failed or was unplugged", now);
        else if (m_exchange.Status() == k7t::CloneStatus::NoAnswer)
            m_trace->Event("time-out: the line is silent", now);
        else
            m_trace->Event("time-out: the request was echoed, the transceiver did not answer", now);
        break;
    case k7t::CloneStatus::ProtocolError:
        // A protocol error that occurs once staging has failed is put down to the staging file.
        m_trace->Event(m_stagingFailed ? "the staging file cannot be written" : "protocol error: unexpected frame",
                       now);
        break;
    default:
        break;
    }
    m_trace->Event("end: result " + std::to_string(k7t::ResultCode(result)), now);
}

void CCloneProtocol::StagingFailed(int errnum)
{
    // The first failure is the one that tells why.
    if (!m_stagingFailed)
        m_stagingError = k7t::Translated(K7T_TR_NOOP("Core", "Cannot write \"%1\": %2"),
                                         {m_stagingPath, std::strerror(errnum != 0 ? errnum : EIO)});
    m_stagingFailed = true;
}
