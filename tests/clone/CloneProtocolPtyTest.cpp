// Whole exchanges over a pseudo-terminal against the simulated transceiver. The fixed
// waits are skipped on the clock; the silence time-outs run in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "clone/CCloneProtocol.h"
#include "emulator/PtyTransceiver.h"
#include "support/FakeUi.h"
#include "support/DataLines.h"

namespace {

using k7t::emu::PtyTransceiver;
using k7t::emu::Transceiver;

// Real time, except that sleeps return at once and count as passed.
class SkippingClock final : public k7t::Clock {
public:
    // Real elapsed time plus all skipped sleeps: a deadline spanning a Sleep sees it as passed,
    // while silence time-outs still run on the wall clock.
    std::int64_t NowMs() override { return k7t::SteadyClock::Instance().NowMs() + skipped; }
    void Sleep(int milliseconds) override
    {
        skipped += milliseconds;
        // Each requested wait is recorded so tests can compare the exact sequence, such as 200,
        // 200, 500 for a full read.
        sleeps.push_back(milliseconds);
    }
    std::int64_t skipped = 0;
    std::vector<int> sleeps;
};

// Time stands still, so no time-out can end an exchange; only if nothing else ends it
// within 20 real seconds does the clock jump, turning a hang into a failed check.
class FrozenClock final : public k7t::Clock {
public:
    std::int64_t NowMs() override
    {
        // Once 20 real seconds have passed since construction, the clock jumps to 3,600,000 ms and
        // stays there, so every pending time-out fires.
        if (k7t::SteadyClock::Instance().NowMs() - m_start > 20'000)
            rescued = true;
        return rescued ? 3'600'000 : 0;
    }
    void Sleep(int) override {}
    // Tells an exchange that the jump ended apart from one that ended by itself.
    bool rescued = false;

private:
    // Taken when the clock is constructed; the 20 s are counted from then.
    std::int64_t m_start = k7t::SteadyClock::Instance().NowMs();
};

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    // getline splits on LF. Each line must then end in CR, which is stripped, and an empty line
    // fails the check.
    for (std::string line; std::getline(in, line);) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "lines end with CR LF";
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class CloneProtocolPty : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills the XXXXXX in place, giving each test its own directory under /tmp.
        char templ[] = "/tmp/k7t-cloneXXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir = templ;
        staging = dir + "/staging.zcf";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Starts a transceiver and points the protocol at it.
    void Connect(k7t::emu::TransceiverConfig config = {})
    {
        k7t::emu::Options options;
        options.transceiver = std::move(config);
        // Each Connect replaces any earlier transceiver, so a loop gets a fresh one per case.
        radio = std::make_unique<PtyTransceiver>(options);
        std::string error;
        ASSERT_TRUE(radio->Start(&error)) << error;
        protocol.SetPortName(radio->DevicePath());
        protocol.SetStagingPath(staging);
        // Model 0x2320 and revision 1 match the header "23200001" that the tests write and expect.
        protocol.SetModelCode(0x2320);
        protocol.SetRevision(1);
    }

    void WriteStaging(const std::vector<std::string>& lines)
    {
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        // Every line, the last included, ends in CR LF.
        for (const std::string& line : lines)
            out << line << "\r\n";
    }

    std::string dir;
    std::string staging;
    k7t::test::FakeUi ui;
    SkippingClock clock;
    // ui and clock are declared before protocol, so they are constructed before the protocol that
    // is built with them.
    CCloneProtocol protocol{ui, clock};
    std::unique_ptr<PtyTransceiver> radio;
};

TEST_F(CloneProtocolPty, InformationOfTheConnectedTransceiver)
{
    k7t::emu::TransceiverConfig config;
    config.comment = "HARBOUR MASTER 1";
    config.destination = 2;
    config.flags = 0x06;
    Connect(config);
    // Set to 0 while the transceiver reports revision 1; the read still succeeds and reports 1.
    protocol.SetRevision(0);
    EXPECT_EQ(k7t::ResultCode(protocol.ReadInformation()), 0);
    EXPECT_EQ(protocol.GetInfoModelCode(), 0x2320);
    EXPECT_EQ(protocol.GetInfoRevision(), 1);
    const std::string text = "HARBOUR MASTER 1";
    // The expected block: the 16 comment characters, then destination and flags, 18 bytes in all.
    std::vector<std::uint8_t> block(text.begin(), text.end());
    block.push_back(2);
    block.push_back(0x06);
    EXPECT_EQ(protocol.GetInfoBlock(), block);
    // The port is closed again when the call returns.
    EXPECT_FALSE(protocol.IsOpen());
    // No progress window for information; the waits after opening and after the request.
    EXPECT_EQ(ui.calls.size(), 0u);
    EXPECT_EQ(clock.sleeps, (std::vector<int>{200, 200}));
}

TEST_F(CloneProtocolPty, FullReadReproducesTheMemory)
{
    Connect();
    EXPECT_EQ(k7t::ResultCode(protocol.ReadClone()), 0);
    EXPECT_FALSE(protocol.IsOpen());
    const std::vector<std::string> lines = ReadLines(staging);
    // Header, comment and 256 data lines of 16 bytes.
    ASSERT_EQ(lines.size(), 2u + 256u);
    EXPECT_EQ(lines[0], "23200001");
    EXPECT_EQ(lines[1], "#");
    const Transceiver::Memory memory = radio->GetMemory();
    // Each staging line must equal the line built from the transceiver's memory at the same
    // address.
    for (std::size_t i = 0; i < 256; ++i)
        ASSERT_EQ(lines[2 + i], k7t::test::DataLineOf(memory, i * 16)) << i;

    // The status text is set once, before the progress window opens.
    EXPECT_EQ(ui.statusTexts, (std::vector<std::string>{" Now reading <- TR"}));
    EXPECT_EQ(ui.calls.front(), "SetStatusText( Now reading <- TR)");
    EXPECT_EQ(ui.calls[1], "ProgressBegin(Cloning)");
    EXPECT_EQ(ui.calls.back(), "ProgressEnd");
    ASSERT_FALSE(ui.progress.empty());
    EXPECT_EQ(ui.progress.back(), 100);
    // Progress is reported in steps of ten percent and ends at 100.
    for (int p : ui.progress)
        EXPECT_EQ(p % 10, 0);
    // FakeUi counted at least one event pump during the transfer.
    EXPECT_GT(ui.pumps, 0);
    // Two waits of 200 ms, then one of 500 ms.
    EXPECT_EQ(clock.sleeps, (std::vector<int>{200, 200, 500}));
}

TEST_F(CloneProtocolPty, WriteOf240LinesArrivesInTheMemory)
{
    Connect();
    const Transceiver::Memory before = radio->GetMemory();
    std::vector<std::string> lines = {"23200001", "#MY BOAT"};
    Transceiver::Memory wanted = before;
    // 0xFF - 3a modulo 256: 0xFF at 0, 0xFC at 1, 0x00 at 0x55 and 0xFD at 0x56. Addresses from
    // 0xF00 up keep their old values.
    for (std::size_t a = 0; a < 0xF00; ++a)
        wanted[a] = static_cast<std::uint8_t>(0xFF - a * 3);
    for (std::size_t a = 0; a < 0xF00; a += 16)
        lines.push_back(k7t::test::DataLineOf(wanted, a));
    WriteStaging(lines);

    // Memory from 0xF00 up must still hold its old values after the write of 240 lines.
    EXPECT_EQ(k7t::ResultCode(protocol.WriteClone()), 0);
    EXPECT_FALSE(protocol.IsOpen());
    EXPECT_EQ(radio->GetMemory(), wanted);
    EXPECT_EQ(ui.statusTexts, (std::vector<std::string>{" Now writing -> TR"}));
    EXPECT_EQ(ui.progress.back(), 100);
    // A write waits once more than a read: three 200 ms waits and one of 500 ms.
    EXPECT_EQ(clock.sleeps, (std::vector<int>{200, 200, 200, 500}));
}

TEST_F(CloneProtocolPty, WriteWithoutAHeaderNeverTouchesThePort)
{
    Connect();
    // An empty file, a header cut to four digits, one cut to seven, and finally no file at all:
    // each must give 80.
    for (const std::vector<std::string>& content :
         {std::vector<std::string>{}, std::vector<std::string>{"2320"}, std::vector<std::string>{"2320000"}}) {
        WriteStaging(content);
        EXPECT_EQ(k7t::ResultCode(protocol.WriteClone()), 80);
    }
    std::filesystem::remove(staging);
    EXPECT_EQ(k7t::ResultCode(protocol.WriteClone()), 80);
    // No wait and no progress window show that the port was never used.
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "ProgressBegin(Cloning)"), 0);
}

TEST_F(CloneProtocolPty, ProtocolFaultsEndIn77)
{
    // Each case sets one fault in the transceiver and names the protocol call that must meet it.
    struct Case {
        const char* name;
        void (*set)(k7t::emu::TransceiverConfig&);
        k7t::CloneResult (CCloneProtocol::*run)();
    };
    const Case cases[] = {
        {"bad checksum", [](k7t::emu::TransceiverConfig& c) { c.faults.badChecksumAtFrame = 7; },
         &CCloneProtocol::ReadClone},
        {"lower case", [](k7t::emu::TransceiverConfig& c) { c.faults.lowerCaseHex = true; },
         &CCloneProtocol::ReadClone},
        {"bad end", [](k7t::emu::TransceiverConfig& c) { c.faults.badEndFrame = true; }, &CCloneProtocol::ReadClone},
        {"info byte F0", [](k7t::emu::TransceiverConfig& c) { c.faults.infoByteF0 = true; },
         &CCloneProtocol::ReadInformation},
        {"write fails", [](k7t::emu::TransceiverConfig& c) { c.faults.writeFails = true; },
         &CCloneProtocol::WriteClone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        k7t::emu::TransceiverConfig config;
        c.set(config);
        Connect(config);
        // A short valid staging file, bytes 12 34 at address 0, so the write case reaches the
        // transceiver and fails there.
        WriteStaging({"23200001", "#", "0000021234"});
        // Calls the chosen member through its pointer; every fault must end in 77 with the port
        // closed.
        EXPECT_EQ(k7t::ResultCode((protocol.*c.run)()), 77);
        EXPECT_FALSE(protocol.IsOpen());
    }
}

TEST_F(CloneProtocolPty, PortThatCannotBeOpenedGives91)
{
    // A path in the test directory that names no device.
    protocol.SetPortName(dir + "/no-such-tty");
    protocol.SetStagingPath(staging);
    EXPECT_EQ(k7t::ResultCode(protocol.ReadClone()), 91);
    EXPECT_EQ(ui.calls.back(), "ProgressEnd") << "the progress window goes with the failure";
    EXPECT_TRUE(ui.boxes.empty()) << "no box of the port's own";
    EXPECT_EQ(k7t::ResultCode(protocol.ReadInformation()), 91);
    EXPECT_TRUE(clock.sleeps.empty()) << "no request was sent";

    // A port that another program holds.
    Connect();
    // A second descriptor holds an exclusive non-blocking flock on the device, as another program
    // would.
    const int holder = ::open(radio->DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(k7t::ResultCode(protocol.ReadInformation()), 91);
    ::close(holder);
    // Closing the holder releases the lock, and the same request then succeeds.
    EXPECT_EQ(k7t::ResultCode(protocol.ReadInformation()), 0);
}

TEST_F(CloneProtocolPty, PortNumberChoosesTheDefaultDevice)
{
    // The expected device for port number 3 is /dev/ttyS0; a port name set afterwards replaces it.
    protocol.SetPortNumber(3);
    EXPECT_EQ(protocol.GetPortNumber(), 3);
    EXPECT_EQ(protocol.DevicePath(), "/dev/ttyS0");
    protocol.SetPortName("/dev/ttyACM7");
    EXPECT_EQ(protocol.DevicePath(), "/dev/ttyACM7");
}

TEST_F(CloneProtocolPty, CableEchoingButNoTransceiverTimesOut)
{
    k7t::emu::TransceiverConfig config;
    // The transceiver answers nothing, so only the silence time-out can end the request.
    config.faults.silent = true;
    Connect(config);
    const auto start = std::chrono::steady_clock::now();
    // Measured with std::chrono, so skipped sleeps do not count toward it.
    EXPECT_EQ(k7t::ResultCode(protocol.ReadInformation()), 77);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::seconds(2)) << "more than two whole seconds of silence";
    EXPECT_FALSE(protocol.IsOpen());
}

TEST_F(CloneProtocolPty, CablePulledInTheMiddleFailsAtOnce)
{
    struct Case {
        const char* name;
        k7t::CloneResult (CCloneProtocol::*run)();
    };
    for (const Case& c : {Case{"read", &CCloneProtocol::ReadClone}, Case{"write", &CCloneProtocol::WriteClone}}) {
        SCOPED_TRACE(c.name);
        k7t::emu::TransceiverConfig config;
        // The transceiver hangs up at frame 100 of the exchange.
        config.faults.hangUpAtFrame = 100;
        Connect(config);
        std::vector<std::string> lines = {"23200001", "#"};
        for (std::size_t a = 0; a < 0xF00; a += 16)
            lines.push_back(k7t::test::DataLineOf(Transceiver::PatternMemory(1), a));
        WriteStaging(lines);
        // With time frozen only the hang-up itself can end the exchange.
        FrozenClock frozen;
        // A protocol of its own on the FrozenClock, with the same port, staging path, model and
        // revision that Connect sets.
        CCloneProtocol pulled(ui, frozen);
        pulled.SetPortName(radio->DevicePath());
        pulled.SetStagingPath(staging);
        pulled.SetModelCode(0x2320);
        pulled.SetRevision(1);
        EXPECT_EQ(k7t::ResultCode((pulled.*c.run)()), 77);
        // rescued stays false only when the hang-up ended the exchange before the 20 s jump.
        EXPECT_FALSE(frozen.rescued) << "the exchange did not notice the pulled cable";
        EXPECT_TRUE(radio->HungUp());
        EXPECT_FALSE(pulled.IsOpen());
        // The read case leaves the staging file with the header, the comment and the 100 lines
        // received before the hang-up.
        if (c.run == &CCloneProtocol::ReadClone) {
            EXPECT_EQ(ReadLines(staging).size(), 2u + 100u) << "the staging file as far as it got";
        }
        EXPECT_EQ(ui.calls.back(), "ProgressEnd");
        EXPECT_TRUE(ui.boxes.empty());
    }
}

TEST_F(CloneProtocolPty, CancelInTheProgressWindow)
{
    k7t::emu::Options options;
    options.baud = 9600;  // paced, so that the bar moves while the user looks
    radio = std::make_unique<PtyTransceiver>(options);
    ASSERT_TRUE(radio->Start());
    protocol.SetPortName(radio->DevicePath());
    protocol.SetStagingPath(staging);
    // FakeUi cancels once progress reaches 10 percent; the read then ends with 1, and 10 is the
    // last progress shown.
    ui.CancelAtPercent(10);
    EXPECT_EQ(k7t::ResultCode(protocol.ReadClone()), 1);
    EXPECT_FALSE(protocol.IsOpen());
    EXPECT_EQ(ui.progress.back(), 10);
    EXPECT_EQ(ui.calls.back(), "ProgressEnd");
}

TEST_F(CloneProtocolPty, StagingFileThatCannotBeWrittenFailsTheRead)
{
    Connect();
    // A staging path in a directory that does not exist fails the read with 77.
    protocol.SetStagingPath(dir + "/missing-dir/staging.zcf");
    EXPECT_EQ(k7t::ResultCode(protocol.ReadClone()), 77);
    if (std::filesystem::exists("/dev/full")) {
        // /dev/full opens, but every write to it fails with ENOSPC, so the read fails while
        // writing the staging file.
        protocol.SetStagingPath("/dev/full");
        EXPECT_EQ(k7t::ResultCode(protocol.ReadClone()), 77);
        EXPECT_FALSE(protocol.IsOpen());
    }
}

}  // namespace
