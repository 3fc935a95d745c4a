// Why a port cannot be opened, with a process table of the test's own making.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PortDiagnosis.h"

namespace {

namespace fs = std::filesystem;

// DiagnosePort is given this directory's proc folder instead of the system's, so it sees only the
// processes that AddProcess creates.
class PortDiagnosisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "k7tports-XXXXXX").string();
        // mkdtemp edits the string's own buffer through data(), which leaves the made name in
        // pattern.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        proc = dir / "proc";
        fs::create_directories(proc);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A process of the stand-in table: its name and, optionally, a descriptor on `device`.
    void AddProcess(int pid, const std::string& name, const std::string& device = {})
    {
        const fs::path p = proc / std::to_string(pid);
        // Each process is a folder named by its pid, holding a comm file. When a device is given,
        // the folder also holds a descriptor link at fd/3 that points at that device.
        fs::create_directories(p / "fd");
        std::ofstream(p / "comm") << name << "\n";
        if (!device.empty())
            fs::create_symlink(device, p / "fd" / "3");
    }

    fs::path dir;
    fs::path proc;
};

TEST_F(PortDiagnosisTest, ServicesThatGrabAdaptersAreNamed)
{
    AddProcess(100, "ModemManager");
    AddProcess(200, "brltty");
    AddProcess(300, "bash");
    const k7t::PortDiagnosis d = k7t::DiagnosePort("/dev/k7t-no-such-device", proc.string());
    EXPECT_EQ(d.error, ENOENT);
    // ModemManager and brltty count as grabbers and bash does not, which gives 2.
    ASSERT_EQ(d.grabbers.size(), 2u);
    const auto lines = k7t::DescribeDiagnosis(d, 1);
    // The second argument, 1, is the COM number shown in brackets after the device.
    EXPECT_EQ(lines.front(), "device /dev/k7t-no-such-device (COM1): No such file or directory");
    bool modemManager = false;
    for (const std::string& line : lines)
        modemManager = modemManager || line.rfind("warning: ModemManager is running", 0) == 0;
    EXPECT_TRUE(modemManager);
}

TEST_F(PortDiagnosisTest, TheProgramHoldingABusyPortIsNamed)
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    // The exclusive lock on the slave side makes the port busy, which gives the reason "in use by
    // another program".
    ASSERT_EQ(flock(slave, LOCK_EX | LOCK_NB), 0);
    AddProcess(4242, "minicom", name);
    // cat holds only /dev/null, not the port, so 4242 remains the only holder.
    AddProcess(4343, "cat", "/dev/null");

    const k7t::PortDiagnosis d = k7t::DiagnosePort(name, proc.string());
    EXPECT_EQ(d.reason, "in use by another program");
    ASSERT_EQ(d.holders.size(), 1u);
    EXPECT_EQ(d.holders[0], "4242 (minicom)");
    close(slave);
    close(master);
}

TEST_F(PortDiagnosisTest, ATerminalThatOpensIsNoFailure)
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    // Nothing holds this terminal, so it opens: the error is 0 and the description says so.
    const k7t::PortDiagnosis d = k7t::DiagnosePort(name, proc.string());
    EXPECT_EQ(d.error, 0);
    EXPECT_NE(k7t::DescribeDiagnosis(d, 0).front().find("opens now"), std::string::npos);
    close(slave);
    close(master);
}

}  // namespace
