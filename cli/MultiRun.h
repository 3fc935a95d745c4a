#pragma once

#include <string>
#include <vector>

#include "clone/MultiClone.h"

namespace k7t::cli {

// How a clone command on several ports shows itself.
struct MultiView {
    bool live = false;   // a table redrawn in place (standard error is a terminal)
    bool quiet = false;  // nothing but the summary
};

// Runs `run` to its end on the calling thread, showing it on standard error: a live
// table with one row a port on a terminal, else a line for each step of each port. The
// first Ctrl-C cancels every port.
void RunWithView(MultiClone& run, const MultiView& view);

// The rows of the live table, a header first, for the ports as they stand.
std::vector<std::string> MultiTableLines(const std::vector<MultiClonePort>& ports);

// The summary on standard output, one tab-separated line a port under a header: port,
// destination, result code, and what came of it (the message's first line, the file a
// read went to).
std::string MultiSummary(const std::vector<MultiClonePort>& ports);

// What a phase is called in the table and the plain lines.
const char* PhaseName(ClonePhase phase);

}  // namespace k7t::cli
