/*
 * Tests of the print command run the tool in a sandbox, let it write PDF plans, and read those
 * back through poppler's pdftotext and pdfinfo, started directly by Capture, comparing the text
 * with what dump lists. The fixture's SetUp removes the display variables and points
 * XDG_RUNTIME_DIR into the sandbox, and TearDown puts back the saved values, so no desktop session
 * reaches the tool. NewFile makes a UK file and applies assignments through set. Tests that read
 * PDFs skip when HavePoppler finds the tools missing; the others check refusal statuses, runtime
 * folder cleanup, help text and the libraries the tool links.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;
using k7t::test::CliRun;
using k7t::test::CliSandbox;
using k7t::test::kCliBinary;

// Standard output and exit status of a program run directly (no shell); status 127 when
// it cannot be started.
CliRun Capture(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {})
{
    // If the pipe cannot be made, a default CliRun comes back rather than the 127 status.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    // The child, where fork returned 0, becomes the program; the parent reads its output and waits
    // for it.
    const pid_t pid = fork();
    if (pid == 0) {
        // Standard output goes to the pipe's write end; both original ends are then closed so the
        // child holds only descriptor 1 on the pipe.
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The extra variables are set in the child alone, so the test process's environment stays
        // unchanged.
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        // execvp wants non-const char pointers, so argv points into these copies, which live until
        // execvp replaces the process.
        std::vector<std::string> copies(args);
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // execvp searches PATH and returns only when the program cannot be started; _exit(127)
        // then ends the child without running the parent's exit handlers or flushing its inherited
        // stdio buffers.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // The parent must drop its own write end, or read would never see end of file while a writer
    // is still open.
    close(pipeFds[1]);
    CliRun run;
    char buffer[4096];
    // Reading stops at end of file, when the child has exited or closed its output, or on an
    // error.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A normal exit gives its code; death by a signal gives 128 plus the signal number, e.g. 137
    // for SIGKILL (9), as shells report it.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

// Only a status of 127, meaning the program could not be started, counts as missing; whatever "-v"
// itself returns is ignored.
bool HavePoppler()
{
    return Capture({"pdftotext", "-v"}).status != 127 && Capture({"pdfinfo", "-v"}).status != 127;
}

// getline drops each separator and yields no part after a trailing one: "a\nb\n" gives {"a", "b"},
// "a\n\nb" keeps the empty middle part, and empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Form feeds are trimmed along with spaces and tabs because pdftotext marks page breaks with them;
// newlines are kept, and an all-blank text gives an empty string.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \f\t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \f\t") - first + 1);
}

class CliPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // print needs no display: nothing of a desktop session reaches the tool.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
            // Only variables that were set are saved, so those that were unset before stay unset
            // after TearDown.
            if (const char* value = std::getenv(name))
                m_saved[name] = value;
            unsetenv(name);
        }
        // Qt's runtime directory in the sandbox rather than in /tmp.
        const fs::path runtime = box.Path("runtime");
        fs::create_directory(runtime);
        // Only the owner may use the folder, as the XDG base directory rules require of a runtime
        // directory.
        fs::permissions(runtime, fs::perms::owner_all);
        // Set in the test process, so programs started from it afterwards inherit the sandbox
        // path.
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }

    void TearDown() override
    {
        // The sandbox path is removed first; a saved original value, if any, is then set again by
        // the loop.
        unsetenv("XDG_RUNTIME_DIR");
        for (const auto& [name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

    // Failures are EXPECTs, not ASSERTs, so the path is returned and the test goes on even when
    // new or set fails.
    std::string NewFile(const std::string& name, const std::vector<std::string>& assignments)
    {
        EXPECT_EQ(box.Run({"new", "--variant", "UK", "-o", name}).status, 0);
        if (assignments.empty())
            return box.Path(name).string();
        std::vector<std::string> set = {"set", name};
        set.insert(set.end(), assignments.begin(), assignments.end());
        const CliRun run = box.Run(set);
        EXPECT_EQ(run.status, 0) << run.err;
        return box.Path(name).string();
    }

    CliSandbox box;

private:
    std::map<std::string, std::string> m_saved;
};

TEST_F(CliPrintTest, PlanHoldsTheHeaderAndEveryChannelInUseWithItsComment)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    NewFile("boat.zcf", {"CHCOMMENT.16=HARBOURMST", "CH.USA.20.INH=ON"});
    // An older plan is replaced.
    CliSandbox::WriteFile(box.Path("plan.pdf"), "old plan");
    const CliRun print = box.Run({"print", "boat.zcf", "-o", "plan.pdf"});
    ASSERT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(print.out, "");
    EXPECT_EQ(print.err.find("pr-k7t-cli:"), std::string::npos) << print.err;
    const std::string pdf = CliSandbox::ReadFile(box.Path("plan.pdf"));
    // rfind with position 0 can match only at offset 0, so it tests that the file starts with the
    // PDF signature; a size above 1000 shows the "old plan" text was replaced.
    ASSERT_GT(pdf.size(), 1000U);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0U);

    // "-o -" gives the same document on standard output.
    const CliRun piped = box.Run({"print", "boat.zcf", "-o", "-"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out.rfind("%PDF-", 0), 0U);
    // "-" means standard output, so no file of that name may appear.
    EXPECT_FALSE(std::filesystem::exists(box.Path("-")));

    const CliRun text = Capture({"pdftotext", "-layout", box.Path("plan.pdf").string(), "-"});
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("File: boat.zcf"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Destination: UK"), std::string::npos) << text.out;

    // The USA group's rows as the list shows them; those without "---" are in use.
    const CliRun list = box.Run({"dump", "boat.zcf", "--list", "USA"});
    ASSERT_EQ(list.status, 0);
    std::vector<std::pair<std::string, std::string>> inUse;  // channel, comment
    bool sawTwenty = false;
    for (const std::string& line : Split(list.out, '\n')) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() < 7 || cells[0] == "CH")
            continue;
        if (Trim(cells[0]) == "20")
            sawTwenty = true;
        if (cells[2] != "---")
            inUse.emplace_back(Trim(cells[0]), Trim(cells[6]));
    }
    // Channel 20 must be listed, so that its absence from the plan below shows that the INH=ON set
    // by NewFile left it out, not that it never existed.
    ASSERT_TRUE(sawTwenty);
    ASSERT_GT(inUse.size(), 20U);

    // The heading carries the count of channels in use, and the section runs up to the CAN
    // heading.
    const std::string heading = "USA CH (" + std::to_string(inUse.size()) + " in use)";
    const auto begin = text.out.find(heading);
    ASSERT_NE(begin, std::string::npos) << heading;
    const auto end = text.out.find("CAN CH (", begin);
    ASSERT_NE(end, std::string::npos);
    // Rows are keyed by their first word; emplace keeps the first row when a key repeats.
    std::map<std::string, std::string> printed;  // first cell of each row, and the row
    for (const std::string& line : Split(text.out.substr(begin, end - begin), '\n')) {
        const std::string row = Trim(line);
        printed.emplace(row.substr(0, row.find(' ')), row);
    }
    for (const auto& [channel, comment] : inUse) {
        const auto row = printed.find(channel);
        ASSERT_NE(row, printed.end()) << "channel " << channel << " missing";
        // An empty comment matches any row, so channels without comments only need to be present.
        EXPECT_TRUE(row->second.ends_with(comment)) << row->second << " lacks " << comment;
    }
    EXPECT_EQ(printed.count("20"), 0U) << "a channel not in use is printed";
    EXPECT_TRUE(printed.at("16").ends_with("HARBOURMST"));
}

TEST_F(CliPrintTest, SettingsPrintWithTheSheetsLabelsAndValueTexts)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    // ":=" sets raw values: 50 for the first start timer must print as "5.0 s", and NOTUSE-CAN 1
    // must print "Use CANADA CH" as OFF.
    NewFile("boat.zcf", {"COMMON.EXPERT.PSave-StartTimer1:=50", "COMMON.NORMAL.ScramCode:=17", "ATIS.IDCode=0123456789",
                         "ATIS.NOTUSE-CAN:=1", "COMMON.NORMAL.CloneComment=DOCK 7"});
    ASSERT_EQ(box.Run({"print", "boat.zcf", "-o", "plan.pdf"}).status, 0);
    const CliRun text = Capture({"pdftotext", "-layout", box.Path("plan.pdf").string(), "-"});
    ASSERT_EQ(text.status, 0);
    const std::string settings = text.out.substr(text.out.find("Settings"));
    // Label and value on one line, as the page shows them side by side.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Start Timer 1st (2.0-25.5 sec)", "5.0 s"},
        {"Scramble Code", "17"},
        {"ATIS ID Code", "0123456789"},
        {"Use CANADA CH", "OFF"},
        {"Use INT CH", "ON"},
        {"Clone Comment", "DOCK 7"},
        {"Scramble Unit", "SX-41 #02"},
    };
    for (const auto& [label, value] : lines) {
        const auto at = settings.find(label);
        ASSERT_NE(at, std::string::npos) << label << " in\n" << settings;
        // The line runs from the label to its line end, and the value is searched only after the
        // label's length, so text within the label cannot match.
        const std::string line = settings.substr(at, settings.find('\n', at) - at);
        EXPECT_NE(line.find(value, label.size()), std::string::npos) << line;
    }
    for (const char* heading : {"Common", "ATIS Code", "Expert", "Appear Items in Set-Mode", "Useable CH Group"})
        EXPECT_NE(settings.find(heading), std::string::npos) << heading;
    // No node paths, and the maker's page only in maker-reserve mode.
    for (const char* raw : {"COMMON.", "ATIS.", "NORMAL", "Maker Reserved", "PowerSave OFF Timer"})
        EXPECT_EQ(text.out.find(raw), std::string::npos) << raw;
}

// However many channels are in use, no page of the plan ends with a heading whose text
// starts on the next page, and the last page is never left with a few lines.
TEST_F(CliPrintTest, NoPageIsNearlyEmptyAndNoHeadingEndsAPage)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    NewFile("base.zcf", {});
    const CliRun list = box.Run({"dump", "base.zcf", "--list", "INT"});
    ASSERT_EQ(list.status, 0);
    std::vector<std::string> unused;  // INT channels not in use, as the list names them
    for (const std::string& line : Split(list.out, '\n')) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() >= 7 && cells[0] != "CH" && cells[2] == "---")
            unused.push_back(Trim(cells[0]));
    }
    // At least 60 unused channels are needed for the largest step below.
    ASSERT_GE(unused.size(), 60U);
    const std::vector<std::string> headings = {"INT CH (", "USA CH (", "CAN CH (",  "FREE CH", "WX CH",
                                               "Settings", "Common",   "ATIS Code", "Expert"};
    // Steps of a few rows cross every page break of the settings at the plan's end.
    for (std::size_t added = 4; added <= 60; added += 4) {
        std::vector<std::string> set = {"set", "base.zcf", "-o", "plan.zcf"};
        for (std::size_t i = 0; i < added; ++i)
            set.push_back("CH.INT." + unused[i] + ".INH=OFF");
        ASSERT_EQ(box.Run(set).status, 0);
        ASSERT_EQ(box.Run({"print", "plan.zcf", "-o", "plan.pdf"}).status, 0);
        const CliRun text = Capture({"pdftotext", "-layout", box.Path("plan.pdf").string(), "-"});
        ASSERT_EQ(text.status, 0);
        std::vector<std::vector<std::string>> pages;
        // Pages are split at form feeds, and pages with no non-blank line are dropped.
        for (const std::string& page : Split(text.out, '\f')) {
            std::vector<std::string> lines;
            for (const std::string& line : Split(page, '\n'))
                if (!Trim(line).empty())
                    lines.push_back(Trim(line));
            if (!lines.empty())
                pages.push_back(lines);
        }
        ASSERT_GE(pages.size(), 2U) << added;
        std::size_t fullest = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string>& lines = pages[p];
            fullest = std::max(fullest, lines.size());
            // The page number closes the page; the line above it is no heading.
            ASSERT_GE(lines.size(), 2U);
            // The last line of page p is its number p + 1, so the line above it is the last line
            // of content.
            EXPECT_EQ(lines.back(), std::to_string(p + 1)) << added;
            const std::string& last = lines[lines.size() - 2];
            for (const std::string& heading : headings)
                EXPECT_FALSE(last.starts_with(heading))
                    << "page " << p + 1 << " ends with " << last << " (" << added << " channels added)";
        }
        // The last page must hold at least a quarter of the fullest page's lines: with 60 on the
        // fullest, at least 15.
        EXPECT_GE(pages.back().size() * 4, fullest) << "last page of " << pages.size() << " holds "
                                                    << pages.back().size() << " lines (" << added << " channels added)";
    }
}

TEST_F(CliPrintTest, PaperFromTheOptionElseFromTheLocale)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    NewFile("boat.zcf", {});
    struct Case {
        std::vector<std::string> options;
        const char* locale;
        const char* paper;
    };
    const std::vector<Case> cases = {
        {{}, "C", "(A4)"},
        {{}, "de_DE.UTF-8", "(A4)"},
        {{}, "en_US.UTF-8", "(letter)"},
        {{"--page", "a4"}, "en_US.UTF-8", "(A4)"},
        {{"--page", "Letter"}, "C", "(letter)"},
        {{"--page=letter"}, "C", "(letter)"},
    };
    for (const Case& c : cases) {
        // LC_ALL is set only for this run and removed at once, so later cases and tests do not
        // inherit it; C and de_DE give A4, en_US gives letter, and --page overrides either, in any
        // case and in the "--page=letter" form.
        setenv("LC_ALL", c.locale, 1);
        std::vector<std::string> args = {"print", "boat.zcf", "--output", "plan.pdf"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = box.Run(args);
        unsetenv("LC_ALL");
        ASSERT_EQ(run.status, 0) << run.err;
        const CliRun info = Capture({"pdfinfo", box.Path("plan.pdf").string()});
        // pdfinfo names the page size with the paper in parentheses, such as "(A4)" or "(letter)".
        EXPECT_NE(info.out.find(c.paper), std::string::npos) << c.locale << " " << info.out;
    }
}

TEST_F(CliPrintTest, RefusalsKeepTheirStatusAndWriteNothing)
{
    NewFile("boat.zcf", {});
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"print", "missing.zcf", "-o", "plan.pdf"}, 65, "pr-k7t-cli: missing.zcf: CANNOT_OPEN_FILE"},
        {{"print", "boat.zcf"}, 64, "'print' needs -o FILE"},
        {{"print", "-o", "plan.pdf"}, 64, "'print' needs more arguments"},
        {{"print", "boat.zcf", "-o", "plan.pdf", "--bogus"}, 64, "unknown option '--bogus' for 'print'"},
        {{"print", "boat.zcf", "-o", "plan.pdf", "--page", "a3"}, 64, "unknown page size 'a3' (a4 or letter)"},
        {{"print", "boat.zcf", "-o", "plan.pdf", "--page"}, 64, "option '--page' needs a value"},
        {{"print", "boat.zcf", "-o", "no/such/dir/plan.pdf"}, 73, "Cannot write \"no/such/dir/plan.pdf\""},
    };
    for (const Case& c : cases) {
        const CliRun run = box.Run(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Usage errors, status 64, also print the usage line.
        if (c.status == 64) {
            EXPECT_NE(run.err.find("usage: pr-k7t-cli"), std::string::npos);
        }
        // The cases run in turn and none may create the output, so the file is absent after each.
        EXPECT_FALSE(fs::exists(box.Path("plan.pdf"))) << c.message;
    }
    // An empty file is rejected as every command rejects it.
    CliSandbox::WriteFile(box.Path("empty.zcf"), "");
    const CliRun empty = box.Run({"print", "empty.zcf", "-o", "plan.pdf"});
    EXPECT_EQ(empty.status, 65);
    EXPECT_NE(empty.err.find("empty.zcf: FORMAT_ERROR"), std::string::npos) << empty.err;
}

// Without a session's runtime folder the rendering brings its own and takes it away:
// no warning, nothing left in the temporary folder.
TEST_F(CliPrintTest, NoRuntimeFolderLeftBehind)
{
    NewFile("boat.zcf", {});
    // The fixture's sandbox folder is removed for this test alone; TearDown restores the saved
    // value as before.
    unsetenv("XDG_RUNTIME_DIR");
    const CliRun run = box.Run({"print", "boat.zcf", "-o", "plan.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::exists(box.Path("plan.pdf")));
    EXPECT_TRUE(fs::is_empty(box.TempDir())) << fs::directory_iterator(box.TempDir())->path();
}

TEST_F(CliPrintTest, HelpAndUsageNamePrint)
{
    const CliRun help = box.Run({"print", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("pr-k7t-cli print - "), std::string::npos);
    EXPECT_NE(help.out.find("--page a4|letter"), std::string::npos);
    EXPECT_NE(box.Run({"--help"}).out.find("print FILE -o OUT"), std::string::npos);
}

// Only print loads QtGui, only ports loads Qt Serial Port (with libudev): the tool itself
// must link neither, or every command would pay for loading them at start-up. The
// modules are found beside the tool; without them print fails and ports says what it
// cannot show.
TEST_F(CliPrintTest, TheToolLinksQtCoreAloneAndFindsItsModules)
{
    // ldd lists the shared libraries the binary loads, including those its own libraries need.
    const CliRun ldd = Capture({"ldd", kCliBinary});
    ASSERT_EQ(ldd.status, 0);
    EXPECT_NE(ldd.out.find("libQt6Core"), std::string::npos) << ldd.out;
    for (const char* library : {"libQt6Gui", "libQt6SerialPort", "libudev"})
        EXPECT_EQ(ldd.out.find(library), std::string::npos) << library << " in\n" << ldd.out;
#if K7T_HAVE_PORTS_MODULE
    const CliRun ports = box.Run({"ports"});
    EXPECT_EQ(ports.status, 0);
    EXPECT_EQ(ports.err.find("warning"), std::string::npos) << ports.err;
#endif

    // A copy of the tool without its modules says what is missing.
    NewFile("boat.zcf", {});
    // A copy in a folder of its own has no modules beside it.
    const fs::path lonely = box.Path("bin") / "pr-k7t-cli";
    fs::create_directories(lonely.parent_path());
    fs::copy_file(kCliBinary, lonely);
    const std::string errPath = box.Path("err.txt").string();
    // sh gets the sandbox folder as $0, the copy as $1 and the error file as $2; args are pasted
    // into the script unquoted, so they split into words, and standard error goes to the file
    // because Capture collects only standard output.
    const auto runLonely = [&](const std::string& args) {
        return Capture({"sh", "-c", "cd \"$0\" && exec \"$1\" " + args + " 2>\"$2\"", box.Path("").string(),
                        lonely.string(), errPath},
                       {{"XDG_CONFIG_HOME", box.Path("config").string()}});
    };
    const CliRun run = runLonely("print boat.zcf -o plan.pdf");
    // Status 69 with the named module, and no plan written.
    EXPECT_EQ(run.status, 69);
    EXPECT_NE(CliSandbox::ReadFile(errPath).find("print module pr-k7t-print.so is not installed"), std::string::npos)
        << CliSandbox::ReadFile(errPath);
    EXPECT_FALSE(fs::exists(box.Path("plan.pdf")));

#if K7T_HAVE_PORTS_MODULE
    // Ports still succeeds, only warning; the ">" redirect truncates the error file, so it holds
    // this run's messages alone.
    const CliRun lonelyPorts = runLonely("ports");
    EXPECT_EQ(lonelyPorts.status, 0);
    EXPECT_NE(CliSandbox::ReadFile(errPath).find("warning: the ports module pr-k7t-ports.so is not installed"),
              std::string::npos)
        << CliSandbox::ReadFile(errPath);
#endif
}

}  // namespace
