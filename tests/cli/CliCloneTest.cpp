#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <utility>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "emulator/PtyTransceiver.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;
using k7t::test::kCliBinary;

// The clone commands of the tool against the simulated transceiver on a pty.
class CliCloneTest : public ::testing::Test {
protected:
    void StartRadio(k7t::emu::TransceiverConfig config = {}, int baud = 0)
    {
        k7t::emu::Options options;
        options.transceiver = config;
        options.baud = baud;
        radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
        std::string error;
        ASSERT_TRUE(radio->Start(&error)) << error;
    }

    CliRun Run(std::vector<std::string> args)
    {
        args.push_back("--port");
        args.push_back(radio->DevicePath());
        return box.Run(args);
    }

    // The data bytes of a clone data file's line for `address`.
    static std::string DataLine(const std::string& file, unsigned address)
    {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "\n%04X", address);
        const std::string text = CliSandbox::ReadFile(file);
        const auto at = text.find(prefix);
        return at == std::string::npos ? "" : text.substr(at + 7, 32);
    }

    CliSandbox box;
    std::unique_ptr<k7t::emu::PtyTransceiver> radio;
};

TEST_F(CliCloneTest, InfoPrintsModelAndComment)
{
    k7t::emu::TransceiverConfig config;
    config.destination = 1;
    config.flags = 0x01;
    StartRadio(config);
    const CliRun run = Run({"info"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Model: UK\nComment: OZ-K7T EMULATOR \n\n  ! ! !  It has been supplied over volt  ! ! !\n");
}

TEST_F(CliCloneTest, ReadSavesTheTransceiversMemory)
{
    k7t::emu::TransceiverConfig config;
    config.destination = 3;
    StartRadio(config);
    const CliRun run = Run({"read", "-o", "radio.zcf"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Cloning completed."), std::string::npos) << run.err;
    // No progress bar: standard error is no terminal.
    EXPECT_EQ(run.err.find('%'), std::string::npos) << run.err;

    // Saving encodes the nodes over the received image; the transceiver's own area is
    // no node's and comes through as received.
    const auto memory = radio->GetMemory();
    char expected[40] = {};
    for (int i = 0; i < 16; ++i)
        std::snprintf(expected + 2 * i, 3, "%02X", memory[0xF00 + i]);
    EXPECT_EQ(DataLine(box.Path("radio.zcf").string(), 0xF00), expected);
    // The variant followed the transceiver (HOLLAND) and went into the image.
    EXPECT_EQ(DataLine(box.Path("radio.zcf").string(), 0x3F0).substr(18, 2), "03");
    EXPECT_EQ(box.Run({"check", "radio.zcf"}).out, "OK\n");

    // A target that can never be written is found before the transceiver is troubled.
    const auto onLine = radio->BytesOnLine();
    std::filesystem::create_directory(box.Path("dir.zcf"));
    for (const char* target : {"no-such-dir/radio.zcf", "dir.zcf"}) {
        const CliRun unwritable = Run({"read", "-o", target});
        EXPECT_EQ(unwritable.status, 73) << target;
        EXPECT_NE(unwritable.err.find(target), std::string::npos) << unwritable.err;
        EXPECT_EQ(unwritable.err.find("Cloning"), std::string::npos) << unwritable.err;
    }
    EXPECT_EQ(radio->BytesOnLine(), onLine);
}

// Ctrl-C during an exchange is the progress window's Cancel: the tool ends the exchange
// and cleans up after itself instead of dying with its staging file left behind.
TEST_F(CliCloneTest, InterruptCancelsTheExchange)
{
    StartRadio({}, 9600);  // a whole read takes about ten seconds at the line's speed
    const pid_t pid = box.Start({"read", "-o", "radio.zcf", "--port", radio->DevicePath()});
    // The staging file shows that the tool is past its start, and the first bytes of the
    // memory on the line that the read is under way.
    const auto staging = [this] { return !std::filesystem::is_empty(box.TempDir()); };
    for (int i = 0; i < 1000 && !(staging() && radio->BytesOnLine() > 200); ++i)
        usleep(10000);
    ASSERT_TRUE(staging());
    kill(pid, SIGINT);
    const CliRun run = box.Finish(pid);

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("Terminated cloning."), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(box.Path("radio.zcf")));
    EXPECT_TRUE(std::filesystem::is_empty(box.TempDir()));
}

TEST_F(CliCloneTest, WriteSendsTheFileAfterTheQuestion)
{
    StartRadio();
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    ASSERT_EQ(box.Run({"set", "usa.zcf", "CHCOMMENT.CH5=HARBOUR"}).status, 0);
    const auto before = radio->GetMemory();

    // Without a terminal the question counts as Cancel.
    const CliRun declined = Run({"write", "usa.zcf"});
    EXPECT_EQ(declined.status, 1);
    EXPECT_EQ(radio->GetMemory(), before);

    const CliRun run = Run({"write", "usa.zcf", "--yes"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Clone writing succeeded."), std::string::npos) << run.err;
    const auto after = radio->GetMemory();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&after[0x500 + 50]), 7), "HARBOUR");
    // Normal mode leaves the transceiver's own area alone.
    EXPECT_TRUE(std::equal(after.begin() + 0xF00, after.end(), before.begin() + 0xF00));
}

TEST_F(CliCloneTest, OnATerminalTheToolAsksAndShowsProgress)
{
    StartRadio();
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    const CliRun run = box.RunOnTerminal({"write", "usa.zcf", "--port", radio->DevicePath()}, {"o"});
    EXPECT_EQ(run.status, 0) << run.out;
    // Asked once, the question right before its buttons, naming what goes where.
    EXPECT_NE(run.out.find("Write to transceiver\r\n  file: usa.zcf (OZ-K7T USA)\r\n  port: " + radio->DevicePath() +
                           "\r\n[o]k / [c]ancel? "),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Write to transceiver"), run.out.rfind("Write to transceiver")) << run.out;
    // The bar in steps of 10 %, drawn over itself.
    EXPECT_NE(run.out.find("\r[          ] 0 %"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\r[#####     ] 50 %"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\r[##########] 100 %"), std::string::npos) << run.out;

    const CliRun quiet = box.RunOnTerminal({"read", "-o", "x.zcf", "--quiet", "--port", radio->DevicePath()}, {});
    EXPECT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_EQ(quiet.out.find('%'), std::string::npos) << quiet.out;

    const CliRun cancelled = box.RunOnTerminal({"write", "usa.zcf", "--port", radio->DevicePath()}, {"c"});
    EXPECT_EQ(cancelled.status, 1) << cancelled.out;
}

TEST_F(CliCloneTest, InfoEndsWithTheComment)
{
    StartRadio();
    const CliRun run = Run({"info"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Model: USA\nComment: OZ-K7T EMULATOR \n");
}

TEST_F(CliCloneTest, TheWriteQuestionNamesWhatGoesWhere)
{
    k7t::emu::TransceiverConfig uk;
    uk.destination = 1;
    StartRadio(uk);
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    const auto before = radio->GetMemory();
    // "n" is No, here Cancel: asked once, before the port is opened, nothing sent.
    const CliRun no = box.RunOnTerminal({"write", "usa.zcf", "--port", radio->DevicePath()}, {"n"});
    EXPECT_EQ(no.status, 1) << no.out;
    EXPECT_EQ(no.out.find("[o]k / [c]ancel?"), no.out.rfind("[o]k / [c]ancel?")) << no.out;
    EXPECT_NE(no.out.find("  file: usa.zcf (OZ-K7T USA)"), std::string::npos) << no.out;
    EXPECT_EQ(radio->BytesOnLine(), 0u);
    EXPECT_EQ(radio->GetMemory(), before);
    // The destination is a question of its own, once the write has heard the transceiver:
    // No ends the write as Cancel does.
    const CliRun other = box.RunOnTerminal({"write", "usa.zcf", "--port", radio->DevicePath()}, {"o", "n"});
    EXPECT_EQ(other.status, 1) << other.out;
    EXPECT_NE(other.out.find("The transceiver reports the destination UK, the file is USA data:"), std::string::npos)
        << other.out;
    EXPECT_NE(other.out.find("[y]es / [n]o?"), std::string::npos) << other.out;
    EXPECT_EQ(radio->GetMemory(), before);
    // "y" is Yes, here OK, and then Yes.
    const CliRun yes = box.RunOnTerminal({"write", "usa.zcf", "--port", radio->DevicePath(), "--quiet"}, {"y", "y"});
    EXPECT_EQ(yes.status, 0) << yes.out;
    EXPECT_NE(radio->GetMemory(), before);
    // --yes answers both.
    const CliRun scripted = box.Run({"write", "usa.zcf", "--port", radio->DevicePath(), "--yes"});
    EXPECT_EQ(scripted.status, 0) << scripted.err;
}

TEST_F(CliCloneTest, PartialFilesAreReportedAndNotWrittenUnlessAllowed)
{
    StartRadio();
    // The header, the comment line and one data line: 16 of the 4096 bytes.
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    const std::string full = CliSandbox::ReadFile(box.Path("usa.zcf"));
    const auto third = full.find("\r\n", full.find("\r\n", full.find("\r\n") + 2) + 2);
    CliSandbox::WriteFile(box.Path("part.zcf"), full.substr(0, third + 2));
    CliSandbox::WriteFile(box.Path("header.zcf"), full.substr(0, full.find("\r\n") + 2));

    const CliRun whole = box.Run({"check", "usa.zcf"});
    EXPECT_EQ(whole.out, "OK\n");
    for (const auto& [file, covered] : {std::pair<std::string, std::string>{"part.zcf", "16"}, {"header.zcf", "0"}}) {
        const CliRun check = box.Run({"check", file});
        EXPECT_EQ(check.status, 0) << file;
        EXPECT_EQ(check.out, "OK\npartial: covers " + covered +
                                 " of the 4096 bytes of the image; write refuses it without --allow-partial\n");
    }
    const auto onLine = radio->BytesOnLine();
    const CliRun refused = Run({"write", "part.zcf", "--yes"});
    EXPECT_EQ(refused.status, 65);
    EXPECT_NE(refused.err.find("part.zcf: covers 16 of the 4096 bytes"), std::string::npos) << refused.err;
    EXPECT_EQ(radio->BytesOnLine(), onLine);
    const CliRun allowed = Run({"write", "part.zcf", "--yes", "--allow-partial"});
    EXPECT_EQ(allowed.status, 0) << allowed.err;
}

// A read given up half way must not spoil the next one: the transceiver notices that the
// host went away and stops sending.
TEST_F(CliCloneTest, ACancelledReadIsFollowedByAGoodOne)
{
    StartRadio({}, 115200);  // a whole read in about a second
    const pid_t pid = box.Start({"read", "-o", "first.zcf", "--port", radio->DevicePath()});
    for (int i = 0; i < 500 && radio->BytesOnLine() < 1500; ++i)
        usleep(2000);
    kill(pid, SIGINT);
    ASSERT_EQ(box.Finish(pid).status, 1);

    const auto start = std::chrono::steady_clock::now();
    const CliRun next = Run({"read", "-o", "second.zcf"});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST_F(CliCloneTest, MakerReserveWriteSendsTheWholeMemory)
{
    StartRadio();
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    const auto before = radio->GetMemory();
    const CliRun run = Run({"write", "usa.zcf", "--yes", "--maker-reserve", "kestrel"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("CAUTION ! 'Maker reserve' is activated now."), std::string::npos);
    const auto after = radio->GetMemory();
    EXPECT_FALSE(std::equal(after.begin() + 0xF00, after.end(), before.begin() + 0xF00));
    EXPECT_EQ(DataLine(box.Path("usa.zcf").string(), 0xFF0).substr(0, 2), [&] {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", after[0xFF0]);
        return std::string(hex);
    }());
}

TEST_F(CliCloneTest, FailuresExitWithTheCloneResult)
{
    k7t::emu::TransceiverConfig other;
    other.revision = 2;
    StartRadio(other);
    ASSERT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info"}, {"read", "-o", "x.zcf"}, {"write", "usa.zcf", "--yes"}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 85) << args[0];
        EXPECT_NE(run.err.find("Err: Illegal information.\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("The transceiver cannot be programmed."), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(box.Path("x.zcf")));
}

TEST_F(CliCloneTest, PortNamesMapThroughTheSettings)
{
    StartRadio();
    box.WriteSettings("[CommPort]\nDevice4=" + radio->DevicePath() + "\n");
    EXPECT_EQ(box.Run({"info", "--port", "COM4"}).status, 0);
    // Without --port, the persisted port number and its device.
    box.WriteSettings("[CommPort]\nPortNumber=4\nDevice4=" + radio->DevicePath() + "\n");
    EXPECT_EQ(box.Run({"info"}).status, 0);
}

TEST(CliEmulateTest, PrintsTheDeviceAndStopsOnInterrupt)
{
    // First, so that a sandbox that cannot be made leaves no emulator running behind.
    CliSandbox box;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        execl(kCliBinary, kCliBinary, "emulate", "--destination", "2", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    EXPECT_EQ(line.rfind("/dev/pts/", 0), 0u) << line;

    const CliRun info = box.Run({"info", "--port", line});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out.substr(0, 14), "Model: FRANCE\n");

    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(CliCloneTest, ReadAndWriteKeepBackupsThatBackupsLists)
{
    StartRadio();
    const CliRun empty = box.Run({"backups"});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "Time\tEvent\tDestination\tComment\tPath\n");

    const CliRun read = Run({"read", "-o", "radio.zcf"});
    ASSERT_EQ(read.status, 0) << read.err;
    const std::string dir = box.Path("data/Ozra/PR-K7T/backups").string();
    EXPECT_NE(read.err.find("Backup kept: " + dir + "/"), std::string::npos) << read.err;
    const CliRun write = Run({"write", "radio.zcf", "--yes", "--backup-radio", "--no-verify"});
    ASSERT_EQ(write.status, 0) << write.err;
    // The write reads the transceiver's memory after the information and before its own
    // request.
    const auto requests = radio->Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(requests.end() - 3, requests.end()),
              (std::vector<std::uint8_t>{0xE0, 0xE2, 0xE3}));

    const CliRun list = box.Run({"backups"});
    ASSERT_EQ(list.status, 0) << list.err;
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = list.out.find('\n', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> cells;
        const std::string line = list.out.substr(start, end - start);
        for (std::size_t from = 0, tab;; from = tab + 1) {
            tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos)
                break;
        }
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 4u) << list.out;
    // Newest first: the data sent, the transceiver's memory read before it, the read.
    const std::vector<std::string> events = {"before-write", "read-before-write", "read"};
    for (std::size_t i = 0; i < events.size(); ++i) {
        ASSERT_EQ(rows[i + 1].size(), 5u);
        EXPECT_EQ(rows[i + 1][1], events[i]);
        EXPECT_EQ(rows[i + 1][2], "USA");
        EXPECT_EQ(rows[i + 1][4].rfind(dir + "/", 0), 0u);
        EXPECT_EQ(box.Run({"check", rows[i + 1][4]}).status, 0);
    }
    EXPECT_EQ(rows[3][3], "OZ-K7T EMULATOR");
}

// Bytes of the radio's comment that a comment line cannot carry (a line break above all)
// go into the backup escaped: every backup said to be kept reads back.
TEST_F(CliCloneTest, ARadioCommentWithControlBytesKeepsItsBackupReadable)
{
    k7t::emu::TransceiverConfig config;
    config.comment = "X\nModel: \x1b\r\\Z";  // blanks to 16 characters
    StartRadio(config);
    const CliRun read = Run({"read", "-o", "x.zcf", "--yes"});
    ASSERT_EQ(read.status, 0) << read.err;
    const auto at = read.err.find("Backup kept: ");
    ASSERT_NE(at, std::string::npos) << read.err;
    const std::string backup = read.err.substr(at + 13, read.err.find('\n', at) - at - 13);
    EXPECT_EQ(box.Run({"check", backup}).out, "OK\n");
    const std::string text = CliSandbox::ReadFile(backup);
    EXPECT_EQ(text.substr(0, text.find("\r\n", 10) + 2), "23200001\r\n#X\\x0aModel: \\x1b\\x0d\\\\Z   \r\n") << text;
}

// A crafted radio's comment forges no line and sends no control to the terminal; a
// backup file's comment is shown escaped in its column; the backup of that radio stays
// a clone data file.
TEST_F(CliCloneTest, BytesOfTheRadioAndOfFilesReachTheTerminalEscaped)
{
    k7t::emu::TransceiverConfig config;
    config.comment = std::string("X\nModel: FRANCE\x1b", 16);
    StartRadio(config);
    const CliRun info = Run({"info"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out, "Model: USA\nComment: X\\x0aModel: FRANCE\\x1b\n");

    const CliRun read = Run({"read", "-o", "radio.zcf"});
    ASSERT_EQ(read.status, 0) << read.err;
    const std::filesystem::path dir = box.Path("data/Ozra/PR-K7T/backups");
    std::filesystem::path kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        kept = entry.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(box.Run({"check", kept.string()}).out, "OK\n");

    // A backup whose comment line holds ESC, a tab, a C1 control and a backslash.
    std::string text = CliSandbox::ReadFile(kept);
    const auto line2 = text.find('\n') + 1;
    text.replace(line2, text.find('\r', line2) - line2, "#\x1b[2J\tA\xc2\x9b\\Z\x07");
    CliSandbox::WriteFile(dir / "2020-01-01T00-00-00_USA_read.zcf", text);
    const CliRun list = box.Run({"backups"});
    ASSERT_EQ(list.status, 0) << list.err;
    const std::string row = "2020-01-01 00:00:00\tread\tUSA\t\\x1b[2J\\x09A\\xc2\\x9b\\\\Z\\x07\t" + dir.string() +
                            "/2020-01-01T00-00-00_USA_read.zcf\n";
    EXPECT_NE(list.out.find(row), std::string::npos) << list.out;
    // The radio's backup holds its comment escaped; the listing shows that line's own
    // backslashes escaped in turn.
    EXPECT_NE(list.out.find("\tX\\\\x0aModel: FRANCE\\\\x1b\t"), std::string::npos) << list.out;
    for (const char c : info.out + list.out)
        EXPECT_TRUE(c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
}

// The simulated transceiver starts as one that left the factory: the variant's data.
TEST(CliEmulateTest, StartsWithTheFactoryDataOfTheVariant)
{
    CliSandbox box;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        execl(kCliBinary, kCliBinary, "emulate", "--variant", "uk", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string device;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        device += c;
    close(out[0]);

    const CliRun info = box.Run({"info", "--port", device});
    EXPECT_EQ(info.out.substr(0, 10), "Model: UK\n") << info.err;
    ASSERT_EQ(box.Run({"read", "--port", device, "-o", "read.zcf"}).status, 0);
    ASSERT_EQ(box.Run({"new", "--variant", "UK", "-o", "factory.zcf"}).status, 0);
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("read.zcf")), CliSandbox::ReadFile(box.Path("factory.zcf")));
    kill(pid, SIGINT);
    waitpid(pid, nullptr, 0);
}

}  // namespace
