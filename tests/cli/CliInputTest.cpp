// Files that people hand the tool, wrong ones included: every command that reads one
// bounds it, says what is wrong with it in a short line that cannot drive the
// terminal, exits 65 and leaves the radio's file alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;
namespace fs = std::filesystem;

constexpr const char* kBom = "\xEF\xBB\xBF";

class CliInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(box.Run({"new", "-o", "radio.zcf"}).status, 0); }

    std::string File() const { return box.Path("radio.zcf").string(); }
    std::string Write(const std::string& name, const std::string& contents) const
    {
        CliSandbox::WriteFile(box.Path(name), contents);
        return box.Path(name).string();
    }
    static std::string Repeat(const std::string& line, std::size_t bytes)
    {
        std::string text;
        while (text.size() < bytes)
            text += line;
        return text;
    }

    CliSandbox box;
};

// Every line of standard error short and free of bytes a terminal obeys.
void ExpectTidyMessages(const std::string& err, const std::string& label)
{
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << label;
    EXPECT_EQ(err.find('\0'), std::string::npos) << label;
    EXPECT_EQ(err.find("\xC2\x9B"), std::string::npos) << label;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 400u) << label << ": " << line.substr(0, 200);
}

TEST_F(CliInputTest, WrongInputFilesAreRefusedBoundedAndQuotedSafely)
{
    const std::string binary = std::string("\x1b[2J\x1b]0;owned\x07\0\xFF\xFE\xC2\x9B", 16) + "=1\n";
    const std::string huge = std::string(2 * 1024 * 1024, 'x');
    const std::string header = "CH,COMMENT\r\n";
    const struct {
        std::string label;
        std::vector<std::string> args;  // "@" stands for the input file
        std::string input;              // the file's contents; "" with `path` set
        std::string path;               // an input that is no file of ours
        std::string words;              // in standard error
    } cases[] = {
        // set --from LIST
        {"set: too large",
         {"set", "R", "--from", "@"},
         Repeat("CHCOMMENT.16=X\n", 2 * 1024 * 1024),
         "",
         "larger than 1024 kB"},
        {"set: endless", {"set", "R", "--from", "@"}, "", "/dev/zero", "larger than 1024 kB"},
        {"set: folder", {"set", "R", "--from", "@"}, "", "/tmp", "cannot read \"/tmp\": Is a directory"},
        {"set: binary", {"set", "R", "--from", "@"}, binary, "", "line 1"},
        {"set: UTF-16", {"set", "R", "--from", "@"}, std::string("\xFF\xFE\x41\0=\0", 6), "", "UTF-16"},
        {"set: endless value",
         {"set", "R", "--from", "@"},
         "CHCOMMENT.16=" + huge.substr(0, 900000) + "\n",
         "",
         "longer than 10"},
        {"set: not an assignment",
         {"set", "R", "--from", "@"},
         "# list\n\nCHCOMMENT.16\n",
         "",
         "line 3: 'CHCOMMENT.16' is not PATH=TEXT"},
        // import --list and --all
        {"import: too large",
         {"import", "R", "--list", "USA", "@"},
         header + Repeat(" 16 ,X\r\n", 2 * 1024 * 1024),
         "",
         "larger than 1024 kB"},
        {"import: endless", {"import", "R", "--list", "USA", "@"}, "", "/dev/zero", "larger than 1024 kB"},
        {"import: folder", {"import", "R", "--list", "USA", "@"}, "", "/tmp", "Is a directory"},
        {"import: binary", {"import", "R", "--list", "USA", "@"}, header + binary, "", "not UTF-8"},
        {"import: UTF-16",
         {"import", "R", "--list", "USA", "@"},
         std::string("\xFE\xFF\0C\0H", 6),
         "",
         "UTF-16 (big-endian)"},
        {"import --all: binary", {"import", "R", "--all", "@"}, "Table,Path,Text\r\n" + binary, "", "not UTF-8"},
        {"import --all: folder", {"import", "R", "--all", "@"}, "", "/tmp", "Is a directory"},
        // clone data files
        {"check: endless", {"check", "@"}, "", "/dev/zero", "FORMAT_ERROR"},
        {"check: a line too long",
         {"check", "@"},
         "23200001\r\n#\r\n" + Repeat("00", 600) + "\r\n" + Repeat("000010" + Repeat("00", 16) + "\r\n", 10000),
         "",
         "FORMAT_ERROR"},
        {"check: folder", {"check", "@"}, "", "/tmp", "Is a directory"},
        {"check: binary", {"check", "@"}, binary, "", "FORMAT_ERROR"},
        {"diff: folder", {"diff", "R", "@"}, "", "/tmp", "Is a directory"},
    };
    const std::string original = CliSandbox::ReadFile(File());
    for (const auto& c : cases) {
        const std::string input = c.path.empty() ? Write("input", c.input) : c.path;
        std::vector<std::string> args;
        for (const std::string& a : c.args)
            args.push_back(a == "@" ? input : a == "R" ? File() : a);
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 65) << c.label << "\n" << run.err.substr(0, 400);
        EXPECT_NE((run.out + run.err).find(c.words), std::string::npos) << c.label << ": " << run.err.substr(0, 400);
        ExpectTidyMessages(run.err, c.label);
        EXPECT_EQ(CliSandbox::ReadFile(File()), original) << c.label;
    }
}

// Spreadsheets and editors on other systems start their UTF-8 with a byte-order mark.
TEST_F(CliInputTest, AUtf8ByteOrderMarkIsSkipped)
{
    const struct {
        std::string label;
        std::vector<std::string> args;
        std::string input;
        std::vector<std::string> path;  // get this node afterwards
        std::string text;
    } cases[] = {
        {"set --from",
         {"set", "R", "--from", "@"},
         std::string(kBom) + "CHCOMMENT.16=MARKED\r\n",
         {"CHCOMMENT.16"},
         "MARKED    "},
        {"import --list",
         {"import", "R", "--list", "USA", "@"},
         std::string(kBom) + "CH,COMMENT\r\n 16 ,SHEET\r\n",
         {"CHCOMMENT.16"},
         "SHEET     "},
        {"import --all CSV",
         {"import", "R", "--all", "@"},
         std::string(kBom) + "Table,Path,Text\r\nSettings,COMMON.NORMAL.Beep,OFF\r\n",
         {"COMMON.NORMAL.Beep"},
         "OFF"},
        {"import --all JSON",
         {"import", "R", "--all", "@"},
         std::string(kBom) + "{\"Settings\": {\"COMMON.NORMAL.Beep\": \"ON\"}}\n",
         {"COMMON.NORMAL.Beep"},
         "ON"},
    };
    for (const auto& c : cases) {
        const std::string input = Write("marked", c.input);
        std::vector<std::string> args;
        for (const std::string& a : c.args)
            args.push_back(a == "@" ? input : a == "R" ? File() : a);
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 0) << c.label << ": " << run.err;
        std::vector<std::string> get = {"get", File()};
        get.insert(get.end(), c.path.begin(), c.path.end());
        EXPECT_EQ(box.Run(get).out, c.text + "\n") << c.label;
    }
}

// A file that leaves parts of the image out is not made whole without a word: set and
// import refuse it, and with --allow-partial save it whole and name what factory data
// filled in.
TEST_F(CliInputTest, SetAndImportRefuseAPartialFileUnlessAllowed)
{
    // The header, the comment line and the lines of 000-7FF.
    std::istringstream whole(CliSandbox::ReadFile(File()));
    std::string half;
    std::string line;
    for (int n = 0; n < 2 + 128 && std::getline(whole, line); ++n)
        half += line + "\n";
    const std::string part = Write("part.zcf", half);
    const std::string csv = Write("wx.csv", "WX,Comment\r\n1,HARBOUR\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"set", part, "CHCOMMENT.5=FINE"},
        {"import", part, "--list", "WX", csv},
    };
    for (const auto& args : commands) {
        const CliRun refused = box.Run(args);
        EXPECT_EQ(refused.status, 65) << args[0] << ": " << refused.err;
        EXPECT_NE(refused.err.find(part + ": covers 2048 of the 4096 bytes of the image; saved, it would hold factory "
                                          "data at 0800-0FFF"),
                  std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("--allow-partial"), std::string::npos) << refused.err;
        EXPECT_EQ(CliSandbox::ReadFile(part), half);
        EXPECT_NE(box.Run({"check", part}).out.find("partial"), std::string::npos);
    }
    for (const auto& command : commands) {
        std::vector<std::string> args = command;
        args.push_back("--allow-partial");
        const CliRun allowed = box.Run(args);
        EXPECT_EQ(allowed.status, 0) << args[0] << ": " << allowed.err;
        EXPECT_NE(allowed.err.find(part + ": factory data filled in at 0800-0FFF"), std::string::npos) << allowed.err;
        EXPECT_EQ(box.Run({"check", part}).out, "OK\n");
        CliSandbox::WriteFile(part, half);
    }
}

// A clone data file is read line by line, however many lines it has: its size alone
// never refuses it.
TEST_F(CliInputTest, ALongValidCloneDataFileIsRead)
{
    std::string many = "23200001\r\n#\r\n";
    for (int i = 0; i < 300000; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%04X10%032X\r\n", (i % 256) * 16, i % 7);
        many += line;
    }
    const std::string path = Write("many.zcf", many);
    const CliRun check = box.Run({"check", path});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, "OK\n");
    EXPECT_EQ(box.Run({"get", path, "CHCOMMENT.16"}).status, 0);

    const std::string comments = Write("comments.zcf", "23200001\r\n" + Repeat("#\r\n", 2 * 1024 * 1024));
    const CliRun get = box.Run({"get", comments, "CHCOMMENT.16"});
    EXPECT_EQ(get.status, 0) << get.err;
}

// A value the node keeps without a label for it: set takes it, get prints it as its
// number, and a group printed by get goes back through set --from unchanged.
TEST_F(CliInputTest, UnlabelledValuesRoundTrip)
{
    const std::string path = "COMMON.EXPERT.Dual/TriWatch";
    for (const std::string& flag : {std::string(), std::string("--accept-corrections")}) {
        std::vector<std::string> args = {"set", File(), path + ":=2"};
        if (!flag.empty())
            args.push_back(flag);
        const CliRun set = box.Run(args);
        EXPECT_EQ(set.status, 0) << set.err;
        EXPECT_EQ(set.err, "");
    }
    ASSERT_EQ(box.Run({"set", File(), "COMMON.NORMAL.LCD_Symbol_USA:=3"}).status, 0);
    EXPECT_EQ(box.Run({"get", File(), path, "COMMON.NORMAL.LCD_Symbol_USA"}).out, "2\n3\n");
    EXPECT_EQ(box.Run({"get", File(), path, "--value"}).out, "2\n");
    // The node still refuses what it would not keep.
    const CliRun outside = box.Run({"set", File(), path + ":=300"});
    EXPECT_EQ(outside.status, 65);
    EXPECT_NE(outside.err.find("outside 0..255"), std::string::npos) << outside.err;

    const CliRun group = box.Run({"get", File(), "COMMON"});
    ASSERT_EQ(group.status, 0) << group.err;
    EXPECT_NE(group.out.find(path + ":=2\n"), std::string::npos) << group.out;
    EXPECT_NE(group.out.find("COMMON.NORMAL.LCD_Symbol_USA:=3\n"), std::string::npos);
    const std::string list = Write("l.txt", group.out);
    ASSERT_EQ(box.Run({"new", "-o", "g.zcf"}).status, 0);
    const std::string other = box.Path("g.zcf").string();
    const CliRun back = box.Run({"set", other, "--from", list});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(box.Run({"get", other, "COMMON"}).out, group.out);
    EXPECT_EQ(box.Run({"diff", File(), other}).status, 0);

    // Said where people look.
    for (const std::vector<std::string>& help :
         {std::vector<std::string>{"get", "--help"}, std::vector<std::string>{"set", "--help"}})
        EXPECT_NE(box.Run(help).out.find("without a label"), std::string::npos) << help[0];
}

// A CSV of another list says so in one line, not with a refusal per column.
TEST_F(CliInputTest, ACsvOfAnotherListIsNamed)
{
    const CliRun dump = box.Run({"dump", File(), "--list", "INT", "--csv"});
    ASSERT_EQ(dump.status, 0);
    const std::string csv = Write("boat-int.csv", dump.out);
    const std::string original = CliSandbox::ReadFile(File());
    const CliRun run = box.Run({"import", File(), "--list", "FREE", csv});
    EXPECT_EQ(run.status, 65);
    EXPECT_EQ(run.err,
              "pr-k7t-cli: " + csv + " holds the INT list, not the FREE list; nothing written (--list INT takes it)\n");
    EXPECT_EQ(CliSandbox::ReadFile(File()), original);
    EXPECT_EQ(box.Run({"import", File(), "--list", "INT", csv}).status, 0);
}

// Opening a file sweeps the temporary files that killed saves of it left.
TEST_F(CliInputTest, OpeningRemovesAKilledSavesTemporaryFile)
{
    const std::string stale = box.Path(".radio.zcf.pr-k7t-Zq81x0").string();
    const std::string foreign = box.Path(".radio.zcf.Zq81x0").string();
    for (const std::string& path : {stale, foreign}) {
        CliSandbox::WriteFile(path, "23200001\r\n# half a file");
        // Killed a minute ago: no save that is still starting.
        const timespec when{std::time(nullptr) - 60, 0};
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    EXPECT_EQ(box.Run({"check", File()}).status, 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(foreign));
}

}  // namespace
