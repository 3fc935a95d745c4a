#pragma once

#include <string>
#include <vector>

namespace k7t::cli {

struct ParsedArgs;

// A command of the tool as one row: what the parser accepts, what its help says and
// what runs it. The parser, the tool's help and its usage text read the table of them;
// the manual page and the shell completion are held to it by tests.
struct Command {
    std::string name;
    std::vector<std::string> valueOptions{};  // "--port", "-o", ...
    std::vector<std::string> switches{};      // "--yes", "--csv", ...
    // Its lines under COMMANDS in the tool's help, without their indent.
    std::string overview{};
    // Its manual: "pr-k7t-cli COMMAND --help".
    std::string help{};
    int (*run)(const ParsedArgs& args) = nullptr;
    bool passThrough = false;  // every argument goes to the command as is
};

// Every command, in the order the help lists them.
const std::vector<Command>& Commands();
const Command* FindCommand(const std::string& name);

}  // namespace k7t::cli
