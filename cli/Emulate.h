#pragma once

#include <string>

namespace k7t::cli {

struct ParsedArgs;
struct Command;

// The emulate command: the simulated transceiver on a pseudo-terminal until interrupted.
int RunEmulate(const ParsedArgs& args);
Command EmulateCommand();

}  // namespace k7t::cli
