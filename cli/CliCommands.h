#pragma once

#include <string>
#include <vector>

#include "cli/Emulate.h"
#include "cli/Assignments.h"
#include "cli/CloneCommands.h"

namespace k7t::cli {

// Runs the tool on argv after the program name; returns the exit status.
int RunCli(const std::vector<std::string>& args);

struct Command;
Command NewCommand();
Command CheckCommand();
Command DumpCommand();
Command ImportCommand();
Command DiffCommand();
Command PrintCommand();

}  // namespace k7t::cli
