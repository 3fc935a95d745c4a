#pragma once

#include <string>

namespace k7t::cli {

// The short usage text shown after a usage error.
std::string UsageText();
// The manual of the tool (command empty) or of one command.
std::string HelpText(const std::string& command);

}  // namespace k7t::cli
