#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "emulator/PtyTransceiver.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;
namespace fs = std::filesystem;

std::string WaitChannel(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/wchan");
    std::string channel;
    std::getline(in, channel);
    return channel;
}

// Until the child sleeps on a pipe (in its open or its read); false after ten seconds.
bool WaitUntilBlockedOnPipe(pid_t pid)
{
    // The names differ between kernels: wait_for_partner, pipe_read, anon_pipe_read, ...
    for (int i = 0; i < 1000; ++i) {
        const std::string channel = WaitChannel(pid);
        if (channel == "wait_for_partner" || channel.find("pipe_read") != std::string::npos ||
            channel.find("pipe_wait") != std::string::npos || channel.find("poll") != std::string::npos)
            return true;
        usleep(10000);
    }
    return false;
}

// Files the tool left in its temporary directory, and hidden siblings of a save.
std::vector<std::string> Leftovers(const CliSandbox& box)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(box.TempDir()))
        found.push_back(entry.path().string());
    for (const auto& entry : fs::directory_iterator(box.Path("")))
        if (const std::string name = entry.path().filename().string();
            name.size() > 1 && name[0] == '.' && name != ".stdout" && name != ".stderr" && name != ".stdin")
            found.push_back(entry.path().string());
    return found;
}

// A FIFO in the sandbox, held open for reading and writing by the test: the tool's open
// finds a writer and its read waits. Not held, a tool that writes to it waits in its open.
struct HeldPipe {
    explicit HeldPipe(const fs::path& path, bool held = true) : path(path)
    {
        if (::mkfifo(path.c_str(), 0600) == 0)
            fd = held ? ::open(path.c_str(), O_RDWR | O_CLOEXEC) : -2;
    }
    ~HeldPipe()
    {
        if (fd >= 0)
            ::close(fd);
    }
    fs::path path;
    int fd = -1;
};

struct KillCase {
    const char* name;
    std::vector<std::string> args;  // "@radio" stands for the simulated transceiver's device
    enum class Wait { Pipe, Exchange, Staging } wait;
};

// Every kind of command, killed by each of the signals that end a session, leaves none of
// its temporary files behind. The document commands wait on a pipe (after the point where
// they used to create the staging file); the clone commands are caught in their exchange.
TEST(CliReliability, KilledCommandsLeaveNoTemporaryFile)
{
    const KillCase cases[] = {
        {"check", {"check", "in.zcf"}, KillCase::Wait::Pipe},
        {"get", {"get", "in.zcf", "CHCOMMENT.CH5"}, KillCase::Wait::Pipe},
        // A document saved in place must be a regular file, and a save to a pipe without a
        // reader fails at once: set reads its document from the pipe into another file,
        // and waits for the writer of its list.
        {"set", {"set", "in.zcf", "CHCOMMENT.CH5=HARBOUR", "-o", "out.zcf"}, KillCase::Wait::Pipe},
        {"dump", {"dump", "in.zcf", "--list", "USA"}, KillCase::Wait::Pipe},
        {"set --from", {"set", "usa.zcf", "--from", "in.zcf"}, KillCase::Wait::Pipe},
        {"info", {"info", "--port", "@radio"}, KillCase::Wait::Exchange},
        {"read", {"read", "-o", "out.zcf", "--port", "@radio"}, KillCase::Wait::Staging},
        {"write", {"write", "usa.zcf", "--yes", "--port", "@radio"}, KillCase::Wait::Staging},
    };
    for (const KillCase& c : cases) {
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            for (int times : {1, 2}) {
                SCOPED_TRACE(std::string(c.name) + " signal " + std::to_string(signal) + " times " +
                             std::to_string(times));
                CliSandbox box;
                std::unique_ptr<HeldPipe> pipe;
                std::unique_ptr<k7t::emu::PtyTransceiver> radio;
                std::vector<std::string> args = c.args;
                if (c.wait == KillCase::Wait::Pipe) {
                    if (times == 2)
                        continue;  // the first signal ends these
                    const bool writerComes = std::find(args.begin(), args.end(), "--from") != args.end();
                    pipe = std::make_unique<HeldPipe>(box.Path("in.zcf"), !writerComes);
                    ASSERT_NE(pipe->fd, -1);
                } else {
                    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
                    k7t::emu::Options options;
                    // Information: a silent line; read and write: paced at the line's speed.
                    options.transceiver.faults.silent = c.wait == KillCase::Wait::Exchange;
                    options.baud = 9600;
                    radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
                    std::string error;
                    ASSERT_TRUE(radio->Start(&error)) << error;
                    for (std::string& a : args)
                        if (a == "@radio")
                            a = radio->DevicePath();
                }
                const pid_t pid = box.Start(args);
                if (c.wait == KillCase::Wait::Pipe) {
                    ASSERT_TRUE(WaitUntilBlockedOnPipe(pid));
                } else {
                    const auto underWay = [&] {
                        // Information: the request echoed; read and write: memory on the line.
                        if (c.wait == KillCase::Wait::Exchange)
                            return radio->BytesOnLine() > 0;
                        return !fs::is_empty(box.TempDir()) && radio->BytesOnLine() > 200;
                    };
                    for (int i = 0; i < 1000 && !underWay(); ++i)
                        usleep(10000);
                    ASSERT_TRUE(underWay());
                }
                ::kill(pid, signal);
                if (times == 2) {
                    // The second signal ends the tool at once, unless the cancel was quicker.
                    usleep(20000);
                    ::kill(pid, signal);
                }
                const CliRun run = box.Finish(pid);
                // The first signal cancels an exchange as the progress window's Cancel does;
                // information has no Cancel and ends with its time-out.
                const int cancelled = c.wait == KillCase::Wait::Exchange ? 77 : 1;
                if (c.wait == KillCase::Wait::Pipe)
                    EXPECT_EQ(run.status, 128 + signal) << run.err;
                else if (times == 1)
                    EXPECT_EQ(run.status, cancelled) << run.err;
                else
                    EXPECT_TRUE(run.status == 128 + signal || run.status == cancelled) << run.status << run.err;
                EXPECT_EQ(Leftovers(box), std::vector<std::string>{});
            }
        }
    }
}

TEST(CliReliability, PipeWithoutWriterIsRefusedAtOnce)
{
    CliSandbox box;
    const fs::path fifo = box.Path("nobody.zcf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = box.Run({"check", fifo.string()});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(run.status, 65);
    EXPECT_EQ(run.out, "CANNOT_OPEN_FILE\n");
    EXPECT_NE(run.err.find("\"" + fifo.string() + "\": no program writes to this pipe"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(box.TempDir()));
}

TEST(CliReliability, PipeWithWriterIsReadToItsEnd)
{
    CliSandbox box;
    ASSERT_EQ(box.Run({"new", "--variant", "UK", "-o", "uk.zcf"}).status, 0);
    const std::string contents = CliSandbox::ReadFile(box.Path("uk.zcf"));
    HeldPipe pipe(box.Path("pipe.zcf"));
    ASSERT_GE(pipe.fd, 0);
    ASSERT_EQ(::write(pipe.fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    const pid_t pid = box.Start({"check", pipe.path.string()});
    // Our descriptor is a reader too: keep it until the tool has taken what it holds.
    ASSERT_TRUE(WaitUntilBlockedOnPipe(pid));
    ::close(pipe.fd);
    pipe.fd = -1;
    const CliRun run = box.Finish(pid);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "OK\n");
}

// Waits up to ten seconds for the tool to end; a tool that hangs is killed and fails.
k7t::test::CliRun FinishWithin(const CliSandbox& box, pid_t pid)
{
    k7t::test::CliRun run = box.Finish(pid, 10);
    if (run.hung)
        ADD_FAILURE() << "the tool hangs" << run.err;
    return run;
}

// A document that is a pipe is refused before it is read; a save to a pipe that nobody
// reads fails at once; a list of assignments in a pipe waits for its writer, and a list
// without an assignment is an error.
TEST(CliReliability, PipesAsDocumentsAndAsLists)
{
    CliSandbox box;
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    const std::string usa = CliSandbox::ReadFile(box.Path("usa.zcf"));
    {
        HeldPipe pipe(box.Path("doc.zcf"));
        ASSERT_GE(pipe.fd, 0);
        ASSERT_EQ(::write(pipe.fd, usa.data(), usa.size()), static_cast<ssize_t>(usa.size()));
        const CliRun run = FinishWithin(box, box.Start({"set", "doc.zcf", "CHCOMMENT.CH5=HARBOUR"}));
        EXPECT_EQ(run.status, 73) << run.err;
        EXPECT_NE(run.err.find("\"doc.zcf\" is not a regular file"), std::string::npos) << run.err;
        // Not read: what the pipe held is still there.
        std::string left(usa.size() + 1, '\0');
        ::fcntl(pipe.fd, F_SETFL, O_NONBLOCK);
        EXPECT_EQ(::read(pipe.fd, left.data(), left.size()), static_cast<ssize_t>(usa.size()));
    }
    {
        HeldPipe pipe(box.Path("nobody-reads.zcf"), false);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"new", "-o", "nobody-reads.zcf"},
              std::vector<std::string>{"set", "usa.zcf", "CHCOMMENT.CH5=HARBOUR", "-o", "nobody-reads.zcf"}}) {
            const CliRun run = FinishWithin(box, box.Start(args));
            EXPECT_EQ(run.status, 73) << args[0] << run.err;
            EXPECT_NE(run.err.find(std::strerror(ENXIO)), std::string::npos) << run.err;
        }
    }
    {
        HeldPipe pipe(box.Path("list"), false);
        const pid_t pid = box.Start({"set", "usa.zcf", "--from", "list"});
        ASSERT_TRUE(WaitUntilBlockedOnPipe(pid));
        const int writer = ::open(pipe.path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        const std::string list = "CHCOMMENT.CH5=HARBOUR\n";
        EXPECT_EQ(::write(writer, list.data(), list.size()), static_cast<ssize_t>(list.size()));
        ::close(writer);
        const CliRun run = FinishWithin(box, pid);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(box.Run({"get", "usa.zcf", "CHCOMMENT.CH5"}).out, "HARBOUR   \n");
    }
    const std::string before = CliSandbox::ReadFile(box.Path("usa.zcf"));
    CliSandbox::WriteFile(box.Path("comments.txt"), "# nothing to set\n\n");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"set", "usa.zcf", "--from", "comments.txt"},
                                                 std::vector<std::string>{"set", "usa.zcf", "--from", "-"}}) {
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 65) << args[3];
        EXPECT_NE(run.err.find(": no assignments; nothing was written to usa.zcf"), std::string::npos) << run.err;
    }
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("usa.zcf")), before);
}

TEST(CliReliability, ConcurrentSetsOnOneFileKeepEveryEdit)
{
    CliSandbox box;
    int lost = 0;
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(box.Run({"new", "-o", "shared.zcf"}).status, 0);
        const std::string a = "A" + std::to_string(round);
        const std::string b = "B" + std::to_string(round);
        const pid_t first = box.Start({"set", "shared.zcf", "CHCOMMENT.CH5=" + a});
        // Each run needs its own output files: the second writes elsewhere.
        const pid_t second = box.Start({"set", "shared.zcf", "CHCOMMENT.CH6=" + b}, {}, box.Path("second.out"));
        const CliRun one = box.Finish(first);
        const CliRun two = box.Finish(second);
        ASSERT_EQ(one.status, 0) << one.err;
        ASSERT_EQ(two.status, 0) << two.err;
        const CliRun both = box.Run({"get", "shared.zcf", "CHCOMMENT.CH5", "CHCOMMENT.CH6"});
        if (both.out.find(a) == std::string::npos || both.out.find(b) == std::string::npos)
            ++lost;
    }
    EXPECT_EQ(lost, 0);
}

TEST(CliReliability, LockHeldTooLongIsAnErrorThatChangesNothing)
{
    CliSandbox box;
    ASSERT_EQ(box.Run({"new", "-o", "held.zcf"}).status, 0);
    const std::string before = CliSandbox::ReadFile(box.Path("held.zcf"));
    const int fd = ::open(box.Path("held.zcf").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = box.Run({"set", "held.zcf", "CHCOMMENT.CH5=HARBOUR"});
    const auto waited = std::chrono::steady_clock::now() - start;
    ::close(fd);

    EXPECT_EQ(run.status, 73);
    EXPECT_NE(run.err.find("Cannot lock \"held.zcf\""), std::string::npos) << run.err;
    EXPECT_GE(waited, std::chrono::seconds(4));
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("held.zcf")), before);
}

}  // namespace
