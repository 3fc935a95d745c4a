/*
 * Collects every command's row into one table, built on first use, and finds a command in it by
 * name.
 */
#include "cli/Command.h"

#include "cli/Assignments.h"
#include "cli/CloneCommands.h"
#include "cli/Emulate.h"
#include "cli/FileCommands.h"

namespace k7t::cli {

// Built once as a function-local static, so pointers that FindCommand returns stay valid for the
// rest of the run.
const std::vector<Command>& Commands()
{
    // clang-format off
    static const std::vector<Command> commands = {
        NewCommand(),
        CheckCommand(),
        GetCommand(),
        SetCommand(),
        PathsCommand(),
        DumpCommand(),
        ImportCommand(),
        DiffCommand(),
        PrintCommand(),
        PortsCommand(),
        InfoCommand(),
        ReadCommand(),
        WriteCommand(),
        BackupsCommand(),
        EmulateCommand(),
    };
    // clang-format on
    return commands;
}

// Exact, case-sensitive match in table order; null for an unknown name.
const Command* FindCommand(const std::string& name)
{
    for (const Command& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

}  // namespace k7t::cli
