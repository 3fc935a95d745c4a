#pragma once

#include <string>

namespace k7t::cli {

struct ParsedArgs;
struct Command;

// The emulate command: the simulated transceiver on a pseudo-terminal until interrupted.
int RunEmulate(const ParsedArgs& args);
// Its options, indented for the manual.
std::string EmulatorOptionsText();
Command EmulateCommand();

}  // namespace k7t::cli
