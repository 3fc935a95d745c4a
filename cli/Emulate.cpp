#include "cli/Emulate.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "cli/CliArgs.h"
#include "cli/CliHelp.h"
#include "cli/Command.h"

#if K7T_HAVE_EMULATOR
#include "emulator/Emulate.h"
#endif
#include "res/FactoryImages.h"

namespace k7t::cli {

namespace {

#if K7T_HAVE_EMULATOR
// Standard output as a stream, written through stdio as std::cout is. Not std::cout
// itself: <iostream> sets up the standard streams when the program starts, which cost
// every command of the tool, `get` too, a tenth of a million instructions and a dozen
// pages before main().
class StdoutBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(c, stdout) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), stdout));
    }
    int sync() override { return std::fflush(stdout) == 0 ? 0 : -1; }
};
#endif

}  // namespace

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
    StdoutBuffer buffer;
    std::ostream out(&buffer);
    return emu::RunUntilInterrupted(options, out);
#else
    (void)args;
    std::fprintf(stderr, "pr-k7t-cli: this build has no simulated transceiver\n");
    return 69;
#endif
}

namespace {

// The emulator's options, indented for the manual.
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

}  // namespace

// The simulated transceiver parses its own options.
Command EmulateCommand()
{
    return {
        .name = "emulate",
        .overview = "emulate [OPTIONS]                  run a simulated transceiver on a pty\n",
        .help = R"(NAME
    pr-k7t-cli emulate - run a simulated OZ-K7T on a pseudo-terminal

SYNOPSIS
    pr-k7t-cli emulate [OPTIONS]

DESCRIPTION
    Starts a simulated transceiver on a pseudo-terminal and prints the device
    path as the first line; point --port of this tool (or a port of the desktop
    program's settings) at it. Runs until interrupted (Ctrl-C). A test and
    demonstration tool: it answers the information request, sends its memory on
    a read and takes a write into memory, with faults that can be switched on.
    Its memory starts as the factory data of --variant (USA by default). A read
    given up half way (the port closed, or a new request) ends its answer, so
    the next exchange works at once.

OPTIONS
)" + EmulatorOptionsText() +
                "\nEXIT STATUS\n    0 after an interrupt; 64 usage error; 71 no pseudo-terminal.\n",
        .run = RunEmulate,
        .passThrough = true,
    };
}

}  // namespace k7t::cli
