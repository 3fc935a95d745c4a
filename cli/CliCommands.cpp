#include "cli/CliCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/CliArgs.h"
#include "cli/CliHelp.h"
#include "cli/Command.h"
#include "cli/CommandSupport.h"
#include "platform/TempFile.h"

namespace k7t::cli {

namespace {

int Dispatch(const std::vector<std::string>& argv)
{
    std::string error;
    const auto args = ParseArgs(argv, error);
    if (!args)
        return UsageError(error);
    if (args->help) {
        std::fputs(HelpText(args->command).c_str(), stdout);
        return status::Ok;
    }
    if (args->version) {
        std::fputs("pr-k7t-cli " K7T_VERSION "\n", stdout);
        return status::Ok;
    }
    const Command* command = FindCommand(args->command);
    if (!command || !command->run)
        return UsageError("unknown command '" + args->command + "'");
    return command->run(*args);
}

}  // namespace

int RunCli(const std::vector<std::string>& argv)
{
    // Whatever the command, a signal that ends it takes our temporary files with it.
    RemoveTemporaryFilesOnSignals();
    const int exitStatus = Dispatch(argv);
    // Lost output (a full disk, a closed pipe) is no success, whatever the command did.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Error(std::string("cannot write standard output") + (errno ? std::string(": ") + std::strerror(errno) : ""));
        return exitStatus == status::Ok ? status::CannotWrite : exitStatus;
    }
    return exitStatus;
}

}  // namespace k7t::cli
