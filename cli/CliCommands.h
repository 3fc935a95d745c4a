#pragma once

#include <string>
#include <vector>

namespace k7t::cli {

// Runs the tool on argv after the program name; returns the exit status.
int RunCli(const std::vector<std::string>& args);

}  // namespace k7t::cli
