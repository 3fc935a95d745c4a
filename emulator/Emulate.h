#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "emulator/PtyTransceiver.h"

namespace k7t::emu {

// Options of the "emulate" command, after the command word:
//   --baud N              pace the line at N baud (--paced: 9600); default unpaced
//   --model HEX           model code (2320)          --revision N     revision (1)
//   --comment TEXT        16-character comment       --destination N  0 USA .. 4 JAPAN
//   --flags N             bit 0 over-voltage, 1 wet, 2 option unit
//   --memory FILE         start with the memory of a clone data file
//   --silent  --lower-case  --info-f0  --bad-end  --write-fails
//   --bad-checksum-at K   --hang-up-at K               (data frame K, from 0)
//   --change-after-write HEX   after each write, the byte at address HEX changes
//   --ignores-read        answers information and takes writes, never sends its memory
// false with a one-line reason for anything else.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// Usage text of the options above.
const char* OptionsUsage();

// Runs the transceiver on a new pseudo-terminal, prints its device path as the first line
// of `out`, and serves until SIGINT, SIGTERM or SIGHUP. 0 after an interrupt, 71 when the
// pseudo-terminal cannot be had (the reason goes to `out`).
int RunUntilInterrupted(const Options& options, std::ostream& out);

}  // namespace k7t::emu
