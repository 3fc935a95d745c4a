#pragma once

namespace k7t::cli {

struct ParsedArgs;

// The emulate command: the simulated transceiver on a pseudo-terminal until interrupted.
int RunEmulate(const ParsedArgs& args);

}  // namespace k7t::cli
