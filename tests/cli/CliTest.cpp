/*
 * Runs the command-line tool in a sandbox and checks it from outside: help and version text, the
 * exit statuses of usage errors, rejected files, missing nodes and output that cannot be written,
 * the layout of a new image, set and get of texts and values, list dumps, and how stored settings
 * are read. Each test makes its own factory file through the fixture's NewFile. It changes that
 * file with the tool or by rewriting its text, then compares the tool's output and status and the
 * file's bytes. A failed command is expected to leave every file it was given as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;

// Splits text at each occurrence of end. A last piece without end is kept, and a trailing end adds
// no empty line: "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text, const std::string& end = "\n")
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(end, start)) != std::string::npos; start = pos + end.size())
        lines.push_back(text.substr(start, pos - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Fixture whose sandbox holds the files and runs the tool; each test gets a fresh one.
class CliTest : public ::testing::Test {
protected:
    // A fresh factory file to work on.
    std::string NewFile(const std::string& name = "radio.zcf", const std::string& variant = "USA")
    {
        // Only EXPECT is used here, so the path is returned even after a failed new, and the
        // caller's checks then show the effect.
        const CliRun run = box.Run({"new", "--variant", variant, "-o", name});
        EXPECT_EQ(run.status, 0) << run.err;
        return box.Path(name).string();
    }

    CliSandbox box;
};

TEST_F(CliTest, HelpForTheToolAndEveryCommand)
{
    const CliRun tool = box.Run({"--help"});
    EXPECT_EQ(tool.status, 0);
    EXPECT_NE(tool.out.find("SYNOPSIS"), std::string::npos);
    EXPECT_NE(tool.out.find("EXIT STATUS"), std::string::npos);
    // Help for each command, asked both as "command --help" and as "help command", must exit 0 and
    // leave standard error empty. Its name line holds the tool name, the command and " - ".
    for (const char* command : {"new", "check", "get", "set", "paths", "dump", "import", "diff", "ports", "info",
                                "read", "write", "backups", "emulate"}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{command, "--help"}, std::vector<std::string>{"help", command}}) {
            const CliRun run = box.Run(args);
            EXPECT_EQ(run.status, 0) << command;
            EXPECT_NE(run.out.find(std::string("pr-k7t-cli ") + command + " - "), std::string::npos) << command;
            EXPECT_EQ(run.err, "");
        }
    }
}

TEST_F(CliTest, VersionAndTheManualPageItNames)
{
    const CliRun version = box.Run({"--version"});
    EXPECT_EQ(version.status, 0);
    // K7T_VERSION is a string-literal macro joined at compile time, so the expected text follows
    // the version the build was given.
    EXPECT_EQ(version.out, "pr-k7t-cli " K7T_VERSION "\n");
    // The help names no manual page that is not installed with it.
    const std::string help = box.Run({"--help"}).out;
    EXPECT_NE(help.find("pr-k7t-cli(1)"), std::string::npos);
    EXPECT_EQ(help.find("pr-k7t(1)"), std::string::npos);
}

TEST_F(CliTest, UsageErrorsExit64WithUsageText)
{
    // Each case is a misuse found from the arguments alone. None of the named files exist in the
    // sandbox, so a run that got as far as opening one would fail with 65, as missing.zcf does
    // below. The cases include unknown variants, an option without its value, set arguments
    // without an assignment or with an empty path, a non-numeric := value, and a value attached to
    // --value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"--verbose", "get"},
        {"get", "only-a-file.zcf"},
        {"get", "f.zcf", "CH", "--bogus"},
        {"check"},
        {"check", "a.zcf", "b.zcf"},
        {"new"},
        {"new", "--variant", "MARS", "-o", "x.zcf"},
        {"new", "--variant", "JAPAN", "-o", "x.zcf"},
        {"new", "-o"},
        {"set", "f.zcf"},
        {"set", "f.zcf", "no-assignment"},
        {"set", "f.zcf", "=text"},
        {"set", "f.zcf", "CH.USA.CH1.INH:=one"},
        {"dump", "f.zcf"},
        {"dump", "f.zcf", "--list", "ALL"},
        {"info", "--port", "COM9"},
        {"info", "--port", "ttyUSB0"},
        {"read"},
        {"read", "--port", "COM1", "-o", "a.zcf", "extra"},
        {"write"},
        {"get", "f.zcf", "CH", "--value=3"},
    };
    // Each run's arguments are joined into one string that labels its failures.
    for (const auto& args : cases) {
        const CliRun run = box.Run(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(run.status, 64) << joined;
        // Usage text goes to standard error only, so standard output must stay empty.
        EXPECT_NE(run.err.find("usage: pr-k7t-cli"), std::string::npos) << joined;
        EXPECT_EQ(run.out, "") << joined;
    }
}

TEST_F(CliTest, NewWritesAFileThatChecksOk)
{
    const std::string file = NewFile();
    const CliRun check = box.Run({"check", file});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "OK\n");
    // A full clone data file: header, comment, 256 data lines, CR LF line ends.
    const auto lines = Lines(CliSandbox::ReadFile(file), "\r\n");
    ASSERT_EQ(lines.size(), 258u);
    // Data lines run from address 0000 at index 2 to 0FF0 at index 257, one line per 16 bytes.
    EXPECT_EQ(lines[0], "23200001");
    EXPECT_EQ(lines[2].substr(0, 6), "000010");
    EXPECT_EQ(lines[257].substr(0, 6), "0FF010");
}

TEST_F(CliTest, VariantsGiveTheirOwnFactoryData)
{
    const std::string usa = NewFile("usa.zcf", "USA");
    // The variant name is also accepted in lower case.
    const std::string holland = NewFile("holland.zcf", "holland");
    EXPECT_NE(CliSandbox::ReadFile(usa), CliSandbox::ReadFile(holland));
    // The variant lives in the image: 0x3F9, on the data line of 0x3F0.
    const auto variantByte = [](const std::string& path) {
        for (const std::string& line : Lines(CliSandbox::ReadFile(path), "\r\n"))
            if (line.rfind("03F010", 0) == 0)
                return line.substr(6 + 2 * 9, 2);
        return std::string("??");
    };
    EXPECT_EQ(variantByte(usa), "00");
    EXPECT_EQ(variantByte(holland), "03");
}

TEST_F(CliTest, CheckReportsTheResultWordOfRejectedFiles)
{
    const std::string file = NewFile();
    std::string text = CliSandbox::ReadFile(file);
    struct Case {
        std::string name;
        std::string contents;
        std::string word;
    };
    // Each bad image is the good one with one change: other first eight characters for the model
    // and revision cases, and a G, not a hex digit, inside the first data line's address for the
    // format case.
    std::string otherModel = text;
    otherModel.replace(0, 8, "23210001");
    std::string otherRevision = text;
    otherRevision.replace(0, 8, "23200002");
    std::string badLine = text;
    badLine.replace(badLine.find("\r\n0000") + 2, 4, "00G0");
    const std::vector<Case> cases = {
        {"model.zcf", otherModel, "MISMATCH_MODEL"},
        {"revision.zcf", otherRevision, "MISMATCH_REVISION"},
        {"format.zcf", badLine, "FORMAT_ERROR"},
    };
    // check exits 65 and prints only the result word on standard output.
    for (const Case& c : cases) {
        CliSandbox::WriteFile(box.Path(c.name), c.contents);
        const CliRun run = box.Run({"check", c.name});
        EXPECT_EQ(run.status, 65) << c.name;
        EXPECT_EQ(run.out, c.word + "\n") << c.name;
    }
    // A file that does not exist has its own word and the same status.
    const CliRun missing = box.Run({"check", "missing.zcf"});
    EXPECT_EQ(missing.status, 65);
    EXPECT_EQ(missing.out, "CANNOT_OPEN_FILE\n");
}

TEST_F(CliTest, SetThenGetTextsAndValues)
{
    const std::string file = NewFile();
    // "=" assigns a text and ":=" a raw value; all four go in one call, which prints nothing when
    // it succeeds.
    const CliRun set = box.Run({"set", file, "CHCOMMENT.CH5=HARBOUR", "CH.USA.CH12.SKIP:=1", "COMMON.NORMAL.Beep=OFF",
                                "FREECH.CH0.RXFREQ=157.10000"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "");

    const CliRun texts =
        box.Run({"get", file, "CHCOMMENT.CH5", "CH.USA.CH12.SKIP", "COMMON.NORMAL.Beep", "FREECH.CH0.RXFREQ"});
    EXPECT_EQ(texts.status, 0) << texts.err;
    // Channel comments are padded to their 10 characters, as the Edit CH dialog stores them.
    EXPECT_EQ(texts.out, "HARBOUR   \nON\nOFF\n157.10000\n");

    // --value prints raw values where a plain get prints texts: SKIP 1 reads ON, Beep OFF reads 0,
    // and the frequency text 157.10000 is the value 157100000.
    const CliRun values =
        box.Run({"get", "--value", file, "CH.USA.CH12.SKIP", "COMMON.NORMAL.Beep", "FREECH.CH0.RXFREQ"});
    EXPECT_EQ(values.status, 0);
    EXPECT_EQ(values.out, "1\n0\n157100000\n");
}

TEST_F(CliTest, PathsSplitOnlyOnDots)
{
    const std::string file = NewFile();
    // The slash belongs to the node name, so the path has three parts and yields one line.
    const CliRun run = box.Run({"get", file, "COMMON.EXPERT.Dual/TriWatch"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u);
}

TEST_F(CliTest, MissingNodesExit66AndChangeNothing)
{
    const std::string file = NewFile();
    const std::string before = CliSandbox::ReadFile(file);
    // The bad paths are a channel past the list, an empty part, an unknown root, a part below a
    // leaf, and the empty path. Each follows a good path, and standard output must stay empty, so
    // get prints nothing unless every path resolves.
    for (const char* path : {"CH.USA.CH256", "CH..USA", "NOPE", "CH.USA.CH12.SKIP.X", ""}) {
        const CliRun get = box.Run({"get", file, "CH.USA.CH1.INH", path});
        EXPECT_EQ(get.status, 66) << path;
        EXPECT_EQ(get.out, "") << path;
        EXPECT_NE(get.err.find("no such node"), std::string::npos) << path;
    }
    // The good assignment before the bad one is not saved either.
    const CliRun set = box.Run({"set", file, "CHCOMMENT.CH5=HARBOUR", "CH.USA.CH999.INH:=1"});
    // The status is the same 66 that get gives.
    EXPECT_EQ(set.status, 66);
    EXPECT_EQ(CliSandbox::ReadFile(file), before);
}

TEST_F(CliTest, RejectedFilesExit65)
{
    // The header of another model and a line of no data. Each command must reject the file with 65
    // and name it on standard error, so write reports the file and not the port, which cannot be
    // opened.
    CliSandbox::WriteFile(box.Path("bad.zcf"), "23210001\r\n#\r\n");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"get", "bad.zcf", "CH"},
                                                 {"set", "bad.zcf", "CHCOMMENT.CH1=X"},
                                                 {"dump", "bad.zcf", "--list", "WX"},
                                                 {"write", "bad.zcf", "--port", "/dev/null/none"},
                                                 {"get", "missing.zcf", "CH"}}) {
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 65) << args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(".zcf: "), std::string::npos) << run.err;
    }
    // The rejected file is left byte for byte.
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("bad.zcf")), "23210001\r\n#\r\n");
}

// The desktop program opens an empty file as "no change" and keeps what it shows; a
// script has nothing on screen, so an empty (say, truncated) file must not pass for the
// factory data it would silently stand for, least of all on its way to a transceiver.
TEST_F(CliTest, EmptyFileIsRejected)
{
    CliSandbox::WriteFile(box.Path("empty.zcf"), "");
    // check gives an empty file the FORMAT_ERROR word; write with --yes must refuse it as well,
    // before reaching the port.
    const CliRun check = box.Run({"check", "empty.zcf"});
    EXPECT_EQ(check.status, 65);
    EXPECT_EQ(check.out, "FORMAT_ERROR\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"get", "empty.zcf", "CH.USA.CH12.SKIP"},
          {"set", "empty.zcf", "CHCOMMENT.CH1=X"},
          {"dump", "empty.zcf", "--list", "WX"},
          {"write", "empty.zcf", "--yes", "--port", "/dev/k7t-no-such-device"}}) {
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 65) << args[0] << ": " << run.err;
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_NE(run.err.find("empty.zcf: "), std::string::npos) << run.err;
    }
    EXPECT_EQ(CliSandbox::ReadFile(box.Path("empty.zcf")), "");
}

// A script that sends a list to a file on a full disk must not be told that all went well.
TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure)
{
    const std::string file = NewFile();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check", file},
                                                 {"get", file, "CH.USA.CH12.SKIP"},
                                                 {"dump", file, "--list", "INT"},
                                                 {"--help"}}) {
        // Start sends standard output to /dev/full, where every write fails for lack of space, and
        // Finish waits for the child. The tool must notice the failed output, exit 73 and say so,
        // even for --help.
        const CliRun run = box.Finish(box.Start(args, {}, "/dev/full"));
        EXPECT_EQ(run.status, 73) << args[0];
        EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
    }
}

TEST_F(CliTest, SetToAnotherFileLeavesTheSourceAlone)
{
    const std::string file = NewFile();
    const std::string before = CliSandbox::ReadFile(file);
    // -o writes the result to another name and leaves the source alone.
    const CliRun run = box.Run({"set", file, "CHCOMMENT.CH5=HARBOUR", "-o", "out.zcf"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(CliSandbox::ReadFile(file), before);
    EXPECT_EQ(box.Run({"get", "out.zcf", "CHCOMMENT.CH5"}).out, "HARBOUR   \n");
}

TEST_F(CliTest, UnwritableTargetExits73AndKeepsTheOldFile)
{
    const std::string file = NewFile();
    const std::string before = CliSandbox::ReadFile(file);
    // The directory does not exist, so the output cannot be created: status 73 with the path
    // named. new fails the same way, and the source stays unchanged.
    const CliRun set = box.Run({"set", file, "CHCOMMENT.CH5=HARBOUR", "-o", "no-such-dir/out.zcf"});
    EXPECT_EQ(set.status, 73);
    EXPECT_NE(set.err.find("no-such-dir/out.zcf"), std::string::npos) << set.err;
    const CliRun created = box.Run({"new", "-o", "no-such-dir/new.zcf"});
    EXPECT_EQ(created.status, 73);
    EXPECT_EQ(CliSandbox::ReadFile(file), before);
}

TEST_F(CliTest, DumpMemoryListAsTheListShowsIt)
{
    const std::string file = NewFile();
    // INT node CH5 shows as row " 02A". The tab-separated dump has a header and 256 rows, and node
    // i is lines[i + 1].
    ASSERT_EQ(box.Run({"set", file, "CHCOMMENT.CH5=HARBOUR", "CH.INT.CH5.INH:=0", "CH.INT.CH5.TXNG:=1"}).status, 0);
    const CliRun run = box.Run({"dump", file, "--list", "INT"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 257u);
    EXPECT_EQ(lines[0], "CH\tCH ATR\tTAG\tTXINH\tPOC\tDUP\tCOMMENT");
    EXPECT_EQ(lines[1].substr(0, 5), " 00 \t");
    EXPECT_EQ(lines[6].substr(0, 5), " 02A\t");
    EXPECT_NE(lines[6].find("\tINH\t"), std::string::npos) << lines[6];
    EXPECT_NE(lines[6].find("HARBOUR"), std::string::npos) << lines[6];
    EXPECT_EQ(lines[234].substr(0, 5), "116A\t");
}

TEST_F(CliTest, DumpCsvIsRfc4180)
{
    const std::string file = NewFile();
    // --accept-corrections is needed because the weather comment cannot hold the comma.
    ASSERT_EQ(box.Run({"set", file, "WXCH.CH0.COMMENT=A,B", "WXCH.CH0.ATR=Appear", "--accept-corrections"}).status, 0);
    const CliRun wx = box.Run({"dump", file, "--list", "WX", "--csv"});
    ASSERT_EQ(wx.status, 0) << wx.err;
    const auto lines = Lines(wx.out, "\r\n");
    // A header and 10 WX rows, numbered 1 to 10 in the CSV; WXCH.CH0 is row 1.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], " WX ,CH ATR,Comment");
    // The weather comment's character rule turns the comma into a space.
    EXPECT_EQ(lines[1], "1,Appear,A B");
    EXPECT_EQ(lines[10].substr(0, 3), "10,");

    const CliRun freech = box.Run({"dump", file, "--list", "FREE", "--csv"});
    // A header and 22 rows for the FREE list.
    EXPECT_EQ(Lines(freech.out, "\r\n").size(), 23u);
    EXPECT_EQ(Lines(freech.out, "\r\n")[0], "CH,RX Freq,TX Freq");
}

TEST_F(CliTest, SettingsAreReadButNeverWritten)
{
    // A settings file as the desktop program leaves it: COM2, HOLLAND, another code.
    const std::string ini =
        "[CommPort]\nPortNumber=2\nDevice2=/dev/k7t-no-such-device\n\n[Model]\nModelVer=3\n\n"
        "[Settings]\nMakerReserveCode=OTHER\n";
    box.WriteSettings(ini);
    const std::string file = NewFile();

    // A code other than the configured one is a usage error with 64 that mentions the code. The
    // configured code written in lower case passes below, so the comparison ignores case.
    const CliRun wrongCode = box.Run({"write", file, "--maker-reserve", "KESTREL", "--yes"});
    EXPECT_EQ(wrongCode.status, 64);
    EXPECT_NE(wrongCode.err.find("maker-reserve access code"), std::string::npos);

    // The configured code passes; the persisted port's device does not exist.
    const CliRun port = box.Run({"write", file, "--maker-reserve", "other", "--yes"});
    // PortNumber=2 picks Device2, which does not exist, so the write fails opening the port with
    // 91 and the port error text.
    EXPECT_EQ(port.status, 91) << port.err;
    EXPECT_NE(port.err.find("Err: Cannot access RS-232C port."), std::string::npos) << port.err;
    EXPECT_NE(port.err.find("Check the following:"), std::string::npos) << port.err;

    // COM2 is accepted here, unlike COM9 in the usage cases, and fails at the port with 91. The
    // settings file must still be byte for byte what the test wrote.
    EXPECT_EQ(box.Run({"info", "--port", "COM2"}).status, 91);
    EXPECT_EQ(CliSandbox::ReadFile(box.SettingsFile()), ini);
}

TEST_F(CliTest, WithoutSettingsNothingIsCreated)
{
    const std::string file = NewFile("a.zcf", "UK");
    // The status is not checked; only that no settings file exists afterwards.
    box.Run({"info", "--port", "/dev/k7t-no-such-device"});
    EXPECT_FALSE(std::filesystem::exists(box.SettingsFile()));
}

TEST_F(CliTest, QuestionsWithoutTerminalAreDeclined)
{
    const std::string file = NewFile();
    // The "Write to transceiver" question comes before the port is opened.
    const CliRun run = box.Run({"write", file, "--port", "/dev/k7t-no-such-device"}, "y\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Write to transceiver"), std::string::npos) << run.err;
    // Declining is no failure: no status text, no port opened.
    EXPECT_EQ(run.err.find("Terminated cloning."), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("RS-232C"), std::string::npos) << run.err;
    // Trimmed of the leading blanks.
    EXPECT_EQ(run.err.find(" Write to"), std::string::npos) << run.err;
    // A script's author learns why nothing happened and what answers the question.
    EXPECT_NE(run.err.find("taken as Cancel"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--yes"), std::string::npos) << run.err;
}

}  // namespace
