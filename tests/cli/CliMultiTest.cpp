/*
 * Runs the tool's clone commands against several pseudo-terminal transceiver emulators at once and
 * checks exit statuses, the per-port summary table, the single confirmation question, saved file
 * names and modes, and refused port lists. The fixture owns a sandbox, where its constructor makes
 * usa.zcf, and a vector of started emulators. AddRadio appends an emulator, PortArgs turns the
 * vector into --port options in the same order, and Run appends those options to any command.
 * SummaryCodes and Written read results back afterwards: the first from the summary on standard
 * output, the second from the request bytes each emulator logged. Tests that change the set of
 * radios clear the vector first, which destroys the earlier emulators.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "emulator/PtyTransceiver.h"

namespace {

using k7t::emu::PtyTransceiver;
using k7t::emu::TransceiverConfig;
using k7t::test::CliRun;
using k7t::test::CliSandbox;

// The clone commands on several simulated transceivers at once.
class CliMultiTest : public ::testing::Test {
protected:
    // Every test writes this file or checks against its model; an EXPECT failure here marks the
    // test failed but lets construction finish.
    CliMultiTest() { EXPECT_EQ(box.Run({"new", "-o", "usa.zcf"}).status, 0); }

    // Builds an emulator from the configuration and baud, starts it and returns a reference to it.
    // The reference stays valid when the vector grows, because each emulator lives behind its own
    // unique_ptr. A failed Start is reported with its error text, but the emulator is still kept
    // and returned.
    PtyTransceiver& AddRadio(TransceiverConfig config = {}, int baud = 0)
    {
        k7t::emu::Options options;
        options.transceiver = std::move(config);
        options.baud = baud;
        radios.push_back(std::make_unique<PtyTransceiver>(options));
        std::string error;
        EXPECT_TRUE(radios.back()->Start(&error)) << error;
        return *radios.back();
    }

    // "--port" and each radio's device.
    std::vector<std::string> PortArgs() const
    {
        // One "--port" pair per radio, in the order they were added, which is the order
        // SummaryCodes reports results in.
        std::vector<std::string> args;
        for (const auto& radio : radios) {
            args.push_back("--port");
            args.push_back(radio->DevicePath());
        }
        return args;
    }

    // args is taken by value, so the caller's list is not given the port options.
    CliRun Run(std::vector<std::string> args) const
    {
        for (const std::string& arg : PortArgs())
            args.push_back(arg);
        return box.Run(args);
    }

    // The result code of each port in the summary on standard output, in port order.
    std::vector<int> SummaryCodes(const std::string& out) const
    {
        std::vector<int> codes;
        for (const auto& radio : radios) {
            // Putting a newline before the device path matches only a line that starts with it, so
            // the header line and mentions of the path inside other text are skipped.
            const auto at = out.find("\n" + radio->DevicePath() + "\t");
            // A port without a summary line yields -1, which no expected list holds, so the
            // comparison fails and prints the output.
            if (at == std::string::npos) {
                codes.push_back(-1);
                continue;
            }
            // The line runs from just after that newline to the next one, and its third tab field
            // is the code: "/dev/pts/4\tUSA\t77\t..." gives 77.
            std::istringstream line(out.substr(at + 1, out.find('\n', at + 1) - at - 1));
            std::string port, destination, code;
            std::getline(line, port, '\t');
            std::getline(line, destination, '\t');
            std::getline(line, code, '\t');
            codes.push_back(std::stoi(code));
        }
        return codes;
    }

    bool Written(const PtyTransceiver& radio) const
    {
        // A radio counts as written once any request it logged equals 0xE3.
        const auto requests = radio.Requests();
        return std::find(requests.begin(), requests.end(), 0xE3) != requests.end();
    }

    CliSandbox box;
    std::vector<std::unique_ptr<PtyTransceiver>> radios;
};

TEST_F(CliMultiTest, ExitStatusIsTheWorstResultWithASummaryLinePerPort)
{
    TransceiverConfig good;
    TransceiverConfig silent;
    silent.faults.silent = true;
    TransceiverConfig pulled;
    pulled.faults.hangUpAtFrame = 60;
    TransceiverConfig otherModel;
    otherModel.modelCode = 0x2400;
    struct Mix {
        const char* name;
        std::vector<TransceiverConfig> radios;
        std::vector<int> codes;
        int status;
    };
    // In every mix the expected status is the largest per-port code: 77 beats 0, and 85 beats 77
    // when every fault is present at once.
    const std::vector<Mix> mixes = {
        {"all good", {good, good, good}, {0, 0, 0}, 0},
        {"one silent", {good, silent, good}, {0, 77, 0}, 77},
        {"one pulled mid-write", {pulled, good}, {77, 0}, 77},
        {"one of another model", {good, otherModel}, {0, 85}, 85},
        {"every fault at once", {good, silent, pulled, otherModel}, {0, 77, 77, 85}, 85},
    };
    for (const Mix& mix : mixes) {
        SCOPED_TRACE(mix.name);
        // Clearing destroys the previous mix's emulators, so their devices are not passed to this
        // run.
        radios.clear();
        for (const TransceiverConfig& config : mix.radios)
            AddRadio(config);
        const CliRun run = Run({"write", "--yes", "usa.zcf"});
        EXPECT_EQ(run.status, mix.status) << run.err;
        // rfind starting at position 0 returns 0 only when the output begins with the header line.
        EXPECT_EQ(run.out.rfind("Port\tDestination\tResult\tOutcome\n", 0), 0u) << run.out;
        EXPECT_EQ(SummaryCodes(run.out), mix.codes) << run.out;
        for (std::size_t i = 0; i < radios.size(); ++i) {
            // The good radios got the file whatever happened on the other ports; a
            // radio of another model was never asked to take data.
            if (mix.codes[i] == 0) {
                EXPECT_TRUE(Written(*radios[i])) << i;
            }
            if (mix.codes[i] == 85) {
                EXPECT_FALSE(Written(*radios[i])) << i;
            }
        }
        // Standard error is no terminal: a plain line for each port's result.
        for (const auto& radio : radios)
            EXPECT_NE(run.err.find(radio->DevicePath() + ": result "), std::string::npos) << run.err;
        // Standard error is not a terminal here, so no escape sequence may appear in it.
        EXPECT_EQ(run.err.find("\x1b["), std::string::npos);
    }
}

TEST_F(CliMultiTest, InterruptCancelsEveryPortAndCleansUp)
{
    // At 9600 baud the write runs slowly enough to still be under way on all three ports when the
    // signal arrives.
    for (int i = 0; i < 3; ++i)
        AddRadio({}, 9600);
    std::vector<std::string> args = {"write", "--yes", "usa.zcf"};
    for (const std::string& arg : PortArgs())
        args.push_back(arg);
    // Start returns the child's pid without waiting, so the signal can be sent while the write is
    // running.
    const pid_t pid = box.Start(args);
    // Every radio is taking data when the interrupt comes.
    const auto allWriting = [this] {
        for (const auto& radio : radios)
            if (!Written(*radio) || radio->BytesOnLine() < 2000)
                return false;
        return true;
    };
    // Polls every 10 ms for up to 2000 rounds, about 20 seconds, until each radio has logged 0xE3
    // and has at least 2000 bytes on its line.
    for (int i = 0; i < 2000 && !allWriting(); ++i)
        usleep(10000);
    ASSERT_TRUE(allWriting());
    kill(pid, SIGINT);
    const CliRun run = box.Finish(pid);

    // The interrupt gives status 1, and every port's summary code is also 1.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(SummaryCodes(run.out), (std::vector<int>{1, 1, 1})) << run.out;
    // The staging files are gone, and the backups are whole ones only: no temporary
    // file of a backup half written.
    EXPECT_TRUE(std::filesystem::is_empty(box.TempDir()));
    const auto backups = box.Path("data") / "Ozra" / "PR-K7T" / "backups";
    int kept = 0;
    // Exactly three backups, one per radio, and none with a leading-dot name.
    for (const auto& entry : std::filesystem::directory_iterator(backups)) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        ++kept;
    }
    EXPECT_EQ(kept, 3);
}

TEST_F(CliMultiTest, ReadSavesOneFilePerRadioIntoTheDirectory)
{
    TransceiverConfig first;
    first.comment = "BOAT 1";
    AddRadio(first);
    TransceiverConfig second;
    // With an empty comment and destination 2, the expected name below ends in _FRANCE rather than
    // a comment.
    second.comment = "";
    second.destination = 2;
    AddRadio(second);
    std::filesystem::create_directory(box.Path("fleet"));

    // Given as one comma list.
    const CliRun run =
        box.Run({"read", "-o", "fleet", "--port", radios[0]->DevicePath() + "," + radios[1]->DevicePath()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(SummaryCodes(run.out), (std::vector<int>{0, 0}));
    // The expected name is "pts-" plus the device's last path component plus a tail; the comment
    // "BOAT 1" becomes "_BOAT-1", its space turned into a hyphen.
    const auto name = [](const PtyTransceiver& radio, const std::string& tail) {
        return "pts-" + std::filesystem::path(radio.DevicePath()).filename().string() + tail;
    };
    const auto file1 = box.Path("fleet") / name(*radios[0], "_BOAT-1.zcf");
    const auto file2 = box.Path("fleet") / name(*radios[1], "_FRANCE.zcf");
    EXPECT_EQ(box.Run({"check", file1.string()}).out, "OK\n");
    EXPECT_EQ(box.Run({"check", file2.string()}).out, "OK\n");
    EXPECT_NE(run.out.find("saved to fleet/" + file1.filename().string()), std::string::npos) << run.out;

    // A second read never replaces the first one's files.
    const std::string before = CliSandbox::ReadFile(file1);
    // The same directory again: the expected new name adds "-2" before the extension, and the
    // first file's bytes must not change.
    ASSERT_EQ(Run({"read", "-o", "fleet"}).status, 0);
    EXPECT_EQ(CliSandbox::ReadFile(file1), before);
    EXPECT_TRUE(std::filesystem::exists(box.Path("fleet") / name(*radios[0], "_BOAT-1-2.zcf")));

    // -o must be a directory with several ports; nothing is asked of the radios then.
    const auto onLine = radios[0]->BytesOnLine();
    // A plain file name with several ports is refused with 73 before any byte reaches the radios.
    const CliRun notDir = Run({"read", "-o", "radio.zcf"});
    EXPECT_EQ(notDir.status, 73) << notDir.err;
    EXPECT_EQ(radios[0]->BytesOnLine(), onLine);
}

// Files the user names are readable as the umask says; backups and traces stay private.
TEST_F(CliMultiTest, FilesTheUserNamesFollowTheUmask)
{
    AddRadio();
    AddRadio();
    std::filesystem::create_directory(box.Path("fleet"));
    // With umask 002, files that follow the umask get 0666 & ~002 = 0664. The old mask is restored
    // before the ASSERTs, so a failed assertion cannot leave the test process with the changed
    // mask.
    const mode_t saved = ::umask(002);
    const CliRun several = Run({"read", "-o", "fleet"});
    const CliRun one = box.Run({"read", "-o", "one.zcf", "--port", radios[0]->DevicePath(), "--trace", "t.txt"});
    ::umask(saved);
    ASSERT_EQ(several.status, 0) << several.err;
    ASSERT_EQ(one.status, 0) << one.err;
    const auto mode = [](const std::filesystem::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        // The 07777 mask keeps the permission bits plus setuid, setgid and sticky, and drops the
        // file-type bits.
        return st.st_mode & 07777;
    };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(box.Path("fleet"))) {
        EXPECT_EQ(mode(entry.path()), 0664u) << entry.path();
        ++files;
    }
    // One file per radio, both 0664.
    EXPECT_EQ(files, 2);
    EXPECT_EQ(mode(box.Path("one.zcf")), 0664u);
    // The trace file stays 0600 even though the umask would allow 0664.
    EXPECT_EQ(mode(box.Path("t.txt")), 0600u);
    for (const auto& entry : std::filesystem::directory_iterator(box.Path("data/Ozra/PR-K7T/backups")))
        EXPECT_EQ(mode(entry.path()), 0600u) << entry.path();
}

TEST_F(CliMultiTest, InfoOnSeveralPorts)
{
    TransceiverConfig wet;
    wet.comment = "WET ONE";
    wet.flags = 0x02;
    AddRadio(wet);
    TransceiverConfig uk;
    uk.destination = 1;
    AddRadio(uk);
    const CliRun run = Run({"info"});
    EXPECT_EQ(run.status, 0) << run.err;
    // With several ports, each radio's details come under its device path on a line of its own.
    EXPECT_NE(run.out.find(radios[0]->DevicePath() + "\nModel: USA\nComment: WET ONE"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("It has been WET"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(radios[1]->DevicePath() + "\tUK\t0\tModel: UK"), std::string::npos) << run.out;
}

// The radio's bytes stay in their line and field on several ports too.
TEST_F(CliMultiTest, InfoOnSeveralPortsEscapesTheComments)
{
    TransceiverConfig forged;
    // The length 16 is given explicitly so the string holds exactly the bytes of the literal: a
    // newline and a 0x9B byte among printable text.
    forged.comment = std::string("X\nModel: FRANCE\x9b", 16);
    AddRadio(forged);
    AddRadio();
    const CliRun run = Run({"info"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(radios[0]->DevicePath() + "\nModel: USA\nComment: X\\x0aModel: FRANCE\\x9b\n"),
              std::string::npos)
        << run.out;
    // No line of the output may begin with the forged "Model: FRANCE".
    EXPECT_EQ(run.out.find("\nModel: FRANCE"), std::string::npos) << run.out;
}

TEST_F(CliMultiTest, OneQuestionNamesEveryPortBeforeAnyIsOpened)
{
    AddRadio();
    TransceiverConfig uk;
    uk.destination = 1;
    AddRadio(uk);
    // No --yes, so the tool has to ask before it writes.
    std::vector<std::string> args = {"write", "usa.zcf"};
    for (const std::string& arg : PortArgs())
        args.push_back(arg);

    // Without a terminal and --yes the question is declined: no radio hears a thing.
    const CliRun declined = box.Run(args);
    EXPECT_EQ(declined.status, 1) << declined.err;
    for (const auto& radio : radios)
        EXPECT_EQ(radio->BytesOnLine(), 0u);

    // The UK radio is left out, as a single write's declined question: the worst is 1.
    const CliRun run = box.RunOnTerminal(args, {"o"});
    EXPECT_EQ(run.status, 1) << run.out;
    const std::string question = "Write to transceiver\r\n  file: usa.zcf (OZ-K7T USA)\r\n  2 ports:\r\n    " +
                                 radios[0]->DevicePath() + "\r\n    " + radios[1]->DevicePath() + "\r\n";
    EXPECT_NE(run.out.find(question), std::string::npos) << run.out;
    // The first and last positions of the prompt match only when it appears once, so both ports
    // share one question.
    EXPECT_EQ(run.out.find("[o]k / [c]ancel?"), run.out.rfind("[o]k / [c]ancel?")) << run.out;
    // On a terminal the table redraws in place: a row a port under its header.
    EXPECT_NE(run.out.find("\x1b["), std::string::npos);
    EXPECT_NE(run.out.find("Phase"), std::string::npos) << run.out;
    EXPECT_TRUE(Written(*radios[0]));
    // The UK radio is refused on its own port: the USA file would make it another radio.
    EXPECT_FALSE(Written(*radios[1]));
    EXPECT_NE(run.out.find("the destination UK, the file is USA data: not written"), std::string::npos) << run.out;
}

TEST_F(CliMultiTest, PortListsThatCannotRun)
{
    AddRadio();
    AddRadio();
    const std::string a = radios[0]->DevicePath();
    const std::string b = radios[1]->DevicePath();
    const std::vector<std::vector<std::string>> cases = {
        {"write", "--yes", "usa.zcf", "--port", a, "--port", a},
        {"write", "--yes", "usa.zcf", "--port", a + "," + b, "--trace", "t.txt"},
        {"info", "--port", a + ",ttyUSB0"},
        {"info", "--ports", a + ",COM9"},
        // One device by another spelling; an empty list (an unset variable).
        {"info", "--port", a + "," + "/dev//" + a.substr(5)},
        {"write", "--yes", "usa.zcf", "--port", a, "--ports", "/dev/./" + a.substr(5)},
        {"info", "--ports", ""},
        {"info", "--ports", ","},
        {"info", "--port", a + "," + box.Path("radio-link").string()},
    };
    // The symlink is made before the cases run; the last case names the first device a second time
    // through it.
    std::filesystem::create_symlink(a, box.Path("radio-link"));
    for (const auto& args : cases) {
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 64) << args.back() << ": " << run.err;
        // Only the cases the test pins a message for are checked; the --trace case and the ttyUSB0
        // and COM9 cases need only exit 64.
        const bool named = args[args.size() - 2] != "--trace" && args.back().find("COM9") == std::string::npos &&
                           args.back().find("ttyUSB0") == std::string::npos;
        if (named) {
            EXPECT_TRUE(run.err.find("is given twice") != std::string::npos ||
                        run.err.find("--ports needs 'all' or a list of ports") != std::string::npos)
                << run.err;
        }
    }
    // No case opened a radio: neither line carries a byte.
    EXPECT_EQ(radios[0]->BytesOnLine(), 0u);
    EXPECT_EQ(radios[1]->BytesOnLine(), 0u);
}

}  // namespace
