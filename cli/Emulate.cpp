#include "cli/Emulate.h"

#include <cstdio>

#include "cli/CliArgs.h"

namespace k7t::cli {

int RunEmulate(const ParsedArgs&)
{
    std::fprintf(stderr, "pr-k7t-cli: the simulated transceiver is not built in\n");
    return 69;
}

}  // namespace k7t::cli
