#include "cli/Emulate.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <iostream>
#include <sstream>

#include "cli/CliArgs.h"
#include "cli/CliHelp.h"

#if K7T_HAVE_EMULATOR
#include "emulator/Emulate.h"
#endif
#include "res/FactoryImages.h"

namespace k7t::cli {

int RunEmulate(const ParsedArgs& args)
{
#if K7T_HAVE_EMULATOR
    emu::Options options;
    std::string error;
    // --variant is the command line's: the simulated transceiver knows no factory data.
    std::vector<std::string> rest;
    std::optional<int> variant;
    bool destinationGiven = false;
    for (std::size_t i = 0; i < args.positional.size(); ++i) {
        const std::string& arg = args.positional[i];
        destinationGiven = destinationGiven || arg == "--destination";
        if (arg != "--variant") {
            rest.push_back(arg);
            continue;
        }
        variant = i + 1 < args.positional.size() ? ParseVariant(args.positional[++i]) : std::nullopt;
        if (!variant) {
            std::fprintf(stderr, "pr-k7t-cli: --variant needs USA, UK, FRANCE or HOLLAND\n%s", UsageText().c_str());
            return status::Usage;
        }
    }
    if (!emu::ParseOptions(rest, options, error)) {
        std::fprintf(stderr, "pr-k7t-cli: %s\n%s", error.c_str(), UsageText().c_str());
        return status::Usage;
    }
    // A transceiver as it leaves the factory: the variant's factory data, reporting the
    // variant as its destination.
    const int memoryOf = variant.value_or(0);
    emu::Transceiver::Memory memory{};
    std::copy_n(FactoryImage(memoryOf), memory.size(), memory.begin());
    options.memory = memory;
    if (!destinationGiven)
        options.transceiver.destination = static_cast<std::uint8_t>(memoryOf);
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
    std::string text =
        "    --variant NAME: start with the factory data of USA (the default), UK, FRANCE\n"
        "    or HOLLAND, reporting that destination (unless --destination is given)\n";
    for (std::string line; std::getline(in, line);)
        text += "    " + line + "\n";
    return text;
#else
    return "    (not in this build)\n";
#endif
}

}  // namespace k7t::cli
