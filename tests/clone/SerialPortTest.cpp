// The serial port on a pseudo-terminal (the test holds the master, the port the slave),
// and the device names behind the port numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "clone/CSerialPort.h"
#include "platform/Profile.h"
#include "platform/SerialPorts.h"
#include "support/FakeUi.h"

namespace {

// A pseudo-terminal pair; the slave's name is what the port opens.
class Pty {
public:
    // Puts the slave in raw mode, so no line editing, echo or newline translation alters the bytes
    // the tests exchange. If openpty fails, path stays empty, and SetUp turns that into a failed
    // test.
    Pty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            path = name;
            termios tio{};
            ::tcgetattr(slave, &tio);
            ::cfmakeraw(&tio);
            ::tcsetattr(slave, TCSANOW, &tio);
        }
    }
    ~Pty()
    {
        CloseMaster();
        if (slave >= 0)
            ::close(slave);
    }
    // Setting master to -1 after closing stops the destructor from closing the descriptor again.
    // Closing the master hangs up the slave, which the pulled-cable test relies on.
    void CloseMaster()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    // Puts bytes on the line towards the port and waits until the port can see them.
    void Send(const std::vector<std::uint8_t>& bytes, int portFd, std::size_t expectWaiting)
    {
        // The whole buffer must go out in one write; a short write fails at once.
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // Polls FIONREAD on the port's own descriptor up to 200 times, 1 ms apart. It stops once
        // at least expectWaiting bytes are queued, so Read is tested without racing the transfer.
        for (int i = 0; i < 200; ++i) {
            int waiting = 0;
            ::ioctl(portFd, FIONREAD, &waiting);
            if (static_cast<std::size_t>(waiting) >= expectWaiting)
                return;
            ::usleep(1000);
        }
        // FAIL, like the ASSERT above, returns only from Send. The calling test runs on.
        FAIL() << "bytes did not arrive";
    }

    int master = -1;
    int slave = -1;
    std::string path;
};

class SerialPortTest : public testing::Test {
protected:
    // Every test needs a pty; an empty path means openpty failed in the constructor.
    void SetUp() override { ASSERT_FALSE(pty.path.empty()); }

    Pty pty;
    k7t::test::FakeUi ui;
    // Built after ui, whose address it takes; every box the port raises lands in ui.boxes.
    CSerialPort port{&ui};
};

TEST_F(SerialPortTest, OpensOnceAndSetsTheCableLine)
{
    // Open returns 1 on success and 0 on failure.
    ASSERT_EQ(port.Open(pty.path, 9600), 1);
    const int handle = port.GetHandle();
    EXPECT_GE(handle, 0);
    // A second Open while the port is open returns 1 and keeps the first device, speed and handle.
    // The bad path and 4800 are ignored.
    EXPECT_EQ(port.Open("/nonexistent/port", 4800), 1) << "already open: nothing changes";
    EXPECT_EQ(port.GetHandle(), handle);
    EXPECT_EQ(port.GetPortName(), pty.path);
    EXPECT_EQ(port.GetBaudRate(), 9600u);

    // Reads the settings back from the descriptor itself. It expects 9600 both ways, eight data
    // bits, no parity, one stop bit and no hardware flow control, with modem lines ignored. Input
    // and output are raw, with no software flow control, CR translation, stripping, canonical
    // mode, echo or signals.
    termios tio{};
    ASSERT_EQ(::tcgetattr(handle, &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(::cfgetispeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    // A pseudo-terminal has no modem lines: refusing DTR/RTS is no failure.
    EXPECT_TRUE(ui.boxes.empty());

    port.Close();
    EXPECT_FALSE(port.IsOpen());
    // Close leaves the port able to open the same device again.
    EXPECT_EQ(port.Open(pty.path, 9600), 1) << "reopens after Close";
}

TEST_F(SerialPortTest, FailuresToOpenLeaveThePortClosed)
{
    struct Case {
        const char* name;
        std::string path;
        std::uint32_t baud;
        const char* box;  // nullptr: no report
    };
    // A missing device and an unusable speed each raise one box. /dev/null opens but is no
    // terminal, and is refused without a box. The speed case uses the test's working pty, so only
    // the speed can be the cause.
    const Case cases[] = {
        {"missing device", "/nonexistent/ttyUSB9", 9600, CSerialPort::kNotOpen},
        {"not a terminal", "/dev/null", 9600, nullptr},
        {"unusable speed", pty.path, 12345, CSerialPort::kInvalidSetting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each round, so the count below covers only this case.
        ui.boxes.clear();
        EXPECT_EQ(port.Open(c.path, c.baud), 0);
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(port.GetHandle(), CSerialPort::kInvalidHandle);
        if (!c.box) {
            EXPECT_TRUE(ui.boxes.empty());
            continue;
        }
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.box);
        EXPECT_EQ(ui.boxes[0].caption, " COM Port Error    ");
        EXPECT_EQ(ui.boxes[0].style, k7t::mb::Ok | k7t::mb::IconExclamation);
    }
}

TEST_F(SerialPortTest, APortHeldByAnotherCannotBeOpened)
{
    // The first port holds the device, so a second CSerialPort on the same path fails with the
    // not-Open box. It succeeds once the holder closes.
    ASSERT_EQ(port.Open(pty.path, 9600), 1);
    CSerialPort other(&ui);
    EXPECT_EQ(other.Open(pty.path, 9600), 0);
    EXPECT_FALSE(other.IsOpen());
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, " not Open ");
    port.Close();
    EXPECT_EQ(other.Open(pty.path, 9600), 1) << "free again once the holder closed it";
}

TEST_F(SerialPortTest, ReadTakesOnlyWhatIsWaitingInChunksOf256)
{
    ASSERT_EQ(port.Open(pty.path, 9600), 1);
    std::uint8_t buffer[1000];
    // n starts at 99, so the check below proves that Read writes 0 when nothing is waiting.
    std::size_t n = 99;
    EXPECT_EQ(port.Read(buffer, sizeof buffer, &n), 0) << "nothing waiting";
    EXPECT_EQ(n, 0u);

    // 300 bytes whose values run 0 to 255 and then 0 to 43, so each byte shows its position modulo
    // 256.
    std::vector<std::uint8_t> bytes(300);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    pty.Send(bytes, port.GetHandle(), 300);
    // One byte asked for, one byte taken: the first, value 0.
    ASSERT_EQ(port.Read(buffer, 1, &n), 1);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(buffer[0], 0);
    // Asked for 1000 with 299 waiting, Read stops at 256. The buffer then holds the bytes numbered
    // 1 through 256.
    ASSERT_EQ(port.Read(buffer, 1000, &n), 1);
    EXPECT_EQ(n, 256u);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[255], 0);  // byte 256 wraps to 0
    // The rest: 300 - 1 - 256 = 43.
    ASSERT_EQ(port.Read(buffer, 1000, &n), 1);
    EXPECT_EQ(n, 43u);
    // Read returns 0 for an empty queue as well as for a failure. Only the absence of a box tells
    // them apart.
    EXPECT_EQ(port.Read(buffer, 1000, &n), 0);
    EXPECT_TRUE(ui.boxes.empty()) << "an empty queue is no error";
}

TEST_F(SerialPortTest, WriteHandsTheWholeBufferToTheLine)
{
    ASSERT_EQ(port.Open(pty.path, 9600), 1);
    const std::uint8_t frame[] = {0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x23, 0x20, 0x00, 0x00, 0xFD};
    ASSERT_EQ(port.Write(frame, sizeof frame), 1);
    // After Flush, the master is polled for up to 2 s, and the whole frame must arrive in a single
    // read.
    port.Flush();
    std::uint8_t got[16] = {};
    pollfd p{pty.master, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    ASSERT_EQ(::read(pty.master, got, sizeof got), static_cast<ssize_t>(sizeof frame));
    EXPECT_EQ(std::vector<std::uint8_t>(got, got + sizeof frame),
              std::vector<std::uint8_t>(frame, frame + sizeof frame));
}

// The port was never opened. Both calls return 0, Read still sets n to 0, and WaitForInput with 0
// ms returns false, all without a box.
TEST_F(SerialPortTest, ClosedPortNeitherReadsNorWritesNorReports)
{
    std::uint8_t byte = 0;
    std::size_t n = 5;
    EXPECT_EQ(port.Write(&byte, 1), 0);
    EXPECT_EQ(port.Read(&byte, 1, &n), 0);
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(port.WaitForInput(0));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SerialPortTest, APulledCableIsAFailureNotAnEmptyQueue)
{
    ASSERT_EQ(port.Open(pty.path, 9600), 1);
    // Closing the master is the hang-up a pulled cable gives.
    pty.CloseMaster();
    // The hang-up makes WaitForInput return true. A caller must then Read to tell data from
    // failure.
    EXPECT_TRUE(port.WaitForInput(1000)) << "the hang-up wakes a waiting reader";
    std::uint8_t buffer[16];
    std::size_t n = 0;
    // Read now fails with a box, instead of returning 0 quietly as it does for an empty queue.
    EXPECT_EQ(port.Read(buffer, sizeof buffer, &n), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, " read error ");
    const std::uint8_t byte = 0x55;
    // Writing after the hang-up fails with a second box of its own.
    EXPECT_EQ(port.Write(&byte, 1), 0);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, " write error ");
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPortNames, PortNumbersMapToDevices)
{
    // Ports 1 to 4 have defaults; 0 and 5 give empty strings. The CommPort/Device2 entry overrides
    // port 2 only, and DefaultDevicePath ignores the profile.
    const std::pair<int, const char*> defaults[] = {
        {1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}, {3, "/dev/ttyS0"}, {4, "/dev/ttyS1"}, {0, ""}, {5, ""}};
    k7t::MemoryProfile profile;
    profile.WriteString("CommPort", "Device2", "/dev/serial/by-id/usb-cable");
    for (const auto& [n, path] : defaults) {
        EXPECT_EQ(k7t::DefaultDevicePath(n), path) << n;
        EXPECT_EQ(k7t::DevicePathForPort(profile, n), n == 2 ? "/dev/serial/by-id/usb-cable" : path) << n;
    }
}

TEST(SerialPortNames, ListsSerialDevicesStableNamesFirstInNaturalOrder)
{
    namespace fs = std::filesystem;
    // mkdtemp replaces the Xs in place, so templ then holds the new folder's path.
    char templ[] = "/tmp/k7t-devXXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path root = templ;
    fs::create_directories(root / "serial" / "by-id");
    // Plain files stand in for the device nodes. Since they are still listed, the listing goes by
    // name.
    for (const char* name : {"ttyS10", "ttyS2", "ttyUSB1", "ttyUSB0", "ttyACM0", "tty0", "ttySTM", "ttyS", "console",
                             "serial/by-id/usb-FTDI_cable-if00-port0"})
        std::ofstream(root / name).put('\n');

    // by-id names come first, then ttyUSB, ttyACM and ttyS, each in numeric order, so ttyS2 comes
    // before ttyS10. tty0, console, ttySTM and a bare ttyS are left out.
    const std::vector<std::string> expected = {
        (root / "serial/by-id/usb-FTDI_cable-if00-port0").string(),
        (root / "ttyUSB0").string(),
        (root / "ttyUSB1").string(),
        (root / "ttyACM0").string(),
        (root / "ttyS2").string(),
        (root / "ttyS10").string(),
    };
    EXPECT_EQ(k7t::ListSerialDevices(root.string()), expected);
    fs::remove_all(root);
    // A root that no longer exists gives an empty list rather than an error.
    EXPECT_TRUE(k7t::ListSerialDevices(root.string()).empty());
}

TEST(SerialPortNames, FindsADevicesStableNameThroughItsLink)
{
    namespace fs = std::filesystem;
    char templ[] = "/tmp/k7t-devXXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path root = templ;
    const fs::path byId = root / "serial" / "by-id";
    fs::create_directories(byId);
    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyS0"})
        std::ofstream(root / name).put('\n');
    fs::create_symlink("../../ttyUSB1", byId / "usb-Cable_K7T-if00");
    // One by-id link points at ttyUSB1, the other at ttyUSB9, which does not exist.
    fs::create_symlink("../../ttyUSB9", byId / "usb-Gone-if00");  // its adapter is unplugged

    // Named as it is given or through another link to it.
    fs::create_symlink("ttyUSB1", root / "cable");
    // The device is found through the link that resolves to it, whether named directly or through
    // another link. ttyUSB0 has no such link, the dangling link matches nothing, and once by-id is
    // gone every lookup gives an empty string.
    EXPECT_EQ(k7t::SerialByIdName((root / "ttyUSB1").string(), root.string()), (byId / "usb-Cable_K7T-if00").string());
    EXPECT_EQ(k7t::SerialByIdName((root / "cable").string(), root.string()), (byId / "usb-Cable_K7T-if00").string());
    EXPECT_EQ(k7t::SerialByIdName((root / "ttyUSB0").string(), root.string()), "");
    EXPECT_EQ(k7t::SerialByIdName((root / "ttyUSB9").string(), root.string()), "");
    fs::remove_all(byId);
    EXPECT_EQ(k7t::SerialByIdName((root / "ttyUSB1").string(), root.string()), "");
    fs::remove_all(root);
}

}  // namespace
