// Failure paths where data safety lives: a backup that cannot be kept, a trace that
// cannot take its place, a PDF that cannot be committed, a file another command holds.
// Each one sends nothing, replaces nothing, and names the real cause. The faults are
// made with the file system itself (a file where a folder must be, a folder where a file
// must go, a full device, a held lock), so the tests hold as root and as a user.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "emulator/PtyTransceiver.h"
#include "platform/FileLock.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;
namespace fs = std::filesystem;

class CliFailureTest : public ::testing::Test {
protected:
    void StartRadio(int baud = 0)
    {
        k7t::emu::Options options;
        options.baud = baud;
        radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
        std::string error;
        ASSERT_TRUE(radio->Start(&error)) << error;
        ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    }

    std::vector<std::string> WithPort(std::vector<std::string> args) const
    {
        args.push_back("--port");
        args.push_back(radio->DevicePath());
        return args;
    }

    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    CliSandbox box;
    std::unique_ptr<k7t::emu::PtyTransceiver> radio;
};

// No backup, no write: the cause comes first and alone (the cable is not to blame), and
// the status is that of a file that cannot be created.
TEST_F(CliFailureTest, AWriteThatCanKeepNoBackupSendsNothingAndSaysWhy)
{
    StartRadio();
    // A file where the backups' folder must be.
    fs::create_directories(box.Path("data/Ozra/PR-K7T"));
    CliSandbox::WriteFile(box.Path("data/Ozra/PR-K7T/backups"), "");
    ASSERT_EQ(box.Run({"set", "usa.zcf", "CHCOMMENT.5=HARBOUR"}).status, 0);
    const auto before = radio->GetMemory();
    const struct {
        std::vector<std::string> extra;
        std::uint8_t lastRequest;  // what the transceiver was asked last
    } cases[] = {
        {{}, 0xE0},
        // The transceiver's memory is read first, then cannot be kept.
        {{"--backup-radio"}, 0xE2},
    };
    const std::string cause =
        "Err: No backup could be kept.\nNo backup could be kept, so nothing was sent:\nCannot write \"" +
        box.Path("data/Ozra/PR-K7T/backups").string() + "\": Not a directory\n";
    for (const auto& c : cases) {
        std::vector<std::string> args = {"write", "usa.zcf", "--yes"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliRun run = box.Run(WithPort(args));
        EXPECT_EQ(run.status, 73) << run.err;
        // After the question (and the read's status), the cause and nothing else.
        const auto at = run.err.find("Err: ");
        ASSERT_NE(at, std::string::npos) << run.err;
        EXPECT_EQ(run.err.substr(at), cause) << run.err;
        const auto requests = radio->Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back(), c.lastRequest);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), 0xE3), 0);
        EXPECT_EQ(radio->GetMemory(), before);
    }
}

// The trace goes in by a rename at the end; when that fails, the command says so and
// fails, and the data file it saved is there.
TEST_F(CliFailureTest, ATraceThatCannotTakeItsPlaceFailsTheCommand)
{
    StartRadio(38400);  // a read of about three seconds
    const pid_t pid = box.Start(WithPort({"read", "-o", "r.zcf", "--trace", "r.trace"}));
    for (int i = 0; i < 1000 && radio->BytesOnLine() < 200; ++i)
        usleep(2000);
    // A folder where the trace must go.
    fs::create_directory(box.Path("r.trace"));
    const CliRun run = box.Finish(pid);
    EXPECT_EQ(run.status, 73) << run.err;
    EXPECT_TRUE(Has(run.err, "Cannot write \"r.trace\": Is a directory")) << run.err;
    EXPECT_EQ(box.Run({"check", "r.zcf"}).out, "OK\n");
    EXPECT_TRUE(fs::is_empty(box.Path("r.trace")));
    // Nothing of the trace's making is left beside it.
    for (const auto& entry : fs::directory_iterator(box.Path(".")))
        EXPECT_EQ(entry.path().filename().string().find(".r.trace."), std::string::npos) << entry.path();
}

TEST_F(CliFailureTest, APlanThatCannotBeCommittedNamesTheReason)
{
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    const CliRun run = box.Run({"print", "usa.zcf", "-o", "/dev/full"});
    if (run.status == 69)
        GTEST_SKIP() << "no print module: " << run.err;
    EXPECT_EQ(run.status, 73) << run.err;
    EXPECT_TRUE(Has(run.err, "Cannot write \"/dev/full\": No space left on device")) << run.err;
}

// Commands that change one file take turns; one that waits too long gives up without a
// change, naming the file.
TEST_F(CliFailureTest, AnImportThatCannotHaveTheFileChangesNothing)
{
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    CliSandbox::WriteFile(box.Path("wx.csv"), "WX,Comment\r\n1,HARBOUR\r\n");
    const std::string before = CliSandbox::ReadFile(box.Path("usa.zcf"));
    std::string error;
    const auto held = k7t::FileLock::Acquire(box.Path("usa.zcf").string(), 0, &error);
    ASSERT_TRUE(held && held->Holds()) << error;
    const CliRun run = box.Run({"import", "usa.zcf", "--list", "WX", "wx.csv"});
    EXPECT_EQ(run.status, 73) << run.err;
    EXPECT_TRUE(Has(run.err, "usa.zcf")) << run.err;
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("usa.zcf")), before);
}

}  // namespace
