// The transceiver served on a pseudo-terminal, as a client on the slave side sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "emulator/Emulate.h"
#include "emulator/PtyTransceiver.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

int OpenRaw(const std::string& path)
{
    // Non-blocking, so reads never hang the test; O_NOCTTY keeps the pty from becoming the test
    // process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        // Raw mode turns off echo, line editing and byte translation on the client's side, so the
        // bytes read are exactly what the transceiver wrote.
        termios tio{};
        ::tcgetattr(fd, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

// Reads until `count` bytes came or the line stayed quiet for a second; stops at a hang-up.
Bytes ReadBytes(int fd, std::size_t count, bool* hungUp = nullptr)
{
    Bytes got;
    while (got.size() < count) {
        pollfd p{fd, POLLIN, 0};
        // One second without data ends the read, and the caller sees a short result.
        if (::poll(&p, 1, 1000) <= 0)
            break;
        std::uint8_t buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            got.insert(got.end(), buffer, buffer + n);
        // A hang-up ends the read only when this read returned nothing, so bytes that arrive
        // together with the hang-up are kept first.
        if ((p.revents & (POLLHUP | POLLERR)) != 0 && n <= 0) {
            if (hungUp)
                *hungUp = true;
            break;
        }
    }
    return got;
}

const Bytes kInfoRequest = {0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x23, 0x20, 0x00, 0x00, 0xFD};
// 9 header bytes, 18 bytes of comment, destination and flags, and the end byte FD: 28 bytes.
constexpr std::size_t kInfoReplySize = 9 + 18 + 1;

TEST(PtyTransceiver, ServesOneClientAfterAnother)
{
    // Runs the same exchange once with baud 0 and once with 9600.
    for (int baud : {0, 9600}) {
        SCOPED_TRACE(baud);
        k7t::emu::Options options;
        options.baud = baud;
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        ASSERT_TRUE(radio.Start(&error)) << error;
        ASSERT_EQ(radio.DevicePath().rfind("/dev/pts/", 0), 0u) << radio.DevicePath();
        // Two clients open and close the slave in turn; the second must still be served after the
        // first has closed its end.
        for (int client = 0; client < 2; ++client) {
            const int fd = OpenRaw(radio.DevicePath());
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, kInfoRequest.data(), kInfoRequest.size()), 10);
            // The 10-byte echo and the 28-byte reply: 38 bytes.
            const Bytes got = ReadBytes(fd, kInfoRequest.size() + kInfoReplySize);
            ASSERT_EQ(got.size(), kInfoRequest.size() + kInfoReplySize);
            EXPECT_EQ(Bytes(got.begin(), got.begin() + 10), kInfoRequest) << "the echo first";
            // Index 14 is the fifth byte of the reply, 10 + 4.
            EXPECT_EQ(got[14], 0xE1) << "then the reply: FE FE EF EE E1 …";
            ::close(fd);
        }
        radio.Stop();  // after the runner's last count
        // Two clients of 38 bytes each make 76 bytes on the line.
        EXPECT_EQ(radio.BytesOnLine(), 2 * (kInfoRequest.size() + kInfoReplySize));
        EXPECT_FALSE(radio.HungUp());
    }
}

TEST(PtyTransceiver, HangUpPullsTheCableAfterTheLastWholeFrame)
{
    k7t::emu::Options options;
    // The transceiver drops the line after two whole data frames.
    options.transceiver.faults.hangUpAtFrame = 2;
    k7t::emu::PtyTransceiver radio(options);
    ASSERT_TRUE(radio.Start());
    const int fd = OpenRaw(radio.DevicePath());
    ASSERT_GE(fd, 0);
    const Bytes readRequest = {0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x23, 0x20, 0x00, 0x01, 0xFD};
    ASSERT_EQ(::write(fd, readRequest.data(), readRequest.size()), 10);
    bool hungUp = false;
    const Bytes got = ReadBytes(fd, 100000, &hungUp);
    EXPECT_TRUE(hungUp);
    // The 10-byte echo plus two 46-byte frames make 102 bytes, with no part of a third frame.
    EXPECT_EQ(got.size(), 10u + 2u * 46u);
    EXPECT_TRUE(radio.HungUp());
    ::close(fd);
}

TEST(PtyTransceiver, StartsWithTheMemoryOfACloneDataFile)
{
    char path[] = "/tmp/k7t-memXXXXXX";
    // mkstemp gives a unique name; the file is closed at once and rewritten through ofstream.
    const int tmp = ::mkstemp(path);
    ASSERT_GE(tmp, 0);
    ::close(tmp);
    // A header line, a comment line and one data line whose two bytes the checks below expect at
    // 0x100 and 0x101.
    std::ofstream(path) << "23200001\r\n#\r\n0100020A0B\r\n";
    k7t::emu::Options options;
    options.memoryFile = path;
    k7t::emu::PtyTransceiver radio(options);
    ASSERT_TRUE(radio.Start());
    EXPECT_EQ(radio.GetMemory()[0x100], 0x0A);
    EXPECT_EQ(radio.GetMemory()[0x101], 0x0B);

    // The second content has a line that is not data, so Start must fail and the error must name
    // the file.
    std::ofstream(path) << "23200001\r\nnot data\r\n";
    k7t::emu::PtyTransceiver broken(options);
    std::string error;
    EXPECT_FALSE(broken.Start(&error));
    EXPECT_NE(error.find(path), std::string::npos);
    ::unlink(path);
}

// A wrong path for the memory ends in the reason, read no further than a real file.
TEST(PtyTransceiver, WrongMemoryFilesNameTheReason)
{
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"/tmp", "cannot read: Is a directory"},
        {"/nonexistent/k7t.zcf", "cannot read: No such file or directory"},
        {"/dev/zero", "larger than 1024 kB; no memory file is"},
    };
    // /dev/zero never ends, so only the size limit can stop the read.
    for (const auto& c : cases) {
        k7t::emu::Options options;
        options.memoryFile = c.path;
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        EXPECT_FALSE(radio.Start(&error)) << c.path;
        EXPECT_EQ(error, std::string(c.path) + ": " + c.reason);
    }
}

TEST(RunUntilInterrupted, PrintsTheDeviceFirstAndStopsOnSignal)
{
    char path[] = "/tmp/k7t-emuoutXXXXXX";
    const int tmp = ::mkstemp(path);
    ASSERT_GE(tmp, 0);
    ::close(tmp);
    // The runner blocks until a signal, so it runs in a forked child that writes its output to the
    // temp file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit with the runner's result, so it does not return into the test
    // framework.
    if (child == 0) {
        std::ofstream out(path);
        k7t::emu::Options options;
        ::_exit(k7t::emu::RunUntilInterrupted(options, out));
    }
    std::string device;
    // Polls up to 500 times, 10 ms apart, which is about five seconds, for the first line: the
    // device path.
    for (int i = 0; i < 500 && device.empty(); ++i) {
        std::ifstream in(path);
        std::getline(in, device);
        if (device.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(device.empty());
    const int fd = OpenRaw(device);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kInfoRequest.data(), kInfoRequest.size()), 10);
    EXPECT_EQ(ReadBytes(fd, kInfoRequest.size() + kInfoReplySize).size(), kInfoRequest.size() + kInfoReplySize);
    ::close(fd);

    // SIGINT must end the runner with exit status 0.
    ASSERT_EQ(::kill(child, SIGINT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::unlink(path);
}

}  // namespace
