/*
 * Drives the tool against a simulated transceiver on a pseudo-terminal, started per test with
 * chosen faults and line speed. The parameterized test runs each fault case through write --yes,
 * interrupting some during the read-back. It compares the exit status, the messages, the request
 * codes the emulator recorded from the write on, and the backup events that the backups command
 * lists. The other tests cover the setting and options that choose verification, where protocol
 * traces go and their file mode, and the refusal of a trace that would replace the data file or a
 * file the user cannot write. Those refusals must come before any byte reaches the line.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "clone/ProtocolTrace.h"
#include "emulator/PtyTransceiver.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;
using Requests = std::vector<std::uint8_t>;
// Request codes as the emulator records them in Requests(); they cut the record at the write and
// show that a read is under way.
constexpr std::uint8_t kRead = 0xE2, kWrite = 0xE3;

// Write with its read-back, and the protocol trace, against the simulated transceiver.
class CliVerifyTest : public ::testing::Test {
protected:
    // Each test calls this first, since WithPort reads radio, which is empty until then. It also
    // makes usa.zcf with new, the file each write sends. A failed ASSERT returns only from this
    // method.
    void StartRadio(k7t::emu::Faults faults = {}, int baud = 0)
    {
        k7t::emu::Options options;
        options.transceiver.faults = faults;
        options.baud = baud;
        radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
        std::string error;
        ASSERT_TRUE(radio->Start(&error)) << error;
        ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    }

    // Takes args by value and appends --port with the emulator's device path.
    std::vector<std::string> WithPort(std::vector<std::string> args) const
    {
        args.push_back("--port");
        args.push_back(radio->DevicePath());
        return args;
    }

    // The backups' events, newest first.
    std::vector<std::string> BackupEvents() const
    {
        const CliRun list = box.Run({"backups"});
        std::vector<std::string> events;
        std::istringstream in(list.out);
        std::string line;
        std::getline(in, line);  // titles
        while (std::getline(in, line)) {
            const auto tab = line.find('\t');
            events.push_back(line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1));
        }
        return events;
    }

    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    CliSandbox box;
    std::unique_ptr<k7t::emu::PtyTransceiver> radio;
};

struct CliVerifyCase {
    const char* name;
    k7t::emu::Faults faults;
    std::vector<std::string> extra;  // options besides "write usa.zcf --yes"
    bool interrupt = false;          // Ctrl-C once the read-back is under way
    int status = 0;
    std::vector<std::string> messages;
    Requests requests;
    std::vector<std::string> backups;  // events, newest first
};

// Lets googletest print a case by its name rather than by its bytes.
void PrintTo(const CliVerifyCase& c, std::ostream* out)
{
    *out << c.name;
}

class CliVerifyFaultTest : public CliVerifyTest, public ::testing::WithParamInterface<CliVerifyCase> {};

TEST_P(CliVerifyFaultTest, WriteOutcome)
{
    const CliVerifyCase& c = GetParam();
    // Slow enough that an interrupt can find the read-back under way.
    StartRadio(c.faults, c.interrupt ? 38400 : 0);
    std::vector<std::string> args = {"write", "usa.zcf", "--yes"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    CliRun run;
    // The tool is started without waiting. reading() holds once at least three requests are seen,
    // the last is a read and bytes have crossed the line. The test polls up to 3000 times at 2 ms,
    // then waits for 500 more bytes or about 2 s, so SIGINT lands inside the read-back.
    if (c.interrupt) {
        const pid_t pid = box.Start(WithPort(args));
        const auto reading = [this] {
            const Requests seen = radio->Requests();
            return seen.size() >= 3 && seen.back() == kRead && radio->BytesOnLine() > 0;
        };
        const auto onLine = [this] { return radio->BytesOnLine(); };
        for (int i = 0; i < 3000 && !reading(); ++i)
            usleep(2000);
        ASSERT_TRUE(reading());
        const auto start = onLine();
        for (int i = 0; i < 1000 && onLine() < start + 500; ++i)
            usleep(2000);
        kill(pid, SIGINT);
        run = box.Finish(pid);
    } else {
        run = box.Run(WithPort(args));
    }
    EXPECT_EQ(run.status, c.status) << run.err;
    for (const std::string& message : c.messages)
        EXPECT_TRUE(Has(run.err, message)) << message << "\n" << run.err;
    // After the information requests (the question's and the write's own).
    const Requests seen = radio->Requests();
    // Keeps the requests from the first write request on; if there was none, find returns end and
    // the slice is empty.
    EXPECT_EQ(Requests(std::find(seen.begin(), seen.end(), kWrite), seen.end()), c.requests);
    // A write that did not take says so, and nothing else does.
    EXPECT_EQ(Has(run.err, "did not take"), c.status == 79) << run.err;
    // Every case leaves a before-write backup; a failed verify adds an after-write-verify one
    // above it, newest first.
    EXPECT_EQ(BackupEvents(), c.backups);
}

// Text that ends a verified write's status line.
const std::string kVerified = "Verified: the transceiver holds what was written.";

// ChangedByte sets changeAfterWrite, so the emulator's memory differs from what was written: exit
// 79, and the messages name after-write-verify.zcf. SilentReadBack answers no read and
// InterruptedReadBack is stopped by SIGINT; both exit 0, not verified. NoVerify sends no read, so
// the same change goes unnoticed. Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Faults, CliVerifyFaultTest,
    ::testing::Values(CliVerifyCase{"Success",
                                    {},
                                    {},
                                    false,
                                    0,
                                    {"Clone writing succeeded.", "Cloning completed. " + kVerified},
                                    {kWrite, kRead},
                                    {"before-write"}},
                      CliVerifyCase{
                          "ChangedByte",
                          {.changeAfterWrite = 0x500},
                          {},
                          false,
                          79,
                          {"The write did not take", "Err: The transceiver holds other data than was written.",
                           "after-write-verify.zcf"},
                          {kWrite, kRead},
                          {"after-write-verify", "before-write"}},
                      CliVerifyCase{"SilentReadBack",
                                    {.ignoresRead = true},
                                    {},
                                    false,
                                    0,
                                    {"Clone writing succeeded.", "could not be verified", "Not verified."},
                                    {kWrite, kRead},
                                    {"before-write"}},
                      CliVerifyCase{"InterruptedReadBack",
                                    {},
                                    {},
                                    true,
                                    0,
                                    {"Clone writing succeeded.", "it was not verified", "Not verified."},
                                    {kWrite, kRead},
                                    {"before-write"}},
                      CliVerifyCase{"NoVerify",
                                    {.changeAfterWrite = 0x500},
                                    {"--no-verify"},
                                    false,
                                    0,
                                    {"Clone writing succeeded."},
                                    {kWrite},
                                    {"before-write"}}),
    [](const ::testing::TestParamInfo<CliVerifyCase>& info) { return std::string(info.param.name); });

TEST_F(CliVerifyTest, TheSettingGivesTheDefaultAndTheOptionsOverrideIt)
{
    StartRadio();
    // VerifyAfterWrite=0 makes no read-back the default, so no Verified text appears; --verify
    // turns it on for one run.
    box.WriteSettings("[Settings]\nVerifyAfterWrite=0\n");
    CliRun run = box.Run(WithPort({"write", "usa.zcf", "--yes"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.err, "Verified")) << run.err;
    run = box.Run(WithPort({"write", "usa.zcf", "--yes", "--verify"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.err, kVerified)) << run.err;
    // The backup of what was sent is a whole image: check finds nothing left out.
    const std::string kept = box.Path("data/Ozra/PR-K7T/backups").string();
    // Every backup kept by the writes above must pass check as a whole image.
    for (const auto& entry : std::filesystem::directory_iterator(kept)) {
        const CliRun check = box.Run({"check", entry.path().string()});
        EXPECT_EQ(check.out, "OK\n") << entry.path();
    }

    // Both options at once are a usage error.
    const CliRun both = box.Run(WithPort({"write", "usa.zcf", "--yes", "--verify", "--no-verify"}));
    EXPECT_EQ(both.status, 64);
    EXPECT_TRUE(Has(box.Run({"write", "--help"}).out, "--no-verify"));
    // The tool's help lists status 79 among its exit statuses.
    EXPECT_TRUE(Has(box.Run({"--help"}).out, "\n    79  written, but the memory read back differs"));
}

TEST_F(CliVerifyTest, TraceGoesToAPrivateFileOrStandardError)
{
    StartRadio();
    const CliRun info = box.Run(WithPort({"info", "--trace", "info.trace"}));
    ASSERT_EQ(info.status, 0) << info.err;
    const std::string text = CliSandbox::ReadFile(box.Path("info.trace"));
    // The trace starts with a two-line header naming the version, the port and its line settings.
    // The regex then needs an indented number before an information reply.
    EXPECT_EQ(
        text.rfind("# pr-k7t-cli " K7T_VERSION " protocol trace\n# port " + radio->DevicePath() + ", 9600 8N1\n", 0),
        0u)
        << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n +\d+ <- information reply  FE FE EF EE E1 )")));
    struct stat st {};
    ASSERT_EQ(::stat(box.Path("info.trace").c_str(), &st), 0);
    // Mode 0600: only the owner may read or write the trace.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Nothing of the file's making is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(box.Path(".")))
        files += entry.path().filename().string().find("info.trace") != std::string::npos;
    EXPECT_EQ(files, 1);

    // A write's trace holds the write and its read-back; "-" is standard error.
    const CliRun write = box.Run(WithPort({"write", "usa.zcf", "--yes", "--trace", "-"}));
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_TRUE(Has(write.err, "# write exchange, model code 2320, revision 0001\n")) << write.err;
    EXPECT_TRUE(Has(write.err, "# read exchange, model code 2320, revision 0001\n")) << write.err;
    EXPECT_TRUE(Has(write.err, " -> data 0x0EF0 16  FE FE EE EF E4 30 45 46 30 31 30 ")) << write.err;
    EXPECT_TRUE(Has(write.err, " <- result  FE FE EF EE E6 00 FD\n")) << write.err;

    // A trace that cannot be written is found before the transceiver is troubled.
    const auto onLine = radio->BytesOnLine();
    const CliRun bad = box.Run(WithPort({"read", "-o", "r.zcf", "--trace", "no-such-dir/r.trace"}));
    EXPECT_EQ(bad.status, 73);
    EXPECT_TRUE(Has(bad.err, "no-such-dir/r.trace")) << bad.err;
    EXPECT_EQ(radio->BytesOnLine(), onLine);
}

// A tool ended by a signal half way still leaves the trace of what happened so far.
TEST_F(CliVerifyTest, ASecondInterruptStillWritesTheTrace)
{
    // At 9600 baud the read is slow enough to wait, up to 1000 times 5 ms, for 300 bytes before
    // the first SIGINT.
    StartRadio({}, 9600);
    const pid_t pid = box.Start(WithPort({"read", "-o", "r.zcf", "--trace", "r.trace"}));
    for (int i = 0; i < 1000 && radio->BytesOnLine() < 300; ++i)
        usleep(5000);
    kill(pid, SIGINT);
    // Signals of one kind do not queue: the second must come after the first was taken.
    usleep(100000);
    kill(pid, SIGINT);
    const CliRun run = box.Finish(pid);
    // The status must be nonzero. The trace still holds the read request and the first data reply,
    // ends with the 36-character signal line, and keeps mode 0600.
    EXPECT_NE(run.status, 0);
    const std::string text = CliSandbox::ReadFile(box.Path("r.trace"));
    EXPECT_TRUE(Has(text, "-> read request")) << text;
    EXPECT_TRUE(Has(text, " <- data 0x0000 16 ")) << text;
    EXPECT_EQ(text.substr(text.size() - 36), "# the program was ended by a signal\n");
    struct stat st {};
    ASSERT_EQ(::stat(box.Path("r.trace").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A trace never takes the place of the command's own data file, whatever the spelling:
// the name, another path to it, a hard link, or a file the read is about to create.
TEST_F(CliVerifyTest, ATraceThatNamesTheDataFileIsRefusedBeforeAnyExchange)
{
    StartRadio();
    const std::string data = CliSandbox::ReadFile(box.Path("usa.zcf"));
    std::filesystem::create_directory(box.Path("sub"));
    std::filesystem::create_hard_link(box.Path("usa.zcf"), box.Path("sub/link.zcf"));
    const auto onLine = radio->BytesOnLine();
    // Each spelling reaches the data file: its name, a path through sub/.., a hard link, an
    // absolute data path with a relative trace, and for read both an existing target and one not
    // yet created.
    const std::vector<std::vector<std::string>> runs = {
        {"write", "usa.zcf", "--yes", "--trace", "usa.zcf"},
        {"write", "usa.zcf", "--yes", "--trace", "./sub/../usa.zcf"},
        {"write", "usa.zcf", "--yes", "--trace", "sub/link.zcf"},
        {"write", box.Path("usa.zcf").string(), "--yes", "--trace", "usa.zcf"},
        {"read", "-o", "usa.zcf", "--yes", "--trace", "usa.zcf"},
        {"read", "-o", "new.zcf", "--yes", "--trace", "./new.zcf"},
    };
    // Each run exits 64 with the reason, usa.zcf keeps its bytes and new.zcf is not created.
    for (const auto& args : runs) {
        const CliRun run = box.Run(WithPort(args));
        EXPECT_EQ(run.status, 64) << args[0] << " " << args.back() << ": " << run.err;
        EXPECT_TRUE(Has(run.err, "the trace would replace it")) << run.err;
        EXPECT_EQ(CliSandbox::ReadFile(box.Path("usa.zcf")), data);
        EXPECT_FALSE(std::filesystem::exists(box.Path("new.zcf")));
    }
    // No byte was sent and no backups folder was made, so every refusal came before any exchange.
    EXPECT_EQ(radio->BytesOnLine(), onLine);
    EXPECT_FALSE(std::filesystem::exists(box.Path("data/Ozra/PR-K7T/backups")));

    // Another name in the same folder is a trace like any other.
    const CliRun other = box.Run(WithPort({"read", "-o", "new.zcf", "--trace", "new.trace"}));
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_TRUE(Has(CliSandbox::ReadFile(box.Path("new.trace")), "-> read request"));
}

// A trace file the user cannot write stays as it is, as a data file would (-o). Root may
// write anything, so as root the tool runs as an ordinary user.
TEST_F(CliVerifyTest, ATraceNeverReplacesAFileTheUserCannotWrite)
{
    StartRadio();
    // A read-only trace file. Root may write it anyway, so as root the tool runs with uid and gid
    // 65534, and the device is opened to 0666 so that user can still reach the port.
    CliSandbox::WriteFile(box.Path("kept.trace"), "k\n");
    ASSERT_EQ(::chmod(box.Path("kept.trace").c_str(), 0444), 0);
    if (::geteuid() == 0) {
        box.RunAsUser(65534, 65534);
        ASSERT_EQ(::chmod(radio->DevicePath().c_str(), 0666), 0);
    }
    const auto onLine = radio->BytesOnLine();
    // For read, -o r.zcf follows the trace option; both commands must exit 73 with Permission
    // denied.
    for (const std::string command : {"info", "read"}) {
        std::vector<std::string> args = {command, "--trace", "kept.trace"};
        if (command == "read")
            args.insert(args.end(), {"-o", "r.zcf"});
        const CliRun run = box.Run(WithPort(args));
        EXPECT_EQ(run.status, 73) << command << ": " << run.err;
        EXPECT_TRUE(Has(run.err, "Cannot write \"kept.trace\": Permission denied")) << run.err;
    }
    // Nothing was sent, the trace kept its text and r.zcf was not made.
    EXPECT_EQ(radio->BytesOnLine(), onLine);
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("kept.trace")), "k\n");
    EXPECT_FALSE(std::filesystem::exists(box.Path("r.zcf")));

    // The desktop program's Save Protocol Trace keeps it too. The child allocates, so the
    // transceiver's thread must be gone before the fork, with any lock it might hold.
    radio->Stop();
    // The child drops to 65534 when run as root, exiting 2 if it cannot. It calls
    // ProtocolTrace::WriteFile directly and reports through its status: 0 when refused with
    // Permission denied, 1 otherwise. _exit leaves without running the parent's atexit handlers or
    // flushing its streams.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        std::string error;
        const bool refused = !k7t::ProtocolTrace::WriteFile(box.Path("kept.trace").string(), "new\n", error) &&
                             Has(error, "Permission denied");
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child must have exited normally with 0, and the trace keeps its old text.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("kept.trace")), "k\n");
}

}  // namespace
