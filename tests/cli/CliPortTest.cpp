// A port that cannot be opened is explained: the device, where it came from, the
// system's reason and what helps.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "cli/PortList.h"
#include "platform/Profile.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;

constexpr const char kCannotAccess[] = "Err: Cannot access RS-232C port.";

// A pseudo-terminal pair that the test holds: a device that exists and is a terminal.
struct Pty {
    Pty()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = name;
    }
    ~Pty()
    {
        close(slave);
        close(master);
    }
    int master = -1;
    int slave = -1;
    std::string path;
};

TEST(CliPortTest, EachFailureSaysWhatWasTriedAndWhy)
{
    CliSandbox box;
    CliSandbox::WriteFile(box.Path("file.txt"), "not a port\n");
    Pty busy;
    ASSERT_FALSE(busy.path.empty());
    // Another program's port: it holds the device's lock, as the cable's port does.
    const int holder = open(busy.path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

    const struct {
        std::string port;
        std::vector<std::string> said;
    } cases[] = {
        {"/dev/k7t-no-such-device", {"device /dev/k7t-no-such-device: No such file or directory"}},
        {"/dev/null", {"device /dev/null: not a serial device"}},
        {box.Path("file.txt").string(),
         {"device " + box.Path("file.txt").string() + ": not a serial device (a regular file)"}},
        {busy.path,
         {"device " + busy.path + ": in use by another program",
          busy.path + " is held by process " + std::to_string(getpid())}},
    };
    for (const auto& c : cases) {
        const CliRun run = box.Run({"info", "--port", c.port});
        EXPECT_EQ(run.status, 91) << c.port;
        // The port message stays, the explanation follows it.
        const auto message = run.err.find(kCannotAccess);
        EXPECT_NE(message, std::string::npos) << run.err;
        for (const std::string& line : c.said)
            EXPECT_NE(run.err.find("pr-k7t-cli: " + line, message), std::string::npos) << run.err;
    }
    close(holder);

    // A COM number names itself with its device.
    box.WriteSettings("[CommPort]\nDevice2=/dev/k7t-no-such-device\n");
    const CliRun com = box.Run({"info", "--port", "COM2"});
    EXPECT_EQ(com.status, 91);
    EXPECT_NE(com.err.find("device /dev/k7t-no-such-device (COM2): No such file or directory"), std::string::npos)
        << com.err;
}

TEST(CliPortTest, WithoutPermissionTheGroupToJoinIsNamed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the tool as another user";
    const group* dialout = getgrnam("dialout");
    if (!dialout)
        GTEST_SKIP() << "no group dialout";
    Pty port;
    ASSERT_FALSE(port.path.empty());
    ASSERT_EQ(chown(port.path.c_str(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(chmod(port.path.c_str(), 0660), 0);

    CliSandbox box;
    box.RunAsUser(65534, 65534);
    const CliRun run = box.Run({"info", "--port", port.path});
    EXPECT_EQ(run.status, 91) << run.err;
    EXPECT_NE(run.err.find("device " + port.path + ": Permission denied"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(port.path + " belongs to the group \"dialout\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("sudo usermod -aG dialout $USER"), std::string::npos) << run.err;
}

TEST(CliPortTest, PortsListsTheSerialPorts)
{
    CliSandbox box;
    const CliRun run = box.Run({"ports"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A header and a line a port, or the note that there is none.
    if (run.out.empty())
        EXPECT_NE(run.err.find("no serial ports found"), std::string::npos);
    else
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
                  "DEVICE\tCOM\tDESCRIPTION\tMANUFACTURER\tSERIAL\tUSB ID\tBY-ID");
    EXPECT_EQ(box.Run({"ports", "extra"}).status, 64);
}

// Where Qt Serial Port has nothing, the core's device list, with the stable by-id names
// and the COM numbers that map to each device.
TEST(CliPortTest, PortListFallsBackToTheDeviceList)
{
    CliSandbox box;
    const auto dev = box.Path("dev");
    std::filesystem::create_directories(dev / "serial" / "by-id");
    for (const char* name : {"ttyUSB0", "ttyACM0", "ttyS1", "null"})
        CliSandbox::WriteFile(dev / name, "");
    std::filesystem::create_symlink("../../ttyUSB0", dev / "serial" / "by-id" / "usb-Cable_K7T-if00");
    k7t::MemoryProfile profile;
    profile.WriteString("CommPort", "Device2", (dev / "ttyACM0").string());

    const auto ports = k7t::cli::ListPorts(profile, dev.string());
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].device, (dev / "ttyUSB0").string());
    EXPECT_EQ(ports[0].byId, (dev / "serial" / "by-id" / "usb-Cable_K7T-if00").string());
    EXPECT_EQ(ports[1].device, (dev / "ttyACM0").string());
    EXPECT_EQ(ports[1].comNumber, 2);
    EXPECT_EQ(ports[2].device, (dev / "ttyS1").string());
    EXPECT_EQ(ports[2].byId, "");
    const std::string table = k7t::cli::FormatPorts(ports);
    EXPECT_NE(table.find((dev / "ttyACM0").string() + "\tCOM2\t"), std::string::npos) << table;
}

}  // namespace
