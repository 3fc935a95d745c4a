// The table of commands declares the tool's commands and options; the parser and the
// help read it. The manual page and the bash completion are written for people to read
// and are held to the table here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "cli/CliArgs.h"
#include "cli/CliHelp.h"
#include "cli/Command.h"

namespace {

using k7t::cli::Command;
using k7t::cli::Commands;
using k7t::cli::FindCommand;
using k7t::test::CliSandbox;
using k7t::test::kCliBinary;
using k7t::test::kCompletionScript;
using k7t::test::kManPage;

// The options a text names where an option can stand: "--list", "-o", "[--csv|--json]".
std::set<std::string> OptionWords(const std::string& text)
{
    static const std::regex option(R"((^|[\s\[|,(])(--?[a-z][a-z0-9-]*))");
    std::set<std::string> words;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        words.insert((*it)[2]);
    return words;
}

bool Takes(const Command& command, const std::string& option)
{
    for (const auto* list : {&command.valueOptions, &command.switches})
        for (const std::string& spelling : *list)
            if (spelling == option)
                return true;
    return false;
}

// The spelling the parser files an option under: "-o" for "--output".
std::string Key(const Command& command, const std::string& spelling)
{
    std::string error;
    const auto parsed = k7t::cli::ParseArgs({command.name, spelling, "x"}, error);
    return parsed && !parsed->values.empty() ? parsed->values.begin()->first : spelling;
}

// A line of the manual page as it reads: font changes dropped, "\-" a dash.
std::string Plain(std::string line)
{
    for (const char* font : {"\\fB", "\\fI", "\\fR", "\\fP"})
        for (std::size_t at; (at = line.find(font)) != std::string::npos;)
            line.erase(at, 3);
    for (std::size_t at; (at = line.find("\\-")) != std::string::npos;)
        line.erase(at, 1);
    return line;
}

// The heads of a section's entries (the line after each .TP or .TQ), without the macro
// and its quotes: "new [--variant NAME] -o FILE".
std::vector<std::string> ManEntryHeads(const std::string& section)
{
    std::istringstream in(CliSandbox::ReadFile(kManPage));
    std::vector<std::string> heads;
    std::string current;
    bool entry = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH ", 0) == 0) {
            current = line.substr(4);
            std::erase(current, '"');
        } else if (current == section && entry) {
            line = Plain(std::regex_replace(line, std::regex(R"(^\.[A-Z]+ )"), ""));
            std::erase(line, '"');
            heads.push_back(line);
        }
        entry = line == ".TP" || line == ".TQ";
    }
    return heads;
}

// The part of a help text from a section's title to the next title.
std::string HelpSection(const std::string& help, const std::string& title)
{
    const std::size_t start = help.find("\n" + title + "\n");
    if (start == std::string::npos)
        return {};
    const std::size_t end = help.find("\n\n", start + 1);
    return help.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(CliCommandTable, TheManualPageDescribesEveryCommandWithItsOptions)
{
    // The options each command's entries name, by the spelling the parser files them under.
    std::map<std::string, std::set<std::string>> described;
    std::set<std::string> entered;
    for (const std::string& head : ManEntryHeads("COMMANDS")) {
        // An entry names one command ("get FILE PATH..."), or several before their common
        // options ("info, read -o DIR, write FILE with --port ...").
        std::vector<const Command*> commands;
        std::istringstream words(head);
        for (std::string word; words >> word;) {
            if (word.back() == ',')
                word.pop_back();
            if (const Command* command = FindCommand(word))
                commands.push_back(command);
            else if (commands.empty())
                break;
        }
        ASSERT_FALSE(commands.empty()) << "an entry of no command: " << head;
        for (const Command* command : commands)
            entered.insert(command->name);
        for (const std::string& option : OptionWords(head)) {
            bool taken = false;
            for (const Command* command : commands) {
                if (Takes(*command, option)) {
                    described[command->name].insert(Key(*command, option));
                    taken = true;
                }
            }
            EXPECT_TRUE(taken) << "the manual page gives " << option << " to: " << head;
        }
    }
    // The options the section OPTIONS describes for the commands that take them.
    std::set<std::string> common;
    for (const std::string& head : ManEntryHeads("OPTIONS"))
        for (const std::string& option : OptionWords(head))
            common.insert(option);
    for (const std::string& option : common) {
        bool taken = option == "--help" || option == "--version";
        for (const Command& command : Commands())
            taken = taken || Takes(command, option);
        EXPECT_TRUE(taken) << "the manual page describes " << option << ", which no command takes";
    }
    for (const Command& command : Commands()) {
        EXPECT_TRUE(entered.count(command.name)) << "the manual page has no entry for " << command.name;
        for (const auto* list : {&command.valueOptions, &command.switches}) {
            for (const std::string& option : *list) {
                const std::string key = Key(command, option);
                EXPECT_TRUE(described[command.name].count(key) || common.count(key))
                    << "the manual page does not name " << command.name << " " << option;
            }
        }
    }
}

TEST(CliCommandTable, TheManualPageHasTheEmulatorsOwnOptions)
{
    // emulate passes its options to the simulated transceiver, whose help its row shows.
    const std::set<std::string> options = OptionWords(HelpSection(k7t::cli::HelpText("emulate"), "OPTIONS"));
    if (options.empty())
        GTEST_SKIP() << "this build has no simulated transceiver";
    std::set<std::string> manual;
    for (const std::string& head : ManEntryHeads("EMULATOR OPTIONS"))
        for (const std::string& option : OptionWords(head))
            manual.insert(option);
    EXPECT_EQ(manual, options);
}

#ifdef K7T_BASH
// What bash prints for `script` run with the arguments.
std::string RunBash(const std::string& script, const std::vector<std::string>& args)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<std::string> words = {"bash", "-c", script, "bash"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(K7T_BASH, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return text;
}

TEST(CliCommandTable, TheCompletionOffersTheCommandsAndOptionsOfTheTable)
{
    // The completion asks the tool itself; what it makes of the answers must be the table.
    std::vector<std::string> args = {kCompletionScript, kCliBinary};
    std::map<std::string, std::map<std::string, int>> expected;
    for (const Command& command : Commands()) {
        // emulate's options are the simulated transceiver's (see the test above).
        if (command.passThrough)
            continue;
        args.push_back(command.name);
        auto& options = expected[command.name];
        for (const std::string& option : command.valueOptions)
            options[option] = 1;
        for (const std::string& option : command.switches)
            options[option] = 0;
        options["--help"] = 0;
    }
    const std::string output = RunBash(R"(
        source "$1"
        tool=$2
        shift 2
        _pr_k7t_cli_load_commands "$tool"
        printf 'command %s\n' $_pr_k7t_cli_command_list
        for command in "$@"; do
            _pr_k7t_cli_load_options "$tool" "$command"
            while read -r option valued; do
                echo "option $command $option $valued"
            done <<<"${_pr_k7t_cli_option_cache[$command]}"
        done)",
                                       args);
    std::vector<std::string> commands;
    std::map<std::string, std::map<std::string, int>> options;
    std::istringstream lines(output);
    for (std::string kind, first, option; lines >> kind >> first;) {
        int valued = 0;
        if (kind == "command")
            commands.push_back(first);
        else if (lines >> option >> valued)
            options[first][option] = valued;
    }
    std::vector<std::string> names;
    for (const Command& command : Commands())
        names.push_back(command.name);
    EXPECT_EQ(commands, names);
    for (const auto& [command, wanted] : expected)
        EXPECT_EQ(options[command], wanted) << command << " (1: takes a value)";
}
#endif

}  // namespace
