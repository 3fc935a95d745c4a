#include "cli/Emulate.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "cli/CliArgs.h"
#include "cli/CliHelp.h"

#if K7T_HAVE_EMULATOR
#include "emulator/Emulate.h"
#endif

namespace k7t::cli {

int RunEmulate(const ParsedArgs& args)
{
#if K7T_HAVE_EMULATOR
    emu::Options options;
    std::string error;
    if (!emu::ParseOptions(args.positional, options, error)) {
        std::fprintf(stderr, "pr-k7t-cli: %s\n%s", error.c_str(), UsageText().c_str());
        return status::Usage;
    }
    return emu::RunUntilInterrupted(options, std::cout);
#else
    (void)args;
    std::fprintf(stderr, "pr-k7t-cli: this build has no simulated transceiver\n");
    return 69;
#endif
}

std::string EmulatorOptionsText()
{
#if K7T_HAVE_EMULATOR
    std::istringstream in(emu::OptionsUsage());
    std::string text;
    for (std::string line; std::getline(in, line);)
        text += "    " + line + "\n";
    return text;
#else
    return "    (not in this build)\n";
#endif
}

}  // namespace k7t::cli
