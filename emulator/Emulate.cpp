/*
 * Parses the emulator's command line into Options and runs a pseudo-terminal transceiver until a
 * stop signal arrives. ParseOptions tries each argument as a flag switch, --paced, one of the two
 * text options or a numeric option from a table with its base and range, and sets fields of the
 * options and the transceiver's faults. RunUntilInterrupted blocks SIGINT, SIGTERM and SIGHUP,
 * starts the transceiver, prints its device path and waits in sigwait; both exits restore the
 * previous signal mask.
 */
#include "emulator/Emulate.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ostream>

#include <pthread.h>

namespace k7t::emu {

namespace {

// Accepts only a text that strtol reads to its end in `base` with a value inside [min, max]: "12x"
// and "" fail, and in base 16 "ff" gives 255.
bool ParseNumber(const std::string& text, int base, long min, long max, long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, base);
    return *end == '\0' && value >= min && value <= max;
}

}  // namespace

const char* OptionsUsage()
{
    return "emulate [--baud N | --paced] [--model HEX] [--revision N] [--comment TEXT]\n"
           "        [--destination N] [--flags N] [--memory FILE] [--silent] [--lower-case]\n"
           "        [--info-f0] [--bad-end] [--write-fails] [--bad-checksum-at K] [--hang-up-at K]\n"
           "        [--change-after-write HEX] [--ignores-read]\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error)
{
    Faults& faults = options.transceiver.faults;
    struct Switch {
        const char* name;
        bool* flag;
    };
    const Switch switches[] = {
        {"--silent", &faults.silent},          {"--lower-case", &faults.lowerCaseHex},
        {"--info-f0", &faults.infoByteF0},     {"--bad-end", &faults.badEndFrame},
        {"--write-fails", &faults.writeFails}, {"--ignores-read", &faults.ignoresRead},
    };
    struct Number {
        const char* name;
        int base;
        long min;
        long max;
    };
    const Number numbers[] = {
        {"--baud", 10, 0, 4000000},    {"--model", 16, 0, 0xFFFF},
        {"--revision", 10, 0, 0xFFFF}, {"--destination", 10, 0, 0xEF},
        {"--flags", 10, 0, 0xEF},      {"--bad-checksum-at", 10, 0, 255},
        {"--hang-up-at", 10, 0, 255},  {"--change-after-write", 16, 0, 0xFFF},
    };

    // Switches and --paced take no value; every other option consumes the next argument as its
    // value, so one in last position fails.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool known = false;
        for (const Switch& s : switches)
            if (arg == s.name) {
                *s.flag = true;
                known = true;
            }
        if (arg == "--paced") {
            // --paced fixes the rate at 9600; whichever of --paced and --baud comes later sets the
            // rate.
            options.baud = 9600;
            known = true;
        }
        if (known)
            continue;
        // An unknown option in last position lands here too, hence the combined message.
        if (i + 1 >= args.size()) {
            error = "unknown option or missing value: " + arg;
            return false;
        }
        const std::string& value = args[i + 1];
        if (arg == "--comment") {
            // Information bytes stay below 0xF0 (only --info-f0 breaks that rule), so the
            // lead bytes of four-byte UTF-8 characters cannot go into a comment.
            if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xF0; })) {
                error = "bad value for --comment: characters the transceiver cannot send";
                return false;
            }
            options.transceiver.comment = value;
            ++i;
            continue;
        }
        if (arg == "--memory") {
            options.memoryFile = value;
            ++i;
            continue;
        }
        // The option is found by name in the table, which supplies the base and range its value is
        // checked against.
        const Number* number = nullptr;
        for (const Number& n : numbers)
            if (arg == n.name)
                number = &n;
        long parsed = 0;
        if (!number) {
            error = "unknown option: " + arg;
            return false;
        }
        if (!ParseNumber(value, number->base, number->min, number->max, parsed)) {
            error = "bad value for " + arg + ": " + value;
            return false;
        }
        ++i;
        // The table has already bounded `parsed`, so the narrowing casts keep every value: --model
        // fits 16 bits, and --destination and --flags, at most 0xEF, fit 8; the final else is
        // --hang-up-at, the one table entry left.
        const std::string name = number->name;
        if (name == "--baud")
            options.baud = static_cast<int>(parsed);
        else if (name == "--model")
            options.transceiver.modelCode = static_cast<std::uint16_t>(parsed);
        else if (name == "--revision")
            options.transceiver.revision = static_cast<std::uint16_t>(parsed);
        else if (name == "--destination")
            options.transceiver.destination = static_cast<std::uint8_t>(parsed);
        else if (name == "--flags")
            options.transceiver.flags = static_cast<std::uint8_t>(parsed);
        else if (name == "--bad-checksum-at")
            faults.badChecksumAtFrame = static_cast<int>(parsed);
        else if (name == "--change-after-write")
            faults.changeAfterWrite = static_cast<int>(parsed);
        else
            faults.hangUpAtFrame = static_cast<int>(parsed);
    }
    return true;
}

int RunUntilInterrupted(const Options& options, std::ostream& out)
{
    // Signals are taken by sigwait below, so the runner's thread must not get them: block
    // them before it starts (it inherits the mask).
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    sigset_t previous;
    // `previous` is kept so that each exit, success or failure, restores the caller's mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);

    PtyTransceiver transceiver(options);
    std::string error;
    if (!transceiver.Start(&error)) {
        out << "cannot start the transceiver: " << error << std::endl;
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        // A start failure exits with 71 after restoring the mask, printing the text Start gave.
        return 71;
    }
    // The device path is the only output on success.
    out << transceiver.DevicePath() << std::endl;
    int signal = 0;
    // Waits for any one of the three signals; which one arrived is not used, and every stop ends
    // in Stop and exit code 0.
    sigwait(&stopSignals, &signal);
    transceiver.Stop();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return 0;
}

}  // namespace k7t::emu
